/*
 * Tries the text as IPv4, then as IPv6, in a local copy, so a failed parse leaves the caller's
 * address unchanged.
 */
#include "platform/sys/SocketAddress.h"

#include <arpa/inet.h>

bool tagSOCKET_ADDRESS::Parse(const std::string& strText, tagSOCKET_ADDRESS& address)
{
    tagSOCKET_ADDRESS parsed;
    if (inet_pton(AF_INET, strText.c_str(), parsed.bytes) != 1) {
        if (inet_pton(AF_INET6, strText.c_str(), parsed.bytes) != 1)
            return false;
        parsed.bIPv6 = true;
    }
    address = parsed;
    return true;
}
