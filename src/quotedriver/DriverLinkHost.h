// CDriverLinkHost: what the driver link needs of the program around it: its settings and
// folders, its main window, the windows that show securities, the trade plug-ins, and the
// handlers of the packets that other parts decode (data records, packages, back-fill, resets).
// The shell implements it and installs it before connecting; it must outlive the link's use.
// Called on the user-interface thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "BaseObject/ShownHistory.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

class CStk;
class CStkBlock;

using StkHandle = std::shared_ptr<CStk>;
using StkSet = std::set<StkHandle>;
using StkLabelMap = std::map<std::string, StkHandle>;

// A data packet (types 301..307) handed on: the header the driver sent (packet offset 4) and
// the span of its records, both checked against the received size.
struct tagDRV_PACKET {
    int nType;                      // 301..307
    DWORD dwMessageCode;            // DriverMessageCode(nType)
    const BYTE* pHeader;            // tagDRV_DATA or tagV6_DATA for the types that have one
    int nHeaderBytes;               // bytes from pHeader to the packet's end
    const BYTE* pRecords;           // the records (at the header's end; pHeader for 301 and 305)
    int nRecordBytes;               // bytes from pRecords to the packet's end
};

// The texts of the hello (commands 109, 101 and 103).
struct tagDRV_HELLO_INFO {
    std::string strEditionSubName;          // up to 80 bytes are sent
    std::string strBuild = "230612";
    std::string strProduct = "Lanwisp v5.2";
    std::string strInfoFolder;              // default: the installation folder + "\StkInfo"
    std::string strNewsFolder;              // the installation folder + "\News\"
    bool bUncleanExit = false;              // start-up found System\running.lock
};

class CDriverLinkHost {
public:
    virtual ~CDriverLinkHost() = default;

    // Settings and folders.
    virtual int GetDriverMode() = 0;             // 0: the driver process
    virtual std::string GetInstallDir() = 0;     // as the program writes paths
    virtual tagDRV_HELLO_INFO GetHelloInfo() = 0;
    // The request options: "補充即時線" (kinds 1, 2), "補充F10資料" (5), "補充新聞公告" (6).
    virtual bool IsRequestOptionOn(int kind) = 0;
    // Whether bars the driver sends are stored: "補充日線" for day bars, "補充5分鐘線" for one-
    // and five-minute bars.
    virtual bool IsBarSupplementOn(bool dayBars) = 0;

    // The main frame's window; null while there is none (packets are then dropped).
    virtual HWND GetMainWnd() = 0;
    // The securities that open windows show and use (two sets), and those chart views show.
    virtual void CollectShownStocks(StkSet& shown, StkSet& used) = 0;
    virtual void CollectChartedStocks(StkLabelMap& charted) = 0;
    virtual void NotifyPluginsOfRequest(const StkHandle& stk, int kind, int value) = 0;

    // What the tick and history decoders tell the windows besides their notices (which go
    // through CStkDrvV6Host). A stored-history block answering a chart's request: every chart
    // view is entered for a redraw at once with its refresh interval set aside, browse grids
    // without a security, and company-text views off their first page are told of stk.
    virtual void RefreshHistoryViews(const StkHandle&) {}
    // Chart views showing the security redraw at their next tick.
    virtual void NotifyChartViews(const StkHandle&) {}
    // One-minute browse grids whose first security is stk drop their reload mark.
    virtual void ClearMin1ReloadMarks(const StkHandle&) {}
    // A market's download ended: its progress record (when it is this market's) and the
    // download and back-fill status texts are cleared.
    virtual void OnDownloadDone(const std::string&) {}
    // The block the quote list shows (the shared document's current block); null when none.
    virtual CStkBlock* GetShownBlock() { return nullptr; }
    // Formulas were added to the library: the main window's formula tree refills.
    virtual void ReloadFormulaTree() {}
    // What the open windows need asked for again after a market reset, or (afterClose) the
    // history pairs they chart, for the refresh three minutes after a session closes.
    virtual void CollectShownHistory(bool /*afterClose*/, tagSHOWN_HISTORY& /*needs*/) {}
    // The status bar's names of a market and of a data package kind.
    virtual std::string GetMarketName(const std::string& code) { return code; }
    virtual std::string GetDataKindName(int kind) { return std::to_string(kind); }
    // The status text the bar shows now: 1 the tick back-fill, 2 the download.
    virtual std::string GetShownStatus(int /*which*/) { return {}; }
    // The status bar's board shows the security (its ticks are reloaded after a back-fill).
    virtual bool IsBoardStk(const StkHandle&) { return false; }
    // The main frame's question about a failed quote server: when it was asked last (tick
    // count), whether it is open now and the user's last choice (1 retry, 0 stop receiving).
    virtual DWORD GetFailPromptTick() { return 0; }
    virtual bool IsFailPromptOpen() { return false; }
    virtual int GetFailPromptChoice() { return 1; }
    // The main frame starts receiving again (the internet receiver's source sheet was confirmed).
    virtual void StartReceiving() {}

    // Packets that others decode.
    virtual void OnDriverNotify(const tagDRV_PACKET& packet) = 0;           // 301..307
    virtual void OnReceiveRestart() = 0;                                     // 5
    virtual void OnStkReset(const StkHandle& stk) = 0;                       // 21
    virtual void OnQuoteLogout() = 0;                                        // 107 with 0
    virtual void OnPackagePacket(int type, const BYTE* body, int length) = 0;  // 50..57
    virtual void OnBackfill(const BYTE* body, int length) = 0;               // a deferred 54
};
