// CStkListCtrl: the context menu's commands on the selected securities and the shown block.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkType.h"
#include "app/WindowOpeners.h"
#include "foundation/StdStringHelpers.h"
#include "net/WebClient.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListTools.h"
#include "quotelist/SpListColumnDlg.h"
#include "quotelist/SheetAlpha.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/StkListCtrl.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "res/QuoteListRes.h"
#include "settings/InputDlg.h"
#include "settings/pickers/SeleStkBlkDlg.h"

namespace {

constexpr UINT ID_MAIN_BLOCK_ANALYSIS = 33150;
constexpr const char* kBuiltInCategoryText = "系統內建的分類板塊不允許移除成分股票!";
constexpr const char* kBadCountText = "數目有誤";

// The web page's answer or the failure, for the list to show.
struct tagCONTEST_JOB {
    // The worker gets the window handle, not the list object, so a list closed in the meantime
    // shows up as a failed post rather than a dead pointer.
    HWND hList;
    std::string strUrl;
};

UINT ContestWorker(LPVOID param)
{
    // The job belongs to the worker from here on and is freed on every way out. PostToContest
    // deletes it only when no thread was started.
    const std::unique_ptr<tagCONTEST_JOB> job(static_cast<tagCONTEST_JOB*>(param));
    CWebClient client;
    std::string body;
    int error = 0;
    std::string errorText;
    // The text lives on the heap because a posted message is read after this function has
    // returned. The page's body and the failure text travel the same way, so the list handles one
    // kind of answer.
    auto* answer = new std::string(client.Get(job->strUrl, body, error, errorText) ? body
                                                                                : FormatStdString("發送失敗，請檢查: %s", errorText.c_str()));
    // A successful post hands the string to the list, which deletes it. When the post fails nobody
    // will receive it, so it is deleted here.
    if (!::PostMessage(job->hList, CStkListCtrl::WM_CONTEST_ANSWER, 0, reinterpret_cast<LPARAM>(answer))) delete answer;
    return 0;
}

// The text goes in as the proposed value and is replaced only after OK, so a cancelled dialog
// leaves the caller's default untouched. An empty title keeps the dialog's own.
bool AskText(const std::string& title, const std::string& prompt, std::string& text, bool nameCheck)
{
    CInputDlg dialog(FALSE, AfxGetMainWnd());
    if (!title.empty()) dialog.SetTitle(title);
    dialog.SetPrompt(prompt);
    dialog.SetText(text);
    dialog.SetNameCheck(nameCheck);
    if (dialog.DoModal() != IDOK) return false;
    text = dialog.GetText();
    return true;
}

}  // namespace

// The three id ranges come first: the distance from the range's first id becomes the argument, so
// ID_LIST_BLOCK_FIRST + 7 calls ShowChosenBlock(7). Single commands go to the two dispatchers, and
// only ids that neither of them knows reach the base class.
BOOL CStkListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id >= ID_LIST_BLOCK_FIRST && id <= ID_LIST_BLOCK_LAST) {
        ShowChosenBlock(static_cast<int>(id - ID_LIST_BLOCK_FIRST));
        return TRUE;
    }
    if (id >= ID_LIST_MARK_NONE && id <= ID_LIST_MARK_LAST) {
        SetSelectedMarks(static_cast<int>(id - ID_LIST_MARK_NONE));
        return TRUE;
    }
    if (id >= ID_LIST_COLUMN_SET_FIRST && id <= ID_LIST_COLUMN_SET_LAST) {
        const int set = static_cast<int>(id - ID_LIST_COLUMN_SET_FIRST);
        // Choosing the set already in use switches nothing.
        if (m_pTable != nullptr && m_pTable->GetColumnSet() != set) m_pTable->SwitchColumnSet(set);
        return TRUE;
    }
    if (DispatchBlockCommand(id) || DispatchIndexCommand(id)) return TRUE;
    return CSpListCtrl::OnCommand(wParam, lParam);
}

