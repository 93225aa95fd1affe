/*
 * Runs a pane with a row of quote fields and a small chart for each underlying above a stack of
 * option lists, one of them visible. SetChain and SetProduct feed all the lists and rebuild the
 * labels, then Refresh resolves those labels through the finder, lays the pane out again if the
 * set of resolved underlyings changed, and updates the visible list and the fields. A contract
 * chosen by menu or double-click ends in the calculator dialog.
 */
#include "options/dialogs/OptionsMMPView.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "foundation/OptionListLayouts.h"
#include "options/OptionsData.h"
#include "options/OptionsListColumnDlg.h"
#include "options/dialogs/CalcOptionDlg.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "res/OptionBoardRes.h"
#include "settings/ColorEntries.h"

namespace {

// The quote words the fields show.
constexpr int kLastWord = 7;
constexpr int kChangeWord = 12;
constexpr int kVolumeWord = 8;

COLORREF ChangeColor(double change)
{
    return ChartColor(change > 0 ? CLR_LIST_RISE : change < 0 ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

}  // namespace

IMPLEMENT_DYNAMIC(COptionsMMPView, CWnd)

BEGIN_MESSAGE_MAP(COptionsMMPView, CWnd)
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(ID_OPTION_LIST_FIRST, ID_OPTION_LIST_LAST, OnListChoice)
    ON_COMMAND(ID_OPTION_LIST_COLUMNS, EditColumns)
    ON_COMMAND(ID_OPTION_LIST_CALC, OnCalcContract)
    ON_NOTIFY_RANGE(NM_DBLCLK, kFirstListId, kFirstListId + kListCount - 1, OnListDblClk)
END_MESSAGE_MAP()

COptionsMMPView::COptionsMMPView()
{
    for (int list = 0; list < kListCount; ++list) {
        const auto& layout = kOptionListLayouts[list];
        m_lists[static_cast<size_t>(list)].SetColumns(OptionListColumns(std::begin(layout), std::end(layout)));
    }
}

BOOL COptionsMMPView::CreatePane(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParentWnd, nID)) return FALSE;
    for (auto& fields : m_fields)
        for (CColorStatic& field : fields) {
            // Children start at one pixel; Layout, called once they all exist, gives them their
            // real places.
            if (!field.Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(0, 0, 1, 1), this)) return FALSE;
            field.SetColors(ChartColor(CLR_DATA_TEXT), ChartColor(CLR_CHART_BACK));
        }
    for (COptionUnderlyingChart& chart : m_charts)
        if (!chart.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, 0)) return FALSE;
    for (int list = 0; list < kListCount; ++list) {
        COptionListCtrl& ctrl = m_lists[static_cast<size_t>(list)];
        // The ids run on from kFirstListId in list order, which lets OnListDblClk subtract it to
        // get the list's index.
        if (!ctrl.CreateList(CRect(0, 0, 1, 1), this, kFirstListId + static_cast<UINT>(list))) return FALSE;
        ctrl.ShowWindow(list == m_nCurrentList ? SW_SHOW : SW_HIDE);
    }
    Layout();
    return TRUE;
}

void COptionsMMPView::SetChain(const COptionsData* pOptions, COptionChainCalc* pCalc, UnderlyingFinder find)
{
    m_pOptions = pOptions;
    m_find = std::move(find);
    for (COptionListCtrl& list : m_lists) list.SetChain(pOptions, pCalc);
    // Applying the current product again rebuilds labels and rows from the new data and finder.
    SetProduct(m_strProduct);
}

void COptionsMMPView::SetProduct(const std::string& product)
{
    m_strProduct = product;
    // Cleared first, so that a product without references keeps none of the previous one's labels.
    m_labels = {};
    if (m_pOptions != nullptr) {
        for (const tagOPTION_BOARD_PRODUCT& board : m_pOptions->GetBoardProducts())
            if (board.strProduct == product) std::copy(board.aReferences.begin(), board.aReferences.end(), m_labels.begin());
        const auto priced = m_pOptions->GetProductRates();
        // The underlying the product is priced on takes the last slot unless an earlier slot
        // already has it. With labels A, B and an empty last slot, pricing on C fills the last
        // one, while pricing on A changes nothing.
        for (const tagOPTION_PRODUCT_RATES& p : priced ? *priced : OptionProductRates{})
            if (p.strProduct == product && std::find(m_labels.begin(), m_labels.end() - 1, p.strUnderlying) == m_labels.end() - 1)
                m_labels.back() = p.strUnderlying;
    }
    for (COptionListCtrl& list : m_lists) list.SetProduct(product);
    Refresh();
}

