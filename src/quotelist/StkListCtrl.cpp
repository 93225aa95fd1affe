// CStkListCtrl: the keys, the wheel, typed characters, the unsorted order and the contest page.
#include "quotelist/StkListCtrl.h"

#include <algorithm>
#include <memory>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/StkType.h"
#include "app/AppMessages.h"
#include "app/WindowOpeners.h"
#include "foundation/TextHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/SheetNotify.h"
#include "quotelist/SortedListsDlg.h"
#include "res/QuoteListRes.h"

namespace {

// Sent both as the control id inside the notification and as the message's WPARAM, which must
// agree.
constexpr UINT kStripId = 12562;
// Securities, blocks of two kinds, quick rankings and markets of the ranking window.
constexpr int kWizardKinds = KBD_STK | KBD_BLOCK | KBD_RANKING | KBD_RANKING_TYPE | KBD_OTHER_BLOCK;

// The high bit tells whether the key is down; the low bit is the toggle state and is masked off.
bool KeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

IMPLEMENT_DYNAMIC(CStkListCtrl, CSpListCtrl)

BEGIN_MESSAGE_MAP(CStkListCtrl, CSpListCtrl)
    ON_WM_CONTEXTMENU()
    ON_WM_CHAR()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_SHEET_BLOCK_SELECT, OnSheetBlockSelect)
    ON_MESSAGE(WM_CONTEST_ANSWER, OnContestAnswer)
END_MESSAGE_MAP()

BOOL CStkListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Runs before the key is dispatched: true swallows it, false lets the base class and then the
    // control see it.
    if (pMsg->message == WM_KEYDOWN && HandleKeyDown(static_cast<UINT>(pMsg->wParam))) return TRUE;
    return CSpListCtrl::PreTranslateMessage(pMsg);
}