// True means that the id belongs here, not that something was done: a command without a selection,
// a tool or a table still counts as handled. False sends the id on to DispatchIndexCommand.
bool CStkListCtrl::DispatchBlockCommand(UINT id)
{
    const CQuoteListTools& tools = CQuoteListTools::Get();
    const StkHandle stk = GetSelectedStock();
    switch (id) {
    case ID_LIST_OPEN: OpenSelectedChart(false); return true;
    case ID_LIST_OPEN_NEW: OpenSelectedChart(true); return true;
    case ID_LIST_BLOCK_LINKS:
        if (CWnd* owner = GetNotifyOwner()) owner->PostMessage(WM_COMMAND, ID_LIST_BLOCK_LINKS, 0);
        return true;
    case ID_LIST_SAMPLE_ANALYSIS: {
        StkArray stks;
        GetSelectedStocks(&stks);
        if (stks.empty()) {
            AfxMessageBox(LoadResString(IDS_PICK_STKS));
        } else if (tools.analyseSample) {
            // The securities are handed to the tool before the command is posted, so they are in
            // place by the time the main window handles it.
            tools.analyseSample(stks);
            if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_MAIN_BLOCK_ANALYSIS, 0);
        }
        return true;
    }
    case ID_LIST_F10:
        if (stk && CWindowOpeners::Get() != nullptr && m_pTable != nullptr)
            CWindowOpeners::Get()->OpenF10Window(stk, ShownBlock(), &m_pTable->GetRowStks());
        return true;
    case ID_LIST_EDIT_FINANCE:
        // The volume ratio is recalculated before the sort, so the rows are ordered with the new
        // figure. A tool that returns false leaves the list as it stands.
        if (stk && tools.editFinance && tools.editFinance(stk)) {
            stk->CalcVolRatio();
            Resort(TRUE);
        }
        return true;
    case ID_LIST_IMPORT_F10: {
        StkArray stks;
        GetSelectedStocks(&stks);
        if (!stks.empty() && tools.importF10Finance)
            AfxMessageBox(FormatStdString("提取出%d只股票的財務數據", tools.importF10Finance(stks)));
        return true;
    }
    case ID_LIST_ISSUE_PRICE:
        if (stk && tools.editIssuePrice) tools.editIssuePrice(stk);
        return true;
    case ID_LIST_ADD_FAVOURITE: {
        const CStkData* store = GetStkData();
        // The favourites are the first block of the custom type. A null block needs no test here,
        // as AddSelectedTo turns it away.
        if (store != nullptr && store->GetCustomType() != nullptr) AddSelectedTo(store->GetCustomType()->GetBlock(0));
        return true;
    }
    case ID_LIST_ADD_TO_BLOCK: {
        // Without a selected row the picker isn't opened at all, since there would be nothing to
        // add to the block it returns.
        if (GetFirstSelectedRow() < 0) return true;
        CSeleStkBlkDlg picker(AfxGetMainWnd());
        picker.SetPickOnly(true);
        if (picker.DoModal() == IDOK) AddSelectedTo(picker.GetSelectedBlock());
        return true;
    }
    case ID_LIST_MOVE_TOP: MoveSelectedToTop(); return true;
    case ID_LIST_REMOVE:
    case ID_LIST_REMOVE_ALT: RemoveSelected(); return true;
    case ID_LIST_WIZARD_ADDS: m_bWizardAdds = !m_bWizardAdds; return true;
    case ID_LIST_SAVE_RESULT: SaveScreeningResult(); return true;
    case ID_LIST_TOGGLE_HOT: ToggleHotBlock(); return true;
    case ID_LIST_COPY: CopyTable(); return true;
    case ID_LIST_CLEAR_SORT: ClearSort(); return true;
    case ID_LIST_SELECT_ALL: SelectAll(); return true;
    case ID_LIST_SELECT_PAGE: SelectPage(); return true;
    case ID_LIST_CONTEST: PostToContest(); return true;
    case ID_LIST_COLUMNS:
        // The view also restarts the refresh of its formula columns.
        if (CWnd* owner = GetNotifyOwner()) owner->SendMessage(WM_COMMAND, ID_LIST_COLUMNS, 0);
        return true;
    default: return false;
    }
}

