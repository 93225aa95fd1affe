/*
 * Builds formula trees in memory, writes them to temporary folders and reads them back, checking
 * lookup, file layout, saving with backups, import and the password question. Formulas come from
 * NewFormula with every base field filled, so comparing whole files also compares those fields.
 * The fixture installs one program-wide library, which the import paths change without being
 * handed it; trees made inside a test stand apart from it. Message boxes and questions go to a
 * shared recording sink that must be cleared between steps, since the tests count its texts.
 */
#include "formulas/FormulaTree.h"

#include <gtest/gtest.h>

#include "FormulaTestSupport.h"
#include "formulas/CandlesForm.h"
#include "formulas/EncryptXOR.h"
#include "formulas/Exploration.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"

using namespace fmltest;

namespace {

// The caller owns the result until it is passed to AddFormula with FALSE as the last argument.
// FillFormula gives every formula the same content, so only name, kind and the system flag tell
// them apart.
CFormula* NewFormula(int kind, const std::string& name, bool system = false)
{
    CFormula* f = CFormulaType::CreateFormula(kind);
    FillFormula(*f, name);
    f->m_bSystem = system;
    return f;
}

// Builds a fresh list on each call, so a list taken earlier is not changed when the sink is
// cleared.
std::vector<std::string> Messages()
{
    std::vector<std::string> out;
    for (const auto& call : GetRecordingUiSink().Calls()) {
        if (call.kind == CRecordingUiSink::Kind::MessageBox || call.kind == CRecordingUiSink::Kind::Question)
            out.push_back(call.text);
    }
    return out;
}

// The test framework constructs a new fixture for each test, so each starts with its own library
// and an empty folder.
class FormulaTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is shared by the whole program, so texts and the prepared answer would
        // otherwise carry over from an earlier test.
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetQuestionAnswer(-1);
    }
    // Doing the same afterwards keeps a prepared answer from reaching tests that do not use this
    // fixture.
    void TearDown() override { SetUp(); }

    // The program's library, as the application context makes it.
    CFormulaTree& Library() { return *m_library; }
    // LoadFile in import mode and ImportFormulasFromMemory alter this tree without receiving it as
    // an argument, so tests look here for their effect.
    CInstalledObject<CFormulaTree> m_library{true};

    // A library file with one formula of each kind (and a second indicator).
    std::vector<BYTE> WriteFourKinds(const std::string& path)
    {
        CFormulaTree tree;
        tree.m_strComment = "系統公式";
        tree.AddFormula(NewFormula(FML_INDICATOR, "MACD"), FML_INDICATOR, FALSE);
        tree.AddFormula(NewFormula(FML_INDICATOR, "KDJ"), FML_INDICATOR, FALSE);
        tree.AddFormula(NewFormula(FML_EXPLORATION, "E1"), FML_EXPLORATION, FALSE);
        tree.AddFormula(NewFormula(FML_TRADESYSTEM, "T1"), FML_TRADESYSTEM, FALSE);
        tree.AddFormula(NewFormula(FML_CANDLESFORM, "C1"), FML_CANDLESFORM, FALSE);
        // The return value is the number of formulas written. The bytes are returned as well, for
        // tests that patch or shorten the file.
        EXPECT_EQ(tree.WriteFile(path, FALSE, TRUE), 5);
        return ReadFileBytes(path);
    }

    TempFolder m_dir;
};

}  // namespace

