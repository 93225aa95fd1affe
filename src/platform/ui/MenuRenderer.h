// CMenuRenderer: shows our menus with Qt (platform side). A pop-up fills itself from its HMENU
// each time it is about to show, after its owner window had WM_INITMENUPOPUP (and, for the pop-ups
// of a menu bar, WM_INITMENU), so update handlers and the program's own changes are always seen.
// Items show the image the owner frame draws for their command, or the toolbar image collected
// for it. User-interface thread only.
#pragma once

#include <QIcon>
#include <QImage>

#include <functional>
#include <set>
#include <string>

#include "platform/ui/UiTypes.h"

class QAction;
class QMenu;
class QMenuBar;

class CMenuRenderer {
public:
    // What a chosen command does; null leaves it to the caller of QMenu::exec.
    using Command = std::function<void(UINT nID)>;

    // The commands a menu-bar pop-up of that title leaves out (the user's customisation).
    using HiddenCommands = std::function<std::set<UINT>(const std::string& strTitle)>;

    static void FillBar(QMenuBar* bar, HMENU hMenu, HWND hWndOwner, const Command& onCommand,
                        const HiddenCommands& hidden = {});
    // Items whose command is in hidden are left out; separators left next to each other or at
    // an end by that are not shown.
    static void Fill(QMenu* menu, HMENU hMenu, HWND hWndOwner, const Command& onCommand, bool bNotify,
                     const std::set<UINT>& hidden = {});
    // A pop-up that fills itself from hMenu each time it opens (for toolbar menu buttons).
    static QMenu* MakePopupMenu(QWidget* parent, HMENU hMenu, HWND hWndOwner, const Command& onCommand);
    // The command of an action built here; 0 for another action.
    static UINT CommandOf(const QAction* action);

    // The image collection: menu items of nID show image.
    static void AddCommandImage(UINT nID, const QImage& image);
    static QIcon CommandIcon(UINT nID, HWND hWndOwner);
};
