// Account files: the layout byte for byte, the older record versions, damaged and newer files,
// backups and the password's stored forms.
#include <algorithm>
#include <filesystem>

#include "InvestFixture.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "formulas/EncryptXOR.h"
#include "foundation/FileMessages.h"
#include "invest/InvestPasswords.h"

namespace {

const LONGLONG kDepositTime = LocalTime(2026, 1, 5, 9, 0, 0);
const LONGLONG kBuyTime = LocalTime(2026, 1, 6, 10, 15, 0);

// Compares files with bytes built by hand, so any change to what Save writes shows up here, even
// one that Load would read back without trouble.
class InvesterFile : public InvestFixture {
protected:
    // "A1": a deposit of 100,000 and a buy of 1,000 2330 at 10.
    CInvester* MakeStockAccount(const std::string& password = {})
    {
        CInvester* account = m_accounts.AddAccount("A1", password);
        account->InsertItem(Item(kInvestDeposit, kDepositTime, nullptr, 0, 0, 100000));
        account->InsertItem(Item(kInvestBuy, kBuyTime, m_2330, 10, 1000, 10000, 14.25f));
        // The holding is derived from the transactions, and its record is part of the file, so it
        // has to be worked out before Save.
        account->Recalculate();
        return account;
    }
    // The body of MakeStockAccount's account as the layout gives it.
    static std::string StockAccountBody(const CInvStkItem& holding)
    {
        std::string body;
        PutString(body, "");  // no password text
        // Both lists open with 256 and their record count: one holding here, two transactions
        // further down. Each record then begins with its own version, 259.
        Put<int>(body, 256);
        Put<int>(body, 1);
        Put<UINT>(body, 259);
        // The label takes a fixed 18 bytes however short the text is.
        PutText(body, "TW2330", 18);
        Put<float>(body, holding.m_fCost);
        Put<int>(body, 1000);
        Put<float>(body, holding.m_fBreakEven);
        Put<float>(body, 0);
        // There is a single buy, so the two times stored for the holding are the same.
        Put<LONGLONG>(body, kBuyTime);
        Put<LONGLONG>(body, kBuyTime);
        Put<int>(body, 1);
        Put<int>(body, 0);
        Put<int>(body, 256);
        Put<int>(body, 2);
        Put<UINT>(body, 259);
        Put<int>(body, 0);
        Put<LONGLONG>(body, kDepositTime);
        Put<int>(body, 0);
        // Price, quantity, amount, fee and extra, in that order. A deposit fills only the amount
        // and has no label after the floats, while the buy below ends with one.
        for (float f : {0.0f, 0.0f, 100000.0f, 0.0f, 0.0f}) Put<float>(body, f);
        Put<UINT>(body, 259);
        Put<int>(body, 2);
        Put<LONGLONG>(body, kBuyTime);
        Put<int>(body, 0);
        for (float f : {10.0f, 1000.0f, 10000.0f, 14.25f, 0.0f}) Put<float>(body, f);
        PutText(body, "TW2330", 18);
        return body;
    }
    std::vector<std::string> Backups() const
    {
        std::vector<std::string> names;
        // Iterating over a folder that does not exist would throw, and the folder is absent until
        // the first backup is made.
        if (!std::filesystem::exists(UserFolder() + "BACKUP")) return names;
        for (const auto& entry : std::filesystem::directory_iterator(UserFolder() + "BACKUP"))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted. They carry the time as
        // fixed-width digits, which makes the sorted order of one account's backups their age,
        // oldest first.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(InvesterFile, ASaveWritesTheLayoutAndLoadingAndSavingAgainGivesTheSameBytes)
{
    CInvester* account = MakeStockAccount();
    ASSERT_TRUE(account->Save());
    const std::string bytes = ReadBytes(AccountFile("A1"));
    // Without a password the hash is 0, and XOR with 0 leaves the body readable as it is.
    const std::string expected = MakeHead(512, "A1", account->m_timeCreated, 0)
                                 + Scramble(StockAccountBody(*account->m_holdings.GetItem(0)), 0);
    EXPECT_EQ(bytes, expected);

    CInvesterArray reloaded;
    reloaded.SetFolder(UserFolder());
    ASSERT_TRUE(reloaded.LoadAll());
    ASSERT_EQ(reloaded.GetSize(), 1);
    CInvester* again = reloaded.FindByName("A1");
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->GetSize(), 2);
    EXPECT_EQ(again->GetItem(1)->m_stk, m_2330);
    EXPECT_FALSE(again->m_bLocked);
    ASSERT_TRUE(again->Save());
    // The bytes match only if loading loses nothing, including the creation time and the figures
    // of the holding record.
    EXPECT_EQ(ReadBytes(AccountFile("A1")), bytes);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(InvesterFile, APasswordIsKeptAsAVerifierAndTheHashOnlyAndScramblesTheBody)
{
    const std::string password = "秘密abc123";
    CInvester* account = MakeStockAccount(password);
    ASSERT_TRUE(account->Save());
    const DWORD hash = CEncryptXOR::HashString(password);
    // A hash of 0 would leave the body unscrambled, and the checks below would show nothing.
    ASSERT_NE(hash, 0u);
    const std::string bytes = ReadBytes(AccountFile("A1"));
    const std::string head = MakeHead(512, "A1", account->m_timeCreated, hash);
    ASSERT_EQ(bytes.substr(0, head.size()), head);
    // XOR with the same key twice restores the text, so Scramble also unscrambles. The key starts
    // at the first byte after the head, so the head must be cut off exactly.
    const std::string body = Scramble(bytes.substr(head.size()), hash);
    EXPECT_EQ(body, StockAccountBody(*account->m_holdings.GetItem(0)));
    // The password is searched for in code page 950, the encoding of the file's strings, both in
    // the raw bytes and in the unscrambled body.
    for (const std::string& text : {bytes, body}) EXPECT_EQ(text.find(Utf8ToCp950(password)), std::string::npos);

    std::string verifier;
    ASSERT_TRUE(CRegistryStore::CurrentUser().ReadString(CInvestPasswords::kKey, "A1", verifier));
    EXPECT_EQ(verifier.find(password), std::string::npos);
    EXPECT_TRUE(account->CheckPassword(password));
    EXPECT_FALSE(account->CheckPassword("秘密abc12"));

    CInvesterArray reloaded;
    reloaded.SetFolder(UserFolder());
    reloaded.LoadAll();
    // The key is the hash in the head, so the transactions load without the password being
    // entered. The lock is a flag on a fully loaded account, and readers have to check it
    // themselves.
    EXPECT_TRUE(reloaded.FindByName("A1")->m_bLocked);
    EXPECT_EQ(reloaded.FindByName("A1")->GetSize(), 2);
}

TEST_F(InvesterFile, APasswordTextOfAnOlderSaveBecomesTheVerifierAndIsNotWrittenAgain)
{
    const DWORD hash = CEncryptXOR::HashString("old");
    std::string body;
    // This string at the start of the body is empty in a current save. Here it holds the password
    // itself, followed by two empty lists.
    PutString(body, "old");
    for (int v : {256, 0, 256, 0}) Put<int>(body, v);
    WriteBytes(AccountFile("P"), MakeHead(512, "P", 0, hash) + Scramble(body, hash));
    m_accounts.LoadAll();
    CInvester* account = m_accounts.FindByName("P");
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(CInvestPasswords::Has("P"));
    EXPECT_TRUE(account->CheckPassword("old"));
    EXPECT_FALSE(account->CheckPassword("new"));
    ASSERT_TRUE(account->Save());
    const std::string saved = ReadBytes(AccountFile("P"));
    EXPECT_EQ(saved.find("old"), std::string::npos);
    // The first body byte is the length of the password text, so 0 means none was written. The
    // head has the same length as in the file written above, whatever its creation time, because
    // only the name varies in size.
    EXPECT_EQ(Scramble(saved.substr(MakeHead(512, "P", 0, hash).size()), hash)[0], '\0');
}

// Each record version's file: one holding record and two transactions (a deposit without a
// label, a sell with one) in that version, under a head of the matching file version.
std::string VersionedFile(UINT version)
{
    // Version 256 stores market and code as two separate strings; later versions store one joined
    // label in a fixed field, 12 bytes wide up to 258 and 18 in 259.
    auto label = [&](std::string& bytes) {
        if (version == 256) {
            PutString(bytes, "TW");
            PutString(bytes, "2330");
        } else {
            PutText(bytes, "TW2330", version == 259 ? 18 : 12);
        }
    };
    std::string body;
    PutString(body, "");
    Put<int>(body, 256);
    Put<int>(body, 1);
    Put<UINT>(body, version);
    label(body);
    Put<float>(body, 11.0f);
    Put<int>(body, 500);
    Put<float>(body, 11.5f);
    Put<float>(body, 3.0f);
    Put<LONGLONG>(body, kBuyTime);
    Put<LONGLONG>(body, kBuyTime);
    Put<int>(body, 2);
    // The direction was added with version 258. Records before that have no such field, and
    // reading one would shift everything after it.
    if (version >= 258) Put<int>(body, 0);
    Put<int>(body, 256);
    Put<int>(body, 2);
    const struct {
        int type;
        LONGLONG time;
        float values[5];
    } records[] = {{0, kDepositTime, {0, 0, 50000, 0, 0}}, {3, kBuyTime, {12.5f, 200, 2500, 7.5f, 4}}};
    for (const auto& r : records) {
        Put<UINT>(body, version);
        Put<int>(body, r.type);
        Put<LONGLONG>(body, r.time);
        if (version >= 258) Put<int>(body, 0);
        for (float f : r.values) Put<float>(body, f);
        // Types 0 and 1, deposit and withdrawal, have no security and so no label in the record. A
        // reader has to look at the type before it knows how long the record is.
        if (r.type >= 2) label(body);
    }
    // The head is given margin 0.5 and the hide flag 1, but MakeHead writes the margin only above
    // version 256 and the flag only above 257.
    return MakeHead(std::max<UINT>(version, 256), "V", kDepositTime, 0, 0, 0.5f, 1) + body;
}

TEST_F(InvesterFile, EveryRecordVersionLoadsIntoTheSameRecords)
{
    for (UINT version : {256u, 257u, 258u, 259u}) {
        SCOPED_TRACE(version);
        WriteBytes(AccountFile("V"), VersionedFile(version));
        CInvester account("V");
        account.SetFolder(UserFolder());
        ASSERT_TRUE(account.Load());
        // Where the file has no such field the defaults must stand: margin ratio 1 and nothing
        // hidden.
        EXPECT_FLOAT_EQ(account.m_fMarginRatio, version > 256 ? 0.5f : 1.0f);
        EXPECT_EQ(account.m_bHideClosed, version > 257 ? 1 : 0);
        ASSERT_EQ(account.GetSize(), 2);
        const CInvestItem& deposit = *account.GetItem(0);
        EXPECT_EQ(deposit.m_nType, kInvestDeposit);
        EXPECT_EQ(deposit.m_time, kDepositTime);
        EXPECT_EQ(deposit.m_fAmount, 50000);
        EXPECT_EQ(deposit.GetLabel(), "");
        const CInvestItem& sell = *account.GetItem(1);
        EXPECT_EQ(sell.m_nType, kInvestSell);
        EXPECT_EQ(sell.m_nDirection, 0);
        EXPECT_EQ(sell.GetLabel(), "TW2330");
        EXPECT_EQ(sell.m_stk, m_2330);
        EXPECT_EQ(std::vector<float>({sell.m_fPrice, sell.m_fQuantity, sell.m_fAmount, sell.m_fFee, sell.m_fExtra}),
                  std::vector<float>({12.5f, 200, 2500, 7.5f, 4}));
        ASSERT_EQ(account.m_holdings.GetSize(), 1);
        EXPECT_EQ(account.m_holdings.GetItem(0)->m_stk, m_2330);
    }
}

TEST_F(InvesterFile, AnUnknownLabelKeepsTheLabelWithoutASecurity)
{
    std::string file = VersionedFile(259);
    // The label occurs twice, first in the holding record and last in the sell, so searching from
    // the end changes only the transaction. The new label has the same length and keeps the field
    // at 18 bytes.
    const size_t at = file.rfind("TW2330");
    file.replace(at, 6, "TW9999");
    WriteBytes(AccountFile("V"), file);
    CInvester account("V");
    account.SetFolder(UserFolder());
    ASSERT_TRUE(account.Load());
    // The text is kept so that an unlisted security is not lost from the account; only the link to
    // it is empty.
    EXPECT_EQ(account.GetItem(1)->GetLabel(), "TW9999");
    EXPECT_EQ(account.GetItem(1)->m_stk, nullptr);
}

TEST_F(InvesterFile, EqualTimesKeepTheOrderOfInsertion)
{
    CInvester account("T");
    const LONGLONG t = kBuyTime;
    // Amounts number the insertions. The third is a second earlier and moves to the front, while
    // the others at the same time stay in the order 1, 2, 4.
    for (auto [time, amount] : {std::pair{t, 1.0f}, {t, 2.0f}, {t - 1, 3.0f}, {t, 4.0f}, {t + 1, 5.0f}})
        account.InsertItem(Item(kInvestDeposit, time, nullptr, 0, 0, amount));
    std::vector<float> order;
    for (int i = 0; i < account.GetSize(); ++i) order.push_back(account.GetItem(i)->m_fAmount);
    EXPECT_EQ(order, (std::vector<float>{3, 1, 2, 4, 5}));
    CInvestItem* first = account.GetItem(0);
    first->m_time = t;
    // After a change of time the item goes behind all others of that time, as a new one would: the
    // order becomes 1, 2, 4, 3, 5. It is the same object, so pointers to it stay valid.
    account.UpdateItem(first);
    EXPECT_EQ(account.GetItem(3), first);
}

TEST_F(InvesterFile, ANewerVersionShowsTheMessageAndIsNeverWritten)
{
    std::string file = VersionedFile(259);
    // The version is the second integer of the head, at bytes 4 to 7. 513 is one above the 512
    // that Save writes.
    file.replace(4, 4, std::string("\x01\x02\x00\x00", 4));  // 513
    WriteBytes(AccountFile("V"), file);
    EXPECT_TRUE(m_accounts.LoadAll());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{FileVersionErrorText("投資帳戶")});
    CInvester* account = m_accounts.FindByName("V");
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->GetSize(), 0);
    // The flag is forced so that SaveModified really tries this account. It must refuse and leave
    // the flag set, since writing would replace data it could not read with an empty account.
    account->m_bModified = TRUE;
    EXPECT_FALSE(m_accounts.SaveModified());
    EXPECT_TRUE(account->m_bModified);
    EXPECT_EQ(ReadBytes(AccountFile("V")), file);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(InvesterFile, ADamagedFileIsReportedListedEmptyAndSetAsideBeforeAnythingIsWritten)
{
    const std::string good = VersionedFile(259);
    std::string unknownRecord = good;
    // The last match is the version of the final transaction, changed here from 259 to 300. The
    // records before it are intact, yet the account must come out empty, not half loaded.
    unknownRecord.replace(unknownRecord.rfind(std::string("\x03\x01\x00\x00", 4)), 4, std::string("\x2C\x01\x00\x00", 4));
    const struct {
        const char* name;
        // The cut file ends inside the last label. The count file claims 0x7FFFFFFF holdings with
        // no data behind them, so the count must not be trusted for an allocation. The last one
        // starts with -12 instead of -10 and is taken for another kind of file.
        std::string bytes;
        bool message;  // another kind is silent
    } cases[] = {
        {"cut", good.substr(0, good.size() - 5), true},
        {"count", good.substr(0, MakeHead(259, "V", 0, 0).size() + 1) + std::string("\x00\x01\x00\x00\xFF\xFF\xFF\x7F", 8), true},
        {"record", unknownRecord, true},
        {"kind", std::string("\xF4\xFF\xFF\xFF", 4) + good.substr(4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(AccountFile(c.name), c.bytes);
    }
    m_accounts.LoadAll();
    const std::vector<std::string> shown = ShownMessages();
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(m_accounts.SaveModified());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto told = std::count_if(shown.begin(), shown.end(), [&](const std::string& text) {
            return text.find(AccountFile(c.name)) != std::string::npos;
        });
        EXPECT_EQ(told, c.message ? 1 : 0);
        // All four heads carry the name "V", so finding the accounts like this shows that the file
        // name decides what an account is called.
        CInvester* account = m_accounts.FindByName(c.name);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->GetSize(), 0);
        EXPECT_EQ(account->m_holdings.GetSize(), 0);
        // Nothing saved over it: a damaged file went aside at its load, another kind's stays.
        EXPECT_EQ(ReadBytes(AccountFile(c.name) + (c.message ? ".err" : "")), c.bytes);
        EXPECT_EQ(std::filesystem::exists(AccountFile(c.name)), !c.message);
        account->InsertItem(Item(kInvestDeposit, kDepositTime, nullptr, 0, 0, 10));
        // With a change to save, the file of another kind is now in the way too. It must be set
        // aside as .err before the new one is written, as the check below expects for all four.
        account->m_bModified = TRUE;
    }
    EXPECT_TRUE(m_accounts.SaveModified());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadBytes(AccountFile(c.name) + ".err"), c.bytes);
        CInvester again(c.name);
        again.SetFolder(UserFolder());
        EXPECT_TRUE(again.Load());
        EXPECT_EQ(again.GetSize(), 1);
    }
}

