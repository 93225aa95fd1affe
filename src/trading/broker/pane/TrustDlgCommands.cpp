// The order pane's commands beside order entry: the refresh, split-order and contract buttons,
// the context menus, the futures position pie, the stop-loss and take-profit pair made from a
// position, the conditional order's edit, the daily statement, the automatic price and the
// loading of an order or fill of the orders-and-fills pane.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/UiService.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/dialogs/TradeCommandEditDlg.h"
#include "trading/broker/dialogs/TradeCommandNew.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustTexts.h"

namespace {

// A lots column of the positions list and the pair of commands that closes what it shows.
struct tagSTOP_COLUMN {
    // The column's number in the positions list, compared with the clicked one.
    int column;
    // Points to the count the column shows, which is offered as the lots to close.
    int CKeepingInfo::*lots;
    // The closing action put into the command; IsSellAction tells which of the values sell.
    int action;
    int side;  // of the position: 0 long, 1 short
};
// Long positions (side 0) are closed by the selling actions 1 and 3, short ones by 0 and 2. A
// click on column 3 with 5 lots there proposes action 1 for 5 lots. The rows must follow the
// column order of the positions list.
constexpr tagSTOP_COLUMN kStopColumns[] = {{2, &CKeepingInfo::BuyPos, 3, 0},
                                           {3, &CKeepingInfo::TodayBuyPos, 1, 0},
                                           {4, &CKeepingInfo::SellPos, 2, 1},
                                           {5, &CKeepingInfo::TodaySellPos, 0, 1}};

// Null for a column that shows no lots. OnPositionRClick uses this to leave out the stops item,
// and OnAddStopCommands to do nothing.
const tagSTOP_COLUMN* FindStopColumn(int column)
{
    const auto found = std::find_if(std::begin(kStopColumns), std::end(kStopColumns),
                                    [column](const tagSTOP_COLUMN& c) { return c.column == column; });
    return found != std::end(kStopColumns) ? found : nullptr;
}

// Selling closes a long position, so this also decides in StoreNewStops on which side of the
// market the stop and the profit price lie.
bool IsSellAction(int action)
{
    return action == 1 || action == 3;
}

bool PointInShownList(const CWnd& list, CPoint point)
{
    // A hidden window keeps its rectangle, so without the visibility test a list behind the shown
    // one would swallow the click.
    if (list.GetSafeHwnd() == nullptr || !list.IsWindowVisible())
        return false;
    CRect rect;
    list.GetWindowRect(&rect);
    return rect.PtInRect(point) != FALSE;
}

}  // namespace

// Adds the log-off item to the menu it is given and shows it, so it must be called after the
// menu's other items are in place.
void CTrustDlg::TrackLogOffMenu(CMenu& menu, CPoint point)
{
    menu.AppendMenu(MF_STRING, ID_TRUST_LOG_OFF, "註銷");
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CTrustDlg::OnContextMenu(CWnd*, CPoint point)
{
    // The lists with menus of their own keep their clicks.
    for (const CWnd* list : {static_cast<const CWnd*>(&m_lstCommands), static_cast<const CWnd*>(&m_lstPositions),
                             static_cast<const CWnd*>(&m_lstOneKey)})
        if (PointInShownList(*list, point))
            return;
    CMenu menu;
    menu.CreatePopupMenu();
    TrackLogOffMenu(menu, point);
}

void CTrustDlg::OnPositionRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    menu.CreatePopupMenu();
    const bool chart = CWindowRegistry::GetPositionChart() && HasPositions();
    menu.AppendMenu(MF_STRING | (chart ? 0 : MF_GRAYED), ID_TRUST_POSITION_CHART, "持倉分佈圖");
    // The stops item depends on the clicked cell, not just the row: it appears on the four lots
    // columns alone.
    if (FindStopColumn(m_lstPositions.GetLastClickedSubItem()) != nullptr) {
        menu.AppendMenu(MF_STRING, ID_TRUST_ADD_STOPS, "添加止損止盈指令");
        menu.AppendMenu(MF_SEPARATOR);
    }
    POINT point{};
    GetCursorPos(&point);
    TrackLogOffMenu(menu, point);
}

// The totals row is no position, so an account holding nothing else counts as empty and its chart
// item is grayed.
bool CTrustDlg::HasPositions() const
{
    const CTrustAccount* account = CurrentAccount();
    return account != nullptr && std::any_of(account->positions.begin(), account->positions.end(),
                                             [](const auto& position) { return !position->IsTotalsRow(); });
}

