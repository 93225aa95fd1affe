// CFncListCtrl: a list of formulas with their name, description and protection, one row per
// formula, texts given on demand. It lists one type of the program's library (the type number
// the owner sets before Init) or, after SetLibrary, all four types of a library the owner holds.
// Rows borrow their formulas: the library must outlive the list. User-interface thread only.
#pragma once

#include "platform/ui/ListCtrl.h"

class CFormula;
class CFormulaTree;
class CFormulaType;

class CFncListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CFncListCtrl)

public:
    CFncListCtrl() = default;

    // Once, after the control exists: full-row selection, the shared small images, the three
    // columns, and unless a library was given the rows of the type number.
    void Init();
    // Adds the rows of the library's four types, type 0 first (each type's rows before those of
    // the types added earlier).
    void SetLibrary(CFormulaTree* library);
    // The selected row's formula (null without one); the current formula takes it too.
    CFormula* GetSelectedFormula();
    // The protection column: "完全" for a formula without source, else "密碼" with a password.
    static const char* ProtectionText(const CFormula& formula);

    int m_nType = 0;                    // the type shown without a library
    int m_nPreselected = -1;            // the row selected for the current formula
    int m_bWholeLibrary = 0;
    int m_bOverlayOnly = 0;             // leave out indicators not drawn over the main chart
    CFormula* m_pCurFormula = nullptr;  // preselected by Init and SetLibrary
    CFormulaTree* m_pLibrary = nullptr;

protected:
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void FillType(const CFormulaType& type, int typeNumber);
};
