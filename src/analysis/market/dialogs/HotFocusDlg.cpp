/*
 * Keeps the rankings and counts in g_Options.HotFocus and lets m_scan turn them into two result
 * lists. An update reads the controls into the options, runs the scan and gives each list control
 * just a row count. The cell texts are then asked for through LVN_GETDISPINFO and taken straight
 * from m_scan, so a row number in a control is an index into GetResult() or GetHotBlocks(). Every
 * action on a row therefore checks that index first. The stocks of the range must be collected
 * before a scan can rank them, which OnInitDialog does before its first Scan().
 */
#include "analysis/market/dialogs/HotFocusDlg.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "app/WindowOpeners.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListMessages.h"
#include "res/HotFocusRes.h"
#include "settings/SystemOptions.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkblksDlg.h"

BEGIN_MESSAGE_MAP(CHotFocusDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_HOT_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_HOT_CHANGE_RANGE, OnChangeRange)
    ON_COMMAND(ID_HOT_ADD_FAVOURITE, OnAddFavourite)
    ON_COMMAND(ID_HOT_COPY, OnCopy)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HOT_STOCKS, OnStockGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HOT_BLOCKS, OnBlockGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_HOT_STOCKS, OnStockDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_HOT_STOCKS, OnStockRClick)
    ON_NOTIFY(NM_DBLCLK, IDC_HOT_BLOCKS, OnBlockDblClk)
END_MESSAGE_MAP()

namespace {

// The limits for each ranking's count. Both ends are accepted.
constexpr int kMinCount = 10;
constexpr int kMaxCount = 200;
constexpr int kTrendPeriod = 1;  // Enter opens the real-time trend
// Column 0 is the name; column c from 1 to 5 shows the field kStockFields[c - 1], so column 3
// shows field 17.
constexpr const char* kStockColumns[] = {"名稱", "最新價", "漲幅", "量比", "成交額", "換手率"};
// The quote fields of the stock list's columns after the name.
constexpr int kStockFields[] = {7, 14, 17, 10, 37};

// Owns the one dialog object. The local static is made on the first call, so it does not depend on
// the start order of other globals.
std::unique_ptr<CHotFocusDlg>& Instance()
{
    static std::unique_ptr<CHotFocusDlg> instance;
    return instance;
}

// The list supplies the buffer and its size. A longer text is cut to fit with its terminator, and
// a request that does not ask for text is left alone.
void PutText(LVITEM& item, const std::string& text)
{
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

}  // namespace

CHotFocusDlg::CHotFocusDlg(CWnd* pParent) : CModelessDialog(IDD_HOT_FOCUS, 0, pParent), m_scan(g_Options.HotFocus)
{
    // The range is loaded once for the object, not for each window, so closing and reopening the
    // window keeps it.
    m_scan.LoadRange();
}

CHotFocusDlg* CHotFocusDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CHotFocusDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CHotFocusDlg>(pParent);
    // When the window cannot be made the object stays in Instance(), and the next Open tries again
    // with the parent given first.
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CHotFocusDlg* CHotFocusDlg::GetInstance()
{
    return Instance().get();
}

void CHotFocusDlg::ReleaseInstance()
{
    // The window goes before the object that handles its messages.
    if (Instance()) Instance()->DestroyModeless();
    Instance().reset();
}

void CHotFocusDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOT_STOCKS, m_listStocks);
    DDX_Control(pDX, IDC_HOT_BLOCKS, m_listBlocks);
    tagHOT_FOCUS_OPTIONS& options = g_Options.HotFocus;
    for (int i = 0; i < CHotFocus::kRankings; ++i) {
        int& on = m_bRanking[static_cast<size_t>(i)];
        // Bit i of nOption stands for ranking i: the value 5 checks boxes 0 and 2. The check box
        // and count box ids must each run on without gaps from their first one, in ranking order.
        if (!pDX->m_bSaveAndValidate) on = (options.nOption >> i & 1) != 0 ? BST_CHECKED : BST_UNCHECKED;
        DDX_Check(pDX, IDC_HOT_RANK_CHANGE + i, on);
    }
    // The boxes are read into a copy because DDX_Text stores a number before DDV_MinMaxInt can
    // refuse it. The copies in both directions need nParams to have exactly kRankings elements.
    std::array<int, CHotFocus::kRankings> counts;
    std::copy(std::begin(options.nParams), std::end(options.nParams), counts.begin());
    for (int i = 0; i < CHotFocus::kRankings; ++i) {
        DDX_Text(pDX, IDC_HOT_COUNT_CHANGE + i, counts[static_cast<size_t>(i)]);
        DDV_MinMaxInt(pDX, counts[static_cast<size_t>(i)], kMinCount, kMaxCount);
    }
    // A refused count changes no setting.
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    // Built from zero, so unchecked rankings lose their bits: boxes 1 and 3 checked give 2 + 8 =
    // 10.
    int mask = 0;
    for (int i = 0; i < CHotFocus::kRankings; ++i)
        if (m_bRanking[static_cast<size_t>(i)] == BST_CHECKED) mask |= 1 << i;
    options.nOption = mask;
    std::copy(counts.begin(), counts.end(), std::begin(options.nParams));
}

BOOL CHotFocusDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches the two list controls that the
    // next steps use.
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_HOT_FOCUS), TRUE);
    InsertColumns();
    m_scan.CollectStocks();
    ShowRangeText();
    Scan();
    return TRUE;
}

