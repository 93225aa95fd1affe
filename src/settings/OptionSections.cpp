#include "settings/OptionSections.h"

#include <climits>

#include "settings/OptionExchange.h"

namespace {

constexpr size_t kTextBytes = 259;   // paths and names held in 260 bytes
constexpr size_t kLongTextBytes = 4095;

void Time(COptionExchange& x, const char* key, time32_t& t)
{
    int value = t;
    x.Int(key, value);
    t = value;
}

void Color(COptionExchange& x, const char* key, COLORREF& color)
{
    DWORD value = color;
    x.Dword(key, value);
    if (!x.IsSaving())
        color = value & 0xFFFFFF;
}

}  // namespace

void Exchange(COptionExchange& x, tagSYSTEM_OPTIONS& o)
{
    x.Text("AppName", o.strAppTitle, tagSYSTEM_OPTIONS::kAppTitleBytes);
    if (!x.IsSaving() && o.strAppTitle.empty())
        o.strAppTitle = tagSYSTEM_OPTIONS().strAppTitle;
    x.Text("EditionSubName", o.strEditionSubName, tagSYSTEM_OPTIONS::kEditionSubNameBytes);
    x.Dword("StartupPassword", o.dwStartupPasswordHash);
    x.OptionalText("StartupPasswordKey", o.strStartupPasswordKey, tagSYSTEM_OPTIONS::kPasswordKeyBytes);
    x.Int("InterfaceMode", o.nInterfaceMode, Within(1, 2));
    x.Int("VisualLook", o.nVisualLook, Within(0, 2));
    x.Text("BackupPath", o.strBackupPath, kTextBytes);
    x.Int("CBMStkLabel", o.bClipboardCodes, Within(0, 1));
    x.Int("CBMStkName", o.bClipboardNames, Within(0, 1));
    x.Int("UseOtherF10", o.bOtherF10Viewer, Within(0, 1));
    x.Text("OtherF10Path", o.strOtherF10Viewer, kTextBytes);
    x.Int("UseOtherInvest", o.bOtherInvestBook, Within(0, 1));
    x.Text("OtherInvestPath", o.strOtherInvestBook, kTextBytes);
    x.Text("HomePageUrl", o.strHomePageUrl, kTextBytes);
    x.Text("NoticeUrl", o.strNoticeUrl, kTextBytes);
}

void Exchange(COptionExchange& x, tagEXT_SPLIT_OPTIONS& o)
{
    x.Int("ExtSplitType", o.nExtSplitType, Within(0, 1));
    const char* kinds[3] = {"SplitType1", "SplitType2", "SplitType3"};
    const char* times[3] = {"SplitTime1", "SplitTime2", "SplitTime3"};
    for (int i = 0; i < 3; ++i)
        x.Int(kinds[i], o.nSplitType[i], Within(0, 2));
    for (int i = 0; i < 3; ++i)
        Time(x, times[i], o.tSplitTime[i]);
}

void Exchange(COptionExchange& x, tagTXT_FORMAT_OPTIONS& o)
{
    x.IntList("Fields", o.nFields, tagTXT_FORMAT_OPTIONS::kColumns, Within(0, 7));
    x.Int("FieldCount", o.nFieldCount, Within(5, 12));
    x.Int("FileType", o.nFileType);
    x.Text("FileExt", o.strFileExt, tagTXT_FORMAT_OPTIONS::kFileExtBytes);
    x.Int("SkipLines", o.nSkipLines, Within(0, 10));
    x.Int("Seperater", o.nSeparator, Within(0, 3));
    x.Int("DateFmt", o.nDateFormat, Within(0, 3));
    x.Int("MultiStk", o.bMultiStk, Within(0, 1));
    x.Int("StkName", o.bStkName, Within(0, 1));
    x.Int("MarketLabel", o.bMarketLabel, Within(0, 1));
}

