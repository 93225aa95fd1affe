// What the store, market and file tests share: a temporary installation folder, market
// definition rows, a store built from them, a history link with the program's order books,
// a custom index that counts its recomputations, and byte helpers for hand-built files.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "app/MarketInfo.h"
#include "history/Entrust.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "history/EntrustLink.h"
#include "platform/base/Clock.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

// The program's order books; stored bars from a table the test fills.
class CTestHisLink : public CEntrustLink {
public:
    CTestHisLink() { SetStkHisLink(this); }
    ~CTestHisLink() override { SetStkHisLink(nullptr); }
    CTestHisLink(const CTestHisLink&) = delete;
    CTestHisLink& operator=(const CTestHisLink&) = delete;

    std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle& stk, int kind, int) override
    {
        const auto found = storedBars.find({stk->GetStkLabel(), kind});
        if (found == storedBars.end() || found->second.empty()) return nullptr;
        auto bars = std::make_unique<CStkHisData>();
        bars->Append(found->second.data(), static_cast<int>(found->second.size()));
        return bars;
    }
    std::vector<StkTickPrice> LoadDayTickPrices(const StkHandle&) override { return {}; }
    int FillAuxDailySeries(const StkHandle&, const CStkHisData&) override { return 0; }
    void OpenTickStore(CStkMarket&) override { ++tickStoresOpened; }
    void DropStkTicks(const StkHandle& stk) override { dropped.push_back(stk); }

    int tickStoresOpened = 0;
    StkArray dropped;
    std::map<std::pair<std::string, int>, std::vector<tagHISDATA>> storedBars;  // by label and kind
};

// A book's records as bytes; none for no book.
inline std::vector<BYTE> BookBytes(const CEntrust* book)
{
    if (!book || book->GetCount() < 1) return {};
    const BYTE* records = book->GetRecords();
    return std::vector<BYTE>(records, records + static_cast<size_t>(book->GetCount()) * sizeof(tagENTRUST));
}

// The day's quote of a security as the driver would leave it.
inline void SetDayQuote(CStk& stk, float open, float high, float low, float last, float volume)
{
    tagSTK_REPORT& quote = stk.GetReport();
    quote.fOpen = open;
    quote.fHigh = high;
    quote.fLow = low;
    quote.fLast = last;
    quote.fVolume = volume;
}

class CTestCustomIndex : public CCustomIndexBase {
public:
    CTestCustomIndex(std::string name, std::string description)
    {
        m_strName = std::move(name);
        m_strDescription = std::move(description);
    }
    void Recalculate() override { ++recalculations; }
    void UpdateRealtime() override
    {
        ++updates;
        if (reportsChange) GetStkData()->AddCustomIndexChange(m_pStk);
    }
    bool Save() override { return true; }
    StkArray GetMembers() const override { return members; }

    int recalculations = 0;
    int updates = 0;
    bool reportsChange = true;
    StkArray members;
};

class CTempInstall {
public:
    CTempInstall()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            m_path = (base / ("lwbaseobject-" + std::to_string(random()))).string();
        } while (!std::filesystem::create_directory(m_path));
        std::filesystem::create_directories(m_path + "/System/cfg");
        std::filesystem::create_directories(m_path + "/StkBlock");
    }
    ~CTempInstall()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CTempInstall(const CTempInstall&) = delete;
    CTempInstall& operator=(const CTempInstall&) = delete;

    const std::string& Path() const { return m_path; }
    std::string DataFolder() const { return m_path + "/DATA/"; }
    std::string BlockFolder() const { return m_path + "/StkBlock/"; }
    // A market's file, its folder made when missing.
    std::string MarketFile(const std::string& market, const std::string& name) const
    {
        std::filesystem::create_directories(DataFolder() + market);
        return DataFolder() + market + "/" + name;
    }
    void WriteConfig(const std::string& market, const std::string& xml) const
    {
        std::ofstream(m_path + "/System/cfg/mkt_" + market + ".xml", std::ios::binary) << xml;
    }

private:
    std::string m_path;
};

