// The program's message box shown modelessly over its owner; the box deletes itself when it is
// closed. User-interface thread only.
#pragma once

#include <string>

class CWnd;

void ShowMyMsgBox(const std::string& title, const std::string& text, CWnd* owner);
