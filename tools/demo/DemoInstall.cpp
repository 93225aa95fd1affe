#include "DemoInstall.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "DemoIndexAnalysis.h"
#include "DemoInfoMine.h"
#include "DemoNews.h"
#include "DemoOptionRates.h"
#include "DemoDayHistory.h"
#include "DemoCompanyTexts.h"
#include "DemoF10Texts.h"
#include "DemoRecordedDays.h"
#include "SimClock.h"
#include "SimSecurities.h"
#include "alerts/Alert.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarRules.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/SettingsStartup.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/Indicator.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "invest/InvestItem.h"
#include "invest/Invester.h"
#include "platform/base/Clock.h"
#include "platform/base/PathMap.h"
#include "platform/sys/RegistryStore.h"
#include "quotedriver/StkDrvShared.h"
#include "settings/OptionSlots.h"
#include "settings/StkDataStartup.h"
#include "settings/SystemOptions.h"

namespace {

namespace fs = std::filesystem;

// One class of a market: the driver's class text (commo) and the block that lists it, named
// for its market so that the quote list's tabs, which show the block chosen, tell the markets
// apart.
struct tagDEMO_CLASS {
    const char* commo;
    const char* block;
    const char* type;
};

struct tagDEMO_MARKET {
    const char* code;
    const char* shortName;
    const char* name;
    const char* sessions;  // trade_t0
    const char* mainIndex;
    std::vector<tagDEMO_CLASS> classes;  // those the simulated market has securities of
};

// The driver lists its securities under the class "0" (an index) or "1" (everything else). The
// future keeps the stock type: the driver sends none of the fields that only futures read. The
// options take the option type, which files them with the option data.
const tagDEMO_MARKET kMarkets[] = {
    {"TW", "市", "上市", "9:00-13:30", "1A0001", {{"0", "上市指數", "指數"}, {"1", "上市股票", "股票"}}},
    {"TO", "櫃", "上櫃", "9:00-13:30", "", {{"1", "上櫃股票", "股票"}}},
    {"TF", "期", "台灣期交所", "8:45-13:45", "TXF1", {{"1", "期貨", "股票"}}},
    {"OP", "選", "臺指選擇權", "8:45-13:45", "", {{"1", "選擇權", "選擇權"}}},
};

struct tagDEMO_FORMULA {
    const char* name;
    const char* description;
    const char* source;
};

const tagDEMO_FORMULA kFormulas[] = {
    {"MA", "均線", "INPUT: N1(5,1,250,1), N2(10,1,250,1), N3(20,1,250,1);\nMA1:MA(CLOSE,N1);\nMA2:MA(CLOSE,N2);\nMA3:MA(CLOSE,N3);"},
    {"VOL", "成交量", "VOLUMES:VOL,VOLSTICK;\nMAVOL1:MA(VOL,5);\nMAVOL2:MA(VOL,20);"},
    {"MACD", "平滑異同移動平均線",
     "INPUT: SHORT(12,2,200,1), LONG(26,2,200,1), M(9,2,200,1);\nDIF:EMA(CLOSE,SHORT)-EMA(CLOSE,LONG);\n"
     "DEA:EMA(DIF,M);\nMACD:(DIF-DEA)*2,COLORSTICK;"},
    {"KDJ", "隨機指標",
     "INPUT: N(9,1,100,1), M1(3,2,40,1), M2(3,2,40,1);\nRSV:=(CLOSE-LLV(LOW,N))/(HHV(HIGH,N)-LLV(LOW,N))*100;\n"
     "K:SMA(RSV,M1,1);\nD:SMA(K,M2,1);\nJ:3*K-2*D;"},
    {"RSI", "相對強弱指標",
     "INPUT: N1(6,2,120,1), N2(12,2,250,1);\nLC:=REF(CLOSE,1);\n"
     "RSI1:SMA(MAX(CLOSE-LC,0),N1,1)/SMA(ABS(CLOSE-LC),N1,1)*100;\n"
     "RSI2:SMA(MAX(CLOSE-LC,0),N2,1)/SMA(ABS(CLOSE-LC),N2,1)*100;"},
    {"OBV", "能量潮", "OBVLINE:SUM(IF(CLOSE>REF(CLOSE,1),VOL,IF(CLOSE<REF(CLOSE,1),-VOL,0)),0);\nMAOBV:MA(OBVLINE,30);"},
    {"SAR", "拋物線指標", "SARLINE:SAR(10,2,20);"},
};

// A screening formula, so that a formula alert can be made on the demo market.
const tagDEMO_FORMULA kScreening = {"收紅", "收盤高於開盤N%", "INPUT: N(0,0,10,1);\nUP:CLOSE>OPEN*(1+N/100);"};
// A trading system, so that its tests and evaluation run on the demo market.
const tagDEMO_FORMULA kTradeSystem = {"MACROSS", "均線交叉系統",
                                      "INPUT: N1(5,3,7,2), N2(20,10,30,10);\n"
                                      "ENTERLONG:CROSS(MA(CLOSE,N1),MA(CLOSE,N2));\n"
                                      "EXITLONG:CROSS(MA(CLOSE,N2),MA(CLOSE,N1));"};

// The formula browser's folder holds these, to be looked at and imported.
constexpr const char* kBrowserFile = "擴充指標.ALG";
const tagDEMO_FORMULA kBrowserFormulas[] = {
    {"BOLL", "布林通道",
     "INPUT: N(20,5,100,1), P(2,1,10,1);\nMID:MA(CLOSE,N);\nUPPER:MID+P*STD(CLOSE,N);\nLOWER:MID-P*STD(CLOSE,N);"},
    {"CCI", "順勢指標", "INPUT: N(14,2,100,1);\nTYP:=(HIGH+LOW+CLOSE)/3;\nCCI:(TYP-MA(TYP,N))/(0.015*AVEDEV(TYP,N));"},
    {"WR", "威廉指標", "INPUT: N(10,2,100,1);\nWR:100*(HHV(HIGH,N)-CLOSE)/(HHV(HIGH,N)-LLV(LOW,N));"},
    {"BIAS", "乖離率", "INPUT: N(6,2,100,1);\nBIAS:(CLOSE-MA(CLOSE,N))/MA(CLOSE,N)*100;"},
};

// The trading day the simulated market plays now.
int PlayedDay()
{
    return CSimClock(static_cast<std::int64_t>(Time32Now())).At(0).nDate;
}

std::string MarketConfig(const tagDEMO_MARKET& market)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<general label=\"" + std::string(market.code) +
                      "\" shortname=\"" + market.shortName + "\" name=\"" + market.name + "\" main_index=\"" +
                      market.mainIndex + "\" static=\"0\" depth=\"5\"/>\n<openclose_list>\n<openclose id=\"1\" trade_t0=\"" +
                      market.sessions + "\" clearjob=\"8:00\" closejob=\"14:00\" timezone=\"8\"/>\n</openclose_list>\n"
                      "<group_list><group id=\"1\" name=\"類股\"/></group_list>\n<block_list>\n";
    for (std::size_t i = 0; i < market.classes.size(); ++i) {
        const tagDEMO_CLASS& c = market.classes[i];
        const std::string id = std::to_string(i + 1);
        xml += "<block id=\"" + id + "\" name=\"" + c.block + "\" commo=\"" + c.commo + "\" sector=\"" + id +
               "\" group=\"1\">\n<class regex=\".+\" id=\"1\" name=\"" + c.block + "\" type=\"" + c.type +
               "\" openclose=\"1\" decimal=\"2\"/>\n</block>\n";
    }
    return xml + "</block_list>\n</root>\n";
}

