#include "trading/broker/dialogs/CommissionInputDlg.h"

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/BrokerDialogRes.h"
#include "trading/broker/CommissionItem.h"

namespace {

constexpr const char* kDirections[] = {"買賣", "買入", "賣出"};
// Limits of the costs: percents up to 10, the others up to 100.
constexpr float kMaxRate = 10;
constexpr float kMaxAmount = 100;

bool IsStorable(const std::string& text)
{
    bool lossy = false;
    Utf8ToCp950(text, &lossy);
    return !lossy;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCommissionInputDlg, COkCancelDlg)
    ON_CBN_SELCHANGE(IDC_FEE_MARKET, OnMarketChange)
END_MESSAGE_MAP()

CCommissionInputDlg::CCommissionInputDlg(CCommissionItem& item, std::vector<tagFEE_MARKET> markets,
                                         CWnd* pParentWnd)
    : COkCancelDlg(IDD_COMMISSION_INPUT, pParentWnd),
      m_item(item),
      m_markets(std::move(markets)),
      m_strName(item.m_strName),
      m_strPrefix(item.m_strPrefix),
      m_fTax(item.m_fTax),
      m_fCommission(item.m_fCommission),
      m_fMinCommission(item.m_fMinCommission),
      m_fTransferFee(item.m_fTransferFee),
      m_fSurcharge(item.m_fSurcharge)
{
}

std::vector<tagFEE_MARKET> CCommissionInputDlg::StoreMarkets()
{
    std::vector<tagFEE_MARKET> markets;
    if (const CStkData* store = GetStkData())
        for (int i = 0; i < store->GetMarketCount(); ++i)
            if (const CStkMarket* market = store->GetMarket(i))
                markets.push_back({market->GetName(), market->m_nMaxCodeLength});
    return markets;
}

void CCommissionInputDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FEE_MARKET, m_market);
    DDX_Control(pDX, IDC_FEE_DIRECTION, m_direction);
    DDX_Text(pDX, IDC_FEE_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, CCommissionItem::kMaxNameBytes);
    DDX_Text(pDX, IDC_FEE_PREFIX, m_strPrefix);
    DDV_MaxChars(pDX, m_strPrefix, CCommissionItem::kMaxPrefixBytes);
    DDX_Text(pDX, IDC_FEE_TAX, m_fTax);
    DDV_MinMaxFloat(pDX, m_fTax, 0, kMaxRate);
    DDX_Text(pDX, IDC_FEE_COMMISSION, m_fCommission);
    DDV_MinMaxFloat(pDX, m_fCommission, 0, kMaxRate);
    DDX_Text(pDX, IDC_FEE_MIN_COMMISSION, m_fMinCommission);
    DDV_MinMaxFloat(pDX, m_fMinCommission, 0, kMaxAmount);
    DDX_Text(pDX, IDC_FEE_TRANSFER, m_fTransferFee);
    DDV_MinMaxFloat(pDX, m_fTransferFee, 0, kMaxAmount);
    DDX_Text(pDX, IDC_FEE_SURCHARGE, m_fSurcharge);
    DDV_MinMaxFloat(pDX, m_fSurcharge, 0, kMaxAmount);
}

BOOL CCommissionInputDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    for (const tagFEE_MARKET& market : m_markets) m_market.AddString(market.strName.c_str());
    m_market.SetCurSel(m_item.m_nMarket);
    for (const char* direction : kDirections) m_direction.AddString(direction);
    m_direction.SetCurSel(m_item.m_nDirection);
    ShowCodeLength();
    GotoDlgCtrl(GetDlgItem(IDC_FEE_NAME));
    return FALSE;
}

void CCommissionInputDlg::OnMarketChange()
{
    ShowCodeLength();
}

void CCommissionInputDlg::ShowCodeLength()
{
    const int market = m_market.GetCurSel();
    const bool known = market >= 0 && market < static_cast<int>(m_markets.size());
    SetDlgItemText(IDC_FEE_CODE_LENGTH,
                   known ? FormatStdString("%d", m_markets[static_cast<size_t>(market)].nCodeLength).c_str() : "");
}

bool CCommissionInputDlg::CheckStorableTexts()
{
    if (!IsStorable(m_strName)) {
        RefuseField(IDC_FEE_NAME, kFeeTextNotStorable);
        return false;
    }
    if (!IsStorable(m_strPrefix)) {
        RefuseField(IDC_FEE_PREFIX, kFeeTextNotStorable);
        return false;
    }
    return true;
}

void CCommissionInputDlg::OnOK()
{
    if (!UpdateData(TRUE) || !CheckStorableTexts())
        return;
    m_item.m_strName = m_strName;
    m_item.m_strPrefix = m_strPrefix;
    m_item.m_fTax = m_fTax;
    m_item.m_fCommission = m_fCommission;
    m_item.m_fMinCommission = m_fMinCommission;
    m_item.m_fTransferFee = m_fTransferFee;
    m_item.m_fSurcharge = m_fSurcharge;
    // A market the store no longer has stays as it was stored.
    const int market = m_market.GetCurSel();
    if (market >= 0 && market < static_cast<int>(m_markets.size())) {
        m_item.m_nMarket = market;
        m_item.m_nCodeLength = m_markets[static_cast<size_t>(market)].nCodeLength;
    }
    if (m_direction.GetCurSel() >= 0)
        m_item.m_nDirection = m_direction.GetCurSel();
    EndDialog(IDOK);
}
