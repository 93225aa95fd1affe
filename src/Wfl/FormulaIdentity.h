// The program-wide identity texts that USERNAME, LOGINID, GETAPPSUBNAME and GETAPPMAINDIR give
// formulas and the formula DLL block names the user by. The shell sets them at start-up and
// when the user logs in; safe from any thread.
#pragma once

#include <string>

struct tagFML_IDENTITY {
    std::string strUserName;     // the installation's registered user; may be empty
    std::string strLoginName;
    std::string strEditionName;
    std::string strMainDir;      // empty: the installation folder
};

void SetFormulaIdentity(const tagFML_IDENTITY& identity);
// The texts as set; the main folder is the installation folder when none was set.
tagFML_IDENTITY GetFormulaIdentity();