// The request carries the shown block and the table's row list beside the security, so the chart
// receives the list it was opened from.
CWnd* CStkListCtrl::OpenSelectedChart(bool newWindow)
{
    const StkHandle stk = GetSelectedStock();
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || openers == nullptr || m_pTable == nullptr) return nullptr;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.pBlock = ShownBlock();
    request.nNewWindow = newWindow ? 1 : 0;
    request.pList = &m_pTable->GetRowStks();
    // The guard is up only while the chart opens. The earlier value is put back instead of 0, so a
    // caller that had already raised the guard keeps it.
    const int guard = m_pTable->GetNavigationGuard();
    m_pTable->SetNavigationGuard(1);
    CWnd* frame = openers->OpenChartWindow(request);
    m_pTable->SetNavigationGuard(guard);
    return frame;
}

// The order matters: the scrolling is undone and the layout saved before the dialog reads the
// column manager. Cancelling therefore leaves the list scrolled back to its first column, but
// applies no columns.
bool CStkListCtrl::RunColumnDialog()
{
    CSpListColumnManager* manager = GetColumnManager();
    if (manager == nullptr) return false;
    ResetColumnScroll();
    // The sheet strip's scroll bar is set separately, so that its thumb agrees with the columns
    // just scrolled back.
    GetSheetsWnd()->GetScrollBar().SetScrollPos(0);
    SaveColumnLayout();
    CSpListColumnDlg dialog(AfxGetMainWnd());
    dialog.SetManager(manager);
    if (dialog.DoModal() != IDOK) return false;
    ApplyColumns();
    return true;
}

// The kind of the shown node decides what removing means. On a custom index node the indices
// themselves leave the store, a market's list can't be changed, and a built-in category only tells
// the user so. Under any other node the securities leave the shown block and remain in the system.
void CStkListCtrl::RemoveSelected()
{
    switch (ShownNodeKind()) {
    case STK_TYPE_CUSTOM_INDEX: RemoveSelectedIndices(true); return;
    case STK_TYPE_MARKET: return;
    case STK_TYPE_CATEGORY: AfxMessageBox(kBuiltInCategoryText); return;
    default: break;
    }
    CStkBlock* block = ShownBlock();
    StkArray stks;
    // The selection is gathered into an array of its own first, so the loop doesn't depend on rows
    // that change with the block. The list is reloaded and the block saved once, after the last
    // removal.
    GetSelectedStocks(&stks);
    if (block == nullptr || stks.empty()) return;
    for (const StkHandle& stk : stks) block->RemoveStk(stk);
    Reload();
    block->Save(false);
}

// A null block or an empty selection ends here without a save, so callers may pass on whatever
// block they found. The block is saved once, after all securities are in.
void CStkListCtrl::AddSelectedTo(CStkBlock* block)
{
    StkArray stks;
    GetSelectedStocks(&stks);
    if (block == nullptr || stks.empty()) return;
    for (const StkHandle& stk : stks) block->AddStk(stk, true);
    block->Save(false);
}

void CStkListCtrl::MoveSelectedToTop()
{
    CStkBlock* block = ShownBlock();
    const StkHandle stk = GetSelectedStock();
    // FindStk gives a position, so the test for 0 or less covers both a security that already
    // stands first and one that isn't found. One at position 4, say, goes on to be moved to 0.
    if (block == nullptr || !stk || !IsEditableKind(block->GetKind()) || block->FindStk(stk) <= 0) return;
    block->MoveStk(stk, 0);
    Reload();
}

