/*
 * Keeps the list of accounts in step with their files, memos and password verifiers. Renaming and
 * removing do the file and registry work first and take the lock just for the change in memory. An
 * account whose save failed keeps m_bModified set, so SaveModified tries it again.
 */
#include "invest/InvesterArray.h"

#include <strings.h>

#include <ctime>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "invest/InvestLock.h"
#include "invest/InvestPasswords.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"

namespace {

constexpr double kSimulationDeposit = 1e6;

LONGLONG SimulationDepositTime()
{
    std::tm tm{};
    // Years count from 1900 and months from 0, so 90, 0, 1 is 1 January 1990.
    tm.tm_year = 90;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// True when the file is gone; a message when it could not be deleted.
bool RemoveFile(const std::string& path)
{
    // A missing file counts as gone, so removing an account without a memo shows no message.
    if (!CFile::Exists(path) || CFile::Remove(path)) return true;
    ShowFileRWError(CFileException(CFileException::accessDenied, -1, path), path, FALSE);
    return false;
}

}  // namespace

CInvesterArray::~CInvesterArray() = default;

void CInvesterArray::AddLocked(CInvester* account)
{
    std::unique_lock lock(GetInvestLock());
    Add(account);
}

BOOL CInvesterArray::LoadAll()
{
    const std::vector<std::string> titles = ListFileTitles(m_strFolder, kExtIVS);
    for (const std::string& title : titles) {
        auto* account = new CInvester(title);
        account->SetFolder(m_strFolder);
        account->Load();
        // Added after Load has finished, so formula threads do not meet a half-read account.
        AddLocked(account);
        if (!account->HasPassword()) AddHeldToSystemBlock(*account);
    }
    return titles.empty() ? FALSE : TRUE;
}

void CInvesterArray::AddHeldToSystemBlock(const CInvester& account) const
{
    CStkData* store = GetStkData();
    // The block is optional: without a data model, system type or block, loading goes on and
    // nothing is added.
    CStkBlock* block = store && store->GetSystemType() ? store->GetSystemType()->GetBlock(kInvestAccountsSystemBlock) : nullptr;
    if (block == nullptr) return;
    for (int i = 0; i < account.m_holdings.GetSize(); ++i)
        if (const CInvStkItem* h = account.m_holdings.GetItem(i); h->m_stk && h->m_nQuantity > 0) block->AddStk(h->m_stk, true);
}

// Takes no lock itself: a worker thread must hold it shared for as long as it uses the pointer.
CInvester* CInvesterArray::FindByName(const std::string& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (CInvester* account = GetAccount(i); account->m_strName == name) return account;
    return nullptr;
}

bool CInvesterArray::IsNameTaken(const std::string& name, const CInvester* except) const
{
    // Letter case is ignored, so "Fund" blocks "fund". The exception for the account being renamed
    // covers this loop only, not the file check below.
    for (int i = 0; i < GetSize(); ++i)
        if (const CInvester* account = GetAccount(i); account != except && strcasecmp(account->m_strName.c_str(), name.c_str()) == 0)
            return true;
    // A file of that name that no account has loaded is not written over either.
    return CFile::Exists(m_strFolder + name + "." + kExtIVS);
}

// Lists the account without saving it, so that GetSimulationAccount can add its deposit before the
// first save.
CInvester* CInvesterArray::MakeAccount(const std::string& name, const std::string& password)
{
    if (!IsValidFileName(name.c_str()) || IsNameTaken(name, nullptr)) return nullptr;
    auto* account = new CInvester(name);
    account->SetFolder(m_strFolder);
    account->SetPassword(password);
    AddLocked(account);
    return account;
}

void CInvesterArray::SaveNew(CInvester& account)
{
    // A failed save (after its message) leaves the account to be saved again.
    account.m_bModified = !account.Save();
}

CInvester* CInvesterArray::AddAccount(const std::string& name, const std::string& password)
{
    CInvester* account = MakeAccount(name, password);
    // Null means the name was refused; after a failed save the account is still returned.
    if (account) SaveNew(*account);
    return account;
}

BOOL CInvesterArray::RenameAccount(CInvester* account, const std::string& newName)
{
    if (account == nullptr || !IsValidFileName(newName.c_str()) || IsNameTaken(newName, account)) return FALSE;
    // Built before m_strName changes, because the old paths derive from it.
    const std::string file = account->GetFilePath(), memo = account->GetMemoPath();
    const std::string newFile = account->GetFilePath(newName, kExtIVS), newMemo = account->GetFilePath(newName, kExtIMM);
    if (!CFile::Rename(file, newFile)) return FALSE;
    // A memo need not exist. When its move fails, the account file is moved back to match the
    // unchanged name.
    if (CFile::Exists(memo) && !CFile::Rename(memo, newMemo)) {
        CFile::Rename(newFile, file);
        return FALSE;
    }
    // Done once both files have moved, and while m_strName still holds the old name the verifier
    // is stored under.
    CInvestPasswords::Rename(account->m_strName, newName);
    // Formula threads compare m_strName in FindByName, so it changes only under the exclusive
    // lock.
    std::unique_lock lock(GetInvestLock());
    account->m_strName = newName;
    return TRUE;
}

BOOL CInvesterArray::RemoveAccount(CInvester* account)
{
    // Checked before the disk is touched, so an account outside this collection loses no file.
    if (account == nullptr || IndexOf(account) < 0) return FALSE;
    if (!RemoveFile(account->GetFilePath())) return FALSE;
    // The account has no file any more: it goes even when its memo stays behind.
    RemoveFile(account->GetMemoPath());
    CInvestPasswords::Remove(account->m_strName);
    // Waits for readers still using a pointer from FindByName before the account is deleted.
    std::unique_lock lock(GetInvestLock());
    Delete(account);
    return TRUE;
}

BOOL CInvesterArray::SaveModified()
{
    BOOL all = TRUE;
    for (int i = 0; i < GetSize(); ++i) {
        CInvester* account = GetAccount(i);
        if (!account->m_bModified) continue;
        // A failure does not end the loop; the remaining accounts are still saved.
        if (account->Save())
            account->m_bModified = FALSE;
        else
            all = FALSE;
    }
    return all;
}

CInvester* CInvesterArray::GetSimulationAccount()
{
    if (CInvester* account = FindByName(kSimulationAccountName)) return account;
    CInvester* account = MakeAccount(kSimulationAccountName, {});
    // The name is refused when a file of that name exists without a loaded account, so callers
    // must expect null.
    if (account == nullptr) return nullptr;
    auto* deposit = new CInvestItem;
    deposit->m_nType = kInvestDeposit;
    deposit->m_time = SimulationDepositTime();
    deposit->m_fAmount = static_cast<float>(kSimulationDeposit);
    account->InsertItem(deposit);
    // The insertion alone leaves m_fCash at 0; the rebuild brings the deposit into the cash before
    // the save.
    account->Recalculate();
    SaveNew(*account);
    account->m_bIndexStale = TRUE;
    return account;
}

BOOL CInvesterArray::GetBreakEvenGap(const StkHandle& stk, float price, float& gap) const
{
    // Set up front so that an empty collection gives 0 as well.
    gap = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (GetAccount(i)->GetBreakEvenGap(stk, price, gap)) return TRUE;
    return FALSE;
}