TEST_F(FormulaTreeTest, OrderAndLookup)
{
    CFormulaTree tree;
    // "macd" becomes a fourth entry beside "MACD" rather than replacing it, because the last
    // argument is FALSE. Sorting puts capitals first, which gives KDJ, MACD, RSI, macd.
    for (const char* name : {"RSI", "MACD", "KDJ", "macd"})
        tree.AddFormula(NewFormula(FML_INDICATOR, name), FML_INDICATOR, FALSE);
    const CFormulaType* type = tree.GetType(FML_INDICATOR);
    ASSERT_EQ(type->GetSize(), 4);
    EXPECT_EQ(type->GetFormula(0)->m_strName, "KDJ");
    EXPECT_EQ(type->GetFormula(1)->m_strName, "MACD");
    EXPECT_EQ(type->GetFormula(3)->m_strName, "macd");
    // Lookup ignores case while the order does not: asking for "macd" stops at index 1, "MACD",
    // although an exact match stands at index 3.
    EXPECT_EQ(tree.FindFormula("macd", FML_INDICATOR), type->GetFormula(1));  // the first in order
    // A kind that does not exist yields null, whether it is too large or negative.
    EXPECT_EQ(tree.FindFormula("MACD", 4), nullptr);
    EXPECT_EQ(tree.FindFormula("MACD", -1), nullptr);
    // The counter moves with each addition even in a tree whose formulas get no menu id.
    EXPECT_EQ(tree.m_nNextId, 4);
    EXPECT_EQ(tree.GetType(FML_CANDLESFORM)->m_strTitle, "五彩K線");

    // Replacing copies into the existing object; the caller keeps what it passed.
    std::unique_ptr<CFormula> newer(NewFormula(FML_INDICATOR, "RSI"));
    newer->m_strDescription = "new";
    CFormula* kept = tree.AddFormula(newer.get(), FML_INDICATOR, TRUE);
    // The pointer already held by the tree stays valid after a replacement, and the unique_ptr
    // still frees the object that was passed in.
    EXPECT_NE(kept, newer.get());
    EXPECT_EQ(kept->m_strDescription, "new");
    EXPECT_EQ(type->GetSize(), 4);

    CFormula* kdj = tree.FindFormula("KDJ", FML_INDICATOR);
    EXPECT_TRUE(tree.Contains(kdj));
    // Removal only takes the formula out of the tree. Ownership goes back to the caller, hence the
    // delete below.
    EXPECT_TRUE(tree.RemoveFormula(kdj, FML_INDICATOR));
    EXPECT_FALSE(tree.Contains(kdj));
    delete kdj;
    EXPECT_FALSE(tree.RemoveFormulaByName("KDJ", FML_INDICATOR));

    tree.AddGroup("均線", FML_INDICATOR);
    tree.AddGroup("擺動", FML_INDICATOR);
    // Index 1 shows that 均線 takes up a single place, although the formulas added above name that
    // group too.
    EXPECT_EQ(tree.FindGroup("擺動", FML_INDICATOR), 1);
    tree.RenameGroup("擺動", "超買超賣", FML_INDICATOR);
    // Renaming keeps the position, and the old name is no longer found.
    EXPECT_EQ(tree.FindGroup("超買超賣", FML_INDICATOR), 1);
    EXPECT_EQ(tree.FindGroup("擺動", FML_INDICATOR), -1);
}

TEST_F(FormulaTreeTest, GlobalLibraryNumbersItsFormulas)
{
    // The starting number is read rather than taken to be zero, so the test does not depend on how
    // the library numbers its first formula.
    const int first = Library().m_nNextId;
    CFormula* a = Library().AddFormula(NewFormula(FML_INDICATOR, "A"), FML_INDICATOR, FALSE);
    CFormula* b = Library().AddFormula(NewFormula(FML_EXPLORATION, "B"), FML_EXPLORATION, FALSE);
    EXPECT_EQ(a->m_nMenuId, first);
    // One counter serves all kinds, so an exploration continues where the indicator left off. That
    // is what lets FindByMenuId work without a kind.
    EXPECT_EQ(b->m_nMenuId, first + 1);
    EXPECT_EQ(Library().FindByMenuId(first + 1), b);
    CFormulaTree local;
    // Outside the installed library a formula has no command, which is marked by -1.
    EXPECT_EQ(local.AddFormula(NewFormula(FML_INDICATOR, "A"), FML_INDICATOR, FALSE)->m_nMenuId, -1);
}

