#include "trading/broker/dialogs/CommisionDlg.h"

#include <memory>

#include "foundation/StdStringHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/BrokerDialogRes.h"
#include "trading/broker/Commission.h"

namespace {

constexpr int kColumnCount = 7;
constexpr int kFirstFeeColumn = 2;
// Ranges of the exchange rates.
constexpr float kMinUsdRate = 1;
constexpr float kMaxUsdRate = 30;
constexpr float kMinHkdRate = 0.5f;
constexpr float kMaxHkdRate = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CCommisionDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_FEE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_FEE_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_FEE_REMOVE, OnRemove)
    ON_NOTIFY(NM_DBLCLK, IDC_FEE_LIST, OnListDblClk)
END_MESSAGE_MAP()

CCommisionDlg::CCommisionDlg(CCommission& fees, std::vector<tagFEE_MARKET> markets, CWnd* pParentWnd)
    : COkCancelDlg(IDD_COMMISSION, pParentWnd),
      m_fees(fees),
      m_markets(std::move(markets)),
      m_fUsdRate(fees.m_fUsdRate),
      m_fHkdRate(fees.m_fHkdRate)
{
}

void CCommisionDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FEE_LIST, m_list);
    DDX_Text(pDX, IDC_FEE_USD_RATE, m_fUsdRate);
    DDV_MinMaxFloat(pDX, m_fUsdRate, kMinUsdRate, kMaxUsdRate);
    DDX_Text(pDX, IDC_FEE_HKD_RATE, m_fHkdRate);
    DDV_MinMaxFloat(pDX, m_fHkdRate, kMinHkdRate, kMaxHkdRate);
}

BOOL CCommisionDlg::OnInitDialog()
{
    const BOOL result = COkCancelDlg::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    InsertColumns();
    for (int i = 0; i < m_fees.GetSize(); ++i)
        if (CCommissionItem* item = m_fees.GetItem(i))
            InsertRow(m_list.GetItemCount(), item);
    return result;
}

void CCommisionDlg::InsertColumns()
{
    CRect rc;
    m_list.GetClientRect(&rc);
    const int w = (rc.Width() - 20) / kColumnCount;
    m_list.InsertColumn(0, "股票類別", LVCFMT_LEFT, w + 30);
    m_list.InsertColumn(1, "特徵碼", LVCFMT_LEFT, w - 5);
    const char* fees[] = {"交易稅", "手續費", "最低佣金", "過戶費", "附加費"};
    for (int i = 0; i < kColumnCount - kFirstFeeColumn; ++i)
        m_list.InsertColumn(kFirstFeeColumn + i, fees[i], LVCFMT_RIGHT, w - 5);
}

void CCommisionDlg::InsertRow(int row, CCommissionItem* item)
{
    m_list.InsertItem(row, item->m_strName.c_str());
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(item));
    ShowRow(row);
}

void CCommisionDlg::ShowRow(int row)
{
    const CCommissionItem* item = RowItem(row);
    if (!item) return;
    const float fees[] = {item->m_fTax, item->m_fCommission, item->m_fMinCommission, item->m_fTransferFee,
                          item->m_fSurcharge};
    m_list.SetItemText(row, 0, item->m_strName.c_str());
    m_list.SetItemText(row, 1, item->m_strPrefix.c_str());
    for (int i = 0; i < kColumnCount - kFirstFeeColumn; ++i)
        m_list.SetItemText(row, kFirstFeeColumn + i, FormatStdString("%.3f", fees[i]).c_str());
}

int CCommisionDlg::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

CCommissionItem* CCommisionDlg::RowItem(int row) const
{
    return row < 0 ? nullptr : reinterpret_cast<CCommissionItem*>(m_list.GetItemData(row));
}

void CCommisionDlg::OnAdd()
{
    auto item = std::make_unique<CCommissionItem>();
    CCommissionInputDlg input(*item, m_markets, this);
    if (input.DoModal() != IDOK) return;
    CCommissionItem* added = item.release();
    m_fees.Add(added);
    m_fees.Save();
    InsertRow(m_list.GetItemCount(), added);
}

void CCommisionDlg::OnModify()
{
    const int row = SelectedRow();
    CCommissionItem* item = RowItem(row);
    if (!item) return;
    CCommissionInputDlg input(*item, m_markets, this);
    if (input.DoModal() != IDOK) return;
    m_fees.Save();
    ShowRow(row);
}

void CCommisionDlg::OnListDblClk(NMHDR*, LRESULT* pResult)
{
    OnModify();
    *pResult = 0;
}

void CCommisionDlg::OnRemove()
{
    const int row = SelectedRow();
    CCommissionItem* item = RowItem(row);
    if (!item || AfxMessageBox(kFeeRemoveQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_list.DeleteItem(row);
    m_fees.Delete(item);
    // Written at once, as adding and changing are: a Cancel afterwards must not bring it back.
    m_fees.Save();
}

void CCommisionDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    m_fees.m_fUsdRate = m_fUsdRate;
    m_fees.m_fHkdRate = m_fHkdRate;
    m_fees.Save();
    EndDialog(IDOK);
}
