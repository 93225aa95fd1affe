// What the quote server pushes besides quotes: broker queues and broker names, information-mine
// lists and messages, formula packages and the index futures' contract months.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "DriverDataTestSupport.h"
#include "foundation/ProgramObject.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace {

std::vector<tagMARKET_INFO> RowsWithHk()
{
    std::vector<tagMARKET_INFO> rows = StandardRows();
    // Inserting at end() - 1 puts HK ahead of the last standard row, so StandardRows() must return
    // at least one row.
    rows.insert(rows.end() - 1, MakeMarketRow("HK", "港股", "股票,1,0,2,5", "********************,0"));
    return rows;
}

std::vector<BYTE> Bytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// A queue's head slot: the level, then the number of brokers that follow.
std::int16_t Group(int level, int brokers)
{
    // The level sits in the low byte and the broker count in the high byte: Group(2, 3) is 0x0302.
    // Masking both with 0xFF keeps a negative argument from spilling into the other byte.
    return static_cast<std::int16_t>((level & 0xFF) | (brokers & 0xFF) << 8);
}
// Both bytes are 0xFF, which as a signed 16-bit slot is -1. It ends a side's queue.
const std::int16_t kEnd = Group(-1, -1);

// The record starts as zeros, so slots beyond the given ones stay 0. std::copy checks no bounds:
// neither list may be longer than its slot array. The market is fixed to TW.
tagDRV_BROKER_QUEUE Queue(const std::string& code, const std::vector<std::int16_t>& asks,
                          const std::vector<std::int16_t>& bids)
{
    tagDRV_BROKER_QUEUE record {};
    std::memcpy(record.szMarket, "TW", 2);
    WriteCp950Field(record.szCode, code);
    std::copy(asks.begin(), asks.end(), record.nAskQueue);
    std::copy(bids.begin(), bids.end(), record.nBidQueue);
    return record;
}

using Queues = std::map<std::string, std::vector<int>>;

// Flattens the security's map so that a whole case compares with one EXPECT_EQ. The step is joined
// to the key: key "A2" with nStep 2 becomes "A2@2", so a wrong step fails as clearly as a wrong
// key.
Queues QueuesOf(const CStk& stk)
{
    CStk::ExtMap map;
    stk.CopyExtMap(map);
    Queues queues;
    for (const auto& [key, entry] : map) queues[key + "@" + std::to_string(entry.nStep)] = entry.brokers;
    return queues;
}

// An information-mine list: the category, then one item per code.
CDriverRecords InfoList(std::uint32_t id, const std::string& name, const std::vector<std::string>& codes)
{
    CDriverRecords items(sizeof(tagDRV_INFO_ITEM));
    tagDRV_INFO_ITEM first {};
    first.dwId = id;
    WriteCp950Field(first.szName, name);
    items.Add(first);
    // A byte vector picks the non-template Add, which stores its contents padded to the item size.
    // The code text therefore starts at the item's first byte, where the first item has its id.
    for (const std::string& code : codes) items.Add(Bytes(Utf8ToCp950(code)));
    return items;
}

// The size is the caller's and is not worked out from the text, so a case can announce a buffer
// shorter than what follows. The text is stored in code page 950 with a closing zero.
std::vector<BYTE> InfoMessage(const std::string& label, std::uint32_t value, std::uint32_t size, const std::string& text)
{
    tagDRV_INFO_MESSAGE head {};
    WriteCp950Field(head.szLabel, label);
    head.dwValue = value;
    head.dwSize = size;
    std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(&head), reinterpret_cast<const BYTE*>(&head + 1));
    const std::string stored = Utf8ToCp950(text);
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    bytes.push_back(0);
    return bytes;
}

