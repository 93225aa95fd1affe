/*
 * Runs a single modeless window with five analyses of blocks and securities, one to a tab. Ticks
 * in the block tree become m_aTicked, which goes to CBlockAnaManage for the comparison and to
 * m_model for the cross, relation and hot-spot analyses; the sample analysis starts from a list of
 * securities instead. Results stay in those two objects: the result list is told a row count and
 * asks for its texts through OnGetDispInfo. The ticks are remembered per analysis in m_aSets, so a
 * change of tab restores them, rebuilds the columns and computes again. While m_bBusy is set,
 * clicks and tab changes leave the analysis alone.
 */
#include "analysis/market/dialogs/BlockAnaDlg.h"

#include <algorithm>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "app/ClipboardMonitorEntry.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ClientDC.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListMessages.h"
#include "res/BlockAnaDialogRes.h"

// The radio buttons are handled as a range, so their three ids must be consecutive.
BEGIN_MESSAGE_MAP(CBlockAnaDlg, CModelessDialog)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGE, IDC_BLKANA_TABS, OnTabChange)
    ON_NOTIFY(NM_CLICK, IDC_BLKANA_TREE, OnTreeClick)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BLKANA_RADIO_FIRST, IDC_BLKANA_RADIO_FIRST + 2, OnRadio)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_BLKANA_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_BLKANA_LIST, OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_BLKANA_LIST, OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_BLKANA_LIST, OnListDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_BLKANA_LIST, OnListRClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_BLKANA_LIST, OnListItemChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_BLKANA_SAMPLES, OnSampleItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_BLKANA_SAMPLES, OnSampleDblClk)
    ON_BN_CLICKED(IDC_BLKANA_CALCULATE, OnCalculate)
    ON_BN_CLICKED(IDC_BLKANA_ADD, OnAddButton)
    ON_BN_CLICKED(IDC_BLKANA_SAVE_BLOCK, OnSaveBlock)
    ON_BN_CLICKED(IDC_BLKANA_COPY, OnCopy)
    ON_BN_CLICKED(IDC_BLKANA_ADD_SAMPLE, OnAddSample)
    ON_BN_CLICKED(IDC_BLKANA_REMOVE_SAMPLE, OnRemoveSample)
    ON_COMMAND(ID_BLKANA_ADD_COLUMN, OnAddColumn)
    ON_COMMAND(ID_BLKANA_CHANGE_COLUMN, OnChangeColumn)
    ON_COMMAND(ID_BLKANA_REMOVE_COLUMN, OnRemoveColumn)
    ON_COMMAND(ID_BLKANA_UPDATE_COLUMN, OnUpdateColumn)
    ON_COMMAND(ID_BLKANA_DISTRIBUTION, OnDistribution)
    ON_COMMAND(ID_BLKANA_NEW_INDEX, OnNewIndex)
    ON_COMMAND(ID_BLKANA_BATCH_INDICES, OnBatchIndices)
    ON_COMMAND(ID_BLKANA_COPY, OnCopy)
END_MESSAGE_MAP()

namespace {

constexpr const char* kTabs[CBlockAnaDlg::kAnalyses] = {"對比分析", "交叉分析", "關係分析", "熱點分析", "樣本股分析"};
constexpr const char* kNameColumn = "板塊名稱";
// Used for measuring and not shown: it is longer than the heading, which leaves room for block
// names.
constexpr const char* kNameMeasure = "板塊名稱名稱";
constexpr const char* kMembersColumn = "成員";
constexpr int kRootImage = 26;
constexpr int kTypeImage = 27;
constexpr int kBlockImage = 28;
constexpr int kStkImage = 0;
constexpr int kHighlightedRowImage = 68;
constexpr int kHeldSampleImage = 69;
constexpr int kSelectionBlockKind = 6;  // left out of the first listed type
constexpr int kDefaultTickedType = 3;   // positions after the markets' types
constexpr int kFirstTreeType = 1;

// The window object is made on first use and lives until ReleaseInstance; the accessors below
// share this one pointer.
std::unique_ptr<CBlockAnaDlg>& Instance()
{
    static std::unique_ptr<CBlockAnaDlg> instance;
    return instance;
}

struct tagANALYSIS_CONTROLS {
    bool bCalculate, bAdd, bSaveBlock, bSamples, bHint;
    int nRadios;
};
// One row per analysis, in the order of kTabs. kRadioTexts and kHints follow the same order, so a
// change of order has to be made in all four tables. A row with bHint set needs a text in kHints,
// and nRadios must not exceed the texts given in kRadioTexts.
constexpr tagANALYSIS_CONTROLS kControls[CBlockAnaDlg::kAnalyses] = {
    {true, true, false, false, true, 0},   {false, false, false, false, false, 2},
    {false, false, true, false, false, 3}, {false, false, false, false, true, 0},
    {false, false, false, true, true, 0},
};
constexpr const char* kRadioTexts[CBlockAnaDlg::kAnalyses][3] = {
    {}, {"設定行", "設定列", nullptr}, {"交集", "並集", "差集"}, {}, {},
};
constexpr const char* kHints[CBlockAnaDlg::kAnalyses] = {
    "雙擊檢視列表或分佈;右鍵選單增改刪刷項目...", nullptr, nullptr, "雙擊列表檢視對應板塊報表或股票走勢",
    "點擊列表檢視所屬板塊或包含股票,雙擊檢視走勢或板塊",
};

}  // namespace