void Exchange(COptionExchange& x, tagDATA_ARCHIVE_OPTIONS& o)
{
    x.Text("Markets", o.strMarkets, kTextBytes);
    x.Int("SaveTickData", o.bSaveTickData, Within(0, 1));
    x.Int("SaveMin1Data", o.bSaveMin1Data, Within(0, 1));
    x.Int("SaveMin5Data", o.bSaveMin5Data, Within(0, 1));
    x.Int("SaveDayData", o.bSaveDayData, Within(0, 1));
    x.Int("SaveExtData", o.bSaveExtData, Within(0, 1));
}

void Exchange(COptionExchange& x, tagSORTED_LISTS_OPTIONS& o)
{
    x.Text("DataType", o.strDataType, tagSORTED_LISTS_OPTIONS::kListBytes);
    x.Text("SortAsc", o.strSortAsc, tagSORTED_LISTS_OPTIONS::kListBytes);
    x.Int("NoSyncLock", o.bNoSyncLock, Within(0, 1));
    x.Int("Maximize", o.bMaximize, Within(0, 1));
    x.Int("ShowStkLabel", o.bShowStkLabel, Within(0, 1));
}

void Exchange(COptionExchange& x, tagSCROLL_MSG_OPTIONS& o)
{
    x.Int("Show", o.bShow, Within(0, 1));
    x.Int("MsgType", o.nMsgType, Within(0, 3));
    x.Int("ScrollType", o.nScrollType, Within(0, 1));
    x.Int("ScrollElapse", o.nScrollElapse, AtLeast(50, 200));
    x.Int("WndWidth", o.nWndWidth, Within(0, INT_MAX));
    x.Int("WndHeight", o.nWndHeight, Within(0, INT_MAX));
    x.Int("WndLeft", o.nWndLeft);
    x.Int("WndTop", o.nWndTop);
    x.Text("SubTypeNews", o.strSubTypeNews, tagSCROLL_MSG_OPTIONS::kPathBytes);
    x.Text("FileName", o.strFileName, tagSCROLL_MSG_OPTIONS::kPathBytes);
}

void Exchange(COptionExchange& x, tagHOT_FOCUS_OPTIONS& o)
{
    x.Int("Option", o.nOption, Within(0, 0xF));
    x.IntList("Params", o.nParams, tagHOT_FOCUS_OPTIONS::kRankings, AtLeast(10, 30));
    x.Text("StkBlocks", o.strStkBlocks, kLongTextBytes);
}

void Exchange(COptionExchange& x, tagOTHER_OPTIONS& o)
{
    x.Text("CorrStkBlks", o.strCorrStkBlks, kLongTextBytes);
    x.Int("TTByKLine", o.bReplayByBar, Within(0, 1));
    x.Int("TTRecallHis", o.bReplayRecall, Within(0, 1));
    Time(x, "TSTstart", o.tTradeTestStart);
    Time(x, "EPTstart", o.tSuccessTestStart);
    x.Int("ExplorePriority", o.nScreenPriority, Within(-15, 15));
    x.Text("ExploreBlocks", o.strScreenBlocks, kLongTextBytes);
    x.Int("FmlColumnUpdate", o.nFmlColumnUpdate, Within(0, 3600));
    x.Int("TestBars", o.nTestBars, Within(0, INT_MAX));
    x.Int("RefBars", o.nReferenceBars, Within(0, INT_MAX));
}

void Exchange(COptionExchange& x, tagDATA_MANAGE_OPTIONS& o)
{
    x.Int("ImpDataType", o.nImpDataType, Within(0, INT_MAX));
    x.Int("ImpDataFmt", o.nImpDataFmt, Within(0, 0));
    x.Int("ImpPortType", o.nImpPortType, Within(0, 2));
    x.Text("ImpPath", o.strImpPath, kTextBytes);
    Time(x, "ImpStartTime", o.tImpStartTime);
    x.Int("ExpDataType", o.nExpDataType, Within(0, INT_MAX));
    x.Int("ExpDataFmt", o.nExpDataFmt, Within(0, 1));
    x.Int("ExpSplit", o.bExpSplit, Within(0, 1));
    x.Int("ExpAppendTail", o.bExpAppendTail, Within(0, 1));
    x.Text("ExpPath", o.strExpPath, kTextBytes);
}

