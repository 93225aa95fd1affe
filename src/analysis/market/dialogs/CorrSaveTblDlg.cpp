/*
 * Fills two combo boxes from the model and a fixed list, then on OK hands the picked indexes and
 * limits to the model, which does the testing and the saving. The indexes are passed on unchanged,
 * so the order of the box entries must match what the model expects. The model's return count only
 * decides the message shown before the dialog closes.
 */
#include "analysis/market/dialogs/CorrSaveTblDlg.h"

#include "BaseObject/Stk.h"
#include "analysis/market/CorrAna.h"
#include "formulas/Formula.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/CorrAnaRes.h"

BEGIN_MESSAGE_MAP(CCorrSaveTblDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CORRSAVE_COMPARE, OnCompareChange)
END_MESSAGE_MAP()

namespace {

// The position in this array is the comparison code given to the model and tested against
// CORR_BETWEEN, so reordering the texts changes what gets saved.
constexpr const char* kComparisons[] = {"大於", "小於", "介於"};
constexpr const char* kNoMatch = "沒有滿足條件的股票";

std::string NameOf(const CCondition& condition)
{
    return condition.m_pFormula ? condition.m_pFormula->GetDisplayName() : std::string();
}

}  // namespace

CCorrSaveTblDlg::CCorrSaveTblDlg(CCorrAna& model, int nMode, CWnd* pParent)
    : CDialog(IDD_CORR_SAVE_TBL, pParent), m_model(model), m_nMode(nMode)
{
}

void CCorrSaveTblDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CORRSAVE_VALUE, m_values);
    DDX_Control(pDX, IDC_CORRSAVE_COMPARE, m_compare);
    DDX_CBIndex(pDX, IDC_CORRSAVE_VALUE, m_nValue);
    DDX_CBIndex(pDX, IDC_CORRSAVE_COMPARE, m_nCompare);
    DDX_Text(pDX, IDC_CORRSAVE_FIRST, m_fFirst);
    DDX_Text(pDX, IDC_CORRSAVE_SECOND, m_fSecond);
}

BOOL CCorrSaveTblDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nMode == CORR_CROSS) {
        // The cross analysis has a single value, so the box is filled for information and locked;
        // SaveTables passes no value index in this mode.
        m_values.AddString(NameOf(m_model.m_CrossCond).c_str());
        m_values.EnableWindow(FALSE);
    } else {
        for (const auto& column : m_model.m_aColumns)
            m_values.AddString(NameOf(*column).c_str());
    }
    for (const char* comparison : kComparisons)
        m_compare.AddString(comparison);
    // The exchange made by the base class ran while both boxes were still empty, so the initial
    // selections take hold only now; ShowSecondLimit reads the selection and must follow.
    UpdateData(FALSE);
    ShowSecondLimit();
    return TRUE;
}

void CCorrSaveTblDlg::ShowSecondLimit()
{
    const int show = m_compare.GetCurSel() == CORR_BETWEEN ? SW_SHOW : SW_HIDE;
    for (const int id : {IDC_CORRSAVE_SECOND, IDC_CORRSAVE_DASH})
        if (CWnd* field = GetDlgItem(id))
            field->ShowWindow(show);
}

void CCorrSaveTblDlg::OnCompareChange()
{
    ShowSecondLimit();
}

std::string CCorrSaveTblDlg::SaveTables()
{
    if (m_nMode == CORR_CROSS) {
        const int tables = m_model.SaveCrossTables(m_nCompare, m_fFirst, m_fSecond);
        return tables > 0 ? FormatStdString(LoadResString(IDS_CORR_SAVED_CROSS).c_str(), tables) : kNoMatch;
    }
    const int saved = m_model.SaveTable(m_model.m_spBaseStk, m_nValue, m_nCompare, m_fFirst, m_fSecond);
    // -1: the table could not be written, and the user has been told.
    if (saved < 0)
        return {};
    const std::string name = m_model.m_spBaseStk ? m_model.m_spBaseStk->GetName() : std::string();
    return saved > 0 ? FormatStdString(LoadResString(IDS_CORR_SAVED_ONE).c_str(), saved, name.c_str())
                     : kNoMatch;
}

void CCorrSaveTblDlg::OnOK()
{
    // Fails when a limit does not parse as a number; the dialog then stays open and nothing is
    // saved.
    if (!UpdateData(TRUE))
        return;
    const std::string text = SaveTables();
    // Empty text means the failure was already reported, so no second message appears; the dialog
    // closes in either case.
    if (!text.empty())
        AfxMessageBox(text);
    EndDialog(IDOK);
}