CBlockAnaDlg::CBlockAnaDlg(CWnd* pParent) : CModelessDialog(IDD_BLKANA, 0, pParent) {}

CBlockAnaDlg& CBlockAnaDlg::Get(CWnd* pParent)
{
    std::unique_ptr<CBlockAnaDlg>& instance = Instance();
    // The parent counts only in the call that creates the object; later calls return the existing
    // window whatever they pass.
    if (!instance) instance = std::make_unique<CBlockAnaDlg>(pParent);
    return *instance;
}

// Creates nothing, so the result is null until Get or Open has been called and again after
// ReleaseInstance.
CBlockAnaDlg* CBlockAnaDlg::GetInstance()
{
    return Instance().get();
}

CBlockAnaDlg* CBlockAnaDlg::Open(CWnd* pParent)
{
    CBlockAnaDlg& dlg = Get(pParent);
    if (!dlg.CreateModeless(FALSE)) return nullptr;
    dlg.ShowWindow(SW_RESTORE);
    return &dlg;
}

void CBlockAnaDlg::ReleaseInstance()
{
    // The window is destroyed while its object still exists, and the object is freed after it.
    if (Instance()) Instance()->DestroyModeless();
    Instance().reset();
}

void CBlockAnaDlg::SetSamples(const StkArray& samples)
{
    m_model.GetSamples() = samples;
    // With no window open this is what makes the next opening start on the sample tab, where
    // OnInitDialog runs the analysis.
    m_nCurAnalysis = kSample;
    // An open window brings the analysis of the new samples to the front.
    if (!m_tabs.GetSafeHwnd() || m_bBusy) return;
    if (m_tabs.GetCurSel() != kSample) {
        // Setting the selection from code sends no TCN_SELCHANGE, so the switch has to be called
        // by hand.
        m_tabs.SetCurSel(kSample);
        SwitchAnalysis();
    }
    RunSampleAnalysis();
}

CBlockAnaManage& CBlockAnaDlg::Manage() const
{
    // The manager must exist for as long as this window is used, since the pointer is dereferenced
    // without a test.
    return *CProgramObject<CBlockAnaManage>::Get();
}

void CBlockAnaDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BLKANA_TABS, m_tabs);
    DDX_Control(pDX, IDC_BLKANA_TREE, m_tree);
    DDX_Control(pDX, IDC_BLKANA_SAMPLES, m_samples);
    DDX_Control(pDX, IDC_BLKANA_LIST, m_list);
}

BOOL CBlockAnaDlg::OnInitDialog()
{
    m_nRadio = m_nCrossRadio = m_nRelationRadio = 0;
    m_nClickedColumn = -1;
    m_nPrevAnalysis = kCompare;
    m_bBusy = m_bClosePending = false;
    // The sets hold item handles of the tree, which mean nothing once an earlier window's tree is
    // gone.
    for (auto& set : m_aSets) set.clear();
    m_bInitialising = true;
    // The base call comes before the first use of the list, tree and tab members, which
    // DoDataExchange ties to their windows.
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_BLKANA), TRUE);
    // The definitions have to be loaded and compiled before SwitchAnalysis, which builds columns
    // from them and computes the tables.
    Manage().Load();
    Manage().CompileAll();
    m_list.SetImageList(GetSharedSmallImages(), LVSIL_SMALL);
    m_samples.SetImageList(GetSharedSmallImages(), LVSIL_SMALL);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_samples.GetClientRect(&client);
    m_samples.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    m_tabs.DeleteAllItems();
    for (int i = 0; i < kAnalyses; ++i) m_tabs.InsertItem(i, kTabs[i]);
    m_tabs.SetCurSel(m_nCurAnalysis);
    FillTree();
    // Takes the default ticks that FillTree has set into the set of the starting analysis, so that
    // the first computation has blocks to work on.
    ReadTreeChecks();
    SwitchAnalysis();
    // SwitchAnalysis starts the sample analysis only when the analysis changes, which is not so at
    // opening, so it is started here.
    if (m_nCurAnalysis == kSample) RunSampleAnalysis();
    m_bInitialising = false;
    return TRUE;
}

// ---- the block tree

