#include "platform/ui/HookApi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

#include "platform/ui/KeyMap.h"

namespace {

struct tagHOOK {
    HHOOK hHook;
    HOOKPROC pfn;
};

// Installed on the application while a hook exists. A key event that is handed on to the
// parents of its widget passes the filter again: the hooks see it once.
class CKeyHookFilter : public QObject {
public:
    std::vector<tagHOOK> hooks;  // newest first

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsHandedOn(key, watched))
            return false;
        m_pLast = key;
        m_lastTime = key->timestamp();
        m_pLastWatched = watched;
        const UINT vk = VirtualKeyFromQt(key->key(), key->modifiers());
        if (vk != 0 && !hooks.empty())
            hooks.front().pfn(HC_ACTION, vk, KeyMessageParam(key, vk, event->type() == QEvent::KeyPress));
        return false;
    }

private:
    // The event the hooks saw last, now offered to a parent of the widget it was offered to.
    bool IsHandedOn(const QKeyEvent* key, const QObject* watched) const
    {
        if (key != m_pLast || key->timestamp() != m_lastTime || m_pLastWatched == nullptr)
            return false;
        for (const QObject* p = m_pLastWatched->parent(); p != nullptr; p = p->parent()) {
            if (p == watched)
                return true;
        }
        return false;
    }

    const QKeyEvent* m_pLast = nullptr;
    quint64 m_lastTime = 0;
    QPointer<QObject> m_pLastWatched;
};

QPointer<CKeyHookFilter> g_pFilter;
UINT_PTR g_nNextHook = 1;

}  // namespace

HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD)
{
    if (idHook != WH_KEYBOARD || lpfn == nullptr || QCoreApplication::instance() == nullptr)
        return nullptr;
    if (g_pFilter == nullptr) {
        g_pFilter = new CKeyHookFilter;
        g_pFilter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(g_pFilter);
    }
    const auto hHook = reinterpret_cast<HHOOK>(g_nNextHook++);
    g_pFilter->hooks.insert(g_pFilter->hooks.begin(), tagHOOK{hHook, lpfn});
    return hHook;
}

BOOL UnhookWindowsHookEx(HHOOK hhk)
{
    if (g_pFilter == nullptr)
        return FALSE;
    std::vector<tagHOOK>& hooks = g_pFilter->hooks;
    const auto it = std::find_if(hooks.begin(), hooks.end(), [hhk](const tagHOOK& h) { return h.hHook == hhk; });
    if (it == hooks.end())
        return FALSE;
    hooks.erase(it);
    if (hooks.empty())
        delete g_pFilter.data();  // removes the filter from the application
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam)
{
    if (g_pFilter == nullptr)
        return 0;
    const std::vector<tagHOOK> hooks = g_pFilter->hooks;
    const auto it = std::find_if(hooks.begin(), hooks.end(), [hhk](const tagHOOK& h) { return h.hHook == hhk; });
    if (it == hooks.end() || it + 1 == hooks.end())
        return 0;
    return (it + 1)->pfn(nCode, wParam, lParam);
}

int GetWindowsHookCount()
{
    return g_pFilter != nullptr ? static_cast<int>(g_pFilter->hooks.size()) : 0;
}