TEST_F(FormulaTreeTest, FourKindLibraryRoundTripsByteForByte)
{
    const std::vector<BYTE> first = WriteFourKinds(m_dir / "a.fal");
    ASSERT_GT(first.size(), 20u);
    // Two little-endian numbers: FA FF FF FF is the type -6, and 02 01 00 00 is 0x102, version
    // 258.
    const std::vector<BYTE> head{0xFA, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0, 0};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), first.begin()));
    EXPECT_EQ(first[first.size() - 2], 0xFF);
    EXPECT_EQ(first[first.size() - 1], 0xFF);

    CFormulaTree tree;
    EXPECT_EQ(tree.LoadFile(m_dir / "a.fal", FALSE, FALSE), 5);
    EXPECT_EQ(tree.m_strComment, "系統公式");
    // The cast shows that the reader created the class that belongs to the kind, not just the base
    // record.
    EXPECT_NE(dynamic_cast<CTradeSystem*>(tree.FindFormula("T1", FML_TRADESYSTEM)), nullptr);
    EXPECT_NE(dynamic_cast<CCandlesForm*>(tree.FindFormula("C1", FML_CANDLESFORM)), nullptr);
    EXPECT_EQ(tree.WriteFile(m_dir / "b.fal", FALSE, TRUE), 5);
    // Equal bytes mean that nothing is lost, reordered or stamped anew between loading and saving.
    EXPECT_EQ(ReadFileBytes(m_dir / "b.fal"), first);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FormulaTreeTest, WrongTypeAndNewerVersionAreRefused)
{
    std::vector<BYTE> file = WriteFourKinds(m_dir / "a.fal");
    // Type -6 is read either way, -7 only when exports are accepted, and -5 is refused even then.
    // A newer version is refused by its number alone. In the read column -1 means that the count
    // is not checked.
    const struct {
        int type;
        UINT version;
        BOOL acceptExport;
        int read;
        const char* message;
    } cases[] = {
        {-7, 258, FALSE, 0, "非指標公式檔案,無法讀取"},
        {-7, 258, TRUE, 5, nullptr},
        {-6, 259, FALSE, 0, "指標公式檔案版本比軟體版本高,無法讀取,請升級軟體"},
        {-6, 256, FALSE, -1, nullptr},  // no comment in version 256: the bytes no longer fit
        {-5, 258, TRUE, 0, "非指標公式檔案,無法讀取"},
    };
    for (const auto& c : cases) {
        GetRecordingUiSink().Clear();
        // Type and version are overwritten at offsets 0 and 4 in every case, so no case inherits
        // the header of the one before.
        std::memcpy(&file[0], &c.type, 4);
        std::memcpy(&file[4], &c.version, 4);
        WriteFileBytes(m_dir / "x.fal", file);
        CFormulaTree tree;
        bool failed = false;
        const int read = tree.LoadFile(m_dir / "x.fal", c.acceptExport, FALSE, &failed);
        if (c.read >= 0) {
            EXPECT_EQ(read, c.read) << c.type << " " << c.version;
            EXPECT_EQ(tree.GetFormulaCount(), c.read);
        }
        // A null message only means that no text is expected here; the sink is not checked for
        // being empty.
        if (c.message != nullptr) {
            EXPECT_TRUE(failed);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0], c.message);
        }
    }
}

TEST_F(FormulaTreeTest, TruncatedLibraryKeepsItsPrefixAndIsNotSavedOver)
{
    // This folder stays empty at first, so the user file is the only library that can be loaded.
    TempFolder sys;
    const std::vector<BYTE> whole = WriteFourKinds(m_dir / kFileUserFormula);
    // Three quarters of the file leaves whole records at the front and a broken rest, so the count
    // below must lie between 1 and 4.
    const std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 3 / 4));
    WriteFileBytes(m_dir / kFileUserFormula, cut);

    CFormulaTree tree;
    tree.SetFolders(sys.Path(), m_dir.Path());
    // The damaged file still counts as loaded, since its readable formulas are kept.
    EXPECT_EQ(tree.LoadFormulaFiles(), 1);
    const int kept = tree.GetFormulaCount();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 5);
    ASSERT_EQ(Messages().size(), 1u);
    // Finding the text at position 0 with a search that starts at 0 is a test for the beginning of
    // the message.
    EXPECT_EQ(Messages()[0].rfind("操作", 0), 0u);

    tree.m_bUserModified = TRUE;
    EXPECT_TRUE(tree.SaveFormulaFiles());
    EXPECT_FALSE(tree.m_bUserModified);
    // The damaged bytes are set aside unchanged before the new file takes the name, so the part
    // that could not be read is not lost.
    EXPECT_EQ(ReadFileBytes(m_dir / (std::string(kFileUserFormula) + ".err")), cut);
    CFormulaTree again;
    // The newly written file holds exactly the formulas that survived.
    EXPECT_EQ(again.LoadFile(m_dir / kFileUserFormula, FALSE, FALSE), kept);
}

