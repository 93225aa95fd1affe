// The condition editor: loading and storing a condition, the tree's choices and OK's refusals.
#include "alerts/ui/AlertEditDlg.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "alerts/Alert.h"
#include "alerts/AlertCondition.h"
#include "alerts/AlertLookups.h"
#include "alerts/ui/AlertDialogParts.h"
#include "analysis/market/InputTextsDlg.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaMessages.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "res/AlertRes.h"
#include "screening/CombineCondition.h"
#include "settings/pickers/SeleStkDlg.h"

// The tree reports a choice as WM_FMLTREE_NOTIFY to the window OnInitDialog gives it. The handlers
// for output, sound and time window read the check box itself and touch no member: those members
// follow when OnOK exchanges the data.
BEGIN_MESSAGE_MAP(CAlertEditDlg, CDialog)
    ON_MESSAGE(WM_FMLTREE_NOTIFY, OnTreeSelect)
    ON_BN_CLICKED(IDC_ALERT_EDIT_USAGE, OnUsage)
    ON_BN_CLICKED(IDC_ALERT_EDIT_ADD, OnAddStocks)
    ON_BN_CLICKED(IDC_ALERT_EDIT_REMOVE, OnRemoveStocks)
    ON_BN_CLICKED(IDC_ALERT_EDIT_CLEAR, OnClearStocks)
    ON_BN_CLICKED(IDC_ALERT_EDIT_FOLLOW_BLOCK, OnFollowBlock)
    ON_CBN_SELCHANGE(IDC_ALERT_EDIT_BLOCK, OnBlockChange)
    ON_BN_CLICKED(IDC_ALERT_EDIT_SOUND_PICK, OnPickSound)
    ON_BN_CLICKED(IDC_ALERT_EDIT_OUTPUT, OnOutputCheck)
    ON_BN_CLICKED(IDC_ALERT_EDIT_SOUND, OnSoundCheck)
    ON_BN_CLICKED(IDC_ALERT_EDIT_TIME_WINDOW, OnTimeWindowCheck)
END_MESSAGE_MAP()

namespace {

constexpr const char* kOffNote = "\r\n (填0表示不選擇)";
constexpr const char* kPriceGuide = "價格漲到Param#1以上 或者\r\n價格跌至Param#2以下";
constexpr const char* kChangeGuide = "漲幅超過Param#1 % 或者    \r\n跌幅超過Param#2 %";
// Paired by index with m_buttons in DoDataExchange, so the array there needs a slot for each id.
constexpr int kButtonIds[] = {IDOK, IDCANCEL, IDC_ALERT_EDIT_ADD, IDC_ALERT_EDIT_REMOVE, IDC_ALERT_EDIT_CLEAR,
                              IDC_ALERT_EDIT_USAGE, IDC_ALERT_EDIT_SOUND_PICK};

bool IsMinutePeriod(int period) { return (period >= 3 && period <= 7) || period == 13; }

// Today at hour * 100 + minute, local.
time32_t TodayAt(int hhmm)
{
    std::tm tm{};
    LocalTime32(Time32Now(), &tm);
    // 930 becomes hour 9 and minute 30; the date stays today's, as LocalTime32 filled it in.
    tm.tm_hour = hhmm / 100;
    tm.tm_min = hhmm % 100;
    tm.tm_sec = 0;
    return MkTime32(&tm);
}

// The way back from TodayAt: date and seconds fall away, so 13:05:40 gives 1305.
int HourMinute(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    return tm.tm_hour * 100 + tm.tm_min;
}

// Makes one of the dialog's own two-parameter formulas, which are not looked up in the library.
// Giving them the shape of a library formula lets the same panel show and read their bounds.
void SetupBuiltIn(CFormula& formula, const char* name, const char* guide, float max)
{
    formula.m_nType = FML_EXPLORATION;
    formula.m_strName = name;
    formula.m_strParamGuide = std::string(guide) + kOffNote;
    formula.m_nParamCount = 2;
    for (int i = 0; i < 2; ++i) formula.m_aParam[i] = {0, 0, max, 1};
}

// Null when there is no library or when it has no formula of that name and type, so a condition
// may name a formula that is gone.
CFormula* LibraryFormula(const std::string& name, int type)
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    return library != nullptr ? library->FindFormula(name, type) : nullptr;
}

}  // namespace

