/*
 * Shows one correlation table in a virtual list: the control holds only a row count and asks for
 * text, icon and colour as it paints. Row 0 is the base security and row n is item n - 1 of the
 * table, a mapping kept in RowStk for painting and double clicks alike. Tables arrive through
 * SetTable, from Open or from the picker, and are copied. The table goes with the window, while
 * the object stays until ReleaseInstance.
 */
#include "analysis/market/dialogs/CorrTblDlg.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "analysis/market/CorrTbl.h"
#include "app/WindowOpeners.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"
#include "res/CorrAnaRes.h"
#include "settings/pickers/SeleStkDlg.h"

BEGIN_MESSAGE_MAP(CCorrTblDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_CORRTBL_CHOOSE, OnChooseStk)
    ON_BN_CLICKED(IDC_CORRTBL_OVERLAY, OnOverlay)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CORRTBL_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_CORRTBL_LIST, OnCustomDraw)
    ON_NOTIFY(NM_DBLCLK, IDC_CORRTBL_LIST, OnDblClk)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kBaseImage = 69;
constexpr int kTop = 85;
constexpr int kPriceField = 7;
constexpr COLORREF kBaseText = RGB(0, 0, 255);
constexpr COLORREF kRiseText = RGB(255, 0, 0);
constexpr COLORREF kFallText = RGB(0, 128, 0);
constexpr COLORREF kFlatText = RGB(0, 0, 0);

std::unique_ptr<CCorrTblDlg>& Instance()
{
    static std::unique_ptr<CCorrTblDlg> instance;
    return instance;
}

// Writes into the control's own buffer, and only when text was asked for. Longer text is cut: with
// cchTextMax 10, nine bytes and the terminator are kept.
void PutText(LVITEM& item, const std::string& text)
{
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

float ChangeRateOf(const CStk& stk)
{
    return stk.CopyReport().fChangeRate;
}

}  // namespace

CCorrTblDlg::CCorrTblDlg(CWnd* pOwner) : CModelessDialog(IDD_CORR_TBL, 0, pOwner) {}

CCorrTblDlg::~CCorrTblDlg() = default;

CCorrTblDlg* CCorrTblDlg::Open(CWnd* pOwner, const CCorrTbl& table)
{
    std::unique_ptr<CCorrTblDlg>& instance = Instance();
    if (!instance)
        instance = std::make_unique<CCorrTblDlg>(pOwner);
    // The table is set before the window is made, because OnInitDialog fills the list from it; for
    // a window that already exists this call refreshes the list itself.
    instance->SetTable(table);
    // Must be read before CreateModeless, after which a new window can't be told from an old one.
    // Only a new one is moved to the edge, so a window the user has placed stays there.
    const bool made = !instance->GetSafeHwnd();
    if (!instance->CreateModeless(FALSE))
        return nullptr;
    instance->ShowWindow(SW_RESTORE);
    if (made)
        instance->MoveToScreenEdge();
    return instance.get();
}

CCorrTblDlg* CCorrTblDlg::GetInstance()
{
    return Instance().get();
}

void CCorrTblDlg::ReleaseInstance()
{
    // The window is destroyed while the object is still alive, since OnDestroy uses its members.
    if (Instance())
        Instance()->DestroyModeless();
    Instance().reset();
}

void CCorrTblDlg::SetTable(const CCorrTbl& table)
{
    // The copy is finished before the old table is released, so passing in the table now shown is
    // harmless.
    auto copy = std::make_unique<CCorrTbl>();
    copy->CopyFrom(table);
    m_pTable = std::move(copy);
    if (GetSafeHwnd())
        FillList();
}

void CCorrTblDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CORRTBL_LIST, m_list);
    DDX_Check(pDX, IDC_CORRTBL_OVERLAY, m_bOverlay);
}

BOOL CCorrTblDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetImageList(GetSharedSmallImages(), LVSIL_SMALL);
    CRect client;
    m_list.GetClientRect(&client);
    // The margin of 38 pixels covers the first column's extra 20 and leaves 18 over: a client
    // width of 438 gives 100, so the columns take 120 + 3 * 100 = 420.
    const int width = (client.Width() - 38) / 4;
    m_list.InsertColumn(0, "股票名稱 ", LVCFMT_LEFT, width + 20);
    m_list.InsertColumn(1, "相關值", LVCFMT_RIGHT, width);
    m_list.InsertColumn(2, "最新價", LVCFMT_RIGHT, width);
    m_list.InsertColumn(3, "漲跌幅", LVCFMT_RIGHT, width);
    FillList();
    return TRUE;
}

