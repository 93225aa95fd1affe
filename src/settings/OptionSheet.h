// COptionSheet: the system option sheet "選項" (no Apply button) with its pages 參數, 選項, 坐標,
// 圖形, 數據, 外觀 and 郵件. Each page edits the values of the option blocks, the option store
// and the colour and font schemes on a copy; Cancel changes nothing. After IDOK the values are
// in place, handed on to the subsystems that keep copies (ApplySystemOptions) and saved (the
// option blocks in the registry store, Option.ini, ClrFnt.dat when the look changed), and
// GetChanges says what the windows must redo:
//
//     COptionSheet sheet(this);
//     if (sheet.DoModal() == IDOK) { const tagOPTION_CHANGES& changes = sheet.GetChanges(); ... }
//
// User-interface thread only.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "settings/OptionChanges.h"
#include "settings/PageLook.h"
#include "settings/PageOption.h"
#include "settings/PageOptionAxis.h"
#include "settings/PageOptionChart.h"
#include "settings/PageOptionEmail.h"
#include "settings/PageOptionEx.h"
#include "settings/PageOtherOption.h"

class COptionSheet : public CPropertySheet {
public:
    explicit COptionSheet(CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;
    // After IDOK.
    const tagOPTION_CHANGES& GetChanges() const { return m_changes; }

private:
    static void SaveOptions();

    tagOPTION_CHANGES m_changes;
    CPageOption m_pageOption;
    CPageOtherOption m_pageOther;
    CPageOptionAxis m_pageAxis;
    CPageOptionChart m_pageChart;
    CPageOptionEx m_pageData;
    CPageLook m_pageLook;
    CPageOptionEmail m_pageEmail;
};