// A formula library image of indicators, as the driver delivers it.
std::vector<BYTE> FormulaPackage(const std::vector<std::string>& names)
{
    CFormulaTree delivered;
    std::vector<const CFormula*> formulas;
    for (const std::string& name : names) {
        CFormula* f = CFormulaType::CreateFormula(FML_INDICATOR);
        f->m_strName = name;
        f->m_strDescription = "driver";
        // The pointer AddFormula returns is the one kept for writing, not the one handed in.
        formulas.push_back(delivered.AddFormula(f, FML_INDICATOR, FALSE));
    }
    CMemFile file;
    {
        // The archive buffers what it is given. Its scope closes before the file's length is
        // taken, because the destructor is what flushes the last bytes into the file.
        CArchive ar(&file, CArchive::store);
        ar << -7 << 258u;
        CFormulaTree::WriteEntries(ar, "", 0, formulas);
    }
    std::vector<BYTE> package(static_cast<std::size_t>(file.GetLength()));
    // Writing left the position at the end of the file, where Read would find nothing.
    file.SeekToBegin();
    file.Read(package.data(), static_cast<UINT>(package.size()));
    return package;
}

class DriverContent : public CDriverDataTest {
protected:
    DriverContent() : CDriverDataTest(RowsWithHk()) {}
    // The base class connects the host and the store first, then the entries are added. They call
    // back into m_entries, a member of this fixture. The base TearDown replaces them with empty
    // ones before that member is destroyed.
    void SetUp() override
    {
        CDriverDataTest::SetUp();
        GetStkDrv().SetEntries(m_entries.Entries());
    }
    // All records travel in a single packet, which is what lets a test count notices per packet.
    void SendQueues(const std::vector<tagDRV_BROKER_QUEUE>& records)
    {
        CDriverRecords packet(sizeof(tagDRV_BROKER_QUEUE));
        for (const tagDRV_BROKER_QUEUE& record : records) packet.Add(record);
        Dispatch(DRV_CODE_BROKER_QUEUE, packet);
    }

    CRecordingEntries m_entries;
};

TEST_F(DriverContent, BrokerQueuesReplaceTheSecuritysMapSideBySide)
{
    std::vector<std::int16_t> late(40, 0);
    // Forty zero slots give no entry. Then a head announces five brokers at level 3 but 77 is the
    // last slot filled, so the expected queue holds 77 alone.
    late.insert(late.end(), {Group(3, 5), 77});
    const struct {
        const char* what;
        tagDRV_BROKER_QUEUE record;
        Queues queues;
    } cases[] = {
        {"an empty place is skipped", Queue("2330", {Group(2, 3), 1234, 0, 5678, kEnd}, {kEnd}),
         {{"A2@2", {1234, 5678}}}},
        {"a level of two groups; an ended side is empty",
         Queue("2330", {kEnd, Group(1, 1), 9}, {Group(1, 2), 11, 12, Group(4, 1), 40, Group(1, 1), 13, kEnd}),
         {{"B1@1", {11, 12, 13}}, {"B4@4", {40}}}},
        {"a group ends with the slots", Queue("2330", late, {kEnd}), {{"A3@3", {77}}}},
    };
    // The cases share one security, and each expects just its own entries, so keys left from the
    // case before would fail. In the second, the ask side ends at its first slot and the group
    // after it is ignored. On the bid side, level 1 comes twice and its brokers are joined in
    // order: 11, 12, then 13.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SendQueues({c.record});
        EXPECT_EQ(QueuesOf(*Stk("2330")), c.queues);
    }
}

