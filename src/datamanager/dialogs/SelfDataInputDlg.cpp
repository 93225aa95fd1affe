#include "datamanager/dialogs/SelfDataInputDlg.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "datamanager/dialogs/LocalDay.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/SelfDataDialogRes.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr UINT IDS_UNKNOWN_STOCK = 64485;  // "請輸入股票代碼"

}  // namespace

BEGIN_MESSAGE_MAP(CSelfDataInputDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_SDI_PICK, OnPick)
END_MESSAGE_MAP()

CSelfDataInputDlg::CSelfDataInputDlg(bool dateMode, CWnd* pParentWnd)
    : COkCancelDlg(IDD_SELF_DATA_INPUT, pParentWnd), m_bDateMode(dateMode)
{
}

void CSelfDataInputDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SDI_DATE, m_date);
    DDX_Text(pDX, IDC_SDI_LABEL, m_strLabel);
    DDV_MaxChars(pDX, m_strLabel, kLabelChars);
    DDX_Text(pDX, IDC_SDI_VALUE, m_strValue);
    DDV_MaxChars(pDX, m_strValue, kValueChars);
}

BOOL CSelfDataInputDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    m_date.SetTime(static_cast<long long>(LocalDayStart(Time32Now())));
    m_date.ShowWindow(m_bDateMode ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_SDI_LABEL)->ShowWindow(m_bDateMode ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_SDI_PICK)->ShowWindow(m_bDateMode ? SW_HIDE : SW_SHOW);
    SetDlgItemText(IDC_SDI_CAPTION, m_bDateMode ? "日期" : "股票");
    return TRUE;
}

void CSelfDataInputDlg::OnPick()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK || picker.GetSelectedStock() == nullptr)
        return;
    SetDlgItemText(IDC_SDI_LABEL, picker.GetSelectedStock()->GetStkLabel().c_str());
}

void CSelfDataInputDlg::OnOK()
{
    if (!UpdateData(TRUE) || m_strValue.empty())
        return;
    if (m_bDateMode) {
        long long picked = 0;
        m_date.GetTime(picked);
        m_tDate = LocalDayStart(static_cast<time32_t>(picked));
    } else {
        const CStkData* store = GetStkData();
        m_stk = store != nullptr ? store->FindStkById(m_strLabel) : nullptr;
        if (m_stk == nullptr) {
            AfxMessageBox(LoadResString(IDS_UNKNOWN_STOCK));
            return;
        }
    }
    EndDialog(IDOK);
}