void CBlockAnaDlg::FillTree()
{
    // Builds three levels: the root, the block types and their blocks. A type node carries a
    // CStkType pointer and a leaf a CStkBlock pointer as item data, so the level must be known
    // before the data is cast.
    m_tree.SetImageList(GetSharedSmallImages(), TVSIL_NORMAL);
    m_tree.DeleteAllItems();
    const HTREEITEM root = m_tree.InsertItem("全部板塊", kRootImage, kRootImage);
    m_tree.SetItemState(root, TVIS_BOLD, TVIS_BOLD);
    const CStkData* store = GetStkData();
    if (store) {
        const int m = store->GetMarketCount();
        // The types before m + 1 are passed over. With 4 markets the tree starts at type 5, and
        // type 7 is the one ticked at first together with its blocks.
        for (int t = m + kFirstTreeType; t < store->GetTypeCount(); ++t) {
            CStkType* type = store->GetType(t);
            if (!type) continue;
            const HTREEITEM node = m_tree.InsertItem(type->GetName().c_str(), kTypeImage, kTypeImage, root);
            m_tree.SetItemState(node, TVIS_BOLD, TVIS_BOLD);
            m_tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(type));
            const bool ticked = t == m + kDefaultTickedType;
            m_tree.SetCheck(node, ticked);
            for (int b = 0; b < type->GetBlockCount(); ++b) {
                CStkBlock* block = type->GetBlock(b);
                if (t == m + kFirstTreeType && block->GetKind() == kSelectionBlockKind) continue;
                const HTREEITEM leaf = m_tree.InsertItem(block->GetName().c_str(), kBlockImage, kBlockImage, node);
                m_tree.SetItemData(leaf, reinterpret_cast<DWORD_PTR>(block));
                m_tree.SetCheck(leaf, ticked);
            }
        }
    }
    m_tree.Expand(root, TVE_EXPAND);
}

// Visits each type and then its blocks, from top to bottom, and leaves out the root.
// ReadTreeChecks and RestoreTreeChecks depend on both using this same order.
template <class Visit>
void CBlockAnaDlg::ForEachTreeItem(Visit visit) const
{
    const HTREEITEM root = m_tree.GetRootItem();
    for (HTREEITEM type = root ? m_tree.GetChildItem(root) : nullptr; type; type = m_tree.GetNextSiblingItem(type)) {
        visit(type, false);
        for (HTREEITEM block = m_tree.GetChildItem(type); block; block = m_tree.GetNextSiblingItem(block))
            visit(block, true);
    }
}

// The cross analysis keeps two sets, one for its rows under the first radio button and one for its
// columns under the second; the others have one set each.
int CBlockAnaDlg::CurrentSet() const
{
    return m_nCurAnalysis == kCross && m_nRadio == 1 ? kCrossColumnSet : m_nCurAnalysis;
}

// Replaces the current set and m_aTicked with what the tree shows, in tree order. Ticked types go
// into the set only, ticked blocks into both, and nothing more is taken once the set holds
// kMaxSetItems.
void CBlockAnaDlg::ReadTreeChecks()
{
    std::vector<HTREEITEM>& set = m_aSets[static_cast<size_t>(CurrentSet())];
    set.clear();
    m_aTicked.clear();
    ForEachTreeItem([&](HTREEITEM item, bool isBlock) {
        if (!m_tree.GetCheck(item) || set.size() >= static_cast<size_t>(kMaxSetItems)) return;
        set.push_back(item);
        if (isBlock) m_aTicked.push_back(reinterpret_cast<CStkBlock*>(m_tree.GetItemData(item)));
    });
}

void CBlockAnaDlg::RestoreTreeChecks()
{
    // While the window is being set up, the ticks FillTree has placed are left as they are.
    if (!m_bInitialising) RestoreTreeChecks(CurrentSet());
}

// Walks the tree and the remembered handles side by side, so the set must be in tree order. If the
// tree has A before B and the set held B, A, then A would be unticked while B is awaited, and its
// own entry would never be matched.
void CBlockAnaDlg::RestoreTreeChecks(int set)
{
    const std::vector<HTREEITEM>& items = m_aSets[static_cast<size_t>(set)];
    size_t next = 0;
    ForEachTreeItem([&](HTREEITEM item, bool) {
        const bool ticked = next < items.size() && items[next] == item;
        if (ticked) ++next;
        m_tree.SetCheck(item, ticked);
    });
    // This writes to CurrentSet() and not to the parameter, so a caller that names a set must
    // first put m_nRadio in the state that selects it; otherwise another set is overwritten.
    ReadTreeChecks();
}

// The tree has toggled the box by the time it tells of the click.
void CBlockAnaDlg::OnTreeClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    CPoint point;
    ::GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM hItem = m_tree.HitTest(point, &flags);
    // Clicks on the text or the icon change no tick and are ignored.
    if (!hItem || (flags & TVHT_ONITEMSTATEICON) == 0) return;
    const BOOL checked = m_tree.GetCheck(hItem);
    // The box already shows the new state, so refusing a click means writing the opposite state
    // back.
    if (m_bBusy || !ApplyTreeClick(hItem, checked)) {
        m_tree.SetCheck(hItem, !checked);
        return;
    }
    RebuildAnalysis();
}

