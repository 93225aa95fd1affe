#include "datamanager/TxtView.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarkTip.h"
#include "BaseObject/StkMarket.h"
#include "app/AppMessages.h"
#include "app/WindowOpeners.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/sys/MessageMap.h"

IMPLEMENT_DYNCREATE(CTxtView, CRichView)

BEGIN_MESSAGE_MAP(CTxtView, CRichView)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_APPLY_OPTIONS, OnApplyOptions)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

constexpr int kMarkedMarkets = 2;
constexpr int kDefaultLineHeight = 16;

CHARFORMAT MarkFormat()
{
    CHARFORMAT cf{};
    cf.cbSize = sizeof(CHARFORMAT);
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
    cf.dwEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE;
    return cf;
}

// The options' font, plain: a loaded text takes no marks over from the one before.
CHARFORMAT FontFormat(const tagTXT_VIEW_LOOK& look)
{
    CHARFORMAT cf{};
    cf.cbSize = sizeof(CHARFORMAT);
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
    cf.yHeight = look.nFontHeight;
    cf.bCharSet = CHINESEBIG5_CHARSET;
    std::strncpy(cf.szFaceName, look.strFontFace.c_str(), sizeof cf.szFaceName - 1);
    return cf;
}

constexpr size_t kHeadBytes = 3;
static_assert(CTxtView::kMarkMinName >= kHeadBytes);

uint32_t Head(const char* p)
{
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16;
}

// Where each name (of kHeadBytes or more) first occurs in the text, npos for nowhere, as
// text.find(name) answers, but in one pass over the text: at every byte the names that begin
// with the next kHeadBytes bytes are compared. A find per name scanned the whole text 4,000
// times for the two markets, and in Chinese text nearly every character starts like a name.
std::vector<size_t> FirstOccurrences(const std::string& text, const std::vector<const std::string*>& names)
{
    std::unordered_map<uint32_t, std::vector<size_t>> byHead;
    for (size_t n = 0; n < names.size(); ++n) byHead[Head(names[n]->data())].push_back(n);
    std::vector<size_t> first(names.size(), std::string::npos);
    size_t left = names.size();
    for (size_t i = 0; left > 0 && i + kHeadBytes <= text.size(); ++i) {
        const auto bucket = byHead.find(Head(text.data() + i));
        if (bucket == byHead.end()) continue;
        for (const size_t n : bucket->second) {
            if (first[n] != std::string::npos || text.compare(i, names[n]->size(), *names[n]) != 0) continue;
            first[n] = i;
            --left;
        }
    }
    return first;
}

CTxtView::LookSource& InstalledLookSource()
{
    static CTxtView::LookSource source;
    return source;
}

bool IsRecallShown()
{
    const CStkData* store = GetStkData();
    return store && store->GetRecallState().Get().ShowsRecalledDay();
}

}  // namespace

CTxtView::LookSource CTxtView::SetLookSource(LookSource source)
{
    return std::exchange(InstalledLookSource(), std::move(source));
}

tagTXT_VIEW_LOOK CTxtView::GetLook()
{
    const LookSource& source = InstalledLookSource();
    return source ? source() : tagTXT_VIEW_LOOK{};
}

long CTxtView::Utf16Units(const std::string& utf8, size_t nBytes)
{
    long units = 0;
    for (size_t i = 0; i < nBytes && i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

int CTxtView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CRichView::OnCreate(lpcs) == -1) return -1;
    GetRichEditCtrl().HookMessages(this);
    return 0;
}

void CTxtView::OnInitialUpdate()
{
    CRichView::OnInitialUpdate();
    SetDefaultFormat(TRUE);
    const tagTXT_VIEW_LOOK look = GetLook();
    CRichEditCtrl& edit = GetRichEditCtrl();
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(look.crBack);
    edit.SetBackgroundColor(FALSE, look.crBack);
    SetTextColor(look.crText);
    edit.SetReadOnly(TRUE);
    if (!m_tip.GetSafeHwnd() && m_tip.Create(this)) {
        m_tip.SetOffset(kTipOffset, kTipOffset);
        CMyTipWnd::SetShowDelay(kTipDelayMs);
    }
}

BOOL CTxtView::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetLook().crBack);
    return TRUE;
}

LRESULT CTxtView::OnApplyOptions(WPARAM wParam, LPARAM)
{
    ApplyOptions(static_cast<BOOL>(wParam & 0xFF));
    return 0;
}