void CTrustDlg::OnPositionChart()
{
    const CTrustAccount* account = CurrentAccount();
    const CWindowRegistry::PositionChart& chart = CWindowRegistry::GetPositionChart();
    if (account == nullptr || !chart)
        return;
    // The rows are copied, so what the chart is handed does not point into the account's own list.
    std::vector<CKeepingInfo> positions;
    for (const auto& position : account->positions)
        positions.push_back(*position);
    chart(positions, account->funds.Dnl);
}

// Proposes a stop-loss and take-profit pair for the clicked position and stores it after OK. The
// clicked column sets the lots, the action and the side the prices are worked out for.
void CTrustDlg::OnAddStopCommands()
{
    const CTrustAccount* account = CurrentAccount();
    const int row = m_lstPositions.GetLastClickedItem();
    const tagSTOP_COLUMN* column = FindStopColumn(m_lstPositions.GetLastClickedSubItem());
    // Row and column are read anew and checked, since the positions may have changed while the
    // menu was open.
    if (account == nullptr || column == nullptr || row < 0 || row >= static_cast<int>(account->positions.size()))
        return;
    const CKeepingInfo& position = *account->positions[static_cast<size_t>(row)];
    CTradeCommandNew dialog(this);
    dialog.m_contractText = "合約:" + position.Label;
    dialog.m_positionText = "持倉訊息　今買:" + std::to_string(position.TodayBuyPos) + "/總買:" +
                            std::to_string(position.BuyPos) + "/今賣:" + std::to_string(position.TodaySellPos) +
                            "/總賣:" + std::to_string(position.SellPos);
    // A negative count becomes 0 before the cast, which would otherwise make -1 a number of over
    // four billion.
    dialog.m_lots = static_cast<UINT>(std::max(position.*(column->lots), 0));
    dialog.m_action = column->action;
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    if (const StkHandle stk = data != nullptr ? CTrustData::FindQuoteSecurity(data->GetQuoteLabel(position.Label))
                                              : StkHandle()) {
        // The proposed prices start from the last price. Without a quoted security the dialog
        // keeps its own starting values.
        const auto [stop, profit] =
            m_prices.CalcStopPrices(position.Jysdm, position.Label, column->side, stk->GetReport().fLast);
        dialog.m_stopPrice = static_cast<UINT>(std::max(stop, 0));
        dialog.m_profitPrice = static_cast<UINT>(std::max(profit, 0));
    }
    if (dialog.DoModal() == IDOK) {
        CTradeCommand command;
        command.companyID = m_companyId;
        command.clientID = m_clientId;
        command.jybm = m_tradeCode;
        command.jysdm = position.Jysdm;
        command.label = position.Label;
        command.action = dialog.m_action;
        command.wtsl = static_cast<int>(dialog.m_lots);
        command.wtjg = 0;
        command.dynaIndex = CTradeCommandEditDlg::DynaIndexOfElement(dialog.m_element);
        command.stat = TC_STAT_ARMED;
        command.productDay = std::to_string(TimeToDateInt(Time32Now(), 1));
        StoreNewStops(command, dialog.m_stopPrice, dialog.m_profitPrice);
    }
    RedrawCommands();
}

// Takes the command by value as a template for one or two stored commands. A price of 0 leaves
// that half out, and with both at 0 nothing is stored and no source number is used up.
void CTrustDlg::StoreNewStops(CTradeCommand command, UINT stop, UINT profit)
{
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    if (manager == nullptr || (stop == 0 && profit == 0))
        return;
    // One source number makes the two a pair: when one fires, the engine retires the other.
    command.sourceHtxh = manager->NewLocalSourceNumber();
    const bool bSell = IsSellAction(command.action);
    if (stop != 0) {
        CTradeCommand loss = command;
        loss.command = TC_STOP_LOSS;
        loss.trigerPrice = static_cast<float>(stop);
        // The two halves look in opposite directions. For a long position closed by selling, with
        // stop 17000 and profit 17500, the loss waits for 17000 or below and the gain for 17500 or
        // above; for a short position both are reversed.
        loss.cmpDirect = bSell ? TC_CMP_AT_OR_BELOW : TC_CMP_AT_OR_ABOVE;
        StoreCommand(loss, kStateChanged);
    }
    if (profit != 0) {
        CTradeCommand gain = command;
        gain.command = TC_TAKE_PROFIT;
        gain.trigerPrice = static_cast<float>(profit);
        gain.cmpDirect = bSell ? TC_CMP_AT_OR_ABOVE : TC_CMP_AT_OR_BELOW;
        StoreCommand(gain, kStateChanged);
    }
}