// A security as the driver's list brings it: its short code is the pinyin initials of its name
// (TJD for 台積電), which the keyboard wizard finds it by.
StkHandle AddDemoStk(CStkData& store, const tagSIM_SECURITY& s)
{
    CStkMarket* market = store.FindMarket(s.market);
    return market ? store.AddStkEx(market, s.code, s.name, s.classText, ShortNameOf(s.name)) : nullptr;
}

CLayoutItem* MakeLayoutItem(int kind, const RECT& place, StkHandle stk)
{
    auto* item = new CLayoutItem;
    item->m_nKind = kind;
    item->m_wp.length = sizeof(WINDOWPLACEMENT);
    item->m_wp.showCmd = 1;  // normal
    item->m_wp.rcNormalPosition = place;
    item->m_pStk = std::move(stk);
    return item;
}

std::unique_ptr<CIndicator> CompileDemoIndicator(const tagDEMO_FORMULA& f, CFormulaTree& library, std::string& error)
{
    auto indicator = std::make_unique<CIndicator>();
    indicator->m_strName = f.name;
    indicator->m_strDescription = f.description;
    indicator->m_strSource = f.source;
    indicator->m_bSystem = 1;
    indicator->MakeShortcut();  // as an imported formula gets one: the keyboard wizard offers it by it
    if (const int code = CompileFormula(*indicator, &library); code != 0) {
        error = std::string("the indicator ") + f.name + " does not compile: error " + std::to_string(code);
        return nullptr;
    }
    return indicator;
}

