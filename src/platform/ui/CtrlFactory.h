// The object that a dialog template's control class name stands for (a CButton for "Button", a
// CListCtrl for "SysListView32", ...); a plain self-drawn CWnd for a class the layer does not
// know, which the program takes over with SubclassDlgItem. Names compare without ASCII case.
#pragma once

#include <memory>

class CWnd;

std::unique_ptr<CWnd> AfxMakeControlOfClass(const char* lpszClassName);