TEST_F(DriverContent, BrokerQueuesSetTheLevelsAndOnePacketSendsOneNotice)
{
    tagDRV_BROKER_QUEUE first = Queue("2330", {kEnd}, {kEnd});
    for (int i = 0; i < kDrvBrokerLevels; ++i) {
        // Prices are packed with exponent -1: for i = 2 the ask is 6030 * 0.1 = 603.0 and the bid
        // 5980 * 0.1 = 598.0. Asks rise and bids fall by 1.0 per level, so swapped sides or levels
        // show up.
        first.asks[i] = {Packed(6010 + 10 * i, -1), 100 + i, {}};
        first.bids[i] = {Packed(6000 - 10 * i, -1), 200 + i, {}};
    }
    // 2330 comes twice and 9999 is not in the store. The notice expected below names 2330 once,
    // then 2317, in order of first appearance.
    SendQueues({first, Queue("9999", {kEnd}, {kEnd}), Queue("2317", {kEnd}, {kEnd}), first});
    const tagSTK_REPORT& r = Stk("2330")->GetReport();
    for (int i = 0; i < kDrvBrokerLevels; ++i) {
        EXPECT_FLOAT_EQ(GetReportFloat(r, kAskPriceField[i]), 601.0f + i) << i;
        EXPECT_FLOAT_EQ(GetReportFloat(r, kAskVolumeField[i]), 100.0f + i) << i;
        EXPECT_FLOAT_EQ(GetReportFloat(r, kBidPriceField[i]), 600.0f - i) << i;
        EXPECT_FLOAT_EQ(GetReportFloat(r, kBidVolumeField[i]), 200.0f + i) << i;
    }
    // This has to be an ASSERT, since the next line indexes the first notice.
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    EXPECT_EQ(m_v6.m_sent[0], (StkArray {Stk("2330"), Stk("2317")}));
}

TEST_F(DriverContent, BrokerNamesBelongToMarketHk)
{
    CStkMarket& hk = m_store->Market("HK");
    const struct {
        const char* what;
        std::string xml;
        std::map<int, std::string> names;
    } cases[] = {
        {"three brokers, in code page 950",
         Utf8ToCp950("<?xml version=\"1.0\" encoding=\"big5\"?><list><broker name=\"甲證券\" id=\"1001\"/>"
                     "<g><broker name=\"乙\" id=\"1002\"/></g><broker id=\"7\" name=\"丙\"/></list>"),
         {{1001, "甲證券"}, {1002, "乙"}, {7, "丙"}}},
        {"a later id wins", "<l><broker name='a' id='5'/><broker name='b' id='5'/></l>", {{5, "b"}}},
        {"not XML: the names stay", "<l><broker", {{5, "b"}}},
        {"no broker", "<l/>", {}},
    };
    // The order of the cases matters, as each list replaces the names before it. The malformed
    // text expects the {5, "b"} the second case left, while a well-formed list without brokers
    // empties the map. In the first case a broker nested in <g> counts too, and the attributes may
    // come in either order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dispatch(DRV_CODE_BROKER_NAMES, 1, Bytes(c.xml));
        EXPECT_EQ(hk.GetBrokerNames(), c.names);
    }
}

TEST_F(DriverContent, InformationMineListsNameTheirCategoryAndOpenTheListedStores)
{
    // The number in the log line counts the items after the first one, so a category without codes
    // logs 0 and opens nothing.
    Dispatch(DRV_CODE_INFO_FIRST + 1, InfoList(3, "公告", {}));
    EXPECT_EQ(GetStkDrv().m_InfoCategories[3], "公告");
    EXPECT_EQ(LogLines(), (std::vector<std::string> {"訊息地雷:公告(0) "}));
    EXPECT_TRUE(m_entries.m_opened.empty());

    // With no name the line shows the first code instead. The empty code is still counted, giving
    // 3, but opens no store.
    Dispatch(DRV_CODE_INFO_FIRST, InfoList(4, "", {"2330", "", "TW2317"}));
    EXPECT_EQ(LogLines().back(), "訊息地雷:2330(3) ");
    // count() is used because operator[] would itself create the missing category.
    EXPECT_EQ(GetStkDrv().m_InfoCategories.count(4), 0u);
    EXPECT_EQ(m_entries.m_opened, (std::vector<std::string> {"2330", "TW2317"}));
}

