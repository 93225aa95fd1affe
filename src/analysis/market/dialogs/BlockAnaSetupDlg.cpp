/*
 * Edits one column definition on a working copy held in the dialog's members. LoadDefine with
 * direction 0 has to come first: it fills the members and remembers the definition that OK writes
 * to. DoDataExchange moves values between members and controls, and the insert buttons put text
 * into the editor. OnOK then reads the controls, lets CheckFields validate and compile, and calls
 * StoreDefine after success, so a refused entry leaves the definition as it was.
 */
#include "analysis/market/dialogs/BlockAnaSetupDlg.h"

#include "analysis/market/BlockAnaDefine.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "formulas/FncInsertDlg.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WndStyles.h"
#include "res/BlockAnaDialogRes.h"
#include "screening/Condition.h"
#include "settings/pickers/SeleFmlDlg.h"

BEGIN_MESSAGE_MAP(CBlockAnaSetupDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_BLKANA_FUNCTION, OnSelectFunction)
    ON_BN_CLICKED(IDC_BLKANA_REFERENCE, OnSelectFormula)
END_MESSAGE_MAP()

namespace {

constexpr UINT kFirstFormulaError = 64100;  // + the compile error code

}  // namespace

CBlockAnaSetupDlg::CBlockAnaSetupDlg(CWnd* pParent) : COkCancelDlg(IDD_BLKANA_SETUP, pParent) {}

CBlockAnaSetupDlg::~CBlockAnaSetupDlg() = default;

int CBlockAnaSetupDlg::LoadDefine(CBlockAnaDefine* define, int direction)
{
    // The dialog keeps the pointer without owning it, so the definition must outlive the dialog.
    // Any direction other than 0 writes to the definition passed in.
    if (direction == 0) {
        m_pDefine = define;
        m_strName = define->m_strName;
        m_strFormula = define->m_strFormula.empty() ? kFormulaHint : define->m_strFormula;
        m_nStatistic = define->m_nStatistic;
        m_nPeriod = define->m_nPeriod;
        m_nFormat = define->m_nFormat;
        m_nTopCount = define->m_nTopCount;
    } else {
        define->m_strName = m_strName;
        define->m_strFormula = m_strFormula;
        define->m_nStatistic = m_nStatistic;
        define->m_nPeriod = m_nPeriod;
        define->m_nFormat = m_nFormat;
        define->m_nTopCount = m_nTopCount;
    }
    return 1;
}

// The condition's formula must not be null; OnSelectFormula tests that before calling.
std::string CBlockAnaSetupDlg::MakeReference(const CCondition& condition)
{
    const CFormula& formula = *condition.m_pFormula;
    const int line = condition.m_CondParam.m_nLine;
    // A line number outside the formula's outputs, or an unnamed output, falls back to the
    // formula's name alone. Formula X with output Y gives "X.Y" in quotation marks, otherwise "X",
    // and the parameter values follow if the formula has parameters.
    const std::string lineName =
        line >= 0 && line < static_cast<int>(formula.m_aResults.size()) ? formula.m_aResults[static_cast<size_t>(line)]->m_strName : "";
    std::string reference = "\"" + (lineName.empty() ? formula.m_strName : formula.m_strName + "." + lineName) + "\"";
    if (formula.m_nParamCount > 0) reference += FormatFloatList(condition.m_nParamCount, condition.m_fParams);
    return reference;
}

std::string CBlockAnaSetupDlg::CheckFields(int& control, tagFML_ERROR_PLACE& place, std::unique_ptr<CIndicator>& compiled) const
{
    // Preset so that the formula refusals need not set it; the name check alone redirects the
    // focus.
    control = IDC_BLKANA_FORMULA;
    if (TrimWhiteStd(m_strFormula).empty()) return LoadResString(IDS_BLKANA_NO_FORMULA);
    const CBlockAnaManage* manage = CProgramObject<CBlockAnaManage>::Get();
    const std::string name = TrimWhiteStd(m_strName);
    // An edited column would find itself under its own name, so the lookup is limited to new
    // definitions. Without a program-wide block analysis just the empty name is refused.
    if (name.empty() || (m_bNewDefine && manage && manage->FindByName(name))) {
        control = IDC_BLKANA_NAME;
        return LoadResString(IDS_BLKANA_BAD_NAME);
    }
    auto indicator = std::make_unique<CIndicator>();
    // The trimmed text is compiled, so the error place counts from its first character and not
    // from that of the editor's text.
    indicator->m_strSource = TrimWhiteStd(m_strFormula);
    place = {};
    int error = CompileFormula(*indicator, CProgramObject<CFormulaTree>::Get(), &place);
    // A column shows one value: a formula of several output lines is refused though it compiles.
    if (error == 0 && indicator->m_aResults.size() > 1) error = kTooManyLines;
    // Taken both when the compiler reports this code and when the test above sets it: message
    // 64100 + 45 = 64145, without a line number.
    if (error == kTooManyLines) return LoadResString(kFirstFormulaError + kTooManyLines);
    if (error != 0) {
        const std::string text = LoadResString(kFirstFormulaError + static_cast<UINT>(error));
        // Lines are counted from 0 in the place and from 1 in the message.
        return FormatStdString(LoadResString(IDS_BLKANA_ERROR_LINE).c_str(), place.nLine + 1, text.c_str());
    }
    // Handed over on success alone, so after a refusal the caller's pointer is unchanged.
    compiled = std::move(indicator);
    return {};
}

