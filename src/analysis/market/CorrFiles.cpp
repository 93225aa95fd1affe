/*
 * Finds the folder of the correlation files and translates between securities and fixed-width key
 * fields; CCorrTbl builds its file path and converts its records through these functions.
 */
#include "analysis/market/CorrFiles.h"

#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "platform/base/CodePage.h"

std::string GetCorrFolder()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths ? paths->CorrDir : std::string();
}

StkHandle FindStkOfKey(const char* field, size_t width)
{
    const CStkData* store = GetStkData();
    const std::string label = ReadCp950Field(field, width);
    return store && !label.empty() ? store->FindStkById(label) : nullptr;
}

bool WriteKeyOfStk(char* field, size_t width, const StkHandle& stk)
{
    std::memset(field, 0, width);
    // No security counts as success with a zeroed field, so a caller that needs one tests for it
    // first, as CCorrTbl::Save does.
    return !stk || WriteStkKey(field, width, *stk);
}