// alerts may be null; OnOK then skips the check for a used name. m_tEnd copies m_tStart, which
// therefore has to be declared before it in the class.
CAlertEditDlg::CAlertEditDlg(CWnd* pParent, BOOL bNew, const CAlert* alerts)
    : CDialog(IDD_ALERT_EDIT, pParent), m_pAlerts(alerts), m_bNew(bNew), m_tStart(Time32Now()), m_tEnd(m_tStart)
{
    InitBuiltInFormulas();
}

CAlertEditDlg::~CAlertEditDlg() = default;

void CAlertEditDlg::InitBuiltInFormulas()
{
    // 0 switches a bound off; prices run far beyond the hundreds.
    SetupBuiltIn(m_priceFormula, "價格", kPriceGuide, kPriceMax);
    SetupBuiltIn(m_changeFormula, "漲幅", kChangeGuide, kChangeMax);
}

// Copies the condition into members and touches no control, so it belongs before the dialog opens;
// OnInitDialog shows the result. The condition itself stays unchanged until StoreCondition.
void CAlertEditDlg::LoadCondition(CAlertCondition& c)
{
    m_pCondition = &c;
    m_nKind = c.m_nKind;
    m_nPeriod = c.m_nPeriod;
    m_pFormula = nullptr;
    m_spCombined.reset();
    // A formula missing from the library leaves m_pFormula null: nothing gets selected in the
    // tree, and OnOK refuses until another choice is made.
    if (m_nKind == ALERT_SCREENING || m_nKind == ALERT_TRADE_SYSTEM)
        m_pFormula = LibraryFormula(c.m_strFormulaName, m_nKind == ALERT_SCREENING ? FML_EXPLORATION : FML_TRADESYSTEM);
    else if (m_nKind == ALERT_COMBINED)
        m_spCombined = c.m_spCombined;
    else if (m_nKind == ALERT_PRICE || m_nKind == ALERT_CHANGE) {
        m_pFormula = m_nKind == ALERT_PRICE ? &m_priceFormula : &m_changeFormula;
        // For price and change OnTreeSelect passes the panel the formula alone, so the condition's
        // two bounds have to be in the defaults.
        for (int i = 0; i < 2; ++i) m_pFormula->m_aParam[i].fDefault = c.m_fValues[i];
    }
    // Remembers which formula the stored values belong to; OnTreeSelect gives them to the panel
    // only when this formula is chosen again.
    m_pConditionFormula = m_pFormula;
    std::copy(std::begin(c.m_fValues), std::end(c.m_fValues), m_fConditionValues);
    m_strName = c.m_strName;
    m_strSoundFile = c.m_strSoundFile;
    m_bFollowBlock = c.m_bFollowBlock;
    if (m_bFollowBlock) m_strBlockName = c.m_strBlockName;
    m_strOutputBlockName = c.m_strOutputBlockName;
    m_pOutputBlock = c.m_pOutputBlock;
    const UINT flags = c.GetFlags();
    m_bSound = (flags & ALERT_FLAG_SOUND) != 0;
    m_bRepeat = (flags & ALERT_FLAG_REPEAT) != 0;
    m_bPopUp = (flags & ALERT_FLAG_POPUP) != 0;
    m_bOutput = (flags & ALERT_FLAG_OUTPUT) != 0;
    m_bDisabled = (flags & ALERT_FLAG_DISABLED) != 0;
    m_bLog = (flags & ALERT_FLAG_LOG) != 0;
    m_bTimeWindow = (flags & ALERT_FLAG_TIME_WINDOW) != 0;
    m_bContinuous = (flags & ALERT_FLAG_UNINTERRUPTED) != 0;
    m_tStart = TodayAt(c.m_nStartTime);
    m_tEnd = TodayAt(c.m_nEndTime);
    m_stocks.clear();
    // New entries share the security but not the condition's own records, so removing rows here
    // leaves the condition alone if the dialog is cancelled.
    for (int i = 0; i < c.GetSize(); ++i)
        if (const CAlertStk* stk = c.GetStk(i)) m_stocks.push_back(std::make_unique<CAlertStk>(stk->m_spStk));
}

void CAlertEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kButtonIds); ++i) DDX_Control(pDX, kButtonIds[i], m_buttons[i]);
    DDX_Control(pDX, IDC_ALERT_EDIT_STOCKS, m_stockList);
    DDX_Control(pDX, IDC_ALERT_EDIT_TREE, m_tree);
    DDX_Control(pDX, IDC_ALERT_EDIT_PERIOD, m_period);
    DDX_Control(pDX, IDC_ALERT_EDIT_BLOCK, m_blockBox);
    DDX_Control(pDX, IDC_ALERT_EDIT_OUTPUT_BLOCK, m_outputBox);
    DDX_Text(pDX, IDC_ALERT_EDIT_NAME, m_strName);
    DDX_Text(pDX, IDC_ALERT_EDIT_SOUND_FILE, m_strSoundFile);
    DDX_Check(pDX, IDC_ALERT_EDIT_SOUND, m_bSound);
    DDX_Check(pDX, IDC_ALERT_EDIT_FOLLOW_BLOCK, m_bFollowBlock);
    DDX_Check(pDX, IDC_ALERT_EDIT_REPEAT, m_bRepeat);
    DDX_Check(pDX, IDC_ALERT_EDIT_POPUP, m_bPopUp);
    DDX_Check(pDX, IDC_ALERT_EDIT_OUTPUT, m_bOutput);
    DDX_Check(pDX, IDC_ALERT_EDIT_DISABLED, m_bDisabled);
    DDX_Check(pDX, IDC_ALERT_EDIT_TIME_WINDOW, m_bTimeWindow);
    DDX_Check(pDX, IDC_ALERT_EDIT_CONTINUOUS, m_bContinuous);
    DDX_Check(pDX, IDC_ALERT_EDIT_LOG, m_bLog);
    auto* start = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_ALERT_EDIT_START));
    auto* end = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_ALERT_EDIT_END));
    if (start == nullptr || end == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        long long t = 0;
        if (start->GetTime(t) == GDT_VALID) m_tStart = static_cast<time32_t>(t);
        if (end->GetTime(t) == GDT_VALID) m_tEnd = static_cast<time32_t>(t);
        // The limit counts bytes in code page 950, where a Chinese character takes two. Cutting
        // here means OnOK compares the name in the form that will be stored.
        m_strName = CutToCp950Length(m_strName, kNameBytes);
    } else {
        start->SetTime(static_cast<long long>(m_tStart));
        end->SetTime(static_cast<long long>(m_tEnd));
    }
}

// The order matters: the base class call attaches the controls through DoDataExchange, the two
// built-in items must exist before SelectCurrentChoice can pick one, and the final UpdateData
// writes the members to the controls after the boxes are filled.
BOOL CAlertEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_panel.SetShowDefaultButton(FALSE);
    m_panel.CreatePanel(this);
    CRect area;
    GetDlgItem(IDC_ALERT_EDIT_PARAMS)->GetWindowRect(&area);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child takes the parent's, so
    // the panel would land elsewhere without this.
    ScreenToClient(&area);
    m_panel.MoveWindow(&area);
    m_panel.ShowWindow(SW_SHOW);
    // Points at the panel's own values, which OnOK refreshes through ReadValues and StoreCondition
    // reads afterwards; it stays valid as long as the dialog object does.
    m_pValues = m_panel.m_fValues;
    if (CImageList* images = GetSharedSmallImages()) m_stockList.SetImageList(images, LVSIL_SMALL);
    CRect list;
    m_stockList.GetClientRect(&list);
    // Room for the vertical scroll bar, so that no horizontal one is needed.
    m_stockList.InsertColumn(0, "", LVCFMT_LEFT, list.Width() - ::GetSystemMetrics(SM_CXVSCROLL));
    m_tree.InitTree(512);
    m_tree.SetNotifyWnd(GetSafeHwnd());
    m_hPriceItem = m_tree.InsertItem("價格預警", kBuiltInImage, kBuiltInImage, TVI_ROOT, TVI_LAST);
    m_hChangeItem = m_tree.InsertItem("漲跌幅預警", kBuiltInImage, kBuiltInImage, TVI_ROOT, TVI_LAST);
    SelectCurrentChoice();
    FillBlockBoxes();
    EnableBlockControls();
    if (!m_bFollowBlock && m_blockBox.GetCount() > 0) m_blockBox.SetCurSel(0);
    if (m_nKind > 0) ShowStocks();
    UpdateData(FALSE);
    EnableByChecks();
    ShowChoiceControls();
    GotoDlgCtrl(GetDlgItem(IDC_ALERT_EDIT_NAME));
    // FALSE tells the dialog manager that the focus has been placed already; TRUE would move it to
    // the first control.
    return FALSE;
}

