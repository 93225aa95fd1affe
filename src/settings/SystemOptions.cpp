#include "settings/SystemOptions.h"

#include <algorithm>
#include <ctime>

#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileTypes.h"
#include "foundation/WholeFile.h"
#include "platform/base/File.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/InputApi.h"
#include "settings/OptionExchange.h"
#include "settings/OptionHandOver.h"
#include "settings/OptionSecrets.h"
#include "settings/OptionSections.h"
#include "foundation/SetAsideFile.h"

CSystemOptions g_Options;

namespace {

constexpr const char* kPasswordKey = "Password";
constexpr time32_t kSecondsPerDay = 86400;

void ReportSetAside(const std::string& path, const std::string& aside)
{
    const std::string name = GetFileNameOfPath(path.c_str());
    AfxMessageBox(aside.empty() ? name + " 檔案錯亂，改用預設選項"
                                : name + " 檔案錯亂，已另存為 " + GetFileNameOfPath(aside.c_str()) + "，改用預設選項",
                  MB_OK | MB_ICONWARNING);
}

template <class Record>
void ExchangeSection(COptionExchange& x, const char* name, Record& record)
{
    x.SetSection(name);
    Exchange(x, record);
}

time32_t SuccessTestStartDefault()
{
    std::tm start{};
    start.tm_year = 91;
    start.tm_mday = 1;
    start.tm_sec = 1;
    start.tm_isdst = -1;
    return MkTime32(&start);
}

tagRADAR_OPTIONS WatchListRadarDefaults()
{
    tagRADAR_OPTIONS radar;
    radar.fParams[0] = 0.3f;   // riseSpeed
    radar.nParams[2] = 300;    // bigVolLots
    radar.nParams[3] = 500;    // bigOrderLots
    return radar;
}

}  // namespace

CSystemOptions::CSystemOptions()
{
    WatchRadar = WatchListRadarDefaults();
}

void CSystemOptions::ResetToDefaults()
{
    const std::string previousBuild = System.strPreviousBuild;
    System = {};
    System.strPreviousBuild = previousBuild;
    ExtSplit = {};
    TxtImport = TxtExport = {};
    DataArchive = {};
    SortedLists = {};
    ScrollMsg = {};
    HotFocus = {};
    Other = {};
    Other.tTradeTestStart = Time32Now() - 365 * kSecondsPerDay;
    Other.tSuccessTestStart = SuccessTestStartDefault();
    DataManage = {};
    InfoMine = {};
    Mci = {};
    OrderPlugin = {};
    TradePlugins = {};
    SaveChart = {};
    InvestView = {};
    EMail = {};
    Sms = {};
    MarketRadar = {};
    WatchRadar = WatchListRadarDefaults();
    IndiTmpl = {};
    CalcMc = {};
    Display = {};
    TextView = {};
}

void CSystemOptions::ExchangeSections(COptionExchange& x)
{
    ExchangeSection(x, "System", System);
    ExchangeSection(x, "ExtSplit", ExtSplit);
    ExchangeSection(x, "TXTDataFormat", TxtImport);
    ExchangeSection(x, "TXTDataFormatExp", TxtExport);
    ExchangeSection(x, "DataArchive", DataArchive);
    ExchangeSection(x, "SortedLists", SortedLists);
    ExchangeSection(x, "ScrollMsg", ScrollMsg);
    ExchangeSection(x, "Hot_Focus", HotFocus);
    ExchangeSection(x, "Other", Other);
    ExchangeSection(x, "DataManage", DataManage);
    ExchangeSection(x, "InfoMine", InfoMine);
    ExchangeSection(x, "MCI", Mci);
    ExchangeSection(x, "OrderPlugin", OrderPlugin);
    ExchangeSection(x, "TradePlugins", TradePlugins);
    ExchangeSection(x, "SaveChart", SaveChart);
    ExchangeSection(x, "InvestView", InvestView);
    ExchangeSection(x, "E-Mail", EMail);
    ExchangeSection(x, "SMS", Sms);
    ExchangeSection(x, "Radar", MarketRadar);
    ExchangeSection(x, "Radar1", WatchRadar);
    ExchangeSection(x, "IndiTmpl", IndiTmpl);
    ExchangeSection(x, "CalcMcParam", CalcMc);
    ExchangeSection(x, "Display", Display);
    ExchangeSection(x, "TextView", TextView);
}

