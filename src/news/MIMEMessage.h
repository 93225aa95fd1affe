// CMIMEMessage: one plain-text mail in UTF-8 as the SMTP client sends it (RFC 5322 and MIME):
// a Date, a Message-ID, the sender, the To and Cc recipients (Bcc never in the header), a
// subject written as RFC 2047 words folded onto lines of at most 76 bytes, and a body of CR LF
// lines: 7bit when it is ASCII in lines of at most 998 bytes, else base64. Only plain addresses
// are taken, so no text of the caller can add a header or an SMTP command.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Clock.h"

class CMIMEMessage {
public:
    enum ERecipientKind { kTo = 0, kCc = 1, kBcc = 2, kKinds = 3 };

    // One "@", something on both sides, and no blank, control character, "<", ">", "," or ";".
    static bool IsPlainAddress(const std::string& address);
    // The pieces of an address list at ";", blanks around them dropped, empty pieces skipped.
    static std::vector<std::string> SplitAddresses(const std::string& list);

    // False (nothing added) when the address is not plain.
    bool SetSender(const std::string& address);
    bool AddRecipient(const std::string& address, ERecipientKind kind);
    void SetSubject(const std::string& subject) { m_strSubject = subject; }
    void SetBody(const std::string& body) { m_strBody = body; }

    const std::string& GetSender() const { return m_strSender; }
    int GetNumRecipients(ERecipientKind kind) const { return static_cast<int>(m_recipients[kind].size()); }
    const std::string& GetRecipient(int index, ERecipientKind kind) const { return m_recipients[kind][index]; }

    // Header lines and the empty line that ends them, then the body; dates in UTC. The
    // Message-ID is new at each call, on the sender's domain.
    std::string Format(time32_t date) const;
    // The subject's header value as encoded words of at most 75 characters, CR and LF made
    // blanks: the first word leaves room for "Subject: ", each further one goes on a line of
    // its own after CR LF and a blank, so no line passes 76 bytes.
    static std::string EncodeSubject(const std::string& subject);
    // The body's transfer encoding ("7bit" or "base64") and the body so encoded.
    static std::string EncodeBody(const std::string& body, std::string& encoding);
    // Every line break (CR LF, lone CR or LF) made CR LF.
    static std::string NormaliseLines(const std::string& text);

private:
    std::string AddressHeader(const char* name, ERecipientKind kind) const;

    std::string m_strSender;
    std::vector<std::string> m_recipients[kKinds];
    std::string m_strSubject;
    std::string m_strBody;
};