// Expects fields that CheckFields has accepted and a non-null indicator. The members are trimmed
// first so that the stored formula is the very text that was compiled.
void CBlockAnaSetupDlg::StoreDefine(std::unique_ptr<CIndicator> compiled)
{
    m_strName = TrimWhiteStd(m_strName);
    m_strFormula = TrimWhiteStd(m_strFormula);
    LoadDefine(m_pDefine, 1);
    // An existing indicator is overwritten in place, so the definition keeps the same object;
    // otherwise it takes ownership of the new one.
    if (m_pDefine->m_pIndicator)
        m_pDefine->m_pIndicator->CopyFrom(*compiled);
    else
        m_pDefine->m_pIndicator = std::move(compiled);
}

void CBlockAnaSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BLKANA_FORMAT, m_format);
    DDX_Control(pDX, IDC_BLKANA_STATISTIC, m_statistic);
    DDX_Control(pDX, IDC_BLKANA_PERIOD, m_period);
    DDX_Text(pDX, IDC_BLKANA_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameChars);
    DDX_Text(pDX, IDC_BLKANA_FORMULA, m_strFormula);
    DDX_CBIndex(pDX, IDC_BLKANA_FORMAT, m_nFormat);
    DDX_CBIndex(pDX, IDC_BLKANA_STATISTIC, m_nStatistic);
    DDX_Text(pDX, IDC_BLKANA_TOP_COUNT, m_nTopCount);
    // Kept directly after its DDX_Text, because a failed range check returns the focus to the
    // control exchanged last.
    DDV_MinMaxInt(pDX, m_nTopCount, 0, kMaxTopCount);
    // The period has no exchange call of its own. It is read here when saving, and not after a
    // failed field, so refused input leaves the member alone; FillLists covers the other
    // direction.
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) m_nPeriod = m_period.GetCurPeriod();
}

BOOL CBlockAnaSetupDlg::OnInitDialog()
{
    ModifyStyle(0, WS_CLIPCHILDREN);
    // The editor is subclassed before the base class's OnInitDialog, so that the formula text
    // arrives in a prepared control.
    m_edit.SubclassDlgItem(IDC_BLKANA_FORMULA, this);
    m_edit.Init();
    COkCancelDlg::OnInitDialog();
    // Comes after the base call, which attaches the combo boxes through the data exchange. The
    // selections are set here because an index cannot be selected before its entry exists.
    FillLists();
    return TRUE;
}

// The stored format and statistic are positions in these arrays, so the entries must stay in array
// order. The initial value -1 selects nothing.
void CBlockAnaSetupDlg::FillLists()
{
    for (const char* sample : kBlockAnaFormatSamples) m_format.AddString(sample);
    m_format.SetCurSel(m_nFormat);
    for (const char* name : kBlockAnaStatisticNames) m_statistic.AddString(name);
    m_statistic.SetCurSel(m_nStatistic);
    m_period.FillRange();
    m_period.SetCurPeriod(m_nPeriod);
}

// Replaces the selection, or inserts at the caret if there is none, as an undoable edit. Just the
// control changes; m_strFormula follows at the next UpdateData.
void CBlockAnaSetupDlg::InsertIntoFormula(const std::string& text)
{
    m_edit.ReplaceSel(text.c_str(), TRUE);
    m_edit.SetFocus();
}

void CBlockAnaSetupDlg::OnSelectFunction()
{
    CFncInsertDlg dialog(this);
    if (dialog.DoModal() == IDOK) InsertIntoFormula(dialog.GetResult());
}

void CBlockAnaSetupDlg::OnSelectFormula()
{
    CSeleFmlDlg picker(this);
    picker.SetKindFilter(kReferenceKinds, 0);
    if (picker.DoModal() != IDOK) return;
    // The condition belongs to the picker, so it is used up before the picker goes out of scope.
    const CCondition& condition = picker.GetCondition();
    if (!condition.m_pFormula) return;
    // The column takes over the picked condition's period. The combo box must be set too, because
    // OK reads the period back from it.
    m_nPeriod = condition.m_nPeriod;
    m_period.SetCurPeriod(m_nPeriod);
    InsertIntoFormula(MakeReference(condition));
}

void CBlockAnaSetupDlg::OnOK()
{
    // A failed exchange or range check keeps the dialog open before anything is compiled.
    if (!UpdateData(TRUE)) return;
    int control = 0;
    tagFML_ERROR_PLACE place;
    std::unique_ptr<CIndicator> compiled;
    if (const std::string refusal = CheckFields(control, place, compiled); !refusal.empty()) {
        RefuseField(control, refusal);
        // The place counts from the trimmed text's start.
        const int lead = static_cast<int>(m_strFormula.find(TrimWhiteStd(m_strFormula)));
        // With two bytes of leading white space, a place of 3 to 5 in the trimmed text selects
        // bytes 5 to 7 of the editor's text.
        if (control == IDC_BLKANA_FORMULA) m_edit.SelectSourceBytes(m_strFormula, lead + place.nStart, lead + place.nEnd);
        return;
    }
    StoreDefine(std::move(compiled));
    EndDialog(IDOK);
}