TEST_F(DriverContent, InformationMineMessagesAreCutToTheirBufferAndNeedAKnownMarket)
{
    const struct {
        const char* what;
        std::vector<BYTE> record;
        bool shown;
        std::string text;
        bool hasStk;
    } cases[] = {
        {"a message", InfoMessage("TW2330", 77, 16, "今日除息"), true, "今日除息", true},
        {"cut at the announced buffer", InfoMessage("TW2330", 77, 5, "ABCDEFGH"), true, "ABCD", true},
        {"no buffer", InfoMessage("TW2330", 77, 0, "ABC"), true, "", true},
        {"a security the store lacks", InfoMessage("TW9999", 1, 8, "x"), true, "x", false},
        {"an unknown market", InfoMessage("XX2330", 1, 8, "x"), false, "", false},
        {"no label", InfoMessage("", 1, 8, "x"), false, "", false},
    };
    // The announced size includes the closing zero: 5 leaves room for "ABCD", and 16 holds the
    // four characters' 8 bytes with room to spare. A size of 0 still shows a message, with empty
    // text. An unknown code in a known market is shown with a null security, whereas an unknown
    // market or an empty label shows nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_entries.m_messages.clear();
        Dispatch(DRV_CODE_INFO_MESSAGE, 1, c.record);
        ASSERT_EQ(m_entries.m_messages.size(), c.shown ? 1u : 0u);
        // A message that is not shown leaves the list empty, so there is no element 0 to look at.
        if (!c.shown) continue;
        EXPECT_EQ(m_entries.m_messages[0].strText, c.text);
        EXPECT_EQ(m_entries.m_messages[0].stk, c.hasStk ? Stk("2330") : nullptr);
    }
    Dispatch(DRV_CODE_INFO_MESSAGE, 1, InfoMessage("TW2330", 77, 16, "ok"));
    EXPECT_EQ(m_entries.m_messages.back().strLabel, "TW2330");
    EXPECT_EQ(m_entries.m_messages.back().dwValue, 77u);
}

TEST_F(DriverContent, FormulaPackagesJoinTheLibraryWithoutReplacingTheUsersFormulas)
{
    CInstalledObject<CFormulaTree> library {true};
    CFormula* mine = CFormulaType::CreateFormula(FML_INDICATOR);
    mine->m_strName = "MINE";
    mine->m_strDescription = "mine";
    library->AddFormula(mine, FML_INDICATOR, FALSE);

    // The package carries its own MINE, described as "driver". The description "mine" found at the
    // end shows that the user's formula was kept.
    const std::vector<BYTE> package = FormulaPackage({"MINE", "DRVX"});

    // For this code the packet's count is a number of bytes, not of records. Announcing 5 cuts the
    // package although all its bytes are there, and a failed load must neither add a formula nor
    // ask for a reload.
    Dispatch(DRV_CODE_FORMULAS, 5, package);  // cut short: does not load
    EXPECT_EQ(library->FindFormula("DRVX", FML_INDICATOR), nullptr);
    EXPECT_EQ(m_host.m_nFormulaTreeReloads, 0);

    Dispatch(DRV_CODE_FORMULAS, static_cast<int>(package.size()), package);
    const CFormula* added = library->FindFormula("DRVX", FML_INDICATOR);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_bPersistent, 0) << "kept for this run";
    EXPECT_EQ(library->FindFormula("MINE", FML_INDICATOR)->m_strDescription, "mine");
    EXPECT_EQ(m_host.m_nFormulaTreeReloads, 1);
}

