/*
 * Puts both pages on the sheet and gives them the same drawing to edit.
 */
#include "drawing/DrawPropSheet.h"

CDrawPropSheet::CDrawPropSheet(LPCTSTR pszCaption, CWnd* pParentWnd) : CPropertySheet(pszCaption, pParentWnd)
{
    AddPage(&m_page2);
    AddPage(&m_page1);
}

void CDrawPropSheet::SetDrawObject(CDrawObject* drawing)
{
    m_page1.SetDrawObject(drawing);
    m_page2.SetDrawObject(drawing);
}
