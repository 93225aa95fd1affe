// CInvestPasswords: the password checks of investment accounts. A password set on this system
// is kept as a salted PBKDF2 verifier in the current user's registry store (never the text);
// the 32-bit hash in the account file stays only because the file format carries it, and is
// what an account set up elsewhere can be checked against. User-interface thread only.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CInvestPasswords {
public:
    static constexpr const char* kKey = "Software\\Morvane R&D\\Lanwisp52\\Invest\\Passwords";

    // The account's verifier for the password; false when none could be made or stored.
    static bool Set(const std::string& account, const std::string& password);
    // Checks the account's verifier when it has one, else the file's hash (0: no password).
    static bool Check(const std::string& account, const std::string& password, DWORD fileHash);
    static bool Has(const std::string& account);
    static void Rename(const std::string& account, const std::string& newName);
    static void Remove(const std::string& account);
};