// Each selection runs OnTreeSelect, which writes the choice's default name: the data exchange
// that follows restores the condition's own.
void CAlertEditDlg::SelectCurrentChoice()
{
    // Taken before any selection, because OnTreeSelect overwrites m_nKind.
    const int kind = m_nKind;
    const int period = m_nPeriod;
    if ((kind == ALERT_SCREENING || kind == ALERT_TRADE_SYSTEM) && m_pFormula != nullptr) {
        m_tree.SelectFormula(m_pFormula, 0);
        // Must follow the selection, since OnTreeSelect refills the period box for the formula.
        m_period.SetCurPeriod(period);
    } else if (kind == ALERT_COMBINED && m_spCombined) {
        m_tree.SelectNamedItem(*m_spCombined);
    } else if (kind == ALERT_PRICE || kind == ALERT_CHANGE) {
        m_tree.SelectItem(kind == ALERT_PRICE ? m_hPriceItem : m_hChangeItem);
    }
}

void CAlertEditDlg::FillBlockBoxes()
{
    const CStkData* store = GetStkData();
    if (store == nullptr) return;
    const CStkBlock* followed = m_bFollowBlock ? store->FindBlockByName(m_strBlockName) : nullptr;
    for (int t = 0; t < store->GetTypeCount(); ++t) {
        const CStkType* type = store->GetType(t);
        for (int b = 0; type != nullptr && b < type->GetBlockCount(); ++b) {
            CStkBlock* block = type->GetBlock(b);
            const int item = m_blockBox.AddString(block->GetName().c_str());
            m_blockBox.SetItemDataPtr(item, block);
            if (block == followed) m_blockBox.SetCurSel(item);
        }
    }
    FillAlertOutputBlocks(m_outputBox, m_pOutputBlock);
}

// A security list either follows a block or is edited by hand, so the box and the three list
// buttons are enabled in opposition.
void CAlertEditDlg::EnableBlockControls()
{
    m_blockBox.EnableWindow(m_bFollowBlock ? TRUE : FALSE);
    for (const int id : {IDC_ALERT_EDIT_ADD, IDC_ALERT_EDIT_REMOVE, IDC_ALERT_EDIT_CLEAR})
        GetDlgItem(id)->EnableWindow(m_bFollowBlock ? FALSE : TRUE);
}

void CAlertEditDlg::EnableByChecks()
{
    GetDlgItem(IDC_ALERT_EDIT_SOUND_FILE)->EnableWindow(m_bSound ? TRUE : FALSE);
    GetDlgItem(IDC_ALERT_EDIT_START)->EnableWindow(m_bTimeWindow ? TRUE : FALSE);
    GetDlgItem(IDC_ALERT_EDIT_END)->EnableWindow(m_bTimeWindow ? TRUE : FALSE);
    m_outputBox.EnableWindow(m_bOutput ? TRUE : FALSE);
}