// Walks the selected rows itself instead of using GetSelectedStocks, because each row number is
// needed again for the redraw. The mark is kept on the security, and its market is flagged as
// modified. Without a table the loop doesn't run.
void CStkListCtrl::SetSelectedMarks(int mark)
{
    const StkArray* rows = m_pTable != nullptr ? &m_pTable->GetRowStks() : nullptr;
    for (int row = GetNextItem(-1, LVNI_SELECTED); rows != nullptr && row >= 0; row = GetNextItem(row, LVNI_SELECTED)) {
        // The search for selected rows goes upwards, so the first row beyond the table's
        // securities ends the loop: all later ones would lie beyond them too.
        if (row >= static_cast<int>(rows->size())) break;
        const StkHandle& stk = (*rows)[static_cast<size_t>(row)];
        stk->SetMark(mark);
        if (CStkMarketBase* market = stk->GetMarket()) market->SetModified();
        RedrawRow(row);
    }
}

// Copies the shown block's quoted securities into a new block of the system type, named by the
// user. The shown block is only read. Nothing is created before the name is confirmed, and a null
// result from AddBlock ends the command.
void CStkListCtrl::SaveScreeningResult()
{
    CStkData* store = GetStkData();
    CStkBlock* shown = ShownBlock();
    CStkType* system = store != nullptr ? store->GetSystemType() : nullptr;
    if (system == nullptr || shown == nullptr) return;
    std::tm now{};
    LocalTime32(Time32Now(), &now);
    char stamp[32];
    // The proposed name is the time followed by the shown block's memo: on 9 March at 14:05 it
    // begins with 03-09(14'05).
    std::strftime(stamp, sizeof stamp, "%m-%d(%H'%M)", &now);
    std::string name = stamp + shown->m_strMemo;
    if (!AskText("條件選股板塊名稱", "請輸入板塊名稱,將存檔到[系統及選股]類中", name, true)) return;
    CStkBlock* block = system->AddBlock(name);
    if (block == nullptr) return;
    block->m_strMemo = shown->m_strMemo;
    // The tree is optional: without one the block is still created, filled and saved. With one,
    // the parent is expanded so that the new entry can be seen.
    if (CStkTreeWnd* tree = CStkTreeWnd::GetWorkspaceTree()) {
        if (HTREEITEM item = tree->InsertBlockUnder(system, block)) tree->Expand(tree->GetParentItem(item), TVE_EXPAND);
    }
    StkArray quoted;
    // The filter writes to a separate array, so only what passes it is added and the shown block
    // keeps its full list.
    FilterQuotedStks(quoted, shown->GetStks());
    for (const StkHandle& stk : quoted) block->AddStk(stk, true);
    block->Save(true);
}

// The column count is the proposed answer, so a plain OK asks for the whole table.
void CStkListCtrl::CopyTable()
{
    const int columns = GetColumnCount();
    std::string text = std::to_string(columns);
    if (!AskText("", FormatStdString("請輸入需複製的欄目數，現共有 %d 欄", columns), text, false)) return;
    int n = 0;
    // Text that doesn't begin with a number, empty text included, fails the first test. With 12
    // columns, 1 to 12 pass, while 0 and 13 bring up the message.
    if (std::sscanf(text.c_str(), "%d", &n) != 1 || n < 1 || n > columns) {
        AfxMessageBox(kBadCountText);
        return;
    }
    CopyColumnsToClipboard(n);
}

void CStkListCtrl::ToggleHotBlock()
{
    CStkData* store = GetStkData();
    CStkBlock* block = ShownBlock();
    if (store != nullptr && block != nullptr) store->SetHotBlock(block, !block->IsHot(), true);
}

