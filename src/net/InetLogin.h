// The login of the current quote server, as its owner hands it to a connection. The password
// stays in memory only and is wiped when the connection goes.
#pragma once

#include <string>

struct tagInetLogin {
    int nInterfaceType = 0;  // 0 or any other
    std::string strUser;
    std::string strPassword;
};
