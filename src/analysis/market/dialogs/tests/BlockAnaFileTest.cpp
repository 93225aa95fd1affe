// BLKANA.BAD: the layout byte for byte, the defaults, the renamed column and the files the
// manager refuses, which it never writes over.
#include <gtest/gtest.h>

#include <filesystem>

#include "BlockAnaTestSupport.h"
#include "foundation/FileMessages.h"

using blkanatest::PutLe;
using blkanatest::ReadFileBytes;
using blkanatest::WriteFileBytes;

namespace {

class BlockAnaFileTest : public blkanatest::CBlockAnaTest {
protected:
    std::string Path() const { return m_manage.GetFilePath(); }
    std::string Bytes(const std::string& suffix = {}) const { return ReadFileBytes(Path() + suffix); }
    void Write(const std::string& bytes) const { WriteFileBytes(Path(), bytes); }
    static std::string Head(int code, unsigned version, int count)
    {
        std::string bytes;
        PutLe(bytes, code);
        PutLe(bytes, version);
        PutLe(bytes, count);
        return bytes;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_manage.GetSize(); ++i) names.push_back(m_manage.GetDefine(i)->m_strName);
        return names;
    }
};

}  // namespace

TEST_F(BlockAnaFileTest, TheFileHoldsTheHeadAndEachRecordInItsLayout)
{
    auto* first = new CBlockAnaDefine("Up", 4);
    first->m_nPeriod = 5;
    first->m_nFormat = 3;
    first->m_nWidth = 70;
    first->m_nTopCount = 5;
    first->m_nReserved1 = 11;
    first->m_nReserved2 = -12;
    first->m_strFormula = "X:C;";
    auto* second = new CBlockAnaDefine("Long", 0);
    second->m_strFormula = std::string(300, 'A');  // the three-byte length form
    m_manage.Add(first);
    m_manage.Add(second);
    ASSERT_EQ(m_manage.Save(), 1);

    std::string expected = Head(-27, 0x200, 2);
    PutLe(expected, 0x100);
    expected += "\x02Up";
    for (int v : {4, 5, 3, 70, 5, 11, -12}) PutLe(expected, v);
    expected += "\x04X:C;";
    PutLe(expected, 0x100);
    expected += "\x04Long";
    for (int v : {0, 8, 0, 0, 0, 0, 0}) PutLe(expected, v);
    expected += '\xFF';
    PutLe(expected, static_cast<uint16_t>(300));
    expected += std::string(300, 'A');
    EXPECT_EQ(Bytes(), expected);

    // Read back and written again: the same bytes.
    CBlockAnaManage again;
    again.SetFolder(m_dir.Path() + "/");
    ASSERT_EQ(again.Load(), 1);
    ASSERT_EQ(again.GetSize(), 2);
    EXPECT_EQ(again.GetDefine(1)->m_strFormula, std::string(300, 'A'));
    EXPECT_EQ(again.GetDefine(0)->m_nReserved2, -12);
    ASSERT_EQ(again.Save(), 1);
    EXPECT_EQ(Bytes(), expected);
}

TEST_F(BlockAnaFileTest, AMissingFileOrNoRecordsGiveTheSixDefaults)
{
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        if (empty)
            Write(Head(-27, 0x200, 0));
        m_manage.DeleteAll();
        ASSERT_EQ(m_manage.Load(), 1);
        EXPECT_EQ(Names(), (std::vector<std::string>{"平均漲幅", "前5均漲幅", "加權均價", "均換手", "總流通市值",
                                                     "均本益比(預估)"}));
        const int statistics[] = {1, 1, 2, 1, 0, 1};
        for (int i = 0; i < 6; ++i) {
            const CBlockAnaDefine& d = *m_manage.GetDefine(i);
            EXPECT_EQ(d.m_nStatistic, statistics[i]);
            EXPECT_EQ(d.m_nTopCount, i == 1 ? 5 : 0);
            EXPECT_EQ(d.m_nPeriod, 8);
            EXPECT_EQ(d.m_nFormat + d.m_nWidth + d.m_nReserved1 + d.m_nReserved2, 0);
        }
        EXPECT_EQ(m_manage.GetDefine(3)->m_strFormula, "{當日該板塊的平均換手率}\r\nDYNAINFO(8)/capital*100; ");
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(BlockAnaFileTest, TheOldReturnColumnComesBackAsThePeColumnWithItsOwnFields)
{
    auto* old = new CBlockAnaDefine("均淨資收益", 7);
    old->m_strFormula = "X:FINANCE(9);";
    old->m_nWidth = 33;
    old->m_nTopCount = 4;
    m_manage.Add(old);
    m_manage.Add(new CBlockAnaDefine("Other", 0));
    ASSERT_EQ(m_manage.Save(), 1);
    CBlockAnaManage defaults;
    defaults.BuildDefaults();

    ASSERT_EQ(m_manage.Load(), 1);
    ASSERT_EQ(m_manage.GetSize(), 2);
    const CBlockAnaDefine& pe = *m_manage.GetDefine(0);
    EXPECT_EQ(pe.m_strName, "均本益比(預估)");
    EXPECT_EQ(pe.m_strFormula, defaults.GetDefine(5)->m_strFormula);
    EXPECT_EQ(pe.m_nStatistic, 7);
    EXPECT_EQ(pe.m_nWidth, 33);
    EXPECT_EQ(pe.m_nTopCount, 4);
    EXPECT_EQ(m_manage.FindByName("Other"), m_manage.GetDefine(1));
    EXPECT_EQ(m_manage.FindByName("Othe"), nullptr);
}

TEST_F(BlockAnaFileTest, ARefusedFileLeavesTheListEmptyAndIsSetAsideByTheNextSave)
{
    std::string damaged = Head(-27, 0x200, 1);
    PutLe(damaged, 0x100);
    damaged += "\x09" "Up";  // the name runs past the end
    struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> boxes;
    } const cases[] = {
        {"another kind", Head(-28, 0x200, 0), {}},
        {"a newer version", Head(-27, 0x201, 0), {FileVersionErrorText("板塊分析")}},
        {"damaged", damaged, {"操作" + Path() + "檔案出錯: "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Path() + ".err");
        Write(c.bytes);
        GetRecordingUiSink().Clear();
        m_manage.BuildDefaults();
        EXPECT_EQ(m_manage.Load(), 0);
        EXPECT_EQ(m_manage.GetSize(), 0);
        const std::vector<std::string> boxes = Boxes();
        ASSERT_EQ(boxes.size(), c.boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].rfind(c.boxes[i], 0), 0u) << boxes[i];

        m_manage.Add(new CBlockAnaDefine("New", 1));
        ASSERT_EQ(m_manage.Save(), 1);
        EXPECT_EQ(Bytes(".err"), c.bytes);
        ASSERT_EQ(m_manage.Load(), 1);
        EXPECT_EQ(Names(), std::vector<std::string>{"New"});
    }
}

TEST_F(BlockAnaFileTest, TheSecondSaveKeepsTheFirstInTheBackup)
{
    m_manage.Add(new CBlockAnaDefine("One", 1));
    ASSERT_EQ(m_manage.Save(), 1);
    const std::string first = Bytes();
    m_manage.Add(new CBlockAnaDefine("Two", 1));
    ASSERT_EQ(m_manage.Save(), 1);
    EXPECT_EQ(Bytes(".BAK"), first);
    EXPECT_NE(Bytes(), first);
}