TEST_F(InvesterFile, EachSaveBacksUpThePreviousFileAndTheNewestTwentyAreKept)
{
    CInvester* account = m_accounts.AddAccount("A1", "");
    // AddAccount writes the file at once, and with no earlier file there is nothing to back up.
    const std::string first = ReadBytes(AccountFile("A1"));
    EXPECT_TRUE(Backups().empty());
    account->InsertItem(Item(kInvestDeposit, kDepositTime, nullptr, 0, 0, 100));
    // Backup names have a resolution of one second, so the clock has to move between saves or two
    // backups would share a name.
    m_clock.Advance(1);
    ASSERT_TRUE(account->Save());
    // The name carries the time of the save that made the backup, 09:30:01, while the content is
    // the file as it was before that save.
    ASSERT_EQ(Backups(), std::vector<std::string>{"A1.261228093001.IVS"});
    EXPECT_EQ(ReadBytes(UserFolder() + "BACKUP/A1.261228093001.IVS"), first);
    // Another account's backups are not counted.
    m_accounts.AddAccount("A10", "")->Save();
    for (int i = 0; i < 20; ++i) {
        m_clock.Advance(1);
        ASSERT_TRUE(account->Save());
    }
    const std::vector<std::string> backups = Backups();
    ASSERT_EQ(backups.size(), 21u);
    // Twenty more saves make backups :02 to :21, 21 with the first, so the one from :01 is
    // dropped. The one of A10 is the 21st name in the folder; it sorts last because a dot comes
    // before a digit.
    EXPECT_EQ(backups.front(), "A1.261228093002.IVS");
    EXPECT_EQ(backups[19], "A1.261228093021.IVS");
    EXPECT_EQ(backups.back(), "A10.261228093001.IVS");
}

