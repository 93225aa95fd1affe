/*
 * Switches the Qt application between three styles and paints pane backgrounds to match. The
 * number of the look in force sits in a function-local static, which is written once the new style
 * is installed and read by the background fill, so bars drawn by a style and panes filled through
 * a CDC follow the same choice.
 */
#include "platform/ui/VisualLook.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/FlatLookStyle.h"
#include "platform/ui/FunnyStyle.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndStyles.h"

namespace {

int& CurrentLook()
{
    static int look = 0;
    return look;
}

// A fresh copy of the style the application started with.
QStyle* MakeBaseStyle()
{
    // Read once, on the first call, which comes before the first setStyle here; a later reading
    // would find the name of a style installed by this code.
    static const QString name = QApplication::style()->name();
    return QStyleFactory::create(name);
}

QStyle* MakeStyle(int nLook)
{
    QStyle* base = MakeBaseStyle();
    switch (nLook) {
    case 1: return new CFlatLookStyle(base);
    case 2: return new CFunnyStyle(base);
    default: return base;
    }
}

}  // namespace

void ApplyVisualLook(int nLook)
{
    if (nLook < 0 || nLook > 2) {
        MessageBeep(static_cast<UINT>(-1));
        return;
    }
    // QApplication takes ownership of the style and deletes the one it replaces, so each switch
    // needs a newly built object.
    QApplication::setStyle(MakeStyle(nLook));
    CurrentLook() = nLook;
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

int GetVisualLook()
{
    return CurrentLook();
}

void FillBarBackground(CDC& dc, CWnd& pane, const CRect& rect)
{
    const QWidget* client = pane.GetClientWidget();
    if (CurrentLook() != 2 || client == nullptr) {
        const QColor flat = CFlatLookStyle::BarColor();
        dc.FillSolidRect(&rect, CurrentLook() == 1 ? RGB(flat.red(), flat.green(), flat.blue())
                                                   : GetSysColor(COLOR_BTNFACE));
        return;
    }
    // Rows of the frame-wide gradient: the pane shows the part of it where it stands.
    const QWidget* frame = client->window();
    // A pane that starts 100 pixels below the frame's top paints its row 5 in the colour of row
    // 105, so neighbouring panes continue one gradient.
    const int top = client->mapTo(frame, QPoint(0, 0)).y();
    for (int y = rect.top; y < rect.bottom; ++y) {
        const QColor c = CFunnyStyle::BarColorAt(y + top, frame->height());
        const CRect row(rect.left, y, rect.right, y + 1);
        dc.FillSolidRect(&row, RGB(c.red(), c.green(), c.blue()));
    }
}
