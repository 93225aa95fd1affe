// The sections of the system option file "Option.ini", one record each, with the values every
// subsystem reads by name. The initial values are the defaults; the keys and the corrections
// that loading applies are declared in OptionSections.cpp. Texts are UTF-8; times are seconds
// since 1970 in the 32-bit clock.
#pragma once

#include <string>
#include <vector>

#include "formulas/IndiTmplBindings.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

// [System]: the program's own values.
struct tagSYSTEM_OPTIONS {
    static constexpr size_t kAppTitleBytes = 95;       // the 96-byte title buffer
    static constexpr size_t kEditionSubNameBytes = 80;

    std::string strAppTitle = "Lanwisp v5.2";  // "AppName": the main window's title
    std::string strEditionSubName;             // "EditionSubName": sent to the driver
    static constexpr size_t kPasswordKeyBytes = 200;
    DWORD dwStartupPasswordHash = 0;           // "StartupPassword": the older 32-bit hash, 0 none
    std::string strStartupPasswordKey;         // "StartupPasswordKey": the salted key, empty none
    int nInterfaceMode = 1;                    // "InterfaceMode": 1 full, 2 compact
    int nVisualLook = 0;                       // "VisualLook": 0 traditional, 1 flat, 2 gradient
    std::string strBackupPath;                 // "BackupPath": empty: the installation's BACKUP folder
    int bClipboardCodes = 1;                   // "CBMStkLabel": the clipboard watcher recognises codes
    int bClipboardNames = 1;                   // "CBMStkName": ... and names
    int bOtherF10Viewer = 0;                   // "UseOtherF10": "使用其它F10資料檢視系統"
    std::string strOtherF10Viewer;             // "OtherF10Path": that program
    int bOtherInvestBook = 0;                  // "UseOtherInvest": an outside account-book program
    std::string strOtherInvestBook;            // "OtherInvestPath": that program
    std::string strHomePageUrl;                // "HomePageUrl": replaces the built-in home page
    std::string strNoticeUrl;                  // "NoticeUrl": replaces the built-in service-notice page
    std::string strPreviousBuild = "20000";    // not stored: the registry's build found at start-up
};

// [ExtSplit]: the advanced ex-rights adjustment.
struct tagEXT_SPLIT_OPTIONS {
    int nExtSplitType = 0;            // "ExtSplitType": 0 forward before SplitTime1, backward after; 1 three ranges
    int nSplitType[3] = {1, 2, 0};    // "SplitType1".."SplitType3": 0 none, 1 forward, 2 backward
    time32_t tSplitTime[3] = {};      // "SplitTime1".."SplitTime3"
};

// [TXTDataFormat] (import) and [TXTDataFormatExp] (export): the layout of bar text files.
struct tagTXT_FORMAT_OPTIONS {
    static constexpr int kColumns = 12;
    static constexpr size_t kFileExtBytes = 11;

    int nFields[kColumns] = {1, 2, 3, 4, 5, 6, 7};  // "Fields": 0 skip, 1 time .. 7 amount
    int nFieldCount = 7;       // "FieldCount": 5 to 12
    int nFileType = 0;         // "FileType"
    std::string strFileExt = "TXT";  // "FileExt": extension of per-security files
    int nSkipLines = 0;        // "SkipLines": 0 to 10 header lines of an imported file
    int nSeparator = 0;        // "Seperater": 0 blank, 1 tab, 2 comma, 3 semicolon
    int nDateFormat = 0;       // "DateFmt": 0 y/m/d, 1 m/d/y, 2 d/m/y, 3 yyyymmdd
    int bMultiStk = 0;         // "MultiStk": one file holds many securities
    int bStkName = 0;          // "StkName": lines start with the code and the name
    int bMarketLabel = 0;      // "MarketLabel": codes carry the market code in front
};

