// CInvesterArray: the investment accounts (CInvester, owned) in the order they were loaded or
// added: the program's one (CProgramObject<CInvesterArray>) is loaded at start-up from the
// account files of the User folder and saved when the account book closes after a change.
// Formulas, the replay, alerts and the custom indices look accounts up by name. Changed on the
// user-interface thread only, under the accounts' lock (InvestLock.h).
#pragma once

#include <string>

#include "foundation/BaseArray.h"
#include "invest/Invester.h"

class CInvesterArray : public CBaseArray {
public:
    CInvesterArray() = default;
    ~CInvesterArray() override;

    // The folder of the account files, ending with a separator.
    void SetFolder(std::string folder) { m_strFolder = std::move(folder); }
    const std::string& GetFolder() const { return m_strFolder; }

    // Every account file of the folder, each listed whatever its load gave; the held
    // securities of accounts without a password join the system block "投資帳戶". False when
    // the folder holds no account file.
    BOOL LoadAll();
    CInvester* GetAccount(int index) const { return static_cast<CInvester*>(GetAt(index)); }
    // Exact, case-sensitive.
    CInvester* FindByName(const std::string& name) const;
    // Null, with nothing made, for a name in use (in any letter case) or one that cannot name
    // a file; otherwise the account, saved at once.
    CInvester* AddAccount(const std::string& name, const std::string& password);
    // Moves the account file, then the memo; false with both names as they were when either
    // move fails or the new name is taken or invalid.
    BOOL RenameAccount(CInvester* account, const std::string& newName);
    // Deletes the files and the account; false, with a message and the account kept, when its
    // file cannot be deleted.
    BOOL RemoveAccount(CInvester* account);
    // Saves every changed account; a failed save keeps its account marked. False when any failed.
    BOOL SaveModified();
    // "模擬訓練", made with a deposit of 1,000,000 dated 1990-01-01 and saved when missing.
    CInvester* GetSimulationAccount();
    // The first account holding the security answers; false (gap 0) when none does.
    BOOL GetBreakEvenGap(const StkHandle& stk, float price, float& gap) const;

private:
    void AddLocked(CInvester* account);
    CInvester* MakeAccount(const std::string& name, const std::string& password);
    static void SaveNew(CInvester& account);
    bool IsNameTaken(const std::string& name, const CInvester* except) const;
    void AddHeldToSystemBlock(const CInvester& account) const;

    std::string m_strFolder;
};