TEST_F(FormulaTreeTest, SaveKeepsTwoBackupsAndLeavesOutThisRunFormulas)
{
    TempFolder sys;
    CFormulaTree tree;
    tree.SetFolders(sys.Path(), m_dir.Path());
    tree.AddFormula(NewFormula(FML_INDICATOR, "U1"), FML_INDICATOR, FALSE);
    tree.AddFormula(NewFormula(FML_INDICATOR, "S1", true), FML_INDICATOR, FALSE);
    CFormula* temp = tree.AddFormula(NewFormula(FML_INDICATOR, "TMP"), FML_INDICATOR, FALSE);
    // This flag keeps TMP out of both files, which is why each of them loads a single formula at
    // the end.
    temp->m_bPersistent = 0;

    const std::string user = m_dir / kFileUserFormula;
    std::vector<std::vector<BYTE>> versions;
    // The comment makes each pass write different bytes. After v0, v1 and v2 the file holds v2,
    // .BAK holds v1 and .BAK1 holds v0.
    for (int i = 0; i < 3; ++i) {
        tree.m_strComment = "v" + std::to_string(i);
        // A successful save clears the flag, so it has to be set again for each pass. The system
        // file is marked as changed in the first pass only.
        tree.m_bUserModified = TRUE;
        tree.m_bSysModified = i == 0;
        ASSERT_TRUE(tree.SaveFormulaFiles());
        versions.push_back(ReadFileBytes(user));
    }
    EXPECT_EQ(ReadFileBytes(user + ".BAK"), versions[1]);
    EXPECT_EQ(ReadFileBytes(user + ".BAK1"), versions[0]);

    CFormulaTree users, systems;
    EXPECT_EQ(users.LoadFile(user, FALSE, FALSE), 1);
    EXPECT_NE(users.FindFormula("U1", FML_INDICATOR), nullptr);
    // The system flag alone decides the file: S1 was added to the same tree as U1 but went to the
    // system folder.
    EXPECT_EQ(systems.LoadFile(sys / kFileSysFormula, FALSE, FALSE), 1);
    EXPECT_NE(systems.FindFormula("S1", FML_INDICATOR), nullptr);
}

TEST_F(FormulaTreeTest, SaveFailureKeepsTheChangedFlag)
{
    CFormulaTree tree;
    // Neither folder exists, and saving is expected to fail rather than create them.
    tree.SetFolders(m_dir / "missing/", m_dir / "missing/");
    tree.AddFormula(NewFormula(FML_INDICATOR, "U1"), FML_INDICATOR, FALSE);
    tree.m_bUserModified = TRUE;
    EXPECT_FALSE(tree.SaveFormulaFiles());
    // With the flag still set, the change stays marked as unsaved and a later save can try again.
    EXPECT_TRUE(tree.m_bUserModified);
}

