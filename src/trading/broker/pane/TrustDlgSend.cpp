// The order pane's sending: the futures order with the templates its answer completes, the
// stock forms through the broker library, the cancel and the change of a loaded order.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/ProgramObject.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/TwTrustAdpter.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/VarietyConfig.h"
#include "trading/broker/pane/WtcjDlg.h"

namespace {

constexpr const char* kStopsWaitText = "必須等待上一筆委託單被營業部接受(或拒絕),才能繼續委託";
constexpr const char* kModifyWaitText =
    "上一筆撤單處於改單等待撤單確認的狀態中,如果您這筆撤單需要自動改單,必須等待上一筆改單處理完畢。否則，您可以先撤單，然後手工下單";

constexpr const char* kNoBrokerLibraryText = "找不到券商下單元件，委託未送出";
constexpr const char* kSeparator = "：";
// Indexed by the order's nCredit, and kPriceKindNames by its nPriceKind. ConfirmStockOrder checks
// for 0 to 2 before it indexes, so a fourth name needs a wider check there.
constexpr const char* kCreditNames[] = {"現股", "融資", "融券"};
constexpr const char* kPriceKindNames[] = {"ROD", "IOC", "FOK"};

std::string NoDecimals(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// A field that was not set holds a zero character and is sent as "0", the same text as a real '0'.
// Without the check the string would contain a null character.
std::string Digit(char c)
{
    return c == '\0' ? std::string("0") : std::string(1, c);
}

// Up to two decimals, the way stock prices tick.
std::string StockPriceText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string shown = text;
    // The two decimals guarantee a point, so stripping zeros cannot reach the whole part: "25.50"
    // becomes "25.5", and "100.00" becomes "100." and then, with the point removed below, "100".
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.')
        shown.pop_back();
    return shown;
}

// Text without leading digits, the empty one included, counts as 0 lots, which the callers' checks
// then refuse.
int LotsOf(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

void CTrustDlg::OnSend()
{
    SendForm();
}

// Reads the controls into the members first, because the send methods and their checks work on the
// members. The change form is tested before the kind of the tab, so while it is open the button
// changes the loaded order and does not send a new one. A kind outside the futures and stock range
// sends nothing.
void CTrustDlg::SendForm()
{
    UpdateData(TRUE);
    if (m_bChangeForm) {
        SendChange();
        return;
    }
    const int kind = GetCurKind();
    if (kind == kKindFutures)
        SendFuturesForm();
    else if (kind >= kKindStock && kind <= kKindOddLot)
        SendStockForm(kind);
}

// Returns the text to show to the user, or an empty one if the form can be sent. The negated
// comparison for the price also refuses a value that is not a number.
std::string CTrustDlg::CheckFuturesForm() const
{
    if (m_contractLabel.empty())
        return "請輸入合約代碼";
    if (m_lots < 1)
        return "委託口數至少為1口";
    if (!(m_price > 0))
        return "委託價格必須大於0";
    return {};
}

void CTrustDlg::SendFuturesForm()
{
    if (CheckOrderLink(m_curAccount, true) == 0)
        return;
    // An order whose stops are still held in m_followUps blocks the next futures order. This comes
    // before the form is checked, so the user gets the wait message first.
    if (AreStopsPending()) {
        AfxMessageBox(kStopsWaitText, MB_OK | MB_ICONWARNING);
        return;
    }
    if (const std::string refusal = CheckFuturesForm(); !refusal.empty()) {
        AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
        return;
    }
    COrderSocket* link = GetOrderLink(m_curAccount);
    const bool bStops = GetBody().IsDlgButtonChecked(IDC_TRUST_STOP_ENABLE) == BST_CHECKED;
    const int result = link->SendOrder(
        m_exchangeCode, m_contractLabel, std::to_string(m_sellFlag), std::to_string(m_openClose),
        std::to_string(std::max(m_hedgeIndex, 0)), std::to_string(m_lots), NoDecimals(m_price), m_tradeCode,
        bStops ? NoDecimals(m_stopPrice) : "", bStops ? NoDecimals(m_profitPrice) : "", true, "", 0);
    // Follow-ups are filed after a successful send, so a refused order leaves no stop or reverse
    // template behind.
    if (result <= 0)
        return;
    tagORDER_FOLLOWUP followUp;
    PrepareStopCommands(followUp);
    PrepareReverseCommand(followUp);
    if (followUp.stops || followUp.reverse) {
        tagORDER_FOLLOWUP& filed = AddFollowUp(m_curAccount);
        // AddFollowUp has put the slot and the serial of the order just sent into the new entry.
        // They are copied into the local record first, because the assignment below replaces the
        // whole entry and would otherwise wipe them.
        followUp.slot = filed.slot;
        followUp.serial = filed.serial;
        filed = followUp;
    }
}

void CTrustDlg::SendStockForm(int nKind)
{
    const tagTRUST_ORDER order = ReadStockForm(nKind);
    if (const std::string refusal = CheckStockForm(order); !refusal.empty()) {
        AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
        return;
    }
    CTwTrustAdpter* trust = CProgramObject<CTwTrustAdpter>::Get();
    // The library is loaded before the confirmation, so the user is not asked to confirm an order
    // that cannot be sent.
    if (trust == nullptr || !trust->EnsureLoaded()) {
        AfxMessageBox(kNoBrokerLibraryText, MB_OK | MB_ICONERROR);
        return;
    }
    if (ConfirmStockOrder(order))
        trust->Trust(order);
}

// Apart from the code, which is read from its control, the values come from the members, so
// UpdateData(TRUE) must have run before; SendForm does that.
tagTRUST_ORDER CTrustDlg::ReadStockForm(int nKind)
{
    tagTRUST_ORDER order;
    order.strAccount = m_accountText;
    order.nFormKind = nKind;
    GetBody().GetDlgItemText(IDC_TRUST_CODE, order.strCode);
    order.nCredit = m_stockKind;
    order.nSide = m_sellFlag;
    order.nPriceKind = m_timeInForce;
    order.nOpenClose = m_openClose;
    order.fPrice = m_price;
    order.nLots = m_lots;
    return order;
}

std::string CTrustDlg::CheckStockForm(const tagTRUST_ORDER& order)
{
    if (order.strCode.empty())
        return "請輸入股票代碼";
    if (order.nLots < 1)
        return order.nFormKind == kKindOddLot ? "委託股數至少為1股" : "委託張數至少為1張";
    // Only the regular session's form has a price; the others trade at the market's own price.
    if (order.nFormKind == kKindStock && !(order.fPrice > 0))
        return "委託價格必須大於0";
    return {};
}

bool CTrustDlg::ConfirmStockOrder(const tagTRUST_ORDER& order)
{
    std::string name;
    GetBody().GetDlgItemText(IDC_TRUST_NAME, name);
    std::string operation = order.nSide == 0 ? "買進" : "賣出";
    // The credit kind is left out for odd lots, and an index outside the table is left out too
    // instead of being read past its end.
    if (order.nFormKind != kKindOddLot && order.nCredit >= 0 && order.nCredit < 3)
        operation += std::string("、") + kCreditNames[order.nCredit];
    if (order.nPriceKind >= 0 && order.nPriceKind < 3)
        operation += std::string("、") + kPriceKindNames[order.nPriceKind];
    CMyMsgBox box;
    box.m_strTitle = "委託下單確認";
    box.AddMessage("帳號：" + order.strAccount, kSeparator);
    box.AddMessage("股票：" + order.strCode + (name.empty() ? "" : " " + name), kSeparator);
    box.AddMessage("操作：" + operation, kSeparator);
    if (order.nFormKind == kKindStock)
        box.AddMessage("價格：" + StockPriceText(order.fPrice), kSeparator);
    box.AddMessage("數量：" + std::to_string(order.nLots) + (order.nFormKind == kKindOddLot ? "股" : "張"), kSeparator);
    return box.DoModal() == IDOK;
}

// The serial is that of the last order sent on the link, so this must be called after the send and
// before another order goes out on the same slot. The returned reference points into the vector
// and is valid until the vector next changes.
tagORDER_FOLLOWUP& CTrustDlg::AddFollowUp(int nSlot)
{
    tagORDER_FOLLOWUP followUp;
    followUp.slot = nSlot;
    if (const COrderSocket* link = GetOrderLink(nSlot))
        followUp.serial = link->GetLastOrderSerial();
    m_followUps.push_back(followUp);
    return m_followUps.back();
}

// Looks at the follow-ups of all slots, so stops waiting on one account also hold back futures
// orders on another. A follow-up with just a reverse order does not block.
bool CTrustDlg::AreStopsPending() const
{
    return std::any_of(m_followUps.begin(), m_followUps.end(), [](const tagORDER_FOLLOWUP& f) { return f.stops; });
}

// Fills both exit commands for an opened position, with the side opposite to bs. For a buy (bs 0)
// with stop 95 and profit 110, the stop loss compares at or below 95 and the take profit at or
// above 110; for a sell both directions are swapped. The idx kNotStored marks the commands as not
// yet in the table.
void CTrustDlg::FillStopTemplates(tagORDER_FOLLOWUP& followUp, const std::string& jysdm, const std::string& label,
                                  int bs, int lots, const std::string& jybm, float stop, float profit) const
{
    followUp.stops = true;
    for (CTradeCommand* command : {&followUp.stopCommand, &followUp.profitCommand}) {
        command->clientID = m_clientId;
        command->companyID = m_companyId;
        command->jysdm = jysdm;
        command->label = label;
        command->stat = TC_STAT_WAITING;
        command->wtsl = lots;
        command->action = bs == 0 ? 1 : 0;
        command->dynaIndex = 7;
        command->idx = CTradeCommand::kNotStored;
        command->jybm = jybm;
    }
    followUp.stopCommand.trigerPrice = stop;
    followUp.stopCommand.command = TC_STOP_LOSS;
    followUp.stopCommand.cmpDirect = bs == 0 ? TC_CMP_AT_OR_BELOW : TC_CMP_AT_OR_ABOVE;
    followUp.profitCommand.trigerPrice = profit;
    followUp.profitCommand.command = TC_TAKE_PROFIT;
    followUp.profitCommand.cmpDirect = bs == 0 ? TC_CMP_AT_OR_ABOVE : TC_CMP_AT_OR_BELOW;
}

void CTrustDlg::PrepareStopCommands(tagORDER_FOLLOWUP& followUp)
{
    // Stops belong to an order that opens a position, so with another open/close choice than 0
    // nothing is prepared. The lots are passed as 0 below; the form's count is not put into the
    // templates.
    if (GetBody().IsDlgButtonChecked(IDC_TRUST_STOP_ENABLE) != BST_CHECKED || m_openClose != 0)
        return;
    FillStopTemplates(followUp, m_exchangeCode, m_contractLabel, m_sellFlag, 0, m_tradeCode, m_stopPrice,
                      m_profitPrice);
}

// Prepares the opening order that follows a closing one in the same direction and at the same
// price. Selling to close with 2 reverse lots gives action 5, which OnAddCommand's table also uses
// for selling to open, with 2 lots. An opening order or 0 reverse lots prepares nothing.
void CTrustDlg::PrepareReverseCommand(tagORDER_FOLLOWUP& followUp)
{
    if (GetBody().IsDlgButtonChecked(IDC_TRUST_REVERSE) != BST_CHECKED || m_reverseLots == 0 || m_openClose == 0)
        return;
    followUp.reverse = true;
    CTradeCommand& command = followUp.reverseCommand;
    command.jysdm = m_exchangeCode;
    command.label = m_contractLabel;
    command.action = m_sellFlag == 0 ? 4 : 5;
    command.wtsl = static_cast<int>(m_reverseLots);
    command.wtjg = m_price;
    command.jybm = m_tradeCode;
    command.clientID = m_clientId;
}

// ---- Cancel and change

bool CTrustDlg::CancelOrder(const CWtInfo& order)
{
    COrderSocket* link = GetOrderLink(m_curAccount);
    if (link == nullptr || CheckOrderLink(m_curAccount, true) == 0)
        return false;
    // What can still be cancelled is the ordered lots less the filled ones: 5 ordered and 2 filled
    // leave 3. The request carries both the full count and this remainder.
    const int remaining = LotsOf(order.Wtsl) - LotsOf(order.Cjsl);
    if (remaining <= 0) {
        AfxMessageBox("委託已經全部成交", MB_OK | MB_ICONWARNING);
        return false;
    }
    return link->CancelOrder({order.Jysdm, order.Label, Digit(order.BS), Digit(order.OpenClose),
                              Digit(order.TouBao), order.Wtsl, order.Wtjg, order.Htxh, std::to_string(remaining),
                              order.SysNo, order.XW},
                             true);
}

void CTrustDlg::LoadOrderForChange(const CWtInfo& order)
{
    ShowChangeForm();
    ShowSelectedOrder(order);
}

void CTrustDlg::OnOrderNumberChange()
{
    // Another number typed into the change form changes that order of the account.
    std::string htxh;
    GetBody().GetDlgItemText(IDC_TRUST_ORDER_NO, htxh);
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    CWtInfo order;
    // Comparing with the loaded number keeps the order from being loaded again when its own number
    // is written into the field. A number the account does not have leaves the form unchanged.
    if (m_bChangeForm && htxh != m_selectedOrder.Htxh && data != nullptr && data->FindOrder(m_curAccount, htxh, order))
        ShowSelectedOrder(order);
}

void CTrustDlg::ShowSelectedOrder(const CWtInfo& order)
{
    // Stored before the controls are written, so OnOrderNumberChange already finds the matching
    // number if writing the field triggers it. Price and lots are shown as the order's own texts
    // because SendChange compares them as text.
    m_selectedOrder = order;
    CDialog& body = GetBody();
    body.SetDlgItemText(IDC_TRUST_ORDER_NO, order.Htxh.c_str());
    body.SetDlgItemText(IDC_TRUST_CODE, order.Label.c_str());
    body.SetDlgItemText(IDC_TRUST_PRICE, order.Wtjg.c_str());
    body.SetDlgItemText(IDC_TRUST_LOTS, order.Wtsl.c_str());
    body.SetDlgItemText(IDC_TRUST_SIDE_HINT, (order.BSName + order.OpenCloseName).c_str());
    body.SetDlgItemText(IDC_TRUST_SEND, "修改發出");
}

// The change form uses the futures page, so that tab is selected first. The code field is locked
// because a change concerns the price and lots of an existing order, not its contract.
void CTrustDlg::ShowChangeForm()
{
    if (GetCurKind() != kKindFutures) {
        m_tabKind.SetCurSel(FindTabOfKind(kKindFutures));
        OnSelchangeKindTab(nullptr, nullptr);
    }
    m_bChangeForm = true;
    ShowItems({IDC_TRUST_ORDER_NO_LABEL, IDC_TRUST_ORDER_NO, IDC_TRUST_SIDE_HINT}, true);
    if (CWnd* code = GetItem(IDC_TRUST_CODE))
        code->EnableWindow(FALSE);
}

// Returns at once if the form is not open, so it can be called without asking first. It restores
// the controls but leaves m_selectedOrder as it is.
void CTrustDlg::LeaveChangeForm()
{
    if (!m_bChangeForm)
        return;
    m_bChangeForm = false;
    ShowItems({IDC_TRUST_ORDER_NO_LABEL, IDC_TRUST_ORDER_NO, IDC_TRUST_SIDE_HINT}, false);
    if (CWnd* code = GetItem(IDC_TRUST_CODE))
        code->EnableWindow(TRUE);
    GetBody().SetDlgItemText(IDC_TRUST_SEND, "下單");
}

// A change is a cancel plus a new order noted for later. If neither text differs from the loaded
// order, it is a plain cancel. The comparison is by text, so "03" instead of "3" counts as a
// change.
void CTrustDlg::SendChange()
{
    std::string priceText;
    std::string lotsText;
    GetBody().GetDlgItemText(IDC_TRUST_PRICE, priceText);
    GetBody().GetDlgItemText(IDC_TRUST_LOTS, lotsText);
    const bool bChanged = lotsText != m_selectedOrder.Wtsl || priceText != m_selectedOrder.Wtjg;
    // There is room for one pending change, and a second would overwrite m_pendingOrder. A plain
    // cancel does not touch it and may go through.
    if (m_bModifyPending && bChanged) {
        AfxMessageBox(kModifyWaitText, MB_OK | MB_ICONWARNING);
        return;
    }
    // Checked before the cancel goes out, so an unusable price or lot count does not cost the user
    // the existing order.
    if (bChanged && (LotsOf(lotsText) < 1 || !(std::strtod(priceText.c_str(), nullptr) > 0))) {
        AfxMessageBox(LotsOf(lotsText) < 1 ? "委託口數至少為1口" : "委託價格必須大於0", MB_OK | MB_ICONWARNING);
        return;
    }
    const CWtInfo order = m_selectedOrder;
    LeaveChangeForm();
    // The cancel is sent in both cases, since it stands first in the condition. The new order is
    // noted below if the cancel was sent and something had changed.
    if (!CancelOrder(order) || !bChanged)
        return;
    m_bModifyPending = true;
    m_pendingOrder = order;
    m_pendingOrder.Wtsl = lotsText;
    m_pendingOrder.Wtjg = priceText;
    m_pendingStop = m_stopPrice;
    m_pendingProfit = m_profitPrice;
}

// ---- Market-price order, new conditional command, accounts

void CTrustDlg::OnMarketPrice()
{
    if (m_clientId.empty() || !m_formSecurity || m_contractLabel.empty())
        return;
    UpdateData(TRUE);
    const CTCManager* manager = CProgramObject<CTCManager>::Get();
    const CVarietyConfig* config = manager != nullptr ? manager->FindVarietyConfig(m_exchangeCode, m_contractLabel) : nullptr;
    if (config == nullptr) {
        AfxMessageBox("沒有找到合約的配置訊息", MB_OK | MB_ICONERROR);
        return;
    }
    const float price =
        CTrustPrices::GetAutoPrice(config, m_sellFlag, m_formSecurity, m_prices.GetPriceStep(m_contractLabel));
    if (!(price > CTrustPrices::kNoPrice)) {
        AfxMessageBox("委託價格必須大於0", MB_OK | MB_ICONWARNING);
        return;
    }
    // The price is put into the member and shown in the form, then SendFuturesForm is called
    // directly. Its checks and the order itself therefore use this price without reading the
    // controls again.
    m_price = price;
    UpdateData(FALSE);
    SendFuturesForm();
}

void CTrustDlg::OnAddCommand()
{
    if (m_clientId.empty() || !m_formSecurity || m_contractLabel.empty())
        return;
    UpdateData(TRUE);
    // Rows are buy and sell, columns the open/close choice: buying with choice 0 gives 4, selling
    // with choice 2 gives 1. The column is checked and falls back to -1; m_sellFlag is not and
    // must be 0 or 1.
    constexpr int kActions[2][3] = {{4, 2, 0}, {5, 3, 1}};
    CTradeCommand command;
    command.action = m_openClose >= 0 && m_openClose <= 2 ? kActions[m_sellFlag][m_openClose] : -1;
    command.trigerPrice = m_price;
    command.dynaIndex = 7;
    const bool bChase = m_condKind == 1;
    // A chase waits for the price to move on in the order's direction, otherwise the command waits
    // for a better price. With 100, a chasing buy compares at or above 100 and a resting buy at or
    // below; for a sell it is the reverse.
    command.cmpDirect = (m_sellFlag == 0) == bChase ? TC_CMP_AT_OR_ABOVE : TC_CMP_AT_OR_BELOW;
    command.command = m_condKind == 1 ? TC_CHASE : m_condKind == 2 ? TC_FOLLOW_FILL : TC_RESTING;
    // This command waits for another order, named in m_condText, to fill. If that order already
    // has a fill, there is nothing left to wait for and the command is refused. The price goes
    // into wtjg as the order price, since the condition no longer compares prices.
    if (command.command == TC_FOLLOW_FILL) {
        CCjInfo* fill = nullptr;
        const CTrustAccount* account = CurrentAccount();
        if (account != nullptr && account->FindOrderFill(m_condText, &fill)) {
            AfxMessageBox("指定跟隨的委託已經成交", MB_OK | MB_ICONWARNING);
            return;
        }
        command.cmpDirect = TC_CMP_SOURCE_FILLED;
        command.dynaIndex = -1;
        command.sourceHtxh = m_condText;
        command.wtjg = m_price;
    }
    command.stat = TC_STAT_ARMED;
    command.wtsl = static_cast<int>(m_lots);
    command.security = m_formSecurity;
    command.jysdm = m_exchangeCode;
    command.clientID = m_clientId;
    command.companyID = m_companyId;
    command.jybm = m_tradeCode;
    command.label = m_contractLabel;
    StoreCommand(command, "新增");
    RedrawCommands();
}

void CTrustDlg::OnAccountClicked(UINT)
{
    UpdateData(TRUE);
    const CTrustAccount* account = CurrentAccount();
    const bool bLoggedIn = account != nullptr && account->loggedIn;
    // Without a login both ids are emptied, which also makes OnMarketPrice and OnAddCommand return
    // at once.
    m_clientId = bLoggedIn ? account->clientID : "";
    m_companyId = bLoggedIn ? account->companyID : "";
    m_stClient.SetWindowText(m_clientId.c_str());
    if (bLoggedIn) {
        FillTradeCodes(m_exchangeCode, true);
        SetWindowText(("客戶號：" + m_clientId).c_str());
        OnTrustLots(0, 0);
    } else {
        CDialog& body = GetBody();
        body.SetDlgItemText(IDC_TRUST_AVAILABLE, "可用:");
        body.SetDlgItemText(IDC_TRUST_OPENABLE, "可開張數:");
        body.SetDlgItemText(IDC_TRUST_CLOSABLE, "可平:");
        m_cbTradeCode.ResetContent();
        CheckOrderLink(m_curAccount, true);
    }
    RedrawFunds();
    RedrawCommands();
    // The position list takes its rows from the current account, so the count has to follow the
    // switch; no account gives 0 rows.
    SetPositionCount(account != nullptr ? static_cast<int>(account->positions.size()) : 0);
    if (CWtcjDlg* orders = CProgramObject<CWtcjDlg>::Get()) {
        orders->RefreshFillList();
        orders->RefreshOrderList();
    }
}
