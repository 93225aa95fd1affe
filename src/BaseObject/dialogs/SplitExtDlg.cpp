/*
 * Shows the mode, three dates and three kinds of the securities' options and writes them back on
 * OK. OnInitDialog loads the members before the base call, whose data exchange puts them into the
 * controls, and OnOK reads them back the same way.
 */
#include "BaseObject/dialogs/SplitExtDlg.h"

#include "BaseObject/StkOptions.h"
#include "BaseObject/dialogs/DateExchange.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBoxDefs.h"
#include "res/SplitDialogRes.h"
#include "res/WidgetPictures.h"

namespace {

constexpr UINT IDS_TIME_ORDER = 64314;
constexpr int kTimeIds[3] = {IDC_SPLIT_DATE, IDC_SPLIT_TIME2, IDC_SPLIT_TIME3};
constexpr int kKindIds[3] = {IDC_SPLIT_KIND1, IDC_SPLIT_KIND2, IDC_SPLIT_KIND3};
// The order is the stored kind: the combo index goes into nSplitType as it is.
constexpr const char* kKindNames[3] = {"原始數據", "向前復權", "向後復權"};

}  // namespace

CSplitExtDlg::CSplitExtDlg(CWnd* pParentWnd) : CDialog(IDD_SPLIT_EXT, pParentWnd) {}

BOOL CSplitExtDlg::OnInitDialog()
{
    const tagSTK_OPTIONS options = GetStkOptions();
    // Any stored value but 1 becomes 0, so one of the two radio buttons is always selected.
    m_nMode = options.nExtSplitType == 1 ? 1 : 0;
    const time32_t now = Time32Now();
    for (int i = 0; i < 3; ++i) {
        // A stored time below 1 counts as unset and shows the current time.
        m_tTimes[i] = options.tSplitTime[i] < 1 ? now : options.tSplitTime[i];
        m_nKinds[i] = options.nSplitType[i];
        SetDatePickerRange(*this, kTimeIds[i]);
        for (const char* name : kKindNames)
            SendDlgItemMessage(kKindIds[i], CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    const BOOL result = CDialog::OnInitDialog();
    m_btnOK.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    return result;
}

void CSplitExtDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Radio(pDX, IDC_SPLIT_MODE_PIVOT, m_nMode);
    for (int i = 0; i < 3; ++i) {
        DDX_DateTime32(pDX, kTimeIds[i], m_tTimes[i]);
        DDX_CBIndex(pDX, kKindIds[i], m_nKinds[i]);
    }
}

void CSplitExtDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Starts from the current options so that fields this dialog does not show keep their values.
    tagSTK_OPTIONS options = GetStkOptions();
    options.nExtSplitType = m_nMode;
    for (int i = 0; i < 3; ++i) options.tSplitTime[i] = m_tTimes[i];
    SetStkOptions(options);
    // At this point the store holds the new mode and dates with the old kinds; a refusal returns
    // before the kinds are copied. Equal dates pass.
    if (m_tTimes[2] < m_tTimes[1]) {
        AfxMessageBox(LoadString(IDS_TIME_ORDER), MB_OK | MB_ICONWARNING);
        return;
    }
    for (int i = 0; i < 3; ++i) options.nSplitType[i] = m_nKinds[i];
    SetStkOptions(options);
    EndDialog(IDOK);
}