inline bool FileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// Little-endian building blocks of hand-made files.
template <class T>
void Put(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

inline void PutText(std::string& bytes, const std::string& text, size_t width)
{
    std::string field(width, '\0');
    std::memcpy(field.data(), text.data(), std::min(text.size(), width));
    bytes += field;
}

template <class T>
T Get(const std::string& bytes, size_t at)
{
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

// A market definition row with one session and category blocks chosen by code masks.
inline tagMARKET_INFO MakeMarketRow(const std::string& code, const std::string& name, const std::string& blocks,
                                    const std::string& masks, const std::string& mainIndex = {})
{
    tagMARKET_INFO row;
    row.nTimeZone = 8;
    row.nSessionCount = 1;
    row.nOpenTime[0] = 900;
    row.nCloseTime[0] = 1330;
    row.strCode = code;
    row.strName = name;
    row.strShortName = name.substr(0, 3);
    row.strSubType = blocks;
    row.strTypeMask = masks;
    row.strMainIndex = mainIndex;
    row.nBidCallNum = 5;
    return row;
}

// A market "TW" without configuration (blocks: index, stock, bond, warrant, fund, future, FX,
// option), market "TF" with one when the caller writes its file, and the custom index market.
inline std::vector<tagMARKET_INFO> StandardRows()
{
    return {MakeMarketRow("TW", "上市",
                          "指數,1,0,2,0;股票,1000,0,2,5;債券,1,0,2,4;權證,1000,0,2,11;基金,1000,0,2,3;"
                          "期貨,1,0,0,7;外匯,1,0,4,6;選擇權,1,0,2,10",
                          "#000,0;####,1;B###,2;W#####,3;F###,4;X***,5;Y***,6;O***,7;********************,1",
                          "1000"),
            MakeMarketRow("TF", "期貨", "期貨,1,0,0,7", "********************,0"),
            MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")};
}

// A store over a temporary installation, with its markets built and the recording sink cleared.
class CTestStore {
public:
    explicit CTestStore(const CTempInstall& install, std::vector<tagMARKET_INFO> rows = StandardRows())
        : m_rows(std::move(rows))
    {
        m_store.SetFolders(install.DataFolder(), install.BlockFolder(), install.Path());
        m_store.BuildMarkets(m_rows, 0);
        GetRecordingUiSink().Clear();
    }

    CStkData& operator*() { return m_store; }
    CStkData* operator->() { return &m_store; }
    CStkMarket& Market(const std::string& code) { return *m_store.FindMarket(code); }
    std::vector<tagMARKET_INFO>& Rows() { return m_rows; }

private:
    std::vector<tagMARKET_INFO> m_rows;
    CStkData m_store;
};

// The texts of the message boxes shown since the sink was last cleared.
inline std::vector<std::string> ShownMessages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

// A block of a test configuration: one class named after its commodity code.
struct tagTEST_BLOCK {
    const char* commo;
    const char* regex;
    const char* type;
    int session;
};

// A market configuration of one group: the general attributes, the sessions' hours (ids 1, 2,
// ... in order) and the blocks.
inline std::string MakeConfigXml(const std::string& general, const std::vector<std::string>& sessions,
                                 const std::vector<tagTEST_BLOCK>& blocks)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<general " + general +
                      " depth=\"5\"/>\n<openclose_list>\n";
    for (std::size_t i = 0; i < sessions.size(); ++i)
        xml += "<openclose id=\"" + std::to_string(i + 1) + "\" trade_t0=\"" + sessions[i] +
               "\" clearjob=\"8:00\" closejob=\"14:00\" timezone=\"8\"/>\n";
    xml += "</openclose_list>\n<group_list><group id=\"1\" name=\"類股\"/></group_list>\n<block_list>\n";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const tagTEST_BLOCK& b = blocks[i];
        const std::string id = std::to_string(i + 1);
        xml += "<block id=\"" + id + "\" name=\"" + b.commo + "\" commo=\"" + b.commo + "\" sector=\"" + id +
               "\" group=\"1\">\n<class regex=\"" + b.regex + "\" id=\"1\" name=\"" + b.commo + "\" type=\"" +
               b.type + "\" openclose=\"" + std::to_string(b.session) + "\" decimal=\"2\"/>\n</block>\n";
    }
    return xml + "</block_list>\n</root>\n";
}

// A futures market configuration: three category blocks (futures, options, index) and a
// spread block of group 2, one daily session.
inline const char* kTestFuturesConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <version>6.0.3</version>
  <general label="TF" shortname="期" name="台灣期交所" main_index="TXF1" static="0" depth="4"/>
  <openclose_list>
    <openclose id="1" trade_t0="8:45-13:45" clearjob="7:30" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="期貨"/><group id="2" name="價差"/></group_list>
  <block_list>
    <block id="1" name="台指期貨" commo="TX" sector="1" group="1">
      <class regex="TXF.+" id="1" name="台指期" type="期貨" openclose="1"/>
      <class regex="FIMTX.+" id="2" name="小台" type="期貨" openclose="1"/>
    </block>
    <block id="2" name="台指選擇權" commo="TXO" sector="2" group="1">
      <class regex="TXO.+" id="1" name="台指選" type="選擇權" openclose="1"/>
    </block>
    <block id="3" name="指數" commo="IDX" sector="3" group="1">
      <class regex="IX.+" id="1" name="指數" type="指數" openclose="1"/>
    </block>
    <block id="4" name="價差" commo="SP" sector="1" group="2">
      <class regex="SP.+" id="1" name="價差" type="SPREAD" openclose="1"/>
    </block>
  </block_list>
</root>
)";

// An installation whose market "TF" has the futures configuration.
class CFuturesInstall : public CTempInstall {
public:
    CFuturesInstall() { WriteConfig("TF", kTestFuturesConfig); }
};
