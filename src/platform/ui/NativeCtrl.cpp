/*
 * Joins a Qt widget to the window message layer, so that program code sees messages while the
 * widget does the drawing and editing. A key press opens a run in m_keyRun; WindowProc counts its
 * WM_CHARs on arrival, DefWindowProc counts those the program let through, and TakeRefusedKey
 * compares the two for the widget. Text and fonts travel from messages to the widget, and typed
 * text comes back through NoteWidgetText. Colours are asked of the parent and turned into a
 * palette.
 */
#include "platform/ui/NativeCtrl.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CNativeCtrl, CWnd)

// Watches a native control's widget ahead of the window layer's own filter, so that the control
// knows which key press its WM_CHAR messages belong to; input-method text goes to the widget.
class CNativeKeyWatch : public QObject {
public:
    CNativeKeyWatch(HWND hWnd, QObject* parent) : QObject(parent), m_hWnd(hWnd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The control is looked up by handle for each event instead of being held by pointer, so
        // events that arrive when the handle names no native control are simply let through.
        CNativeCtrl* pCtrl = CNativeCtrl::FromHandleNative(m_hWnd);
        if (pCtrl == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            // Both counts start again from zero, so characters of an earlier press cannot affect
            // this one.
            pCtrl->m_keyRun = CNativeCtrl::KeyRun{true, 0, 0};
            return false;
        case QEvent::KeyRelease:
            pCtrl->m_keyRun.bActive = false;
            return false;
        case QEvent::InputMethod: {
            // Composed text is the widget's own business; the layer would turn it into WM_CHAR.
            auto* widget = static_cast<QWidget*>(watched);
            pCtrl->m_keyRun.bActive = false;
            // The call goes through QObject because event() is protected in QWidget. Returning
            // true when the widget took the text stops the layer's filter, which would run next.
            return static_cast<QObject*>(widget)->event(event);
        }
        default:
            return false;
        }
    }

private:
    HWND m_hWnd;
};

// Carries the focus and dialog keys of a widget inside a native control to the control.
class CInnerRelay : public QObject {
public:
    CInnerRelay(HWND hWnd, QObject* parent) : QObject(parent), m_hWnd(hWnd) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        CNativeCtrl* pCtrl = CNativeCtrl::FromHandleNative(m_hWnd);
        if (pCtrl == nullptr)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            pCtrl->SendMessage(WM_SETFOCUS);
            return false;
        case QEvent::FocusOut:
            // A popup that opens, such as a menu or a drop-down list, takes the focus only for a
            // while, so the control is not told that it lost it.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                pCtrl->SendMessage(WM_KILLFOCUS);
            return false;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports Shift+Tab as a key of its own, Key_Backtab; both map to VK_TAB.
            const UINT vk = key == Qt::Key_Tab || key == Qt::Key_Backtab ? VK_TAB
                            : key == Qt::Key_Return || key == Qt::Key_Enter ? VK_RETURN
                            : key == Qt::Key_Escape ? VK_ESCAPE : 0;
            if (vk == 0)
                return false;
            // The message carries the control's handle, not the inner widget's, so the walk starts
            // at the control. A TRUE result keeps the key from the inner widget.
            MSG msg{m_hWnd, WM_KEYDOWN, vk, 1, 0, POINT{0, 0}};
            return CWnd::WalkPreTranslateTree(nullptr, &msg) != FALSE;
        }
        default:
            return false;
        }
    }

private:
    HWND m_hWnd;
};

// The relay is a child of the inner widget and is deleted with it. Call this once per widget: each
// call adds another relay, and each relay sends its own focus messages.
void CNativeCtrl::RelayInnerWidget(QWidget* pInner)
{
    if (pInner != nullptr)
        pInner->installEventFilter(new CInnerRelay(m_hWnd, pInner));
}

// Gives null when the handle belongs to a window of another kind, since the cast is checked.
CNativeCtrl* CNativeCtrl::FromHandleNative(HWND hWnd)
{
    return dynamic_cast<CNativeCtrl*>(CWnd::FromHandle(hWnd));
}

void CNativeCtrl::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWndState& s = State();
    QWidget* widget = MakeWidget(cs);
    widget->setParent(pParent);
    // The one widget serves as both frame and client. With bSelfDrawn off, a CPaintDC on this
    // window gets a plain context and no backing image.
    s.pOuter = widget;
    s.pClient = widget;
    s.bSelfDrawn = false;
}

LRESULT CNativeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Counted before dispatch, so a character that a program handler swallows is still seen as
    // having arrived.
    if (message == WM_CHAR && m_keyRun.bActive)
        ++m_keyRun.nChars;
    const bool bCreating = message == WM_CREATE && State().pOuter == nullptr;
    // The handle is copied because a handler may destroy the window during dispatch; the lookup
    // afterwards confirms that this object still stands behind it before any member is used.
    const HWND hWnd = m_hWnd;
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // The layer's filter is in place once WM_CREATE went through; ours must come after it to run
    // before it.
    if (bCreating && FromHandle(hWnd) == this && result != -1)
        InstallKeyWatch();
    return result;
}

// Qt runs the filter installed last first, which is why the order of installation matters. The
// watch belongs to the widget and goes with it.
void CNativeCtrl::InstallKeyWatch()
{
    if (QWidget* widget = State().pOuter)
        widget->installEventFilter(new CNativeKeyWatch(m_hWnd, widget));
}

