// The radar's windows in the shell: once the main frame exists the two hit windows are made and
// hear the radar's batches (the hit windows their new hits, the strength-tracking window the
// tracker's); the frame's commands open them, the strength tracking, the options and the
// movement analysis and the scatter radar. The frame's end destroys the windows; the exit drops the hit windows.
#include <array>
#include <memory>

#include "alerts/RadarArray.h"
#include "alerts/RadarBatchSteps.h"
#include "alerts/ui/RadarAnaDlg.h"
#include "alerts/ui/RadarDlg.h"
#include "alerts/ui/RadarListDlg.h"
#include "alerts/ui/RadarOptionDlg.h"
#include "alerts/ui/RadarWindows.h"
#include "alerts/ui/StarRadarDlg.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "platform/ui/WinApp.h"
#include "res/RadarRes.h"

namespace {

constexpr const char* kStepName = "radar: hit windows";
// Placed after the main frame's own step, because Start takes that frame as the parent of the hit
// windows.
constexpr int kPlace = EStartupPlace::kMainFrame + 20;

// The slot number is the list kind, so kMarketList and kWatchList have to stay 0 and 1. The array
// is built at its first use; both slots hold null until Start fills them, and again after Exit.
std::array<std::unique_ptr<CRadarDlg>, 2>& HitWindows()
{
    static std::array<std::unique_ptr<CRadarDlg>, 2> windows;
    return windows;
}

// Runs for each batch with new hits; a kind without a window is passed over. Refresh comes last,
// so it runs with the new count and the pop-up request already set.
void ShowNewHits(int listKind, int newHits, bool popsUp)
{
    if (CRadarDlg* dlg = GetRadarHitWindow(listKind)) {
        dlg->SetNewHits(newHits);
        if (popsUp) dlg->ExpectPopUp();
        dlg->Refresh();
    }
}

void Start()
{
    CWnd* frame = AfxGetMainWnd();
    for (const int kind : {CRadarArray::kMarketList, CRadarArray::kWatchList})
        HitWindows()[static_cast<size_t>(kind)] = std::make_unique<CRadarDlg>(frame, kind);
    if (CRadarBatchSteps* steps = CProgramObject<CRadarBatchSteps>::Get()) {
        steps->Entries().showNewHits.Join(kStepName, kPlace, ShowNewHits);
        // The tracking window is made by its own command and may not exist when a batch arrives,
        // so it is looked up at each call.
        steps->Entries().refreshTracker.Join(kStepName, kPlace, [] {
            if (CRadarListDlg* dlg = CRadarListDlg::GetInstance()) dlg->Refresh();
        });
    }
}

void Exit()
{
    // The entries are left first, under the name they were joined with, so no batch calls in while
    // the windows are being taken down.
    if (CRadarBatchSteps* steps = CProgramObject<CRadarBatchSteps>::Get()) {
        steps->Entries().showNewHits.Leave(kStepName);
        steps->Entries().refreshTracker.Leave(kStepName);
    }
    for (std::unique_ptr<CRadarDlg>& dlg : HitWindows()) {
        // The window is destroyed before the object that owns it; a slot is still null here if
        // Start never ran.
        if (dlg) dlg->DestroyModeless();
        dlg.reset();
    }
}

bool RadarSetsExist()
{
    return CProgramObject<CRadarArray, CRadarArray::kMarketList>::Get() != nullptr
           && CProgramObject<CRadarArray, CRadarArray::kWatchList>::Get() != nullptr;
}

// Register runs during static initialisation, before either window exists, so the callbacks keep
// only the list kind and look the window up when they are called. The second one answers false
// until Start has run.
void RegisterHitWindow(UINT id, int listKind)
{
    CWindowRegistry::RegisterCommand(id, {[listKind](CWnd&) {
                                              if (CRadarDlg* dlg = GetRadarHitWindow(listKind)) dlg->Open();
                                          },
                                          [listKind] { return GetRadarHitWindow(listKind) != nullptr; },
                                          [listKind] {
                                              if (CRadarDlg* dlg = GetRadarHitWindow(listKind)) dlg->DestroyModeless();
                                          },
                                          {}});
}

bool Register()
{
    RegisterHitWindow(ID_RADAR_MARKET, CRadarArray::kMarketList);
    RegisterHitWindow(ID_RADAR_WATCH, CRadarArray::kWatchList);
    // The dialog is a modal temporary, gone once DoModal returns, so it needs no release callback
    // as the tracking and analysis windows do.
    CWindowRegistry::RegisterCommand(ID_RADAR_OPTIONS, {[](CWnd& frame) { CRadarOptionDlg(&frame).DoModal(); },
                                                        RadarSetsExist, {}, {}});
    CWindowRegistry::RegisterCommand(ID_RADAR_TRACKING, {[](CWnd& frame) { CRadarListDlg::Instance(&frame).Open(); },
                                                         RadarSetsExist, CRadarListDlg::ReleaseInstance, {}});
    CWindowRegistry::RegisterCommand(ID_RADAR_ANALYSIS, {[](CWnd& frame) { CRadarAnaDlg::Instance(&frame).Open(); },
                                                         RadarSetsExist, CRadarAnaDlg::ReleaseInstance, {}});
    CWindowRegistry::RegisterCommand(ID_STAR_RADAR, {[](CWnd& frame) { CStarRadarDlg::Instance(&frame).Open(); },
                                                     {}, CStarRadarDlg::ReleaseInstance, {}});
    return AddStartupStep(kStepName, kPlace, Start, Exit);
}

}  // namespace

// Any other kind, such as -1 or 2, gives null instead of indexing outside the two slots.
CRadarDlg* GetRadarHitWindow(int listKind)
{
    return listKind == 0 || listKind == 1 ? HitWindows()[static_cast<size_t>(listKind)].get() : nullptr;
}

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_radar_windows = Register();