void CHotFocusDlg::InsertColumns()
{
    for (CListCtrl* list : {&m_listStocks, &m_listBlocks})
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_listStocks.GetClientRect(&client);
    // A client width of 630 gives 100 for each column and 112 for the name, 612 in all. At least
    // 18 pixels stay free for a vertical scroll bar; the sector list below leaves the same 18 (56
    // - 38).
    const int width = (client.Width() - 30) / 6;
    m_listStocks.InsertColumn(0, kStockColumns[0], LVCFMT_LEFT, width + 12);
    for (int c = 1; c < 6; ++c) m_listStocks.InsertColumn(c, kStockColumns[c], LVCFMT_RIGHT, width);
    m_listBlocks.GetClientRect(&client);
    m_listBlocks.InsertColumn(0, "熱門板塊", LVCFMT_LEFT, client.Width() - 56);
    m_listBlocks.InsertColumn(1, "數量", LVCFMT_RIGHT, 38);
}

void CHotFocusDlg::Scan()
{
    m_scan.Scan();
    m_listStocks.SetItemCount(static_cast<int>(m_scan.GetResult().size()));
    m_listBlocks.SetItemCount(static_cast<int>(m_scan.GetHotBlocks().size()));
    // Repainting is asked for explicitly, since a scan can return as many rows as before but with
    // other contents.
    m_listStocks.Invalidate();
    m_listBlocks.Invalidate();
}

void CHotFocusDlg::ShowRangeText()
{
    SetDlgItemText(IDC_HOT_RANGE, m_scan.UpdateRangeText().c_str());
}

void CHotFocusDlg::OnUpdate()
{
    // UpdateData has to run before the test below, because it is what writes the checked boxes
    // into nOption. A count out of range ends the update here.
    if (!UpdateData(TRUE)) return;
    if (g_Options.HotFocus.nOption == 0) {
        AfxMessageBox(LoadResString(IDS_HOT_NO_RANKING));
        return;
    }
    Scan();
}

void CHotFocusDlg::OnChangeRange()
{
    CSeleStkblksDlg picker(this);
    // The picker works on the scan's own range through this pointer. After OK the stocks are
    // collected again, but ranking them waits for the next OnUpdate.
    picker.SetBlocks(&m_scan.GetRange());
    if (picker.DoModal() != IDOK) return;
    m_scan.CollectStocks();
    ShowRangeText();
}

void CHotFocusDlg::OnStockGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    const StkArray& rows = m_scan.GetResult();
    if (item.iItem < 0 || item.iItem >= static_cast<int>(rows.size()) || item.iSubItem < 0 || item.iSubItem > 5) return;
    const CStk& stk = *rows[static_cast<size_t>(item.iItem)];
    PutText(item, item.iSubItem == 0 ? stk.GetName() : stk.FormatField(kStockFields[item.iSubItem - 1]));
}

void CHotFocusDlg::OnBlockGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    const std::vector<tagHOT_STKBLOCK>& rows = m_scan.GetHotBlocks();
    if (item.iItem < 0 || item.iItem >= static_cast<int>(rows.size())) return;
    const tagHOT_STKBLOCK& row = rows[static_cast<size_t>(item.iItem)];
    PutText(item, item.iSubItem == 0 ? row.pBlock->GetName() : std::to_string(row.nCount));
}

int CHotFocusDlg::SelectedStockRow() const
{
    // Gives the first selected row, or -1 when none is selected or the row lies outside the
    // current result.
    const int row = m_listStocks.GetNextItem(-1, LVNI_SELECTED);
    return row >= 0 && row < static_cast<int>(m_scan.GetResult().size()) ? row : -1;
}

// Accepts the -1 of SelectedStockRow() and then does nothing, so callers need no check of their
// own.
void CHotFocusDlg::OpenChart(int row, int period)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (row < 0 || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = m_scan.GetResult()[static_cast<size_t>(row)];
    request.nPeriod = period;
    openers->OpenChartWindow(request);
}

BOOL CHotFocusDlg::PreTranslateMessage(MSG* pMsg)
{
    // Caught here because dialog key handling would turn Enter into the default button before the
    // list saw it. The message still goes on to the base class afterwards.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd == m_listStocks.GetSafeHwnd())
        OpenChart(SelectedStockRow(), kTrendPeriod);
    return CModelessDialog::PreTranslateMessage(pMsg);
}

void CHotFocusDlg::OnStockDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OpenChart(SelectedStockRow(), -1);
}

void CHotFocusDlg::OnStockRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_HOT_FOCUS_MENU)) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // A menu bar resource cannot pop up itself, so its first submenu is shown. The chosen command
    // comes back to this window and its message map.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CHotFocusDlg::OnBlockDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int row = m_listBlocks.GetNextItem(-1, LVNI_SELECTED);
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (row < 0 || row >= static_cast<int>(m_scan.GetHotBlocks().size()) || !openers) return;
    // The block's pointer travels in a posted message and is used only after this handler has
    // returned, so the block must still exist then. Without a view the quote list is just
    // activated.
    if (CView* view = openers->FindQuoteListView())
        view->PostMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(m_scan.GetHotBlocks()[static_cast<size_t>(row)].pBlock));
    openers->ActivateQuoteList();
}

void CHotFocusDlg::OnAddFavourite()
{
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK) return;
    CStkBlock* block = picker.GetSelectedBlock();
    if (!block || m_listStocks.GetSelectedCount() == 0) return;
    // Each search starts after the row found before, which visits every selected row once. Saving
    // waits until after the loop, so many stocks cost one save.
    for (int row = m_listStocks.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_listStocks.GetNextItem(row, LVNI_SELECTED))
        if (row < static_cast<int>(m_scan.GetResult().size())) block->AddStk(m_scan.GetResult()[static_cast<size_t>(row)], true);
    block->SaveAndRefresh();
}

void CHotFocusDlg::OnCopy()
{
    CopyTextToClipboard(ListCtrlToText(&m_listStocks));
}
