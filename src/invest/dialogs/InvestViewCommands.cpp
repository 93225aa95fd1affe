// The list's commands: modes, accounts, passwords, transactions, copy and charts.
#include <mutex>
#include <set>

#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "invest/InvestLock.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestInputDlg.h"
#include "invest/dialogs/InvestRiskDlg.h"
#include "invest/dialogs/InvestTreeCalls.h"
#include "invest/dialogs/InvestView.h"
#include "invest/dialogs/InvesterPropertyDlg.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/UiService.h"
#include "res/InvestDialogRes.h"
#include "settings/PwdEditDlg.h"

void CInvestView::OnModeCommand(UINT nID)
{
    // The command ids must follow each other in the order of the mode values, because the mode is
    // simply the distance from ID_INV_MODE_ACCOUNTS.
    const int mode = static_cast<int>(nID - ID_INV_MODE_ACCOUNTS);
    if (mode == m_nMode) return;
    if (mode == kAccounts) {
        // With a tree the list is left to the tree's root selection; only a view without one fills
        // the list itself.
        if (m_pTree) m_pTree->SelectRoot();
        else FillList(kAccounts);
    } else if (mode == kStkTrades) {
        // The list is filled here only when there is no tree or the tree could not select the
        // holding. Without a current stock the command does nothing.
        if (m_curStk && (!m_pTree || !m_pTree->SelectHolding(m_pAccount, m_curStk))) FillList(kStkTrades);
    } else if (m_pAccount) {
        if (m_pTree) m_pTree->SelectAccount(m_pAccount);
        // Runs after the tree selection, so the mode that was asked for is the last one filled in,
        // whatever the selection did to the list.
        FillList(mode);
    }
}

void CInvestView::OnUpdateModeCommand(CCmdUI* pCmdUI)
{
    const int mode = static_cast<int>(pCmdUI->m_nID - ID_INV_MODE_ACCOUNTS);
    pCmdUI->SetCheck(mode == m_nMode ? 1 : 0);
    // These limits mirror the conditions in OnModeCommand, so an enabled mode finds the account or
    // stock it needs. The account list needs neither and is not touched here.
    if (mode == kHoldings || mode == kLedger) pCmdUI->Enable(m_pAccount != nullptr);
    else if (mode == kStkTrades) pCmdUI->Enable(m_curStk != nullptr);
}