// Sends the one selected security after the user has confirmed account, formula and security. The
// formula text is the memo of the system type's first block, whichever block is shown. The request
// runs in a worker thread, so the list stays usable until WM_CONTEST_ANSWER arrives.
void CStkListCtrl::PostToContest()
{
    const StkHandle stk = GetSelectedStock();
    if (!stk) {
        AfxMessageBox("請選擇股票");
        return;
    }
    const CQuoteListTools& tools = CQuoteListTools::Get();
    const CStkData* store = GetStkData();
    const CStkType* system = store != nullptr ? store->GetSystemType() : nullptr;
    const CStkBlock* result = system != nullptr ? system->GetBlock(0) : nullptr;
    const std::string account = tools.accountName ? tools.accountName() : std::string();
    const std::string description = result != nullptr ? result->m_strMemo : std::string();
    const std::string question = FormatStdString("用戶：%s\r\n公式：%s\r\n選股：", account.c_str(), description.c_str()) + stk->GetStkLabel();
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The whole address is built here on the user-interface thread, so the worker needs neither
    // the tools nor the store.
    auto* job = new tagCONTEST_JOB{GetSafeHwnd(), tools.contestAddress + BuildContestQuery(account, {stk}, description)};
    if (AfxBeginThread(ContestWorker, job, THREAD_PRIORITY_LOWEST) == nullptr) delete job;
}

bool CStkListCtrl::DispatchIndexCommand(UINT id)
{
    CStkData* store = GetStkData();
    const CQuoteListTools& tools = CQuoteListTools::Get();
    // The lookup is done once for all cases. The result is null when the selected security has no
    // custom index, so each case that uses it tests it first.
    CCustomIndexBase* index = store != nullptr ? store->FindCustomIndex(GetSelectedStock()) : nullptr;
    switch (id) {
    case ID_LIST_UPDATE_INDEX:
        if (index != nullptr) RecalculateIndices({index->m_pStk});
        return true;
    case ID_LIST_UPDATE_ALL_INDICES: {
        StkArray stks;
        // An index without a security is passed over. If none is left the array stays empty, which
        // RecalculateIndices ignores.
        for (int i = 0; store != nullptr && i < store->GetCustomIndexCount(); ++i)
            if (const StkHandle& stk = store->GetCustomIndex(i)->m_pStk) stks.push_back(stk);
        RecalculateIndices(stks);
        return true;
    }
    case ID_LIST_NEW_INDEX:
        if (CStkTreeWnd* tree = CStkTreeWnd::GetWorkspaceTree()) tree->PostMessage(WM_COMMAND, ID_LIST_NEW_INDEX, 0);
        return true;
    case ID_LIST_EDIT_INDEX:
        // Asked before the dialog opens, so the user doesn't type changes that couldn't be applied
        // while the worker reads the index.
        if (RefuseWhileIndexCalc()) return true;
        if (index != nullptr && tools.editCustomIndex && tools.editCustomIndex(*index)) {
            if (index->m_pStk) {
                // The index's security carries copies of its texts, so an edit must be passed on:
                // the index's name becomes the code, its description the name. The market is
                // flagged because its security changed.
                index->m_pStk->SetCode(index->m_strName);
                index->m_pStk->SetName(index->m_strDescription);
                if (CStkMarketBase* market = index->m_pStk->GetMarket()) market->SetModified();
            }
            Reload();
        }
        return true;
    case ID_LIST_REMOVE_INDEX: RemoveSelectedIndices(true); return true;
    case ID_LIST_INDEX_MEMBERS: ShowIndexMembers(); return true;
    case ID_LIST_RESET_MEMBERS: ResetIndexMembers(); return true;
    default: return false;
    }
}

bool CStkListCtrl::RefuseWhileIndexCalc() const
{
    // An unset callback is tested first, since calling an empty std::function throws. Without a
    // callback no calculation counts as running.
    if (!m_indexCalcRunning || !m_indexCalcRunning()) return false;
    AfxMessageBox("正在計算,請稍等...");
    return true;
}

