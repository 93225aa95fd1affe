#include "app/SettingsKeys.h"

#include "foundation/RegInterface.h"

bool OpenSettingsKey(CRegInterface& store, const std::string& path, bool create)
{
    store.Reset();
    return (create ? store.CreateKey(path.c_str()) : store.Open(path.c_str(), FALSE)) != FALSE;
}
