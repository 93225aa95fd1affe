// The executor's tests: the order link's fixture (installation folder, registry store, trading
// data, a wall clock that stands still) with a conditional-order manager over DATA\tc.db, one
// contract TXF1 (quote label TXF1Q, 10 units a lot, margin 0.1: leverage 10) with its order
// defaults, a logged-in slot 0 whose positions came, and a pane that records what the executor
// asks of it. Its sends take scripted results or, without any, go to the slot's real link.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "trading/orderlink/tests/OrderLinkFixture.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "trading/broker/autotrade/AutoTradeExecutor.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/autotrade/TrustPrices.h"
#include "trading/orderlink/AutoTradeLog.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"

class CRecordingAutoTradePane : public CAutoTradePane {
public:
    // A scripted result that throws instead.
    static constexpr int kThrow = 1000;

    bool IsPaneVisible() const override { return visible; }
    void ShowPane() override { visible = true; ++shown; }
    void PostAutoTradeRun() override { ++posted; }
    std::deque<tagAUTOTRADE_QUEUED>& GetAutoTradeQueue() override { return queue; }
    void SetAutoOrderPending(int tradeId) override { pending.push_back(tradeId); }
    void AddMessage(const std::string& text, bool bShow) override { messages.emplace_back(text, bShow); }
    void ShowErrorBox(const std::string& caption, const std::string& text) override
    {
        boxes.push_back(caption + ": " + text);
    }
    void PlayAlertSound(const std::string& file) override { sounds.push_back(file); }
    int SendOrder(int nSlot, const tagAUTOTRADE_SEND& order) override
    {
        sends.push_back(order);
        if (results.empty())
            return SendOnOrderLink(nSlot, order);
        const int result = results.front();
        results.pop_front();
        if (result == kThrow)
            throw std::runtime_error("send");
        return result;
    }
    const CTrustOrderSettings& GetOrderSettings() const override { return settings; }
    CTrustPrices& GetPrices() override { return prices; }

    bool visible = true;
    int shown = 0;
    int posted = 0;
    std::deque<tagAUTOTRADE_QUEUED> queue;
    std::vector<int> pending;
    std::vector<std::pair<std::string, bool>> messages;
    std::vector<std::string> boxes;
    std::vector<std::string> sounds;
    std::vector<tagAUTOTRADE_SEND> sends;
    std::deque<int> results;
    CTrustOrderSettings settings;
    CTrustPrices prices;
};

class CAutoTradeFixture : public COrderLinkFixture {
protected:
    static constexpr const char* kTime = "0315 10:00:00";

    CAutoTradeFixture()
    {
        m_clock.SetLocal(2024, 3, 15, 10, 0, 0);
        std::filesystem::create_directory(m_folder / "DATA");
        manager = std::make_unique<CInstalledObject<CTCManager>>(table);
        (*manager)->OpenDatabase();
        SetConfigs({Config("TF", "TXF1", "0", "2")});
        CVarietyInfo contract;
        contract.Label = "TXF1";
        contract.Jysdm = "TF";
        contract.Unit = 10;
        contract.Touji = 0.1;
        contract.wispLabel = "TXF1Q";
        (*m_data)->AddContract(contract);
        CTrustAccount& account = Account(0);
        account.loggedIn = true;
        account.positionsReceived = true;
        account.companyID = "Co";
        account.clientID = "C1";
        account.funds.Kys = 300000;
        account.funds.Dnl = 1000000;
        stock->SetCode("TXF1Q");
        SetQuote(7, 1000);
        pane.prices.SetPriceSteps({{"TXF", 5}});
    }

    static CVarietyConfig Config(const std::string& jysdm, const std::string& label, const std::string& closeMode,
                                 const std::string& priceDiff)
    {
        CVarietyConfig config;
        config.jysdm = jysdm;
        config.label = label;
        config.defaultWtsl = "1";
        config.defaultPercentLoss = "2";
        config.defaultPercentSplus = "2";
        config.defaultLossDiff = CVarietyConfig::kIgnored;
        config.defaultSplusDiff = CVarietyConfig::kIgnored;
        config.closeMode = closeMode;
        config.priceDiff = priceDiff;
        return config;
    }
    void SetConfigs(std::vector<CVarietyConfig> configs) { ASSERT_TRUE((*manager)->SaveVarietyConfigs(configs)); }
    void SetQuote(int field, float value) { SetReportFloat(stock->GetReport(), field, value); }
    CKeepingInfo& AddPosition()
    {
        auto position = std::make_unique<CKeepingInfo>();
        position->Jysdm = "TF";
        position->Label = "TXF1";
        Account(0).positions.push_back(std::move(position));
        return *Account(0).positions.back();
    }
    // An alert's order for TXF1 at 1000, no margin limits in the way.
    tagAUTOTRADE_ORDER Order() const
    {
        tagAUTOTRADE_ORDER order;
        order.stock = stock;
        order.stockLabel = "TFTXF1Q";
        order.enterFixedVol = 3;
        order.maxOPI = 100;
        order.maxOPITotal = 100;
        order.optionWtjg = 1000;
        order.tradeId = 7;
        return order;
    }
    void Run(const tagAUTOTRADE_ORDER& order)
    {
        executor.OnAutoTradeOrder(order);
        executor.OnAutoTradeRun();
    }
    std::vector<tagAUTOTRADE_LOG> LogRows()
    {
        std::vector<tagAUTOTRADE_LOG> rows;
        EXPECT_TRUE((*manager)->LoadAlertLog(rows, "20240315", "20240315"));
        return rows;
    }
    // "lots openClose price" of each send.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const tagAUTOTRADE_SEND& send : pane.sends)
            sent.push_back(send.lots + " " + send.openClose + " " + send.price);
        return sent;
    }

    CTradeCommandTable table;
    std::unique_ptr<CInstalledObject<CTCManager>> manager;
    std::shared_ptr<CStk> stock = std::make_shared<CStk>();
    CRecordingAutoTradePane pane;
    CAutoTradeExecutor executor{pane};
};