// [DataArchive]: the close-of-day page.
struct tagDATA_ARCHIVE_OPTIONS {
    std::string strMarkets;    // "Markets": codes of the markets handled; under 2 characters: all
    int bSaveTickData = 1;     // "SaveTickData"
    int bSaveMin1Data = 1;     // "SaveMin1Data"
    int bSaveMin5Data = 1;     // "SaveMin5Data"
    int bSaveDayData = 1;      // "SaveDayData"
    int bSaveExtData = 1;      // "SaveExtData": "更新當日擴展、橫向統計數據"
};

// [SortedLists]: the ranking window.
struct tagSORTED_LISTS_OPTIONS {
    static constexpr size_t kListBytes = 255;

    // "DataType" and "SortAsc": the kind and the order of each of the nine lists as integers
    // joined by ";". Kept as text: the window takes them only when they have all nine parts.
    std::string strDataType;
    std::string strSortAsc;
    int bNoSyncLock = 0;        // "NoSyncLock": synchronised selection is its negation
    int bMaximize = 0;          // "Maximize"
    int bShowStkLabel = 0;      // "ShowStkLabel": the extra column shows the code
};

// [ScrollMsg]: the scrolling ticker.
struct tagSCROLL_MSG_OPTIONS {
    static constexpr size_t kPathBytes = 259;  // held in 260 bytes

    int bShow = 0;              // "Show": open at the last exit
    int nMsgType = 0;           // "MsgType": 0 news, 1 self-selected, 2 text file, 3 top movers
    int nScrollType = 0;        // "ScrollType": 0 horizontal, 1 vertical
    int nScrollElapse = 200;    // "ScrollElapse": timer interval in ms, below 50 takes 200
    int nWndWidth = 0;          // "WndWidth": cut to the screen width at load
    int nWndHeight = 0;         // "WndHeight"
    int nWndLeft = 0;           // "WndLeft"
    int nWndTop = 0;            // "WndTop"
    std::string strSubTypeNews; // "SubTypeNews": a sub-folder of the news folder
    std::string strFileName;    // "FileName": the text file shown
};

// [Hot_Focus]: the hot-sector rankings.
struct tagHOT_FOCUS_OPTIONS {
    static constexpr int kRankings = 4;

    int nOption = 0xF;                         // "Option": bit i switches ranking i on
    int nParams[kRankings] = {30, 58, 46, 50}; // "Params": a count below 10 takes 30
    std::string strStkBlocks = "上市股票;上櫃股票;";  // "StkBlocks": block names each followed by ";"
};

// [Other]: values of several windows.
struct tagOTHER_OPTIONS {
    std::string strCorrStkBlks;     // "CorrStkBlks": the similarity search's range, names each followed by ";"
    int bReplayByBar = 1;           // "TTByKLine": replay steps by bars of the active chart
    int bReplayRecall = 1;          // "TTRecallHis": history recall follows the replay
    time32_t tTradeTestStart = 0;   // "TSTstart": 365 days before the start until stored
    time32_t tSuccessTestStart = 0; // "EPTstart": 1991-01-01 00:00:01 until stored
    int nScreenPriority = 0;        // "ExplorePriority": thread priority of the screening workers
    std::string strScreenBlocks;    // "ExploreBlocks": the last screening range, names separated by ";"
    int nFmlColumnUpdate = 0;       // "FmlColumnUpdate": seconds between formula-column updates, 0 off
    int nTestBars = 0;              // "TestBars": bars loaded for screening and back-tests, 0 all
    int nReferenceBars = 0;         // "RefBars": bars of a formula's reference to another period
                                    // while the current history is limited, 0 all
};

// [DataManage]: the import and export pages of the data manager.
struct tagDATA_MANAGE_OPTIONS {
    int nImpDataType = 0;           // "ImpDataType": row of the data-kind list
    int nImpDataFmt = 0;            // "ImpDataFmt"
    int nImpPortType = 0;           // "ImpPortType": 0 overwrite, 1 supplement, 2 by time range
    std::string strImpPath;         // "ImpPath"
    time32_t tImpStartTime = 0;     // "ImpStartTime"
    int nExpDataType = 0;           // "ExpDataType"
    int nExpDataFmt = 0;            // "ExpDataFmt": 0 the system's format, 1 text
    int bExpSplit = 0;              // "ExpSplit": adjust for ex-rights
    int bExpAppendTail = 0;         // "ExpAppendTail": append to existing text files
    std::string strExpPath;         // "ExpPath"
};