bool COptionsMMPView::ShowSeries(int month, bool adjusted)
{
    // The first list's tab index serves all the lists, because SetProduct gives every one of them
    // the same product. An unknown series returns false with nothing changed.
    const int tab = m_lists[0].FindSeriesTab(month, adjusted);
    if (tab < 0) return false;
    for (COptionListCtrl& list : m_lists) list.ShowSeriesTab(tab);
    Refresh();
    return true;
}

std::string COptionsMMPView::GetUnderlyingLabel(int index) const
{
    return index >= 0 && index < kUnderlyingCount ? m_labels[static_cast<size_t>(index)] : std::string();
}

StkArray COptionsMMPView::GetUnderlyings() const
{
    // Labels that resolve to no security are skipped, so a position in the result need not match
    // the label's index.
    StkArray stks;
    for (const std::string& label : m_labels)
        if (StkHandle stk = label.empty() || !m_find ? StkHandle() : m_find(label)) stks.push_back(stk);
    return stks;
}

void COptionsMMPView::SetCurrentList(int index)
{
    if (index < 0 || index >= kListCount || index == m_nCurrentList) return;
    m_lists[static_cast<size_t>(m_nCurrentList)].ShowWindow(SW_HIDE);
    m_nCurrentList = index;
    m_lists[static_cast<size_t>(index)].ShowWindow(SW_SHOW);
    // Refresh updates only the visible list, so the one just shown has to catch up here.
    Refresh();
}

void COptionsMMPView::ApplyColumns(const OptionListColumns& columns)
{
    COptionListCtrl& list = m_lists[static_cast<size_t>(m_nCurrentList)];
    list.SetColumns(columns);
    list.Refresh();
}

void COptionsMMPView::EditColumns()
{
    // The dialog edits a copy; anything but OK leaves the list as it was.
    OptionListColumns columns = m_lists[static_cast<size_t>(m_nCurrentList)].GetColumns();
    COptionsListColumnDlg dialog(&columns, this);
    if (dialog.DoModal() == IDOK) ApplyColumns(columns);
}

void COptionsMMPView::PrepareListMenu(CMenu& popup) const
{
    popup.CheckMenuRadioItem(ID_OPTION_LIST_FIRST, ID_OPTION_LIST_LAST,
                             ID_OPTION_LIST_FIRST + static_cast<UINT>(m_nCurrentList), MF_BYCOMMAND);
    // Reads the contract that OnContextMenu stored, so it must be set before this runs.
    popup.EnableMenuItem(ID_OPTION_LIST_CALC, MF_BYCOMMAND | (m_pMenuContract ? MF_ENABLED : MF_GRAYED));
}

void COptionsMMPView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_OPTION_LIST_MENU)) return;
    COptionListCtrl& list = m_lists[static_cast<size_t>(m_nCurrentList)];
    // The hit starts at item -1, so a miss gives GetContract a row outside the list and yields an
    // empty handle. The point arrives in screen coordinates: the hit test needs it converted to
    // the list's, while the popup menu takes it unconverted.
    LVHITTESTINFO hit{point, 0, -1, 0};
    list.ScreenToClient(&hit.pt);
    list.SubItemHitTest(&hit);
    m_pMenuContract = list.GetContract(hit.iItem, hit.iSubItem);
    CMenu* popup = menu.GetSubMenu(0);
    PrepareListMenu(*popup);
    // The chosen command arrives as a message of its own, which is why the contract is kept in a
    // member and not in a local.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void COptionsMMPView::OnCalcContract()
{
    // The handle is kept so the contract lives while the calculator reads it.
    const StkHandle contract = m_pMenuContract;
    m_pMenuContract.reset();
    if (contract) PickContract(contract);
}

void COptionsMMPView::OnListDblClk(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    // A double-click off the rows carries item -1 and gives an empty handle, so nothing opens.
    const StkHandle contract = m_lists[nID - kFirstListId].GetContract(click->iItem, click->iSubItem);
    if (contract) PickContract(contract);
}

// The handle is dereferenced here, so callers must pass a non-empty one, as both do. When no
// calculator opens, the pick is dropped.
void COptionsMMPView::PickContract(const StkHandle& contract)
{
    if (CCalcOptionDlg* calculator = CCalcOptionDlg::Open(AfxGetMainWnd())) {
        calculator->SetActiveWindow();
        calculator->PickContract(*contract);
    }
}

void COptionsMMPView::OnListChoice(UINT nID)
{
    SetCurrentList(static_cast<int>(nID - ID_OPTION_LIST_FIRST));
}

void COptionsMMPView::Refresh()
{
    // Product and chain may be set before the window exists; the state is kept and shown by a
    // later refresh.
    if (GetSafeHwnd() == nullptr) return;
    // The windows are moved only when an underlying appears or disappears, not on every refresh.
    if (const Slots shown = ShownSlots(); shown != m_shown) {
        m_shown = shown;
        Layout();
    }
    m_lists[static_cast<size_t>(m_nCurrentList)].Refresh();
    for (int i = 0; i < kUnderlyingCount; ++i) FillFields(i);
}

