/*
 * Runs the strip as a timer-driven pipeline over two memory bitmaps. When m_nRemain is used up, a
 * tick draws an item just outside the visible part, then shifts the strip one step and copies it
 * through the back bitmap to the window. A new font or size clears m_bReady, and Prepare then
 * reloads the lines, rebuilds the bitmaps and empties the slots. Drawing, scrolling and hit
 * testing share m_nIndex, m_nRemain and m_nStep, so these must change together. The news folder
 * and the chart opener are shared by all controls.
 */
#include "quotelist/ticker/ScrollCtrl.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/NewsEntry.h"
#include "foundation/SharedImages.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/ImageList.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/Shell.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "quotelist/ticker/TickerTexts.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"
#include "chart/ChartColors.h"

namespace {

constexpr const char* kEmptyBlockText = "自選股為空,無法顯示    ";
constexpr int kStockImage = 0;
constexpr int kLineImage = 33;
constexpr int kTopMovers = 3;
constexpr int kHorizontalStripWidth = 2048;
constexpr int kVerticalStripWidth = 1024;
constexpr int kVerticalStripHeight = 900;
constexpr int kIconWidth = 20;     // an item's text starts this far after its icon
constexpr int kItemSpacing = 20;   // sideways, after an item's width
constexpr int kRowSpacing = 3;     // upwards, after an item's height
constexpr int kQuoteFields[] = {7, 12, 14, 8};  // last, change, change percent, volume
// DT_NOPREFIX keeps DrawText from taking an ampersand in a security's name as an underline mark.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_NOPREFIX;

std::string& NewsFolder()
{
    static std::string folder;
    return folder;
}

// A function-local static, because SetChartOpener runs while the program's globals are still being
// initialised, and a global here might not be constructed yet.
CScrollCtrl::ChartOpener& Opener()
{
    static CScrollCtrl::ChartOpener opener;
    return opener;
}

COLORREF Background()
{
    return ChartColor(CLR_CHART_BACK);
}

void DrawImage(CDC& dc, int image, int x, int y)
{
    if (CImageList* images = GetSharedSmallImages()) images->Draw(&dc, image, CPoint(x, y), ILD_TRANSPARENT);
}

}  // namespace

BEGIN_MESSAGE_MAP(CScrollCtrl, CWnd)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_FONTCHANGE, OnFontChange)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CScrollCtrl::CScrollCtrl() = default;

CScrollCtrl::~CScrollCtrl()
{
    FreeBuffers();
}

BOOL CScrollCtrl::Create(const RECT& rect, CWnd* pParent, UINT nID)
{
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, pParent, nID);
}

void CScrollCtrl::SetChartOpener(ChartOpener opener)
{
    Opener() = std::move(opener);
}

const std::string& CScrollCtrl::GetNewsFolder()
{
    return NewsFolder();
}

void CScrollCtrl::ClearNewsFolder()
{
    NewsFolder().clear();
}

void CScrollCtrl::SetTickerFont(CFont* pFont)
{
    // The font is borrowed, not copied: it stays selected in m_stripDC until FreeBuffers, so it
    // has to outlive the buffers built with it.
    m_pFont = pFont;
    m_bReady = false;
    m_nIndex = 0;
}

// Stores the values only. A new interval reaches the timer at the next Start or Resume, and a new
// direction needs the strip rebuilt, so Start has to follow.
void CScrollCtrl::SetOptions(int nMsgType, int nScrollType, int nElapse)
{
    m_nMsgType = nMsgType;
    m_nScrollType = nScrollType;
    m_nElapse = nElapse;
}

// ---- running

void CScrollCtrl::Start()
{
    if (m_bRunning && GetSafeHwnd()) KillTimer(kTimerId);
    m_bReady = false;
    m_nIndex = 0;
    m_bRunning = true;
    Prepare();
    if (GetSafeHwnd()) SetTimer(kTimerId, static_cast<UINT>(m_nElapse));
}

void CScrollCtrl::Stop()
{
    if (!m_bRunning) return;
    if (GetSafeHwnd()) KillTimer(kTimerId);
    m_bRunning = false;
    // Unlike Pause, a stop marks the buffers as stale, so the next Prepare rebuilds them and
    // empties the slots.
    m_bReady = false;
}

