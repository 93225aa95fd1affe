// The automatic blocks' condition files: the layout byte for byte and a round trip, files that
// are refused, the store's start-up loading them, and a block's file following its renaming and
// deletion.
#include "screening/ExplCndBlkFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType_V6.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "ConditionFixtures.h"
#include "formulas/Exploration.h"
#include "foundation/tests/TestFolder.h"
#include "platform/base/File.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionGroup.h"

namespace {

constexpr const char* kEntry = "tests: auto blocks";

// Each test runs on its own temporary install. The members depend on each other in the order they
// are declared: the store is built on m_install, and m_file is joined to the store and looks up
// m_formula. Destruction runs in reverse, so m_file goes first and the install last.
class ExplCndBlkFileTest : public ::testing::Test {
protected:
    ExplCndBlkFileTest()
    {
        m_store = std::make_unique<CTestStore>(m_install);
        (**m_store).CreateSystemTypes();
        (**m_store).LoadSystemBlocks();
        m_formula = MakeFormula<CExploration>("突破", {""}, {20});
        tagCONDITION_LOOKUPS lookups;
        // Only the one formula name resolves, whatever the second argument; any other name gives
        // null. The lambda captures the fixture and reads m_formula when it is called, so the
        // fixture must outlive the lookups.
        lookups.findFormula = [this](const std::string& name, int) { return name == "突破" ? m_formula.get() : nullptr; };
        m_file = CExplCndBlkFile(lookups);
        m_file.Join(**m_store, kEntry, 0);
        // Drops whatever the set-up reported, so that the tests can count messages from zero.
        GetRecordingUiSink().Clear();
    }
    CStkType_V6& Custom() { return dynamic_cast<CStkType_V6&>(*(*m_store)->GetCustomType()); }
    std::string Path(const std::string& name) const { return m_install.BlockFolder() + name + ".BKC"; }
    // Gives the block a condition on m_formula at period 8 and hands over its ownership. Calling
    // it again replaces what the block held.
    void MakeAuto(CStkBlock& block, int flags)
    {
        auto condition = std::make_unique<CCombineCondition>();
        condition->SetFormula(m_formula.get(), 8);
        condition->m_strName = "強勢";
        block.SetAutoCondition(flags, std::move(condition));
    }
    // Serialises the condition the block holds now, so it must be called before that condition is
    // cleared. A condition of another class makes the reference cast throw std::bad_cast.
    std::string ConditionBytes(CStkBlock& block)
    {
        auto& condition = dynamic_cast<CCombineCondition&>(*block.GetAutoCondition());
        const std::vector<BYTE> bytes = StoreBytes(condition);
        return std::string(bytes.begin(), bytes.end());
    }

    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
    std::unique_ptr<CExploration> m_formula;
    CExplCndBlkFile m_file;
};

TEST_F(ExplCndBlkFileTest, TheFileIsItsHeadTheFlagsAndTheConditionAndReadsBack)
{
    CStkBlock* block = Custom().AddBlock("自動");
    ASSERT_NE(block, nullptr);
    MakeAuto(*block, 5);
    ASSERT_EQ(m_file.SaveBlock(*block), 1);
    // The length 12 is needed because the literal contains zero bytes: without it the string would
    // end after the fourth byte. The last four are the flags, 5 in little-endian order. The
    // condition's part comes from its own serialiser, so only the twelve bytes before it are
    // pinned here.
    const std::string expected = std::string("\xF7\xFF\xFF\xFF\x00\x02\x00\x00\x05\x00\x00\x00", 12) + ConditionBytes(*block);
    const std::string written = ReadBytes(Path("自動"));
    EXPECT_EQ(written, expected);
    // Read into a fresh block of the name and written again: the same bytes.
    block->SetAutoCondition(0, nullptr);
    ASSERT_EQ(m_file.LoadBlock(*block), 1);
    EXPECT_EQ(block->GetAutoFlags(), 5);
    auto* condition = dynamic_cast<CCombineCondition*>(block->GetAutoCondition());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->m_strName, "強勢");
    // A file cannot carry a live pointer, so this equality shows that the load resolved the
    // formula through findFormula.
    EXPECT_EQ(condition->GetFirstCondition()->m_pFormula, m_formula.get());
    ASSERT_EQ(m_file.SaveBlock(*block), 1);
    EXPECT_EQ(ReadBytes(Path("自動")), written);
}

