// tagDRV_LINK_ENTRIES: the owners of data the driver link receives that the link cannot reach
// itself: the self-defined data store (the "Sys_" series of order statistics), the
// information-mine manager and browser, the trade plug-in manager, the program's registry
// importer, the data-package installer, the movement radar and the internet quote client. Each owner joins the lists it serves under its own
// name at its start-up place (CSTKDRV::Entries()); a list nobody joined means no owner: the link
// keeps what belongs to the market data and logs the rest. Called on the user-interface thread
// only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/JoinList.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/DriverPackets.h"

// One point of a self-defined data series.
struct tagSELF_DATA_POINT {
    time32_t time;
    float value;
};

// An information-mine message for the information browser.
struct tagINFO_MINE_MESSAGE {
    std::string strLabel;    // market code and code
    StkHandle stk;           // null when the store has no such security
    DWORD dwValue = 0;       // the browser's item value
    std::string strText;
};

// A new trade or price of a security whose market's ticks are followed live (the market's
// back-fill flag), for the movement radar: the security's quote record already holds it; the
// values are those of the record before it.
struct tagDRV_RADAR_TICK {
    StkHandle stk;
    time32_t time = 0;          // the trade's time
    time32_t prevTickTime = 0;  // the security's previous tick time (CStk::GetRadarScanTime)
    float prevLast = 0;
    float prevBid1 = 0;
    float prevAsk1 = 0;
    float prevHigh = 0;
    float prevLow = 0;
    float prevVolume = 0;       // the day's total volume
    int nDirection = 0;         // 128 a buy at the ask, 0 a sell at the bid
};

// One security as the internet quote client names it: the market flag (0x10 Shanghai, 0x20
// Shenzhen) plus its kind (0 an index, 1 class 1 or 3, 2 class 2, 3 other), and the six-character
// code, no terminator.
struct tagDRV_INET_ITEM {
    BYTE bFlags = 0;
    char szCode[6] = {};
};

// The index futures' contract keys, in the order of the months handed on.
constexpr std::array<const char*, 8> kContractMonthKeys = {"FITX1", "FITX2", "FIMTX1", "FIMTX2",
                                                           "FITE1", "FITE2", "FITF1",  "FITF2"};
using ContractMonths = std::array<int, kContractMonthKeys.size()>;

struct tagDRV_LINK_ENTRIES {
    // The self-defined data store. findSelfData: whether the series of that name (any case)
    // exists; its buffer then holds one-minute points, the security's points are loaded when it
    // holds none, and lastPoint is the time of its last point (0 without points).
    // The first joiner that has the series answers.
    CJoinList<bool(const std::string& name, const StkHandle& stk, time32_t& lastPoint)> findSelfData;
    // Appends a series of kind 3 with one-minute points of the security; false when refused
    // (the first joiner that takes it keeps it).
    CJoinList<bool(const std::string& name, const std::string& description, const StkHandle& stk)> addSelfData;
    // Writes the store's file, the previous one kept as ".BAK".
    CJoinList<bool()> saveSelfData;
    // Sets the points (overwriting a point of the same time) and writes the security's points.
    CJoinList<void(const std::string& name, const StkHandle& stk, const std::vector<tagSELF_DATA_POINT>& points)>
        storeSelfData;

    // Opens the information-mine store of a security code (data and user files); an open one is
    // shared and not read again. Stores stay open for the run.
    CJoinList<void(const std::string& code)> openInfoMine;
    // Attaches a copy of the text to the label's store and shows it in the information browser.
    CJoinList<void(const tagINFO_MINE_MESSAGE& message)> showInfoMineMessage;

    // The trade plug-in manager builds its "CurMonth" order message from the months (0: none).
    CJoinList<void(const ContractMonths& months)> sendContractMonths;

    // Applies a registry script to the program's own key, checked whole first; false when it
    // was refused (nothing is then changed). The first joiner that applies it ends the walk.
    CJoinList<bool(const std::string& path)> importRegistryScript;

    // The data-package installer queues a downloaded package (each once). Without it no package
    // is asked for, so that nothing piles up unread in the download folder.
    CJoinList<void(const tagDRV_PACKAGE& package)> addDownloadPackage;

    // A reset of the exchange-rate market "WH": the formula runs' request times are forgotten,
    // so that their next evaluation asks again.
    CJoinList<void()> clearFormulaRequestTimes;

    // The movement radar's steps in a batch of real-time quotes: before its first record, for
    // each live tick (before the security's previous tick time moves on to it), and after the
    // batch, with the main window its commands go to (null: none).
    CJoinList<void()> radarBatchStart;
    CJoinList<void(const tagDRV_RADAR_TICK& tick)> radarTick;
    CJoinList<void(HWND mainWnd)> radarBatchEnd;

    // The internet quote client of receive source 2, joined by its receiver registration: ends
    // its connections and its window, shows the window, and takes a data request for one
    // security (the kind and count as RequestStkData was given them).
    CJoinList<void()> stopInternetSource;
    CJoinList<void()> showInternetReceiver;
    CJoinList<void(const tagDRV_INET_ITEM& item, int kind, int count)> requestInternetData;
};
