// The block-analysis window's commands: the comparison's computation and column menu, the index
// commands, the copy, the relation's saving and the sample buttons.
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "analysis/market/dialogs/BlockAnaChartDlg.h"
#include "analysis/market/dialogs/BlockAnaDlg.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "analysis/market/dialogs/BlockAnaSetupDlg.h"
#include "analysis/market/dialogs/CreateCIsDlg.h"
#include "app/WindowOpeners.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/dialogs/CustomIndexDlg.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/View.h"
#include "quotelist/QuoteListMessages.h"
#include "res/BlockAnaDialogRes.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkDlg.h"

// Recomputes the columns first to last inclusive, numbered from definition 0 and not from the list
// column. While it runs, m_bBusy makes OnCalculate and OnUpdateColumn ignore commands that come in
// through the message pump, so no second computation starts inside this one.
void CBlockAnaDlg::RunComputation(int first, int last)
{
    m_bBusy = true;
    const int tab = m_tabs.GetCurSel();
    Manage().Calculate(first, last);
    // Tab clicks reach the window while the progress pumps messages.
    if (m_tabs.GetCurSel() != tab) m_tabs.SetCurSel(tab);
    // The owner-data list asks for its cell text when it paints, so repainting is enough to show
    // the new values.
    m_list.Invalidate();
    m_bBusy = false;
    // A close that came during the computation is posted rather than sent, so it is handled after
    // this function has returned and m_bBusy is false.
    if (m_bClosePending) {
        m_bClosePending = false;
        PostMessage(WM_CLOSE);
    }
}

void CBlockAnaDlg::OnCalculate()
{
    if (m_nCurAnalysis == kCompare && !m_bBusy) RunComputation(0, Manage().GetSize() - 1);
}

// Recomputes just the clicked column. List column 4, for example, is definition 4 - 2 = 2, so the
// range is 2 to 2.
void CBlockAnaDlg::OnUpdateColumn()
{
    const int k = m_nClickedColumn - kFormulaColumn;
    if (m_nCurAnalysis == kCompare && !m_bBusy && k >= 0 && k < Manage().GetSize()) RunComputation(k, k);
}

