// CPageOptionEx: the "數據" page of the option sheet: ex-rights adjustment, settlement prices,
// suspended securities, the multi-day, multi-minute and multi-second periods, and the company
// text view's colours and font. A changed settlement option drops the cached 5-minute and day
// bars of futures and options. User-interface thread only.
#pragma once

#include "platform/gdi/Brush.h"
#include "platform/ui/CtrlMessageMap.h"
#include "settings/OptionPage.h"
#include "settings/OptionRecords.h"

class CPageOptionEx : public COptionPage {
public:
    explicit CPageOptionEx(tagOPTION_CHANGES& changes);

protected:
    void OnLoad() override;
    void OnStored(tagOPTION_CHANGES& written) override;
    BOOL OnInitDialog() override;

private:
    DECLARE_MESSAGE_MAP()

    void OnTextBack();
    void OnTextColor();
    void OnTextFont();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    bool PickColor(COLORREF& color);
    void ShowTextSample();

    tagTEXT_VIEW_OPTIONS m_textView;
    CBrush m_sampleBack;
};

// The company text view's font as the font dialog takes it, and back: its height is kept in
// twips.
LOGFONT TextViewFont(const tagTEXT_VIEW_OPTIONS& view);
void SetTextViewFont(tagTEXT_VIEW_OPTIONS& view, const LOGFONT& lf);
