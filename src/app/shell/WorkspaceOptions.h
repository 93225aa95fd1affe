// CWorkspaceOptions: the look of the workspace kept in the settings' "NewFrameSettings" key:
// the pane caption style, stock synchronisation, skin, menu animation and shadow, the
// workspace pane, the title bar, the toolbar style, auto-hide and the three toolbars shown.
// Read at start-up, kept in memory (the frame changes the toolbar flags as the bars are shown
// or hidden) and written back at exit. User-interface thread only.
#pragma once

class CRegistryStore;

struct tagWORKSPACE_OPTIONS {
    int nControlBarCaption = 0;
    int nGradientCaption = 0;
    int bStkSync = 0;
    int nSkin = 1;
    int nMenuAnimate = 0;
    int bMenuShadow = 0;
    int bShowWorkspace = 0;
    int bWSDockLeft = 0;
    int bTitlebarShown = 1;  // stored inverted as "HideTitlebar"
    int nToolbarStyle = 0;
    int bAutoHideToolbar = 0;
    int bAutoHideWorkspace = 0;
    int bToolbarPeriod = 0;
    int bToolbarStandard = 1;
    int bToolbarDraw = 1;
};

class CWorkspaceOptions {
public:
    explicit CWorkspaceOptions(CRegistryStore& store) : m_store(store) {}

    // A missing value reads as 0. A first run takes skin 1 and keeps the toolbars' defaults.
    void Load(bool firstRun);
    // Nothing is written without the program's settings key (a start that ended early).
    void Save() const;

    tagWORKSPACE_OPTIONS m_options;

private:
    CRegistryStore& m_store;
};