// With a starter the work is handed over and this returns without waiting for results. Without one
// the caller waits until the last index is done.
void CStkListCtrl::RecalculateIndices(const StkArray& stks)
{
    if (stks.empty()) return;
    if (m_indexCalcStarter) {
        m_indexCalcStarter(stks);  // refused while another computation runs
        return;
    }
    CStkData* store = GetStkData();
    for (const StkHandle& stk : stks)
        if (CCustomIndexBase* index = store != nullptr ? store->FindCustomIndex(stk) : nullptr) {
            // The lock is held for one index at a time. It is the same lock that ResetIndexMembers
            // tries, so members aren't replaced while they are being calculated with.
            std::lock_guard<std::mutex> held(index->m_calcLock);
            index->Recalculate();
        }
}

// Works in two steps: the members of each index are brought in line with its block while its lock
// is held, then the indices the user agreed to are recalculated together. The locks must be gone
// by then, because RecalculateIndices may take them again on this same thread and a std::mutex
// can't be locked twice.
void CStkListCtrl::ResetIndexMembers()
{
    CStkData* store = GetStkData();
    StkArray update;
    for (int i = 0; store != nullptr && i < store->GetCustomIndexCount(); ++i) {
        CCustomIndexBase* index = store->GetCustomIndex(i);
        if (!index->m_bFollowBlock || index->m_pBlock == nullptr || !index->m_pStk) continue;
        // Only tried, never waited for, so the user interface doesn't hang behind a long
        // calculation. A busy index is skipped in this run.
        std::unique_lock<std::mutex> held(index->m_calcLock, std::try_to_lock);
        if (!held) continue;  // the worker recalculates it
        // Counted before the sync, which changes the list. With 48 members before and 50 after,
        // the user is asked; with equal counts the index is passed over.
        const int before = static_cast<int>(index->GetMembers().size());
        const int after = index->SyncMembersWithBlock();
        if (after == before) continue;
        // Set before the question: answering No skips only the recalculation, while the new
        // members stay and the index remains flagged as modified.
        index->m_bModified = true;
        const std::string question =
            FormatStdString("板塊指數[%s-%s]成分股由 %d 個改變為 %d 個\r\n是否更新數據?", index->m_strName.c_str(),
                            index->m_strDescription.c_str(), before, after);
        if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) update.push_back(index->m_pStk);
    }
    // In one run, so that no index is recalculated beside a worker that holds it.
    RecalculateIndices(update);
}

void CStkListCtrl::RemoveSelectedIndices(bool ask)
{
    CStkData* store = GetStkData();
    StkArray stks;
    GetSelectedStocks(&stks);
    // The running calculation is tested last, so its message appears only when there is something
    // to remove.
    if (store == nullptr || stks.empty() || RefuseWhileIndexCalc()) return;
    if (ask && AfxMessageBox("是否確認從系統中移除這些指數?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Selected securities that have no custom index are skipped. The list is reloaded once, after
    // the last removal.
    for (const StkHandle& stk : stks)
        if (CCustomIndexBase* index = store->FindCustomIndex(stk)) store->RemoveCustomIndex(index);
    Reload();
}

// An index that follows a block shows that block; the members of any other fill the system
// block kept for index members.
void CStkListCtrl::ShowIndexMembers()
{
    CStkData* store = GetStkData();
    CCustomIndexBase* index = store != nullptr ? store->FindCustomIndex(GetSelectedStock()) : nullptr;
    if (index == nullptr || m_pTable == nullptr) return;
    if (index->m_bFollowBlock && index->m_pBlock != nullptr) {
        m_pTable->ShowBlock(index->m_pBlock);
        return;
    }
    CStkType* system = store->GetSystemType();
    // The constant counts blocks from one, GetBlock from zero.
    CStkBlock* members = system != nullptr ? system->GetBlock(kIndexSystemBlock - 1) : nullptr;
    if (members == nullptr) return;
    // One block serves all such indices, so the members of the index shown before must go first.
    // It is filled before SelectBlock, so the table finds it complete.
    members->ClearStks();
    for (const StkHandle& stk : index->GetMembers()) members->AddStk(stk, true);  // in the index's order
    m_pTable->SelectBlock(system, members);
}
