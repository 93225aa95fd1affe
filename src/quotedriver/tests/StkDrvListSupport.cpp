#include "StkDrvListSupport.h"

#include <filesystem>

namespace {

std::vector<tagMARKET_INFO> ListRows()
{
    return {MakeMarketRow("TW", "上市", "", ""), MakeMarketRow("OP", "選擇權", "", ""),
            MakeMarketRow("SM", "靜態", "", ""), MakeMarketRow("TV", "格式", "", ""),
            MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")};
}

}  // namespace

CStkDrvListTest::CStkDrvListTest()
{
    // "TW": stocks (class code "ST", one session) and warrants ("HB", a break at 9:05).
    m_install.WriteConfig("TW", MakeConfigXml(R"(label="TW" name="上市" static="0")",
                                              {"9:00-13:30", "9:00-9:05,9:30-9:35"},
                                              {{"ST", "[0-9]{4}", "股票", 1}, {"HB", "[0-9]{4}", "股票", 2}}));
    m_install.WriteConfig("OP", MakeConfigXml(R"(label="OP" name="選擇權" static="0")", {"8:45-13:45"},
                                              {{"TXO", "TXO.+", "選擇權", 1}}));
    m_install.WriteConfig("SM", MakeConfigXml(R"(label="SM" name="靜態" static="1")", {"9:00-13:30"},
                                              {{"AL", ".+", "股票", 1}}));
    // "TV": the feed format whose records carry class numbers and price-format codes.
    m_install.WriteConfig("TV", MakeConfigXml(R"(label="TV" name="格式" static="0" classify="TAVI-GF")",
                                              {"9:00-13:30"}, {{"ST", "[0-9]{4}", "股票", 1}}));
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

std::vector<BYTE> CStkDrvListTest::Records(const StkHandle& stk)
{
    const std::shared_ptr<CEntrust>& book =
        stk->IsIndex() ? Market(stk->GetStkLabel().substr(0, 2)).GetMarketEntrust() : stk->GetEntrustObject();
    return BookBytes(book.get());
}

std::vector<tagENTRUST_MINUTE> CStkDrvListTest::Minutes(const StkHandle& stk)
{
    const std::vector<BYTE> bytes = Records(stk);
    std::vector<tagENTRUST_MINUTE> minutes(bytes.size() / sizeof(tagENTRUST_MINUTE));
    if (!minutes.empty()) std::memcpy(minutes.data(), bytes.data(), minutes.size() * sizeof(tagENTRUST_MINUTE));
    return minutes;
}