// [InfoMine]: the information-mine marks on charts.
struct tagINFO_MINE_OPTIONS {
    int nShowType = 65535;          // "ShowType": kind filter, a stored 0 takes 65535
    int nShowOption = 51;           // "ShowOption": marker option (bit 0 marks shown), a stored 0 takes 51
    std::string strInfoDir;         // not stored: the installation's StkInfo folder
};

// [MCI]: the sound player.
struct tagMCI_OPTIONS {
    std::string strFileName;        // "FileName": folder of the last chosen music files
    int nInterval = 0;              // "Interval": pause between files in seconds
};

// [OrderPlugin]: the auto-trade manager's log switch, kept for the order client.
struct tagORDER_PLUGIN_OPTIONS {
    int nLog = 0;                   // "Log"
};

// [TradePlugins]: how much the driver link's data requests ask for, by kind, as the trade
// plug-ins hear of them; 0: the plug-ins are not told of that kind.
struct tagTRADE_PLUGIN_OPTIONS {
    int nRealtime = 1;              // "RealtimeRequest": kinds 1 and 2
    int nDay = 1;                   // "DayRequest": kind 4
    int nMin5 = 1;                  // "Min5Request": kinds 3 and 10
    int nCompany = 1;               // "F10Request": kind 5
    int nNews = 1;                  // "NewsRequest": kind 6
};

// [SaveChart]: the chart picture saver.
struct tagSAVE_CHART_OPTIONS {
    static constexpr int kBmp = 0;
    static constexpr int kGif = 1;

    std::string strFilePath;        // "FilePath": folder of the last saved file
    int nWidth = 640;               // "Width"
    int nHeight = 480;              // "Height"
    int nFileType = kGif;           // "FileType"
    int bIsCompress = 0;            // "IsCompress"
    int nGifType = 0;               // "GifType": 0 normal, 1 interlaced
    int bIsSave = 0;                // "IsSave": keep the settings for the next time
};

// [InvestView]: column widths of the account book's list modes 1 to 3.
struct tagINVEST_VIEW_OPTIONS {
    static constexpr int kModes = 3;
    static constexpr int kColumns = 8;

    int nColWidth[kModes][kColumns] = {};  // "ColWidth1".."ColWidth3": 0 the mode's default
};

// [E-Mail]: the mailer's class-wide settings. The password is kept in the user's registry
// store, never in the file.
struct tagEMAIL_OPTIONS {
    int bSmtpNeedAuth = 0;          // "SmtpNeedAuth"
    std::string strSmtp;            // "SMTP"
    std::string strPop3;            // "POP3"
    std::string strFrom;            // "From"
    std::string strTo;              // "To": addresses separated by ";"
    std::string strCc;              // "cc"
    std::string strBcc;             // "bcc"
    std::string strAccount;         // "Account"
    std::string strPassword;        // "Password" is left empty in the file
    int bFmlSendMail = 0;           // "FmlSendMail": formulas may send mail
};

// [SMS]: the text-message sender. The password is kept as the mail password is.
struct tagSMS_OPTIONS {
    std::string strPhoneNumber;     // "PhoneNumber": the gateway account
    std::string strPassword;        // "Password" is left empty in the file
    std::string strAlertSendTo;     // "AlertSendTo": the number alerts go to
    std::string strSendTo;          // "SendTo"
    int bSendAlert = 0;             // "SendAlert"
    std::string strGateway;         // "Gateway": the gateway's host[:port], none by default
};