// Leaves m_bReady, m_nIndex and m_nRemain alone, so that Resume goes on in the middle of an item.
void CScrollCtrl::Pause()
{
    if (!m_bRunning) return;
    if (GetSafeHwnd()) KillTimer(kTimerId);
    m_bRunning = false;
}

void CScrollCtrl::Resume()
{
    if (!GetSafeHwnd()) return;
    // SetTimer with an id already in use on this window replaces that timer, so a repeated Resume
    // leaves a single one running.
    SetTimer(kTimerId, static_cast<UINT>(m_nElapse));
    m_bRunning = true;
}

void CScrollCtrl::Prepare()
{
    LoadLines();
    if (!GetSafeHwnd()) return;
    m_nIndex = 0;
    m_nRemain = 0;
    // Buffers that are still valid keep their picture and slots; only the lines and the position
    // start again.
    if (m_bReady) return;
    BuildBuffers();
    m_aSlotStks.fill({});
    m_aSlotTexts.fill({});
    m_nLastExtent = 0;
    m_bReady = true;
}

void CScrollCtrl::Tick()
{
    // A tick that has to prepare draws nothing and leaves the drawing to a later one.
    if (!m_bReady || !m_bRunning) {
        Prepare();
        return;
    }
    DrawNextItem();
    ScrollStep();
    CopyBackBuffer();
}

// ---- what scrolls

void CScrollCtrl::LoadLines()
{
    const tagSCROLL_MSG_OPTIONS& options = g_Options.ScrollMsg;
    if (m_nMsgType == kFile) {
        m_aLines = ReadTickerFile(options.strFileName);
        return;
    }
    // The flag limits each control to one search, even when that finds no folder; a folder another
    // control found is used without a search.
    if (!m_bNewsLooked && NewsFolder().empty()) {
        m_bNewsLooked = true;
        NewsFolder() = FindNewsFolder(Time32Now());
    }
    m_aLines = ListNewsTitles(NewsFolder(), options.strSubTypeNews);
    if (m_aLines.empty()) m_aLines.emplace_back(kTickerWelcome);
}

const std::string& CScrollCtrl::NextLine()
{
    // Once loaded, only a text file can leave the list empty, since the news list falls back to
    // the welcome line; the last text is then repeated.
    if (m_aLines.empty()) return m_strLastText;
    if (m_nIndex >= static_cast<int>(m_aLines.size())) m_nIndex = 0;
    m_strLastText = m_aLines[static_cast<size_t>(m_nIndex++)];
    return m_strLastText;
}

// A missing store, custom type or block gives an empty array, which DrawStockItem turns into its
// notice.
StkArray CScrollCtrl::SelfSelectedStks() const
{
    const CStkData* store = GetStkData();
    const CStkType* custom = store ? store->GetCustomType() : nullptr;
    const CStkBlock* block = custom && custom->GetBlockCount() > 0 ? custom->GetBlock(0) : nullptr;
    return block ? block->GetStks() : StkArray();
}

// The three largest risers, then the three largest fallers, of the quote list's block.
StkArray CScrollCtrl::TopMovers()
{
    const CStkData* store = GetStkData();
    m_sorter.LoadStocks(store ? store->GetListBlock() : nullptr);
    StkArray movers;
    // One sorter serves both rankings, so the first three are copied out before the next
    // SetSortKind. A shorter ranking is taken whole: two rankings of two give four entries.
    for (const int kind : {0, 1}) {
        m_sorter.SetSortKind(kind, false);
        const StkArray& ranked = m_sorter.GetStocks();
        movers.insert(movers.end(), ranked.begin(), ranked.begin() + std::min<size_t>(kTopMovers, ranked.size()));
    }
    return movers;
}

// ---- buffers

