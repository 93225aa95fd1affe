/*
 * Shows an account's figures and pie chart and carries the edited settings back to it. SetAccount
 * copies the remark, creation time and margin into members, and OnInitDialog moves them to the
 * controls and adds what it reads from the account directly. The summary has to come before the
 * pie, which divides by the account's totals. A click on a pie mode reads the controls into the
 * members and redraws, without touching the account. OK goes through Apply, which checks the input
 * first, then writes under the invest lock and recalculates where a setting calls for it.
 */
#include "invest/dialogs/InvesterPropertyDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <mutex>

#include "BaseObject/Stk.h"
#include "BaseObject/dialogs/DateExchange.h"
#include "foundation/StdStringHelpers.h"
#include "invest/InvestLock.h"
#include "invest/Invester.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/InvestDialogRes.h"
#include "settings/ColorFontSchemes.h"

namespace {

// The pieces take scheme colours 24 to 39, sixteen in all, before they repeat.
constexpr int kFirstPieColour = 24;
constexpr int kLastPieColour = 39;
// The position in this list is what gets stored as the account's kind, so the order must not
// change.
constexpr const char* kKindNames[] = {"股票類", "期貨類"};
constexpr const char* kRemarkRefused = "備註中含有無法保存的字元";

std::string Money(double value)
{
    return FormatStdString("%.2f", value);
}

std::string Percent(double value)
{
    return FormatStdString("%.2f%%", value);
}

// The share of the whole in whole degrees, truncated.
int Degrees(double value, double whole)
{
    // For example 333 of 1000 is 119.88 and gives 119. Clamping before the cast keeps a huge ratio
    // within int, and callers narrow the result further. The whole must not be zero; both callers
    // check that first.
    return static_cast<int>(std::clamp(value / whole * 360.0, -1.0, 361.0));
}

time32_t ToTime32(LONGLONG t)
{
    // Negative times become 0 and times beyond the 32-bit range become its largest value, instead
    // of wrapping round.
    return static_cast<time32_t>(std::clamp<LONGLONG>(t, 0, std::numeric_limits<time32_t>::max()));
}

}  // namespace

// The three pie buttons need consecutive ids in the order of EPieMode, since DDX_Radio turns the
// checked button into its position in the group.
BEGIN_MESSAGE_MAP(CInvesterPropertyDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_INV_PIE_MODE, OnPieMode)
    ON_BN_CLICKED(IDC_INV_PIE_MODE + 1, OnPieMode)
    ON_BN_CLICKED(IDC_INV_PIE_MODE + 2, OnPieMode)
END_MESSAGE_MAP()

CInvesterPropertyDlg::CInvesterPropertyDlg(CWnd* pParent) : COkCancelDlg(IDD_INVESTER_PROPERTY, pParent) {}

void CInvesterPropertyDlg::SetAccount(CInvester* pAccount)
{
    m_pAccount = pAccount;
    m_timeCreated = ToTime32(pAccount->m_timeCreated);
    m_strRemark = pAccount->m_strRemark;
    // Rounded: a stored 0.29 is 28.99998 percent, which truncation would save back as 28.
    m_nMarginPercent = static_cast<UINT>(std::max(0L, std::lround(pAccount->m_fMarginRatio * 100)));
}

void CInvesterPropertyDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INV_KIND, m_kind);
    DDX_Control(pDX, IDC_INV_CURRENCY, m_currency);
    DDX_Text(pDX, IDC_INV_REMARK, m_strRemark);
    DDX_DateTime32(pDX, IDC_INV_CREATED, m_timeCreated);
    // Read before the margin is checked, so a click on a pie mode takes effect even while the
    // margin field holds a refused value.
    DDX_Radio(pDX, IDC_INV_PIE_MODE, m_nPieMode);
    DDX_Text(pDX, IDC_INV_MARGIN, m_nMarginPercent);
    // 0 stands for 100.
    if (m_nMarginPercent != 0) DDV_MinMaxUInt(pDX, m_nMarginPercent, 1, 100);
    DDX_Check(pDX, IDC_INV_HIDE_CLOSED, m_bHideClosed);
}

BOOL CInvesterPropertyDlg::OnInitDialog()
{
    // Set before the base class call, which makes the first transfer from members to controls.
    m_bHideClosed = m_pAccount->m_bHideClosed ? TRUE : FALSE;
    COkCancelDlg::OnInitDialog();
    SetDatePickerRange(*this, IDC_INV_CREATED);
    // Transfers the values once more now that the date picker has its range.
    UpdateData(FALSE);
    m_pie.SubclassDlgItem(IDC_INV_PIE, this);
    for (const char* name : kKindNames) m_kind.AddString(name);
    // The entries must be in the box before one can be selected.
    m_kind.SetCurSel(m_pAccount->m_nKind);
    for (const char* name : kInvestCurrencyNames) m_currency.AddString(name);
    m_currency.SetCurSel(m_pAccount->m_nCurrency);
    ShowSummary();
    FillPie();
    return TRUE;
}

void CInvesterPropertyDlg::ShowSummary()
{
    CInvester& a = *m_pAccount;
    // Brings the totals up to date; the figures below and both pies read them from the account.
    a.Summarize();
    SetDlgItemText(IDC_INV_NAME, a.m_strName.c_str());
    // The order here is the order of the controls: each text goes to the next id, starting at
    // IDC_INV_NET_DEPOSIT. Adding or moving a figure means changing the dialog's ids as well.
    const std::string figures[] = {
        Money(a.m_fNetDeposit),  Money(a.m_fHoldingCost), Money(a.m_fMarketValue),
        Money(a.m_fCash),        Money(double{a.m_fMarketValue} + a.m_fCash),
        FormatStdString("%d", a.m_nHeldCount),
        Money(a.m_fHistProfit),  Percent(a.m_fHistRate),  Money(a.m_fOpenProfit),
        Percent(a.m_fOpenRate),  Money(double{a.m_fOpenProfit} + a.m_fHistProfit),
    };
    int id = IDC_INV_NET_DEPOSIT;
    for (const std::string& text : figures) SetDlgItemText(id++, text.c_str());
}