void COptionsMMPView::FillFields(int underlying)
{
    auto& fields = m_fields[static_cast<size_t>(underlying)];
    const std::string& label = m_labels[static_cast<size_t>(underlying)];
    const StkHandle stk = label.empty() || !m_find ? StkHandle() : m_find(label);
    // All fields are blanked before the early returns below, so a missing security or price never
    // leaves old figures standing.
    for (CColorStatic& field : fields) field.SetValueText("", 0, "");
    m_charts[static_cast<size_t>(underlying)].ShowStk(stk);
    if (!stk) return;
    fields[kNameField].SetValueText(stk->GetName().empty() ? label : stk->GetName(), 0, "");
    const tagSTK_REPORT report = stk->CopyReport();
    if (report.fLast <= 0) return;
    // Without a previous close the change counts as 0, which selects the flat colour.
    const COLORREF color = ChangeColor(report.fPrevClose > 0 ? report.fLast - report.fPrevClose : 0);
    fields[kLastField].SetColors(color, ChartColor(CLR_CHART_BACK));
    fields[kChangeField].SetColors(color, ChartColor(CLR_CHART_BACK));
    fields[kLastField].SetValueText(stk->FormatField(kLastWord), 0, "");
    fields[kChangeField].SetValueText(stk->FormatField(kChangeWord), 0, "");
    fields[kVolumeField].SetValueText(stk->FormatField(kVolumeWord), 0, "");
}

std::string COptionsMMPView::GetFieldText(int underlying, int field) const
{
    if (underlying < 0 || underlying >= kUnderlyingCount || field < 0 || field >= kFieldCount) return {};
    std::string text;
    m_fields[static_cast<size_t>(underlying)][static_cast<size_t>(field)].GetText(text);
    return text;
}

void COptionsMMPView::OnSize(UINT, int, int)
{
    Layout();
}

void COptionsMMPView::Layout()
{
    // Size messages can come before the lists have windows; CreatePane calls this again once they
    // do.
    if (GetSafeHwnd() == nullptr || m_lists[0].GetSafeHwnd() == nullptr) return;
    CRect client;
    GetClientRect(&client);
    const int shown = static_cast<int>(std::count(m_shown.begin(), m_shown.end(), true));
    // Only shown underlyings share the width: two of them in 1001 pixels get a slot of 500 each,
    // and the last one stretches to 1001.
    const int slot = shown > 0 ? static_cast<int>(client.Width()) / shown : 0;
    const int cell = std::max(1, slot / kFieldCount);
    int left = 0;
    int rest = shown;
    for (int u = 0; u < kUnderlyingCount; ++u) {
        auto& fields = m_fields[static_cast<size_t>(u)];
        COptionUnderlyingChart& chart = m_charts[static_cast<size_t>(u)];
        const int show = m_shown[static_cast<size_t>(u)] ? SW_SHOW : SW_HIDE;
        for (CColorStatic& field : fields) field.ShowWindow(show);
        chart.ShowWindow(show);
        // Skipping before rest is lowered makes it count shown slots only, so it reaches 0 at the
        // last visible one.
        if (show == SW_HIDE) continue;
        // The last slot takes what the division leaves.
        const int right = --rest == 0 ? static_cast<int>(client.right) : left + slot;
        for (int f = 0; f < kFieldCount; ++f) {
            const int fieldLeft = left + f * cell;
            // The last field runs to the slot's right edge and takes up the pixels lost in
            // dividing by the field count.
            const CRect rect(fieldLeft, 0, f + 1 == kFieldCount ? right : fieldLeft + cell, kFieldsHeight);
            fields[static_cast<size_t>(f)].MoveWindow(&rect);
        }
        const CRect rect(left, kFieldsHeight, right, kFieldsHeight + kChartHeight);
        chart.MoveWindow(&rect);
        left = right;
    }
    // With no underlying shown, the lists get the full height.
    const int top = shown > 0 ? kFieldsHeight + kChartHeight : 0;
    const CRect lists(client.left, client.top + top, client.right, client.bottom);
    // Hidden lists are moved too, so SetCurrentList can show one without a new layout.
    for (COptionListCtrl& list : m_lists) list.MoveWindow(&lists);
}

COptionsMMPView::Slots COptionsMMPView::ShownSlots() const
{
    Slots shown{};
    for (int u = 0; u < kUnderlyingCount; ++u) {
        const std::string& label = m_labels[static_cast<size_t>(u)];
        // This is the same condition under which FillFields finds a security, so a label that does
        // not resolve gets no empty slot.
        shown[static_cast<size_t>(u)] = !label.empty() && m_find && m_find(label) != nullptr;
    }
    return shown;
}
