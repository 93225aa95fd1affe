// CDrawPropSheet: the drawing settings sheet, "畫線設定-" and the tool's name: the parameters
// page first, then the anchors page. OK runs the OK step of each page that was shown, so a page
// never shown leaves its part of the drawing as it was. User-interface thread only.
#pragma once

#include "drawing/PageDrawProp1.h"
#include "drawing/PageDrawProp2.h"
#include "platform/ui/PropertySheet.h"

class CDrawPropSheet : public CPropertySheet {
public:
    CDrawPropSheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr);

    void SetDrawObject(CDrawObject* drawing);
    void SetHisData(const CStkHisData& bars) { m_page1.SetHisData(bars); }
    void SetStore(CStkDrawObjects* store) { m_page2.SetStore(store); }

    CPageDrawProp1 m_page1;
    CPageDrawProp2 m_page2;
};