TEST_F(FormulaTreeTest, ImportQuestionsAndGroups)
{
    Library().AddFormula(NewFormula(FML_INDICATOR, "A"), FML_INDICATOR, FALSE);
    Library().AddFormula(NewFormula(FML_INDICATOR, "B"), FML_INDICATOR, FALSE);
    CFormulaTree source;
    for (const char* name : {"A", "B", "C"}) {
        CFormula* f = source.AddFormula(NewFormula(FML_INDICATOR, name), FML_INDICATOR, FALSE);
        f->m_strDescription = "imported";
        // Group and shortcut are emptied so that the import has to supply both: the group becomes
        // 其它 and the shortcut is made from the name.
        f->m_strGroup.clear();
        f->m_strShortcut.clear();
    }

    // "否" skips one formula; "取消" ends the whole import.
    GetRecordingUiSink().SetQuestionAnswer(2);
    EXPECT_TRUE(Library().ImportFormulas(source, FALSE, FALSE));
    EXPECT_EQ(Library().FindFormula("A", FML_INDICATOR)->m_strDescription, "說明文字");
    CFormula* c = Library().FindFormula("C", FML_INDICATOR);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_strGroup, "其它");
    EXPECT_EQ(c->m_strShortcut, "C");
    EXPECT_EQ(c->m_bModified, 1);
    // Importing stamps the formula anew, so the time from FillFormula does not survive.
    EXPECT_GT(c->m_tStamp, 1700000000);
    EXPECT_GE(Library().FindGroup("其它", FML_INDICATOR), 0);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "A:系統中存在同名指標,是否將它覆蓋?");

    GetRecordingUiSink().Clear();
    // Answer 3 is "取消", which also makes the import as a whole return false.
    GetRecordingUiSink().SetQuestionAnswer(3);
    EXPECT_FALSE(Library().ImportFormulas(source, FALSE, FALSE));

    // "全都是" replaces every later one without asking again.
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetQuestionAnswer(0);
    EXPECT_TRUE(Library().ImportFormulas(source, FALSE, FALSE));
    // By now A, B and C all exist in the library, yet only the first raises a question.
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Library().FindFormula("A", FML_INDICATOR)->m_strDescription, "imported");
    EXPECT_EQ(Library().FindFormula("B", FML_INDICATOR)->m_strDescription, "imported");
    // Replacing adds no entries, so the size stays at the three names.
    EXPECT_EQ(Library().GetType(FML_INDICATOR)->GetSize(), 3);
}

TEST_F(FormulaTreeTest, ImportModeReadsDeletionsOnlyFromSystemUpdateFiles)
{
    Library().AddFormula(NewFormula(FML_INDICATOR, "KDJ"), FML_INDICATOR, FALSE);
    CFormulaTree tree;
    // The prefix turns the entry into a request to delete KDJ instead of a formula to keep.
    tree.AddFormula(NewFormula(FML_INDICATOR, "${DEL}$KDJ"), FML_INDICATOR, FALSE);
    CFormula* fresh = tree.AddFormula(NewFormula(FML_INDICATOR, "NEW"), FML_INDICATOR, FALSE);
    fresh->m_strGroup = "新組";
    tree.WriteFile(m_dir / "USER_update.alg", FALSE, TRUE);
    // Both files are written from the same tree, so only the file name can cause the different
    // outcomes below.
    tree.WriteFile(m_dir / "SYS_update.alg", FALSE, TRUE);

    CFormulaTree userImport;
    // The result counts records read, deletion entries included. The tree then holds one formula,
    // because that entry is not kept in either case.
    EXPECT_EQ(userImport.LoadFile(m_dir / "USER_update.alg", TRUE, TRUE), 2);
    EXPECT_NE(Library().FindFormula("KDJ", FML_INDICATOR), nullptr);
    EXPECT_EQ(userImport.GetFormulaCount(), 1);
    EXPECT_TRUE(userImport.m_bUserModified);
    EXPECT_EQ(userImport.FindFormula("NEW", FML_INDICATOR)->m_bModified, 1);
    // The group of an imported formula is added to the installed library, although the formula
    // itself stays in the tree that did the import.
    EXPECT_GE(Library().FindGroup("新組", FML_INDICATOR), 0);

    CFormulaTree sysImport;
    EXPECT_EQ(sysImport.LoadFile(m_dir / "SYS_update.alg", TRUE, TRUE), 2);
    EXPECT_EQ(Library().FindFormula("KDJ", FML_INDICATOR), nullptr);
}