// Turns the tree's selection into the dialog's choice: at most one of a formula and a combined
// condition, the matching kind, a default name, and either the parameter panel or the description
// in its place.
LRESULT CAlertEditDlg::OnTreeSelect(WPARAM, LPARAM)
{
    GetDlgItem(IDC_ALERT_EDIT_PARAMS)->ShowWindow(SW_HIDE);
    m_pFormula = m_tree.GetSelFormula();
    m_spCombined = m_pFormula == nullptr ? m_tree.GetSelCombined() : nullptr;
    const HTREEITEM selected = m_tree.GetSelectedItem();
    std::string name;
    if (m_pFormula != nullptr) {
        m_period.FillForFormula(m_pFormula, TRUE);
        // Formulas of other types can be selected but lead to ALERT_NONE, which OnOK refuses.
        m_nKind = m_pFormula->m_nType == FML_EXPLORATION ? ALERT_SCREENING
                  : m_pFormula->m_nType == FML_TRADESYSTEM ? ALERT_TRADE_SYSTEM
                                                           : ALERT_NONE;
        name = m_nKind == ALERT_SCREENING ? m_pFormula->m_strName + "選股"
               : m_nKind == ALERT_TRADE_SYSTEM ? m_pFormula->m_strName + "系統"
                                               : std::string();
    } else if (m_spCombined) {
        m_nKind = ALERT_COMBINED;
        name = m_spCombined->m_strName + "組合";
    } else if (selected != nullptr && (selected == m_hPriceItem || selected == m_hChangeItem)) {
        // The built-in items carry no library formula, so they are recognised by the handles kept
        // from OnInitDialog.
        const bool price = selected == m_hPriceItem;
        m_pFormula = price ? &m_priceFormula : &m_changeFormula;
        m_nKind = price ? ALERT_PRICE : ALERT_CHANGE;
        name = price ? "價格" : "漲幅";
    } else {
        m_nKind = ALERT_NONE;
    }
    if (m_pFormula != nullptr) {
        m_panel.ShowWindow(SW_SHOW);
        m_panel.SetFormula(m_pFormula);
        // Another formula keeps the parameters SetFormula gave it: the condition's values would
        // mean something else there.
        if (m_pFormula == m_pConditionFormula && (m_nKind == ALERT_SCREENING || m_nKind == ALERT_TRADE_SYSTEM))
            m_panel.SetParamValues(m_fConditionValues);
    } else {
        m_panel.SetFormula(nullptr);
        m_panel.ShowWindow(SW_HIDE);
        SetDlgItemText(IDC_ALERT_EDIT_PARAMS, m_spCombined ? m_spCombined->GetDescription().c_str() : "");
        GetDlgItem(IDC_ALERT_EDIT_PARAMS)->ShowWindow(SW_SHOW);
    }
    m_strName = name;
    // Written straight to the control, as UpdateData(FALSE) would also put stale members over what
    // the user has changed in the other controls.
    SetDlgItemText(IDC_ALERT_EDIT_NAME, name.c_str());
    ShowChoiceControls();
    return 0;
}

void CAlertEditDlg::ShowChoiceControls()
{
    const bool formulaKind = m_pFormula != nullptr && (m_nKind == ALERT_SCREENING || m_nKind == ALERT_TRADE_SYSTEM);
    for (const int id : {IDC_ALERT_EDIT_PERIOD, IDC_ALERT_EDIT_PERIOD_LABEL, IDC_ALERT_EDIT_USAGE})
        GetDlgItem(id)->ShowWindow(formulaKind ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_ALERT_EDIT_USAGE)->EnableWindow(m_pFormula != nullptr && !m_pFormula->m_strUsage.empty());
}

void CAlertEditDlg::OnUsage()
{
    if (m_pFormula == nullptr) return;
    CInputTextsDlg usage(this);
    usage.ShowFormulaUsage(*m_pFormula);
    usage.m_bReadOnly = TRUE;
    usage.DoModal();
}

// ---- securities

int CAlertEditDlg::FindStock(const CStk* stk) const
{
    for (size_t i = 0; i < m_stocks.size(); ++i)
        if (m_stocks[i]->m_spStk.get() == stk) return static_cast<int>(i);
    return -1;
}

// Null and repeated securities are ignored without a message. Entry and row are appended together,
// so m_stocks[n] belongs to row n, which OnRemoveStocks depends on; the row's raw pointer stays
// good because the entry holds the handle.
void CAlertEditDlg::AddStock(const StkHandle& stk)
{
    if (!stk || FindStock(stk.get()) >= 0) return;
    m_stocks.push_back(std::make_unique<CAlertStk>(stk));
    m_stockList.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, m_stockList.GetItemCount(), stk->GetName().c_str(), 0,
                           0, kStockImage, reinterpret_cast<LPARAM>(stk.get()));
}

void CAlertEditDlg::ClearStocks()
{
    m_stockList.DeleteAllItems();
    m_stocks.clear();
}

void CAlertEditDlg::ShowStocks()
{
    m_stockList.SetRedraw(FALSE);
    m_stockList.DeleteAllItems();
    std::vector<std::unique_ptr<CAlertStk>> stocks;
    // The entries are moved aside because AddStock would take them for duplicates and add no row;
    // with m_stocks empty it rebuilds both sides.
    stocks.swap(m_stocks);
    for (const auto& stk : stocks) AddStock(stk->m_spStk);
    m_stockList.SetRedraw(TRUE);
    m_stockList.Invalidate();
}

