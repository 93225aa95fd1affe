/*
 * Shows nine rankings of one block of securities side by side in a single modeless window. The
 * constructor loads each list's kind and direction from the options and OnDestroy stores them
 * again. SetBlock gives all lists the same block, so a security selected in one can be selected in
 * the others, which happens on a click while the sync lock is on. A double click or Enter passes
 * the selected security to the chart opener, and an unpinned window then closes.
 */
#include "quotelist/SortedListsDlg.h"

#include <memory>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "foundation/TextHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "quotelist/SortStockArray.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"
#include "widgets/ChartLook.h"

BEGIN_MESSAGE_MAP(CSortedListsDlg, CModelessDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY_RANGE(NM_CLICK, IDC_SORTED_LIST_FIRST, IDC_SORTED_LIST_FIRST + kSortedLists - 1, OnClickList)
    ON_NOTIFY_RANGE(NM_DBLCLK, IDC_SORTED_LIST_FIRST, IDC_SORTED_LIST_FIRST + kSortedLists - 1, OnDblClkList)
END_MESSAGE_MAP()

namespace {

// One kind per list, used where the options hold no usable one.
constexpr int kDefaultKinds[kSortedLists] = {0, 1, 2, 11, 12, 6, 7, 5, 3};
constexpr const char* kTitle = "綜合排行榜-";
// A sample line, measured by LayoutLists to decide whether the lists count as wide.
constexpr const char* kMeasureText = "1234 123456 哈哈哈哈12345678";
constexpr const char* kSmallFirmsBlock = "中小企業";
// A COLORREF holds blue in its high byte and red in its low one, so ascending titles are blue and
// descending ones red.
constexpr COLORREF kAscendingColor = 0xFF0000;
constexpr COLORREF kDescendingColor = 0x0000FF;

// Owns the one window object. It is empty until Instance makes it and again after ReleaseInstance,
// so GetInstance can return null.
std::unique_ptr<CSortedListsDlg>& Object()
{
    static std::unique_ptr<CSortedListsDlg> dlg;
    return dlg;
}

// Kept apart from the window, so it can be set before the window exists and outlasts its release.
CSortedListsDlg::ChartOpener& Opener()
{
    static CSortedListsDlg::ChartOpener opener;
    return opener;
}

tagSORTED_LISTS_OPTIONS& Settings()
{
    return g_Options.SortedLists;
}

// Nine integers or nothing: a list of another length is ignored whole.
bool ParseNine(const std::string& text, int (&values)[kSortedLists])
{
    if (text.empty()) return false;
    std::vector<std::string> parts;
    SplitString(text, parts, ";");
    if (parts.size() != kSortedLists) return false;
    // A part that isn't a number reads as 0.
    for (int i = 0; i < kSortedLists; ++i) values[i] = std::atoi(parts[static_cast<size_t>(i)].c_str());
    return true;
}

// Writes the form ParseNine reads, with no separator at the end: the default kinds give
// "0;1;2;11;12;6;7;5;3".
std::string JoinNine(const int (&values)[kSortedLists])
{
    std::string text;
    for (int i = 0; i < kSortedLists; ++i) text += (i ? ";" : "") + std::to_string(values[i]);
    return text;
}

}  // namespace

CSortedListsDlg::CSortedListsDlg(CWnd* pParent) : CModelessDialog(IDD_SORTED_LISTS, 0, pParent)
{
    ReadSettings();
    SetRankingLink(this);
}

CSortedListsDlg::~CSortedListsDlg()
{
    // Clears the link only if it still points here, so that a link set to another object since
    // then survives.
    if (GetRankingLink() == this) SetRankingLink(nullptr);
}

void CSortedListsDlg::ReadSettings()
{
    int kinds[kSortedLists];
    int orders[kSortedLists];
    const bool haveKinds = ParseNine(Settings().strDataType, kinds);
    for (int i = 0; i < kSortedLists; ++i) {
        // The first test also keeps kinds from being read when nothing was parsed into it. A
        // single kind out of range falls back alone: 40 in the fifth place becomes 12 and the
        // other eight stay.
        if (!haveKinds || kinds[i] < 0 || kinds[i] >= kRankingKinds) kinds[i] = kDefaultKinds[i];
        orders[i] = CSortedStkListCtrl::DefaultAscending(kinds[i]) ? 1 : 0;
    }
    int stored[kSortedLists];
    // Stored directions replace the defaults of the kinds only as a full set of nine; any number
    // but 0 means ascending.
    if (ParseNine(Settings().strSortAsc, stored))
        for (int i = 0; i < kSortedLists; ++i) orders[i] = stored[i];
    for (int i = 0; i < kSortedLists; ++i) {
        m_lists[static_cast<size_t>(i)].SetKind(kinds[i]);
        m_lists[static_cast<size_t>(i)].SetAscending(orders[i] != 0);
    }
}

void CSortedListsDlg::WriteSettings() const
{
    int kinds[kSortedLists];
    int orders[kSortedLists];
    for (int i = 0; i < kSortedLists; ++i) {
        kinds[i] = m_lists[static_cast<size_t>(i)].GetKind();
        orders[i] = m_lists[static_cast<size_t>(i)].IsAscending() ? 1 : 0;
    }
    Settings().strDataType = JoinNine(kinds);
    Settings().strSortAsc = JoinNine(orders);
}

// ---- the program's window

CSortedListsDlg* CSortedListsDlg::GetInstance()
{
    return Object().get();
}

CSortedListsDlg& CSortedListsDlg::Instance(CWnd* pMainWnd)
{
    // The parent counts only for the call that makes the object; later calls return the existing
    // one.
    if (!Object()) Object() = std::make_unique<CSortedListsDlg>(pMainWnd);
    return *Object();
}

void CSortedListsDlg::ReleaseInstance()
{
    // The window goes before the object, because OnDestroy still reads the lists to store their
    // settings.
    if (Object()) Object()->DestroyModeless();
    Object().reset();
}

void CSortedListsDlg::SetChartOpener(ChartOpener opener)
{
    Opener() = std::move(opener);
}

void CSortedListsDlg::RefreshChanged(const StkArray& changed)
{
    CSortedListsDlg* dlg = GetInstance();
    if (!dlg || !dlg->HasWindow()) return;
    // The first list speaks for all nine, since SetBlock gives them the same block. One changed
    // security among them is enough, and the window is refreshed once however many changed.
    const StkArray& listed = dlg->m_lists[0].GetStocks();
    for (const StkHandle& stk : changed)
        if (FindStkInArray(listed, stk) >= 0) {
            dlg->Refresh(true);
            return;
        }
}

// ---- what the window shows

bool CSortedListsDlg::HasWindow() const
{
    return ::IsWindow(GetSafeHwnd());
}

void CSortedListsDlg::ShowBlock(CStkBlock* pBlock)
{
    // The window is made before SetBlock runs, which sets the title only on an existing window.
    if (!pBlock || !CreateModeless(FALSE)) return;
    ShowWindow(Settings().bMaximize ? SW_SHOWMAXIMIZED : SW_RESTORE);
    SetBlock(pBlock);
}

CStkBlock* CSortedListsDlg::FindMarketBlock(int nCode) const
{
    const CStkData* store = GetStkData();
    if (!store) return nullptr;
    if (nCode == 9) return store->FindBlockByName(kSmallFirmsBlock);
    if (nCode >= 1 && nCode <= 4) {
        // Codes 1 and 2 are blocks 1 and 2 of type 0, codes 3 and 4 blocks 1 and 2 of type 1.
        const CStkType* type = store->GetType((nCode - 1) / 2);
        return type ? type->GetBlock((nCode - 1) % 2 + 1) : nullptr;
    }
    const CStkType* system = store->GetSystemType();
    // The remaining codes count from 9 in the system type: code 5 is its block 14.
    return system ? system->GetBlock(nCode + 9) : nullptr;
}

bool CSortedListsDlg::SelectMarket(int nCode)
{
    CStkBlock* block = FindMarketBlock(nCode);
    if (!block) return false;
    ShowBlock(block);
    return true;
}

void CSortedListsDlg::SetBlock(CStkBlock* pBlock)
{
    m_pBlock = pBlock;
    for (CSortedStkListCtrl& list : m_lists) {
        // A null block is passed on to the lists too, and the window then keeps its old title.
        list.SetStocks(pBlock);
        list.Sort(list.IsAscending(), false);
    }
    if (HasWindow() && pBlock) SetWindowText((kTitle + pBlock->GetName()).c_str());
}

void CSortedListsDlg::Refresh(bool bKeepSelection)
{
    for (CSortedStkListCtrl& list : m_lists) list.Sort(CSortedStkListCtrl::DefaultAscending(list.GetKind()), bKeepSelection);
    // The lists have just been reordered, so the current security is selected again in each of
    // them.
    if (bKeepSelection && m_curStk) SelectStockInAll(m_curStk);
}

void CSortedListsDlg::SelectStockInAll(const StkHandle& stk)
{
    for (CSortedStkListCtrl& list : m_lists) list.SelectStock(stk);
}

void CSortedListsDlg::OpenChartFromList(CSortedStkListCtrl& list)
{
    const StkHandle stk = list.GetSelectedStock();
    if (stk && Opener()) Opener()(stk, m_pBlock);
    // Posted, not sent, so that the handler that called this finishes before the window closes. It
    // happens even when nothing was selected.
    if (!IsPinned()) PostMessage(WM_CLOSE);
}

void CSortedListsDlg::SetListTitle(int nLabelId, const std::string& text, bool bAscending)
{
    const int i = nLabelId - IDC_SORTED_LABEL_FIRST;
    // Labels have no window until DoDataExchange has attached them; a title set earlier is
    // dropped.
    if (i < 0 || i >= kSortedLists || !m_labels[static_cast<size_t>(i)].GetSafeHwnd()) return;
    CLabel& label = m_labels[static_cast<size_t>(i)];
    label.SetTextColor(bAscending ? kAscendingColor : kDescendingColor);
    label.SetText(text + (bAscending ? "↑" : "↓"));
}

bool CSortedListsDlg::IsSyncLock() const
{
    // The option is stored the other way round, so 0 means that the lock is on.
    return Settings().bNoSyncLock == 0;
}

bool CSortedListsDlg::ShowsCode() const
{
    return Settings().bShowStkLabel != 0;
}

void CSortedListsDlg::ToggleShowStkLabel()
{
    Settings().bShowStkLabel = ShowsCode() ? 0 : 1;
    for (CSortedStkListCtrl& list : m_lists) list.Invalidate();
}

void CSortedListsDlg::ToggleSyncLock(CSortedStkListCtrl& list)
{
    // Writing the present state into the inverted option flips it: a lock that is on stores 1 and
    // is off from then on.
    Settings().bNoSyncLock = IsSyncLock() ? 1 : 0;
    if (!IsSyncLock()) {
        // With the lock off the lists no longer share a selection, and each goes back to its first
        // row.
        for (CSortedStkListCtrl& each : m_lists)
            if (each.GetItemCount() > 0) each.EnsureVisible(0, FALSE);
        return;
    }
    if (const StkHandle stk = list.GetSelectedStock()) SelectStockInAll(stk);
}

void CSortedListsDlg::FocusCurrentList()
{
    CSortedStkListCtrl& list = m_lists[static_cast<size_t>(m_nCurList)];
    list.SetFocus();
    int row = list.GetNextItem(-1, LVNI_SELECTED);
    // A list without a selection gets its first row selected, so that Enter has a security to
    // open.
    if (row < 0 && list.GetItemCount() > 0) {
        row = 0;
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (row >= 0) list.EnsureVisible(row, FALSE);
}

// ---- the window's messages

void CSortedListsDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    for (int i = 0; i < kSortedLists; ++i) {
        // The identifiers of the labels and lists must run on without gaps, in the order of the
        // arrays.
        DDX_Control(pDX, IDC_SORTED_LABEL_FIRST + i, m_labels[static_cast<size_t>(i)]);
        DDX_Control(pDX, IDC_SORTED_LIST_FIRST + i, m_lists[static_cast<size_t>(i)]);
    }
}

BOOL CSortedListsDlg::OnInitDialog()
{
    // Holds off OnSize while the base class sets the dialog up: the lists have no column yet, and
    // an early size would overwrite the stored maximized state.
    m_bReady = false;
    CModelessDialog::OnInitDialog();
    m_bWide = false;
    m_nCurList = 0;
    for (int i = 0; i < kSortedLists; ++i) {
        CSortedStkListCtrl& list = m_lists[static_cast<size_t>(i)];
        CRect rc;
        list.GetClientRect(&rc);
        list.InsertColumn(0, "", LVCFMT_LEFT, rc.Width() - 18);
        // The list is told its label's identifier, the number SetListTitle turns back into an
        // index.
        list.SetOwner(this, IDC_SORTED_LABEL_FIRST + i);
        list.SetBkColor(ChartLookColor(CLR_CHART_BACK));
        list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        list.CreateTip();
    }
    m_curStk.reset();
    m_bReady = true;
    CRect client;
    GetClientRect(&client);
    // Sizes that arrived earlier were passed over, so the first layout is made here.
    LayoutLists(client.Width(), client.Height());
    return TRUE;
}

void CSortedListsDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    if (!m_bReady) return;
    Settings().bMaximize = IsZoomed() ? 1 : 0;
    LayoutLists(cx, cy);
}

