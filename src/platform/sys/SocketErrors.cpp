/*
 * Keeps a per-thread last error and translates errno values and lookup results into WinSock
 * numbers. The translators only return a number; storing it is the caller's step, through
 * WSASetLastError. Errno values go through a table searched from the top, while lookup results go
 * through a switch that falls back on the errno table for system errors.
 */
#include "platform/sys/SocketErrors.h"

#include <cerrno>
#include <netdb.h>

namespace {

thread_local int t_lastError = 0;

struct tagERRNO_ENTRY {
    int nErrno;
    int nWsa;
};

// Several errno values may share one WinSock number, so the table can't be read backwards: EACCES
// and EPERM both give WSAEACCES.
constexpr tagERRNO_ENTRY kErrnoTable[] = {
    {EINTR, WSAEINTR},
    {EBADF, WSAEBADF},
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EAGAIN, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEWOULDBLOCK},  // a non-blocking connect under way reads as would-block
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EPFNOSUPPORT, WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAECONNRESET},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {EHOSTDOWN, WSAEHOSTDOWN},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
};

}  // namespace

int WSAGetLastError()
{
    return t_lastError;
}

void WSASetLastError(int nError)
{
    t_lastError = nError;
}

int WsaErrorFromErrno(int nErrno)
{
    // Linux gives EWOULDBLOCK and EAGAIN the same value; the test covers a system where they
    // differ, as the table lists just EAGAIN.
    if (nErrno == EWOULDBLOCK)
        return WSAEWOULDBLOCK;
    for (const tagERRNO_ENTRY& entry : kErrnoTable) {
        if (entry.nErrno == nErrno)
            return entry.nWsa;
    }
    // An errno of 0 also lands here, so callers must sort out success first.
    return WSAEINVAL;
}

int WsaErrorFromLookup(int nLookupResult)
{
    switch (nLookupResult) {
    case 0: return 0;
    case EAI_AGAIN: return WSATRY_AGAIN;
    case EAI_FAIL: return WSANO_RECOVERY;
    case EAI_NODATA: return WSANO_DATA;
    case EAI_MEMORY: return WSAENOBUFS;
    case EAI_FAMILY: return WSAEAFNOSUPPORT;
    // The real cause is in errno, so this must run on the thread that did the lookup, before
    // another call changes errno.
    case EAI_SYSTEM: return WsaErrorFromErrno(errno);
    default: return WSAHOST_NOT_FOUND;  // EAI_NONAME and the rest: no such host
    }
}
