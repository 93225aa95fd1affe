/*
 * Lets the user name a pattern and shows where it came from. The caller sets the pattern before
 * the dialog opens; the name travels through a separate string and reaches the working copy only
 * once RefusalOf accepts it, so a refused entry leaves the copy untouched.
 */
#include "analysis/stats/PatternEditDlg.h"

#include <ctime>

#include "BaseObject/Stk.h"
#include "analysis/stats/PatternTree.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/DataExchange.h"
#include "res/StatsDialogRes.h"

namespace {

constexpr const char* kBadName = "模式名稱必須是檔案名稱 (不可含 \\ / : * ? \" < > | 或 ..)";
constexpr const char* kTempReserved = "TEMPPTN 保留給模式匹配選股";
constexpr const char* kNameTaken = "已有同名的模式";

std::string DateText(time32_t t)
{
    std::tm tm{};
    char text[32] = "";
    // A time that cannot be converted leaves the buffer empty, so the range line shows a blank
    // instead of a false date.
    if (LocalTime32(t, &tm))
        std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &tm);
    return text;
}

}  // namespace

CPatternEditDlg::CPatternEditDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_PATTERN_EDIT, pParentWnd) {}

std::string CPatternEditDlg::RefusalOf(const std::string& name, const std::string& ownName)
{
    if (!CPattern::IsValidName(name))
        return kBadName;
    if (name == kTempName)
        return kTempReserved;
    const CPatternTree* tree = CProgramObject<CPatternTree>::Get();
    // Editing pattern "A" and keeping "A" passes, while a new pattern called "A" is refused if the
    // tree has one. Without a tree there is nothing to compare with, and the name passes.
    if (tree && (ownName.empty() || name != ownName) && tree->FindByName(name))
        return kNameTaken;
    return {};
}

void CPatternEditDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PATTERN_NAME, m_strName);
}

BOOL CPatternEditDlg::OnInitDialog()
{
    // Must come before the base call, whose first data exchange puts this string into the edit
    // field.
    m_strName = m_pattern.m_strName;
    COkCancelDlg::OnInitDialog();
    const std::string stk = m_pattern.m_stock ? m_pattern.GetStkLabel() + " " + m_pattern.m_stock->GetName()
                                              : m_pattern.GetStkLabel();
    SetDlgItemText(IDC_PATTERN_STK, stk.c_str());
    SetDlgItemText(IDC_PATTERN_RANGE, (DateText(m_pattern.m_tFrom) + " - " + DateText(m_pattern.m_tTo)).c_str());
    SetDlgItemText(IDC_PATTERN_BARS, (IntToStr(m_pattern.m_bars.GetCount()) + " 根K線").c_str());
    return TRUE;
}

void CPatternEditDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (const std::string refusal = RefusalOf(m_strName, m_strOwnName); !refusal.empty()) {
        RefuseField(IDC_PATTERN_NAME, refusal);
        // The dialog stays open so the user can correct the name.
        return;
    }
    m_pattern.m_strName = m_strName;
    EndDialog(IDOK);
}
