#include "app/UpdateInstaller.h"

#include <chrono>

#include "InstallationTest.h"
#include "app/IniFile.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "platform/sys/RegistryStore.h"

namespace {

class UpdateInstallerTest : public CInstallationTest {
protected:
    void SetUp() override
    {
        CInstallationTest::SetUp();
        Paths().BuildInstallPaths(m_dir.Path());
        ASSERT_TRUE(m_store.Open(Path("User")));
    }

    // A file of the update folder with the given last-write time (seconds since 1970).
    void Drop(const std::string& name, const std::string& bytes, long long written = 1700000000)
    {
        const std::string path = Path("Update/" + name);
        PutFile(path, bytes);
        SetWritten(path, written);
    }
    static void SetWritten(const std::string& path, long long written)
    {
        const auto time = std::chrono::file_clock::from_sys(
            std::chrono::sys_seconds(std::chrono::seconds(written)));
        std::filesystem::last_write_time(path, time);
    }
    int Install()
    {
        CUpdateInstaller installer(Paths(), m_store);
        installer.SetFinanceImporter([this](const std::string& path) {
            m_imported.push_back(path);
            return true;
        });
        installer.SetFormulasChanged([this] { ++m_formulaRefreshes; });
        return installer.InstallUpdateFiles();
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        return texts;
    }
    std::string Recorded(const std::string& name)
    {
        CIniFile record(Path("Update/Update.ini"));
        record.ReadFile();
        return record.GetValue("UpdateFiles", name);
    }

    CRegistryStore m_store;

    // The program's formula library, which delivered formula files merge into.

    CInstalledObject<CFormulaTree> m_library{true};
    std::vector<std::string> m_imported;
    int m_formulaRefreshes = 0;
};

TEST_F(UpdateInstallerTest, InstallsEachFileOnce)
{
    Drop("fin.CWD", "finance");
    Drop("自選.SBK", "block");
    Drop("readme.txt", "text");
    EXPECT_EQ(Install(), 2);
    EXPECT_EQ(m_imported, (std::vector<std::string>{Path("Update/fin.CWD")}));
    EXPECT_EQ(ReadBytes(Path("StkBlock/自選.SBK")), "block");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"財務數據已被自動更新", "板塊檔案已被自動更新"}));
    EXPECT_EQ(Recorded("fin.CWD"), "1700000000");
    EXPECT_EQ(Recorded("readme.txt"), "");
    const std::string record = ReadBytes(Path("Update/Update.ini"));
    EXPECT_EQ(record.substr(0, 15), "[UpdateFiles]\r\n");

    GetRecordingUiSink().Clear();
    m_imported.clear();
    EXPECT_EQ(Install(), 0);  // the second start does nothing
    EXPECT_TRUE(m_imported.empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ReadBytes(Path("Update/Update.ini")), record);

    SetWritten(Path("Update/fin.CWD"), 1700000100);  // a newer copy is installed again
    EXPECT_EQ(Install(), 1);
    EXPECT_EQ(Recorded("fin.CWD"), "1700000100");
}

TEST_F(UpdateInstallerTest, TheDriverLibraryAndBlockListsCountOnlyWhenCopied)
{
    Drop("zvstkdrv.DLL", "driver");
    Drop("bad.sbk", "block");
    std::filesystem::create_directories(Path("StkBlock/bad.sbk.tmp"));  // the copy cannot be written
    EXPECT_EQ(Install(), 1);
    EXPECT_EQ(ReadBytes(Path("System/zvstkdrv.DLL")), "driver");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"網路接收驅動已被更新"}));
    EXPECT_EQ(Recorded("bad.sbk"), "");
    std::filesystem::remove(Path("StkBlock/bad.sbk.tmp"));
    EXPECT_EQ(Install(), 1);  // tried again at the next start
    EXPECT_EQ(ReadBytes(Path("StkBlock/bad.sbk")), "block");
}

TEST_F(UpdateInstallerTest, SupplementsWaitForTheStoresImporter)
{
    Drop("split.cqd", "split");
    EXPECT_EQ(Install(), 0);  // no ex-rights importer was given
    EXPECT_EQ(Recorded("split.cqd"), "");
}

TEST_F(UpdateInstallerTest, FormulaFilesAreMergedWithoutReplacing)
{
    CFormula* formula = CFormulaType::CreateFormula(FML_INDICATOR);
    formula->m_strName = "UPDATED";
    formula->m_strSource = "OUT:C;";
    EXPECT_EQ(ExportFormulas(Path("export.alg"), {formula}, FALSE), 1);
    delete formula;
    std::filesystem::copy_file(Path("export.alg"), Path("Update/mine.ALG"));
    SetWritten(Path("Update/mine.ALG"), 1700000000);
    Drop("SYS_base.alg", "not a formula file");
    EXPECT_EQ(Install(), 2);  // both count as installed
    CFormula* added = m_library->FindFormula("UPDATED", FML_INDICATOR);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_strSource, "OUT:C;");
    EXPECT_EQ(m_formulaRefreshes, 1);

    added->m_strSource = "OUT:O;";  // the user's own version of the formula
    SetWritten(Path("Update/mine.ALG"), 1700000100);
    EXPECT_EQ(Install(), 1);
    EXPECT_EQ(m_library->FindFormula("UPDATED", FML_INDICATOR)->m_strSource, "OUT:O;");
    // The damaged file is reported by the formula reader; the system library shows no notice.
    const std::string imported = "自動匯入公式檔案: " + Path("Update/mine.ALG");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"非指標公式檔案,無法讀取", imported, imported}));
}

TEST_F(UpdateInstallerTest, RegistryScriptsAreImportedByTheProgram)
{
    Drop("markets.Reg", "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System\\Markets]\r\n"
                        "\"NumOtherMarkets\"=dword:00000002\r\n");
    Drop("evil.reg", "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\Classes\\x]\r\n\"a\"=\"b\"\r\n");
    EXPECT_EQ(Install(), 2);
    DWORD count = 0;
    EXPECT_TRUE(m_store.ReadDWORD("Software\\Morvane R&D\\Lanwisp52\\System\\Markets", "NumOtherMarkets", count));
    EXPECT_EQ(count, 2u);
    EXPECT_FALSE(m_store.KeyExists("Software\\Classes\\x"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"系統配置的註冊表項可能已被更新，請離開重新執行"}));
}

TEST_F(UpdateInstallerTest, OnlyTheUpdateFolderItselfIsScanned)
{
    PutFile(Path("elsewhere/x.sbk"), "outside");
    PutFile(Path("Update/Update.ini"), "[UpdateFiles]\r\nPath=" + Path("elsewhere") + "/\r\n");
    std::filesystem::create_symlink(Path("elsewhere/x.sbk"), Path("Update/link.sbk"));
    EXPECT_EQ(Install(), 0);
    EXPECT_FALSE(Exists(Path("StkBlock/x.sbk")));
    EXPECT_FALSE(Exists(Path("StkBlock/link.sbk")));
}

}  // namespace
