// COptionSecrets: the passwords of the mail and text-message settings, kept in the user's
// registry store (a file only the user may read) under ...\System\Secrets, never in
// "Option.ini" and never logged. Older option files hold them under "Password" in the option
// store's encoded form, which DecodeLegacy turns back into the password. The store must outlive
// the object; thread-safe as the store is.
#pragma once

#include <string>

class CRegistryStore;

class COptionSecrets {
public:
    static constexpr const char* kSecretsKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Secrets";
    static constexpr const char* kMailPassword = "E-Mail";
    static constexpr const char* kSmsPassword = "SMS";

    explicit COptionSecrets(CRegistryStore& store) : m_store(store) {}

    // Empty when none is kept.
    std::string Read(const char* name) const;
    // An empty password removes the value. False when the store could not keep it.
    bool Write(const char* name, const std::string& password);
    // Puts what was written on disk; false when the store could not be saved.
    bool Flush();

    // The encoded form: the hexadecimal digits of the password's code page 950 bytes, each
    // XOR-ed with the formula scrambler's default key. A text that is not in that form is the
    // password as it stands.
    static std::string DecodeLegacy(const std::string& stored);

private:
    CRegistryStore& m_store;
};