TEST_F(ExplCndBlkFileTest, RefusedFilesLeaveTheBlockWithoutCondition)
{
    CStkBlock* block = Custom().AddBlock("自動");
    MakeAuto(*block, 1);
    ASSERT_EQ(m_file.SaveBlock(*block), 1);
    // A valid file serves as the template. Each case replaces one four-byte field, at offset 0, 4
    // or 8, or cuts the end off, so a refusal has a single cause.
    const std::string good = ReadBytes(Path("自動"));
    const struct {
        const char* name;
        std::string bytes;
        // Null expects no message, an empty text exactly one message of any wording, and any other
        // text exactly that message.
        const char* message;
        bool damaged;  // set aside at its load; the others stay where they are
    } cases[] = {
        {"flags without bit 0", good.substr(0, 8) + std::string("\x04\x00\x00\x00", 4) + good.substr(12),
         CExplCndBlkFile::kIncompatible, false},
        {"another kind", std::string("\xF8\xFF\xFF\xFF", 4) + good.substr(4), nullptr, false},
        {"cut short", good.substr(0, good.size() - 6), "", true},
        {"a newer version", good.substr(0, 4) + std::string("\x01\x02\x00\x00", 4) + good.substr(8), "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path("自動"), c.bytes);
        // Emptied before the load, so a condition or flags found afterwards could only come from
        // the refused file.
        block->SetAutoCondition(0, nullptr);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(m_file.LoadBlock(*block), 0);
        EXPECT_EQ(block->GetAutoFlags(), 0);
        EXPECT_EQ(block->GetAutoCondition(), nullptr);
        const std::vector<std::string> shown = ShownMessages();
        if (!c.message)
            EXPECT_TRUE(shown.empty());
        else if (*c.message)
            EXPECT_EQ(shown, std::vector<std::string>{c.message});
        else
            EXPECT_EQ(shown.size(), 1u);
        // A damaged file is looked for under its name plus .err, the others under the unchanged
        // name; in both places the content must be what was written.
        EXPECT_EQ(ReadBytes(Path("自動") + (c.damaged ? ".err" : "")), c.bytes) << "the file is kept";
        // Keeps the cases independent. Where no .err file exists, remove just returns false.
        std::filesystem::remove(Path("自動") + ".err");
    }
}

TEST_F(ExplCndBlkFileTest, TheStoreLoadsTheFilesOfItsBlocks)
{
    CStkBlock* block = Custom().AddBlock("自動");
    MakeAuto(*block, 5);
    ASSERT_EQ(m_file.SaveBlock(*block), 1);
    // Only the file still holds the condition now, so the flags seen after the loading step must
    // come from it.
    block->SetAutoCondition(0, nullptr);
    // A valid file whose name belongs to no block: the loading step must pass over it without a
    // message.
    WriteBytes(Path("無此板塊"), ReadBytes(Path("自動")));
    (**m_store).Steps().loadResultBlocks.Each();
    EXPECT_EQ(block->GetAutoFlags(), 5);
    EXPECT_NE(block->GetAutoCondition(), nullptr);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(ExplCndBlkFileTest, ABlocksFileFollowsItsRenamingAndGoesWithIt)
{
    CStkBlock* block = Custom().AddBlock("自動");
    MakeAuto(*block, 1);
    ASSERT_EQ(m_file.SaveBlock(*block), 1);
    const std::string bytes = ReadBytes(Path("自動"));
    ASSERT_TRUE(Custom().RenameBlock(block, "新名"));
    EXPECT_FALSE(CFile::Exists(Path("自動")));
    EXPECT_EQ(ReadBytes(Path("新名")), bytes);
    // A name that names no file: the block is renamed, its file kept under the old name.
    ASSERT_TRUE(Custom().RenameBlock(block, "a/b"));
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_TRUE(CFile::Exists(Path("新名")));
    // The block returns to the name its file was left under, so the deletion below has a file to
    // remove.
    ASSERT_TRUE(Custom().RenameBlock(block, "新名"));
    ASSERT_TRUE(Custom().DeleteBlock(block));
    // DeleteBlock takes the block out of its type but leaves the object to the caller, so it is
    // freed here, after the call.
    delete block;
    EXPECT_FALSE(CFile::Exists(Path("新名")));
}

TEST_F(ExplCndBlkFileTest, ABlockNameThatNamesNoFileGetsNone)
{
    CStkBlock* block = Custom().AddBlock("..");
    ASSERT_NE(block, nullptr);
    MakeAuto(*block, 1);
    EXPECT_EQ(m_file.SaveBlock(*block), 0);
    EXPECT_EQ(ShownMessages().size(), 1u);
    // The name \"..\" followed by .BKC gives \"...BKC\", the path a save would have written to.
    EXPECT_FALSE(CFile::Exists(m_install.BlockFolder() + "...BKC"));
}

}  // namespace
