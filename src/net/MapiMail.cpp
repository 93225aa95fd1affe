#include "net/MapiMail.h"

// No mail client library to load: the object stays logged off.
CMapiMail::CMapiMail() = default;

CMapiMail::~CMapiMail()
{
    m_bLoggedOn = FALSE;
}

int CMapiMail::CountUnread() const
{
    return 0;
}

int CMapiMail::CountAll() const
{
    return 0;
}

BOOL CMapiMail::ReadFirstUnread(BOOL bMarkRead)
{
    m_bUnreadOnly = TRUE;
    return ReadMessage(bMarkRead);
}

BOOL CMapiMail::ReadFirst(BOOL bMarkRead)
{
    m_bUnreadOnly = FALSE;
    return ReadMessage(bMarkRead);
}

BOOL CMapiMail::ReadNext(BOOL bMarkRead)
{
    return ReadMessage(bMarkRead);
}

BOOL CMapiMail::ReadMessage(BOOL)
{
    return m_bLoggedOn;
}

BOOL CMapiMail::SendMail(const std::string&, const std::string&, const std::string&, const std::string&)
{
    return m_bLoggedOn;
}