void CTxtView::ApplyOptions(BOOL bPrinting)
{
    const tagTXT_VIEW_LOOK look = GetLook();
    CRichEditCtrl& edit = GetRichEditCtrl();
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(look.crBack);
    edit.SetBackgroundColor(FALSE, look.crBack);
    LONG start = 0, end = 0;
    edit.GetSel(start, end);
    edit.HideSelection(TRUE, FALSE);
    edit.SetRedraw(FALSE);
    CHARFORMAT font = FontFormat(look);
    edit.SetSel(0, -1);
    edit.SetDefaultCharFormat(font);
    edit.SetSelectionCharFormat(font);
    SetTextColor(bPrinting ? RGB(0, 0, 0) : look.crText);
    MarkHotRanges();
    edit.SetSel(start, end);
    edit.HideSelection(FALSE, FALSE);
    edit.SetRedraw(TRUE);
    edit.Invalidate();
    // The look is no change of the text.
    edit.SetModify(FALSE);
}

HBRUSH CTxtView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (pWnd != &GetRichEditCtrl() || !m_brBack.GetSafeHandle()) return nullptr;
    pDC->SetBkColor(GetLook().crBack);
    return m_brBack.GetSafeHandle();
}

void CTxtView::SetShownText(const std::string& text)
{
    m_hotRanges.clear();
    m_strFullText = text;
    GetRichEditCtrl().SetWindowText(m_strFullText.c_str());
}

int CTxtView::HighlightStockNames()
{
    m_hotRanges.clear();
    const CStkData* store = GetStkData();
    const long length = Utf16Units(m_strFullText, m_strFullText.size());
    if (!store || length < kMarkMinText || length > kMarkMaxText) return 0;
    CRichEditCtrl& edit = GetRichEditCtrl();
    LONG selStart = 0, selEnd = 0;
    edit.GetSel(selStart, selEnd);
    edit.SetRedraw(FALSE);
    std::vector<StkHandle> stks;
    std::vector<const std::string*> names;
    for (int m = 0; m < kMarkedMarkets && m < store->GetMarketArraySize(); ++m) {
        const CStkMarket* market = store->GetMarket(m);
        if (!market) continue;
        for (const StkHandle& stk : market->GetStks()) {
            if (stk->GetName().size() < kMarkMinName) continue;
            stks.push_back(stk);
            names.push_back(&stk->GetName());
        }
    }
    const std::vector<size_t> found = FirstOccurrences(m_strFullText, names);
    for (size_t n = 0; n < stks.size(); ++n) {
        if (found[n] == std::string::npos) continue;
        const long first = Utf16Units(m_strFullText, found[n]);
        m_hotRanges.push_back(tagHOTPOSSTK{first, first + Utf16Units(*names[n], names[n]->size()) - 1, stks[n]});
    }
    MarkHotRanges();
    // Marks are the view's look, not a change of the text.
    edit.SetSel(selStart, selEnd);
    edit.SetRedraw(TRUE);
    edit.Invalidate();
    edit.EmptyUndoBuffer();
    edit.SetModify(FALSE);
    return static_cast<int>(m_hotRanges.size());
}

void CTxtView::MarkHotRanges()
{
    CHARFORMAT cf = MarkFormat();
    CRichEditCtrl& edit = GetRichEditCtrl();
    for (const tagHOTPOSSTK& hot : m_hotRanges) {
        edit.SetSel(hot.nFirst, hot.nLast + 1);
        edit.SetSelectionCharFormat(cf);
    }
}

StkHandle CTxtView::StockAtPoint(CPoint point)
{
    const int at = GetRichEditCtrl().CharFromPos(point);
    if (at < 0) return {};
    for (const tagHOTPOSSTK& hot : m_hotRanges)
        if (hot.nFirst <= at && at <= hot.nLast) return hot.stk;
    return {};
}

BOOL CTxtView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        if (CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr) {
            child->PostMessage(WM_CLOSE);
            return TRUE;
        }
    }
    return CRichView::PreTranslateMessage(pMsg);
}

void CTxtView::OnHookedMessage(CWnd* pWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (pWnd != &GetRichEditCtrl()) return;
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    if (message == WM_MOUSEMOVE) OnEditMouseMove(point);
    else if (message == WM_LBUTTONDBLCLK) OnEditDoubleClick(point);
}

void CTxtView::OnEditMouseMove(CPoint point)
{
    m_tip.HideTip();
    m_strTipText.clear();
    const StkHandle stk = StockAtPoint(point);
    if (!stk) return;
    ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    m_strTipText = FormatStockTip(stk, IsRecallShown());
    // The tip's owner is the view, around the edit.
    GetRichEditCtrl().ClientToScreen(&point);
    ScreenToClient(&point);
    m_tip.Enable(TRUE);
    m_tip.TrackPoint(point, m_strTipText);
}

void CTxtView::OnEditDoubleClick(CPoint point)
{
    m_tip.HideTip();
    m_strTipText.clear();
    const StkHandle stk = StockAtPoint(point);
    if (!stk) return;
    if (CWindowOpeners* openers = CWindowOpeners::Get()) {
        tagCHART_REQUEST request;
        request.pStk = stk;
        openers->OpenChartWindow(std::move(request));
    }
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