LRESULT CNativeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        // Reaching this point means that no handler kept the character.
        if (m_keyRun.bActive)
            ++m_keyRun.nDefault;
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETFONT: {
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        auto* pFont = reinterpret_cast<CFont*>(wParam);
        if (QWidget* widget = State().pOuter) {
            const auto face = pFont != nullptr ? pFont->GetFace() : nullptr;
            // A null font, or one without a face, puts the widget back on the default font.
            widget->setFont(face != nullptr ? face->Font() : QFont());
        }
        return result;
    }
    // The widget paints itself, so erasing is reported as done and WM_PAINT draws nothing.
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        return 0;
    case WM_PRINTCLIENT:
        return PrintWidget(reinterpret_cast<HDC>(wParam));
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

bool CNativeCtrl::TakeRefusedKey()
{
    // One character swallowed by a handler gives nChars 1 and nDefault 0, so the key is refused;
    // passed on, it gives 1 and 1 and is not. An arrow key without a WM_CHAR has nChars 0 and goes
    // to the widget. The run is then cleared, so a second call for the same press returns false.
    const bool bRefused = m_keyRun.bActive && m_keyRun.nChars > 0 && m_keyRun.nDefault == 0;
    m_keyRun = KeyRun{};
    return bRefused;
}

void CNativeCtrl::OnTextChanged()
{
    // Text that NoteWidgetText is just storing came from the widget and is not shown to it again.
    if (!m_bSyncingText)
        ShowText(State().strText);
}

void CNativeCtrl::ShowText(const std::string&) {}

void CNativeCtrl::PaintOver(CDC*) {}

void CNativeCtrl::PaintOverWidget(QWidget* pWidget)
{
    if (!WantsPaintOver() || pWidget->width() <= 0 || pWidget->height() <= 0)
        return;
    // The layer starts fully transparent, so the widget's own picture stays visible wherever
    // PaintOver draws nothing.
    QImage layer(pWidget->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner block ends the context before the layer is copied to the widget.
        CDC dc;
        if (!dc.CreateImageDC(&layer))
            return;
        PaintOver(&dc);
    }
    // Qt allows a painter on a widget only during its paint event, so this method must be called
    // from there.
    QPainter painter(pWidget);
    painter.drawImage(0, 0, layer);
}

// What the widget shows, drawn into the context at its origin (its own painting and what the
// program draws over it).
LRESULT CNativeCtrl::PrintWidget(HDC hDC)
{
    CDC dc;
    QWidget* widget = State().pOuter;
    if (widget == nullptr || !dc.Attach(hDC))
        return 0;
    if (QPainter* painter = dc.GetPainter())
        widget->render(painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    // The context belongs to the caller, so it is released from the local object before that
    // object is destroyed.
    dc.Detach();
    return 0;
}

void CNativeCtrl::NoteWidgetText(const std::string& text)
{
    m_bSyncingText = true;
    // The state is written directly instead of through WM_SETTEXT, so the program gets no message
    // for text the user typed.
    State().strText = text;
    m_bSyncingText = false;
}

UINT CNativeCtrl::CtlColorMessage() const
{
    return WM_CTLCOLORSTATIC;
}

void CNativeCtrl::ApplyParentColors()
{
    QWidget* widget = State().pOuter;
    CWnd* pParent = GetParent();
    if (widget == nullptr || pParent == nullptr)
        return;
    // The parent needs a real context to set colours on; this single pixel provides one and is
    // then thrown away.
    QImage scratch(1, 1, QImage::Format_RGB32);
    CDC dc;
    if (!dc.CreateImageDC(&scratch))
        return;
    // The context is preset to the default text colour, so a different value after the query shows
    // that the parent chose one. A parent that sets exactly this default counts as having chosen
    // none.
    const COLORREF crDefaultText = GetSysColor(COLOR_WINDOWTEXT);
    dc.SetTextColor(crDefaultText);
    const UINT message = CtlColorMessage();
    const auto brush = reinterpret_cast<HGDIOBJ>(
        pParent->SendMessage(message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(m_hWnd)));
    const COLORREF crText = dc.GetTextColor();
    // Starting from the application's palette rather than the widget's keeps colours of an earlier
    // answer from lingering.
    QPalette wanted = QApplication::palette(widget);
    if (crText != crDefaultText) {
        const QColor text(GetRValue(crText), GetGValue(crText), GetBValue(crText));
        wanted.setColor(QPalette::WindowText, text);
        wanted.setColor(QPalette::Text, text);
        wanted.setColor(QPalette::ButtonText, text);
    }
    LOGBRUSH lb{};
    const CBrush* pBrush = CBrush::FromHandle(brush);
    // Only a solid brush has a single colour that a palette can take; with another brush, or none,
    // the background stays the default.
    const bool bFill = pBrush != nullptr && pBrush->GetLogBrush(&lb) && lb.lbStyle == BS_SOLID;
    if (bFill) {
        const QColor back(GetRValue(lb.lbColor), GetGValue(lb.lbColor), GetBValue(lb.lbColor));
        wanted.setColor(QPalette::Window, back);
        wanted.setColor(QPalette::Base, back);
        wanted.setColor(QPalette::Button, back);
    }
    // The parent wants nothing special, so a palette set by an earlier call is taken off again; a
    // widget that never had one is left untouched.
    if (crText == crDefaultText && !bFill) {
        if (widget->testAttribute(Qt::WA_SetPalette)) {
            widget->setPalette(QPalette());
            widget->setAutoFillBackground(false);
        }
        return;
    }
    // Setting a palette makes Qt send a change event and repaint, so an unchanged one is not set
    // again.
    if (!widget->testAttribute(Qt::WA_SetPalette) || widget->palette() != wanted) {
        widget->setPalette(wanted);
        widget->setAutoFillBackground(bFill);
    }
}
