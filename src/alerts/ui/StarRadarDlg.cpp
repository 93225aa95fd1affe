// The scatter radar window: its choices, the blocks it keeps in the registry store, the recall
// day buttons and the caption.
#include "alerts/ui/StarRadarDlg.h"

#include <ctime>
#include <memory>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/StkListView.h"
#include "res/RadarRes.h"
#include "screening/Condition.h"
#include "settings/pickers/SeleFmlDlg.h"

BEGIN_MESSAGE_MAP(CStarRadarDlg, CModelessDialog)
    ON_CBN_SELCHANGE(IDC_STAR_X_MEASURE, OnXMeasureChange)
    ON_CBN_SELCHANGE(IDC_STAR_Y_MEASURE, OnYMeasureChange)
    ON_CBN_SELCHANGE(IDC_STAR_BLOCK, OnBlockChange)
    ON_CBN_SELCHANGE(IDC_STAR_MARK_BLOCK, OnMarkBlockChange)
    ON_BN_CLICKED(IDC_STAR_CURRENT_LIST, OnCurrentList)
    ON_BN_CLICKED(IDC_STAR_LABEL_MARKED, OnLabelMarked)
    ON_BN_CLICKED(IDC_STAR_LINE_MODE, OnLineMode)
    ON_BN_CLICKED(IDC_STAR_RECALL_PREV, OnRecallPrev)
    ON_BN_CLICKED(IDC_STAR_RECALL_NEXT, OnRecallNext)
    ON_BN_CLICKED(IDC_STAR_ZOOM_RESET, OnZoomReset)
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kCaptionString = 64948;
constexpr const char* kDefaultBlock = "上市股票";
constexpr const char* kDefaultMarkBlock = "自選股";
constexpr int kIndicatorKinds = 64;  // the picker offers the indicators

// The one slot that Instance fills and ReleaseInstance empties. After a release it holds null, so
// a later Instance call would make a new object.
std::unique_ptr<CStarRadarDlg>& TheInstance()
{
    static std::unique_ptr<CStarRadarDlg> instance;
    return instance;
}

// The block shown in the quote list window. Null when there are no window openers, the window
// found is not a CStkListView, or it has no table yet.
CStkBlock* ActiveListBlock()
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    auto* view = openers ? dynamic_cast<CStkListView*>(openers->FindQuoteListView()) : nullptr;
    return view && view->GetTable() ? view->GetTable()->GetShownBlock() : nullptr;
}

// An existing block of that name other than the one already chosen; null for none.
CStkBlock* StoredBlock(const char* value, const CStkBlock* current)
{
    std::string name;
    const CStkData* store = GetStkData();
    // A missing value and an empty stored name both end here, so no lookup is made with an empty
    // name.
    if (!store || !CRegistryStore::CurrentUser().ReadString(CStarRadarDlg::kRegistryKey, value, name) || name.empty())
        return nullptr;
    CStkBlock* block = store->FindBlockByName(name);
    // Null for the block already chosen too, so LoadBlocks has one test for "nothing to change".
    return block != current ? block : nullptr;
}

}  // namespace

CStarRadarDlg::CStarRadarDlg(CWnd* pParent) : CModelessDialog(IDD_STAR_RADAR, 0, pParent), m_pFrame(pParent)
{
}

// The reload callback captures this object, so it must not outlive it. OnDestroy clears it as
// well; here it is cleared even if the window was never made.
CStarRadarDlg::~CStarRadarDlg()
{
    CStkDoc::StarRadarReload() = nullptr;
}

// pParent counts only on the call that makes the object; later calls return the same object and
// ignore it.
CStarRadarDlg& CStarRadarDlg::Instance(CWnd* pParent)
{
    std::unique_ptr<CStarRadarDlg>& dlg = TheInstance();
    if (!dlg) dlg = std::make_unique<CStarRadarDlg>(pParent);
    return *dlg;
}

void CStarRadarDlg::ReleaseInstance()
{
    std::unique_ptr<CStarRadarDlg>& dlg = TheInstance();
    // The window is taken down while the object is still whole, then reset runs the destructor.
    if (dlg) dlg->DestroyModeless();
    dlg.reset();
}

void CStarRadarDlg::Open()
{
    // A window that is already up is reused. When creation fails nothing is shown, and the next
    // Open tries again.
    if (!::IsWindow(GetSafeHwnd()) && !CreateModeless(TRUE)) return;
    ShowWindow(SW_RESTORE);
}

void CStarRadarDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STAR_RECALL_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_STAR_RECALL_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_STAR_ZOOM_RESET, m_btnZoomReset);
    DDX_Control(pDX, IDC_STAR_LINE_MODE, m_btnLineMode);
    DDX_Control(pDX, IDC_STAR_X_MEASURE, m_xMeasure);
    DDX_Control(pDX, IDC_STAR_Y_MEASURE, m_yMeasure);
    DDX_Control(pDX, IDC_STAR_BLOCK, m_block);
    DDX_Control(pDX, IDC_STAR_MARK_BLOCK, m_markBlock);
}

BOOL CStarRadarDlg::OnInitDialog()
{
    // The base call comes first: it runs DoDataExchange, which attaches the buttons and combos
    // used below.
    CModelessDialog::OnInitDialog();
    tagSTAR_RADAR_STATE& state = CStarRadarCtrl::State();
    m_bLabelMarked = state.bLabelMarked;
    CheckDlgButton(IDC_STAR_LABEL_MARKED, m_bLabelMarked ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_STAR_CURRENT_LIST, m_bUseCurrentList ? BST_CHECKED : BST_UNCHECKED);
    m_btnPrev.SetTooltip("回憶前一天");
    m_btnNext.SetTooltip("回憶後一天");
    m_btnZoomReset.SetTooltip("取消放大");
    m_btnLineMode.SetTooltip("畫線");
    // The item index has to equal the measure number, 0 to 8, because OnMeasureChange stores the
    // selected index as the measure. Both combos get the same list.
    for (int m = 0; m <= CStarRadarCtrl::kFormulaMeasure; ++m) {
        m_xMeasure.AddString(CStarRadarCtrl::MeasureName(m));
        m_yMeasure.AddString(CStarRadarCtrl::MeasureName(m));
    }
    // The formula measure, 8, is also outside this range. Left over from an earlier opening it
    // goes back to 2 for the horizontal axis or 0 for the vertical one, so the window opens on a
    // quote measure.
    if (state.measure[0] < 0 || state.measure[0] >= CStarRadarCtrl::kMeasures) state.measure[0] = 2;
    if (state.measure[1] < 0 || state.measure[1] >= CStarRadarCtrl::kMeasures) state.measure[1] = 0;
    m_chart.SubclassDlgItem(IDC_STAR_CHART, this);
    m_xMeasure.SetCurSel(state.measure[0]);
    m_yMeasure.SetCurSel(state.measure[1]);
    FillBlocks();
    SetDlgItemText(IDC_STAR_X_READOUT, "");
    SetDlgItemText(IDC_STAR_Y_READOUT, "");
    m_chart.SetReadouts(this, IDC_STAR_X_READOUT, IDC_STAR_Y_READOUT);
    UpdateCaption();
    // Must follow FillBlocks, since SelectBlock can only find blocks that are already items of the
    // combo.
    LoadBlocks();
    m_block.EnableWindow(!m_bUseCurrentList);
    if (m_bUseCurrentList) UseCurrentList();
    else PlotBlock(SelectedBlock(m_block));
    // Set last, when the controls and the chart are ready to take a change of the recalled day.
    CStkDoc::StarRadarReload() = [this] { OnRecallDayChanged(); };
    return TRUE;
}

// Puts the blocks of all types into both combos, with the block pointer as item data. Selection
// goes by that pointer, so two blocks of the same name stay apart. The defaults are used only
// where the shared state holds no block yet, so a choice made earlier in the run wins.
void CStarRadarDlg::FillBlocks()
{
    tagSTAR_RADAR_STATE& state = CStarRadarCtrl::State();
    m_block.ResetContent();
    m_markBlock.ResetContent();
    if (const CStkData* store = GetStkData()) {
        for (int t = 0; t < store->GetTypeCount(); ++t) {
            const CStkType* type = store->GetType(t);
            for (int b = 0; type && b < type->GetBlockCount(); ++b) {
                CStkBlock* block = type->GetBlock(b);
                for (CComboBox* combo : {&m_block, &m_markBlock})
                    combo->SetItemDataPtr(combo->AddString(block->GetName().c_str()), block);
            }
        }
        if (!state.pBlock && !m_bUseCurrentList) state.pBlock = store->FindBlockByName(kDefaultBlock);
        if (!state.pMarkBlock) m_chart.SetMarkBlock(store->FindBlockByName(kDefaultMarkBlock));
    }
    SelectBlock(m_block, state.pBlock);
    SelectBlock(m_markBlock, state.pMarkBlock);
}