TEST_F(DriverContent, ContractMonthsFollowTheirKeyAtTheItemsStart)
{
    const struct {
        std::string text;
        ContractMonths months;
    } cases[] = {
        {"FITX112,FITX21", {12, 1, 0, 0, 0, 0, 0, 0}},
        {"FIMTX14,FIMTX25,FITE16,FITE27,FITF18,FITF29,FITX110,FITX211", {10, 11, 4, 5, 6, 7, 8, 9}},
        {"XFITX13,FITX2", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The months are ordered FITX, FIMTX, FITE, FITF, near then next. "FITX112" is key FITX1 with
    // month 12, and "FITX21" is FITX2 with month 1. In the last case the key is not at the item's
    // start in "XFITX13", and "FITX2" has no digits left, so both give 0. The months of the case
    // before do not survive.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Dispatch(DRV_CODE_CONTRACT_MONTHS, 1, Bytes(c.text));
        EXPECT_EQ(GetStkDrv().m_ContractMonths, c.months);
        ASSERT_FALSE(m_entries.m_months.empty());
        EXPECT_EQ(m_entries.m_months.back(), c.months);
    }
}

// Each code of this family through the dispatcher, with a packet its handler takes and what
// that handler changes.
TEST_F(DriverContent, EveryContentCodeReachesItsHandler)
{
    CTestHisLink books;
    CInstalledObject<CFormulaTree> library {true};
    Market().SetTradeDate(MakeTime(20240506, 120000));
    // The run head built below carries the same index 7, and its minute has the trade date set
    // above.
    Market().SetCfgString(7, "2330");
    m_host.m_strInstallDir = m_install.Path();
    std::filesystem::create_directories(m_install.DataFolder());
    std::ofstream(m_install.DataFolder() + "Markets.reg") << "[S]\r\n\"Build\"=\"999999\"\r\n";
    // Code 1032 is checked by the question it raises, and the sink answers that with no.
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    CDriverRecords minutes(sizeof(tagDRV_ENTRUST_MINUTE));
    tagDRV_ENTRUST_MINUTE minute {};
    minute.nDate = 20240506;
    minute.nTime = 90000;
    minutes.IndexedHead("TW", 7).Add(minute);
    CDriverRecords queues(sizeof(tagDRV_BROKER_QUEUE));
    queues.Add(Queue("2330", {kEnd}, {kEnd}));
    const std::vector<BYTE> package = FormulaPackage({"DRVX"});
    const auto questions = [] { return static_cast<int>(GetRecordingUiSink().Calls().size()); };
    const struct {
        std::int32_t code;
        int count;
        std::vector<BYTE> records;
        // A number the handler must raise. Reading it before and after the packet lets several
        // codes share one counter. For 771 the security count is negated, because its handler
        // lowers it.
        std::function<int()> effect;
    } cases[] = {
        {262, 2, InfoList(1, "新聞", {"2330"}).Bytes(), [&] { return static_cast<int>(m_entries.m_opened.size()); }},
        {263, 2, InfoList(1, "新聞", {"2330"}).Bytes(), [&] { return static_cast<int>(m_entries.m_opened.size()); }},
        {264, 2, InfoList(1, "新聞", {"2330"}).Bytes(), [&] { return static_cast<int>(m_entries.m_opened.size()); }},
        {265, 1, InfoMessage("TW2330", 1, 8, "x"), [&] { return static_cast<int>(m_entries.m_messages.size()); }},
        {266, minutes.Count(), minutes.Bytes(), [&] { return static_cast<int>(m_v6.m_posted.size()); }},
        {272, minutes.Count(), minutes.Bytes(), [&] { return static_cast<int>(m_entries.m_added.size()); }},
        {519, static_cast<int>(package.size()), package, [&] { return m_host.m_nFormulaTreeReloads; }},
        {768, 1, queues.Bytes(), [&] { return static_cast<int>(m_v6.m_sent.size()); }},
        {769, 1, Bytes("<l><broker name='a' id='1'/></l>"),
         [&] { return static_cast<int>(m_store->Market("HK").GetBrokerNames().size()); }},
        {771, 1, Bytes("<Market nam='TW'><item>2330</item></Market>"), [&] { return -Market().GetStkCount(); }},
        {1032, 0, {}, questions},
        {1033, 1, Bytes("FITX11"), [&] { return static_cast<int>(m_entries.m_months.size()); }},
    };
    // The cases run in order against one store, so 771, which takes securities away, stands after
    // the ones whose records name 2330.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int before = c.effect();
        Dispatch(c.code, c.count, c.records);
        EXPECT_GT(c.effect(), before);
    }
    // The sink is shared between tests, so the answer set above is taken back.
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}

// Uses the default rows, which have no HK market.
class DriverContentWithoutHk : public CDriverDataTest {};

TEST_F(DriverContentWithoutHk, BrokerNamesWithoutMarketHkAreDropped)
{
    Dispatch(DRV_CODE_BROKER_NAMES, 1, Bytes("<l><broker name='a' id='5'/></l>"));
    // Looking through all the markets also catches names stored under a wrong one.
    for (int i = 0; i < (*m_store)->GetMarketArraySize(); ++i)
        EXPECT_TRUE((*m_store)->GetMarket(i)->GetBrokerNames().empty());
}

}  // namespace
