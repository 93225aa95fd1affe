// CRadarArray: one movement-radar rule set with the hits it found (CRadarItem, owned, in the
// order found, which is time order) and the blocks it monitors (the market data store's). Its
// rules are its option section's record (tagRADAR_OPTIONS), read where they stand so that the
// options take effect at once; the record must outlive the set. Running starts as the record's
// "AutoRun" and is never stored. The hits and the monitored blocks are kept in the set's file
// in the User folder, "Radar.RDR" (the market set) or "RadarZXG.RDR" (the watch-list set).
// The market set answers the store's blocks (CBlockRadarLink) about the radar flag 0x80.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/BlockRadarLink.h"
#include "alerts/RadarItem.h"
#include "alerts/RadarTick.h"
#include "foundation/BaseArray.h"
#include "foundation/UserDataFile.h"
#include "settings/OptionRecords.h"

class CStkBlock;

class CRadarArray : public CBaseArray, public CBlockRadarLink {
public:
    static constexpr int kMarketList = 0;  // "異動雷達": the securities of the monitored blocks
    static constexpr int kWatchList = 1;   // "火眼監盤": the self-selected block
    static constexpr const char* kMarketFile = "Radar.RDR";
    static constexpr const char* kWatchFile = "RadarZXG.RDR";
    static constexpr const char* kWatchListName = "自選股";
    static constexpr const char* kVersionName = "異動雷達";  // names the file in the version message

    // userFolder ends with a separator.
    CRadarArray(int listKind, tagRADAR_OPTIONS& rules, const std::string& userFolder);

    // 1 when the file was read (the monitored blocks found in the store are taken and their
    // securities flagged; hits older than the cut-offs or of securities gone are left out, which
    // marks the set modified); 0 when it is missing, of another kind, newer or damaged (the hits
    // read before the damage stay). The messages are the shared file messages.
    int Load();
    // Writes the whole file when the set is modified and clears the mark; 1, or 0 (after the
    // message, the mark kept) when it cannot be written. A file that failed to load is set
    // aside as ".err" first.
    int Save();
    const std::string& GetPath() const { return m_file.GetPath(); }

    CRadarItem* GetHit(int index) const { return dynamic_cast<CRadarItem*>(GetAt(index)); }
    void AddHit(const StkHandle& stk, time32_t time, int kind, float value);
    // Deletes the hits stamped before today's 00:00 local time.
    void RemoveBeforeToday();

    // Tests the tick against the rules and adds a hit for each rule met.
    void Scan(const tagRADAR_TICK& tick);

    const std::vector<CStkBlock*>& GetBlocks() const { return m_blocks; }
    // The monitored blocks become these: the old blocks' securities lose the radar flag, the new
    // ones' get it, and the set is marked modified.
    void MonitorBlocks(std::vector<CStkBlock*> blocks);
    bool IsBlockMonitored(const CStkBlock* block) const override;
    // Whether a monitored block other than the excluded one (null: none) holds the security.
    bool IsStockMonitored(const CStkBlock* excluded, const StkHandle& stk) const;
    bool IsStockMonitored(const StkHandle& stk) const override { return IsStockMonitored(nullptr, stk); }
    void MarkMonitoredStocks() const;
    void UnmarkMonitoredStocks() const;

    int GetListKind() const { return m_nListKind; }
    const std::string& GetListName() const { return m_strListName; }
    tagRADAR_OPTIONS& GetRules() const { return m_rules; }

    int m_bRunning;
    int m_bModified = 0;      // hits or blocks changed since the file was written
    int m_nBatchNewHits = 0;  // hits added during the current quote batch

private:
    void ReadFile(CArchive& ar, UINT version);
    void ReadBlocks(CArchive& ar, ULONGLONG& left);
    void ReadHits(CArchive& ar, UINT version, ULONGLONG& left);
    void WriteFile(CArchive& ar) const;

    int m_nListKind;
    tagRADAR_OPTIONS& m_rules;
    std::string m_strListName;
    std::vector<CStkBlock*> m_blocks;
    CUserDataFile m_file;
};
