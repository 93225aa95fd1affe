#include "app/RuzoZidePlugin.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "TempFolder.h"
#include "Wfl/RuzoZideParam.h"
#include "foundation/FileHelpers.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/UiPump.h"

namespace {

// An installation folder that may hold the stand-in add-on.
class RuzoZidePluginTest : public ::testing::Test {
protected:
    RuzoZidePluginTest() : m_previousDir(GetAppDir())
    {
        SetAppDir(m_dir.Path());
        CModuleLoader::SetInstallFolder(m_dir.Path());
        GetRecordingUiSink().Clear();
        m_stk->SetCode("2330");
        m_stk->SetName("台積電");
    }
    ~RuzoZidePluginTest() override
    {
        CModuleLoader::SetInstallFolder("");
        SetAppDir(m_previousDir);
    }

    void InstallAddOn(const std::string& folder)
    {
        std::filesystem::create_directories(m_dir / folder);
        std::filesystem::copy_file(LWAPP_RUZOZIDE_ADDON, m_dir / (folder + "/RuzoZide.so"));
    }

    template <class T>
    T TestEntry(const char* name)
    {
        HMODULE module = LoadLibrary((m_dir / "Plugins/RuzoZide/RuzoZide.so").c_str());
        T entry = reinterpret_cast<T>(GetProcAddress(module, name));
        FreeLibrary(module);
        return entry;
    }

    CTempFolder m_dir;
    std::string m_previousDir;
    CRuzoZideParam m_params{m_dir / "none.prm"};
    StkHandle m_stk = std::make_shared<CStk>();
};

TEST_F(RuzoZidePluginTest, WithoutTheLibraryNothingOpens)
{
    InstallAddOn("PLugins/Elsewhere");
    CRuzoZidePlugin plugin(m_params);
    EXPECT_FALSE(plugin.OpenPipe(m_stk));
    EXPECT_FALSE(plugin.IsLoaded());
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text, "LoadLibrary異常，無法加載RuzoZide.dll");
    plugin.Recalc();  // no entry: nothing happens
    EXPECT_TRUE(plugin.GetAddOnLabels().empty());
}

TEST_F(RuzoZidePluginTest, ThePipeReachesTheAddOnThroughItsRecord)
{
    InstallAddOn("Plugins/RuzoZide");
    CRuzoZidePlugin plugin(m_params);
    plugin.SetInterval(2500);
    ASSERT_TRUE(plugin.OpenPipe(m_stk));
    EXPECT_FALSE(plugin.OpenPipe(nullptr));
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());

    tagRUZOZIDE_HOST* host = TestEntry<tagRUZOZIDE_HOST* (*)()>("TestLastHost")();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->nSize, sizeof(tagRUZOZIDE_HOST));
    EXPECT_EQ(host->nVersion, 2u);
    EXPECT_EQ(host->nIntervalMs, 2500);
    EXPECT_EQ(host->pParams, &m_params.Params());
    EXPECT_EQ(host->pResults->nFrames[0], -3);
    EXPECT_EQ(host->pResults->nPeriods[3], 120);

    std::int32_t keepRunning = 1;
    EXPECT_EQ(host->Recalc(host->pPipe, &keepRunning, 1), 0);
    EXPECT_EQ(keepRunning, 0);
    EXPECT_EQ(host->pResults->nComputed, 1);
    EXPECT_STREQ(TestEntry<const char* (*)()>("TestLastTitle")(), "2330 台積電");
    std::int32_t kind = -1;
    EXPECT_EQ(host->GetStkInfo(host->pPipe, &kind, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(host->SetStock(host->pPipe, "TW2317"), 0);  // no data provider: no such security

    plugin.Recalc();
    EXPECT_EQ(TestEntry<int (*)()>("TestRecalcCount")(), 1);
    EXPECT_EQ(plugin.GetAddOnLabels(), std::vector<std::string>{"TW2330"});
    host->Close(host->pPipe);
    EXPECT_EQ(plugin.GetPipeCount(), 0);
}

// Typing in the add-on's view goes to the keyboard wizard as typing in a view does: the wizard
// opens on the characters collected and the security chosen there becomes the pipe's.
TEST_F(RuzoZidePluginTest, TypingInTheAddOnsViewChoosesThePipesSecurity)
{
    InstallAddOn("Plugins/RuzoZide");
    CRuzoZidePlugin plugin(m_params);
    ASSERT_TRUE(plugin.OpenPipe(m_stk));
    auto other = std::make_shared<CStk>();
    other->SetCode("2317");
    other->SetName("鴻海");
    std::string typed;
    const KeyboardWizardFn previous = SetKeyboardWizard(
        [&](CWnd& wnd, UINT ch, UINT, UINT flags, int kinds, BOOL digits, tagKBD_WIZARD_CHOICE& choice) {
            EXPECT_EQ(kinds, KBD_STK);
            EXPECT_TRUE(digits);
            EXPECT_EQ(flags, 0x001Eu);
            if (ch == 0) {  // the wizard's window opens: the typed code is chosen
                choice.nKind = KBD_STK;
                choice.stk = other;
                return true;
            }
            if (ch == '#') return false;
            if (typed.empty()) wnd.PostMessage(WM_CHAR, 0, MAKELPARAM(1, 0x001E));
            typed += static_cast<char>(ch);
            return true;
        });
    const auto typeChar = TestEntry<int (*)(unsigned)>("TestTypeChar");
    EXPECT_EQ(typeChar('#'), 0);  // the view's own
    for (const char ch : std::string("2317")) EXPECT_EQ(typeChar(static_cast<BYTE>(ch)), 1);
    PumpUiEvents();
    SetKeyboardWizard(previous);
    EXPECT_EQ(typed, "2317");
    tagRUZOZIDE_HOST* host = TestEntry<tagRUZOZIDE_HOST* (*)()>("TestLastHost")();
    std::int32_t keepRunning = 1;
    host->Recalc(host->pPipe, &keepRunning, 1);
    EXPECT_STREQ(TestEntry<const char* (*)()>("TestLastTitle")(), "2317 鴻海");
}

}  // namespace
