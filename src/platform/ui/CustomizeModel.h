// CCustomizeModel: what the customisation dialog edits, without a window: the customisable
// toolbars with their buttons in the user's order (each shown or hidden) and the menu-bar
// pop-ups with their commands (each shown or left out), each beside the program's own defaults.
// The dialog fills it from the frame, shows it and, on OK, saves it (CBarCustomization) and
// gives the frame the result. User-interface thread.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/ui/BarCustomization.h"

class CCustomizeModel {
public:
    struct tagCOMMAND_TEXT {
        UINT nID = 0;
        std::string strText;
    };
    struct tagTOOLBAR {
        UINT nBarID = 0;
        std::string strTitle;
        std::vector<UINT> defaults;  // the resource's commands, 0 for a separator
        std::vector<tagBAR_SLOT> arrangement;
    };
    struct tagMENU {
        std::string strTitle;  // as the menu bar shows it, the key of its customisation
        std::vector<tagCOMMAND_TEXT> commands;
        std::set<UINT> hidden;
    };

    void AddToolBar(const tagTOOLBAR& toolbar) { m_toolbars.push_back(toolbar); }
    void AddMenu(const tagMENU& menu) { m_menus.push_back(menu); }
    const std::vector<tagTOOLBAR>& GetToolBars() const { return m_toolbars; }
    const std::vector<tagMENU>& GetMenus() const { return m_menus; }

    // Edits of toolbar nBar's button at nIndex; false for a toolbar or button that is not there.
    bool ShowButton(int nBar, int nIndex, bool bShown);
    // Moves the button by nBy places within the bar; the index it ends at, -1 when it cannot.
    int MoveButton(int nBar, int nIndex, int nBy);
    void ResetToolBar(int nBar);

    bool ShowMenuCommand(int nMenu, UINT nID, bool bShown);
    bool IsMenuCommandShown(int nMenu, UINT nID) const;
    void ResetMenu(int nMenu);

    // Every toolbar and menu back to the program's own.
    void ResetAll();
    // Keeps every toolbar and menu in the profile.
    void Save() const;

private:
    tagTOOLBAR* ToolBar(int nBar);
    tagMENU* Menu(int nMenu);
    const tagMENU* Menu(int nMenu) const;

    std::vector<tagTOOLBAR> m_toolbars;
    std::vector<tagMENU> m_menus;
};
