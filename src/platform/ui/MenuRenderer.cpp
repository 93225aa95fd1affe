/*
 * Turns the items of CMenuData into Qt menus and actions. FillBar builds the top level of a bar at
 * once, while a pop-up from MakePopup stays empty until aboutToShow, when the owner is notified,
 * the old contents are dropped and Fill reads the data again. Nested pop-ups come from the same
 * MakePopup, so they fill in their turn. An action carries its command in a property, which
 * CommandOf reads back.
 */
#include "platform/ui/MenuRenderer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <unordered_map>

#include "platform/gdi/DC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MenuDefs.h"

namespace {

constexpr char kCommandProperty[] = "lwCommand";
constexpr int kImageSize = 16;

std::unordered_map<UINT, QImage>& Images()
{
    static std::unordered_map<UINT, QImage> images;
    return images;
}

// QMenu::clear removes the actions but does not delete submenus, which are child widgets of their
// own; without the loop each opening would leave more of them behind. deleteLater waits for the
// event loop, so a submenu still in use by running code is not deleted under it.
void ClearMenu(QMenu* menu)
{
    for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        sub->deleteLater();
    menu->clear();
}

QMenu* MakePopup(QWidget* parent, const tagMENU_ITEM& item, int index, HWND hWndOwner,
                 const CMenuRenderer::Command& onCommand, bool bNotify, HMENU hBarMenu,
                 const std::set<UINT>& hidden = {})
{
    auto* popup = new QMenu(QString::fromStdString(item.strText), parent);
    const HMENU hSub = item.hSubMenu;
    // Captures by value, because the item and the arguments may be gone when the menu opens. The
    // submenu handle is copied out beforehand so that the lambda does not need the item.
    QObject::connect(popup, &QMenu::aboutToShow, popup, [=] {
        if (bNotify) {
            if (hBarMenu != nullptr)
                ::SendMessage(hWndOwner, WM_INITMENU, reinterpret_cast<WPARAM>(hBarMenu), 0);
            ::SendMessage(hWndOwner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hSub),
                          MAKELPARAM(static_cast<WORD>(index), 0));
        }
        // Fill only appends, so what the last opening built has to go first.
        ClearMenu(popup);
        CMenuRenderer::Fill(popup, hSub, hWndOwner, onCommand, bNotify, hidden);
    });
    return popup;
}

QAction* MakeAction(QObject* parent, const tagMENU_ITEM& item, HWND hWndOwner, const CMenuRenderer::Command& onCommand)
{
    auto* action = new QAction(QString::fromStdString(item.strText), parent);
    const UINT nID = item.nID;
    action->setProperty(kCommandProperty, nID);
    action->setEnabled((item.nFlags & (MF_GRAYED | MF_DISABLED)) == 0);
    // Qt toggles a checkable action when it is triggered, but that does not reach the item's
    // flags, from which the mark is set again at the next fill.
    if ((item.nFlags & MF_CHECKED) != 0) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    if ((item.nFlags & MF_DEFAULT) != 0) {
        QFont font = action->font();
        font.setBold(true);
        action->setFont(font);
    }
    const QIcon icon = CMenuRenderer::CommandIcon(nID, hWndOwner);
    if (!icon.isNull())
        action->setIcon(icon);
    if (onCommand)
        QObject::connect(action, &QAction::triggered, action, [onCommand, nID] { onCommand(nID); });
    return action;
}

}  // namespace