void CInvesterPropertyDlg::OnPieMode()
{
    UpdateData(TRUE);
    FillPie();
}

void CInvesterPropertyDlg::FillPie()
{
    m_pie.Reset();
    const COLORREF crText = SchemeColors()[0];
    if (m_nPieMode == kTotalAssets) FillAssetsPie(crText);
    else FillHoldingsPie(crText);
    m_pie.Invalidate();
}

void CInvesterPropertyDlg::FillAssetsPie(COLORREF crText)
{
    const double marketValue = m_pAccount->m_fMarketValue;
    const double total = marketValue + m_pAccount->m_fCash;
    // With less than 1 in total the pie stays empty, which also keeps the division away from zero
    // or a negative whole.
    if (total < 1) return;
    // 750 in the market and 250 in cash give 270 and 90 degrees. With 1200 and a cash debt of 200
    // the ratio passes the full circle, so the market value takes all 360 and cash gets 0.
    const int angle = std::clamp(Degrees(marketValue, total), 1, 360);
    m_pie.AddPiece(SchemeColors()[kFirstPieColour], crText, angle, "市值");
    m_pie.AddPiece(SchemeColors()[kFirstPieColour + 1], crText, 360 - angle, "現金");
}

double CInvesterPropertyDlg::PieValue(const CInvStkItem& holding) const
{
    // The cost is per unit, hence the multiplication. In the other mode a holding without a stock
    // has no price and counts as 0.
    if (m_nPieMode == kInvested) return double{holding.m_fCost} * holding.m_nQuantity;
    return holding.m_stk ? double{holding.m_stk->GetCurPrice()} * holding.m_nQuantity : 0.0;
}

void CInvesterPropertyDlg::FillHoldingsPie(COLORREF crText)
{
    const CInvStkArray& holdings = m_pAccount->m_holdings;
    // These pointers are borrowed from the account and collected afresh on each fill; they hold
    // only until its holdings change.
    m_holdings.clear();
    for (int i = 0; i < holdings.GetSize(); ++i) m_holdings.push_back(holdings.GetItem(i));
    // Largest first, so the pieces run in descending order; holdings of equal value keep the
    // account's order.
    std::stable_sort(m_holdings.begin(), m_holdings.end(),
                     [this](const CInvStkItem* a, const CInvStkItem* b) { return PieValue(*a) > PieValue(*b); });
    const double total = m_nPieMode == kInvested ? m_pAccount->m_fHoldingCost : m_pAccount->m_fMarketValue;
    // Nothing to share out: no piece rather than a division by zero.
    if (total < FLT_MIN) return;
    int colour = kFirstPieColour;
    for (const CInvStkItem* holding : m_holdings) {
        if (holding->m_nQuantity <= 0) continue;
        // A holding of 1 in 1000 works out at 0.36 degrees, truncated to 0, and is raised to 1 so
        // that it still gets a piece. Because of truncation and this minimum the angles need not
        // add up to exactly 360.
        const int angle = std::max(Degrees(PieValue(*holding), total), 1);
        m_pie.AddPiece(SchemeColors()[colour], crText, angle, holding->m_stk ? holding->m_stk->GetName() : "");
        colour = colour == kLastPieColour ? kFirstPieColour : colour + 1;
    }
}

void CInvesterPropertyDlg::OnOK()
{
    // The dialog stays open when Apply refuses a value, so the user can correct it.
    if (Apply()) EndDialog(IDOK);
}

BOOL CInvesterPropertyDlg::Apply()
{
    if (!UpdateData(TRUE)) return FALSE;
    bool lossy = false;
    // The converted text is dropped; the call only tells whether the remark survives code page
    // 950.
    Utf8ToCp950(m_strRemark, &lossy);
    if (lossy) {
        RefuseField(IDC_INV_REMARK, kRemarkRefused);
        return FALSE;
    }
    CInvester& a = *m_pAccount;
    // Worked out before the account's flag is overwritten below, since the rebuild at the end
    // still needs to know whether it changed.
    const bool hideChanged = (a.m_bHideClosed != 0) != (m_bHideClosed != 0);
    {
        // The lock covers the writes and the removal of closed holdings, and is released before
        // any recalculation.
        std::unique_lock lock(GetInvestLock());
        a.m_bHideClosed = m_bHideClosed;
        if (hideChanged && m_bHideClosed) a.RemoveEmptyHoldings(TRUE);
        a.m_timeCreated = m_timeCreated;
        a.m_strRemark = m_strRemark;
        // GetCurSel gives -1 when nothing is selected, which is stored as the first entry.
        a.m_nKind = std::max(m_kind.GetCurSel(), 0);
        // 35 is stored as 0.35, and both 0 and 100 as 1.0.
        a.m_fMarginRatio = (m_nMarginPercent == 0 ? 100 : m_nMarginPercent) / 100.0f;
        a.m_nCurrency = std::max(m_currency.GetCurSel(), 0);
        a.m_bModified = TRUE;
    }
    // Closed holdings come back with the rebuild; a futures account's cash follows its margin.
    if ((hideChanged && !m_bHideClosed) || a.m_nKind == kInvestFuturesAccount) a.Recalculate();
    return TRUE;
}