// Without a matching item the selection stays as it is; UseCurrentList relies on that to see that
// a block is not listed.
void CStarRadarDlg::SelectBlock(CComboBox& combo, const CStkBlock* block)
{
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetItemDataPtr(i) == block) {
            combo.SetCurSel(i);
            return;
        }
}

CStkBlock* CStarRadarDlg::SelectedBlock(const CComboBox& combo) const
{
    const int sel = combo.GetCurSel();
    return sel >= 0 ? static_cast<CStkBlock*>(combo.GetItemDataPtr(sel)) : nullptr;
}

// The stored marked block takes effect at once, while the stored plotted block is only selected;
// OnInitDialog plots it afterwards.
void CStarRadarDlg::LoadBlocks()
{
    tagSTAR_RADAR_STATE& state = CStarRadarCtrl::State();
    if (CStkBlock* block = StoredBlock(kBlockValue, state.pBlock)) SelectBlock(m_block, block);
    if (CStkBlock* block = StoredBlock(kMarkBlockValue, state.pMarkBlock)) {
        SelectBlock(m_markBlock, block);
        m_chart.SetMarkBlock(block);
    }
}

// Writes names, as pointers mean nothing in the next run; StoredBlock turns them back into blocks.
// With no block chosen nothing is written, and the name stored before stays.
void CStarRadarDlg::SaveBlocks() const
{
    const tagSTAR_RADAR_STATE& state = CStarRadarCtrl::State();
    CRegistryStore& registry = CRegistryStore::CurrentUser();
    if (!registry.CreateKey(kRegistryKey)) return;
    if (state.pBlock) registry.WriteString(kRegistryKey, kBlockValue, state.pBlock->GetName());
    if (state.pMarkBlock) registry.WriteString(kRegistryKey, kMarkBlockValue, state.pMarkBlock->GetName());
}

// The way every change of the plotted block takes. The user's lines go first, as they were drawn
// over the former block's points. Null is passed on when the combo has no selection.
void CStarRadarDlg::PlotBlock(CStkBlock* block)
{
    m_chart.ClearLines();
    CStarRadarCtrl::State().pBlock = block;
    m_chart.SetBlock(block);
    m_chart.Refresh();
}

void CStarRadarDlg::UseCurrentList()
{
    CStkBlock* block = ActiveListBlock();
    // Without a quote list the chart keeps what it plots.
    if (!block) return;
    SelectBlock(m_block, block);
    // The list may show a block that none of the store's types holds. It is then added as an item
    // of its own; the next call finds it by its pointer and adds no second one.
    if (SelectedBlock(m_block) != block) {
        const int item = m_block.AddString(block->GetName().c_str());
        m_block.SetItemDataPtr(item, block);
        m_block.SetCurSel(item);
    }
    PlotBlock(block);
}

void CStarRadarDlg::OnMeasureChange(int axis)
{
    m_chart.ClearLines();
    CComboBox& combo = axis == 0 ? m_xMeasure : m_yMeasure;
    const int sel = combo.GetCurSel();
    if (sel < 0) return;
    int& measure = CStarRadarCtrl::State().measure[static_cast<size_t>(axis)];
    if (sel == CStarRadarCtrl::kFormulaMeasure && !ChooseFormula(axis)) {
        // The shared measure is not written yet, so it still holds the old choice. With measure 2
        // shown, picking 8 and cancelling puts the combo back on 2. SetCurSel sends no
        // CBN_SELCHANGE, so this handler is not entered again.
        combo.SetCurSel(measure);
        return;
    }
    // Stored before ComputeAxis, which reads the measure from the shared state. Only the changed
    // axis is computed.
    measure = sel;
    m_chart.ComputeAxis(axis);
    m_chart.Invalidate(FALSE);
}

bool CStarRadarDlg::ChooseFormula(int axis)
{
    CSeleFmlDlg picker(this);
    picker.SetKindFilter(kIndicatorKinds, 0);
    // The picker opens on the axis's present condition, so that the user can adjust it instead of
    // starting anew.
    if (const CCondition* current = m_chart.GetCondition(axis)) picker.SetCondition(*current);
    if (picker.DoModal() != IDOK) return false;
    m_chart.SetCondition(axis, picker.GetCondition());
    return true;
}

void CStarRadarDlg::OnBlockChange()
{
    PlotBlock(SelectedBlock(m_block));
}

void CStarRadarDlg::OnMarkBlockChange()
{
    m_chart.SetMarkBlock(SelectedBlock(m_markBlock));
    m_chart.Invalidate(FALSE);
}

