/*
 * Edits a formula in stages: the controls exchange with m_fields through UpdateData, StoreFields
 * moves m_fields into the working copy m_pWork, the compiler runs on that copy, and CopyFrom
 * carries it to the target m_pTarget. SetFormula has to come before DoModal, because OnInitDialog
 * closes the dialog when there is no working copy. Compile is the gate for both apply and OK, so a
 * formula that fails to store or compile does not reach the target. m_bApplied remembers that the
 * target was changed early, and Cancel uses it to tell the views about the undo. The source text
 * and the signal settings bypass the normal exchange in part and are moved by their own handlers.
 */
#include "formulas/editor/FncEditDlg.h"

#include <algorithm>
#include <cstdlib>

#include "Wfl/FncParser.h"
#include "Wfl/FncRunner.h"
#include "analysis/market/InputTextsDlg.h"
#include "formulas/FmlParams.h"
#include "formulas/FmlPeriodDlg.h"
#include "formulas/FncInsertDlg.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/FormulaTree.h"
#include "formulas/IndiEnterDlg.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "foundation/FileTypes.h"
#include "foundation/PinyinInitials.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/RichEditDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "res/FormulaDialogRes.h"
#include "screening/StopSetDlg.h"
#include "settings/InputDlg.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

// Store results and compile errors share one id range, so a code of 5 from either loads string
// 64105.
constexpr UINT IDS_FIRST_STORE_MESSAGE = 64100;  // + store result or compile error code
constexpr UINT IDS_CAPTION = 64872;              // "%s算法編輯-(所屬公式組:%s)"
constexpr UINT IDS_ERROR_LINE = 64873;           // "行%d: %s"
constexpr UINT IDS_PASSWORD_MISMATCH = 64340;
constexpr UINT IDS_BAD_COUNT = 64341;
constexpr UINT IDS_DISCARD_CHANGES = 64342;
constexpr UINT IDS_FIRST_SIGNAL = 63301;

constexpr int kPickAnyKind = 256;
constexpr int kChartParamFunctions = 6;   // SYSPARAM: values that depend on the chart view
constexpr int kOrderFunctions = 8;        // the trade instructions
// Pairs of control id and character limit, applied in OnInitDialog. The limit holds for typing,
// not for text the program sets.
constexpr int kEditLimits[][2] = {{IDC_EDIT_NAME, 30}, {IDC_EDIT_DESCRIPTION, 50}, {IDC_EDIT_PASSWORD, 16},
                                  {IDC_EDIT_SHORTCUT, 7}};
// Position i binds to m_buttons[i] in DoDataExchange, where a static_assert keeps the length equal
// to kCommandButtons.
constexpr int kButtonIds[] = {IDC_EDIT_APPLY, IDC_EDIT_FAST_CALC, IDC_EDIT_PERIODS, IDC_EDIT_USAGE,
                              IDC_EDIT_PARAM_GUIDE, IDC_EDIT_IMPORT, IDC_EDIT_INSERT_FNC, IDC_EDIT_COMPILE,
                              IDC_EDIT_STOPS};
// Indexed up to kPages - 1, so a larger kMaxFormulaParams needs further titles here.
constexpr const char* kPageTitles[] = {"參數1-4", "參數5-8", "參數9-12", "參數13-16"};
constexpr const char* kTradeTemplate =
    "ENTERLONG: ; {多頭買入} \r\nEXITLONG: ; {多頭賣出} \r\n//ENTERSHORT: ,TFILTER; 賣出開倉/空頭開倉 \r\n"
    "//EXITSHORT: ,TFILTER; 買入平倉/空頭平倉";

