// CRadarBatchSteps: the movement radar's part of each batch of real-time quotes that the driver
// link decodes (its entries radarBatchStart, radarTick and radarBatchEnd). First the batch
// counters are zeroed. Each live tick feeds the strength tracker (a security of the market
// set's blocks that traded before today) and, when it comes less than 70 seconds after the
// security's previous tick and the security is no index, the watch-list set and then the market
// set, each while running and watching the security. After the batch the market set, the
// tracker and the watch-list set, in that order, tell their windows of the new hits, and a set
// that pops up posts its command to the main window: once per batch, only after new hits.
// The windows join Entries(). The sets and the tracker must outlive this object.
// User-interface thread only.
#pragma once

#include <string>

#include "foundation/JoinList.h"
#include "quotedriver/DriverLinkEntries.h"

class CRadarArray;
class CRadarMini;

struct tagRADAR_WINDOW_ENTRIES {
    // A set's hit window (by list kind): the batch's count of new hits, and whether the set's
    // command to show the window is posted after; it refreshes.
    CJoinList<void(int listKind, int newHits, bool popsUp)> showNewHits;
    // The strength-tracking window refreshes.
    CJoinList<void()> refreshTracker;
};

class CRadarBatchSteps {
public:
    static constexpr UINT kMarketRadarCommand = 33071;  // "異動雷達": opens the market set's window
    static constexpr UINT kWatchRadarCommand = 33081;   // "火眼監盤": opens the watch-list set's window
    static constexpr time32_t kScanGapSeconds = 70;     // a longer gap since the previous tick is no move

    CRadarBatchSteps(CRadarArray& marketSet, CRadarArray& watchSet, CRadarMini& tracker);
    CRadarBatchSteps(const CRadarBatchSteps&) = delete;
    CRadarBatchSteps& operator=(const CRadarBatchSteps&) = delete;

    // Joins (and leaves) the driver link's radar entries under the name at the place.
    void JoinLink(tagDRV_LINK_ENTRIES& link, const std::string& name, int place);
    static void LeaveLink(tagDRV_LINK_ENTRIES& link, const std::string& name);

    void OnBatchStart();
    void OnTick(const tagDRV_RADAR_TICK& tick);
    void OnBatchEnd(HWND mainWnd);

    tagRADAR_WINDOW_ENTRIES& Entries() { return m_entries; }

private:
    void EndSet(CRadarArray& set, UINT command, HWND mainWnd);

    CRadarArray& m_market;
    CRadarArray& m_watch;
    CRadarMini& m_tracker;
    tagRADAR_WINDOW_ENTRIES m_entries;
};