void Exchange(COptionExchange& x, tagINFO_MINE_OPTIONS& o)
{
    x.Int("ShowType", o.nShowType, NotZero(65535));
    x.Int("ShowOption", o.nShowOption, NotZero(51));
}

void Exchange(COptionExchange& x, tagMCI_OPTIONS& o)
{
    x.Text("FileName", o.strFileName, kTextBytes);
    x.Int("Interval", o.nInterval, Within(0, INT_MAX));
}

void Exchange(COptionExchange& x, tagORDER_PLUGIN_OPTIONS& o)
{
    x.Int("Log", o.nLog, Within(INT_MIN, INT_MAX));
}

void Exchange(COptionExchange& x, tagTRADE_PLUGIN_OPTIONS& o)
{
    x.Int("RealtimeRequest", o.nRealtime, Within(0, INT_MAX));
    x.Int("DayRequest", o.nDay, Within(0, INT_MAX));
    x.Int("Min5Request", o.nMin5, Within(0, INT_MAX));
    x.Int("F10Request", o.nCompany, Within(0, INT_MAX));
    x.Int("NewsRequest", o.nNews, Within(0, INT_MAX));
}

void Exchange(COptionExchange& x, tagSAVE_CHART_OPTIONS& o)
{
    x.Text("FilePath", o.strFilePath, kTextBytes);
    x.Int("Width", o.nWidth, Within(1, 32767));
    x.Int("Height", o.nHeight, Within(1, 32767));
    x.Int("FileType", o.nFileType, Within(tagSAVE_CHART_OPTIONS::kBmp, tagSAVE_CHART_OPTIONS::kGif));
    x.Int("IsCompress", o.bIsCompress, Within(0, 1));
    x.Int("GifType", o.nGifType, Within(0, 1));
    x.Int("IsSave", o.bIsSave, Within(0, 1));
}

void Exchange(COptionExchange& x, tagINVEST_VIEW_OPTIONS& o)
{
    const char* keys[tagINVEST_VIEW_OPTIONS::kModes] = {"ColWidth1", "ColWidth2", "ColWidth3"};
    for (int mode = 0; mode < tagINVEST_VIEW_OPTIONS::kModes; ++mode)
        x.IntList(keys[mode], o.nColWidth[mode], tagINVEST_VIEW_OPTIONS::kColumns, Within(6, 499, 0));
}

void Exchange(COptionExchange& x, tagEMAIL_OPTIONS& o)
{
    x.Int("SmtpNeedAuth", o.bSmtpNeedAuth, Within(0, 1));
    x.Text("SMTP", o.strSmtp, kTextBytes);
    x.Text("POP3", o.strPop3, kTextBytes);
    x.Text("From", o.strFrom, kTextBytes);
    x.Text("To", o.strTo, kLongTextBytes);
    x.Text("cc", o.strCc, kLongTextBytes);
    x.Text("bcc", o.strBcc, kLongTextBytes);
    x.Text("Account", o.strAccount, kTextBytes);
    x.Int("FmlSendMail", o.bFmlSendMail, Within(0, 1));
}

void Exchange(COptionExchange& x, tagSMS_OPTIONS& o)
{
    x.Text("PhoneNumber", o.strPhoneNumber, kTextBytes);
    x.Text("AlertSendTo", o.strAlertSendTo, kTextBytes);
    x.Text("SendTo", o.strSendTo, kLongTextBytes);
    x.Int("SendAlert", o.bSendAlert, Within(0, 1));
    x.OptionalText("Gateway", o.strGateway, kTextBytes);
}