// Empties the bar before looking the handle up, so an unknown handle leaves an empty bar.
void CMenuRenderer::FillBar(QMenuBar* bar, HMENU hMenu, HWND hWndOwner, const Command& onCommand,
                            const HiddenCommands& hidden)
{
    for (QMenu* sub : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        sub->deleteLater();
    bar->clear();
    const CMenuData* data = CMenuData::Find(hMenu);
    if (data == nullptr)
        return;
    for (size_t i = 0; i < data->items.size(); ++i) {
        const tagMENU_ITEM& item = data->items[i];
        // Separators are not shown on the bar but still count in i: with File, a separator and
        // Help, the pop-up of Help reports position 2, its place in the CMenuData.
        if ((item.nFlags & MF_SEPARATOR) != 0)
            continue;
        if (item.hSubMenu != nullptr)
            bar->addMenu(MakePopup(bar, item, static_cast<int>(i), hWndOwner, onCommand, true, hMenu,
                                   hidden ? hidden(item.strText) : std::set<UINT>()));
        else
            bar->addAction(MakeAction(bar, item, hWndOwner, onCommand));
    }
}

void CMenuRenderer::Fill(QMenu* menu, HMENU hMenu, HWND hWndOwner, const Command& onCommand, bool bNotify,
                         const std::set<UINT>& hidden)
{
    const CMenuData* data = CMenuData::Find(hMenu);
    if (data == nullptr)
        return;
    // Qt collapses the separators that hidden items leave side by side or at an end.
    menu->setSeparatorsCollapsible(true);
    for (size_t i = 0; i < data->items.size(); ++i) {
        const tagMENU_ITEM& item = data->items[i];
        // Pop-ups and items with ID 0 stay, whatever the set holds.
        if (item.hSubMenu == nullptr && item.nID != 0 && hidden.count(item.nID) != 0)
            continue;
        if ((item.nFlags & MF_SEPARATOR) != 0) {
            menu->addSeparator();
        } else if (item.hSubMenu != nullptr) {
            // The hidden set is not passed on, so it applies to this level only. The null bar menu
            // keeps WM_INITMENU from being sent again for a nested pop-up.
            QMenu* popup = MakePopup(menu, item, static_cast<int>(i), hWndOwner, onCommand, bNotify, nullptr);
            popup->setEnabled((item.nFlags & (MF_GRAYED | MF_DISABLED)) == 0);
            menu->addMenu(popup);
        } else {
            menu->addAction(MakeAction(menu, item, hWndOwner, onCommand));
        }
    }
}

// Wraps the handle in a temporary item so that MakePopup can serve here too: the pop-up has no
// title, reports position 0 and sends no WM_INITMENU.
QMenu* CMenuRenderer::MakePopupMenu(QWidget* parent, HMENU hMenu, HWND hWndOwner, const Command& onCommand)
{
    tagMENU_ITEM item;
    item.hSubMenu = hMenu;
    return MakePopup(parent, item, 0, hWndOwner, onCommand, true, nullptr);
}

// Accepts null, which QMenu::exec returns when nothing was chosen, and answers 0 for it.
UINT CMenuRenderer::CommandOf(const QAction* action)
{
    const QVariant id = action != nullptr ? action->property(kCommandProperty) : QVariant();
    return id.isValid() ? id.toUInt() : 0;
}

// A later image for the same command replaces the earlier one; ID 0 and null images are ignored.
void CMenuRenderer::AddCommandImage(UINT nID, const QImage& image)
{
    if (nID != 0 && !image.isNull())
        Images()[nID] = image;
}

// Asks the owner's top-level frame first and falls back to the collected image; the icon is null
// when neither has one.
QIcon CMenuRenderer::CommandIcon(UINT nID, HWND hWndOwner)
{
    if (nID == 0)
        return QIcon();
    CWnd* pOwner = CWnd::FromHandle(hWndOwner);
    CFrameWnd* pFrame = pOwner != nullptr ? pOwner->GetTopLevelFrame() : nullptr;
    if (pFrame != nullptr) {
        QImage image(kImageSize, kImageSize, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so without this the places the frame leaves unpainted
        // would show garbage.
        image.fill(Qt::transparent);
        bool drawn = false;
        {
            // The block ends the DC's life before the image is copied into a pixmap.
            CDC dc;
            if (dc.CreateImageDC(&image))
                drawn = pFrame->OnDrawMenuImage(&dc, nID, CRect(0, 0, kImageSize, kImageSize)) != FALSE;
        }
        if (drawn)
            return QIcon(QPixmap::fromImage(image));
    }
    const auto& images = Images();
    const auto it = images.find(nID);
    return it != images.end() ? QIcon(QPixmap::fromImage(it->second)) : QIcon();
}
