// What a new internet quote connection needs of the current server and of the proxy settings;
// the receiver window fills it from the server list, since lwnet cannot reach the settings.
#pragma once

#include <string>

#include "net/InetLogin.h"

struct tagInetServer {
    std::string strAddress;
    UINT nPort = 0;
    tagInetLogin login;
    bool bUseProxy = false;
    int nProxyType = 0;  // the setting: 0 "Socks5", 1 "Socks4", 2 "Socks4A", 3 "HTTP1.1"
    std::string strProxyAddress;
    int nProxyPort = 0;
    std::string strProxyUser;  // empty: the proxy takes no login
    std::string strProxyPassword;
};