void CScrollCtrl::BuildBuffers()
{
    CRect client;
    GetClientRect(&client);
    CDC* pDC = GetDC();
    CFont* pOldFont = m_pFont ? pDC->SelectObject(m_pFont) : nullptr;
    const CSize eight = pDC->GetTextExtent("8");
    m_nCharWidth = eight.cx;
    m_nCharHeight = std::max(1, static_cast<int>(eight.cy));
    m_nStep = m_nCharHeight + kRowSpacing;
    pDC->FillSolidRect(&client, Background());
    if (pOldFont) pDC->SelectObject(pOldFont);
    ReleaseDC(pDC);

    // The members are reused for the new bitmaps, so the old ones must be released first.
    // Sideways, a client area 1500 wide gets a strip of 2524, and one of 800 gets 2048.
    FreeBuffers();
    // The vertical strip holds the visible rows and the one coming in below them; the sideways
    // one the visible width and the item coming in on the right.
    m_szStrip = IsVertical() ? CSize(std::max(kVerticalStripWidth, client.Width()),
                                     std::max(kVerticalStripHeight, client.Height() + m_nStep))
                             : CSize(std::max(kHorizontalStripWidth, client.Width() + kHorizontalStripWidth / 2),
                                     m_nCharHeight + 5);
    m_stripDC.CreateCompatibleDC(nullptr);
    m_stripBitmap.CreateCompatibleBitmap(nullptr, m_szStrip.cx, m_szStrip.cy);
    m_pOldStrip = m_stripDC.SelectObject(&m_stripBitmap);
    m_stripDC.FillSolidRect(0, 0, m_szStrip.cx, m_szStrip.cy, Background());
    m_stripDC.SetTextColor(ChartColor(CLR_INFO_TEXT));
    m_stripDC.SetBkColor(Background());
    m_stripDC.SetBkMode(TRANSPARENT);
    if (m_pFont) m_stripDC.SelectObject(m_pFont);

    m_backDC.CreateCompatibleDC(nullptr);
    // An empty client area still gets a bitmap of one pixel instead of a request for size zero.
    m_backBitmap.CreateCompatibleBitmap(nullptr, std::max(1, client.Width()), std::max(1, client.Height()));
    m_pOldBack = m_backDC.SelectObject(&m_backBitmap);
    m_backDC.FillSolidRect(&client, Background());
    // Drawing, scrolling and painting measure by this rectangle, not by the live client area, so
    // they agree with the bitmaps until the next rebuild.
    m_rcBuffers = client;
}

void CScrollCtrl::FreeBuffers()
{
    for (auto [dc, bitmap, old] : {std::tuple{&m_stripDC, &m_stripBitmap, &m_pOldStrip},
                                   std::tuple{&m_backDC, &m_backBitmap, &m_pOldBack}}) {
        // The earlier bitmap goes back into the context before anything is deleted, since GDI does
        // not delete a bitmap that is still selected. A context never created is passed over, so
        // the destructor can run without buffers.
        if (dc->GetSafeHdc()) {
            if (*old) dc->SelectObject(*old);
            dc->DeleteDC();
        }
        *old = nullptr;
        bitmap->DeleteObject();
    }
}

// ---- drawing

void CScrollCtrl::DrawNextItem()
{
    // Nothing new is drawn until the last item has scrolled in completely. With characters 13 high
    // a row needs 16 pixels; six ticks of 3 move it 18 and leave -2, so the step becomes 13 + 3 +
    // 2 = 18, the real distance between the two rows.
    if (m_nRemain > 0) return;
    // An overshoot of the last scroll widens the row it leaves behind.
    m_nStep = m_nCharHeight + kRowSpacing - m_nRemain;
    if (IsVertical())
        DrawVerticalItem(m_rcBuffers);
    else
        DrawHorizontalItem(m_rcBuffers);
    // The full extent of the new item. OnDblClickItem needs it to find the item's left edge, and
    // zero tells it that nothing has been drawn yet.
    m_nLastExtent = m_nRemain;
}

void CScrollCtrl::DrawVerticalItem(const CRect& client)
{
    // Clears the hidden part below the client area, where shifting leaves copies of old pixels
    // that would show behind the transparent text.
    m_stripDC.FillSolidRect(0, client.bottom, m_szStrip.cx, m_szStrip.cy - client.bottom, Background());
    const int y = client.bottom + kRowSpacing;
    CSize size;
    if (m_nMsgType == kStocks)
        size = DrawStockItem(client.left + 5, y, SelfSelectedStks());
    else if (m_nMsgType == kMovers)
        size = DrawStockItem(client.left + 5, y, TopMovers());
    else
        size = DrawLineItem(client.left + 3, client.left + 3 + kIconWidth, y);
    m_nRemain = size.cy + kRowSpacing;
}

