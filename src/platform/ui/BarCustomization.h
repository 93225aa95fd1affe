// CBarCustomization: what the user changed of the frame's toolbars and menu-bar pop-ups (the
// customisation dialog, 33009), kept in the profile beside the frame's other window state
// ("NewFrameSettings\Customize", cleared with it), so it holds across restarts. A toolbar is
// arranged by its bar id, a pop-up by its title in the menu bar, so every menu bar showing
// that pop-up leaves the same commands out. The resources' toolbars and menus stay the
// defaults. User-interface thread.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

// A toolbar button where the user put it: its command (0 for a separator) and whether it shows.
struct tagBAR_SLOT {
    UINT nID = 0;
    bool bShown = true;
    bool operator==(const tagBAR_SLOT&) const = default;
};

class CBarCustomization {
public:
    static constexpr const char* kSection = "NewFrameSettings\\Customize";

    // The defaults (commands in the resource's order, 0 for a separator), all shown.
    static std::vector<tagBAR_SLOT> DefaultArrangement(const std::vector<UINT>& defaults);
    // The toolbar's buttons as kept: the defaults when nothing was kept or the kept text does
    // not read. A kept command the defaults no longer have is dropped; a default command the
    // kept arrangement lacks is added at the end, shown.
    static std::vector<tagBAR_SLOT> LoadToolBar(UINT nBarID, const std::vector<UINT>& defaults);
    // An arrangement equal to the defaults is kept as none.
    static void SaveToolBar(UINT nBarID, const std::vector<UINT>& defaults, const std::vector<tagBAR_SLOT>& arrangement);

    // The commands the user took out of the menu-bar pop-up of that title.
    static std::set<UINT> LoadHiddenCommands(const std::string& strMenuTitle);
    static void SaveHiddenCommands(const std::string& strMenuTitle, const std::set<UINT>& hidden);
};
