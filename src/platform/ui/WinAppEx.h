// CWinAppEx: the application object of a program with docking frames; the name the program's
// application derives from (everything is in CWinApp).
#pragma once

#include "platform/ui/WinApp.h"

class CWinAppEx : public CWinApp {
    DECLARE_DYNAMIC(CWinAppEx)

public:
    explicit CWinAppEx(LPCTSTR lpszAppName = nullptr) : CWinApp(lpszAppName) {}
};