TEST_F(InvesterFile, TheSimulationAccountIsMadeOnceWithItsDeposit)
{
    CInvester* account = m_accounts.GetSimulationAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->m_strName, "模擬訓練");
    ASSERT_EQ(account->GetSize(), 1);
    EXPECT_EQ(account->GetItem(0)->m_nType, kInvestDeposit);
    EXPECT_EQ(account->GetItem(0)->m_fAmount, 1e6f);
    EXPECT_EQ(account->GetItem(0)->m_time, LocalTime(1990, 1, 1));
    EXPECT_EQ(account->m_fCash, 1e6f);
    EXPECT_TRUE(account->m_bIndexStale);
    CInvester onDisk("模擬訓練");
    onDisk.SetFolder(UserFolder());
    ASSERT_TRUE(onDisk.Load());
    EXPECT_EQ(onDisk.GetSize(), 1);

    account->InsertItem(Item(kInvestWithdraw, kDepositTime, nullptr, 0, 0, 5));
    // Asking again returns the same account with its changes; a second deposit would make three
    // transactions here.
    EXPECT_EQ(m_accounts.GetSimulationAccount(), account);
    EXPECT_EQ(account->GetSize(), 2);
    EXPECT_EQ(m_accounts.GetSize(), 1);
}

TEST_F(InvesterFile, NamesInUseOrInvalidAreRefused)
{
    ASSERT_NE(m_accounts.AddAccount("Alpha", ""), nullptr);
    // ALPHA is refused because it differs from Alpha only in case, and the two could name the same
    // file. FindByName, in contrast, compares case exactly.
    for (const char* name : {"Alpha", "ALPHA", "", "a/b", "a:b", " x", "x."})
        EXPECT_EQ(m_accounts.AddAccount(name, ""), nullptr) << name;
    EXPECT_EQ(m_accounts.GetSize(), 1);
    EXPECT_EQ(m_accounts.FindByName("alpha"), nullptr);
}

