#include "trading/broker/dialogs/BatchOrder.h"

#include "platform/sys/MessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "res/BrokerDialogRes.h"

BEGIN_MESSAGE_MAP(CBatchOrder, CDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CBatchOrder::CBatchOrder() : CDialog(IDD_BATCH_ORDER, nullptr) {}

BOOL CBatchOrder::CreateModeless()
{
    return Create(IDD_BATCH_ORDER, nullptr);
}

void CBatchOrder::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BATCH_CONTRACT, m_strContract);
    DDX_Text(pDX, IDC_BATCH_TOTAL_LOTS, m_strTotalLots);
    DDX_Text(pDX, IDC_BATCH_OPEN_CLOSE, m_strOpenClose);
    DDX_Text(pDX, IDC_BATCH_BUY_SELL, m_strBuySell);
    DDX_Text(pDX, IDC_BATCH_PRICE, m_strPrice);
    DDX_Text(pDX, IDC_BATCH_HEDGE, m_strHedge);
    DDX_Text(pDX, IDC_BATCH_TRADE_CODE, m_strTradeCode);
    DDX_Text(pDX, IDC_BATCH_SENT, m_strSent);
    DDX_Text(pDX, IDC_BATCH_ACCEPTED, m_strAccepted);
    DDX_Text(pDX, IDC_BATCH_NEXT, m_strNextIn);
    DDX_Text(pDX, IDC_BATCH_LOTS, m_nLotsPerBatch);
    DDV_MinMaxInt(pDX, m_nLotsPerBatch, 1, kMaxLotsPerBatch);
    DDX_Text(pDX, IDC_BATCH_COUNT, m_strBatchCount);
    DDX_Text(pDX, IDC_BATCH_INTERVAL, m_nIntervalSeconds);
    DDV_MinMaxInt(pDX, m_nIntervalSeconds, 1, kMaxIntervalSeconds);
    DDX_Radio(pDX, IDC_BATCH_FIXED_PRICE, m_nPriceRule);
    DDX_Text(pDX, IDC_BATCH_LOG, m_strLog);
}

void CBatchOrder::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // Wherever the user moved it, it comes back in the middle of the work area.
    CRect rect;
    GetWindowRect(&rect);
    const int left = (GetSystemMetrics(SM_CXFULLSCREEN) - rect.Width()) / 2;
    const int top = (GetSystemMetrics(SM_CYFULLSCREEN) - rect.Height()) / 2;
    MoveWindow(left, top, rect.Width(), rect.Height(), TRUE);
    CDialog::OnShowWindow(bShow, nStatus);
}

void CBatchOrder::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_onStart)
        m_onStart();
}

void CBatchOrder::OnCancel()
{
    if (m_onCancel)
        m_onCancel();
    CDialog::OnCancel();
}
