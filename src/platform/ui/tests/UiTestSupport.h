// Helpers of the window tests: running Qt's loop until something happened (with a generous
// safety limit, never a fixed wait), finding menu actions, sending synthetic input, and the
// resource module of the demonstration frame.
#pragma once

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <string>

#include "platform/res/ResModule.h"
#include "platform/ui/MenuRenderer.h"

namespace uitest {

// Runs the event loop until done() holds; false when the safety limit passed first.
inline bool PumpUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Lets everything already queued run.
inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The pop-up of the menu bar whose title starts with text, filled as the user opening it.
inline QMenu* OpenBarMenu(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->text().startsWith(title)) {
            emit action->menu()->aboutToShow();
            return action->menu();
        }
    }
    return nullptr;
}

inline QAction* FindCommand(QWidget* menu, UINT nID)
{
    for (QAction* action : menu->actions()) {
        if (CMenuRenderer::CommandOf(action) == nID)
            return action;
    }
    return nullptr;
}

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A left click as the user gives it, near the left edge of the widget, halfway down; a disabled
// widget takes none.
inline void Click(QWidget* widget)
{
    const QPoint at(5, widget->height() / 2);
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Where a test keeps its pictures: a fresh folder, kept after the test when LWUI_KEEP_GRABS is
// set (to look at them), removed otherwise.
class CGrabDir {
public:
    CGrabDir() { m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("LWUI_KEEP_GRABS")); }
    std::string Path() const { return m_dir.path().toStdString(); }

private:
    QTemporaryDir m_dir;
};

// The demonstration resources: a frame menu, a document menu, accelerators, a toolbar with its
// pictures, an icon and the texts.
const tagRES_MODULE& DemoResources();

constexpr UINT IDI_DEMO = 124;
constexpr UINT IDR_DEMO = 500;
constexpr UINT IDR_DEMO_DOC = 501;
constexpr UINT ID_DEMO_ONE = 40001;
constexpr UINT ID_DEMO_TWO = 40002;
constexpr UINT ID_DEMO_CHECK = 40003;
constexpr UINT ID_DEMO_NOBODY = 40004;
constexpr UINT ID_DEMO_PANE = 40010;
constexpr UINT ID_INDICATOR_TIME = 40020;

}  // namespace uitest
