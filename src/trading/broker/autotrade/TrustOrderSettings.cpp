/*
 * Moves the order settings between the object's fields and named values under one key of the
 * store. Load resets the fields and then exchanges them one by one, filling gaps in the store from
 * the fields; Save writes the fields out without reading. Both go through the ReadValue and
 * WriteValue overloads, which pick the store call by the field's type.
 */
#include "trading/broker/autotrade/TrustOrderSettings.h"

#include <algorithm>

#include "app/SettingsKeys.h"
#include "foundation/RegInterface.h"

namespace {

bool ReadValue(CRegInterface& store, const char* name, int& value) { return store.ReadInt(name, value); }
bool ReadValue(CRegInterface& store, const char* name, std::string& value) { return store.ReadString(name, value); }
void WriteValue(CRegInterface& store, const char* name, int value) { store.WriteInt(name, value); }
void WriteValue(CRegInterface& store, const char* name, const std::string& value)
{
    store.WriteString(name, value.c_str());
}

}  // namespace

void CTrustOrderSettings::ResetDefaults()
{
    const CTrustOrderSettings defaults;
    // These three are copied out first because the assignment below overwrites every field.
    const int slot = AlertClient;
    const std::string alertSound = AlertSound;
    const std::string cjSound = CjSound;
    *this = defaults;
    AlertClient = slot;
    AlertSound = alertSound;
    CjSound = cjSound;
}

template <typename Value>
void CTrustOrderSettings::Exchange(CRegInterface& store, const char* name, Value& value) const
{
    // Read into a temporary, so a failed read cannot disturb the field that is about to be written
    // as the default.
    Value stored{};
    if (ReadValue(store, name, stored))
        value = stored;
    else
        WriteValue(store, name, value);
}

bool CTrustOrderSettings::Load(CRegInterface& store)
{
    ResetDefaults();
    if (!OpenSettingsKey(store, kOrderSettingsKey, true))
        return false;
    Exchange(store, "SendWithoutConfirm", SendWithoutConfirm);
    Exchange(store, "FncSendWithoutConfirm", FncSendWithoutConfirm);
    Exchange(store, "AutoDelPreWt", AutoDelPreWt);
    Exchange(store, "AutoResetWtBar", AutoResetWtBar);
    Exchange(store, "AutoPrice", AutoPrice);
    Exchange(store, "AlertClient", AlertClient);
    Exchange(store, "RefreshInterval", RefreshInterval);
    Exchange(store, "OneKeyWtsl", OneKeyWtsl);
    Exchange(store, "AlertSound", AlertSound);
    Exchange(store, "CjSound", CjSound);
    Exchange(store, "AccelerlatorOverride", AccelerlatorOverride);
    store.Close();
    // Applied after the exchange, so only the field is raised: a stored 5000 runs as 10000, and
    // the store changes only at the next Save.
    RefreshInterval = std::max(RefreshInterval, kMinRefreshInterval);
    return true;
}

bool CTrustOrderSettings::Save(CRegInterface& store) const
{
    if (!OpenSettingsKey(store, kOrderSettingsKey, true))
        return false;
    // The names must match those in Load to the letter. A value saved under another name would not
    // be found there, and the default would be written in its place.
    WriteValue(store, "SendWithoutConfirm", SendWithoutConfirm);
    WriteValue(store, "FncSendWithoutConfirm", FncSendWithoutConfirm);
    WriteValue(store, "AutoDelPreWt", AutoDelPreWt);
    WriteValue(store, "AutoResetWtBar", AutoResetWtBar);
    WriteValue(store, "AutoPrice", AutoPrice);
    WriteValue(store, "AlertClient", AlertClient);
    // Written as the field holds it, without the floor; a smaller number is raised again by the
    // next Load.
    WriteValue(store, "RefreshInterval", RefreshInterval);
    WriteValue(store, "OneKeyWtsl", OneKeyWtsl);
    WriteValue(store, "AlertSound", AlertSound);
    WriteValue(store, "CjSound", CjSound);
    WriteValue(store, "AccelerlatorOverride", AccelerlatorOverride);
    store.Close();
    return true;
}