TEST_F(InvesterFile, ARenameMovesTheFileAndTheMemoOrNothing)
{
    CInvester* alpha = m_accounts.AddAccount("Alpha", "");
    CInvester* beta = m_accounts.AddAccount("Beta", "pw");
    EXPECT_FALSE(m_accounts.RenameAccount(alpha, "beta"));
    EXPECT_FALSE(m_accounts.RenameAccount(alpha, "a?b"));

    // Without a memo.
    ASSERT_TRUE(m_accounts.RenameAccount(alpha, "Gamma"));
    EXPECT_EQ(alpha->m_strName, "Gamma");
    EXPECT_TRUE(FileExists(AccountFile("Gamma")));
    EXPECT_FALSE(FileExists(AccountFile("Alpha")));

    // With a memo, and the password's verifier along.
    WriteBytes(UserFolder() + "Beta.IMM", "{\\rtf1 memo}");
    ASSERT_TRUE(m_accounts.RenameAccount(beta, "Delta"));
    EXPECT_EQ(ReadBytes(UserFolder() + "Delta.IMM"), "{\\rtf1 memo}");
    EXPECT_TRUE(beta->CheckPassword("pw"));
    // The verifier is stored under the account's name, so a rename has to move it as well, or the
    // password would no longer be accepted.
    EXPECT_FALSE(beta->CheckPassword("wrong"));
    EXPECT_TRUE(CInvestPasswords::Has("Delta"));
    EXPECT_FALSE(CInvestPasswords::Has("Beta"));

    // A memo that cannot move: both names stay as they were.
    WriteBytes(UserFolder() + "Delta.IMM", "memo");
    WriteBytes(UserFolder() + "Omega.IMM", "someone else's");
    // The target memo exists already. Account file, name and both memos must all stay as they
    // were, so a failed memo move may not leave the account file renamed.
    EXPECT_FALSE(m_accounts.RenameAccount(beta, "Omega"));
    EXPECT_EQ(beta->m_strName, "Delta");
    EXPECT_TRUE(FileExists(AccountFile("Delta")));
    EXPECT_FALSE(FileExists(AccountFile("Omega")));
    EXPECT_EQ(ReadBytes(UserFolder() + "Delta.IMM"), "memo");
    EXPECT_EQ(ReadBytes(UserFolder() + "Omega.IMM"), "someone else's");
}

