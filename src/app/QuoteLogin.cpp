#include "app/QuoteLogin.h"

void CQuoteLogin::SetLogin(const std::string& user, const std::string& password)
{
    ClearPassword();
    m_strUser = user;
    m_strPassword = password;
}

void CQuoteLogin::ClearPassword()
{
    // Through a volatile pointer, so that the wipe of memory about to be freed is not left out.
    volatile char* bytes = m_strPassword.data();
    for (std::size_t i = 0; i < m_strPassword.size(); ++i) bytes[i] = 0;
    m_strPassword.clear();
}