void CTrustDlg::OnModifyCommand()
{
    const CTradeCommandTable* table = CProgramObject<CTradeCommandTable>::Get();
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    CTradeCommandEditDlg dialog(this);
    // The dialog works on its own copy of the row, so nothing in the table changes before the save
    // below.
    if (table == nullptr || manager == nullptr || !table->GetRow(m_commandMenuRow, dialog.m_command))
        return;
    // The state the user saw is kept, to be compared with the stored one when saving.
    const int shown = dialog.m_command.stat;
    // Only paused or armed commands can be edited, and an OK without a change writes nothing.
    if ((shown != TC_STAT_PAUSED && shown != TC_STAT_ARMED) || dialog.DoModal() != IDOK || !dialog.IsChanged())
        return;
    CTradeCommand command = dialog.m_command;
    command.wtsl = static_cast<int>(dialog.m_quantity);
    command.trigerPrice = dialog.m_trigerPrice;
    // No element chosen keeps the one the command watches.
    if (const int dynaIndex = CTradeCommandEditDlg::DynaIndexOfElement(dialog.m_element); dynaIndex >= 0)
        command.dynaIndex = dynaIndex;
    // The engine may have fired it while the dialog was open: then it keeps what it is.
    if (manager->SaveCommandChange(command, shown))
        manager->ArchiveCommand(command.idx, kStateChanged);
    RedrawCommands();
}

// ---- The daily statement

LRESULT CTrustDlg::OnTrustStatement(WPARAM wParam, LPARAM)
{
    // The message carries the account's slot, which need not be the one shown in the pane.
    const int slot = static_cast<int>(wParam);
    if (AfxMessageBox("您還沒取對帳單,是否現在取回?", MB_YESNO | MB_ICONQUESTION) == IDYES &&
        CheckOrderLink(slot, true) != 0)
        if (COrderSocket* link = GetOrderLink(slot))
            link->ConfirmStatement();
    return 0;
}

void CTrustDlg::SetStatement(CAdvMarkupMSXML& answer)
{
    // Emptied first, so an answer without rows gives an empty statement and not the previous one.
    m_statement.clear();
    if (answer.FindRoot() && answer.IntoTable())
        do
            m_statement += answer.GetData() + "\r\n";
        while (answer.NextItem());
    // Posted, not sent: the window opens from the message loop, after the handling of the answer
    // has returned.
    PostMessage(WM_TRUST_STATEMENT_TEXT);
}

LRESULT CTrustDlg::OnShowStatement(WPARAM, LPARAM)
{
    m_statement = "|" + m_statement;
    // Made on the heap because a modeless box outlives this function. It is deleted here only when
    // it failed to open.
    auto* box = new CMyMsgBox(this);
    box->m_bEditMode = true;
    box->m_strEditText = m_statement;
    box->m_strTitle = "日結對帳單";
    if (!box->ShowModeless()) {
        delete box;
        return 0;
    }
    box->SetWindowText(box->m_strTitle.c_str());
    return 0;
}

// ---- The automatic price

LRESULT CTrustDlg::OnStkDataChanged(WPARAM wParam, LPARAM lParam)
{
    // A nonzero wParam asks for the price even when the automatic price is switched off.
    const bool bFollow = GetOrderSettings().AutoPrice != 0 || wParam != 0;
    // The pointer in lParam is only compared, never followed; the quote is read through the form's
    // own handle.
    if (!bFollow || lParam == 0 || !m_formSecurity || reinterpret_cast<const CStk*>(lParam) != m_formSecurity.get())
        return 0;
    // Takes in what the user is typing, since UpdateData(FALSE) below writes the members back over
    // the controls and would undo it.
    UpdateData(TRUE);
    const tagSTK_REPORT& report = m_formSecurity->GetReport();
    const float price = m_sellFlag == 0 ? report.fSellPrice[0] : report.fBuyPrice[0];
    // Without a quote on that side the form keeps its price and stops.
    if (price > 1.1754944e-38F) {
        m_price = price;
        SetDefaultStops();
    }
    UpdateData(FALSE);
    return 0;
}

// ---- Orders and fills loaded from the orders-and-fills pane