bool AddDemoFormula(CFormulaTree& library, int kind, const tagDEMO_FORMULA& f, std::string& error)
{
    std::unique_ptr<CFormula> formula(CFormulaType::CreateFormula(kind));
    formula->m_strName = f.name;
    formula->m_strDescription = f.description;
    formula->m_strSource = f.source;
    formula->m_bSystem = 1;
    formula->MakeShortcut();
    if (const int code = CompileFormula(*formula, &library); code != 0) {
        error = std::string("the formula ") + f.name + " does not compile: error " + std::to_string(code);
        return false;
    }
    library.AddFormula(formula.release(), kind, FALSE);
    return true;
}

}  // namespace

CDemoInstall::CDemoInstall(std::string folder, std::string driver)
    : m_strFolder(std::move(folder)), m_strDriver(std::move(driver))
{
}

std::string CDemoInstall::MarkerPath() const
{
    return m_strFolder + "/System/cfg/mkt_TW.xml";
}

bool CDemoInstall::Make(std::string& error)
{
    std::error_code ec;
    fs::create_directories(m_strFolder + "/System/cfg", ec);
    if (ec) {
        error = "cannot make " + m_strFolder + ": " + ec.message();
        return false;
    }
    m_bMadeBefore = fs::exists(MarkerPath(), ec);
    if (!RefreshDriver(error)) return false;
    if (m_bMadeBefore) return true;
    SetAppDir(m_strFolder);
    CRegistryStore& store = CRegistryStore::CurrentUser();
    if (!OpenSettingsStore(m_strFolder, store)) {
        error = "cannot open the settings: " + store.LastError();
        return false;
    }
    // The configurations first: the settings take the markets whose configuration exists.
    if (!WriteMarketConfigs(error)) return false;
    InitGlobalSettings(m_strFolder, store);
    LoadSystemOptions();
    CProgramObject<CGlobalSettings>::Get()->AutoStkDrv = 1;
    SetOptionValue(EOption::RestoreLayout, 1);
    const bool made = WriteFormulaLibrary(error) && WriteSecuritiesAndLayout(error) && WriteTips(error)
                      && WriteRecordedDays(error) && WriteDayHistory(error) && WriteNews(error)
                      && WriteInfoMine(error) && WriteCompanyTexts(error) && WriteDemoF10Texts(m_strFolder, error)
                      && WriteDemoOptionRates(m_strFolder + "/DATA/", PlayedDay(), error);
    SaveGlobalSettings(store);
    if (made && !SaveSystemOptions()) {
        error = "cannot write the system options";
        return false;
    }
    return made;
}

