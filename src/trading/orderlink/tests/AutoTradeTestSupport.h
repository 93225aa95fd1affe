// What the auto-trade tests share: a host of fake chart views (each a security and its
// formula lines) and a clock that moves only when told; the client's end of the channel in
// this process (slot 3 of this process's table, recording every payload); and a wait that lets
// the main thread's messages through.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/UiService.h"
#include "quotedriver/ProcessComm.h"
#include "quotedriver/ProcessTable.h"
#include "trading/orderlink/AutoTradeHost.h"
#include "trading/orderlink/PluginComm.h"
#include "trading/orderlink/OrderClientMessages.h"
#include "trading/orderlink/PlugAutoTrade.h"

// Lets the main thread's messages through until done() holds; false after the time-out.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 20000);

class CFakeAutoTradeHost : public CAutoTradeHost {
public:
    struct tagVIEW {
        StkHandle stk;
        std::vector<tagSTRATEGY_GROUP> groups;
    };

    // A view of a security (its label as its code) with these groups.
    tagVIEW& AddView(const std::string& label, std::vector<tagSTRATEGY_GROUP> groups)
    {
        auto view = std::make_unique<tagVIEW>();
        view->stk = std::make_shared<CStk>();
        view->stk->SetCode(label);
        view->groups = std::move(groups);
        m_views.push_back(std::move(view));
        return *m_views.back();
    }
    static const CWnd* Handle(const tagVIEW& view) { return reinterpret_cast<const CWnd*>(&view); }

    std::vector<const CWnd*> GetChartViews() const override
    {
        std::vector<const CWnd*> views;
        for (const auto& view : m_views)
            views.push_back(Handle(*view));
        return views;
    }
    StkHandle GetViewStk(const CWnd* view) const override { return Find(view)->stk; }
    std::vector<tagSTRATEGY_GROUP> GetStrategyGroups(const CWnd* view) const override { return Find(view)->groups; }
    bool IsQuoteLoggedIn() const override { return m_bLoggedIn; }
    std::string GetQuoteUser() const override { return m_strUser; }
    std::string GetQuotePassword() const override { return m_strPassword; }
    bool HasRight(int id, const std::string& value) const override
    {
        const auto found = m_rights.find(id);
        return found != m_rights.end() && found->second == value;
    }
    time32_t GetClockTime() const override { return m_tNow; }
    CStkData* GetStore() const override { return nullptr; }
    void RedrawQuoteList() override { ++m_nRedraws; }

    bool m_bLoggedIn = true;
    std::string m_strUser = "trader";
    std::string m_strPassword = "pa\"ss<1>";
    std::map<int, std::string> m_rights{{PLUG_AUTOTRADE::kRightId, "2"}};
    time32_t m_tNow = 1700000000;
    int m_nRedraws = 0;

private:
    const tagVIEW* Find(const CWnd* handle) const { return reinterpret_cast<const tagVIEW*>(handle); }
    std::vector<std::unique_ptr<tagVIEW>> m_views;
};

// The order client's end of the channel, in this process.
class CClientEnd : public CProcessComm {
public:
    struct tagRECEIVED {
        int nCode;
        int nLength;  // of the whole payload
        std::string strText;  // UTF-8
    };

    ~CClientEnd() override { MyRelease(); }

    bool Join()
    {
        SetAllowedPeer(GetCurrentProcessId());
        return MyInit(ProcessTableName(GetCurrentProcessId()), ProcessLockName(GetCurrentProcessId()),
                      CPluginComm::kClientSlot) == 1;
    }
    // A client message (code 1001) to the program's slot.
    void SendMessage(const std::string& text)
    {
        const std::string payload = CPluginComm::MakePayload(kClientMessageCode, Utf8ToCp950(text));
        SendData(payload.data(), static_cast<int>(payload.size()), kPluginChannelSlot);
    }
    bool WaitFor(std::size_t count, int timeoutMs = 20000)
    {
        std::unique_lock guard(m_lock);
        return m_changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return m_received.size() >= count; });
    }
    std::vector<tagRECEIVED> Received()
    {
        std::lock_guard guard(m_lock);
        return m_received;
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const tagRECEIVED& r : Received())
            texts.push_back(r.strText);
        return texts;
    }
    void Clear()
    {
        std::lock_guard guard(m_lock);
        m_received.clear();
    }

protected:
    void OnData(const void* data, int length, int) override
    {
        tagORDER_CLIENT_HEAD head{};
        std::memcpy(&head, data, sizeof head);
        std::lock_guard guard(m_lock);
        m_received.push_back({head.nCode, length,
                              Cp950ToUtf8(std::string_view(static_cast<const char*>(data) + sizeof head,
                                                           static_cast<std::size_t>(head.nLength)))});
        m_changed.notify_all();
    }
    void OnPeerChanged(int) override {}

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<tagRECEIVED> m_received;
};

// A formula line group: a formula whose source has the output lines, and their samples.
inline tagSTRATEGY_GROUP Group(int chart, DWORD id, const std::string& name, const std::string& source,
                               std::vector<tagSTRATEGY_SERIES> series = {})
{
    return {chart, id, name, source, std::move(series)};
}

// A manager over the fake host whose channel is open to the client's end in this process: the
// client said LoadDll (its start sequence is received and cleared) and logged in.
class CAutoTradeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        m_manager.SetHost(&m_host);
        ASSERT_TRUE(m_manager.OpenChannel());
        m_manager.GetChannel().AcceptClient(GetCurrentProcessId());
        ASSERT_TRUE(m_client.Join());
        ASSERT_TRUE(PumpUntil([&] { return SlotReceives(CPluginComm::kClientSlot); }));
    }
    void TearDown() override { GetRecordingUiSink().Clear(); }

    bool SlotReceives(int slot)
    {
        tagPROCESS_TABLE table{};
        return m_manager.GetChannel().CopyProcessInfo(&table, 0) == 1 && table.slots[slot].dwWnd != 0;
    }
    // The client's start: LoadDll, its start sequence (five messages without the futures market),
    // the login and its reply.
    void OpenAndLogIn()
    {
        Feed("<WISPTRADER><Order action=\"LoadDll\" value=\"y\"/></WISPTRADER>");
        Feed("<WISPTRADER><Order action=\"Login\" value=\"t\"/></WISPTRADER>");
        ASSERT_TRUE(m_client.WaitFor(6));
        m_client.Clear();
    }
    void Feed(const std::string& text) { m_manager.OnClientMessage(text); }
    // Everything the client got until now: the answer to a look-up of this call's own id, for a
    // label on no chart, marks the end (the channel delivers in order).
    std::vector<std::string> Settle()
    {
        const std::string id = "settle" + std::to_string(++m_nSettles);
        Feed("<WISPTRADER><Order action=\"LookStrategyConn\" ID=\"" + id + "\" posname=\"-\" stkLabel=\"-\"/></WISPTRADER>");
        const std::string marker = FormatLookStrategyConnAnswer(id, "", "-", "-", false);
        EXPECT_TRUE(PumpUntil([&] {
            const auto texts = m_client.Texts();
            return !texts.empty() && texts.back() == marker;
        }));
        std::vector<std::string> texts = m_client.Texts();
        texts.pop_back();
        m_client.Clear();
        return texts;
    }

    CFakeAutoTradeHost m_host;
    PLUG_AUTOTRADE m_manager;
    CClientEnd m_client;
    int m_nSettles = 0;
};