bool CBlockAnaDlg::ApplyTreeClick(HTREEITEM hItem, BOOL checked)
{
    std::vector<HTREEITEM> items{hItem};
    // The vector grows during the loop, which is why it is walked by index: the children found are
    // searched for children in turn, and the clicked item stays at position 0.
    for (size_t i = 0; i < items.size(); ++i)
        for (HTREEITEM child = m_tree.GetChildItem(items[i]); child; child = m_tree.GetNextSiblingItem(child))
            items.push_back(child);
    if (checked) {
        // Works out the size the set would reach before anything is changed. With 10 items
        // remembered, ticking a type that has 5 blocks, 2 of them ticked, gives 10 + 3 + 1 = 14.
        // The clicked item is left out of the loop because its box is already ticked.
        size_t ticked = m_aSets[static_cast<size_t>(CurrentSet())].size();
        for (HTREEITEM item : items)
            if (item != hItem && !m_tree.GetCheck(item)) ++ticked;
        if (m_tree.GetParentItem(hItem) != nullptr) ++ticked;  // the root is never remembered
        if (ticked > static_cast<size_t>(kMaxSetItems)) {
            AfxMessageBox(FormatStdString(kTooManyTicks, kMaxSetItems));
            return false;
        }
    }
    // Starts at 1 because the clicked item has its new state already; the descendants follow it.
    for (size_t i = 1; i < items.size(); ++i) m_tree.SetCheck(items[i], checked);
    const HTREEITEM parent = m_tree.GetParentItem(hItem);
    // A block is an item with a grandparent: the root has no parent, and the parent of a type is
    // the root.
    const bool isBlock = parent && m_tree.GetParentItem(parent);
    if (!isBlock || m_nCurAnalysis != kRelation) {
        ReadTreeChecks();
        return true;
    }
    // The relation keeps the blocks in the order they were clicked.
    auto* block = reinterpret_cast<CStkBlock*>(m_tree.GetItemData(hItem));
    // Removing the block first keeps it in the list once, so a newly ticked block always goes to
    // the end: ticking A, C and then B gives A, C, B.
    std::erase(m_aTicked, block);
    if (checked) m_aTicked.push_back(block);
    std::vector<HTREEITEM>& set = m_aSets[kRelation];
    std::erase(set, hItem);
    if (checked) {
        // The remembered set is rebuilt in tree order all the same, because RestoreTreeChecks
        // cannot match any other. Unticking needs no rebuild, as taking one item out leaves the
        // rest in order.
        std::vector<HTREEITEM> ordered;
        ForEachTreeItem([&](HTREEITEM item, bool) {
            if (m_tree.GetCheck(item)) ordered.push_back(item);
        });
        set = std::move(ordered);
    }
    return true;
}

// ---- switching and rebuilding

void CBlockAnaDlg::RebuildAnalysis()
{
    // A running computation pumps messages, so a request can arrive in the middle of it; it is
    // dropped.
    if (m_bBusy) return;
    switch (m_nCurAnalysis) {
    case kCompare: Manage().BuildTables(m_aTicked); break;
    case kCross:
        // The radio button decides whether the ticks are the rows or the columns. When there are
        // too many the user is told, and the cross table is computed with what the model then
        // holds.
        if (!(m_nRadio == 0 ? m_model.SetRowBlocks(m_aTicked) : m_model.SetColumnBlocks(m_aTicked)))
            AfxMessageBox(FormatStdString(kTooManyCrossBlocks, CBlockAnaModel::kMaxCrossBlocks));
        m_model.RunCross();
        break;
    case kRelation: RunRelation(); break;
    case kHotSpot: m_model.RunHotSpot(m_aTicked); break;
    // The sample analysis does not depend on the tree, so there is nothing to compute or refresh.
    default: return;
    }
    UpdateListColumns();
}

void CBlockAnaDlg::UpdateListColumns()
{
    int rows = 0;
    switch (m_nCurAnalysis) {
    case kCompare: rows = static_cast<int>(Manage().GetBlocks().size()); break;
    case kCross:
        if (m_nRadio == 1) {
            BuildCrossColumns();
            // Ticking column blocks leaves the rows as they are, so the present count is kept.
            rows = m_list.GetItemCount();
        } else {
            rows = static_cast<int>(m_model.GetRowBlocks().size());
            // Row edits come here again and again; the heading is added only when the list has
            // none, so that it does not pile up.
            if (m_list.GetHeaderCtrl()->GetItemCount() == 0)
                m_list.InsertColumn(0, kNameColumn, LVCFMT_LEFT, MeasureColumnWidth(kNameMeasure));
        }
        break;
    case kRelation: rows = static_cast<int>(m_model.GetRelation().size()); break;
    case kHotSpot: rows = static_cast<int>(m_model.GetHotSpots().size()); break;
    default: rows = static_cast<int>(m_model.GetSampleRows().size()); break;
    }
    // The row count is all the list is given. The repaint is needed as well, because the contents
    // can change while the count stays the same.
    m_list.SetItemCount(rows);
    m_list.Invalidate();
}

void CBlockAnaDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // A computation restores the tab it started on.
    if (!m_bBusy) SwitchAnalysis();
}