// AddAccount decides whether the name can be used; a null result is reported as a name already
// taken, and neither the tree nor the list changes. The new account does not become the current
// one here.
void CInvestView::OnNewAccount()
{
    CInvesterArray* accounts = Accounts();
    if (!accounts) return;
    CPwdEditDlg dialog(TRUE, this);
    dialog.SetAccountForm(true);
    if (dialog.DoModal() != IDOK) return;
    CInvester* account = accounts->AddAccount(dialog.GetName(), dialog.GetPassword());
    if (!account) {
        AfxMessageBox(LoadResString(IDS_INV_NAME_IN_USE), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_pTree) m_pTree->OnAccountAdded(account);
    if (m_nMode == kAccounts) FillList(kAccounts);
}

void CInvestView::OnRemoveAccount()
{
    CInvesterArray* accounts = Accounts();
    if (!m_pAccount || !accounts) return;
    const std::string question =
        FormatStdString("是否確認移除投資帳戶「%s」及其所有投資記錄?", m_pAccount->m_strName.c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Kept in a local because m_pAccount is cleared before the tree is told. From RemoveAccount
    // on, the pointer serves only as a key and must not be dereferenced.
    CInvester* account = m_pAccount;
    if (!accounts->RemoveAccount(account)) return;
    m_pAccount = nullptr;
    // The account is gone: the tree only finds its item by the address.
    if (m_pTree) {
        m_pTree->RemoveAccountItem(account);
        m_pTree->SelectRoot();
    } else {
        FillList(kAccounts);
    }
}

void CInvestView::OnAccountProperty()
{
    if (!m_pAccount) return;
    CInvesterPropertyDlg dialog(this);
    dialog.SetAccount(m_pAccount);
    if (dialog.DoModal() != IDOK) return;
    // The dialog has already written its settings into the account by the time it returns IDOK;
    // what remains is to mark account and book as changed and refill the list in its present mode.
    m_pAccount->m_bModified = TRUE;
    m_bChanged = TRUE;
    FillList(m_nMode);
}

void CInvestView::OnRiskReport()
{
    if (!m_pAccount) return;
    CInvestRiskDlg dialog(this);
    dialog.SetAccount(m_pAccount);
    dialog.DoModal();
}

void CInvestView::OnSetPassword()
{
    if (!m_pAccount) return;
    CPwdEditDlg dialog(FALSE, this);
    dialog.SetAccountForm(true);
    dialog.SetName(m_pAccount->m_strName);
    // The old password is checked only where one exists. The callback holds the account pointer
    // itself rather than the view, and is used while the modal dialog runs.
    if (m_pAccount->HasPassword()) {
        const CInvester* account = m_pAccount;
        dialog.SetOldPasswordCheck([account](const std::string& old) { return account->CheckPassword(old) != FALSE; });
    }
    if (dialog.DoModal() == IDOK) ApplyPasswordChange(dialog.GetName(), dialog.GetPassword());
}

// A name in use is refused with nothing applied: the old password stays too.
void CInvestView::ApplyPasswordChange(const std::string& name, const std::string& password)
{
    CInvesterArray* accounts = Accounts();
    if (!accounts) return;
    // An unchanged name skips RenameAccount, so changing only the password cannot be refused over
    // the name.
    if (name != m_pAccount->m_strName) {
        if (!accounts->RenameAccount(m_pAccount, name)) {
            AfxMessageBox(LoadResString(IDS_INV_NAME_IN_USE), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (m_pTree) m_pTree->RenameAccountItem(m_pAccount);
    }
    m_pAccount->SetPassword(password);
    m_pAccount->m_bModified = TRUE;
    m_bChanged = TRUE;
    if (m_pTree) m_pTree->UpdateAccountState(m_pAccount);
    if (m_nMode == kAccounts) {
        // The current account is put back after the refill, so it stays current whatever FillList
        // does to m_pAccount.
        CInvester* account = m_pAccount;
        FillList(kAccounts);
        m_pAccount = account;
    }
}

void CInvestView::OnNewItem()
{
    if (!m_pAccount) return;
    auto* item = new CInvestItem;
    item->m_time = Time32Now();
    // The first record of an empty account keeps the type a new CInvestItem starts with. After
    // that a current stock suggests selling it, and no current stock suggests a buy with the stock
    // left open.
    if (m_pAccount->GetSize() > 0) {
        item->SetStk(m_curStk);
        item->m_nType = m_curStk ? kInvestSell : kInvestBuy;
    }
    RunItemDialog(item, TRUE);
}

void CInvestView::OnEditItem()
{
    if (m_pAccount && m_pSelItem) RunItemDialog(m_pSelItem, FALSE);
}

// Shared by new and existing records. A new item belongs to this method until InsertItem hands it
// to the account, so cancelling deletes it; an existing item is the account's already and
// cancelling leaves it alone.
void CInvestView::RunItemDialog(CInvestItem* item, BOOL isNew)
{
    CInvestInputDlg dialog(m_pAccount, isNew, this);
    dialog.SetItem(item);
    if (dialog.DoModal() != IDOK) {
        if (isNew) delete item;
        return;
    }
    if (isNew) m_pAccount->InsertItem(item);
    else m_pAccount->UpdateItem(item);
    // Only buys and sells concern a holding; for other types AfterEdit receives an empty handle.
    const bool trade = item->m_nType == kInvestBuy || item->m_nType == kInvestSell;
    AfterEdit(trade ? item->m_stk : StkHandle());
}

void CInvestView::OnRemoveItem()
{
    if (!m_pAccount || !m_pSelItem) return;
    if (AfxMessageBox("是否確認移除選中的投資記錄?", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // A set, so that five deleted trades in one stock lead to a single SyncHolding call.
    std::set<StkHandle> traded;
    {
        // The lock covers the whole run of deletions and is released at the end of this block,
        // before the list and tree are refreshed.
        std::unique_lock lock(GetInvestLock());
        CListCtrl& list = GetListCtrl();
        for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED)) {
            auto* item = reinterpret_cast<CInvestItem*>(list.GetItemData(row));
            // Type and stock are read before Delete, after which the item must not be used. The
            // rows themselves stay in the list, so the search for the next selected row still
            // works from this row number.
            if (item->m_nType == kInvestBuy || item->m_nType == kInvestSell) traded.insert(item->m_stk);
            m_pAccount->Delete(item);
        }
    }
    // The selected item may be among those just deleted, so the pointer is dropped before
    // AfterEdit runs.
    m_pSelItem = nullptr;
    // No single stock is passed because the selection may span several; the loop below syncs each
    // one that was traded.
    AfterEdit(StkHandle());
    if (m_pTree)
        for (const StkHandle& stk : traded)
            if (stk) m_pTree->SyncHolding(m_pAccount, stk);
}

void CInvestView::OnCopy()
{
    if (m_nMode != kAccounts) CopyTextToClipboard(BuildCopyText());
}

void CInvestView::OnViewChart()
{
    if (!m_curStk) return;
    if (CWindowOpeners* openers = CWindowOpeners::Get()) {
        tagCHART_REQUEST request;
        request.pStk = m_curStk;
        openers->OpenChartWindow(request);
    }
}

void CInvestView::OnRemoveEmptyHoldings()
{
    if (!m_pAccount) return;
    // The book counts as changed only if something was removed, but the list switches to the
    // holdings in either case.
    if (m_pAccount->RemoveEmptyHoldings(TRUE) > 0) m_bChanged = TRUE;
    FillList(kHoldings);
}

void CInvestView::OnUpdateNeedAccount(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pAccount != nullptr); }

void CInvestView::OnUpdateNeedItem(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pAccount && m_pSelItem); }

void CInvestView::OnUpdateNeedStk(CCmdUI* pCmdUI) { pCmdUI->Enable(m_curStk != nullptr); }

void CInvestView::OnUpdateCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nMode != kAccounts); }
