// The proxy a connector reaches its servers through, as the order link hands it over. The
// password stays in memory: the caller keeps it in the per-user registry store, and nothing
// here logs or stores it.
#pragma once

#include <string>

struct tagCONNECTOR_PROXY {
    int nType = 0;  // 0 direct; otherwise the proxy kit's PROXYTYPE_ (1 to 4)
    std::string strHost;
    int nPort = 0;
    std::string strUser;  // empty: a proxy without authentication
    std::string strPassword;
};
