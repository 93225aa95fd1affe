/*
 * Edits a range state through copies of its source, mode and security label, with the condition
 * held by the base page. The constructor loads them, DoDataExchange moves them to and from the
 * controls, and OnOK checks everything before its first write to the range, so a refused choice
 * changes nothing. Flags are not recomputed here; that is left to whoever opened the dialog.
 */
#include "analysis/stats/range/RangeFmlDlg.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "analysis/stats/range/RangeFml.h"
#include "formulas/FormulaKind.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "res/StatsDialogRes.h"
#include "screening/CombineCondition.h"

namespace {

constexpr UINT IDS_BAD_CONDITION = 64344;  // "條件設定有誤"
constexpr const char* kNoSuchStk = "找不到指定的品種";

// Looks at the kind alone, whereas CRangeFml::HasCondition also requires the formula or combined
// condition to exist.
bool Evaluable(const CCondition& condition)
{
    return condition.m_nKind == COND_COMBINED ||
           (condition.m_nKind >= FML_EXPLORATION && condition.m_nKind <= FML_CANDLESFORM);
}

}  // namespace

CRangeFmlDlg::CRangeFmlDlg(CRangeFml& range, CWnd* pParent)
    : CSeleFormulaDlg(IDD_RANGE_FML, pParent),
      m_range(range),
      m_nSource(range.m_nSource),
      m_nModeChoice(range.m_nMode == CRangeFml::kModeNotMain ? 1 : 0),
      m_strStk(range.m_strStk)
{
    SetKindFilter(kConditionTree, 0);
    // A formula is shown only while the library still has it. A combined condition is selected
    // later, in OnInitDialog, after the base class has set up the page.
    if (range.m_condition.m_nKind != COND_COMBINED && range.HasCondition())
        ShowCondition(range.m_condition);
    else
        SetCondition(range.m_condition);
}

void CRangeFmlDlg::DoDataExchange(CDataExchange* pDX)
{
    CSeleFormulaDlg::DoDataExchange(pDX);
    // DDX_Radio yields the position of the checked button in its group, so the buttons must keep
    // the order of the source values: own 0, index 1, named 2.
    DDX_Radio(pDX, IDC_RANGE_FML_OWN, m_nSource);
    DDX_Text(pDX, IDC_RANGE_FML_STK, m_strStk);
    DDX_Radio(pDX, IDC_RANGE_FML_EVERY, m_nModeChoice);
}

BOOL CRangeFmlDlg::OnInitDialog()
{
    CSeleFormulaDlg::OnInitDialog();
    if (m_range.m_condition.m_nKind == COND_COMBINED)
        GetTree().SelectCombinedByName(m_range.m_condition.m_strText);
    return TRUE;
}

void CRangeFmlDlg::OnOK()
{
    if (!SaveCondition(true))
        return;
    if (!Evaluable(GetCondition())) {
        AfxMessageBox(LoadResString(IDS_BAD_CONDITION));
        return;
    }
    StkHandle named;
    if (m_nSource == CRangeFml::kSourceNamed) {
        const CStkData* pStore = GetStkData();
        named = pStore && !m_strStk.empty() ? pStore->FindStk(m_strStk, true) : nullptr;
        if (!named) {
            AfxMessageBox(kNoSuchStk);
            return;
        }
    }
    m_range.m_condition = GetCondition();
    // The shared pointer set next is what the range uses for a combined condition.
    m_range.m_condition.m_pCombined = nullptr;
    m_range.m_spCombined = GetCondition().m_nKind == COND_COMBINED ? GetTree().GetSelCombined() : nullptr;
    m_range.m_nSource = m_nSource;
    // The label found replaces the text typed, so "2330" is kept as "TW2330"; for the other two
    // sources the text is dropped.
    m_range.m_strStk = named ? named->GetStkLabel() : std::string();
    m_range.m_nMode = m_nModeChoice == 1 ? CRangeFml::kModeNotMain : CRangeFml::kModeEveryChart;
    EndDialog(IDOK);
}
