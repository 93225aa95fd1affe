// CWebClient: a small blocking web client. A caller makes one on the stack, calls Get, reads the
// result and destroys it; Get blocks until the transfer ends, so callers that must keep the
// user interface responsive call it on a worker thread. It speaks HTTPS only, with the server's
// certificate and name verified; redirects stay on HTTPS. Objects share nothing: each call is
// independent and any thread may use its own client.
#pragma once

#include <functional>
#include <string>

#include "platform/base/WinTypes.h"

class CWebClient {
public:
    // The error codes of a transfer; ErrorText gives their messages.
    enum {
        errNone = 0,
        errBadUrl = 1,        // cannot be parsed, or not an https address
        errBadArgument = 2,   // an empty address
        errConnect = 3,       // no connection or answer, or a status of 400 or more not below
        errTimeout = 4,
        errNotFound = 5,      // status 404
        errUnauthorized = 6,  // status 403 or 407
        errDisk = 7,
    };

    CWebClient() = default;
    virtual ~CWebClient() = default;

    // Fetches the address with a GET and returns the answer's body (its bytes as sent). On
    // failure the body is empty and error and errorText say why. Completes an address without
    // a scheme (CompleteUrl); every other scheme is refused with errBadUrl before any connection.
    virtual BOOL Get(const std::string& url, std::string& body, int& error, std::string& errorText);

    // Trimmed; with no ":" at all, "https:" goes before an address beginning with "/" and
    // "https://" before any other.
    static std::string CompleteUrl(const std::string& url);
    // The error code of an answer's status: errNone below 400.
    static int ErrorOfStatus(long status);
    static std::string ErrorText(int error);

    // The user agent given to every request.
    std::string m_strAgent = "Mozilla";
    // The Accept header of every request.
    std::string m_strAccept = "*/*";
    // FALSE: every request asks for a fresh copy (no cached answer from a proxy).
    BOOL m_bUseCache = FALSE;
    // TRUE also takes plain http addresses, for a server the user configured so.
    BOOL m_bAllowHttp = FALSE;
    // FALSE: a redirect's answer is the body, its target is never asked for.
    BOOL m_bFollowRedirects = TRUE;
    // Asked while the transfer runs; true abandons it (errConnect).
    std::function<bool()> m_fnCancel;
};