void CAlertEditDlg::OnAddStocks()
{
    CSeleStkDlg picker(CSeleStkDlg::kSeveral, this);
    if (picker.DoModal() != IDOK) return;
    for (const StkHandle& stk : picker.GetSelectedStocks()) AddStock(stk);
}

void CAlertEditDlg::OnRemoveStocks()
{
    // Runs from the bottom up: deleting row 2 turns row 3 into row 2, so going down would skip it,
    // while rows above keep their index.
    for (int row = m_stockList.GetItemCount() - 1; row >= 0; --row) {
        if ((m_stockList.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) == 0) continue;
        m_stocks.erase(m_stocks.begin() + row);
        m_stockList.DeleteItem(row);
    }
}

void CAlertEditDlg::OnClearStocks() { ClearStocks(); }

// Either way the present list is lost: ticking fills it from the block, unticking empties it. The
// member has to be set before EnableBlockControls reads it.
void CAlertEditDlg::OnFollowBlock()
{
    m_bFollowBlock = IsDlgButtonChecked(IDC_ALERT_EDIT_FOLLOW_BLOCK) ? 1 : 0;
    EnableBlockControls();
    if (!m_bFollowBlock) {
        ClearStocks();
        return;
    }
    if (m_blockBox.GetCurSel() < 0 && m_blockBox.GetCount() > 0) m_blockBox.SetCurSel(0);
    FillFromBlock();
}

void CAlertEditDlg::OnBlockChange() { FillFromBlock(); }

// Takes the block's securities as they are now and notes its name for StoreCondition. With no
// block selected the list stays empty, which OnOK refuses.
void CAlertEditDlg::FillFromBlock()
{
    ClearStocks();
    const CStkBlock* block = SelectedAlertBlock(m_blockBox);
    if (block == nullptr) return;
    m_strBlockName = block->GetName();
    for (const StkHandle& stk : block->GetStks()) AddStock(stk);
}

// ---- reactions

void CAlertEditDlg::OnPickSound()
{
    if (!PickAlertSoundFile(this, m_strSoundFile)) return;
    SetDlgItemText(IDC_ALERT_EDIT_SOUND_FILE, m_strSoundFile.c_str());
}

void CAlertEditDlg::OnOutputCheck()
{
    m_outputBox.EnableWindow(IsDlgButtonChecked(IDC_ALERT_EDIT_OUTPUT) ? TRUE : FALSE);
}

void CAlertEditDlg::OnSoundCheck()
{
    GetDlgItem(IDC_ALERT_EDIT_SOUND_FILE)->EnableWindow(IsDlgButtonChecked(IDC_ALERT_EDIT_SOUND) ? TRUE : FALSE);
}

void CAlertEditDlg::OnTimeWindowCheck()
{
    const BOOL on = IsDlgButtonChecked(IDC_ALERT_EDIT_TIME_WINDOW) ? TRUE : FALSE;
    GetDlgItem(IDC_ALERT_EDIT_START)->EnableWindow(on);
    GetDlgItem(IDC_ALERT_EDIT_END)->EnableWindow(on);
}

// ---- OK and storing

bool CAlertEditDlg::Refuse(UINT message)
{
    AfxMessageBox(LoadResString(message), MB_OK);
    return false;
}

// A refusal returns before EndDialog, so the dialog stays open with the input in place. On success
// the checks guarantee what StoreCondition relies on: a name, at least one security, and the
// formula or combined condition that the kind needs.
void CAlertEditDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (m_pFormula != nullptr && !m_panel.ReadValues()) return;
    if (m_strName.empty()) {
        Refuse(IDS_ALERT_NO_NAME);
        return;
    }
    // Only asked for a new condition, since an edited one would find its own name.
    if (m_bNew && m_pAlerts != nullptr && m_pAlerts->FindCondition(m_strName) != nullptr) {
        Refuse(IDS_ALERT_NAME_USED);
        return;
    }
    if (m_stocks.empty()) {
        Refuse(IDS_ALERT_NO_STOCK);
        return;
    }
    if (m_nKind == ALERT_NONE || (m_nKind == ALERT_COMBINED ? !m_spCombined : m_pFormula == nullptr)) {
        Refuse(IDS_ALERT_NO_FORMULA);
        return;
    }
    m_pOutputBlock = SelectedAlertBlock(m_outputBox);
    if (m_nKind != ALERT_COMBINED) {
        m_nPeriod = m_period.GetCurPeriod();
        if (IsMinutePeriod(m_nPeriod)) AfxMessageBox(LoadResString(IDS_ALERT_MINUTE_PERIOD), MB_OK);
    }
    EndDialog(IDOK);
}

