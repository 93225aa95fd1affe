// tagServerItem: one internet quote server of the user's list, as HqOnline.ini keeps it.
#pragma once

#include <string>

struct tagServerItem {
    int nType = 0;  // interface type: 0 "中天網(盛潤)", 1 "天網"
    std::string strName;
    std::string strAddress;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;
};
