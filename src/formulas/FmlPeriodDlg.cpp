/*
 * Copies the formula's excluded-period bits and default period into dialog fields, shows them as
 * check boxes and a combo box, and writes them back on OK. SetFormula has to run before the dialog
 * opens, since OnInitDialog shows what it has read.
 */
#include "formulas/FmlPeriodDlg.h"

#include "formulas/Formula.h"
#include "platform/res/ResString.h"
#include "platform/ui/DataExchange.h"
#include "res/FormulaDialogRes.h"

namespace {

constexpr UINT IDS_FIRST_PERIOD_NAME = 63112;  // "分筆成交", then one per kind

}  // namespace

CFmlPeriodDlg::CFmlPeriodDlg(CWnd* pParent) : COkCancelDlg(IDD_FML_PERIOD, pParent) {}

void CFmlPeriodDlg::SetFormula(CFormula* formula)
{
    m_pFormula = formula;
    if (formula == nullptr)
        return;
    for (int i = 0; i < kPeriodBoxes; ++i)
        m_bExcluded[i] = (formula->m_wExcludedPeriods >> (i + kFirstKind)) & 1;
    // A default of kind 1 becomes -1, which OnInitDialog shows as no choice.
    m_nDefault = formula->m_nDefaultPeriod - kFirstKind;
}

void CFmlPeriodDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PERIOD_DEFAULT, m_default);
    for (int i = 0; i < kPeriodBoxes; ++i)
        DDX_Check(pDX, IDC_PERIOD_FIRST_BOX + i, m_bExcluded[i]);
}

BOOL CFmlPeriodDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    for (int i = 0; i < kPeriodBoxes; ++i)
        m_default.AddString(LoadResString(IDS_FIRST_PERIOD_NAME + static_cast<UINT>(i)).c_str());
    m_default.SetCurSel(m_nDefault >= 0 && m_nDefault < kPeriodBoxes ? m_nDefault : -1);
    return TRUE;
}

void CFmlPeriodDlg::OnOK()
{
    // Brings the check boxes into m_bExcluded, which the loop below reads.
    if (!UpdateData(TRUE))
        return;
    m_nDefault = m_default.GetCurSel();
    if (m_pFormula != nullptr) {
        // Built from zero: boxes 0 and 3 give bits 2 and 5, so 0x24. Bits outside 2 to 14 are
        // cleared.
        WORD excluded = 0;
        for (int i = 0; i < kPeriodBoxes; ++i)
            if (m_bExcluded[i] != 0)
                excluded |= static_cast<WORD>(1u << (i + kFirstKind));
        m_pFormula->m_wExcludedPeriods = excluded;
        // No choice gives kind 1, as older formulas have it.
        m_pFormula->m_nDefaultPeriod = m_nDefault >= 0 ? m_nDefault + kFirstKind : 1;
    }
    EndDialog(IDOK);
}
