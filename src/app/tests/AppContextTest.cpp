#include "app/AppContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/StkData.h"
#include "Wfl/FncRunner.h"
#include "Wfl/PredVol.h"
#include "Wfl/RequestThrottle.h"
#include "Wfl/RuzoZideParam.h"
#include "alerts/Alert.h"
#include "alerts/FncTrade.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/Layout.h"
#include "app/LayoutlArray.h"
#include "app/MarketInfos.h"
#include "app/QuoteLogin.h"
#include "app/RegScriptImporter.h"
#include "app/RuzoZidePlugin.h"
#include "app/tests/TempFolder.h"
#include "datamanager/InstallProgress.h"
#include "formulas/EncryptXOR.h"
#include "formulas/FormulaTree.h"
#include "foundation/LogThread1.h"
#include "foundation/SimpleLog.h"
#include "history/TickWriter.h"
#include "options/CalcMcParam.h"
#include "options/SpecialParam.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/sys/RegistryStore.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"

namespace {

using Bytes = std::vector<BYTE>;

// Whether each of the program's objects is installed, by name.
std::vector<std::pair<std::string, bool>> InstalledObjects()
{
    const std::vector<std::pair<std::string, std::function<bool()>>> slots = {
        {"CSimpleLog", [] { return CProgramObject<CSimpleLog>::Get() != nullptr; }},
        {"CLogThread1", [] { return CProgramObject<CLogThread1>::Get() != nullptr; }},
        {"CAppPaths", [] { return CProgramObject<CAppPaths>::Get() != nullptr; }},
        {"CMarketInfos", [] { return CProgramObject<CMarketInfos>::Get() != nullptr; }},
        {"CGlobalSettings", [] { return CProgramObject<CGlobalSettings>::Get() != nullptr; }},
        {"CLayout", [] { return CProgramObject<CLayout>::Get() != nullptr; }},
        {"CLayoutlArray", [] { return CProgramObject<CLayoutlArray>::Get() != nullptr; }},
        {"CTickWriter", [] { return CProgramObject<CTickWriter>::Get() != nullptr; }},
        {"CStkData", [] { return CProgramObject<CStkData>::Get() != nullptr && GetStkData() != nullptr; }},
        {"CStkDataDriverStore", [] { return CProgramObject<CStkDataDriverStore>::Get() != nullptr; }},
        {"CSTKDRV", [] { return CProgramObject<CSTKDRV>::Get() != nullptr; }},
        {"CStkDrvData", [] { return CProgramObject<CStkDrvData>::Get() != nullptr; }},
        {"CStkDrvComm", [] { return CProgramObject<CStkDrvComm>::Get() != nullptr; }},
        {"CRequestThrottle", [] { return CProgramObject<CRequestThrottle>::Get() != nullptr; }},
        {"alert runner", [] { return CProgramObject<CFncRunner, kAlertRunner>::Get() != nullptr; }},
        {"tool runner", [] { return CProgramObject<CFncRunner, kToolRunner>::Get() != nullptr; }},
        {"chart runner", [] { return CProgramObject<CFncRunner, kChartRunner>::Get() != nullptr; }},
        {"engine runner", [] { return CProgramObject<CFncRunner, kEngineRunner>::Get() != nullptr; }},
        {"CPredVol", [] { return CProgramObject<CPredVol>::Get() != nullptr; }},
        {"CCalcMcParam", [] { return CProgramObject<CCalcMcParam>::Get() != nullptr; }},
        {"CSpecialParam", [] { return CProgramObject<CSpecialParam>::Get() != nullptr; }},
        {"CRuzoZideParam", [] { return CProgramObject<CRuzoZideParam>::Get() != nullptr; }},
        {"CRuzoZidePlugin", [] { return CProgramObject<CRuzoZidePlugin>::Get() != nullptr; }},
        {"CFormulaTree", [] { return CProgramObject<CFormulaTree>::Get() != nullptr; }},
        {"CEncryptXOR", [] { return CProgramObject<CEncryptXOR>::Get() != nullptr; }},
        {"CInstallProgress", [] { return CProgramObject<CInstallProgress>::Get() != nullptr; }},
        {"CQuoteLogin", [] { return CProgramObject<CQuoteLogin>::Get() != nullptr; }},
        {"CAlert", [] { return CProgramObject<CAlert>::Get() != nullptr; }},
        {"CFncTrade", [] { return CProgramObject<CFncTrade>::Get() != nullptr; }},
    };
    std::vector<std::pair<std::string, bool>> installed;
    for (const auto& [name, isInstalled] : slots)
        installed.emplace_back(name, isInstalled());
    return installed;
}

// Notes its making and its end; at its end, whether the objects the context made first live.
class CRecorder {
public:
    CRecorder(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name))
    {
        m_log.push_back("make " + m_name);
    }
    ~CRecorder()
    {
        bool earlierAlive = true;
        for (const auto& [name, installed] : InstalledObjects())
            earlierAlive = earlierAlive && installed;
        m_log.push_back("end " + m_name + (earlierAlive ? "" : " without the program's objects"));
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(AppContext, InstallsItsObjectsForItsLifetime)
{
    for (const auto& [name, installed] : InstalledObjects())
        EXPECT_FALSE(installed) << name;
    {
        CAppContext context;
        for (const auto& [name, installed] : InstalledObjects())
            EXPECT_TRUE(installed) << name;
    }
    for (const auto& [name, installed] : InstalledObjects())
        EXPECT_FALSE(installed) << name;
}

TEST(AppContext, DestroysInTheReverseOrderOfMaking)
{
    std::vector<std::string> log;
    {
        CAppContext context;
        context.Hold<CRecorder>(log, "a");
        context.Install<CRecorder>(log, "b");
        EXPECT_NE(CProgramObject<CRecorder>::Get(), nullptr);
        context.Hold<CRecorder>(log, "c");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"make a", "make b", "make c", "end c", "end b", "end a"}));
    EXPECT_EQ(CProgramObject<CRecorder>::Get(), nullptr);
}

