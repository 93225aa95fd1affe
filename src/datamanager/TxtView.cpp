#include "datamanager/TxtView.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/AppMessages.h"
#include "platform/gdi/DC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/UiMessageMap.h"
#include "widgets/ChartLook.h"

IMPLEMENT_DYNCREATE(CTxtView, CRichView)

BEGIN_MESSAGE_MAP(CTxtView, CRichView)
    ON_MESSAGE(WM_APPLY_OPTIONS, OnApplyOptions)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The plain text's colour on the screen (the chart colour table's names entry).
constexpr int kScreenTextEntry = 15;
constexpr int kMarkedMarkets = 2;
constexpr int kDefaultLineHeight = 16;

CHARFORMAT MarkFormat()
{
    CHARFORMAT cf{};
    cf.cbSize = sizeof(CHARFORMAT);
    cf.dwMask = CFM_UNDERLINE | CFM_COLOR;
    cf.dwEffects = CFE_UNDERLINE;
    cf.crTextColor = ChartLookColor(LOOK_TEXT);
    return cf;
}

}  // namespace

long CTxtView::Utf16Units(const std::string& utf8, size_t nBytes)
{
    long units = 0;
    for (size_t i = 0; i < nBytes && i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

void CTxtView::OnInitialUpdate()
{
    CRichView::OnInitialUpdate();
    SetDefaultFormat(TRUE);
    GetRichEditCtrl().SetReadOnly(TRUE);
}

LRESULT CTxtView::OnApplyOptions(WPARAM wParam, LPARAM)
{
    ApplyOptions(static_cast<BOOL>(wParam));
    return 0;
}

void CTxtView::ApplyOptions(BOOL bPrinting)
{
    CRichEditCtrl& edit = GetRichEditCtrl();
    LONG start = 0, end = 0;
    edit.GetSel(start, end);
    const COLORREF back = ChartLookColor(LOOK_BACK);
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(back);
    edit.SetBackgroundColor(FALSE, back);
    edit.SetSel(0, -1);
    SetTextColor(bPrinting ? RGB(0, 0, 0) : ChartLookColor(kScreenTextEntry));
    edit.SetSel(start, end);
}

HBRUSH CTxtView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (pWnd != &GetRichEditCtrl() || !m_brBack.GetSafeHandle()) return nullptr;
    pDC->SetBkColor(ChartLookColor(LOOK_BACK));
    return m_brBack.GetSafeHandle();
}

int CTxtView::MarkStockNames()
{
    m_marks.clear();
    const CStkData* store = GetStkData();
    if (!store || m_strFullText.size() < kMarkMinText || m_strFullText.size() > kMarkMaxText) return 0;
    CHARFORMAT cf = MarkFormat();
    CRichEditCtrl& edit = GetRichEditCtrl();
    LONG selStart = 0, selEnd = 0;
    edit.GetSel(selStart, selEnd);
    for (int m = 0; m < kMarkedMarkets && m < store->GetMarketArraySize(); ++m) {
        const CStkMarket* market = store->GetMarket(m);
        if (!market) continue;
        for (const StkHandle& stk : market->GetStks()) {
            const std::string& name = stk->GetName();
            if (name.size() < kMarkMinName) continue;
            const size_t at = m_strFullText.find(name);
            if (at == std::string::npos) continue;
            tagSTOCK_MARK mark{Utf16Units(m_strFullText, at), Utf16Units(m_strFullText, at + name.size()), stk};
            edit.SetSel(mark.nStart, mark.nEnd);
            edit.SetSelectionCharFormat(cf);
            m_marks.push_back(mark);
        }
    }
    // Marks are the view's look, not a change of the text.
    edit.SetSel(selStart, selEnd);
    edit.EmptyUndoBuffer();
    edit.SetModify(FALSE);
    return static_cast<int>(m_marks.size());
}

int CTxtView::PageLines()
{
    CRichEditCtrl& edit = GetRichEditCtrl();
    const int lineHeight = edit.GetLineCount() > 1 ? edit.PosFromChar(UINT(edit.LineIndex(1))).y - edit.PosFromChar(0).y : 0;
    CRect client;
    edit.GetClientRect(&client);
    return std::max(1, client.Height() / (lineHeight > 0 ? lineHeight : kDefaultLineHeight) - 1);
}

void CTxtView::SetFrameCaption(const std::string& caption)
{
    if (CFrameWnd* frame = GetParentFrame()) frame->SetWindowText(caption.c_str());
}
