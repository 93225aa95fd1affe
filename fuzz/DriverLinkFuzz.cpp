// A payload as the driver channel hands it to the link: checked against its size, and, when it
// passes, handed to the decoders of either generation, or the package and back-fill handlers,
// over a store with two markets and a few securities.
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "BaseObject/tests/MarketTestSupport.h"
#include "FakeDriverLink.h"
#include "FuzzEntries.h"
#include "QuoteTestSupport.h"
#include "foundation/ProgramObject.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "quotedriver/DriverPacketCheck.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "quotedriver/StoreDriverMarket.h"

namespace {

constexpr int kTradeDate = 20240315;

std::string MarketConfig(const char* market)
{
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<general label=\"") + market +
           "\" name=\"" + market + "\" static=\"0\" depth=\"5\"/>\n<openclose_list>\n"
           "<openclose id=\"1\" trade_t0=\"9:00-13:30\" clearjob=\"8:00\" closejob=\"14:00\" timezone=\"8\"/>\n"
           "</openclose_list>\n<group_list><group id=\"1\" name=\"類股\"/></group_list>\n<block_list>\n"
           "<block id=\"1\" name=\"ST\" commo=\"ST\" sector=\"1\" group=\"1\">\n"
           "<class regex=\"[0-9]{4}\" id=\"1\" name=\"ST\" type=\"股票\" openclose=\"1\" decimal=\"2\"/>\n"
           "</block>\n</block_list>\n</root>\n";
}

tagV6_STK_INFO Info(const char* market, const char* code)
{
    tagV6_STK_INFO info{};
    WriteCp950Field(info.szMarket, market);
    WriteCp950Field(info.szClass, "ST");
    WriteCp950Field(info.szName, code);
    WriteCp950Field(info.szCode, code);
    info.nOpenDate = info.nTradeDate = kTradeDate;
    info.nOpenTime = 90000;
    return info;
}

// A store over a temporary installation with the markets "TW" and "TO", their order books, and
// the driver link wired to it, made once.
struct CDriverWorld {
    CDriverWorld()
    {
        for (const char* market : {"TW", "TO"}) {
            install.WriteConfig(market, MarketConfig(market));
            std::filesystem::create_directories(install.DataFolder() + market);
        }
        store = std::make_unique<CTestStore>(
            install, std::vector<tagMARKET_INFO>{MakeMarketRow("TW", "上市", "", ""), MakeMarketRow("TO", "上櫃", "", "")});
        for (const char* market : {"TW", "TO"}) {
            markets.push_back(std::make_unique<CStoreDriverMarket>(**store, store->Market(market)));
            driverStore.m_driverMarkets[market] = markets.back().get();
        }
        host.m_strInstallDir = install.Path();
        drv.SetStore(&driverStore);
        drv.SetHost(&host);
        drv.SetV6Host(&v6);
        const std::vector<tagV6_STK_INFO> list = {Info("TW", "2330"), Info("TW", "2303"), Info("TO", "6488")};
        drv.OnStkListV6(static_cast<int>(list.size()), reinterpret_cast<const BYTE*>(list.data()),
                        static_cast<int>(list.size() * sizeof(tagV6_STK_INFO)));
        // The first-generation runs name their securities by these indices.
        store->Market("TW").SetCfgString(1, "2330");
        store->Market("TW").SetCfgString(2, "2303");
    }
    CTempInstall install;
    CTestHisLink link;
    std::unique_ptr<CTestStore> store;
    std::vector<std::unique_ptr<CStoreDriverMarket>> markets;
    CFakeDriverStore driverStore;
    CFakeDriverHost host;
    CQuoteTestV6Host v6;
    CSTKDRV drv;
    // The commands the handlers answer with go to a channel that was never opened.
    CInstalledObject<CStkDrvComm> channel;
    CInstalledObject<CStkDrvData> packets;
};

}  // namespace

int FuzzDriverLink(const std::uint8_t* data, std::size_t size)
{
    static CDriverWorld world;
    std::vector<BYTE> payload(data, data + size);  // the channel's own copy, as the link gets it
    const int length = static_cast<int>(payload.size());
    CDriverPacketCheck::CheckCommand(payload.data(), length);
    if (!CDriverPacketCheck::CheckPacket(payload.data(), length).empty()) return 0;
    const auto type = ReadWire<std::int32_t>(payload.data());
    const tagDRV_PACKET packet = CStkDrvData::MakePacket(payload.data(), length);
    if (type == DRV_PKT_V6_QUOTE || type == DRV_PKT_V6_FILE)
        world.drv.OnDriverDataV6(packet.dwMessageCode, packet);
    else if (type >= DRV_PKT_QUOTE_DATA && type <= DRV_PKT_OWN_DATA)
        world.drv.OnDriverData(packet.dwMessageCode, packet);
    else if (type >= DRV_PKT_PACKAGE_FIRST && type <= DRV_PKT_PACKAGE_LAST)
        world.drv.OnPackagePacket(type, payload.data() + 4, length - 4);
    // What the decoders told the windows and asked the user goes, so nothing builds up.
    PumpWaitingMessages();
    GetRecordingUiSink().Clear();
    world.v6.m_posted.clear();
    world.v6.m_sent.clear();
    return 0;
}
