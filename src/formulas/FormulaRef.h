// tagREFRERNCE: one outside thing that compiled code refers to: another formula and its line, a
// security and its field, or a formula DLL and its function.
#pragma once

#include <string>

struct tagREFRERNCE {
    std::string strFirst;   // formula, security label or DLL name
    std::string strSecond;  // line, empty or function name
};
