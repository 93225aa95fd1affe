// The places of the program's start-up, in the order it runs them. A subsystem joins the
// start-up (AddStartupStep) and the entry lists of the store, the frame, the close and the
// driver link (CJoinList) at the place of its own work, so every list runs its joiners in one
// order and the close undoes them in the reverse one. The gaps leave room: a step that must run
// just after a named one takes that place + 1.
#pragma once

namespace EStartupPlace {

constexpr int kInstallation = 100;     // the folder's lock, the unclean-exit marker, the driver, the block file
constexpr int kSettings = 200;         // settings, upgrades, the workspace, templates, options, colours
constexpr int kStartupPassword = 300;
constexpr int kSplash = 400;
constexpr int kOptionData = 500;       // option lists' settings and previous volumes
constexpr int kFormulaLibrary = 600;
constexpr int kMarketStore = 700;      // the store starts; its own lists are joined before it
constexpr int kStoreLinks = 800;       // the store is up: formula data, reload broadcast
// The user stores, in the order they load.
constexpr int kUserStorePatterns = 900;
constexpr int kUserStoreConditions = 910;
constexpr int kUserStoreExtData = 920;
constexpr int kUserStoreSelfData = 930;
constexpr int kUserStoreAccounts = 940;
constexpr int kUserStoreAlerts = 950;
constexpr int kUserStoreDrawings = 960;
constexpr int kUserStoreParams = 970;
constexpr int kUserStoreRadar = 980;
constexpr int kUserStoreTemplates = 985;
constexpr int kUserStoreSimilarity = 990;
constexpr int kUserStoreOptionRates = 995;
constexpr int kImageLists = 1000;      // the shared image lists, the disk-space warning
constexpr int kMainFrame = 1100;       // the frame, its core and the driver host exist from here on
constexpr int kStoreRunTime = 1200;    // the store's ex-rights and finance loaders
constexpr int kPackageInstaller = 1300;
constexpr int kDocument = 1400;        // the shared document and the window openers
constexpr int kLayouts = 1500;
constexpr int kUpdateFiles = 1600;
constexpr int kAlertMonitor = 1700;    // when its start-up option is on (the joiner asks), also without receiving
constexpr int kReceiving = 1800;       // the automatic connection to the driver
constexpr int kDriverList = 1900;      // the daily quote file; start-up counts as done after it
constexpr int kPlugins = 2000;
constexpr int kTickWriter = 2100;
constexpr int kQuoteList = 2200;       // the quote list and the last exit's layout
constexpr int kSplashEnd = 2300;       // the splash goes, the tip of the day follows

}  // namespace EStartupPlace