void CBlockAnaDlg::SwitchAnalysis()
{
    m_list.SetRedraw(FALSE);
    // The rows go before m_nCurAnalysis changes, since CellText picks its source by that field and
    // would answer for old rows from the new analysis.
    m_list.SetItemCount(0);
    m_nPrevAnalysis = m_nCurAnalysis;
    // With no tab selected the control returns -1, which the clamp turns into the first analysis.
    m_nCurAnalysis = std::clamp(m_tabs.GetCurSel(), 0, kAnalyses - 1);
    if (m_nPrevAnalysis != m_nCurAnalysis) {
        // Cross and relation share the same radio buttons, so each one's choice is put away on
        // leaving and brought back on return.
        if (m_nPrevAnalysis == kCross) m_nCrossRadio = m_nRadio;
        if (m_nPrevAnalysis == kRelation) m_nRelationRadio = m_nRadio;
        if (m_nCurAnalysis == kCross) m_nRadio = m_nCrossRadio;
        if (m_nCurAnalysis == kRelation) m_nRadio = m_nRelationRadio;
        // Samples that were set but not yet listed are analysed on the first visit to their tab.
        if (m_nCurAnalysis == kSample && m_samples.GetItemCount() == 0 && !m_model.GetSamples().empty())
            RunSampleAnalysis();
        // The widths must be read before BuildColumns deletes the columns of the comparison.
        if (m_nPrevAnalysis == kCompare) StoreColumnWidths();
    }
    // The value 0 is also what the check of the radio buttons below expects for analyses that hide
    // them.
    if (m_nCurAnalysis != kCross && m_nCurAnalysis != kRelation) m_nRadio = 0;
    CheckRadioButton(IDC_BLKANA_RADIO_FIRST, IDC_BLKANA_RADIO_FIRST + 2, IDC_BLKANA_RADIO_FIRST + m_nRadio);
    ShowControls();
    BuildColumns();
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
}

// Valid only while the list shows the columns of the comparison. Definition k belongs to column k
// + kFormulaColumn, and the loop ends at the shorter of the two, so a column not yet in the list
// keeps its stored width.
void CBlockAnaDlg::StoreColumnWidths()
{
    CBlockAnaManage& manage = Manage();
    const int columns = m_list.GetHeaderCtrl()->GetItemCount();
    for (int k = 0; k < manage.GetSize() && k + kFormulaColumn < columns; ++k)
        manage.GetDefine(k)->m_nWidth = m_list.GetColumnWidth(k + kFormulaColumn);
}

void CBlockAnaDlg::ShowControls()
{
    const tagANALYSIS_CONTROLS& shown = kControls[m_nCurAnalysis];
    const auto show = [this](int id, bool visible) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    // Tree and sample list take turns: exactly one of the two is shown.
    m_tree.ShowWindow(shown.bSamples ? SW_HIDE : SW_SHOW);
    m_samples.ShowWindow(shown.bSamples ? SW_SHOW : SW_HIDE);
    show(IDC_BLKANA_CALCULATE, shown.bCalculate);
    show(IDC_BLKANA_ADD, shown.bAdd);
    show(IDC_BLKANA_SAVE_BLOCK, shown.bSaveBlock);
    show(IDC_BLKANA_ADD_SAMPLE, shown.bSamples);
    show(IDC_BLKANA_REMOVE_SAMPLE, shown.bSamples);
    show(IDC_BLKANA_HINT, shown.bHint);
    if (shown.bHint) SetDlgItemText(IDC_BLKANA_HINT, kHints[m_nCurAnalysis]);
    for (int r = 0; r < 3; ++r) {
        show(IDC_BLKANA_RADIO_FIRST + r, r < shown.nRadios);
        if (r < shown.nRadios) SetDlgItemText(IDC_BLKANA_RADIO_FIRST + r, kRadioTexts[m_nCurAnalysis][r]);
    }
}

// Removes the old columns and then, for the analyses that use the tree, restores the ticks before
// computing, because the computation reads m_aTicked.
void CBlockAnaDlg::BuildColumns()
{
    while (m_list.GetHeaderCtrl()->GetItemCount() > 0) m_list.DeleteColumn(0);
    switch (m_nCurAnalysis) {
    case kCompare:
        BuildCompareColumns();
        RestoreTreeChecks();
        RebuildAnalysis();
        break;
    case kCross: RunCross(); break;
    case kRelation:
        // No column reaches index 99, so both are left-aligned; the hot-spot columns use the same
        // value.
        BuildFixedColumns({{"股票代碼", 80}, {"股票名稱", 80}}, LVCFMT_LEFT, 99);
        RestoreTreeChecks();
        RebuildAnalysis();
        break;
    case kHotSpot:
        BuildFixedColumns({{kNameColumn, 90}, {"領漲股1(漲幅%)", 110}, {"領漲股2(漲幅%)", 110}, {"領漲股3(漲幅%)", 110},
                           {"最大成交額1(萬)", 110}, {"最大成交額2(萬)", 110}, {"最大成交額3(萬)", 110}},
                          LVCFMT_LEFT, 99);
        RestoreTreeChecks();
        RebuildAnalysis();
        break;
    default:
        // With firstRight 1 the block name stays left-aligned and the figures after it are
        // right-aligned.
        BuildFixedColumns({{kNameColumn, 80}, {"選中", 53}, {"股票數", 53}, {"比例", 53}, {"市值比例", 80},
                           {"流通盤比例", 80}, {"總市值比例", 80}, {"總股本比例", 80}},
                          LVCFMT_RIGHT, 1);
        UpdateListColumns();
        break;
    }
}

void CBlockAnaDlg::BuildFixedColumns(const std::vector<std::pair<const char*, int>>& columns, int format, int firstRight)
{
    for (size_t c = 0; c < columns.size(); ++c)
        m_list.InsertColumn(static_cast<int>(c), columns[c].first,
                            static_cast<int>(c) >= firstRight ? format : LVCFMT_LEFT, columns[c].second);
}