void CTrustDlg::LoadOrderIntoForm(const CWtInfo& order)
{
    // The order's side and open/close are compared as digit characters here, unlike box entries,
    // which hold plain numbers.
    PrepareClosing(order.Label, order.BS == '0', order.OpenClose == '0', order.Cjsl);
}

void CTrustDlg::LoadFillIntoForm(const CCjInfo& fill)
{
    // A fill names its side in words; any other text than these counts as sold, or as closed.
    PrepareClosing(fill.Label, fill.BSName == "買入", fill.OpenCloseName == "開倉", fill.Cjsl);
}

// Sets the futures form to the opposite of an order or fill and opens the security's chart.
// Nothing is sent; the user still has to place the order. If no quoted security is found for the
// label, the form's fields are left as they are.
void CTrustDlg::PrepareClosing(const std::string& label, bool bBought, bool bOpened, const std::string& lots)
{
    ShowPane(TRUE, FALSE, TRUE);
    SetFocus();
    // The futures form first: choosing a form kind clears the code another kind left.
    if (GetCurKind() != kKindFutures) {
        m_tabKind.SetCurSel(FindTabOfKind(kKindFutures));
        // Selecting a tab from code raises no change notification, so the handler is called by
        // hand.
        OnSelchangeKindTab(nullptr, nullptr);
    }
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    if (const StkHandle stk = data != nullptr ? CTrustData::FindQuoteSecurity(data->GetQuoteLabel(label)) : StkHandle()) {
        // What was bought is sold, what was opened closed today; the lots last, as the side
        // and open/close choose their defaults.
        SetFormSecurity(stk);
        SetSide(bBought ? 1 : 0);
        // Example: a buy that opened 3 lots gives side 1, open/close 2 and 3 lots, while a sale
        // that closed gives side 0 and 0 for opening.
        SetOpenClose(bOpened ? 2 : 0);
        // Text that is no number, or a negative one, gives 0 lots.
        m_lots = static_cast<UINT>(std::max(std::strtol(lots.c_str(), nullptr, 10), 0L));
        UpdateData(FALSE);
        if (CWindowOpeners* openers = CWindowOpeners::Get()) {
            tagCHART_REQUEST request;
            request.pStk = stk;
            openers->OpenChartWindow(request);
        }
    }
}

// ---- Buttons of the top row and the form

void CTrustDlg::OnRefresh()
{
    // Asks for positions only while their tab is in front; on other tabs the button does nothing.
    if (GetCurKind() != kKindPositions || CheckOrderLink(m_curAccount, false) == 0)
        return;
    if (COrderSocket* link = GetOrderLink(m_curAccount))
        link->QueryPositions();
}

void CTrustDlg::OnSplitOrder()
{
    // The batch window sends, after its own confirmation: here it only takes the form's order.
    // A plan being sent keeps its order.
    if (!m_batchPlan.bActive)
        TakeBatchOrder();
    if (m_batchOrder.GetSafeHwnd() == nullptr)
        return;
    // Writes the fields into the controls. With a plan running these are still the plan's own
    // values, as they were not taken anew above.
    m_batchOrder.UpdateData(FALSE);
    m_batchOrder.ShowWindow(SW_SHOW);
}

void CTrustDlg::OnHistory()
{
    // Without a link the dialog opens on the days it had.
    if (CheckOrderLink(m_curAccount, true) == 1)
        if (const COrderSocket* link = GetOrderLink(m_curAccount))
            m_trustHis.SetServerDate(link->GetServerDate());
    // The account and the server date have to be in place before DoModal, which returns only once
    // the dialog is closed.
    m_trustHis.SetAccount(m_curAccount);
    m_trustHis.DoModal();
}

void CTrustDlg::OnDblclkContract(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
    // The row is used directly as an index into the contracts, so the list must show them in that
    // order. A double click beside the rows gives -1 and is ignored.
    if (data == nullptr || row < 0 || row >= static_cast<int>(data->GetContracts().size()))
        return;
    const StkHandle stk =
        CTrustData::FindQuoteSecurity(data->GetQuoteLabel(data->GetContracts()[static_cast<size_t>(row)].Label));
    if (!stk)
        return;
    // Tells the other windows of the chosen security before the pane returns to its first tab.
    if (CWindowOpeners* openers = CWindowOpeners::Get())
        openers->BroadcastStockSync(stk);
    m_tabKind.SetCurSel(0);
    OnSelchangeKindTab(nullptr, nullptr);
}
