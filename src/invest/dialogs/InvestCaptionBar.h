// CInvestCaptionBar: the single-line bar above the account book's panes that shows the list's
// summary line, cut with "..." at the right when the bar is too narrow. The book's frame makes it
// (id kBarId) from its registered class; while its window exists Get() is the bar.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Wnd.h"

class CInvestCaptionBar : public CWnd {
    DECLARE_DYNCREATE(CInvestCaptionBar)
public:
    static constexpr UINT kBarId = 35105;
    // The text's distance from the bar's left edge.
    static constexpr int kTextMargin = 4;

    CInvestCaptionBar();
    ~CInvestCaptionBar() override;

    static CInvestCaptionBar* Get() { return s_pBar; }

    void SetText(const std::string& text);
    const std::string& GetText() const { return m_strText; }

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    static CInvestCaptionBar* s_pBar;
    std::string m_strText;
};