// The function-local static is built at the first call, so a hook may be installed even during
// another file's static initialisation.
std::function<void()>& FormulaChangeHook()
{
    static std::function<void()> hook;
    return hook;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFncEditDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_EDIT_COMPILE, OnCompile)
    ON_BN_CLICKED(IDC_EDIT_APPLY, OnApply)
    ON_BN_CLICKED(IDC_EDIT_USAGE, OnUsage)
    ON_BN_CLICKED(IDC_EDIT_PARAM_GUIDE, OnParamGuide)
    ON_BN_CLICKED(IDC_EDIT_INSERT_FNC, OnInsertFunction)
    ON_BN_CLICKED(IDC_EDIT_IMPORT, OnImport)
    ON_BN_CLICKED(IDC_EDIT_PERIODS, OnPeriods)
    ON_BN_CLICKED(IDC_EDIT_STOPS, OnStops)
    ON_BN_CLICKED(IDC_EDIT_FAST_CALC, OnFastCalc)
    ON_BN_CLICKED(IDC_EDIT_CHINESE, OnChinese)
    ON_BN_CLICKED(IDC_EDIT_PASSWORD_ON, OnPasswordCheck)
    ON_BN_CLICKED(IDC_EDIT_OVERLAY, OnOverlay)
    ON_EN_CHANGE(IDC_EDIT_NAME, OnNameChange)
    ON_CBN_SELCHANGE(IDC_EDIT_PRICE_RULE, OnPriceRuleChange)
    ON_CBN_SELCHANGE(IDC_EDIT_SIGNAL_COLOR, OnSignalColorChange)
    ON_NOTIFY(TCN_SELCHANGING, IDC_EDIT_PARAM_TABS, OnParamTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, IDC_EDIT_PARAM_TABS, OnParamTabChange)
    ON_NOTIFY(TCN_SELCHANGE, IDC_EDIT_SIGNAL_TABS, OnSignalTabChange)
    ON_EN_CHANGE(IDC_EDIT_PARAM_NAME, OnIgnoredChange)
    ON_EN_CHANGE(IDC_EDIT_PARAM_NAME + 1, OnIgnoredChange)
    ON_EN_CHANGE(IDC_EDIT_PARAM_NAME + 2, OnIgnoredChange)
    ON_EN_CHANGE(IDC_EDIT_PARAM_NAME + 3, OnIgnoredChange)
    ON_EN_CHANGE(IDC_EDIT_SOURCE, OnIgnoredChange)
    ON_EN_UPDATE(IDC_EDIT_SOURCE, OnIgnoredChange)
    ON_WM_SIZE()
    ON_MESSAGE(WM_DESTROY, OnDestroy)
END_MESSAGE_MAP()

CFncEditDlg::CFncEditDlg(CWnd* pParent) : COkCancelDlg(IDD_FNC_EDIT, pParent) {}

// Defined here because deleting through unique_ptr needs the full CFormula type, which the header
// only forward-declares.
CFncEditDlg::~CFncEditDlg() = default;

// Takes two separate clones, so that edits to the working copy cannot reach the one Cancel
// restores. Clearing m_bApplied keeps an earlier session's apply from triggering a broadcast in
// this one.
void CFncEditDlg::SetFormula(CFormula* formula)
{
    m_pTarget = formula;
    m_nKind = formula != nullptr ? formula->m_nType : FML_INDICATOR;
    m_pWork.reset(CloneFormula(formula));
    m_pPristine.reset(CloneFormula(formula));
    m_bApplied = 0;
}

// Replaces the hook for the whole program, not for one dialog; an empty function turns the
// broadcast off.
void CFncEditDlg::SetFormulaChangeHook(std::function<void()> hook)
{
    FormulaChangeHook() = std::move(hook);
}

// Call it after the target has been written, so that the views see the new contents.
void CFncEditDlg::BroadcastFormulaChange()
{
    if (FormulaChangeHook())
        FormulaChangeHook()();
}

// May be null, which RestoreSystemFormula tests before use.
const CFormulaTree* CFncEditDlg::Library()
{
    return CProgramObject<CFormulaTree>::Get();
}

