// CPageLook: the "外觀" page of the option sheet over a CLookPageModel: the forty colours of the
// screen scheme in a colour list (double-click or "修改顏色" to change one), the four display
// fonts and the default line width. User-interface thread only.
#pragma once

#include "platform/ui/PropertyPage.h"
#include "settings/LookPageModel.h"
#include "widgets/ColorListBox.h"
#include "widgets/PenThickCB.h"

class CPageLook : public CPropertyPage {
public:
    explicit CPageLook(tagOPTION_CHANGES& changes);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnChangeColor();
    void OnFont(UINT nID);
    void ShowFont(int font);

    tagOPTION_CHANGES& m_changes;
    CLookPageModel m_model;
    CColorListBox m_colors;
    CPenThickCB m_lineWidth;
};