// Fills a grid of three by three column by column. In a client area of 900 by 600, list 5 is in
// column 1 and row 2: its label is at 302, 404 and the list at 302, 420, sized 296 by 178, with a
// column 270 wide. The moves don't redraw; the Invalidate at the end paints them all once.
void CSortedListsDlg::LayoutLists(int cx, int cy)
{
    const int w = cx / 3;
    const int h = cy / 3;
    for (int i = 0; i < kSortedLists; ++i) {
        const int left = (i / 3) * w;
        const int top = (i % 3) * h;
        m_labels[static_cast<size_t>(i)].SetWindowPos(nullptr, left + 2, top + 4, w - 4, 16,
                                                      SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        CSortedStkListCtrl& list = m_lists[static_cast<size_t>(i)];
        list.SetWindowPos(nullptr, left + 2, top + 20, w - 4, h - 22, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        list.SetColumnWidth(0, w - 30);
    }
    int measured = 0;
    if (CDC* dc = GetDC()) {
        CFont* old = dc->SelectObject(GetFont());
        measured = dc->GetTextExtent(kMeasureText).cx;
        dc->SelectObject(old);
        ReleaseDC(dc);
    }
    // Wide means that the sample text and 40 pixels more fit in a third of the width.
    m_bWide = measured + 40 < w;
    Invalidate();
}

void CSortedListsDlg::OnDestroy()
{
    m_bReady = false;
    // Stored while the lists still hold their kinds and directions, before the message goes on to
    // the default handling.
    WriteSettings();
    Default();
}

void CSortedListsDlg::OnClickList(UINT nID, NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (!IsSyncLock()) return;
    // Enter and the arrow keys work from this list. With the lock off, a click doesn't change it.
    m_nCurList = static_cast<int>(nID) - IDC_SORTED_LIST_FIRST;
    if (const StkHandle stk = m_lists[static_cast<size_t>(m_nCurList)].GetSelectedStock()) {
        m_curStk = stk;
        SelectStockInAll(m_curStk);
        *pResult = 1;
    }
}

void CSortedListsDlg::OnDblClkList(UINT nID, NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OpenChartFromList(m_lists[static_cast<size_t>(static_cast<int>(nID) - IDC_SORTED_LIST_FIRST)]);
}

BOOL CSortedListsDlg::PreTranslateMessage(MSG* pMsg)
{
    // Keys are taken here, ahead of the dialog's own navigation, which would use the arrows and
    // Enter for itself.
    if (pMsg->message == WM_KEYDOWN && HandleKeyDown(*pMsg)) return TRUE;
    if (pMsg->message == WM_CHAR && HandleChar(*pMsg)) return TRUE;
    return CModelessDialog::PreTranslateMessage(pMsg);
}

bool CSortedListsDlg::HandleKeyDown(const MSG& msg)
{
    const UINT vk = static_cast<UINT>(msg.wParam);
    if (vk == VK_RETURN) {
        // Read before the chart opener runs. In a pinned window Enter ends here; otherwise the
        // base class gets it as well.
        const bool pinned = IsPinned();
        OpenChartFromList(m_lists[static_cast<size_t>(m_nCurList)]);
        return pinned;
    }
    if (vk == VK_LEFT || vk == VK_RIGHT) {
        // Goes round at both ends: Left from list 0 gives 8 % 9 = 8, Right from list 8 gives 9 % 9
        // = 0.
        m_nCurList = (m_nCurList + (vk == VK_LEFT ? kSortedLists - 1 : 1)) % kSortedLists;
        FocusCurrentList();
        return true;
    }
    const bool held = ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_SHIFT) < 0;
    if (held || (vk >= VK_F1 && vk <= VK_F12)) {
        // Function keys and keys pressed with Ctrl or Shift belong to the main window. The
        // comparison with this window keeps the message from coming back here without end. Enter,
        // Left and Right are handled above even with Ctrl or Shift down.
        if (CWnd* main = AfxGetMainWnd(); main && main != this) main->PostMessage(WM_KEYDOWN, msg.wParam, msg.lParam);
        return true;
    }
    return false;
}

// Unfilled, the character takes the dialog's own handling.
bool CSortedListsDlg::HandleChar(const MSG& msg)
{
    tagRANKING_WIZARD_CHOICE choice;
    // The low word of lParam is the repeat count and the high word holds the key flags.
    if (!KeyboardWizardOnChar(*this, static_cast<UINT>(msg.wParam), LOWORD(msg.lParam), HIWORD(msg.lParam),
                              kWizardStk | kWizardBlock | kWizardRanking, TRUE, choice))
        return false;
    // A security chosen by typing is selected in all lists whether or not the sync lock is on.
    if (choice.nKind == kWizardStk && choice.stk) SelectStockInAll(choice.stk);
    else if (choice.nKind == kWizardBlock && choice.pBlock) SetBlock(choice.pBlock);
    else if (choice.nKind == kWizardRanking) SelectMarket(choice.nCode);
    return true;
}
