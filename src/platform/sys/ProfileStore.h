// The application's registry profile: string values in sections below one key of the current
// user's registry store (CRegistryStore::CurrentUser). The program sets the key at start-up to
// its settings key; until then sections lie at the store's root. User-interface thread.
#pragma once

#include <string>

void SetRegistryProfileKey(const std::string& key);
const std::string& GetRegistryProfileKey();

// The value, or def when the section or value is missing or not a string.
std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& def = {});
// Creates the section when needed; false when the value could not be written.
bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
