// CExplFmlPage: the screening window's formula and condition page (template 249): the formula
// tree of every condition kind, combined conditions included, whose choices it tells the
// window (WM_ENABLE_START). User-interface thread only.
#pragma once

#include "settings/pickers/SeleFormulaDlg.h"

class CExplFmlPage : public CSeleFormulaDlg {
public:
    explicit CExplFmlPage(CWnd* pParent = nullptr);
};