// [Radar] (the market set) and [Radar1] (the watch-list set): the movement radar's rules.
struct tagRADAR_OPTIONS {
    static constexpr int kFloatParams = 10;
    static constexpr int kIntParams = 8;
    static constexpr int kColumns = 8;
    static constexpr int kFirstOpenMoveParam = 6;  // lowOpenGap .. highOpenFall

    int bAutoRun = 0;               // "AutoRun"
    int bPopup = 1;                 // "Popup"
    int bShowStkLabel = 0;          // "ShowStkLabel"
    int nOption = 0xFFFF;           // "Option": enable mask, a stored 0 takes 0xFFFF
    int nPriceChangeType = 0;       // "PriceChangeType"
    int nBigVolType = 0;            // "BigVolType"
    int nBigMmpType = 0;            // "BigMmpType"
    // "fParams": riseSpeed, tradeChange, bigVolRatio, bigOrderRatio, highVolRatio, lowVolRatio,
    // lowOpenGap, lowOpenRise, highOpenGap, highOpenFall (the last four below 1 take 5).
    float fParams[kFloatParams] = {0.6f, 1.0f, 0.1f, 0.1f, 1.0f, 1.0f, 5.0f, 5.0f, 5.0f, 5.0f};
    // "iParams": bigAmount, volRatio, bigVolLots, bigOrderLots, volSurgeMinVol, bigOrderMinVol,
    // highMinVol, lowMinVol.
    int nParams[kIntParams] = {300, 5, 500, 1000, 100, 50, 1, 1};
    int nColWidth[kColumns] = {};   // "ColWidth"
    int nWndWidth = 0;              // "WndWidth"
    int nWndHeight = 0;             // "WndHeight"
    int nWndLeft = 0;               // "WndLeft"
    int nWndTop = 0;                // "WndTop"
};

// [IndiTmpl]: indicator template bindings, which the template list works on in place.
using tagINDI_TMPL_OPTIONS = tagINDI_TMPL_BINDINGS;

// [CalcMcParam]: the cost-distribution parameters.
struct tagCALC_MC_OPTIONS {
    static constexpr int kPeriods = 4;

    int nType = 0;                  // "Type": snapshot mode
    int nCalcType = 0;              // "Calc_type": distribution shape
    float fMovingCoef = 1.0f;       // "Moving_Coef": decay coefficient
    int nTurnoverDays = 100;        // "Turnover_Days": below 10 takes 100
    int nPeriods1[kPeriods] = {5, 30, 60, 120};  // "Periods1": snapshot mode 1
    int nPeriods2[kPeriods] = {5, 30, 60, 120};  // "Periods2": snapshot mode 2
    // The information panel's analysis page.
    static constexpr int kPeriodKinds = 16;
    int nSpecialMode = 0;           // "SpecialMode": 0 the counter-clockwise chart
    int nCounterClockwise[kPeriodKinds] = {24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24};
                                    // "CounterClockwise": the averages' bars per period kind
};

// [Display]: the chart view's information panel.
struct tagDISPLAY_OPTIONS {
    int nInfoPageKind = 0;          // "InfoPage": the page shown last
    int nSideWidth = 200;           // "SideWidth": 30 to 400
    int bSideShown = 0;             // "ShowSide": the side area is wanted
    int nCostMethod = 0;            // "CostMethod": 0 to 2
    int bCostFromDate = 0;          // "CostFromDate": the cost distribution starts at a date
    time32_t tCostStartDate = 0;    // "CostStartDate"
    float fOtherIndices = 1;        // "ShowOtherIndices": an index's page lists the market's others
    float fTickSideMark = 0;        // "TickBSMark": " B"/" S" after tick volumes
    int bCostPage = 0;              // "CostPage": the cost page's display toggle
};

// [TextView]: the company-text view.
struct tagTEXT_VIEW_OPTIONS {
    COLORREF crBack = RGB(255, 255, 255);  // "BkColor"
    COLORREF crText = RGB(0, 0, 0);        // "TextColor"
    std::string strFontFace = "新細明體";   // "FontName"
    int nFontHeight = 240;                 // "FontHeight": twips
};
