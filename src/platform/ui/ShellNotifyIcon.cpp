#include "platform/ui/ShellNotifyIcon.h"

#include <QPixmap>
#include <QSystemTrayIcon>

#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "platform/sys/MessageApi.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/IconApi.h"

namespace {

struct tagTRAY_ICON {
    std::unique_ptr<QSystemTrayIcon> pIcon;
    UINT uCallbackMessage = 0;
};

using TrayKey = std::pair<HWND, UINT>;

std::map<TrayKey, tagTRAY_ICON>& TrayIcons()
{
    static std::map<TrayKey, tagTRAY_ICON> icons;
    return icons;
}

UINT MouseMessageOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick: return WM_LBUTTONDBLCLK;
    case QSystemTrayIcon::Context: return WM_RBUTTONUP;
    default: return WM_LBUTTONUP;
    }
}

void Apply(tagTRAY_ICON& icon, const NOTIFYICONDATA& data)
{
    if ((data.uFlags & NIF_MESSAGE) != 0)
        icon.uCallbackMessage = data.uCallbackMessage;
    if ((data.uFlags & NIF_ICON) != 0 && data.hIcon != nullptr)
        icon.pIcon->setIcon(QIcon(QPixmap::fromImage(GetIconImage(data.hIcon))));
    if ((data.uFlags & NIF_TIP) != 0)
        icon.pIcon->setToolTip(QString::fromUtf8(data.szTip, static_cast<int>(strnlen(data.szTip, sizeof data.szTip))));
}

BOOL Add(const NOTIFYICONDATA& data)
{
    const TrayKey key{data.hWnd, data.uID};
    if (!QSystemTrayIcon::isSystemTrayAvailable() || TrayIcons().count(key) != 0)
        return FALSE;
    tagTRAY_ICON& icon = TrayIcons()[key];
    icon.pIcon = std::make_unique<QSystemTrayIcon>();
    Apply(icon, data);
    QObject::connect(icon.pIcon.get(), &QSystemTrayIcon::activated, [key](QSystemTrayIcon::ActivationReason reason) {
        const auto found = TrayIcons().find(key);
        if (found != TrayIcons().end() && found->second.uCallbackMessage != 0)
            ::PostMessage(key.first, found->second.uCallbackMessage, key.second, MouseMessageOf(reason));
    });
    icon.pIcon->show();
    return TRUE;
}

}  // namespace

BOOL Shell_NotifyIcon(DWORD dwMessage, NOTIFYICONDATA* pData)
{
    if (pData == nullptr)
        return FALSE;
    const TrayKey key{pData->hWnd, pData->uID};
    switch (dwMessage) {
    case NIM_ADD: return Add(*pData);
    case NIM_MODIFY: {
        const auto found = TrayIcons().find(key);
        if (found == TrayIcons().end())
            return FALSE;
        Apply(found->second, *pData);
        return TRUE;
    }
    case NIM_DELETE: return TrayIcons().erase(key) != 0 ? TRUE : FALSE;
    default: return FALSE;
    }
}
