// CQuoteLogin: the quote-server login the driver reported last: the user name, kept as the last
// login user, and the password, held here only, in memory, for the windows that log in to the
// same server with it (the chat window, the order plug-in client). The password is never logged,
// saved or shown, and is wiped when receiving stops. User-interface thread only.
#pragma once

#include <string>

class CQuoteLogin {
public:
    CQuoteLogin() = default;
    ~CQuoteLogin() { ClearPassword(); }
    CQuoteLogin(const CQuoteLogin&) = delete;
    CQuoteLogin& operator=(const CQuoteLogin&) = delete;

    void SetLogin(const std::string& user, const std::string& password);
    const std::string& GetLastLoginUser() const { return m_strUser; }
    const std::string& GetPassword() const { return m_strPassword; }
    bool HasPassword() const { return !m_strPassword.empty(); }
    // Overwrites the password's bytes before letting it go.
    void ClearPassword();

private:
    std::string m_strUser;
    std::string m_strPassword;
};
