// CMapiMail: mail read and sent through the user's mail client by Simple MAPI. This platform
// has no Simple MAPI library, so the object is always the library-missing case: it is usable,
// never logged on, its counts are 0 and every read and send returns FALSE. The fields of the
// message read last stay empty. One thread at a time.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CMapiMail {
public:
    CMapiMail();
    ~CMapiMail();
    CMapiMail(const CMapiMail&) = delete;
    CMapiMail& operator=(const CMapiMail&) = delete;

    int CountUnread() const;
    int CountAll() const;
    BOOL ReadFirstUnread(BOOL bMarkRead);
    BOOL ReadFirst(BOOL bMarkRead);
    BOOL ReadNext(BOOL bMarkRead);
    BOOL SendMail(const std::string& strRecipient, const std::string& strSubject, const std::string& strNoteText,
                  const std::string& strAttachment);

    BOOL IsLoggedOn() const { return m_bLoggedOn; }

    // The message read last.
    std::string m_strOriginatorName;
    std::string m_strOriginatorAddress;
    std::string m_strSubject;
    std::string m_strNoteText;
    std::string m_strDateReceived;
    BOOL m_bUnread = FALSE;

private:
    // The next message of the current mode (all or unread only); fails while logged off.
    BOOL ReadMessage(BOOL bMarkRead);

    BOOL m_bLoggedOn = FALSE;
    BOOL m_bUnreadOnly = FALSE;
};
