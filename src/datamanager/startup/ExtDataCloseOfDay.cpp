// The close of day recomputes the extended data: the frame's entry, from the day processed on,
// walking the recall days of the shared document where a tick or one-minute item asks for them.
#include "BaseObject/dialogs/StkDoc.h"
#include "app/FrameEntries.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/startup/DocExtDataRecall.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

constexpr const char* kStep = "extended data: recomputed at the close of day";
constexpr int kPlace = EStartupPlace::kDocument + 30;

void RecalcExtData(time32_t day)
{
    CStkDoc* doc = CDocExtDataRecall::SharedDocument();
    if (doc == nullptr) {
        GetExtDataManage().RecalcAll(day);
        return;
    }
    CDocExtDataRecall recall(*doc);
    GetExtDataManage().RecalcAll(day, &recall);
}

void Start()
{
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get())
        entries->recalcExtData.Join(kStep, kPlace, RecalcExtData);
}

void Exit()
{
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get())
        entries->recalcExtData.Leave(kStep);
}

bool JoinStartup()
{
    return AddStartupStep(kStep, kPlace, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_ext_data_close_of_day = JoinStartup();
