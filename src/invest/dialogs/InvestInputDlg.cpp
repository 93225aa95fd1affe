/*
 * Lets the user enter or edit one transaction of an account, and writes it back when OK passes the
 * checks. SetItem must run before the window opens: it takes the item, picks the page and prepares
 * the texts that OnInitDialog shows. Afterwards the controls drive each other through their change
 * messages: the code finds the security and sets the price, price and quantity set the total, and
 * the total sets the fee. m_bFilling silences these handlers while the dialog fills edits itself.
 * Validate reads the edits again and changes the item last, under the investment lock.
 */
#include "invest/dialogs/InvestInputDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/DateExchange.h"
#include "foundation/StdStringHelpers.h"
#include "invest/InvestLock.h"
#include "invest/Invester.h"
#include "invest/TradeFee.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "res/InvestDialogRes.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr int kCodeChars = 6;
constexpr int kTradeQuantity = 100;  // what a new trade proposes
// Twenty-four hours: the picture letters' "hh" would show an afternoon trade as a morning one.
constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
// A tab's position is its page number, and on the first four pages also the transaction type, so
// the order is fixed. Futures accounts have no bonus tab.
constexpr const char* kStockTabs[] = {"投入資金", "支取資金", "買入股票", "賣出股票", "分紅送配"};
constexpr const char* kFuturesTabs[] = {"投入資金", "支取資金", "期貨開倉", "期貨平倉"};
// The row number is stored as the item's direction: 0 long, 1 short.
constexpr const char* kDirectionNames[] = {"多倉", "空倉"};
constexpr double kFilled = 0.01;  // a page-4 value counts from here

// The edits 1712 to 1716 in the order of the dialog's texts.
constexpr int kEdits[] = {IDC_INV_PRICE, IDC_INV_TOTAL, IDC_INV_QUANTITY, IDC_INV_FEE, IDC_INV_SPARE};
// Holds as long as the five ids are consecutive: price 1712 gives 0 and fee 1715 gives 3.
int TextIndex(int nID) { return nID - IDC_INV_PRICE; }

// The labels of 1712, 1714, 1713 and 1715 on the trade and bonus pages.
struct tagPAGE_LABELS {
    const char* price;
    const char* quantity;
    const char* total;
    const char* fee;
};
constexpr tagPAGE_LABELS kBuyLabels{"買入價", "買入量", "成交總額", "交易費"};
constexpr tagPAGE_LABELS kSellLabels{"賣出價", "賣出量", "成交總額", "交易費"};
// The bonus page uses the same four edits with other meanings: price is the dividend, quantity the
// bonus shares, total the rights price and fee the rights shares. Validate and the account's
// calculation count on this pairing.
constexpr tagPAGE_LABELS kBonusLabels{"分紅(元)", "送股數(股)", "配股價(元)", "配股數(股)"};

// The controls of a security, shown from the buy page on.
constexpr int kSecurityControls[] = {
    IDC_INV_MARKET,         IDC_INV_MARKET_LABEL, IDC_INV_KEYBOARD,       IDC_INV_PICK,     IDC_INV_CODE,
    IDC_INV_CODE_LABEL,     IDC_INV_PRICE,        IDC_INV_PRICE_LABEL,    IDC_INV_QUANTITY, IDC_INV_QUANTITY_LABEL,
    IDC_INV_NAME,           IDC_INV_NAME_LABEL,   IDC_INV_FEE,            IDC_INV_FEE_LABEL,
};

std::string Fixed(double value, int decimals)
{
    return FormatStdString("%.*f", decimals, value);
}

}  // namespace

BEGIN_MESSAGE_MAP(CInvestInputDlg, COkCancelDlg)
    ON_NOTIFY(TCN_SELCHANGE, IDC_INV_TABS, OnTabChange)
    ON_EN_CHANGE(IDC_INV_CODE, OnCodeChange)
    ON_EN_CHANGE(IDC_INV_PRICE, OnPriceOrQuantityChange)
    ON_EN_CHANGE(IDC_INV_QUANTITY, OnPriceOrQuantityChange)
    ON_EN_CHANGE(IDC_INV_TOTAL, OnTotalChange)
    ON_BN_CLICKED(IDC_INV_KEYBOARD, OnKeyboard)
    ON_BN_CLICKED(IDC_INV_PICK, OnPickStk)
    ON_CBN_SELCHANGE(IDC_INV_MARKET, OnMarketChange)