void Exchange(COptionExchange& x, tagRADAR_OPTIONS& o)
{
    constexpr int kFewestValues = 7;
    if (!x.IsSaving()) {
        if (x.CountStoredValues() < kFewestValues)
            return;
        o.bAutoRun = o.bPopup = o.bShowStkLabel = 0;
        o.nOption = 0xFFFF;  // a missing mask reads as 0, which stands for every rule
        o.nPriceChangeType = o.nBigVolType = o.nBigMmpType = 0;
        o.nWndWidth = o.nWndHeight = o.nWndLeft = o.nWndTop = 0;
    }
    x.Int("AutoRun", o.bAutoRun);
    x.Int("Popup", o.bPopup);
    x.Int("ShowStkLabel", o.bShowStkLabel);
    x.Int("Option", o.nOption, NotZero(0xFFFF));
    x.Int("PriceChangeType", o.nPriceChangeType);
    x.Int("BigVolType", o.nBigVolType);
    x.Int("BigMmpType", o.nBigMmpType);
    x.FloatList("fParams", o.fParams, tagRADAR_OPTIONS::kFloatParams);
    for (int i = tagRADAR_OPTIONS::kFirstOpenMoveParam; i < tagRADAR_OPTIONS::kFloatParams && !x.IsSaving(); ++i)
        if (!(o.fParams[i] >= 1))
            o.fParams[i] = 5;
    x.IntList("iParams", o.nParams, tagRADAR_OPTIONS::kIntParams);
    x.IntList("ColWidth", o.nColWidth, tagRADAR_OPTIONS::kColumns);
    x.Int("WndWidth", o.nWndWidth);
    x.Int("WndHeight", o.nWndHeight);
    x.Int("WndLeft", o.nWndLeft);
    x.Int("WndTop", o.nWndTop);
}

void Exchange(COptionExchange& x, tagINDI_TMPL_OPTIONS& o)
{
    x.Int("AutoBind", o.bAutoBind);
    x.Int("BindPriority", o.nBindPriority, Within(0, 1));
    x.TextList("BoundChartIndisB", o.arrTypeTemplates);
    x.TextList("BoundChartIndis", o.arrPeriodTemplates);
    x.TextList("BoundStks", o.arrStkLabels);
    x.TextList("BoundStkIndis", o.arrStkTemplates);
}

void Exchange(COptionExchange& x, tagCALC_MC_OPTIONS& o)
{
    x.Int("Type", o.nType);
    x.Int("Calc_type", o.nCalcType);
    x.Float("Moving_Coef", o.fMovingCoef);
    x.Int("Turnover_Days", o.nTurnoverDays, AtLeast(10, 100));
    x.IntList("Periods1", o.nPeriods1, tagCALC_MC_OPTIONS::kPeriods, AtLeast(1, 5));
    x.IntList("Periods2", o.nPeriods2, tagCALC_MC_OPTIONS::kPeriods, AtLeast(1, 5));
    x.Int("SpecialMode", o.nSpecialMode, Within(0, 2));
    x.IntList("CounterClockwise", o.nCounterClockwise, tagCALC_MC_OPTIONS::kPeriodKinds, Within(1, 999, 24));
}

void Exchange(COptionExchange& x, tagDISPLAY_OPTIONS& o)
{
    x.Int("InfoPage", o.nInfoPageKind);
    x.Int("SideWidth", o.nSideWidth, Within(30, 400, 200));
    x.Int("ShowSide", o.bSideShown, Within(0, 1));
    x.Int("CostMethod", o.nCostMethod, Within(0, 2));
    x.Int("CostFromDate", o.bCostFromDate, Within(0, 1));
    Time(x, "CostStartDate", o.tCostStartDate);
    x.Float("ShowOtherIndices", o.fOtherIndices);
    x.Float("TickBSMark", o.fTickSideMark);
    x.Int("CostPage", o.bCostPage, Within(0, 1));
}

void Exchange(COptionExchange& x, tagTEXT_VIEW_OPTIONS& o)
{
    Color(x, "BkColor", o.crBack);
    Color(x, "TextColor", o.crText);
    x.Text("FontName", o.strFontFace, 31);
    x.Int("FontHeight", o.nFontHeight, Within(20, 2000));
}
