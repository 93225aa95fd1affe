/*
 * Keeps one registry value per account, named after the account and holding its verifier. Because
 * the name is the key, a rename has to move the value and a removal has to delete it, or a later
 * account of the same name would meet the old verifier.
 */
#include "invest/InvestPasswords.h"

#include "formulas/EncryptXOR.h"
#include "foundation/StartupPassword.h"
#include "platform/sys/RegistryStore.h"

bool CInvestPasswords::Set(const std::string& account, const std::string& password)
{
    const std::string verifier = MakeStartupPasswordKey(password);
    CRegistryStore& store = CRegistryStore::CurrentUser();
    // An empty verifier means none could be made, so nothing is written.
    if (verifier.empty() || !store.CreateKey(kKey) || !store.WriteString(kKey, account, verifier)) return false;
    store.Flush();
    return true;
}

bool CInvestPasswords::Check(const std::string& account, const std::string& password, DWORD fileHash)
{
    std::string verifier;
    if (CRegistryStore::CurrentUser().ReadString(kKey, account, verifier))
        return CheckStartupPasswordKey(password, verifier);
    // Reached only without a readable verifier; one that was read decides alone, whatever the
    // file's hash.
    return fileHash == 0 || CEncryptXOR::HashString(password) == fileHash;
}

bool CInvestPasswords::Has(const std::string& account)
{
    return CRegistryStore::CurrentUser().GetValueType(kKey, account) != REG_NONE;
}

void CInvestPasswords::Rename(const std::string& account, const std::string& newName)
{
    CRegistryStore& store = CRegistryStore::CurrentUser();
    std::string verifier;
    if (!store.ReadString(kKey, account, verifier)) return;
    store.WriteString(kKey, newName, verifier);
    store.DeleteValue(kKey, account);
    store.Flush();
}

void CInvestPasswords::Remove(const std::string& account)
{
    CRegistryStore& store = CRegistryStore::CurrentUser();
    if (store.DeleteValue(kKey, account)) store.Flush();
}
