// The rich edit's mouse: moves and double clicks over its text are the control's messages
// (offered to PreTranslateMessage first), and a right click asks the parent for its context menu
// instead of showing Qt's.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>

#include <vector>

#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

struct tagSEEN {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class CSeenWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CONTEXTMENU) seen.push_back({message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<tagSEEN> seen;
};

class CSeenRichEdit : public CRichEditCtrl {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSEMOVE || message == WM_LBUTTONDBLCLK) seen.push_back({message, wParam, lParam});
        return CRichEditCtrl::WindowProc(message, wParam, lParam);
    }
    std::vector<tagSEEN> seen;
};

class RichEditMouse : public ::testing::Test {
protected:
    RichEditMouse()
    {
        parent.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
        edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, CRect(0, 0, 300, 200), &parent, 100);
        edit.SetWindowText("abc def\r\nghi");
        uitest::Settle();
    }
    QWidget* Viewport() { return static_cast<QAbstractScrollArea*>(edit.GetWidget())->viewport(); }

    CSeenWnd parent;
    CSeenRichEdit edit;
};

}  // namespace

TEST_F(RichEditMouse, MovesAndDoubleClicksOverTheTextReachTheControl)
{
    const QPoint at(20, 8);
    uitest::SendMouse(Viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    uitest::SendMouse(Viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(edit.seen.size(), 2u);
    EXPECT_EQ(edit.seen[0].message, UINT(WM_MOUSEMOVE));
    EXPECT_EQ(edit.seen[1].message, UINT(WM_LBUTTONDBLCLK));
    // In the control's client coordinates, where CharFromPos finds the character.
    const QPoint inEdit = Viewport()->mapTo(edit.GetWidget(), at);
    EXPECT_EQ(static_cast<short>(LOWORD(edit.seen[0].lParam)), inEdit.x());
    EXPECT_EQ(static_cast<short>(HIWORD(edit.seen[0].lParam)), inEdit.y());
    // Left to the default processing, the double click still selects the word, as Qt does.
    EXPECT_EQ(edit.GetSelText(), "abc");
}

TEST_F(RichEditMouse, ARightClickAsksTheParentForItsMenu)
{
    const QPoint at(30, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Viewport()->mapToGlobal(at));
    QApplication::sendEvent(Viewport(), &event);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no menu of Qt's
    ASSERT_EQ(parent.seen.size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(parent.seen[0].wParam), edit.GetSafeHwnd());
    const QPoint global = Viewport()->mapToGlobal(at);
    EXPECT_EQ(static_cast<short>(LOWORD(parent.seen[0].lParam)), global.x());
    EXPECT_EQ(static_cast<short>(HIWORD(parent.seen[0].lParam)), global.y());
}

TEST_F(RichEditMouse, CharFromPosIsTheCharacterUnderThePoint)
{
    const CPoint b = edit.PosFromChar(1), c = edit.PosFromChar(2);
    for (const int x : {b.x + 1, (b.x + c.x) / 2 + 1, c.x - 1}) EXPECT_EQ(edit.CharFromPos(CPoint(x, b.y + 4)), 1) << x;
    EXPECT_EQ(edit.CharFromPos(CPoint(edit.PosFromChar(0).x, b.y + 4)), 0);
}
