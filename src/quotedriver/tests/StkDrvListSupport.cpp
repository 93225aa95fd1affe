#include "StkDrvListSupport.h"

#include <filesystem>

namespace {

// "TW": stocks (class code "ST", one session) and half-day warrants ("HB", a midday break),
// each security found by its class code.
const char* kClassCodeConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <general label="TW" shortname="上市" name="上市" static="0" depth="5"/>
  <openclose_list>
    <openclose id="1" trade_t0="9:00-13:30" clearjob="8:00" closejob="14:00" timezone="8"/>
    <openclose id="2" trade_t0="9:00-9:05,9:30-9:35" clearjob="8:00" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="類股"/></group_list>
  <block_list>
    <block id="1" name="股票" commo="ST" sector="1" group="1">
      <class regex="[0-9]{4}" id="1" name="股票" type="股票" openclose="1" decimal="2"/>
    </block>
    <block id="2" name="權證" commo="HB" sector="2" group="1">
      <class regex="[0-9]{4}" id="1" name="權證" type="股票" openclose="2" decimal="2"/>
    </block>
  </block_list>
</root>
)";

const char* kOptionConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <general label="OP" shortname="選" name="選擇權" static="0" depth="5"/>
  <openclose_list>
    <openclose id="1" trade_t0="8:45-13:45" clearjob="7:30" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="選擇權"/></group_list>
  <block_list>
    <block id="1" name="台指選擇權" commo="TXO" sector="1" group="1">
      <class regex="TXO.+" id="1" name="台指選" type="選擇權" openclose="1"/>
    </block>
  </block_list>
</root>
)";

const char* kStaticConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <general label="SM" shortname="靜" name="靜態" static="1" depth="5"/>
  <openclose_list>
    <openclose id="1" trade_t0="9:00-13:30" clearjob="8:00" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="全部"/></group_list>
  <block_list>
    <block id="1" name="全部" commo="AL" sector="1" group="1">
      <class regex=".+" id="1" name="全部" type="股票" openclose="1"/>
    </block>
  </block_list>
</root>
)";

// "TV": the feed format whose list records carry class numbers and price-format codes.
const char* kTaviConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <general label="TV" shortname="格" name="格式" static="0" depth="5" classify="TAVI-GF"/>
  <openclose_list>
    <openclose id="1" trade_t0="9:00-13:30" clearjob="8:00" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="類股"/></group_list>
  <block_list>
    <block id="1" name="股票" commo="ST" sector="1" group="1">
      <class regex="[0-9]{4}" id="1" name="股票" type="股票" openclose="1" decimal="2"/>
    </block>
  </block_list>
</root>
)";

std::vector<tagMARKET_INFO> ListRows()
{
    return {MakeMarketRow("TW", "上市", "", ""), MakeMarketRow("OP", "選擇權", "", ""),
            MakeMarketRow("SM", "靜態", "", ""), MakeMarketRow("TV", "格式", "", ""),
            MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")};
}

}  // namespace

CStkDrvListTest::CStkDrvListTest()
{
    m_install.WriteConfig("TW", kClassCodeConfig);
    m_install.WriteConfig("OP", kOptionConfig);
    m_install.WriteConfig("SM", kStaticConfig);
    m_install.WriteConfig("TV", kTaviConfig);
    for (const char* market : {"TW", "OP", "SM", "TV"}) std::filesystem::create_directories(m_install.DataFolder() + market);
    m_store = std::make_unique<CTestStore>(m_install, ListRows());
    m_host.m_strInstallDir = m_install.Path();
    m_drv.SetStore(&m_driverStore);
    m_drv.SetHost(&m_host);
    m_drv.SetV6Host(&m_v6);
}

tagV6_STK_INFO CStkDrvListTest::Info(const std::string& market, const std::string& code, const std::string& name,
                                     const std::string& classText, int tradeDate, int openDate, int openTime)
{
    tagV6_STK_INFO info{};
    WriteCp950Field(info.szMarket, market);
    WriteCp950Field(info.szClass, classText);
    WriteCp950Field(info.szName, name);
    WriteCp950Field(info.szCode, code);
    info.nOpenDate = openDate ? openDate : tradeDate;
    info.nOpenTime = openTime;
    info.nTradeDate = tradeDate;
    return info;
}

void CStkDrvListTest::SendList(const std::vector<tagV6_STK_INFO>& records, int count)
{
    std::vector<BYTE> bytes(records.size() * sizeof(tagV6_STK_INFO) + 1);  // one byte more: unaligned
    if (!records.empty()) std::memcpy(bytes.data() + 1, records.data(), records.size() * sizeof(tagV6_STK_INFO));
    m_drv.OnStkListV6(count < 0 ? static_cast<int>(records.size()) : count, bytes.data() + 1,
                      static_cast<int>(bytes.size() - 1));
}

const std::vector<BYTE>& CStkDrvListTest::Records(const StkHandle& stk)
{
    const std::shared_ptr<CEntrust>& book =
        stk->IsIndex() ? Market(stk->GetStkLabel().substr(0, 2)).GetMarketEntrust() : stk->GetEntrustObject();
    static const std::vector<BYTE> none;
    return book ? book->records : none;
}

std::vector<tagENTRUST_MINUTE> CStkDrvListTest::Minutes(const StkHandle& stk)
{
    const std::vector<BYTE>& bytes = Records(stk);
    std::vector<tagENTRUST_MINUTE> minutes(bytes.size() / sizeof(tagENTRUST_MINUTE));
    if (!minutes.empty()) std::memcpy(minutes.data(), bytes.data(), minutes.size() * sizeof(tagENTRUST_MINUTE));
    return minutes;
}