// Writes the accepted choice into the condition. It dereferences m_pFormula or m_spCombined
// without a test, so it may be called only after OnOK has succeeded.
void CAlertEditDlg::StoreCondition(CAlertCondition& c)
{
    c.m_nKind = m_nKind;
    c.DeleteAllStocks();
    for (const auto& stk : m_stocks) c.AddStock(stk->m_spStk);
    if (m_nKind == ALERT_SCREENING || m_nKind == ALERT_TRADE_SYSTEM) {
        c.m_strFormulaName = m_pFormula->m_strName;
        c.m_spUnit = MakeRunUnit(*m_pFormula);
        // Has to come before the flags are gathered below, where m_bRepeat turns into
        // ALERT_FLAG_REPEAT.
        if (m_nKind == ALERT_TRADE_SYSTEM) m_bRepeat = 1;  // a system's signals come and go by themselves
    } else if (m_nKind == ALERT_COMBINED) {
        c.m_strFormulaName = m_spCombined->m_strName;
        tagALERT_LOOKUPS lookups;
        // Returns the combined condition chosen here whatever name is asked for; formulas come
        // from the library through the second function.
        lookups.findCombined = [this](const std::string&) { return m_spCombined; };
        lookups.findFormula = [](const std::string& name, int type) -> std::shared_ptr<const CCompileUnit> {
            const CFormula* formula = LibraryFormula(name, type);
            return formula != nullptr ? MakeRunUnit(*formula) : nullptr;
        };
        c.Bind(lookups);
    }
    if (c.m_pTrade && c.m_pTrade->m_bEnabled && m_nKind == ALERT_TRADE_SYSTEM) c.m_pTrade->m_nDirection = 0;
    c.m_strName = m_strName;
    c.m_strSoundFile = m_strSoundFile;
    c.m_bFollowBlock = m_bFollowBlock;
    const CStkData* store = GetStkData();
    c.m_strBlockName = m_bFollowBlock ? m_strBlockName : std::string();
    c.m_pBlock = m_bFollowBlock && store != nullptr ? store->FindBlockByName(m_strBlockName) : nullptr;
    c.m_pOutputBlock = m_pOutputBlock;
    c.m_strOutputBlockName = m_pOutputBlock != nullptr ? m_pOutputBlock->GetName() : std::string();
    UINT flags = 0;
    const std::pair<int, UINT> checks[] = {
        {m_bSound, ALERT_FLAG_SOUND},           {m_bPopUp, ALERT_FLAG_POPUP},
        {m_bRepeat, ALERT_FLAG_REPEAT},         {m_bOutput, ALERT_FLAG_OUTPUT},
        {m_bDisabled, ALERT_FLAG_DISABLED},     {m_bTimeWindow, ALERT_FLAG_TIME_WINDOW},
        {m_bContinuous, ALERT_FLAG_UNINTERRUPTED}, {m_bLog, ALERT_FLAG_LOG}};
    // Starting from 0, the mask carries just the bits in this table, so a new flag needs an entry
    // here as well as a line in LoadCondition.
    for (const auto& [on, bit] : checks) flags |= on ? bit : 0;
    c.SetFlags(flags);
    // Without a time window the condition keeps the times it had.
    if (m_bTimeWindow) {
        c.m_nStartTime = HourMinute(m_tStart);
        c.m_nEndTime = HourMinute(m_tEnd);
    }
    if (m_nKind == ALERT_COMBINED) {
        c.m_nValueCount = 0;
        return;
    }
    c.m_nPeriod = m_nPeriod;
    // Parameters beyond the condition's slots are not stored. The price and change formulas have
    // two, so their upper and lower bound go to m_fValues[0] and [1].
    c.m_nValueCount = std::min<int>(m_pFormula->m_nParamCount, kAlertValueSlots);
    for (int i = 0; i < c.m_nValueCount; ++i) c.m_fValues[i] = m_pValues[i];
}