TEST_F(InvesterFile, RemovingDeletesTheFilesOrKeepsTheAccount)
{
    CInvester* account = m_accounts.AddAccount("Alpha", "pw");
    WriteBytes(UserFolder() + "Alpha.IMM", "memo");
    ASSERT_TRUE(m_accounts.RemoveAccount(account));
    EXPECT_EQ(m_accounts.GetSize(), 0);
    EXPECT_FALSE(FileExists(AccountFile("Alpha")));
    EXPECT_FALSE(FileExists(UserFolder() + "Alpha.IMM"));
    EXPECT_FALSE(CInvestPasswords::Has("Alpha"));

    // A file that cannot be deleted: here a folder in its place.
    CInvester* beta = m_accounts.AddAccount("Beta", "");
    std::filesystem::remove(AccountFile("Beta"));
    // A folder with something in it cannot be deleted like a file, which makes the removal fail.
    std::filesystem::create_directories(AccountFile("Beta") + "/x");
    EXPECT_FALSE(m_accounts.RemoveAccount(beta));
    // The account stays in the collection, because its data is still on disk and would otherwise
    // come back at the next load.
    EXPECT_EQ(m_accounts.FindByName("Beta"), beta);
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(InvesterFile, LoadingPutsTheSecuritiesHeldInOpenAccountsIntoTheAccountsBlock)
{
    CInvester* open = m_accounts.AddAccount("Open", "");
    open->InsertItem(Item(kInvestBuy, kBuyTime, m_2330, 10, 1000, 10000));
    open->InsertItem(Item(kInvestBuy, kBuyTime, m_1101, 10, 1000, 10000));
    // This brings 1101 down to 0, so it is no longer held and must be missing from the block.
    open->InsertItem(Item(kInvestSell, kBuyTime + 60, m_1101, 10, 1000, 10000));
    open->Save();
    CInvester* locked = m_accounts.AddAccount("Locked", "pw");
    locked->InsertItem(Item(kInvestBuy, kBuyTime, m_future, 10, 1, 10));
    locked->Save();

    CInvesterArray loaded;
    loaded.SetFolder(UserFolder());
    ASSERT_TRUE(loaded.LoadAll());
    EXPECT_EQ(loaded.GetSize(), 2);
    const CStkBlock* block = m_store->GetSystemType()->GetBlock(4);
    ASSERT_NE(block, nullptr);
    // The exact list also shows that the future in the locked account is left out, although its
    // transactions were loaded.
    EXPECT_EQ(block->GetStks(), StkArray{m_2330});

    CInvesterArray empty;
    empty.SetFolder(m_install.Path() + "/nothing/");
    // A folder that does not exist makes LoadAll return false, unlike a folder whose files are
    // damaged or newer.
    EXPECT_FALSE(empty.LoadAll());
}

}  // namespace