bool CStkListCtrl::HandleKeyDown(UINT key)
{
    const bool ctrl = KeyDown(VK_CONTROL);
    const bool shift = KeyDown(VK_SHIFT);
    switch (key) {
    case VK_ESCAPE: return OnEscape();
    case VK_LEFT:
    case VK_RIGHT:
        if (ctrl) {
            StepTab(key == VK_LEFT ? -1 : 1);
        } else {
            const UINT code = key == VK_LEFT ? (shift ? SB_PAGELEFT : SB_LINELEFT) : (shift ? SB_PAGERIGHT : SB_LINERIGHT);
            // Posted with the sheet window's scroll bar as sender, so the keys take the same way
            // through OnHScroll as the bar. Shift turns a step of one column into a page.
            PostMessage(WM_HSCROLL, code, reinterpret_cast<LPARAM>(GetSheetsWnd()->GetScrollBar().GetSafeHwnd()));
        }
        return true;
    // With Ctrl these are the frame's one-key order keys, not the list's.
    case VK_DELETE:
        if (!ctrl) RemoveSelected();
        // Delete is passed on in both cases, even after rows were removed.
        return false;
    case VK_PRIOR:
    case VK_NEXT:
        if (shift || ctrl) return false;
        PostMessage(WM_VSCROLL, key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
        return true;
    case VK_END:
        // With Ctrl, or in an empty list, the selection stays as it is, but the scroll to the
        // bottom is still posted.
        if (!ctrl && GetItemCount() > 0) SelectOnly(GetItemCount() - 1);
        PostMessage(WM_VSCROLL, SB_BOTTOM, 0);
        return true;
    case VK_UP:
    case VK_DOWN: return MoveSelectionLine(key == VK_DOWN);
    default: return false;
    }
}

// Each press undoes one thing: the selection, then the sort, then the past period.
bool CStkListCtrl::OnEscape()
{
    // All paths return false, so Escape also goes on to the base class after its work here.
    if (GetFirstSelectedRow() >= 0) {
        DeselectAll();
        return false;
    }
    if (GetSortState(nullptr) >= 0) {
        ClearSort();
        return false;
    }
    if (m_pTable == nullptr || !m_pTable->IsHistoryPeriod()) return false;
    CWnd* main = AfxGetMainWnd();
    const CStkData* store = GetStkData();
    // While the store is in history recall, the main window gets the command to leave it; in other
    // cases the owner is told to return to live quotes.
    if (store != nullptr && store->IsHistoryRecall() && main != nullptr)
        main->PostMessage(WM_COMMAND, ID_RECALL_BACK, 0);
    else if (CWnd* owner = GetNotifyOwner())
        owner->PostMessage(WM_COMMAND, ID_LIST_BACK_TO_LIVE, 0);
    return false;
}

void CStkListCtrl::StepTab(int step)
{
    if (m_pTable == nullptr) return;
    const int trailing = m_pTable->GetTrailingTab();
    int tab = m_pTable->GetShownTab() + step;
    // Tabs run from 0 to trailing inclusive and wrap at both ends: with trailing 4, a step right
    // from 4 gives 0 and a step left from 0 gives 4.
    if (tab < 0) tab = trailing;
    if (tab > trailing) tab = 0;
    SheetNotify notify;
    notify.hdr = {GetSheetsWnd()->GetSafeHwnd(), kStripId, SHEET_ACTIVATED};
    notify.nNewIndex = tab;
    notify.nOldIndex = m_pTable->GetShownTab();
    // Does not switch the tab itself but asks the owner to. The notification lives on this stack,
    // so it must be sent, not posted.
    if (CWnd* owner = GetNotifyOwner()) owner->SendMessage(WM_SHEET_BLOCK_SELECT, kStripId, reinterpret_cast<LPARAM>(&notify));
}

// The selection leaves the page or sits on its last two rows: the list itself would scroll by
// a page, so the line step is done here and the page follows it.
bool CStkListCtrl::MoveSelectionLine(bool down)
{
    const int count = GetItemCount();
    const int top = GetTopIndex();
    const int page = GetCountPerPage();
    const int bottom = top + page - 1;
    const int selected = GetFirstSelectedRow();
    // With top 10 and 20 rows per page, bottom is 29: rows 10 to 27 are left to the list, while
    // 28, 29 and anything off the page are handled here.
    if (count == 0 || (selected >= top && selected < bottom - 1)) return false;
    const bool offPage = selected < bottom - 1 || selected > bottom;
    // From off the page, Down enters at the top row and Up at the last but one, here 10 and 28. No
    // selection is -1 and normally counts as off the page.
    int target = down ? (offPage ? top : selected + 1) : (offPage ? top + page - 2 : selected - 1);
    target = std::max(target, 0);
    const bool last = target >= count - 1;
    if (last) {
        target = count - 1;
        PostMessage(WM_VSCROLL, SB_BOTTOM, 0);
    }
    SelectOnly(target);
    // Keeps the row after the target in view as well; it exists because the last row was dealt
    // with above.
    if (!last) EnsureVisible(target + 1, FALSE);
    return true;
}

// Sets focus along with the selection, so the list's own keyboard moves continue from this row.
void CStkListCtrl::SelectOnly(int row)
{
    DeselectAll();
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CStkListCtrl::SelectAll()
{
    for (int row = 0; row < GetItemCount(); ++row) SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CStkListCtrl::SelectPage()
{
    DeselectAll();
    const int top = GetTopIndex();
    // An exclusive end, cut to the row count when the last page is not full.
    const int end = std::min(top + GetCountPerPage(), GetItemCount());
    for (int row = top; row < end; ++row) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// At the bottom the list would leave the last rows under the sheet-tab strip: its page is
// widened to the rows it shows and the list scrolled to the end instead.
BOOL CStkListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    if (zDelta < 0 && nFlags == 0) {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(SB_VERT, &info);
        // Clamped before the cast, since a negative count would become a huge unsigned page.
        const UINT rows = static_cast<UINT>(std::max(GetCountPerPage(), 0));
        const bool pageRight = info.nPage >= rows;
        if (!pageRight) {
            info.fMask = SIF_PAGE;
            info.nPage = rows;
            SetScrollInfo(SB_VERT, &info, TRUE);
        }
        // Positions count from 0, so 100 rows give nMax 99; with a page of 20 the end is reached
        // at position 79. There the wheel message is swallowed, and the list is sent to the bottom
        // only if the page had to be widened.
        if (info.nPos + static_cast<int>(info.nPage) >= info.nMax) {
            if (!pageRight) SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
            return TRUE;
        }
    }
    return static_cast<BOOL>(Default());
}

void CStkListCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    tagKBD_WIZARD_CHOICE choice;
    const BOOL taken = KeyboardWizardOnChar(*this, nChar, nRepCnt, nFlags, kWizardKinds, TRUE, choice);
    // Comes before the check for a choice, because the wizard can list securities without one
    // having been picked.
    if (taken && !choice.listed.empty()) FillWizardBlock(choice.listed);
    if (!taken || choice.nKind == 0) {
        Default();
        return;
    }
    switch (choice.nKind) {
    case KBD_STK: {
        if (!choice.stk) return;
        CStkBlock* block = ShownBlock();
        // A picked security joins the shown block only if adding is enabled, the node is neither a
        // market nor a custom index, and the block does not hold it yet. It is then saved and the
        // rows reloaded.
        const int kind = ShownNodeKind();
        if (m_bWizardAdds && block != nullptr && kind != STK_TYPE_MARKET && kind != STK_TYPE_CUSTOM_INDEX
            && block->FindStk(choice.stk) < 0) {
            block->AddStk(choice.stk, true);
            block->Save(false);
            Reload();
        }
        if (CWnd* owner = GetNotifyOwner())
            owner->PostMessage(WM_SYNC_STOCK, KeyDown(VK_CONTROL) ? 1 : 0, CStkTickets::Issue(choice.stk));
        if (m_pTable != nullptr && CWindowOpeners::Get() != nullptr) {
            // The guard is 1 only during the broadcast, and the earlier value is put back instead
            // of 0 so that an outer guard stays in force.
            const int guard = m_pTable->GetNavigationGuard();
            m_pTable->SetNavigationGuard(1);
            CWindowOpeners::Get()->BroadcastStockSync(choice.stk);
            m_pTable->SetNavigationGuard(guard);
        }
        return;
    }
    case KBD_BLOCK:
    case KBD_OTHER_BLOCK:
        if (m_pTable != nullptr) m_pTable->ShowBlock(choice.pBlock);
        return;
    case KBD_RANKING_TYPE:
        if (m_pTable != nullptr) m_pTable->ShowQuickRanking(choice.nCode);
        return;
    case KBD_RANKING:
        if (CWnd* main = AfxGetMainWnd()) CSortedListsDlg::Instance(main).SelectMarket(choice.nCode);
        return;
    default: return;
    }
}

// Shown, the system block "鍵盤精靈" holds the wizard's last list.
void CStkListCtrl::FillWizardBlock(const StkArray& listed)
{
    const CStkData* store = GetStkData();
    const CStkType* system = store != nullptr ? store->GetSystemType() : nullptr;
    CStkBlock* block = ShownBlock();
    // Compares the block objects themselves: unless the wizard's own block is on screen, no block
    // is touched.
    if (system == nullptr || block == nullptr || system->GetBlock(kWizardSystemBlock) != block) return;
    block->ClearStks();
    for (const StkHandle& stk : listed) block->AddStk(stk, true);
    Reload();
}

// Sorting has reordered the array itself, so the unsorted order returns only with a reload. With
// no sort in either the manager or the header, that reload is skipped.
void CStkListCtrl::ClearSort()
{
    if (GetSortState(nullptr) < 0 && GetSortColumnIndex() < 0) return;
    ClearSortColumn();
    Reload();
}

void CStkListCtrl::Reload()
{
    if (m_pTable != nullptr) m_pTable->ReloadList();
}

// The labels are joined with commas first and then escaped as one value, while field names and
// separators stay outside the escaping. An empty array gives an empty stks value; handles in the
// array must not be null.
std::string CStkListCtrl::BuildContestQuery(const std::string& account, const StkArray& stks, const std::string& description)
{
    std::string labels;
    for (const StkHandle& stk : stks) {
        if (!labels.empty()) labels += ',';
        labels += stk->GetStkLabel();
    }
    return "userid=" + UrlEscapeQueryValue(account) + "&stks=" + UrlEscapeQueryValue(labels)
           + "&fmlname=" + UrlEscapeQueryValue(description);
}

LRESULT CStkListCtrl::OnContestAnswer(WPARAM, LPARAM lParam)
{
    // Takes ownership of the string behind lParam: the sender must create it with new and not
    // delete it after handing it over. A null pointer shows no message box.
    const std::unique_ptr<std::string> answer(reinterpret_cast<std::string*>(lParam));
    if (answer) AfxMessageBox(*answer);
    return 0;
}
