/*
 * Keeps one "Shown" entry per bar id in the profile, written by SavePaneShown and read back by
 * LoadPaneShown.
 */
#include "trading/broker/pane/PaneVisibility.h"

#include <string>

#include "platform/sys/ProfileStore.h"

namespace {

constexpr const char* kShownEntry = "Shown";

std::string Section(UINT nBarId)
{
    return "NewFrameSettings\\Pane-" + std::to_string(nBarId);
}

}  // namespace

bool LoadPaneShown(UINT nBarId, bool bDefault)
{
    const std::string saved = GetProfileString(Section(nBarId), kShownEntry);
    // Saved text other than "0" counts as shown.
    return saved.empty() ? bDefault : saved != "0";
}

void SavePaneShown(UINT nBarId, bool bShown)
{
    WriteProfileString(Section(nBarId), kShownEntry, bShown ? "1" : "0");
}
