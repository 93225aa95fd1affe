// The proxy settings of the order link as its proxy dialog edits them. A plain value.
#pragma once

#include <string>

struct tagPROXY_SETTINGS {
    enum Type { kNone, kSocks4, kSocks4A, kSocks5, kHttp11, kTypeCount };
    static constexpr int kMaxPort = 99999;

    int nType = kNone;
    std::string strHost;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;

    bool operator==(const tagPROXY_SETTINGS&) const = default;
};