// Runs in both directions. On saving, m_nPage must still be the page the grid shows, or the typed
// values land in another page's rows.
void CFncEditDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    static_assert(std::size(kButtonIds) == kCommandButtons);
    for (int i = 0; i < kCommandButtons; ++i)
        DDX_Control(pDX, kButtonIds[i], m_buttons[i]);
    DDX_Control(pDX, IDC_EDIT_MESSAGE, m_message);
    DDX_Control(pDX, IDC_EDIT_PRICE_RULE, m_priceRule);
    DDX_Control(pDX, IDC_EDIT_SIGNAL_COLOR, m_signalColor);
    DDX_Control(pDX, IDC_EDIT_PARAM_TABS, m_paramTabs);
    DDX_Control(pDX, IDC_EDIT_SIGNAL_TABS, m_signalTabs);
    // The name comes before the shortcut: setting it offers the name's initials, which the
    // formula's own shortcut then replaces.
    DDX_Text(pDX, IDC_EDIT_NAME, m_fields.m_strName);
    DDX_Text(pDX, IDC_EDIT_SHORTCUT, m_fields.m_strShortcut);
    DDX_Text(pDX, IDC_EDIT_DESCRIPTION, m_fields.m_strDescription);
    DDX_Check(pDX, IDC_EDIT_PASSWORD_ON, m_fields.m_bPassword);
    DDX_Text(pDX, IDC_EDIT_PASSWORD, m_fields.m_strPassword);
    DDX_Check(pDX, IDC_EDIT_MAIN_CHART, m_fields.m_bMainChart);
    DDX_Check(pDX, IDC_EDIT_OVERLAY, m_fields.m_bOverlay);
    DDX_Text(pDX, IDC_EDIT_AXIS_LINES, m_fields.m_strAxisLines);
    DDX_Check(pDX, IDC_EDIT_HIDE_AXIS, m_fields.m_bHideAxis);
    DDX_Check(pDX, IDC_EDIT_RECOMPUTE, m_fields.m_bRecompute);
    DDX_Check(pDX, IDC_EDIT_LIMIT_COORDS, m_fields.m_bLimitCoords);
    DDX_Check(pDX, IDC_EDIT_CHINESE, m_fields.m_bChinese);
    // The grid shows the rows of the current page.
    for (int r = 0; r < kPageRows; ++r) {
        // Page 2 with r = 1 gives row 9, the tenth parameter.
        const int row = m_nPage * kPageRows + r;
        DDX_Text(pDX, IDC_EDIT_PARAM_NAME + r, m_fields.m_strParamName[row]);
        DDX_Text(pDX, IDC_EDIT_PARAM_DEFAULT + r, m_fields.m_strParam[row][0]);
        DDX_Text(pDX, IDC_EDIT_PARAM_MIN + r, m_fields.m_strParam[row][1]);
        DDX_Text(pDX, IDC_EDIT_PARAM_MAX + r, m_fields.m_strParam[row][2]);
        DDX_Text(pDX, IDC_EDIT_PARAM_STEP + r, m_fields.m_strParam[row][3]);
    }
    // The source is only read here: putting it back at every exchange would mark it changed.
    if (pDX->m_bSaveAndValidate)
        DDX_Text(pDX, IDC_EDIT_SOURCE, m_fields.m_strSource);
}