void CStarRadarDlg::OnCurrentList()
{
    m_bUseCurrentList = !m_bUseCurrentList;
    CheckDlgButton(IDC_STAR_CURRENT_LIST, m_bUseCurrentList ? BST_CHECKED : BST_UNCHECKED);
    m_block.EnableWindow(!m_bUseCurrentList);
    // Switching on plots the quote list's block. Switching off plots the combo's selection, which
    // is still the list's block until the user picks another.
    if (m_bUseCurrentList) UseCurrentList();
    else PlotBlock(SelectedBlock(m_block));
}

void CStarRadarDlg::OnLabelMarked()
{
    m_bLabelMarked = !m_bLabelMarked;
    CheckDlgButton(IDC_STAR_LABEL_MARKED, m_bLabelMarked ? BST_CHECKED : BST_UNCHECKED);
    tagSTAR_RADAR_STATE& state = CStarRadarCtrl::State();
    state.bLabelMarked = m_bLabelMarked;
    // Switching on hands the chart the marked block again; switching off only changes the choice
    // and repaints.
    if (m_bLabelMarked) m_chart.SetMarkBlock(state.pMarkBlock);
    m_chart.Invalidate(FALSE);
}

void CStarRadarDlg::OnLineMode()
{
    m_chart.SetLineMode(!m_chart.IsLineMode());
    m_btnLineMode.SetCheck(m_chart.IsLineMode() ? BST_CHECKED : BST_UNCHECKED);
    m_chart.Invalidate(FALSE);
}

void CStarRadarDlg::PostToFrame(UINT command)
{
    // Posted, not sent: the button's handler returns before the frame acts on the command.
    if (m_pFrame && m_pFrame->GetSafeHwnd()) m_pFrame->PostMessage(WM_COMMAND, command, 0);
}

void CStarRadarDlg::OnRecallPrev()
{
    PostToFrame(ID_RECALL_PREV_DAY);
}

void CStarRadarDlg::OnRecallNext()
{
    PostToFrame(ID_RECALL_NEXT_DAY);
}

void CStarRadarDlg::OnZoomReset()
{
    m_chart.ResetZoom();
}

void CStarRadarDlg::OnRecallDayChanged()
{
    // The callback may come while no window is up; then there is nothing to redraw.
    if (!::IsWindow(GetSafeHwnd()) || !m_chart.GetSafeHwnd()) return;
    m_chart.PostMessage(WM_COMMAND, ID_STAR_REFRESH, 0);
    UpdateCaption();
}

void CStarRadarDlg::UpdateCaption()
{
    const CStkData* store = GetStkData();
    const tagRECALL_STATE recall = store ? store->GetRecallState().Get() : tagRECALL_STATE{};
    std::tm day{};
    if (recall.bRecall && recall.nRecallDay > 0) {
        // The recalled day is a number of the form yyyymmdd. 20260302 gives 2026 - 1900 = 126 for
        // the year, 202603 % 100 - 1 = 2 for the month, counted from 0, and 2 for the day.
        day.tm_year = recall.nRecallDay / 10000 - 1900;
        day.tm_mon = recall.nRecallDay / 100 % 100 - 1;
        day.tm_mday = recall.nRecallDay % 100;
    } else {
        const std::time_t now = Time32Now();
        localtime_r(&now, &day);
    }
    char caption[128];
    // The caption resource is itself the strftime pattern, so its wording and date layout come
    // from the string table.
    std::strftime(caption, sizeof caption, LoadStringEx(kCaptionString).c_str(), &day);
    SetWindowText(caption);
}

void CStarRadarDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // WM_SIZE also arrives during creation, before OnInitDialog has attached the chart.
    if (!m_chart.GetSafeHwnd()) return;
    CRect chart;
    m_chart.GetWindowRect(&chart);
    ScreenToClient(&chart);
    // The chart keeps its top edge and takes the rest of the client area. With its top at 80, a
    // client height of 600 leaves it 520, and a height of 50 leaves it 0, not a negative number.
    m_chart.MoveWindow(0, chart.top, cx, std::max(0, cy - static_cast<int>(chart.top)));
    m_chart.Invalidate(FALSE);
}

void CStarRadarDlg::OnClose()
{
    SaveBlocks();
    CModelessDialog::OnClose();
}

void CStarRadarDlg::OnDestroy()
{
    // A window can be destroyed without a WM_CLOSE before it, so the blocks are saved here too.
    // After a normal close this writes the same names again.
    SaveBlocks();
    CStkDoc::StarRadarReload() = nullptr;
    CModelessDialog::OnDestroy();
}
