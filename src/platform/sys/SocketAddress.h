// An IPv4 or IPv6 address in network byte order, as host-name lookups give them and the proxy
// handshakes write them.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

struct tagSOCKET_ADDRESS {
    bool bIPv6 = false;
    BYTE bytes[16] = {};  // IPv4 uses the first four

    // Reads a dotted IPv4 or a textual IPv6 address (no brackets); false for anything else,
    // host names included.
    static bool Parse(const std::string& strText, tagSOCKET_ADDRESS& address);
};
