/*
 * Hands sound requests to one QSoundEffect that is used on the Qt application's thread. PlaySound
 * checks the request, queues the work to that thread and returns, so TRUE means queued and not
 * that the sound was heard. A hook, when set, takes the call before any of these checks.
 */
#include "platform/sys/PlaySound.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSoundEffect>
#include <QUrl>

#include <mutex>

#include "platform/base/PathMap.h"

namespace {

std::mutex g_hookLock;
PlaySoundHook g_hook;

PlaySoundHook Hook()
{
    // Returning a copy lets the hook run outside the lock, so a hook may itself call
    // SetPlaySoundHook.
    std::lock_guard<std::mutex> guard(g_hookLock);
    return g_hook;
}

// The one sound effect, made on the application's thread and owned by the application.
QSoundEffect* Player(QCoreApplication* app)
{
    static QSoundEffect* player = nullptr;
    if (player == nullptr) {
        player = new QSoundEffect(app);
        // The application deletes the effect as its child; clearing the pointer makes a later
        // application get a new one.
        QObject::connect(player, &QObject::destroyed, [] { player = nullptr; });
    }
    return player;
}

}  // namespace

void SetPlaySoundHook(PlaySoundHook hook)
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    g_hook = std::move(hook);
}

BOOL PlaySound(LPCSTR pszSound, HMODULE, DWORD fdwSound)
{
    const std::string path = pszSound != nullptr ? MapPath(pszSound) : std::string();
    if (const PlaySoundHook hook = Hook())
        return hook(path, fdwSound);
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return FALSE;
    if ((fdwSound & SND_PURGE) != 0 && path.empty()) {
        QMetaObject::invokeMethod(app, [app] { Player(app)->stop(); }, Qt::QueuedConnection);
        return TRUE;
    }
    if ((fdwSound & SND_FILENAME) == 0 || (fdwSound & SND_ASYNC) == 0 || path.empty())
        return FALSE;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    QMetaObject::invokeMethod(app, [app, url] {
        QSoundEffect* player = Player(app);
        player->stop();
        player->setSource(url);
        player->play();
    }, Qt::QueuedConnection);
    return TRUE;
}