void CBlockAnaDlg::BuildCompareColumns()
{
    const CBlockAnaManage& manage = Manage();
    m_list.InsertColumn(0, kNameColumn, LVCFMT_LEFT, MeasureColumnWidth(kNameMeasure));
    m_list.InsertColumn(1, kMembersColumn, LVCFMT_RIGHT, MeasureColumnWidth(kMembersColumn));
    for (int k = 0; k < manage.GetSize(); ++k) {
        const CBlockAnaDefine& define = *manage.GetDefine(k);
        // A stored width of 1 or more is used as it is; a column without one is made to fit its
        // name.
        const int width = define.m_nWidth >= 1 ? define.m_nWidth : MeasureColumnWidth(define.m_strName);
        m_list.InsertColumn(k + kFormulaColumn, define.m_strName.c_str(), LVCFMT_RIGHT, width);
    }
}

void CBlockAnaDlg::BuildCrossColumns()
{
    while (m_list.GetHeaderCtrl()->GetItemCount() > 0) m_list.DeleteColumn(0);
    const int width = MeasureColumnWidth(kNameMeasure);
    m_list.InsertColumn(0, kNameColumn, LVCFMT_LEFT, width);
    const std::vector<CStkBlock*>& columns = m_model.GetColumnBlocks();
    for (size_t c = 0; c < columns.size(); ++c)
        m_list.InsertColumn(static_cast<int>(c) + 1, columns[c]->GetName().c_str(), LVCFMT_RIGHT, width);
}

// Needs the ticks of both sets, but m_aTicked holds one at a time. The radio value is therefore
// moved to 0 and then 1 so that each restore reads back into its own set, and each result is
// passed on before the next restore overwrites it.
void CBlockAnaDlg::RunCross()
{
    const int remembered = m_nRadio;
    m_nRadio = 0;
    RestoreTreeChecks(1);
    m_model.SetRowBlocks(m_aTicked);
    m_nRadio = 1;
    RestoreTreeChecks(kCrossColumnSet);
    if (!m_model.SetColumnBlocks(m_aTicked))
        AfxMessageBox(FormatStdString(kTooManyCrossBlocks, CBlockAnaModel::kMaxCrossBlocks));
    m_nRadio = remembered;
    // The tree now shows the column ticks, which is right for the second radio button; for the
    // first one the row ticks are put back.
    if (m_nRadio == 0) RestoreTreeChecks(1);
    m_model.RunCross();
    // The count columns show once the column blocks are being edited; the rows always.
    if (m_nRadio == 1)
        BuildCrossColumns();
    else
        m_list.InsertColumn(0, kNameColumn, LVCFMT_LEFT, MeasureColumnWidth(kNameMeasure));
    m_list.SetItemCount(static_cast<int>(m_model.GetRowBlocks().size()));
}

void CBlockAnaDlg::RunRelation()
{
    m_model.RunRelation(m_nRadio, m_aTicked);
}

void CBlockAnaDlg::OnRadio(UINT nID)
{
    const int value = static_cast<int>(nID) - IDC_BLKANA_RADIO_FIRST;
    if (value == m_nRadio) return;
    m_nRadio = value;
    if (m_nCurAnalysis == kCross) {
        // Only the ticks change here; the table is computed again with the next click in the tree.
        RestoreTreeChecks();
    } else if (m_nCurAnalysis == kRelation) {
        // The blocks stay the same and are combined anew under the chosen radio button.
        RunRelation();
        UpdateListColumns();
    }
}

// ---- the list

std::string CBlockAnaDlg::CellText(int row, int column) const
{
    // The row is checked against the results of the current analysis, and one beyond them gives an
    // empty text; for hot spots and samples the model is asked directly.
    switch (m_nCurAnalysis) {
    case kCompare: {
        const auto& blocks = Manage().GetBlocks();
        if (row < 0 || static_cast<size_t>(row) >= blocks.size()) return {};
        const tagBLKANA_STKBLK_ITEM& item = blocks[static_cast<size_t>(row)];
        if (column == 0) return item.pBlock->GetName();
        if (column == 1) return std::to_string(item.pBlock->GetStkCount());
        std::string text;
        const int k = column - kFormulaColumn;
        // The check on k keeps the index inside fValues.
        if (k >= 0 && k < kBlockAnaMaxColumns) Manage().FormatValue(text, k, item.fValues[static_cast<size_t>(k)]);
        return text;
    }
    case kCross:
        if (row < 0 || static_cast<size_t>(row) >= m_model.GetRowBlocks().size()) return {};
        return column == 0 ? m_model.GetRowBlocks()[static_cast<size_t>(row)]->GetName() : m_model.CrossCellText(row, column);
    case kRelation: {
        const StkArray& stks = m_model.GetRelation();
        if (row < 0 || static_cast<size_t>(row) >= stks.size()) return {};
        const CStk& stk = *stks[static_cast<size_t>(row)];
        return column == 0 ? stk.GetCode() : column == 1 ? stk.GetName() : std::string();
    }
    case kHotSpot: return m_model.HotSpotCellText(row, column);
    default: return m_model.SampleCellText(row, column);
    }
}

void CBlockAnaDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_IMAGE) != 0) {
        const auto& rows = m_model.GetSampleRows();
        // The list may ask for a row past the sample results, so the row is checked before the
        // flag is read.
        const bool highlighted = m_nCurAnalysis == kSample && item.iItem >= 0 &&
                                 static_cast<size_t>(item.iItem) < rows.size() && rows[static_cast<size_t>(item.iItem)].bHighlighted;
        item.iImage = m_nCurAnalysis == kRelation ? kStkImage : highlighted ? kHighlightedRowImage : kBlockImage;
    }
    if ((item.mask & LVIF_TEXT) != 0)
        CListCtrl::PutDispText(*reinterpret_cast<NMLVDISPINFO*>(pNMHDR), CellText(item.iItem, item.iSubItem));
}

void CBlockAnaDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    // Kept for the column commands, also in the cross and relation analyses, whose rows are not
    // sorted here.
    m_nClickedColumn = column;
    if (m_nCurAnalysis == kCompare)
        Manage().SortBlocks(column);
    else if (m_nCurAnalysis == kHotSpot)
        m_model.SortHotSpots(column);
    else if (m_nCurAnalysis == kSample)
        m_model.SortSampleRows(column);
    // Sorting moves the results and not the list's rows, so the list has to ask for its texts
    // again.
    m_list.Invalidate();
}

// The x is counted from the left edge of the first column. With widths 100 and 60, x = 120 falls
// in column 1 and x = 160 is past the end, giving -1.
int CBlockAnaDlg::ColumnAtX(int x) const
{
    int right = 0;
    for (int c = 0; c < m_list.GetHeaderCtrl()->GetItemCount(); ++c) {
        const int left = right;
        right += m_list.GetColumnWidth(c);
        if (x >= left && x < right) return c;
    }
    return -1;
}

int CBlockAnaDlg::HitTestHeader()
{
    CPoint point;
    ::GetCursorPos(&point);
    m_list.ScreenToClient(&point);
    return ColumnAtX(point.x);
}

int CBlockAnaDlg::MeasureColumnWidth(const std::string& text)
{
    CClientDC dc(this);
    // Without a device context the width is estimated at 8 pixels a byte. Otherwise it is the
    // text's width in the window's font plus 14, so 60 becomes 74.
    if (!dc.GetSafeHdc()) return static_cast<int>(text.size()) * 8;
    CFont* old = dc.SelectObject(GetFont());
    const int width = dc.GetTextExtent(text).cx + 14;
    // The window's font has to leave the context before the context is released.
    dc.SelectObject(old);
    return width;
}

int CBlockAnaDlg::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

std::vector<int> CBlockAnaDlg::SelectedRows() const
{
    std::vector<int> rows;
    // Each search starts after the row found last and ends when -1 comes back, so the rows are in
    // ascending order.
    for (int r = m_list.GetNextItem(-1, LVNI_SELECTED); r >= 0; r = m_list.GetNextItem(r, LVNI_SELECTED)) rows.push_back(r);
    return rows;
}

// Returns null for a row outside the results and for the relation, whose rows are securities;
// ShowBlock accepts null, so callers can pass the result straight on.
CStkBlock* CBlockAnaDlg::RowBlock(int row) const
{
    if (row < 0) return nullptr;
    const size_t r = static_cast<size_t>(row);
    switch (m_nCurAnalysis) {
    case kCompare: return r < Manage().GetBlocks().size() ? Manage().GetBlocks()[r].pBlock : nullptr;
    case kCross: return r < m_model.GetRowBlocks().size() ? m_model.GetRowBlocks()[r] : nullptr;
    case kHotSpot: return r < m_model.GetHotSpots().size() ? m_model.GetHotSpots()[r].pBlock : nullptr;
    case kSample: return r < m_model.GetSampleRows().size() ? m_model.GetSampleRows()[r].pBlock : nullptr;
    default: return nullptr;
    }
}

void CBlockAnaDlg::ShowBlock(CStkBlock* block)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!block || !openers) return;
    // The message is posted and handled later, so the block must still exist then. With no quote
    // list view nothing is posted, and ActivateQuoteList is called all the same.
    if (CView* view = openers->FindQuoteListView()) view->PostMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(block));
    openers->ActivateQuoteList();
}

void CBlockAnaDlg::OpenChart(const StkHandle& stk)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    // An empty handle ends the call, so the caller need not test a hot-spot slot before passing
    // it.
    if (!stk || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    openers->OpenChartWindow(request);
}