TEST_F(FormulaTreeTest, DeliveredFormulasNeverReplaceOrDelete)
{
    CFormula* mine = Library().AddFormula(NewFormula(FML_INDICATOR, "MINE"), FML_INDICATOR, FALSE);
    Library().AddFormula(NewFormula(FML_INDICATOR, "KDJ"), FML_INDICATOR, FALSE);
    CFormulaTree block;
    block.AddFormula(NewFormula(FML_INDICATOR, "MINE"), FML_INDICATOR, FALSE)->m_strDescription = "driver";
    block.AddFormula(NewFormula(FML_INDICATOR, "${DEL}$KDJ"), FML_INDICATOR, FALSE);
    block.AddFormula(NewFormula(FML_EXPLORATION, "DRV"), FML_EXPLORATION, FALSE);
    // These pointers are borrowed from block, which must outlive the writing below. The loops
    // collect them kind by kind.
    std::vector<const CFormula*> all;
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind) {
        for (int i = 0; i < block.GetType(kind)->GetSize(); ++i)
            all.push_back(block.GetType(kind)->GetFormula(i));
    }
    const std::vector<BYTE> bytes = Store([&](CArchive& ar) {
        // The memory block starts like an export file, with type -7 and version 258 ahead of the
        // entries.
        ar << -7 << 258u;
        CFormulaTree::WriteEntries(ar, "", 0, all);
    });

    EXPECT_TRUE(ImportFormulasFromMemory(bytes.data(), bytes.size(), TRUE));
    EXPECT_TRUE(Messages().empty());
    // The same name neither replaces the object nor changes its text, and no question is asked
    // about it.
    EXPECT_EQ(Library().FindFormula("MINE", FML_INDICATOR), mine);
    EXPECT_EQ(mine->m_strDescription, "說明文字");
    EXPECT_NE(Library().FindFormula("KDJ", FML_INDICATOR), nullptr);
    CFormula* delivered = Library().FindFormula("DRV", FML_EXPLORATION);
    ASSERT_NE(delivered, nullptr);
    // A delivered formula lasts for this run only, since saving leaves out formulas whose flag is
    // 0.
    EXPECT_EQ(delivered->m_bPersistent, 0);
    // Type and version alone take eight bytes, so five bytes end inside the header and the import
    // fails.
    EXPECT_FALSE(ImportFormulasFromMemory(bytes.data(), 5, TRUE));
}

TEST_F(FormulaTreeTest, HotIndicators)
{
    // The store is declared before the tree, so it outlives the tree that keeps a pointer to it.
    CRegistryStore store;
    ASSERT_TRUE(store.Open(m_dir.Path()));
    CFormulaTree tree;
    tree.SetRegistry(&store);
    for (const char* name : {"MACD", "KDJ", "MA", "RSI", "WR"})
        tree.AddFormula(NewFormula(FML_INDICATOR, name), FML_INDICATOR, FALSE);

    // No stored value: the built-in list, in its order, of the indicators that exist.
    tree.LoadHotIndicators();
    // WR exists but is not in the built-in list, while BOLL and DMI are listed but do not exist.
    // That leaves MA, KDJ, MACD and RSI.
    ASSERT_EQ(tree.m_aHot.size(), 4u);
    EXPECT_EQ(tree.m_aHot[0]->m_strName, "MA");
    EXPECT_EQ(tree.m_aHot[1]->m_strName, "KDJ");
    EXPECT_EQ(tree.m_aHot[3]->m_strName, "RSI");

    CFormula* wr = tree.FindFormula("WR", FML_INDICATOR);
    tree.SetHot(wr, TRUE, TRUE);
    EXPECT_EQ(wr->m_bHot, 1);
    std::string stored;
    ASSERT_TRUE(store.ReadString(kHotIndicatorKey, kHotIndicatorValue, stored));
    // The stored text keeps names without a formula, such as BOLL, in their places. A new entry
    // goes to the end.
    EXPECT_EQ(stored, "0,MA;0,BOLL;0,KDJ;0,MACD;0,RSI;0,DMI;0,WR;");

    tree.SetHot(tree.FindFormula("MA", FML_INDICATOR), FALSE, TRUE);
    EXPECT_EQ(tree.m_strHotList, "0,BOLL;0,KDJ;0,MACD;0,RSI;0,DMI;0,WR;");
    const std::string before = tree.m_strHotList;
    CFormula* notListed = tree.AddFormula(NewFormula(FML_INDICATOR, "OBV"), FML_INDICATOR, FALSE);
    tree.SetHot(notListed, FALSE, TRUE);
    // Taking out an indicator that was never listed leaves the text as it was.
    EXPECT_EQ(tree.m_strHotList, before);

    tree.ReloadHotIndicators();
    // With MA gone and BOLL and DMI still missing, the list resolves to KDJ, MACD, RSI and WR.
    ASSERT_EQ(tree.m_aHot.size(), 4u);
    EXPECT_EQ(tree.m_aHot[0]->m_strName, "KDJ");
    EXPECT_EQ(tree.m_aHot[3]->m_strName, "WR");
}