// What making an object could start or open behind its caller's back.
struct tagPROCESS_STATE {
    size_t threads = 0;
    size_t descriptors = 0;
    std::set<std::string> mappedFiles;
    bool operator==(const tagPROCESS_STATE&) const = default;
};

tagPROCESS_STATE ProcessState()
{
    namespace fs = std::filesystem;
    tagPROCESS_STATE state;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/task"))
        ++state.threads;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
        ++state.descriptors;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t path = line.find('/');
        if (path != std::string::npos)
            state.mappedFiles.insert(line.substr(path));
    }
    return state;
}

TEST(AppContext, MakingItStartsNoThreadLoadsNoModuleAndOpensNoFile)
{
    const tagPROCESS_STATE before = ProcessState();
    CAppContext context;
    const tagPROCESS_STATE made = ProcessState();
    EXPECT_EQ(made.threads, before.threads);
    EXPECT_EQ(made.descriptors, before.descriptors);
    EXPECT_EQ(made.mappedFiles, before.mappedFiles);
}

TEST(AppContext, EveryTableClassIsReadBackAsItselfWithSchemaOne)
{
    CAppContext context;
    ASSERT_FALSE(CAppContext::SerialClasses().empty());
    for (const CRuntimeClass* pClass : CAppContext::SerialClasses()) {
        const std::string name = pClass->m_lpszClassName;
        ASSERT_EQ(CRuntimeClass::FromName(name), pClass) << name;
        std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(name));
        ASSERT_NE(made, nullptr) << name;
        ASSERT_EQ(made->GetRuntimeClass(), pClass) << name;

        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar.WriteObject(made.get());
        }
        // New class tag, schema 1, the name's length and the name.
        Bytes head(6 + name.size());
        file.SeekToBegin();
        ASSERT_EQ(file.Read(head.data(), static_cast<UINT>(head.size())), head.size()) << name;
        Bytes expected = {0xFF, 0xFF, 0x01, 0x00, static_cast<BYTE>(name.size()), 0x00};
        expected.insert(expected.end(), name.begin(), name.end());
        EXPECT_EQ(head, expected) << name;

        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        std::unique_ptr<CObject> read(ar.ReadObject(nullptr));
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(read->GetRuntimeClass(), pClass) << name;
    }
}

TEST(AppContext, TheDriverLinksUpgradeScriptsGoThroughTheCheckedImporterOnly)
{
    CAppContext context;
    const auto& import = GetStkDrv().Entries().importRegistryScript;
    ASSERT_FALSE(import.IsEmpty());
    CTempFolder folder;
    const std::string key = std::string(CRegScriptImporter::kProductKey) + "\\System\\ContextTest";
    const struct {
        const char* what;
        std::string script;
        bool accepted;
    } cases[] = {
        {"the program's key", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + key + "]\r\n\"Build\"=\"230613\"\r\n", true},
        {"another program's key", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Build\"=\"1\"\r\n", false},
        {"no file", "", false},
    };
    CRegistryStore& registry = CRegistryStore::CurrentUser();
    ASSERT_TRUE(registry.Open(folder.Path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "Markets.reg";
        std::filesystem::remove(path);
        if (!c.script.empty()) PutFile(path, c.script);
        EXPECT_EQ(import.FirstTrue(path), c.accepted);
    }
    std::string build;
    EXPECT_TRUE(registry.ReadString(key, "Build", build));
    EXPECT_EQ(build, "230613");
    EXPECT_FALSE(registry.ReadString("Software\\Other", "Build", build));
    registry.Close();
}

}  // namespace