void CBlockAnaDlg::OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* note = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // A double click beside the items carries a negative index; the selected row is used in its
    // place.
    const int row = note->iItem >= 0 ? note->iItem : SelectedRow();
    const int column = ColumnAtX(note->ptAction.x);
    switch (m_nCurAnalysis) {
    case kCompare:
        // OnDistribution works on the column stored here, so it must be set first.
        m_nClickedColumn = column;
        OnDistribution();
        break;
    case kRelation:
        if (row >= 0 && static_cast<size_t>(row) < m_model.GetRelation().size())
            OpenChart(m_model.GetRelation()[static_cast<size_t>(row)]);
        break;
    case kHotSpot:
        // The name column, or a point outside the columns, leads to the block. Columns 1 to
        // kHotSpotSlots lead to a security, column 1 being slot 0.
        if (column <= 0) {
            ShowBlock(RowBlock(row));
        } else if (column <= kHotSpotSlots && row >= 0 && static_cast<size_t>(row) < m_model.GetHotSpots().size()) {
            OpenChart(m_model.GetHotSpots()[static_cast<size_t>(row)].spStks[static_cast<size_t>(column - 1)]);
        }
        break;
    default: ShowBlock(RowBlock(row)); break;
    }
}

// A click on a cross cell hands its shared securities to the clipboard-monitor window.
void CBlockAnaDlg::OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_nCurAnalysis != kCross) return;
    const auto* note = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    const int column = ColumnAtX(note->ptAction.x);
    const StkArray shared = m_model.CrossCellStks(note->iItem, column);
    // The handler may not be set, so it is tested before it is called; a cell with no shared
    // securities does nothing.
    if (!shared.empty() && CClipboardMonitorEntry::ShowStks()) CClipboardMonitorEntry::ShowStks()(shared);
}

void CBlockAnaDlg::OnListItemChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_nCurAnalysis == kSample) ShowSampleImages();
}

void CBlockAnaDlg::ShowSampleImages()
{
    // One flag per sample, in the order of the sample list: set if the sample is in at least one
    // selected row. The image is written for both outcomes so that marks of an earlier selection
    // disappear.
    const std::vector<bool> held = m_model.SamplesInRows(SelectedRows());
    for (size_t s = 0; s < held.size() && static_cast<int>(s) < m_samples.GetItemCount(); ++s)
        m_samples.SetItem(static_cast<int>(s), 0, LVIF_IMAGE, nullptr, held[s] ? kHeldSampleImage : kStkImage, 0, 0, 0);
}

void CBlockAnaDlg::OnSampleItemChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // While the list is still being filled it has fewer rows than the results, as after
    // SwitchAnalysis has emptied it; notices that come then are ignored.
    if (m_list.GetItemCount() < static_cast<int>(m_model.GetSampleRows().size())) return;
    StkArray selected;
    for (int i = m_samples.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_samples.GetNextItem(i, LVNI_SELECTED))
        if (static_cast<size_t>(i) < m_model.GetSamples().size()) selected.push_back(m_model.GetSamples()[static_cast<size_t>(i)]);
    // Several samples can be selected; OnGetDispInfo shows the rows flagged here with their own
    // image.
    m_model.HighlightRows(selected);
    m_list.Invalidate();
}

void CBlockAnaDlg::OnSampleDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int i = m_samples.GetNextItem(-1, LVNI_SELECTED);
    if (i >= 0 && static_cast<size_t>(i) < m_model.GetSamples().size()) OpenChart(m_model.GetSamples()[static_cast<size_t>(i)]);
}

void CBlockAnaDlg::RunSampleAnalysis()
{
    m_samples.DeleteAllItems();
    const StkArray& samples = m_model.GetSamples();
    // Item s is sample s; the selection, the images and the double click all rely on this order.
    for (size_t s = 0; s < samples.size(); ++s) m_samples.InsertItem(static_cast<int>(s), samples[s]->GetName().c_str(), kStkImage);
    if (const CStkData* store = GetStkData()) m_model.RunSampleAnalysis(*store);
    // The result list belongs to the sample analysis only while its tab is current.
    if (m_nCurAnalysis == kSample) UpdateListColumns();
}

// ---- closing and resizing

void CBlockAnaDlg::OnClose()
{
    if (m_bBusy) {
        // The computation's progress pumps this message: it ends first, then the window closes.
        Manage().CancelCalculation();
        m_bClosePending = true;
        return;
    }
    // In the other analyses the list has different columns, and the widths were stored on leaving
    // the comparison. Storing comes before saving so that the latest widths are written.
    if (m_nCurAnalysis == kCompare) StoreColumnWidths();
    Manage().Save();
    CModelessDialog::OnClose();
}

void CBlockAnaDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // A size message can arrive before the controls are attached, when there is nothing to move
    // yet.
    if (!m_list.GetSafeHwnd()) return;
    for (CWnd* control : {static_cast<CWnd*>(&m_tree), static_cast<CWnd*>(&m_samples)}) {
        CRect rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        // Position and width stay, and the bottom edge goes to one pixel above that of the window:
        // with cy 400 and top 60 the height is 339.
        control->MoveWindow(rect.left, rect.top, rect.Width(), cy - 1 - rect.top);
    }
    CRect rect;
    m_list.GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_list.MoveWindow(rect.left, rect.top, cx - 1 - rect.left, cy - 1 - rect.top);
    // Repeats the choice made in ShowControls, so that after resizing still just one of the two is
    // visible.
    m_tree.ShowWindow(m_nCurAnalysis == kSample ? SW_HIDE : SW_SHOW);
    m_samples.ShowWindow(m_nCurAnalysis == kSample ? SW_SHOW : SW_HIDE);
}
