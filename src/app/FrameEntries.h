// tagFRAME_ENTRIES: what the main frame tells or asks of the parts whose owners join these lists
// when they land, each under its own name at its start-up place (EStartupPlace, from kMainFrame
// on: the frame core installs its entries as the program's tagFRAME_ENTRIES while it lives); a
// list nobody joined does nothing. User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "foundation/JoinList.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

struct tagFRAME_ENTRIES {
    // Every loaded plug-in hears that data of the kind changed.
    CJoinList<void(WPARAM kind)> notifyPlugins;
    // The windows that follow one security through each quote batch (the tick list, the two
    // market-profile charts) refresh when theirs is in it.
    CJoinList<void(const StkArray& changed)> refreshQuoteWindows;
    // The alert window repaints its list; false while it is busy (the next flush asks again).
    CJoinList<bool()> repaintAlertList;
    // The auto-trade plug-in manager: positions of its strategy links (every 10 s), a check that
    // the order client still runs (every 3 s), links closed that were silent too long while no
    // quote login holds, the contract month it last announced (0 none; the first joiner's
    // answer) and what it sends to the order client.
    CJoinList<void()> sendStrategyPositions;
    CJoinList<void()> checkOrderClient;
    CJoinList<void(time32_t now)> closeSilentStrategyLinks;
    CJoinList<int()> getContractMonth;
    CJoinList<void(int month)> setContractMonth;
    CJoinList<void(int code, const std::string& text)> sendToOrderClient;
    // The extended and cross-section data of a day (local midnight) recomputed.
    CJoinList<void(time32_t day)> recalcExtData;
    // The status information window's quote counters (newQuote: a quote notification).
    CJoinList<void(bool newQuote)> updateQuoteCount;
    // The importers of the driver's data files (kinds 0, 1, 3 to 5, 8 to 11): the result the
    // driver is answered with, above 0 when the file was imported. The first joiner that
    // answers other than 0 ends the walk (an importer answers 0 for a kind it does not take).
    CJoinList<int(int kind, const std::string& path, int option)> importDataFile;
    // The auto-trade manager shuts down (the quote login ended, receiving stopped, the program
    // closes); the loaded plug-ins are stopped and unloaded.
    CJoinList<void()> shutdownAutoTrade;
    CJoinList<void()> unloadPlugins;
    // The modified stores besides the formula library and the drawings saved at the close
    // (alerts, parameter sets).
    CJoinList<void()> saveModifiedStores;
    // The application's reload broadcast to the plug-ins and views (no security: all of them).
    CJoinList<void()> broadcastReload;
    // The plug-in manager: the plug-in of the list index opened, and a plug-in's message.
    CJoinList<void(int index)> openPlugin;
    CJoinList<void(WPARAM, LPARAM)> handlePluginMessage;
    // The best-trade-system window opened on the security a chart asked for.
    CJoinList<void(const StkHandle& stk)> openTradeSystemTest;
};
