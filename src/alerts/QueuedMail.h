// tagQUEUED_MAIL: one mail as it waits in the e-mail queue store, with the login and the
// show-result wish that stay in memory only.
#pragma once

#include <string>

struct tagQUEUED_MAIL {
    std::string strSubject;
    std::string strContent;
    std::string strSmtpServer;  // "host", "host:port"; ":465" means TLS from the start
    std::string strSender;
    std::string strReceiver;    // addresses separated by ";"
    std::string strCc;
    std::string strBcc;
    std::string strAccount;
    std::string strPwd;
    int nSmtpNeedAuth = 0;
    bool bShowResult = false;   // the user waits for the outcome (the option page's test mail)
};