namespace {

bool HasPassword(const CIniFile& ini, const char* section)
{
    return ini.FindValue(ini.FindKey(section), kPasswordKey) >= 0;
}

// A password still in the file (an older program's) moves into the secrets store at once.
void TakePassword(CIniFile& ini, const char* section, const char* name, std::string& password,
                  COptionSecrets& secrets)
{
    const std::string stored = HasPassword(ini, section) ? ini.GetValue(section, kPasswordKey) : std::string();
    if (stored.empty()) {
        password = secrets.Read(name);
        return;
    }
    password = COptionSecrets::DecodeLegacy(stored);
    if (secrets.Write(name, password))
        secrets.Flush();
}

}  // namespace

void CSystemOptions::TakePasswords(COptionSecrets& secrets)
{
    TakePassword(m_ini, "E-Mail", COptionSecrets::kMailPassword, EMail.strPassword, secrets);
    TakePassword(m_ini, "SMS", COptionSecrets::kSmsPassword, Sms.strPassword, secrets);
}

// The file's password keys are blanked only once the store holds the passwords on disk.
bool CSystemOptions::KeepPasswords(COptionSecrets& secrets)
{
    const bool kept = secrets.Write(COptionSecrets::kMailPassword, EMail.strPassword)
        & secrets.Write(COptionSecrets::kSmsPassword, Sms.strPassword);
    if (!kept || !secrets.Flush())
        return false;
    for (const char* section : {"E-Mail", "SMS"})
        if (HasPassword(m_ini, section))
            m_ini.SetValue(section, kPasswordKey, "");
    return true;
}

CSystemOptions::LoadResult CSystemOptions::Load(const std::string& path, COptionSecrets& secrets, int screenWidth)
{
    ResetToDefaults();
    m_ini.Reset();
    m_ini.SetPath(path);
    m_bWritable = true;
    LoadResult result = LoadResult::Missing;
    std::string bytes;
    if (CFile::Exists(path)) {
        if (!ReadWholeFile(path, bytes))
            result = LoadResult::Unreadable;
        else if (!CIniFile::IsWholeText(bytes))
            result = LoadResult::Damaged;
        else
            result = m_ini.ReadFile() ? LoadResult::Loaded : LoadResult::Unreadable;
    }
    if (result == LoadResult::Damaged) {
        const std::string aside = SetAsideFile(path);
        m_bWritable = !aside.empty();
        ReportSetAside(path, aside);
    }
    if (result == LoadResult::Unreadable) {
        m_bWritable = false;
        m_ini.Reset();
    }
    COptionExchange x(m_ini, false);
    ExchangeSections(x);
    TakePasswords(secrets);
    if (screenWidth > 0)
        ScrollMsg.nWndWidth = std::min(ScrollMsg.nWndWidth, screenWidth);
    InfoMine.strInfoDir = GetAppDir() + "\\StkInfo";
    return result;
}

bool CSystemOptions::Save(COptionSecrets& secrets)
{
    if (!m_bWritable)
        return false;
    COptionExchange x(m_ini, true);
    ExchangeSections(x);
    const bool kept = KeepPasswords(secrets);
    return m_ini.WriteFile() != FALSE && kept;
}

CSystemOptions::LoadResult LoadSystemOptions()
{
    COptionSecrets secrets(CRegistryStore::CurrentUser());
    const CSystemOptions::LoadResult result =
        g_Options.Load(CProgramObject<CAppPaths>::Get()->SystemDir + kFileOption, secrets, GetSystemMetrics(SM_CXSCREEN));
    const std::string& previousBuild = CProgramObject<CGlobalSettings>::Get()->PreviousBuild;
    if (!previousBuild.empty())
        g_Options.System.strPreviousBuild = previousBuild;
    ApplySystemOptions();
    return result;
}

bool SaveSystemOptions()
{
    TakeBackSystemOptions();
    COptionSecrets secrets(CRegistryStore::CurrentUser());
    return g_Options.Save(secrets);
}