END_MESSAGE_MAP()

CInvestInputDlg::CInvestInputDlg(CInvester* pAccount, BOOL bNew, CWnd* pParent)
    : COkCancelDlg(IDD_INVEST_INPUT, pParent), m_bNew(bNew), m_pAccount(pAccount)
{
}

bool CInvestInputDlg::IsFuturesAccount() const
{
    return m_pAccount->m_nKind == kInvestFuturesAccount;
}

// ---- before the window

void CInvestInputDlg::SetItem(CInvestItem* pItem)
{
    m_pItem = pItem;
    // The picker works with 32-bit times, so the stored time is forced into that range; a time of
    // 0 or below becomes the present.
    m_time = static_cast<time32_t>(std::clamp<LONGLONG>(pItem->m_time, 0, std::numeric_limits<time32_t>::max()));
    if (m_time == 0) m_time = Time32Now();
    // Dividend, bonus and rights are separate types above the trade pages, and all three share the
    // bonus page.
    m_nPage = std::min(pItem->m_nType, static_cast<int>(kPageBonus));
    m_stk = pItem->m_nType >= kInvestBuy ? pItem->m_stk : nullptr;
    m_pMarket = m_stk ? GetStkData()->GetMarket(m_stk->GetMarketIndex()) : nullptr;
    if (m_stk) m_strCode = m_stk->GetCode();
    PrepareTexts();
}

// Fills two copies of the edit texts. m_strTexts moves to and from the controls, while
// m_strPrepared stays as it is for ShowPage to restore an edited dividend, bonus or rights item.
void CInvestInputDlg::PrepareTexts()
{
    const CInvestItem& t = *m_pItem;
    float price = t.m_fPrice, quantity = t.m_fQuantity, amount = t.m_fAmount, fee = t.m_fFee;
    // A new trade proposes the current price: at 12.5 for 100 the total is 1250, with the fee to
    // match. This needs a security, so an item without one keeps its own figures.
    if (m_bNew && t.m_nType >= kInvestBuy && m_stk) {
        price = m_stk->GetCurPrice();
        quantity = kTradeQuantity;
        amount = price * kTradeQuantity;
        fee = CalcTradeFee(m_stk, price, kTradeQuantity, t.m_nType);
    }
    std::string* texts = m_strPrepared;
    for (int i = 0; i < 5; ++i) texts[i].clear();
    // Set for each type, then overwritten for rights, whose amount is a price per share and takes
    // the security's format.
    texts[TextIndex(IDC_INV_TOTAL)] = Fixed(amount, 2);
    switch (t.m_nType) {
    case kInvestBuy:
    case kInvestSell:
        texts[TextIndex(IDC_INV_PRICE)] = PriceText(price);
        texts[TextIndex(IDC_INV_QUANTITY)] = Fixed(quantity, 0);
        texts[TextIndex(IDC_INV_FEE)] = Fixed(fee, 2);
        break;
    case kInvestDividend: texts[TextIndex(IDC_INV_PRICE)] = Fixed(price, 2); break;
    case kInvestBonus: texts[TextIndex(IDC_INV_QUANTITY)] = Fixed(quantity, 0); break;
    case kInvestRights:
        texts[TextIndex(IDC_INV_TOTAL)] = PriceText(amount);
        texts[TextIndex(IDC_INV_FEE)] = Fixed(fee, 0);
        break;
    default: break;
    }
    for (int i = 0; i < 5; ++i) m_strTexts[i] = texts[i];
}

// Uses the security's own price format, or two decimals when there is no security or it gives no
// format.
std::string CInvestInputDlg::PriceText(float price) const
{
    const std::string format = m_stk ? m_stk->GetPriceFormat() : std::string();
    return FormatStdString(format.empty() ? "%.2f" : format.c_str(), price);
}

// ---- the window

void CInvestInputDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INV_PICK, m_btnPick);
    DDX_Control(pDX, IDC_INV_DIRECTION, m_direction);
    DDX_Control(pDX, IDC_INV_KEYBOARD, m_btnKeyboard);
    DDX_Control(pDX, IDC_INV_MARKET, m_market);
    DDX_Control(pDX, IDC_INV_TABS, m_tabs);
    DDX_DateTime32(pDX, IDC_INV_DATE, m_time);
    DDX_Text(pDX, IDC_INV_CODE, m_strCode);
    for (int id : kEdits) DDX_Text(pDX, id, m_strTexts[TextIndex(id)]);
}

