#include "formulas/IndiRefreshSettingDlg.h"

#include "platform/ui/DataExchange.h"
#include "res/FormulaDialogRes.h"

CIndiRefreshSettingDlg::CIndiRefreshSettingDlg(CWnd* pParent) : COkCancelDlg(IDD_INDI_REFRESH, pParent) {}

void CIndiRefreshSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    // Read as a signed number, so a negative one meets the range message too.
    int seconds = static_cast<int>(m_nInterval);
    DDX_Text(pDX, IDC_REFRESH_SECONDS, seconds);
    DDV_MinMaxInt(pDX, seconds, 0, kMaxSeconds);
    if (pDX->m_bSaveAndValidate && !pDX->Failed())
        m_nInterval = static_cast<UINT>(seconds);
}