BOOL CFncEditDlg::OnInitDialog()
{
    if (m_pWork == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    ModifyStyle(0, WS_CLIPCHILDREN);
    m_edit.SubclassDlgItem(IDC_EDIT_SOURCE, this);
    m_edit.Init();
    // A rich edit sends EN_CHANGE only when its event mask asks for it; the bits already set are
    // kept.
    m_edit.SetEventMask(m_edit.GetEventMask() | ENM_CHANGE);
    // Zero clears the language options, among them the automatic change of font and keyboard.
    m_edit.SendMessage(EM_SETLANGOPTIONS, 0, 0);
    COkCancelDlg::OnInitDialog();
    for (const auto& limit : kEditLimits)
        SendDlgItemMessage(limit[0], EM_LIMITTEXT, static_cast<WPARAM>(limit[1]));

    // The box position is the stored rule number (see OnPriceRuleChange and ShowSignal), so the
    // order of the names matters and the box must not sort them.
    std::vector<std::string> rules;
    SplitString(kPriceRuleNames, rules, "\n");
    for (const std::string& rule : rules)
        m_priceRule.AddString(rule.c_str());
    m_paramTabs.InsertItem(0, kPageTitles[0]);
    // Tab s stands for signal s; the tab handlers use the selected index directly as the array
    // index.
    if (m_nKind == FML_TRADESYSTEM) {
        for (int s = 0; s < CTradeSystem::kSignalCount; ++s)
            m_signalTabs.InsertItem(s, LoadResString(IDS_FIRST_SIGNAL + static_cast<UINT>(s)).c_str());
        m_signalColor.Fill(0);
    }
    for (int page = 1; page < kPages; ++page)
        m_paramTabs.InsertItem(page, kPageTitles[page]);
    LoadFields();
    // Cleared after loading, so the text put in by LoadFields does not count as an edit and Cancel
    // does not ask about it.
    m_edit.m_bChanged = 0;

    const std::string group = m_pWork != nullptr && !m_pWork->m_strGroup.empty() ? m_pWork->m_strGroup
                                                                                  : kDefaultFormulaGroup;
    SetWindowText(FormatStdString(LoadResString(IDS_CAPTION).c_str(), FormulaKindTitle(m_nKind), group.c_str()).c_str());
    ShowControls();
    m_message.Invalidate();
    return TRUE;
}

// Fits one dialog template to the formula's kind: controls that do not apply are hidden, and two
// buttons get a label for their other use.
void CFncEditDlg::ShowControls()
{
    const bool indicator = m_nKind == FML_INDICATOR;
    const bool trading = m_nKind == FML_TRADESYSTEM;
    for (const int id : {IDC_EDIT_AXIS_LABEL, IDC_EDIT_AXIS_LINES, IDC_EDIT_OVERLAY, IDC_EDIT_MAIN_CHART,
                         IDC_EDIT_HIDE_AXIS, IDC_EDIT_LIMIT_COORDS})
        GetDlgItem(id)->ShowWindow(indicator ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_EDIT_STOPS)->ShowWindow(indicator || trading ? SW_SHOW : SW_HIDE);
    // The same button opens the entry-signal dialog for an indicator and the stop settings for a
    // trade system; OnStops makes the matching choice.
    if (indicator)
        SetDlgItemText(IDC_EDIT_STOPS, "買入信號");
    for (const int id : {IDC_EDIT_STEP_LABEL, IDC_EDIT_PARAM_STEP, IDC_EDIT_PARAM_STEP + 1, IDC_EDIT_PARAM_STEP + 2,
                         IDC_EDIT_PARAM_STEP + 3, IDC_EDIT_SIGNAL_TABS, IDC_EDIT_PRICE_LABEL, IDC_EDIT_COLOR_LABEL,
                         IDC_EDIT_PRICE_RULE, IDC_EDIT_SIGNAL_COLOR})
        GetDlgItem(id)->ShowWindow(trading ? SW_SHOW : SW_HIDE);
    // The same m_bSystem flag decides in OnImport what the button does, so label and action agree.
    const bool system = m_pWork != nullptr && m_pWork->m_bSystem != 0;
    SetDlgItemText(IDC_EDIT_IMPORT, system ? "恢復預設" : "匯入公式");
}

// Refills everything from the working copy, both at the start and after a system formula is
// restored; what was typed and not yet stored is lost.
void CFncEditDlg::LoadFields()
{
    if (m_pWork == nullptr)
        return;
    m_fields.Load(*m_pWork);
    // An empty name marks a new trade system, which starts from the template instead of an empty
    // text.
    if (m_nKind == FML_TRADESYSTEM && m_pWork->m_strName.empty())
        m_fields.m_strSource = kTradeTemplate;
    // Set directly, since DoDataExchange does not write the source to the control.
    m_edit.SetWindowText(m_fields.m_strSource.c_str());
    // SetCurSel sends no TCN_SELCHANGE, so the page has to be shown by an explicit call.
    m_paramTabs.SetCurSel(0);
    ShowParamPage(0);
    GetDlgItem(IDC_EDIT_PASSWORD)->EnableWindow(m_fields.m_bPassword);
    EnableDisplayChecks();
    if (m_nKind == FML_TRADESYSTEM) {
        m_signalTabs.SetCurSel(0);
        ShowSignal(0);
    }
}

// Writes m_fields to all exchanged controls, not just the grid. Callers must save pending input
// with UpdateData(TRUE) first, or it is overwritten. Labels count from 1: page 3 shows 13 to 16.
void CFncEditDlg::ShowParamPage(int page)
{
    m_nPage = std::clamp(page, 0, kPages - 1);
    for (int r = 0; r < kPageRows; ++r)
        SetDlgItemText(IDC_EDIT_ROW_LABEL + r, std::to_string(m_nPage * kPageRows + r + 1).c_str());
    UpdateData(FALSE);
}

// The range test also catches the -1 that GetCurSel gives when no tab is selected.
void CFncEditDlg::ShowSignal(int signal)
{
    if (signal < 0 || signal >= CTradeSystem::kSignalCount)
        return;
    m_priceRule.SetCurSel(m_fields.m_nPriceRule[signal]);
    m_signalColor.SetSelectedColor(m_fields.m_crSignal[signal]);
    m_signalColor.Invalidate();
}

// Reads m_fields rather than the check box, so an exchange must come first. An overlay shares the
// chart's axis, hence the axis controls and the main-chart check are enabled in opposition.
void CFncEditDlg::EnableDisplayChecks()
{
    const BOOL overlay = m_fields.m_bOverlay != 0;
    GetDlgItem(IDC_EDIT_AXIS_LINES)->EnableWindow(!overlay);
    GetDlgItem(IDC_EDIT_LIMIT_COORDS)->EnableWindow(!overlay);
    GetDlgItem(IDC_EDIT_MAIN_CHART)->EnableWindow(overlay);
}

void CFncEditDlg::ShowMessage(const std::string& text)
{
    m_message.SetText(text);
}

// Collects the grid page on display together with the other controls; pages left earlier were
// saved by OnParamTabChanging.
int CFncEditDlg::StoreFields()
{
    if (m_pWork == nullptr)
        return FNC_STORE_BAD_NAME;
    UpdateData(TRUE);  // texts and checks only: nothing to refuse
    return m_fields.Store(*m_pWork, Library(), m_pTarget);
}

// Storing comes first because the compiler reads the working copy, not the controls. Zero means
// both steps passed; with showSuccess FALSE a pass leaves the message line as it was.
int CFncEditDlg::Compile(BOOL showSuccess)
{
    const int stored = StoreFields();
    if (stored != FNC_STORE_OK) {
        ShowMessage(LoadResString(IDS_FIRST_STORE_MESSAGE + static_cast<UINT>(stored)));
        return stored;
    }
    tagFML_ERROR_PLACE place;
    const int error = CompileFormula(*m_pWork, Library(), &place);
    if (error != 0) {
        const std::string message = LoadResString(IDS_FIRST_STORE_MESSAGE + static_cast<UINT>(error));
        ShowMessage(FormatStdString(LoadResString(IDS_ERROR_LINE).c_str(), place.nLine + 1, message.c_str()));
        m_edit.SetFocus();
        SelectSourceBytes(place.nStart, place.nEnd);
        return error;
    }
    if (showSuccess)
        ShowMessage("調試通過");
    return 0;
}

void CFncEditDlg::SelectSourceBytes(int start, int end)
{
    // The offsets count bytes and a Chinese character takes several, so the edit needs the stored
    // source to turn them into character positions. That source must be the text the compiler just
    // read.
    m_edit.SelectSourceBytes(m_pWork->m_strSource, start, end);
}

void CFncEditDlg::OnCompile()
{
    Compile(TRUE);
}

// A failed compile leaves the target as it was. After a success m_bApplied stays set, so that
// Cancel both restores the target and broadcasts again.
void CFncEditDlg::OnApply()
{
    if (Compile(FALSE) != 0)
        return;
    m_pTarget->CopyFrom(*m_pWork);
    BroadcastFormulaChange();
    m_bApplied = 1;
}

// Writes straight into the working copy instead of m_fields, so the note reaches the target with
// the next apply or OK.
void CFncEditDlg::OnUsage()
{
    CInputTextsDlg dialog(this);
    dialog.SetTitle("用法註釋");
    dialog.SetText(m_pWork->m_strUsage);
    if (dialog.DoModal() == IDOK)
        m_pWork->m_strUsage = TrimWhiteStd(dialog.GetText());
}

void CFncEditDlg::OnParamGuide()
{
    CInputTextsDlg dialog(this);
    // Shows the name as last stored, which can lag behind what is typed in the name box.
    dialog.SetTitle(m_pWork->m_strName + " 參數精靈");
    dialog.SetText(m_pWork->m_strParamGuide);
    if (dialog.DoModal() == IDOK)
        m_pWork->m_strParamGuide = TrimWhiteStd(dialog.GetText());
}

void CFncEditDlg::OnInsertFunction()
{
    CFncInsertDlg dialog(this);
    // Read from the button itself, since m_fields holds the state of the last exchange.
    dialog.m_bChineseNames = IsDlgButtonChecked(IDC_EDIT_CHINESE) != 0;
    // Replaces the selection or inserts at the caret; TRUE lets the user undo it.
    if (dialog.DoModal() == IDOK)
        m_edit.ReplaceSel(dialog.GetResult().c_str(), TRUE);
    m_edit.SetFocus();
}

void CFncEditDlg::OnImport()
{
    if (m_pWork->m_bSystem != 0)
        RestoreSystemFormula();
    else
        ImportFormula();
}

// Looks the formula up by stored name and kind in a temporary tree; if it is not found, nothing
// changes.
void CFncEditDlg::RestoreSystemFormula()
{
    const CFormulaTree* library = Library();
    if (library == nullptr)
        return;
    CFormulaTree shipped;
    shipped.LoadFile(library->GetSystemFolder() + kFileSysFormulaOld, FALSE, FALSE);
    const CFormula* original = shipped.FindFormula(m_pWork->m_strName, m_nKind);
    if (original == nullptr)
        return;
    // original points into shipped, which dies with this function, so its contents are copied
    // here.
    m_pWork->CopyFrom(*original);
    LoadFields();
}

// Appends another formula's parameters and inserts its source at the caret. Cancelling the picker
// or failing the password check leaves the editor unchanged.
void CFncEditDlg::ImportFormula()
{
    CSeleFmlDlg picker(this);
    picker.SetKindFilter(kPickAnyKind, 0);
    if (picker.DoModal() != IDOK)
        return;
    const CFormula* chosen = picker.GetSelectedFormula();
    if (chosen == nullptr || !AskFormulaPassword(chosen))
        return;
    // Brings typed values into m_fields before ShowParamPage writes the fields back over the
    // controls.
    if (!UpdateData(TRUE))
        return;
    // Parameters go first, so a refusal inserts no source: 10 present and 7 imported make 17, over
    // the limit of 16.
    if (!m_fields.AppendParams(*chosen)) {
        AfxMessageBox("匯入失敗: 匯入的參數加上原設定的參數超過16個!");
        return;
    }
    ShowParamPage(std::max(m_paramTabs.GetCurSel(), 0));
    m_edit.ReplaceSel(chosen->m_strSource.c_str(), TRUE);
    m_edit.SetFocus();
}

// The dialog works on the working copy itself, so its result needs no handling here.
void CFncEditDlg::OnPeriods()
{
    CFmlPeriodDlg dialog(this);
    dialog.SetFormula(m_pWork.get());
    dialog.DoModal();
}

// Chosen by the object's real type; other kinds do nothing, and ShowControls hides their button.
void CFncEditDlg::OnStops()
{
    if (auto* system = dynamic_cast<CTradeSystem*>(m_pWork.get())) {
        CStopSetDlg dialog(this);
        dialog.SetStopSet(&system->m_StopSet);
        dialog.DoModal();
    } else if (auto* indicator = dynamic_cast<CIndicator*>(m_pWork.get())) {
        CIndiEnterDlg dialog(this);
        dialog.SetIndicator(indicator);
        dialog.DoModal();
    }
}

void CFncEditDlg::OnFastCalc()
{
    CInputDlg dialog(FALSE, this);
    dialog.SetPrompt("請輸入正確計算出最後一組輸出所需的數據數量\r\n可用於提高選股、預警速度(0表示全部用於計算)");
    dialog.SetText(std::to_string(m_fields.m_nCalcBars));
    if (dialog.DoModal() != IDOK)
        return;
    const std::string text = TrimWhiteStd(dialog.GetText());
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    // "500" passes; "500x" stops at the x and is refused. Empty text needs its own test because
    // strtol then leaves end at the terminator. A number too big for long is clamped by strtol and
    // so still exceeds kMaxFastCalcBars.
    if (text.empty() || *end != '\0' || count < 0 || count > kMaxFastCalcBars) {
        AfxMessageBox(LoadResString(IDS_BAD_COUNT));
        return;
    }
    // Kept in m_fields, so it enters the working copy at the next StoreFields.
    m_fields.m_nCalcBars = static_cast<int>(count);
}

// The exchange picks up both the new check state and the current text; the translated source must
// then be set by hand, as the exchange does not write it.
void CFncEditDlg::OnChinese()
{
    UpdateData(TRUE);
    m_fields.m_strSource = CFncParser::TranslateNames(m_fields.m_strSource, m_fields.m_bChinese != 0);
    m_edit.SetWindowText(m_fields.m_strSource.c_str());
}

// Flips the check itself and enables the password box to match.
void CFncEditDlg::OnPasswordCheck()
{
    const int on = IsDlgButtonChecked(IDC_EDIT_PASSWORD_ON) == 0;
    CheckDlgButton(IDC_EDIT_PASSWORD_ON, on);
    GetDlgItem(IDC_EDIT_PASSWORD)->EnableWindow(on);
}

void CFncEditDlg::OnOverlay()
{
    UpdateData(TRUE);
    EnableDisplayChecks();
}

// Also runs when the exchange sets the name, which is why DoDataExchange writes the shortcut
// afterwards. Typing in the name box replaces a shortcut entered by hand.
void CFncEditDlg::OnNameChange()
{
    std::string name;
    GetDlgItemText(IDC_EDIT_NAME, name);
    char initials[kPinyinCodeSize] = {};
    GetPinyinInitials(name.c_str(), initials);
    SetDlgItemText(IDC_EDIT_SHORTCUT, initials);
}

// Stored at once because DoDataExchange does not carry the signal settings; ShowSignal can then
// switch tabs without saving.
void CFncEditDlg::OnPriceRuleChange()
{
    const int signal = m_signalTabs.GetCurSel();
    if (signal >= 0 && signal < CTradeSystem::kSignalCount)
        m_fields.m_nPriceRule[signal] = m_priceRule.GetCurSel();
}

void CFncEditDlg::OnSignalColorChange()
{
    const int signal = m_signalTabs.GetCurSel();
    if (signal >= 0 && signal < CTradeSystem::kSignalCount)
        m_fields.m_crSignal[signal] = m_signalColor.GetSelectedColor();
}

// Sent while the old page is still current, so its values go to the right rows: going from page 0
// to 1 saves rows 0-3 here, then OnParamTabChange shows 4-7. A result of 0 allows the change.
void CFncEditDlg::OnParamTabChanging(NMHDR*, LRESULT* pResult)
{
    UpdateData(TRUE);
    *pResult = 0;
}

void CFncEditDlg::OnParamTabChange(NMHDR*, LRESULT* pResult)
{
    ShowParamPage(m_paramTabs.GetCurSel());
    *pResult = 0;
}

void CFncEditDlg::OnSignalTabChange(NMHDR*, LRESULT* pResult)
{
    ShowSignal(m_signalTabs.GetCurSel());
    *pResult = 0;
}

void CFncEditDlg::OnSize(UINT nType, int cx, int cy)
{
    COkCancelDlg::OnSize(nType, cx, cy);
    // A size message can arrive before OnInitDialog has attached the edit.
    if (m_edit.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    CRect place;
    m_edit.GetWindowRect(&place);
    ScreenToClient(&place);
    // The top left corner stays and the edit fills the rest less one pixel: at (10,150) in a 600
    // by 400 client it becomes 589 by 249.
    m_edit.MoveWindow(place.left, place.top, client.right - 1 - place.left, client.bottom - 1 - place.top);
}

// Drops both copies and the plain password with the window. OnOK and OnCancel therefore finish
// with the copies before EndDialog, and SetFormula is needed again before another DoModal.
LRESULT CFncEditDlg::OnDestroy(WPARAM, LPARAM)
{
    m_pWork.reset();
    m_pPristine.reset();
    m_fields.m_strPassword.clear();
    return Default();
}

// Every refusal returns before the target is written, so the dialog stays open with the target
// untouched by this attempt.
void CFncEditDlg::OnOK()
{
    if (m_pWork == nullptr || Compile(FALSE) != 0)
        return;
    // Asks again only when a password was typed; a stored hash with an empty box needs no
    // confirmation.
    if (m_pWork->m_nPasswordHash != 0 && !m_fields.m_strPassword.empty()) {
        CInputDlg confirm(TRUE, this);
        confirm.SetTitle("確認密碼：");
        confirm.SetPrompt("請重新輸入一遍密碼");
        if (confirm.DoModal() != IDOK || confirm.GetPassword() != m_fields.m_strPassword) {
            AfxMessageBox(LoadResString(IDS_PASSWORD_MISMATCH));
            return;
        }
    }
    CFncRunner runner(0);
    runner.SetFormula(MakeRunUnit(*m_pWork));
    // Derived from the functions the formula uses, overriding whatever the user checked.
    m_fields.m_bRecompute = runner.HasFuncOfKind(kChartParamFunctions) ? 1 : 0;
    CheckDlgButton(IDC_EDIT_RECOMPUTE, m_fields.m_bRecompute);
    // Orders are placed from the main chart only.
    if (m_nKind == FML_INDICATOR && m_fields.m_bOverlay == 0 && runner.HasFuncOfKind(kOrderFunctions)) {
        AfxMessageBox("含程式交易指令，必須設為主圖疊加指標");
        return;
    }
    // Compile has already stored the fields, so the derived flag must be set in the working copy
    // directly to be part of the copy below.
    if (m_fields.m_bRecompute != 0)
        m_pWork->m_dwDisplayFlags |= 2u;
    else
        m_pWork->m_dwDisplayFlags &= ~2u;
    m_pTarget->CopyFrom(*m_pWork);
    // The source may now need other data, so the cached answer is marked invalid.
    m_pTarget->m_bDataDependCached = 0;
    m_pTarget->m_tStamp = Time32Now();
    // Saved parameter sets were made for the old parameters.
    if (CFmlParams* sets = CProgramObject<CFmlParams>::Get())
        sets->RemoveFormula(m_pTarget, 0);
    EndDialog(IDOK);
}

// Answering No keeps the dialog open. The pristine copy goes back before the broadcast, which is
// sent only if an apply had let the views see the edited formula.
void CFncEditDlg::OnCancel()
{
    const bool changed = m_edit.m_bChanged != 0;
    if (changed && AfxMessageBox(LoadResString(IDS_DISCARD_CHANGES), MB_YESNO) == IDNO)
        return;
    if ((changed || m_bApplied != 0) && m_pTarget != nullptr && m_pPristine != nullptr)
        m_pTarget->CopyFrom(*m_pPristine);
    if (m_bApplied != 0)
        BroadcastFormulaChange();
    EndDialog(IDCANCEL);
}
