/*
 * Puts the text from m_strText into the box when the dialog opens, then fits the box and the
 * button to the client area, both on opening and on later resizes.
 */
#include "screening/tradesys/dialogs/TradeReportDlg.h"

#include "platform/sys/MessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TradeSysDialogRes.h"

namespace {

constexpr int kBoxMargin = 1;
constexpr int kBottomBand = 35;  // under the box, for the button
constexpr int kButtonRight = 10;
constexpr int kButtonBottom = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CTradeReportDlg, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CTradeReportDlg::CTradeReportDlg(CWnd* pParent) : CDialog(IDD_TRADE_REPORT, pParent) {}

void CTradeReportDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TRADE_REPORT_TEXT, m_strText);
}

BOOL CTradeReportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RECT client{};
    GetClientRect(&client);
    OnSize(0, client.right, client.bottom);
    return TRUE;
}

void CTradeReportDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    CWnd* box = GetDlgItem(IDC_TRADE_REPORT_TEXT);
    CWnd* close = GetDlgItem(IDCANCEL);
    // WM_SIZE can arrive before the controls exist, so there may be nothing to move yet.
    if (!box || !close)
        return;
    // In a client area of 400 by 300 the box is 398 by 264 and ends at 265; a button of 75 by 23
    // then goes to (315, 272), inside the band below.
    box->MoveWindow(kBoxMargin, kBoxMargin, cx - 2 * kBoxMargin, cy - kBoxMargin - kBottomBand);
    RECT button{};
    close->GetWindowRect(&button);
    const int width = button.right - button.left;
    const int height = button.bottom - button.top;
    close->MoveWindow(cx - kButtonRight - width, cy - kButtonBottom - height, width, height);
}