// A hidden window has no frame yet: this waits until the new window is shown.
void CCorrTblDlg::MoveToScreenEdge()
{
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, GetSystemMetrics(SM_CXSCREEN) - window.Width(), kTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CCorrTblDlg::FillList()
{
    std::string title = "相關表 - ";
    if (m_pTable) {
        const std::string name = m_pTable->m_spStk ? m_pTable->m_spStk->GetName() : std::string();
        title += FormatStdString(LoadResString(IDS_CORR_TABLE_TITLE).c_str(), name.c_str(), m_pTable->GetCount());
    }
    // One row more than the table has items, for the base security: 12 items make rows 0 to 12.
    // Without a table the list is empty.
    m_list.SetItemCount(m_pTable ? m_pTable->GetCount() + 1 : 0);
    SetWindowText(title.c_str());
    // Rows are not stored in the control, so a new table with the same count still needs a
    // repaint.
    m_list.Invalidate();
}

StkHandle CCorrTblDlg::RowStk(int row) const
{
    // A row equal to the count is valid, being the last item: with 12 items, row 12 reads
    // m_aItems[11]. The -1 that GetNextItem gives when nothing is selected yields an empty handle.
    if (!m_pTable || row < 0 || row > m_pTable->GetCount())
        return {};
    return row == 0 ? m_pTable->m_spStk : m_pTable->m_aItems[static_cast<size_t>(row - 1)].spStk;
}

void CCorrTblDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    const StkHandle stk = RowStk(item.iItem);
    // Set before the security is tested, so a row whose security is missing still gets a defined
    // icon.
    if ((item.mask & LVIF_IMAGE) != 0)
        item.iImage = item.iItem == 0 ? kBaseImage : 0;
    if (!stk)
        return;
    switch (item.iSubItem) {
    case 0: PutText(item, stk->GetName()); break;
    case 1:
        // A security found by RowStk implies a table and a row within it, so the index below needs
        // no further check.
        PutText(item, item.iItem == 0 ? std::string("基本股票")
                                      : FormatStdString("%.4f", m_pTable->m_aItems[static_cast<size_t>(item.iItem - 1)].fValue));
        break;
    case 2: PutText(item, stk->FormatFieldTo(kPriceField)); break;
    default: PutText(item, FormatStdString("%.2f%%", ChangeRateOf(*stk))); break;
    }
}

void CCorrTblDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The list sends the per-row stage only if this first stage asks for it; without this answer
    // no row would be coloured.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    const StkHandle stk = RowStk(row);
    // The base row keeps its own colour whatever its price does, and a row without a security
    // shares it, as there is no change to read.
    if (row == 0 || !stk) {
        draw->clrText = kBaseText;
        return;
    }
    const float change = ChangeRateOf(*stk);
    draw->clrText = change > 0 ? kRiseText : change < 0 ? kFallText : kFlatText;
}

void CCorrTblDlg::OnDblClk(NMHDR*, LRESULT*)
{
    const StkHandle stk = RowStk(m_list.GetNextItem(-1, LVNI_SELECTED));
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !openers)
        return;
    tagCHART_REQUEST request;
    // With overlay on, the chart opened is the base security's and the row's security is added to
    // it below; otherwise the row gets its own chart.
    request.pStk = m_bOverlay ? m_pTable->m_spStk : stk;
    CWnd* window = openers->OpenChartWindow(request);
    if (!m_bOverlay || !window)
        return;
    // The opener may return a frame, whose active view is then the chart, or the view window
    // itself; anything that is not a chart view is left alone.
    auto* frame = dynamic_cast<CFrameWnd*>(window);
    CWnd* active = frame ? static_cast<CWnd*>(frame->GetActiveView()) : window;
    auto* view = dynamic_cast<CStkChartViewBase*>(active);
    if (view)
        view->ToggleOverlayStock(stk);
}

void CCorrTblDlg::OnChooseStk()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK || !picker.GetSelectedStock())
        return;
    // Loaded into a local table first, so a pick without a saved table leaves the current one on
    // display.
    CCorrTbl other;
    other.m_spStk = picker.GetSelectedStock();
    other.Load();
    if (other.GetCount() == 0) {
        AfxMessageBox(LoadResString(IDS_CORR_NO_TABLE));
        return;
    }
    SetTable(other);
}

void CCorrTblDlg::OnOverlay()
{
    // Brings the check box into m_bOverlay, which OnDblClk reads without an exchange of its own.
    UpdateData(TRUE);
}

void CCorrTblDlg::OnDestroy()
{
    // RowStk returns an empty handle from here on, so late requests from the list find no row.
    // Open sets a new table before it makes the window again.
    m_pTable.reset();
    Default();
}
