/*
 * Copies the workspace options between memory and the settings store, one named integer per field.
 * Load and Save each spell out the value names, so a name changed in one must be changed in the
 * other.
 */
#include "app/shell/WorkspaceOptions.h"

#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"

namespace {

// A failed read gives 0, not the field's default in tagWORKSPACE_OPTIONS: a missing
// "ToolbarStandard" turns that bar off on a later run, although its default is 1.
int ReadOrZero(CBCGPRegImpl& registry, const char* name)
{
    int value = 0;
    return registry.ReadInt(name, value) ? value : 0;
}

}  // namespace

void CWorkspaceOptions::Load(bool firstRun)
{
    CBCGPRegImpl registry(m_store);
    // Without the key the options stay as they were, which after construction means the struct's
    // defaults.
    if (!OpenSettingsKey(registry, kWorkspaceKey, false)) return;
    tagWORKSPACE_OPTIONS& o = m_options;
    o.nControlBarCaption = ReadOrZero(registry, "ControlBarCaption");
    // The gradient counts only with a caption style other than 0; otherwise the field keeps its
    // value.
    if (o.nControlBarCaption != 0) o.nGradientCaption = ReadOrZero(registry, "GradientCaption");
    o.bStkSync = ReadOrZero(registry, "StkSync");
    o.nSkin = firstRun ? 1 : ReadOrZero(registry, "Skin");
    o.nMenuAnimate = ReadOrZero(registry, "MenuAnimate");
    o.bMenuShadow = ReadOrZero(registry, "MenuShadow");
    o.bShowWorkspace = ReadOrZero(registry, "ShowWorkspace");
    o.bWSDockLeft = ReadOrZero(registry, "WSDockLeft");
    // Inverted: a stored 1 gives 0, and a missing value reads as 0 and so shows the title bar.
    o.bTitlebarShown = ReadOrZero(registry, "HideTitlebar") == 0 ? 1 : 0;
    o.nToolbarStyle = 0;  // written, never taken back
    o.bAutoHideToolbar = ReadOrZero(registry, "AutoHideToolbar");
    // The odd spelling is the stored name, and Save uses the same one; correcting it would lose
    // the users' saved setting.
    o.bAutoHideWorkspace = ReadOrZero(registry, "AutoHideWordspace");
    // Returning here keeps the standard and draw bars at 1; reading their missing values would
    // switch both off.
    if (firstRun) return;
    o.bToolbarPeriod = ReadOrZero(registry, "ToolbarPeriod");
    o.bToolbarStandard = ReadOrZero(registry, "ToolbarStandard");
    o.bToolbarDraw = ReadOrZero(registry, "ToolbarDraw");
}

void CWorkspaceOptions::Save() const
{
    CBCGPRegImpl registry(m_store);
    // The first open only tests that the program's key exists. The second must come last, as it
    // leaves the registry object on the workspace key that the writes below go to.
    if (!OpenSettingsKey(registry, kSystemKey, false) || !OpenSettingsKey(registry, kWorkspaceKey, true)) return;
    const tagWORKSPACE_OPTIONS& o = m_options;
    const std::pair<const char*, int> values[] = {
        {"ControlBarCaption", o.nControlBarCaption}, {"StkSync", o.bStkSync},
        {"Skin", o.nSkin},                           {"MenuAnimate", o.nMenuAnimate},
        {"MenuShadow", o.bMenuShadow},               {"ShowWorkspace", o.bShowWorkspace},
        {"WSDockLeft", o.bWSDockLeft},               {"HideTitlebar", o.bTitlebarShown ? 0 : 1},
        {"ToolbarStyle", o.nToolbarStyle},           {"AutoHideToolbar", o.bAutoHideToolbar},
        {"AutoHideWordspace", o.bAutoHideWorkspace}, {"ToolbarPeriod", o.bToolbarPeriod},
        {"ToolbarStandard", o.bToolbarStandard},     {"ToolbarDraw", o.bToolbarDraw},
    };
    for (const auto& [name, value] : values) registry.WriteInt(name, value);
}
