// The application's own start-up steps at their places; the subsystems' steps join between them.
#include <chrono>
#include <filesystem>
#include <string>

#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "app/shell/WispTraderApp.h"
#include "foundation/DebugOutput.h"
#include "foundation/StartupPlace.h"
#include "foundation/WholeFile.h"
#include "widgets/status/StatusSources.h"

namespace {

// The status window opens the charts of its alerts and events, and the company text when the
// program has that view.
void InstallStatusOpeners()
{
    tagSTATUS_SOURCES& sources = StatusSources();
    sources.openChart = [](const StkHandle& stk, int nPeriod) {
        if (CWindowOpeners* openers = CWindowOpeners::Get()) {
            tagCHART_REQUEST request;
            request.pStk = stk;
            request.nPeriod = nPeriod;
            openers->OpenChartWindow(request);
        }
    };
    if (CWindowRegistry::FindView(EViewSlot::stkTxt))
        sources.openCompanyText = [](const StkHandle& stk) {
            if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->OpenF10Window(stk, nullptr, nullptr);
        };
}

void RemoveStatusOpeners()
{
    StatusSources().openChart = nullptr;
    StatusSources().openCompanyText = nullptr;
}

struct tagOWN_STEP {
    const char* name;
    int place;
    bool (CWispTraderApp::*step)();
};

}  // namespace

void CWispTraderApp::AddOwnSteps()
{
    using namespace EStartupPlace;
    static constexpr tagOWN_STEP kSteps[] = {
        {"application: installation", kInstallation, &CWispTraderApp::CheckInstallation},
        {"application: settings", kSettings, &CWispTraderApp::LoadSettings},
        {"application: start-up password", kStartupPassword, &CWispTraderApp::AskStartupPassword},
        {"application: splash", kSplash, &CWispTraderApp::ShowSplash},
        {"options: option data", kOptionData, &CWispTraderApp::MakeOptionData},
        {"formulas: library", kFormulaLibrary, &CWispTraderApp::LoadFormulaLibrary},
        {"market store", kMarketStore, &CWispTraderApp::StartStore},
        {"application: store links", kStoreLinks, &CWispTraderApp::InstallStoreLinks},
        {"user stores: patterns", kUserStorePatterns, &CWispTraderApp::LoadPatterns},
        {"user stores: drawings", kUserStoreDrawings, &CWispTraderApp::LoadDrawings},
        {"application: image lists", kImageLists, &CWispTraderApp::MakeImageLists},
        {"application: main frame", kMainFrame, &CWispTraderApp::OpenMainFrame},
        {"market store: ex-rights and finance", kStoreRunTime, &CWispTraderApp::StartStoreRunTime},
        {"application: document", kDocument, &CWispTraderApp::OpenDocument},
        {"window layouts", kLayouts, &CWispTraderApp::LoadLayouts},
        {"application: update files", kUpdateFiles, &CWispTraderApp::InstallUpdateFiles},
        {"application: receiving", kReceiving, &CWispTraderApp::StartReceiving},
        {"driver link: daily quote file", kDriverList, &CWispTraderApp::SyncDriverList},
        {"tick store: writer", kTickWriter, &CWispTraderApp::StartTickWriter},
        {"application: first windows", kQuoteList, &CWispTraderApp::OpenFirstWindows},
        {"application: splash end", kSplashEnd, &CWispTraderApp::EndSplash},
    };
    // A request to end that came during a step ends the start-up after it.
    for (const tagOWN_STEP& own : kSteps)
        m_steps.Add(own.name, own.place, [this, step = own.step] { return Proceed((this->*step)()); });
    // After the user stores, which finish a save that a kill stopped whole: any other temporary
    // file an earlier run left goes. One this run writes is newer than the start (with a second
    // to spare for the file system's coarse clock).
    const auto started = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);
    m_steps.Add("application: stray temporary files", kImageLists - 1, [this, started] {
        if (const int removed = RemoveStrayTemporaries(m_strAppDir, started))
            OutputDebugLine(std::to_string(removed) + " temporary files of an earlier run removed");
        return true;
    });
    m_steps.Add(
        "application: the status window's openers", kDocument,
        [] {
            InstallStatusOpeners();
            return true;
        },
        RemoveStatusOpeners);
}