void CBlockAnaDlg::OnListRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_nCurAnalysis != kCompare) return;
    // Kept in a member because the menu's commands arrive as separate messages and read the column
    // from there.
    m_nClickedColumn = HitTestHeader();
    CMenu menu;
    if (!menu.LoadMenu(IDR_BLKANA_MENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    // The columns before the first formula column, and a click that hit none, have no definition
    // to act on. Adding stays enabled, since OnAddColumn then appends.
    if (m_nClickedColumn < kFormulaColumn)
        for (UINT id : {ID_BLKANA_CHANGE_COLUMN, ID_BLKANA_REMOVE_COLUMN, ID_BLKANA_UPDATE_COLUMN, ID_BLKANA_DISTRIBUTION})
            popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CBlockAnaDlg::OnAddButton()
{
    // Forgets the column of an earlier right click, so the button appends at the end instead of
    // inserting there.
    m_nClickedColumn = -1;
    OnAddColumn();
}

// Inserts a new definition in front of the clicked column. The table and the list must change at
// matching positions, because a list column is found from its definition by adding kFormulaColumn.
void CBlockAnaDlg::OnAddColumn()
{
    CBlockAnaManage& manage = Manage();
    if (manage.GetSize() >= kBlockAnaMaxColumns) {
        AfxMessageBox(FormatStdString(LoadResString(IDS_BLKANA_TOO_MANY_COLUMNS).c_str(), kBlockAnaMaxColumns));
        return;
    }
    // Without a clicked formula column the new one goes last: with 6 definitions it becomes list
    // column 8, which is definition 6.
    if (m_nClickedColumn < kFormulaColumn) m_nClickedColumn = manage.GetSize() + kFormulaColumn;
    auto define = std::make_unique<CBlockAnaDefine>();
    CBlockAnaSetupDlg dlg(this);
    dlg.m_bNewDefine = 1;
    dlg.LoadDefine(define.get(), 0);
    if (dlg.DoModal() != IDOK) return;
    // Copied now, because the definition is moved into the table before the list header needs its
    // name.
    const std::string name = define->m_strName;
    if (!manage.InsertColumn(m_nClickedColumn - kFormulaColumn, std::move(define))) return;
    // Under the other analyses the list shows their own columns, so only the table changes there.
    if (m_nCurAnalysis == kCompare)
        m_list.InsertColumn(m_nClickedColumn, name.c_str(), LVCFMT_RIGHT, MeasureColumnWidth(name));
    m_list.Invalidate();
}

// The dialog works on the table's own definition, so after OK only the header can be out of date.
// A changed formula is not recomputed here; the old values stay until a computation is run.
void CBlockAnaDlg::OnChangeColumn()
{
    const int k = m_nClickedColumn - kFormulaColumn;
    if (k < 0 || k >= Manage().GetSize()) return;
    CBlockAnaDefine* define = Manage().GetDefine(k);
    const std::string before = define->m_strName;
    CBlockAnaSetupDlg dlg(this);
    dlg.LoadDefine(define, 0);
    if (dlg.DoModal() != IDOK || define->m_strName == before) return;
    LVCOLUMN column{};
    column.mask = LVCF_TEXT;
    column.pszText = define->m_strName.data();
    m_list.SetColumn(m_nClickedColumn, &column);
    m_list.SetColumnWidth(m_nClickedColumn, MeasureColumnWidth(define->m_strName));
}

void CBlockAnaDlg::OnRemoveColumn()
{
    const int k = m_nClickedColumn - kFormulaColumn;
    if (k < 0 || k >= Manage().GetSize()) return;
    // Built before the removal, as the definition that holds the name goes with the column.
    const std::string ask =
        FormatStdString(LoadResString(IDS_BLKANA_REMOVE_ASK).c_str(), Manage().GetDefine(k)->m_strName.c_str());
    if (AfxMessageBox(ask, MB_YESNO) != IDYES) return;
    Manage().RemoveColumn(k);
    m_list.DeleteColumn(m_nClickedColumn);
    m_list.Invalidate();
}

void CBlockAnaDlg::OnDistribution()
{
    const int row = SelectedRow();
    CStkBlock* block = RowBlock(row);
    if (!block) return;
    // A column left of the formulas has no values to plot, so the block itself is shown instead.
    if (m_nClickedColumn < kFormulaColumn) {
        ShowBlock(block);
        return;
    }
    CBlockAnaManage& manage = Manage();
    const int k = m_nClickedColumn - kFormulaColumn;
    if (k >= manage.GetSize()) return;
    // The order matters: the block's securities and the current column are set first, since the
    // sort and the histogram step take neither as an argument.
    manage.SelectBlockStocks(block);
    manage.m_nCurColumn = k;
    // A column maximum equal to the marker means there is no computed value to draw. The marker is
    // assigned and never calculated, so the exact comparison is sound.
    if (manage.GetBlockStocks().empty() || manage.GetColumnMax(k) == kBlockAnaNoValue) return;
    manage.SortBlockStocks();
    manage.PrepareDistribution();
    CBlockAnaChartDlg dlg(this);
    dlg.DoModal();
}

void CBlockAnaDlg::OnNewIndex()
{
    CStkBlock* block = RowBlock(SelectedRow());
    CStkData* store = GetStkData();
    if (!block || !store) return;
    auto index = std::make_unique<CCustomIndex>();
    // The index is filled in only after a successful reset, so the block and names set below are
    // not overwritten by it.
    if (!index->Reset(0, 0)) return;
    index->m_bFollowBlock = true;
    index->m_pBlock = block;
    index->m_strBlockName = block->GetName();
    index->m_strDescription = CCreateCIsDlg::MakeIndexName(block->GetName());
    CCustomIndexDlg dlg(this);
    dlg.SetNewIndex(std::move(index));
    if (dlg.DoModal() != IDOK) return;
    const CStkType* type = store->GetType(store->GetMarketCount());
    CWindowOpeners* openers = CWindowOpeners::Get();
    CView* view = openers ? openers->FindQuoteListView() : nullptr;
    // Posted, so the quote list switches to the first block of that type after this command has
    // finished.
    if (view && type && type->GetBlockCount() > 0)
        view->PostMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(type->GetBlock(0)));
}

void CBlockAnaDlg::OnBatchIndices()
{
    CCreateCIsDlg dlg(this);
    // Selected rows without a block are left out.
    for (int row : SelectedRows())
        if (CStkBlock* block = RowBlock(row)) dlg.m_aBlocks.push_back(block);
    dlg.DoModal();
}

void CBlockAnaDlg::OnCopy()
{
    // An empty list leaves the clipboard as it was.
    if (m_list.GetItemCount() > 0) CopyTextToClipboard(ListCtrlToText(&m_list));
}

void CBlockAnaDlg::OnSaveBlock()
{
    if (m_nCurAnalysis != kRelation) return;
    CSeleStkBlkDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    CStkBlock* block = dlg.GetSelectedBlock();
    // Checked before anything is added, so an empty relation result does not cause the chosen
    // block to be saved.
    if (!block || m_model.GetRelation().empty()) return;
    m_model.AddRelationTo(*block);
    block->SaveAndRefresh();
}

void CBlockAnaDlg::OnAddSample()
{
    if (m_nCurAnalysis != kSample) return;
    CSeleStkDlg dlg(CSeleStkDlg::kSeveral, this);
    if (dlg.DoModal() != IDOK) return;
    for (const StkHandle& stk : dlg.GetSelectedStocks()) AddStkToArray(m_model.GetSamples(), stk, true);
    // The rows depend on the whole sample set, so they are worked out once after all additions.
    RunSampleAnalysis();
}

void CBlockAnaDlg::OnRemoveSample()
{
    if (m_nCurAnalysis != kSample) return;
    StkArray& samples = m_model.GetSamples();
    // The search restarts from the top after each deletion because the rows below move up. With
    // rows 1 and 3 selected, row 1 goes first, then old row 3 is found as row 2. List and array
    // are erased at the same index, so they must be in the same order.
    for (int i = m_samples.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_samples.GetNextItem(-1, LVNI_SELECTED)) {
        m_samples.DeleteItem(i);
        if (static_cast<size_t>(i) < samples.size()) samples.erase(samples.begin() + i);
    }
    RunSampleAnalysis();
}
