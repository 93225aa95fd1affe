/*
 * Looks an id up in three places in turn, FindModuleString, LoadResString when HasResString knows
 * the id, then the built-in string table, and returns an empty string if none has it.
 */
#include "res/LoadString.h"

#include <algorithm>

#include "res/ResModule.h"

std::string LoadString(UINT id)
{
    if (const char* text = FindModuleString(id))
        return text;
    if (HasResString(id))
        return LoadResString(id);
    const auto framework = GetBuiltInResources().strings;
    const auto it = std::find_if(framework.begin(), framework.end(),
                                 [id](const tagRES_STRING& entry) { return entry.id == id; });
    return it != framework.end() ? std::string(it->text) : std::string();
}
