// CTxtView: the read-only text view under the news view and the company text view: the shown
// text is kept as it stands in the control (m_strFullText), the text-view look (colours, font)
// is applied again on request (WM_APPLY_OPTIONS, wParam TRUE while printing), and the names of
// the securities of the first two markets are marked where they first occur: over a marked name
// the pointer is a cross and a tip shows the security's quote, and a double click opens its
// chart. Esc closes the main frame's active child. User-interface thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/gdi/Brush.h"
#include "platform/ui/CtrlMessageMap.h"
#include "widgets/MyTipWnd.h"
#include "widgets/RichView.h"

// A marked name: the first and the last character of it in the control (UTF-16 units, as the
// edit counts) and its security.
struct tagHOTPOSSTK {
    long nFirst = 0;
    long nLast = 0;
    StkHandle stk;
};

// The text views' colours and font, as the options give them.
struct tagTXT_VIEW_LOOK {
    COLORREF crBack = RGB(255, 255, 255);
    COLORREF crText = RGB(0, 0, 0);
    std::string strFontFace = "新細明體";
    int nFontHeight = 240;  // twips
};

class CTxtView : public CRichView {
    DECLARE_DYNCREATE(CTxtView)

public:
    // Names are marked only in texts of this many characters.
    static constexpr long kMarkMinText = 10;
    static constexpr long kMarkMaxText = 10240;
    // Shorter names (a single character, a two-letter code) would mark common words.
    static constexpr size_t kMarkMinName = 4;
    static constexpr int kTipOffset = 10;
    static constexpr int kTipDelayMs = 500;

    // Where the look comes from (the option store); without one, the defaults. Returns the
    // previous source.
    using LookSource = std::function<tagTXT_VIEW_LOOK()>;
    static LookSource SetLookSource(LookSource source);
    static tagTXT_VIEW_LOOK GetLook();

    void OnInitialUpdate() override;
    // Puts the text into the control and m_strFullText; the marks found in the text before go
    // with it, so the look applied next lays none of them on the new text.
    void SetShownText(const std::string& text);
    // The look again, keeping the text and its selection; black text while printing.
    void ApplyOptions(BOOL bPrinting);
    // Marks the first occurrence of each name in m_strFullText (bold, italic, underlined); their
    // number. The subclasses call it after loading a text.
    int HighlightStockNames();
    const std::vector<tagHOTPOSSTK>& GetHotRanges() const { return m_hotRanges; }
    // The security whose marked name holds the character under the point (the edit's client
    // coordinates), or none.
    StkHandle StockAtPoint(CPoint point);
    // The quote tip's text for the name under the pointer; empty off the names.
    const std::string& GetTipText() const { return m_strTipText; }
    // The edit's position of the first nBytes of the text: UTF-16 units, a four-byte sequence
    // counting two.
    static long Utf16Units(const std::string& utf8, size_t nBytes);

    std::string m_strTitle;
    std::string m_strFullText;  // the control's text (UTF-8) after the last load

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnApplyOptions(WPARAM wParam, LPARAM lParam);
    // The edit asks its parent for its background at each repaint.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The edit's mouse moves and double clicks, before the edit handles them.
    void OnHookedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnEditMouseMove(CPoint point);
    void OnEditDoubleClick(CPoint point);
    // The lines a page of the edit scrolls by: those it shows, less one.
    int PageLines();
    void SetFrameCaption(const std::string& caption);

    DECLARE_MESSAGE_MAP()

private:
    // Bold, italic and underlined.
    void MarkHotRanges();

    std::vector<tagHOTPOSSTK> m_hotRanges;
    CBrush m_brBack;
    CMyTipWnd m_tip;
    std::string m_strTipText;
};