BOOL CInvestInputDlg::OnInitDialog()
{
    // Filling the edits sends change messages; without the flag they would recalculate and
    // overwrite an edited item's stored total and fee.
    m_bFilling = true;
    COkCancelDlg::OnInitDialog();
    SetDatePickerRange(*this, IDC_INV_DATE);
    SendDlgItemMessage(IDC_INV_DATE, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(kDateFormat));
    SendDlgItemMessage(IDC_INV_CODE, EM_LIMITTEXT, kCodeChars);
    FillTabs();
    FillMarkets();
    for (const char* name : kDirectionNames) m_direction.AddString(name);
    m_tabs.SetCurSel(m_nPage);
    UpdateData(FALSE);
    if (m_stk) SetDlgItemText(IDC_INV_NAME, m_stk->GetName().c_str());
    m_bFilling = false;
    ShowPage();
    // FALSE, because ShowPage has set the focus already and TRUE would move it to the default
    // control.
    return FALSE;
}

void CInvestInputDlg::FillTabs()
{
    if (IsFuturesAccount())
        for (const char* text : kFuturesTabs) m_tabs.InsertItem(m_tabs.GetItemCount(), text);
    else
        for (const char* text : kStockTabs) m_tabs.InsertItem(m_tabs.GetItemCount(), text);
}

void CInvestInputDlg::FillMarkets()
{
    const CStkData* store = GetStkData();
    const int count = store ? store->GetMarketCount() : 0;
    for (int i = 0; i < count; ++i) {
        const CStkMarket* market = store->GetMarket(i);
        // A null market still gets a blank row, so that rows and market indexes agree where
        // SetCurSel is given a market index.
        const int row = m_market.AddString(market ? market->GetName().c_str() : "");
        m_market.SetItemData(row, static_cast<DWORD_PTR>(i));
    }
    if (m_stk) m_market.SetCurSel(m_stk->GetMarketIndex());
}

CStkMarket* CInvestInputDlg::SelectedMarket() const
{
    const int row = m_market.GetCurSel();
    const CStkData* store = GetStkData();
    return row >= 0 && store ? store->GetMarket(static_cast<int>(m_market.GetItemData(row))) : nullptr;
}

void CInvestInputDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    m_nPage = m_tabs.GetCurSel();
    ShowPage();
    *pResult = 0;
}

void CInvestInputDlg::ShowPage()
{
    const bool trade = IsTradePage();
    const bool direction = trade && IsFuturesAccount();
    GetDlgItem(IDC_INV_DIRECTION)->ShowWindow(direction ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_INV_DIRECTION_LABEL)->ShowWindow(direction ? SW_SHOW : SW_HIDE);
    if (direction) m_direction.SetCurSel(m_pItem->m_nDirection);
    ShowSecurityControls(m_nPage >= kPageBuy);
    SetLabels();
    // The edits are emptied since the trade pages give them other meanings. An item being edited
    // gets back just the fields of its own type, so switching tabs does not mix kinds.
    if (m_nPage == kPageBonus) {
        m_bFilling = true;
        for (int id : {IDC_INV_PRICE, IDC_INV_QUANTITY, IDC_INV_TOTAL, IDC_INV_FEE}) SetDlgItemText(id, "");
        if (!m_bNew && m_pItem->m_nType == kInvestDividend) SetDlgItemText(IDC_INV_PRICE, m_strPrepared[0].c_str());
        if (!m_bNew && m_pItem->m_nType == kInvestBonus)
            SetDlgItemText(IDC_INV_QUANTITY, m_strPrepared[TextIndex(IDC_INV_QUANTITY)].c_str());
        if (!m_bNew && m_pItem->m_nType == kInvestRights) {
            SetDlgItemText(IDC_INV_TOTAL, m_strPrepared[TextIndex(IDC_INV_TOTAL)].c_str());
            SetDlgItemText(IDC_INV_FEE, m_strPrepared[TextIndex(IDC_INV_FEE)].c_str());
        }
        m_bFilling = false;
    } else if (!trade && EditValue(IDC_INV_TOTAL) == 0) {
        m_bFilling = true;
        SetDlgItemText(IDC_INV_TOTAL, "");
        m_bFilling = false;
    }
    FocusFirstField();
    UpdateHint();
}

