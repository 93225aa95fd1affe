// Receiving end to end: the frame core connects the real driver program through its connect
// command, the simulated market's quotes reach a quote list on the shared document, and the
// stop command ends the link after the driver's answer, and the driver with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FrameTestSupport.h"
#include "app/MarketInfos.h"
#include "app/shell/FrameDriverHost.h"
#include "foundation/FileHelpers.h"
#include "platform/sys/Process.h"
#include "platform/sys/SyncApi.h"
#include "quotedriver/StkDataDriverStore.h"

namespace {

namespace fs = std::filesystem;

constexpr ULONGLONG kPatienceMs = 60000;  // a loaded machine may be slow; nothing waits this long when sound

// Lets the messages through until done, or gives up after the patience.
bool PumpUntil(const std::function<bool()>& done)
{
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (!done()) {
        if (GetTickCount64() > deadline) return false;
        DispatchWaitingMessages();
        Sleep(5);
    }
    return true;
}


class CConfiguredInstall : public CTempInstall {
public:
    CConfiguredInstall()
    {
        // The simulated market's classes: "0" its index, "1" its stocks.
        WriteConfig("TW", MakeConfigXml("label=\"TW\" shortname=\"市\" name=\"上市\" static=\"0\"", {"9:00-13:30"},
                                        {{"0", ".+", "指數", 1}, {"1", ".+", "股票", 1}}));
        fs::create_directories(DataFolder() + "TW");
        fs::create_directories(Path() + "/System");
        fs::copy_file(LWSHELL_DRIVER, Path() + "/System/ZVSTKDRV.EXE");
    }
};

class ReceiveEndToEnd : public ::testing::Test {
protected:
    ReceiveEndToEnd()
    {
        SetAppDir(m_install.Path());
        m_definitions.Infos = m_store.Rows();
        m_wnd.CreateEx(0, "", "frame", 0, 0, 0, 0, 0, nullptr, 0);
        m_core.Attach(m_wnd.GetSafeHwnd());
        m_store->SetNotifyWindow(m_wnd.GetSafeHwnd());
        m_doc = std::make_unique<CStkDoc>();
        m_core.SetDocument(m_doc.get());
        m_link->SetStore(&m_driverStore);
        m_link->SetHost(&m_host);
        m_link->SetV6Host(&m_host);
        auto* list = new CFakeQuoteList;
        CCreateContext context;
        context.m_pCurrentDoc = m_doc.get();
        list->CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0, &context);
        m_list = list;
    }
    ~ReceiveEndToEnd() override
    {
        m_link->Stop();
        m_link->SetHost(nullptr);
        m_link->SetV6Host(nullptr);
        m_link->SetStore(nullptr);
        m_list->DestroyWindow();
        m_wnd.DestroyWindow();
        SetAppDir("");
    }

    CConfiguredInstall m_install;
    CTestHisLink m_hisLink;
    CTestStore m_store{m_install, {MakeMarketRow("TW", "上市", "", "", "1A0001"),
                                   MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")}};
    CMarketInfos m_definitions;
    CStkDataDriverStore m_driverStore{*m_store, m_definitions};
    CInstalledObject<CGlobalSettings> m_settings;
    CInstalledObject<CTickWriter> m_writer;
    CInstalledObject<CSTKDRV> m_link;
    CInstalledObject<CStkDrvData> m_packets;
    CInstalledObject<CStkDrvComm> m_comm;
    CMainFrameCore m_core{*m_store, *m_writer, *m_link, *m_packets};
    CFrameDriverHost m_host{m_core, *m_store};
    CCoreWnd m_wnd{m_core};
    std::unique_ptr<CStkDoc> m_doc;
    CFakeQuoteList* m_list = nullptr;  // deletes itself
};

TEST_F(ReceiveEndToEnd, TheConnectCommandBringsQuotesAndTheStopCommandEndsTheDriver)
{
    ::SendMessage(m_wnd.GetSafeHwnd(), WM_COMMAND, CMainFrameCore::kConnectCommand, 0);
    ASSERT_EQ(m_link->m_bReceiving, 1);
    const DWORD driver = m_link->GetDriverPid();
    ASSERT_NE(driver, 0u);
    const bool quoted = PumpUntil([&] {
        for (const tagRECEIVED& r : m_list->received)
            if (r.message == WM_QUOTE_UPDATE && !r.list.empty()) return true;
        return false;
    });
    ASSERT_TRUE(quoted);
    EXPECT_NE(m_store->FindStkById("TW2330"), nullptr);

    ::SendMessage(m_wnd.GetSafeHwnd(), WM_COMMAND, CMainFrameCore::kDisconnectCommand, 0);
    EXPECT_EQ(m_link->m_bReceiving, 1);  // until the driver says whether it downloads
    EXPECT_TRUE(PumpUntil([&] { return m_link->m_bReceiving == 0; }));
    EXPECT_TRUE(PumpUntil([&] { return !CProcess::IsAlive(driver); }));
}

}  // namespace
