// What the trading-system window tests share: a market of day-bar securities, a formula library
// with the systems the tests compile into it, the tool runner installed, the recorded messages,
// and pumping until a window's run has ended.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Wfl/FncRunner.h"
#include "app/GlobalSettings.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "foundation/NumberText.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WndStyles.h"
#include "screening/BatchCalc.h"
#include "screening/tradesys/tests/TradeSysFixtures.h"

// Sets up the program-wide objects that the trading-system windows work with and takes them away
// after each test. The constructor clears the recorded user interface calls and installs m_runner
// and m_tree; AddSystem compiles a formula and puts it into that tree. A test then clicks by
// message, lets PumpUntil deliver what a run has posted, and reads the result from the controls or
// from Messages.
inline bool Shown(const CWnd* wnd)
{
    // This reads the window's own style bit, so a child can count as shown while its parent is
    // hidden. A null window counts as not shown.
    return wnd && (wnd->GetStyle() & WS_VISIBLE) != 0;
}

class CTradeSysWindowTest : public ::testing::Test {
protected:
    CTradeSysWindowTest()
    {
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        CProgramObject<CFncRunner, kToolRunner>::Install(&m_runner);
        CProgramObject<CFormulaTree>::Install(&m_tree);
        // The flag outlives a single test, so each one starts from false.
        BatchCalcRunning() = false;
    }
    // This body runs before the members are destroyed, so the runner and the tree are uninstalled
    // while they still exist. A derived fixture's destructor runs earlier still and can close its
    // window first.
    ~CTradeSysWindowTest() override
    {
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        CProgramObject<CFncRunner, kToolRunner>::Remove(&m_runner);
        CProgramObject<CFormulaTree>::Remove(&m_tree);
    }

    struct tagPARAM {
        const char* name;
        float value, low, high, step;
    };
    // A trading system of the library whose prices are the signal bar's close.
    CTradeSystem* AddSystem(const std::string& name, const std::string& source, const std::vector<tagPARAM>& params = {},
                            const std::string& title = "")
    {
        auto* system = static_cast<CTradeSystem*>(CFormulaType::CreateFormula(FML_TRADESYSTEM));
        system->m_strName = name;
        system->m_strDescription = title;
        system->m_strSource = source;
        system->m_nParamCount = static_cast<WORD>(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            system->m_strParamName[i] = params[i].name;
            system->m_aParam[i] = tagFML_PARAM{params[i].value, params[i].low, params[i].high, params[i].step};
        }
        // A source that doesn't compile is reported with its text, but the test goes on.
        EXPECT_EQ(CompileFormula(*system, &m_tree), 0) << source;
        std::fill(std::begin(system->m_nPriceRule), std::end(system->m_nPriceRule), 4);
        // Callers get the pointer the tree returns, which is the one to use for later changes to
        // the system.
        return static_cast<CTradeSystem*>(m_tree.AddFormula(system, FML_TRADESYSTEM, FALSE));
    }

    static void Click(CWnd& wnd, int id) { wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    // Pumps until done() holds (at most ten seconds).
    template <class Done>
    static bool PumpUntil(Done done)
    {
        // 2000 rounds of 5 ms sleep make up the ten seconds.
        for (int i = 0; i < 2000 && !done(); ++i) {
            PumpUiEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more round handles what was queued when done() turned true; the condition is then
        // asked again, so the answer fits the state after it.
        PumpUiEvents();
        return done();
    }

    // Texts come in the order the boxes were asked for, and nothing is cleared in between, so a
    // test compares the whole list since its start.
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }

    static std::string ItemText(const CDialog& wnd, int id)
    {
        std::string text;
        wnd.GetDlgItemText(id, text);
        return text;
    }

    CInstalledObject<CGlobalSettings> m_settings;  // the options the windows read
    CDayMarket m_market;
    CFormulaTree m_tree;
    // Declared last and so destroyed first, while the tree and the market still exist.
    CFncRunner m_runner{1};
};
