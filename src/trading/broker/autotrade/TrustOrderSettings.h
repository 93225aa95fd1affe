// CTrustOrderSettings: the order settings of the current user, values of the registry store's
// OrderSettings key. Load starts from the defaults (the account slot and the two sound paths
// keep what they hold), writes back every value it cannot read, and puts a refresh period
// below the floor in force as the floor while the store keeps what it holds. A value.
#pragma once

#include <string>

class CRegInterface;

class CTrustOrderSettings {
public:
    static constexpr const char* kOrderSettingsKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Settings\\OrderSettings";
    static constexpr int kMinRefreshInterval = 10000;  // ms

    // False when the key could neither be opened nor made (the defaults are then in force).
    bool Load(CRegInterface& store);
    bool Save(CRegInterface& store) const;

    int SendWithoutConfirm = 0;
    int FncSendWithoutConfirm = 0;
    int AutoDelPreWt = 1;
    int AutoResetWtBar = 0;
    int AutoPrice = 0;
    int AlertClient = 0;          // account slot 0..2 of the automatic orders
    int RefreshInterval = 30000;  // ms
    int OneKeyWtsl = 1;
    std::string AlertSound;
    std::string CjSound;
    int AccelerlatorOverride = 0;

private:
    void ResetDefaults();
    // Reads or, failing that, writes the value: the stored one wins.
    template <typename Value>
    void Exchange(CRegInterface& store, const char* name, Value& value) const;
};