void CScrollCtrl::DrawHorizontalItem(const CRect& client)
{
    m_stripDC.FillSolidRect(client.right, 0, m_szStrip.cx - client.right, m_szStrip.cy, Background());
    const CSize size = m_nMsgType == kStocks ? DrawStockItem(client.right, 0, SelfSelectedStks())
                                             : DrawLineItem(client.right, client.right + kIconWidth, 0);
    m_nRemain = size.cx + kItemSpacing;
}

// The size returned leaves out the icon. Sideways, a text 100 wide gives a rest of 100 + 20 = 120,
// just the icon and the text, so after 20 ticks of 6 the next icon follows directly.
CSize CScrollCtrl::DrawLineItem(int iconX, int textX, int y)
{
    const std::string text = NextLine();
    DrawImage(m_stripDC, kLineImage, iconX, y);
    m_stripDC.TextOut(textX, y, text);
    PushSlot(m_aSlotTexts, text);
    return m_stripDC.GetTextExtent(text);
}

CSize CScrollCtrl::DrawStockItem(int x, int y, const StkArray& stks)
{
    // The notice takes no slot and leaves m_nIndex alone, so it comes round again until the list
    // has an entry.
    if (stks.empty()) {
        m_stripDC.TextOut(x, y, kEmptyBlockText);
        return m_stripDC.GetTextExtent(kEmptyBlockText);
    }
    // The list is fetched again for each item and may have shrunk, so an index past its end starts
    // over at the first security.
    if (m_nIndex >= static_cast<int>(stks.size())) m_nIndex = 0;
    const StkHandle stk = stks[static_cast<size_t>(m_nIndex++)];
    DrawImage(m_stripDC, kStockImage, x, y);
    CRect box(x + kIconWidth, y, x + kIconWidth + 9 * m_nCharWidth, y + m_nCharHeight);
    m_stripDC.SetTextColor(ChartColor(CLR_STK_CODE));
    m_stripDC.DrawText(stk->GetCode(), &box, DT_LEFT | kTextFormat);
    box.OffsetRect(static_cast<int>(m_stripDC.GetTextExtent(stk->GetCode()).cx) + m_nCharWidth, 0);
    m_stripDC.SetTextColor(ChartColor(CLR_STK_NAME));
    m_stripDC.DrawText(stk->GetName(), &box, DT_LEFT | kTextFormat);
    // The box keeps its left edge at the name while its right edge moves on, and the values are
    // set flush with that edge. With characters 6 wide and a name of 40, 54 + 48 puts the first
    // value's edge at 102 and the others at 150, 198 and 246; the loop ends at 294 and the item
    // reports 306.
    box.right += std::max(static_cast<int>(m_stripDC.GetTextExtent(stk->GetName()).cx), 8 * m_nCharWidth);
    for (const int field : kQuoteFields) {
        m_stripDC.SetTextColor(stk->GetFieldColor(field));
        m_stripDC.DrawText(stk->FormatFieldTo(field), &box, DT_RIGHT | kTextFormat);
        box.right += 8 * m_nCharWidth;
    }
    // The line items and the notice rely on this colour, which BuildBuffers sets only when the
    // strip is made.
    m_stripDC.SetTextColor(ChartColor(CLR_INFO_TEXT));
    PushSlot(m_aSlotStks, stk);
    return CSize(box.Width() + 2 * m_nCharWidth, m_nCharHeight);
}

int CScrollCtrl::VisibleRows() const
{
    // A height of 60 with a step of 15 gives 5, so slots 0 to 5 are in use. The cap keeps the
    // range PushSlot moves inside the array.
    return m_nStep > 0 ? std::min(m_rcBuffers.Height() / m_nStep + 1, kSlots - 1) : 0;
}

// Sideways the newest item takes slot 1 and the one before slot 0; upwards the visible rows
// move up and the newest takes the last of them.
template <class T>
void CScrollCtrl::PushSlot(std::array<T, kSlots>& slots, const T& item) const
{
    const int last = IsVertical() ? VisibleRows() : 1;
    std::move(slots.begin() + 1, slots.begin() + last + 1, slots.begin());
    slots[static_cast<size_t>(last)] = item;
}

