// CTxtView: the read-only plain-text view under the news view and the company text view: the
// shown file's text is kept as it stands in the control (m_strFullText), the display options
// are applied again on request (WM_APPLY_OPTIONS, wParam TRUE while printing), and the names of
// the securities of the first two markets are marked where they first occur. User-interface
// thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/gdi/Brush.h"
#include "platform/ui/CtrlMessageMap.h"
#include "widgets/RichView.h"

// A security name marked in the text: UTF-16 units of the control, as the edit counts.
struct tagSTOCK_MARK {
    long nStart = 0;
    long nEnd = 0;
    StkHandle stk;
};

class CTxtView : public CRichView {
    DECLARE_DYNCREATE(CTxtView)

public:
    // Names are marked only in texts of this many bytes.
    static constexpr size_t kMarkMinText = 10;
    static constexpr size_t kMarkMaxText = 10240;
    // Shorter names (a single character, a two-letter code) would mark common words.
    static constexpr size_t kMarkMinName = 4;

    void OnInitialUpdate() override;
    // The display options again, keeping the text and its selection; black text while printing.
    void ApplyOptions(BOOL bPrinting);
    // Marks the first occurrence of each name; their number.
    int MarkStockNames();
    const std::vector<tagSTOCK_MARK>& GetStockMarks() const { return m_marks; }
    // The edit's position of the first nBytes of the text: UTF-16 units, a four-byte sequence
    // counting two.
    static long Utf16Units(const std::string& utf8, size_t nBytes);

    std::string m_strTitle;
    std::string m_strFullText;  // the control's text (UTF-8) after the last load

protected:
    LRESULT OnApplyOptions(WPARAM wParam, LPARAM lParam);
    // The edit asks its parent for its background at each repaint.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // The lines a page of the edit scrolls by: those it shows, less one.
    int PageLines();
    void SetFrameCaption(const std::string& caption);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<tagSTOCK_MARK> m_marks;
    CBrush m_brBack;
};