TEST_F(FormulaTreeTest, AskFormulaPassword)
{
    // Both variables are static because the prompt is a lambda without captures and can still
    // reach them. They are therefore set anew before each round.
    static std::vector<std::string> answers;
    static int asked;
    SetPasswordPrompt([](const std::string& caption, const std::string& prompt, std::string& answer) {
        EXPECT_EQ(caption, "請輸入公式密碼");
        EXPECT_EQ(prompt, "P");
        // Running out of answers stands for the user cancelling the prompt.
        if (asked >= static_cast<int>(answers.size()))
            return false;
        answer = answers[static_cast<size_t>(asked++)];
        return true;
    });
    CIndicator f;
    FillFormula(f, "P");
    // The answer list is still empty, so a prompt here would be cancelled and the call would fail.
    // Success shows that nothing was asked.
    EXPECT_TRUE(AskFormulaPassword(&f));  // no password
    f.m_nPasswordHash = CEncryptXOR::HashString("right");
    answers = {"wrong", "right"};
    asked = 0;
    EXPECT_TRUE(AskFormulaPassword(&f));
    // A wrong answer leads to another prompt, and the count shows that the second one was
    // accepted.
    EXPECT_EQ(asked, 2);
    answers = {"wrong"};
    asked = 0;
    EXPECT_FALSE(AskFormulaPassword(&f));  // cancelled after one wrong answer
    f.m_strSource.clear();
    EXPECT_FALSE(AskFormulaPassword(&f));
    // The message tells this refusal from a cancelled prompt: without source text the formula is
    // reported as fully encrypted.
    EXPECT_EQ(Messages().back(), "完全加密公式");
    // The prompt is shared by the program, so it is reset here to keep later tests from calling
    // this lambda.
    SetPasswordPrompt(nullptr);
}

TEST_F(FormulaTreeTest, KindArchivedAsOneObjectKeepsFormulasWithCode)
{
    CFormulaType type(FML_EXPLORATION);
    type.Add(NewFormula(FML_EXPLORATION, "E1"));
    CFormula* empty = NewFormula(FML_EXPLORATION, "E2");
    // E2 keeps its other fields and loses only its code, which is the one difference that matters
    // when reading back.
    empty->FreeCode();
    type.Add(empty);
    const std::vector<BYTE> bytes = Store([&](CArchive& ar) { type.Serialize(ar); });
    EXPECT_EQ(bytes[0], 0x00);
    EXPECT_EQ(bytes[1], 0x01);  // version 256
    EXPECT_EQ(bytes[4], FML_EXPLORATION);
    EXPECT_EQ(bytes[8], 2);     // both records are written

    // The object starts without a kind; both kind and title have to come out of reading the
    // archive.
    CFormulaType back;
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.m_nType, FML_EXPLORATION);
    EXPECT_EQ(back.m_strTitle, "條件選股");
    // The record without code is read, which keeps the archive in step, but it is not added. Two
    // records written therefore give one formula.
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetFormula(0)->m_strName, "E1");
}