void CScrollCtrl::ScrollStep()
{
    const CRect& client = m_rcBuffers;
    if (IsVertical()) {
        // Source and target overlap in the same bitmap, which BitBlt copes with.
        m_stripDC.BitBlt(0, 0, m_szStrip.cx, m_szStrip.cy - kVerticalStep, &m_stripDC, 0, kVerticalStep, SRCCOPY);
        m_backDC.BitBlt(0, 0, client.Width(), client.Height(), &m_stripDC, 0, 0, SRCCOPY);
        m_nRemain -= kVerticalStep;
    } else {
        m_stripDC.BitBlt(0, 0, m_szStrip.cx - kHorizontalStep, m_szStrip.cy, &m_stripDC, kHorizontalStep, 0, SRCCOPY);
        // Centres the line: a height of 30 with characters 12 high puts it at 9. Above and below
        // it the background from BuildBuffers stays.
        m_backDC.BitBlt(0, (client.Height() - m_nCharHeight) / 2, client.Width(), m_nCharHeight, &m_stripDC, 0, 0,
                        SRCCOPY);
        m_nRemain -= kHorizontalStep;
    }
}

void CScrollCtrl::CopyBackBuffer()
{
    CDC* pDC = GetDC();
    pDC->BitBlt(0, 0, m_rcBuffers.Width(), m_rcBuffers.Height(), &m_backDC, 0, 0, SRCCOPY);
    ReleaseDC(pDC);
}

// ---- double clicks

void CScrollCtrl::OnDblClickItem(CPoint point)
{
    if (m_nLastExtent <= 0 || m_nStep <= 0) return;
    CRect client;
    GetClientRect(&client);
    // Upwards, rows are counted back from the newest: with a height of 60, a step of 15 and 6
    // pixels still to come, y = 50 gives 5 - 16 / 15 = 4, the row before the newest. Sideways, a
    // width of 500, an extent of 120 and a rest of 60 put the newest item at 440 and its text at
    // 460; points from there on mean slot 1.
    const int index = IsVertical() ? VisibleRows() - (client.bottom + m_nRemain - point.y) / m_nStep
                                   : (point.x >= client.Width() + m_nRemain - m_nLastExtent + kIconWidth ? 1 : 0);
    if (index < 0 || index >= kSlots) return;
    const tagSCROLL_MSG_OPTIONS& options = g_Options.ScrollMsg;
    const size_t slot = static_cast<size_t>(index);
    switch (m_nMsgType) {
    case kStocks:
    case kMovers:
        // A slot not yet filled holds an empty handle, and calling an empty std::function would
        // throw.
        if (m_aSlotStks[slot] && Opener()) Opener()(m_aSlotStks[slot]);
        break;
    case kFile:
        // Only a plain text file goes to the desktop's opener: never a program or a script.
        if (IsOpenableTextFile(options.strFileName)) CShell::Open("open", options.strFileName.c_str(), nullptr, nullptr);
        break;
    default:
        if (!m_aSlotTexts[slot].empty())
            ShowNewsItem(NewsItemsFolder(NewsFolder(), options.strSubTypeNews), m_aSlotTexts[slot]);
        break;
    }
}

// ---- messages

LRESULT CScrollCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        // The strip is part of the ticker window's body: the window drags, pauses, double-clicks
        // and shows its menu.
        if (CWnd* pParent = GetParent()) {
            // The casts keep the sign: a point left of or above the window has negative 16-bit
            // coordinates.
            CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            MapWindowPoints(pParent, &point, 1);
            return pParent->SendMessage(message, wParam, MAKELPARAM(point.x, point.y));
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CScrollCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimerId) Tick();
    Default();
}

void CScrollCtrl::OnPaint()
{
    // The paint context is made even without buffers, because it validates the window; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_backDC.GetSafeHdc())
        dc.BitBlt(0, 0, m_rcBuffers.Width(), m_rcBuffers.Height(), &m_backDC, 0, 0, SRCCOPY);
}

BOOL CScrollCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CScrollCtrl::OnSize(UINT, int, int)
{
    Default();
    // The rebuild waits for the next tick or Start; until then painting copies the old back
    // bitmap.
    m_bReady = false;
}

LRESULT CScrollCtrl::OnFontChange(WPARAM, LPARAM)
{
    Default();
    m_bReady = false;
    return 0;
}

void CScrollCtrl::OnClose()
{
    // Comes first, while the window handle that KillTimer needs still exists; the default handling
    // of WM_CLOSE destroys the window.
    Stop();
    Default();
}