void CInvestInputDlg::ShowSecurityControls(bool bShow)
{
    // The total edit is not in the list, since the cash pages need it too.
    for (int id : kSecurityControls) GetDlgItem(id)->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CInvestInputDlg::SetLabels()
{
    if (m_nPage < kPageBuy) {
        SetDlgItemText(IDC_INV_TOTAL_LABEL, kInvestTypeNames[m_nPage]);
        return;
    }
    const tagPAGE_LABELS& labels = m_nPage == kPageBuy ? kBuyLabels : m_nPage == kPageSell ? kSellLabels : kBonusLabels;
    SetDlgItemText(IDC_INV_PRICE_LABEL, labels.price);
    SetDlgItemText(IDC_INV_QUANTITY_LABEL, labels.quantity);
    SetDlgItemText(IDC_INV_TOTAL_LABEL, labels.total);
    SetDlgItemText(IDC_INV_FEE_LABEL, labels.fee);
}

void CInvestInputDlg::FocusFirstField()
{
    const int id = m_nPage < kPageBuy ? IDC_INV_TOTAL : m_stk ? IDC_INV_PRICE : IDC_INV_CODE;
    GotoDlgCtrl(GetDlgItem(id));
}

void CInvestInputDlg::UpdateHint()
{
    std::string hint;
    if (m_nPage == kPageBuy) {
        const double price = EditValue(IDC_INV_PRICE);
        if (price > FLT_MIN) {
            double buyable = m_pAccount->m_fCash / price;
            // A margin ratio below 1 stretches the cash: 10000 at price 100 buys 100, and at a
            // ratio of 0.1 it buys 1000.
            if (m_pAccount->m_fMarginRatio < 1 && m_pAccount->m_fMarginRatio > 0) buyable /= m_pAccount->m_fMarginRatio;
            hint = FormatStdString(LoadResString(IDS_INV_BUYABLE).c_str(), double{m_pAccount->m_fCash}, buyable);
        }
    } else if (m_nPage >= kPageSell) {
        const CInvStkItem* holding = m_stk ? m_pAccount->FindHolding(m_stk) : nullptr;
        m_fHeld = holding ? static_cast<float>(holding->m_nQuantity) : 0;
        if (m_stk)
            hint = FormatStdString(LoadResString(IDS_INV_HELD).c_str(), m_stk->GetName().c_str(), double{m_fHeld});
    }
    SetDlgItemText(IDC_INV_HINT, hint.c_str());
}

// Text that is no number counts as 0, as do infinity and NaN, and anything after a leading number
// is ignored: "12x" gives 12.
double CInvestInputDlg::EditValue(int nID) const
{
    std::string text;
    GetDlgItemText(nID, text);
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

// ---- the user's changes

void CInvestInputDlg::OnCodeChange()
{
    if (m_bFilling) return;
    std::string code;
    GetDlgItemText(IDC_INV_CODE, code);
    // The chosen market's securities: the text is a code, nothing else. Before a market is
    // chosen every security's code counts (then a label), and the security's market is chosen.
    const CStkData* store = GetStkData();
    const CStkMarket* market = SelectedMarket();
    // Cleared first, so a code that matches nothing leaves no earlier security behind for the
    // total and fee.
    m_stk = nullptr;
    if (store && !code.empty()) m_stk = market ? store->FindStkInMarket(code, market) : store->FindStk(code, true);
    if (!m_stk) {
        SetDlgItemText(IDC_INV_NAME, "");
        return;
    }
    if (!market) {
        m_market.SetCurSel(m_stk->GetMarketIndex());
        // A label becomes the code, whose change shows the security in its market.
        if (m_stk->GetCode() != code) {
            SetDlgItemText(IDC_INV_CODE, m_stk->GetCode().c_str());
            return;
        }
    }
    m_pMarket = SelectedMarket();
    SetDlgItemText(IDC_INV_NAME, m_stk->GetName().c_str());
    // This sets off the price, total and fee handlers in turn, which need m_stk to be set by now.
    if (IsTradePage()) SetDlgItemText(IDC_INV_PRICE, PriceText(m_stk->GetCurPrice()).c_str());
    UpdateHint();
}

void CInvestInputDlg::OnPriceOrQuantityChange()
{
    if (m_bFilling || !IsTradePage()) return;
    if (!m_stk) {
        AfxMessageBox(LoadResString(IDS_INV_NEED_STK), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Writing the total makes OnTotalChange work out the fee, so no fee is computed here.
    SetDlgItemText(IDC_INV_TOTAL, Fixed(EditValue(IDC_INV_PRICE) * EditValue(IDC_INV_QUANTITY), 2).c_str());
    UpdateHint();
}

void CInvestInputDlg::OnTotalChange()
{
    // Futures accounts are left out, so a fee typed there stays.
    if (m_bFilling || !IsTradePage() || IsFuturesAccount() || !m_stk) return;
    // The fee of the total as typed, at the typed quantity.
    const int quantity = static_cast<int>(EditValue(IDC_INV_QUANTITY));
    // The price follows from the total: 1050 for 100 gives 10.5, even if the price edit says
    // otherwise. A quantity of 0 cannot divide, so the typed price serves.
    const double price = quantity > 0 ? EditValue(IDC_INV_TOTAL) / quantity : EditValue(IDC_INV_PRICE);
    // The page number serves as the type: 2 for buy, 3 for sell.
    const float fee = CalcTradeFee(m_stk, static_cast<float>(price), quantity, m_nPage);
    SetDlgItemText(IDC_INV_FEE, Fixed(fee, 2).c_str());
}

void CInvestInputDlg::ShowStk(const StkHandle& stk)
{
    // The market goes first, because the code's handler searches the selected market.
    m_market.SetCurSel(stk->GetMarketIndex());
    m_pMarket = SelectedMarket();
    // The code's change finds it in its market and shows it.
    SetDlgItemText(IDC_INV_CODE, stk->GetCode().c_str());
}

void CInvestInputDlg::OnKeyboard()
{
    tagKBD_WIZARD_CHOICE choice;
    if (KeyboardWizardOnChar(*this, 0, 1, KBD_OPEN_EMPTY, KBD_STK, FALSE, choice) && choice.nKind == KBD_STK
        && choice.stk)
        ShowStk(choice.stk);
}

void CInvestInputDlg::OnPickStk()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK) return;
    if (const StkHandle stk = picker.GetSelectedStock()) ShowStk(stk);
}

void CInvestInputDlg::OnMarketChange()
{
    std::string code;
    GetDlgItemText(IDC_INV_CODE, code);
    if (code.empty()) return;
    m_pMarket = SelectedMarket();
    const CStkData* store = GetStkData();
    // The same code may be another security in another market, or none, which blanks the name.
    m_stk = store ? store->FindStkInMarket(code, m_pMarket) : nullptr;
    SetDlgItemText(IDC_INV_NAME, m_stk ? m_stk->GetName().c_str() : "");
    UpdateHint();
}

// ---- OK

void CInvestInputDlg::OnOK()
{
    if (Validate()) EndDialog(IDOK);
}

// Shows the message and returns FALSE so callers can return it directly; it turns into false in
// the bool checks and into kind 0 in BonusKind, which Validate takes as refused.
BOOL CInvestInputDlg::Refuse(int nIDC, UINT nIDS)
{
    RefuseField(nIDC, LoadResString(nIDS));
    return FALSE;
}

// The tests come before the first change to the item, so a refusal leaves it as it was.
BOOL CInvestInputDlg::Validate()
{
    if (!UpdateData(TRUE)) return FALSE;
    const double amount = EditValue(IDC_INV_TOTAL);
    int type = m_nPage;
    StkHandle stk;
    double a = 0, b = 0, c = 0;
    if (m_nPage >= kPageBuy) {
        if (!CheckSecurity()) return FALSE;
        // Looked up again from what the controls hold now; CheckSecurity has just made sure it is
        // found.
        stk = GetStkData()->FindStkInMarket(m_strCode, SelectedMarket());
        a = EditValue(IDC_INV_PRICE);
        b = EditValue(IDC_INV_QUANTITY);
        c = EditValue(IDC_INV_FEE);
        if (m_nPage == kPageBonus) {
            m_stk = stk;
            type = BonusKind(a, b, amount, c);
            if (type == 0) return FALSE;
        } else {
            if (a <= 0) return Refuse(IDC_INV_PRICE, IDS_INV_BAD_PRICE);
            // Tested after truncation, because the holdings count whole units: 0.5 is refused.
            if (std::trunc(b) <= 0) return Refuse(IDC_INV_QUANTITY, IDS_INV_BAD_QUANTITY);
            // CheckHolding looks at m_stk, so it must be set before.
            m_stk = stk;
            if (m_nPage == kPageSell && !IsFuturesAccount() && !CheckHolding(b)) return FALSE;
        }
    } else if (amount <= 0) {
        return Refuse(IDC_INV_TOTAL, IDS_INV_BAD_AMOUNT);
    }
    std::unique_lock lock(GetInvestLock());
    CInvestItem& t = *m_pItem;
    if (m_nPage >= kPageBuy) {
        t.m_fPrice = static_cast<float>(a);
        t.m_fQuantity = static_cast<float>(b);
        t.m_fFee = static_cast<float>(c);
        // No selection comes back as -1 and is taken as long.
        if (IsFuturesAccount()) t.m_nDirection = std::max(m_direction.GetCurSel(), 0);
    }
    // For a deposit or withdrawal the handle is empty, as those belong to no security.
    t.SetStk(stk);
    t.m_nType = type;
    t.m_time = m_time;
    t.m_fAmount = static_cast<float>(amount);
    return TRUE;
}

bool CInvestInputDlg::CheckSecurity()
{
    if (m_strCode.empty()) return Refuse(IDC_INV_CODE, IDS_INV_NEED_CODE);
    if (!SelectedMarket()) return Refuse(IDC_INV_MARKET, IDS_INV_NEED_MARKET);
    if (!GetStkData()->FindStkInMarket(m_strCode, SelectedMarket())) return Refuse(IDC_INV_CODE, IDS_INV_NO_SUCH_CODE);
    return true;
}

// Exactly one kind may be filled in, as an item carries one type: dividend 50 with 10 bonus shares
// counts two and is refused. Returns the transaction type, or 0 after a refusal.
int CInvestInputDlg::BonusKind(double dividend, double bonus, double rightsPrice, double rightsShares)
{
    int kinds = 0, kind = 0;
    if (std::fabs(dividend) > kFilled) {
        ++kinds;
        kind = kInvestDividend;
    }
    if (std::fabs(bonus) > kFilled) {
        ++kinds;
        kind = kInvestBonus;
    }
    if (std::fabs(rightsPrice) > kFilled || rightsShares > kFilled) {
        ++kinds;
        kind = kInvestRights;
        if (std::fabs(rightsPrice) > kFilled && rightsShares < kFilled) return Refuse(IDC_INV_FEE, IDS_INV_NEED_RIGHTS_SHARES);
        if (rightsShares > FLT_MIN && std::fabs(rightsPrice) < kFilled)
            return Refuse(IDC_INV_TOTAL, IDS_INV_NEED_RIGHTS_PRICE);
        // The rights are paid from the account's cash: 200 shares at 5 need 1000.
        if (m_pAccount->m_fCash < rightsPrice * rightsShares) return Refuse(IDC_INV_FEE, IDS_INV_SHORT_OF_CASH);
    }
    if (kinds == 0) return Refuse(IDC_INV_PRICE, IDS_INV_NEED_BONUS);
    if (kinds > 1) return Refuse(IDC_INV_PRICE, IDS_INV_ONE_BONUS);
    return kind;
}

// Example: 300 held after an earlier sell of 200. Editing that sell adds its 200 back, so up to
// 500 pass, while a new sell is limited to 300.
bool CInvestInputDlg::CheckHolding(double quantity)
{
    const CInvStkItem* holding = m_pAccount->FindHolding(m_stk);
    double held = holding ? holding->m_nQuantity : 0;
    // An edited sell already took its own shares out of the holding.
    if (!m_bNew && m_pItem->m_nType == kInvestSell && m_pItem->m_stk == m_stk) held += std::trunc(m_pItem->m_fQuantity);
    if (std::trunc(quantity) <= held) return true;
    return Refuse(IDC_INV_QUANTITY, IDS_INV_OVERSOLD);
}
