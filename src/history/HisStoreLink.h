// CHisStoreLink: the history store's answer to what the market data model asks of it (order
// books, stored bars, extended day data, the tick store of each market, a security's ticks of
// today or of the recalled day, the bars built from them and the trading days of minute bars,
// the store's start-up and shut-down, the recall files and the writer around its resets). The program makes one, installs it with
// SetStkHisLink for the run and removes it before the writer goes. The writer must outlive the
// link; the calls are as thread-safe as the stores behind them.
#pragma once

#include "history/EntrustLink.h"

class CTickStore;
class CTickWriter;

class CHisStoreLink : public CEntrustLink {
public:
    explicit CHisStoreLink(CTickWriter& writer) : m_writer(writer) {}
    CHisStoreLink(const CHisStoreLink&) = delete;
    CHisStoreLink& operator=(const CHisStoreLink&) = delete;

    std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle& stk, int kind, int count) override;
    std::vector<StkTickPrice> LoadDayTickPrices(const StkHandle& stk) override;
    int FillAuxDailySeries(const StkHandle& stk, const CStkHisData& dayBars) override;
    bool SaveStoredHisData(const StkHandle& stk, const CStkHisData& bars) override;
    std::unique_ptr<CStkHisData> BuildTickBars(const StkHandle& stk, int kind, int seconds) override;
    // The trading day and its reference time of every bar.
    std::vector<std::pair<int, int>> FixMinuteBarTimes(const StkHandle& stk, CStkHisData& bars) override;

    void OpenTickStore(CStkMarket& market) override;
    void DropStkTicks(const StkHandle& stk) override;
    bool AppendTick(const StkHandle& stk, const stg::struTICK& tick) override;

    bool OpenGlobalTables(CStkData& store) override;
    void StartPurgeThread(CStkData& store) override;
    void StopPurgeThread() override;
    bool OpenAllHisFiles(CStkData& store, const std::string& lastBuild) override;
    void CloseAllHisFiles(CStkData& store) override;
    void ResetMarketsRealtime(CStkData& store, int which) override;
    void OpenRecallFiles(CStkData& store, int day) override;
    void StopTickWriter() override;
    void StartTickWriter() override;
    void ShutdownTickWriter() override;
    void MoveTickStoreDate(CStkMarket& market, int tradeDate) override;
    void ClearStkTicks(CStkMarket& market, const StkArray& stks) override;
    void ResetTickStore(CStkMarket& market) override;

private:
    static CTickStore* TickStoreOf(const CStk& stk);

    CTickWriter& m_writer;
};
