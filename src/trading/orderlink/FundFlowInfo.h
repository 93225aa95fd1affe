// CFundFlowInfo: one movement of funds in or out of an account, texts as the server gives them.
#pragma once

#include <string>

class CFundFlowInfo {
public:
    std::string Date;
    std::string No;
    std::string In;
    std::string Out;
    std::string Comment;
};