bool CDemoInstall::WriteTips(std::string& error) const
{
    // The tip of the day's file: one tip a line; lines starting with ";" are comments.
    const char* kTips =
        "; 今日提示\n"
        "按F5可在即時走勢圖與K線圖之間切換。\n"
        "在報價表中直接輸入股票代碼或名稱的拼音首字母，即可快速找到股票。\n"
        "「視窗」選單的「窄視窗模式」去掉子視窗的標題列，可多放一些圖表。\n"
        "程式結束時會記住開啟的視窗，下次啟動時自動恢復。\n";
    const std::string path = m_strFolder + "/tips.txt";
    if (!WriteWholeFile(path, kTips)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool CDemoInstall::WriteRecordedDays(std::string& error) const
{
    return WriteDemoRecordedDays(m_strFolder + "/DATA/", PlayedDay(), error);
}

bool CDemoInstall::WriteDayHistory(std::string& error) const
{
    return WriteDemoDayHistory(m_strFolder + "/DATA/", PlayedDay(), error);
}

bool CDemoInstall::WriteNews(std::string& error) const
{
    return WriteDemoNews(m_strFolder + "/News/", PlayedDay(), error);
}

bool CDemoInstall::WriteInfoMine(std::string& error) const
{
    return WriteDemoInfoMine(m_strFolder + "/StkInfo", PlayedDay(), error);
}

bool CDemoInstall::WriteCompanyTexts(std::string& error) const
{
    return WriteDemoCompanyTexts(m_strFolder + "/DATA/", PlayedDay(), error);
}

bool CDemoInstall::RefreshDriver(std::string& error) const
{
    const std::string target = m_strFolder + "/System/ZVSTKDRV.EXE";
    // A program, not a settings file: a debug or sanitizer build of the driver passes 64 MB.
    constexpr size_t kMaxDriverBytes = 0xFFFFFFFFu;
    std::string wanted, present;
    if (!ReadWholeFile(m_strDriver, wanted, kMaxDriverBytes) || wanted.empty()) {
        error = "cannot read the driver " + m_strDriver;
        return false;
    }
    if (ReadWholeFile(target, present, kMaxDriverBytes) && present == wanted) return true;
    std::error_code ec;
    fs::copy_file(m_strDriver, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy the driver: " + ec.message();
        return false;
    }
    return true;
}

bool CDemoInstall::WriteMarketConfigs(std::string& error) const
{
    for (const tagDEMO_MARKET& market : kMarkets) {
        const std::string path = m_strFolder + "/System/cfg/mkt_" + market.code + ".xml";
        if (!WriteWholeFile(path, MarketConfig(market))) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

bool CDemoInstall::WriteFormulaLibrary(std::string& error) const
{
    CFormulaTree& library = *CProgramObject<CFormulaTree>::Get();
    const CAppPaths& paths = *CProgramObject<CAppPaths>::Get();
    library.SetFolders(paths.SystemDir, paths.UserDir);
    for (const tagDEMO_FORMULA& f : kFormulas) {
        std::unique_ptr<CIndicator> indicator = CompileDemoIndicator(f, library, error);
        if (!indicator) return false;
        library.AddFormula(indicator.release(), FML_INDICATOR, FALSE);
    }
    if (!AddDemoFormula(library, FML_EXPLORATION, kScreening, error) ||
        !AddDemoFormula(library, FML_TRADESYSTEM, kTradeSystem, error))
        return false;
    if (library.SaveFile(TRUE) != static_cast<int>(std::size(kFormulas)) + 2) {  // and the screening and trading ones
        error = "cannot write the formula library " + library.GetSystemFilePath();
        return false;
    }
    return WriteBrowserFile(library, error);
}

bool CDemoInstall::WriteBrowserFile(CFormulaTree& library, std::string& error) const
{
    std::vector<std::unique_ptr<CIndicator>> indicators;
    std::vector<CFormula*> formulas;
    for (const tagDEMO_FORMULA& f : kBrowserFormulas) {
        indicators.push_back(CompileDemoIndicator(f, library, error));
        if (!indicators.back()) return false;
        formulas.push_back(indicators.back().get());
    }
    std::error_code ec;
    fs::create_directories(MapPath(m_strFolder + "\\FmlDLL"), ec);
    const std::string path = m_strFolder + "\\FmlDLL\\" + kBrowserFile;
    if (ExportFormulas(path, formulas, FALSE) != static_cast<int>(formulas.size())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool CDemoInstall::WriteSecuritiesAndLayout(std::string& error) const
{
    CStkData& store = *GetStkData();
    if (!StartStkData(store)) {
        error = "the store does not start on the demo markets";
        return false;
    }
    StkHandle index;
    for (const tagSIM_SECURITY& s : GetSimSecurities()) {
        StkHandle stk = AddDemoStk(store, s);
        if (stk && s.kind == SIM_INDEX && std::string(s.market) == "TW") index = stk;
        if (stk && HasDemoInfoItems(stk->GetStkLabel())) stk->SetMarkWord(stk->GetMarkWord() | kStkDayMarker);
    }
    // The securities are on file before the first start, so that the layout's chart finds its
    // security before the driver sends the lists.
    for (int i = 0; i < store.GetMarketCount(); ++i)
        if (CStkMarket* market = store.GetMarket(i); market && market->GetStkCount() > 0) market->SaveStkFiles();
    // The list across the whole width, so that its basic columns (the last price, the change and
    // the volume come after the day's reference prices) are all in view; the chart below it.
    CLayout layout;
    layout.m_nClientWidth = 1200;
    layout.m_nClientHeight = 800;
    layout.AddItem(MakeLayoutItem(kLayoutQuoteList, {0, 0, 1200, 400}, nullptr));
    CLayoutItem* chart = MakeLayoutItem(kLayoutChart, {0, 400, 1200, 800}, index);
    chart->m_nPeriod = 8;  // days
    layout.AddItem(chart);
    const std::string path = CProgramObject<CAppPaths>::Get()->UserDir + kDefaultLayoutFile;
    const bool saved = index && layout.SaveFile(path);
    if (!saved) error = index ? "cannot write " + path : std::string("the store has no TAIEX");
    const bool radar = saved && WriteMarketRadar(store, error) && WriteDemoAlerts(store, error) && WriteDemoIndex(store, error) &&
                       WriteDemoAccount(store, error) &&
                       WriteDemoIndexAnalysis(store, CProgramObject<CAppPaths>::Get()->UserDir, error);
    ReleaseStkData(store);
    return radar;
}

// A price alert on each of three large stocks at its opening price, from above and from below:
// once monitoring is on, each fires at the stock's first quote of the day, sounds, pops up and
// is logged.
bool CDemoInstall::WriteDemoAlerts(const CStkData& store, std::string& error) const
{
    CAlert alerts;
    alerts.SetFolder(CProgramObject<CAppPaths>::Get()->UserDir);
    for (const tagSIM_SECURITY& s : GetSimSecurities()) {
        const std::string code = s.code;
        StkHandle stk = code == "2330" || code == "2317" || code == "2454"
                            ? store.FindStkInMarket(code, store.FindMarket(s.market))
                            : nullptr;
        if (!stk) continue;
        auto condition = std::make_shared<CAlertCondition>(ALERT_PRICE, std::string(s.name) + "價格預警");
        condition->m_nValueCount = 2;
        condition->m_fValues[0] = condition->m_fValues[1] = static_cast<float>(s.nBasePrice) / 100;
        condition->AddStock(stk);
        condition->SetFlags(ALERT_FLAG_SOUND | ALERT_FLAG_POPUP | ALERT_FLAG_LOG);
        alerts.InsertSorted(std::move(condition));
    }
    if (!alerts.Save()) {
        error = "cannot write " + alerts.GetFilePath();
        return false;
    }
    return true;
}

// A user index over four large stocks, equally weighted and recomputed on every quote cycle,
// so that the custom-index market has one to show.
bool CDemoInstall::WriteDemoIndex(const CStkData& store, std::string& error) const
{
    CCustomIndex index;
    if (!index.Reset(0, 0)) {
        error = "no free custom index code";
        return false;
    }
    index.m_strDescription = "電子權值";
    index.m_bRealtime = true;
    index.SetWeightKind(kWeightEqual);
    const CStkMarket* tw = store.FindMarket("TW");
    for (const char* code : {"2303", "2317", "2330", "2454"})
        if (StkHandle stk = store.FindStkInMarket(code, tw)) index.AddMember(new CCustomIndexStkItem(stk), false);
    index.NormalizeWeights();
    if (index.GetSize() == 0 || !index.Save()) {
        error = "cannot write " + index.GetFilePath();
        return false;
    }
    return true;
}

// An account book account, "示範帳戶": a deposit and two holdings bought at their base prices,
// so the account book opens on something to show.
bool CDemoInstall::WriteDemoAccount(const CStkData& store, std::string& error) const
{
    CInvester account(kDemoAccountName);
    account.SetFolder(CProgramObject<CAppPaths>::Get()->UserDir);
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 0;
    day.tm_mday = 2;
    day.tm_hour = 9;
    day.tm_isdst = -1;
    const LONGLONG start = MkTime32(&day);
    account.m_timeCreated = start;
    const auto add = [&account](int type, LONGLONG time, const StkHandle& stk, float price, float quantity, float amount) {
        auto* item = new CInvestItem;
        item->m_nType = type;
        item->m_time = time;
        item->SetStk(stk);
        item->m_fPrice = price;
        item->m_fQuantity = quantity;
        item->m_fAmount = amount;
        account.InsertItem(item);
    };
    add(kInvestDeposit, start, nullptr, 0, 0, 2000000);
    const CStkMarket* tw = store.FindMarket("TW");
    LONGLONG time = start + 3600;
    for (const tagSIM_SECURITY& s : GetSimSecurities()) {
        const std::string code = s.code;
        if (code != "2330" && code != "2317") continue;
        const float price = static_cast<float>(s.nBasePrice) / 100;
        if (StkHandle stk = store.FindStkInMarket(code, tw)) add(kInvestBuy, time, stk, price, 1000, price * 1000);
        time += 86400;
    }
    account.Recalculate();
    if (!account.Save()) {
        error = "cannot write " + account.GetFilePath();
        return false;
    }
    return true;
}

// The market radar watches the stock blocks of both stock markets from the first start.
bool CDemoInstall::WriteMarketRadar(const CStkData& store, std::string& error) const
{
    std::vector<CStkBlock*> blocks;
    for (const char* name : {"上市股票", "上櫃股票"})
        if (CStkBlock* block = store.FindBlockByName(name)) blocks.push_back(block);
    g_Options.MarketRadar.bAutoRun = 1;
    // The simulated market has no volume ratio (it stays 0): new day highs and lows count without.
    g_Options.MarketRadar.fParams[kRuleHighVolRatio] = 0;
    g_Options.MarketRadar.fParams[kRuleLowVolRatio] = 0;
    CRadarArray radar(CRadarArray::kMarketList, g_Options.MarketRadar, CProgramObject<CAppPaths>::Get()->UserDir);
    radar.MonitorBlocks(std::move(blocks));
    if (radar.GetBlocks().empty() || !radar.Save()) {
        error = "cannot write " + radar.GetPath();
        return false;
    }
    return true;
}
