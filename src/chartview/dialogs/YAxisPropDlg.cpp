/*
 * Edits the limits and units of a price axis, or hands them over to the bars. OnFollowBars keeps
 * the controls in step with its check box, both at start and on every click, and OnOK closes the
 * dialog only when the exchange succeeds and IsScaleSound accepts the values. The results stay in
 * the public members for the caller.
 */
#include "chartview/dialogs/YAxisPropDlg.h"

#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/ChartViewDialogRes.h"
#include "res/WidgetPictures.h"

namespace {

constexpr UINT IDS_BAD_SCALE = 65126;
constexpr float kMinUnit = 1e-6f;
// The four check boxes and their four edits, which OnFollowBars enables or disables together.
constexpr int kScaleItems[] = {IDC_YAXIS_FIXED_MAX, IDC_YAXIS_FIXED_MIN, IDC_YAXIS_MAJOR_UNIT, IDC_YAXIS_MINOR_UNIT,
                               IDC_YAXIS_MAX,       IDC_YAXIS_MIN,       IDC_YAXIS_MAJOR,      IDC_YAXIS_MINOR};

}  // namespace

BEGIN_MESSAGE_MAP(CYAxisPropDlg, CDialog)
    ON_BN_CLICKED(IDC_YAXIS_FOLLOW_BARS, OnFollowBars)
END_MESSAGE_MAP()

CYAxisPropDlg::CYAxisPropDlg(CWnd* pParentWnd) : CDialog(IDD_YAXIS_PROP, pParentWnd) {}

BOOL CYAxisPropDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    m_btnOK.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    // Gives the controls the right enabled state for the loaded m_bFollowBars, before any click.
    OnFollowBars();
    return result;
}

void CYAxisPropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Check(pDX, IDC_YAXIS_FIXED_MAX, m_bFixedMax);
    DDX_Check(pDX, IDC_YAXIS_FIXED_MIN, m_bFixedMin);
    DDX_Check(pDX, IDC_YAXIS_MAJOR_UNIT, m_bMajorUnit);
    DDX_Check(pDX, IDC_YAXIS_MINOR_UNIT, m_bMinorUnit);
    DDX_Text(pDX, IDC_YAXIS_MAX, m_fMax);
    DDX_Text(pDX, IDC_YAXIS_MIN, m_fMin);
    DDX_Text(pDX, IDC_YAXIS_MAJOR, m_fMajorUnit);
    DDX_Text(pDX, IDC_YAXIS_MINOR, m_fMinorUnit);
    DDX_Check(pDX, IDC_YAXIS_FOLLOW_BARS, m_bFollowBars);
}

void CYAxisPropDlg::OnFollowBars()
{
    UpdateData(TRUE);
    for (int id : kScaleItems)
        if (CWnd* pItem = GetDlgItem(id))
            pItem->EnableWindow(!m_bFollowBars);
    if (m_bFollowBars) {
        // Clears the four checks but keeps the numbers; unticking the box later does not bring the
        // checks back.
        m_bFixedMax = m_bFixedMin = m_bMajorUnit = m_bMinorUnit = 0;
        UpdateData(FALSE);
    }
}

bool CYAxisPropDlg::IsScaleSound() const
{
    // Both limits are compared even if only one is fixed, so 10 and 10 fail. The negated form also
    // refuses a NaN.
    if ((m_bFixedMax || m_bFixedMin) && !(m_fMin < m_fMax))
        return false;
    // A unit matters only while one is fixed; the edits are disabled otherwise.
    return !(m_bMajorUnit || m_bMinorUnit) || (m_fMinorUnit < m_fMajorUnit && m_fMajorUnit >= kMinUnit);
}

void CYAxisPropDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!IsScaleSound()) {
        AfxMessageBox(LoadString(IDS_BAD_SCALE));
        return;
    }
    EndDialog(IDOK);
}
