// CAccountPassword: what the name and password dialog edits: an account's name (in the
// account form) and its password, new or changed. A changed password of a protected account is
// tested by the caller's check, so no stored hash reaches the dialog. The texts are kept for
// the caller only, never logged or stored here.
#pragma once

#include <functional>
#include <string>

#include "settings/FieldFault.h"

class CAccountPassword {
public:
    enum Field { kNoField, kName, kOldPassword, kNewPassword };
    static constexpr int kMaxName = 15;      // bytes of the code page 950 form
    static constexpr int kMaxPassword = 16;

    // True when the text is the account's password.
    using PasswordCheck = std::function<bool(const std::string& password)>;

    // Trims the name, then refuses, in this order: an empty name and one that cannot name a
    // file (account form), a wrong old password (change form of a protected account) and a
    // confirmation that differs from the new password.
    tagFIELD_FAULT Check();

    bool m_bNew = true;
    bool m_bAccount = false;
    std::string m_strName;
    std::string m_strOldPassword;
    std::string m_strNewPassword;
    std::string m_strConfirm;
    PasswordCheck m_checkOld;  // empty: the account has no password to give first
};
