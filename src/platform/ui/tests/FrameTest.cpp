/*
 * Drives real frame, view and document windows to check command routing, accelerators, view
 * updates and MDI child handling. FrameTest builds one document, frame and view by hand, while
 * MdiTest sets up an MDI frame with a document template and leaves its tests to open children.
 * Commands go in as menu triggers, key events or WM_COMMAND messages, and come out as counters on
 * CRouteView and CRouteFrame, whose message maps overlap on ID_DEMO_ONE so that the routing order
 * shows. The document count is static and outlives a test, so each teardown has to destroy the
 * frame before the next test reads the count.
 */
#include "platform/ui/FrameWnd.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "platform/gdi/DC.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/KeyHeld.h"
#include "platform/ui/WinApp.h"

using namespace uitest;

namespace {

// Counts the documents alive.
class CRouteDoc : public CDocument {
    // The MDI template creates the document from its runtime class, which needs this macro and a
    // constructor without arguments.
    DECLARE_DYNCREATE(CRouteDoc)

public:
    CRouteDoc() { ++s_nAlive; }
    ~CRouteDoc() override { --s_nAlive; }
    static int s_nAlive;
};
IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
int CRouteDoc::s_nAlive = 0;

// Handles command one and greys and checks the check item.
class CRouteView : public CView {
    DECLARE_DYNCREATE(CRouteView)

public:
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(0, 0, 20, 20, RGB(0, 0, 255)); }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        // Records the hint before the base class handles it, so a test can tell which updates
        // reached this view and in what order.
        hints.push_back(lHint);
        CView::OnUpdate(pSender, lHint, pHint);
    }
    int nOne = 0;
    std::vector<LPARAM> hints;

protected:
    void OnCommandOne() { ++nOne; }
    // The only place the check item is greyed. CRouteFrame has a command handler for the same id,
    // so without this Enable(FALSE) the item would be live and its command would run.
    void OnUpdateCheck(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CView)
BEGIN_MESSAGE_MAP(CRouteView, CView)
    ON_COMMAND(ID_DEMO_ONE, OnCommandOne)
    ON_UPDATE_COMMAND_UI(ID_DEMO_CHECK, OnUpdateCheck)
END_MESSAGE_MAP()

// Handles commands one (the view wins), two and check (never reached: it is disabled).
class CRouteFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CRouteFrame)

public:
    // Stays 0 as long as the view is asked first, since the view handles the same command.
    int nOne = 0;
    int nTwo = 0;
    int nCheck = 0;

protected:
    void OnCommandOne() { ++nOne; }
    void OnCommandTwo() { ++nTwo; }
    void OnCommandCheck() { ++nCheck; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
    ON_COMMAND(ID_DEMO_ONE, OnCommandOne)
    ON_COMMAND(ID_DEMO_TWO, OnCommandTwo)
    ON_COMMAND(ID_DEMO_CHECK, OnCommandCheck)
END_MESSAGE_MAP()

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pDoc = new CRouteDoc;
        // The context tells the frame which view class to create while it is itself being created,
        // and which document to attach that view to.
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CRouteView);
        context.m_pCurrentDoc = m_pDoc;
        m_pFrame = new CRouteFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_DEMO_DOC, WS_OVERLAPPEDWINDOW, nullptr, &context));
        // Makes the new view the active one and sends it its first update, so it has to come
        // before GetActiveView below. That first update also leaves an entry in the view's hints.
        m_pFrame->InitialUpdateFrame(m_pDoc, TRUE);
        m_pView = dynamic_cast<CRouteView*>(m_pFrame->GetActiveView());
        // A fatal failure here makes GoogleTest skip the test body but still call TearDown, which
        // is why TearDown checks what it destroys.
        ASSERT_NE(m_pView, nullptr);
        m_pBar = m_pFrame->GetMainWindowWidget()->menuBar();
    }
    void TearDown() override
    {
        // A test that closes the frame itself sets m_pFrame to null, and the null check then keeps
        // GetSafeHwnd from being called on a deleted object.
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->DestroyWindow();  // takes the view and, with it, the document
        Settle();
    }

    CRouteDoc* m_pDoc = nullptr;
    CRouteFrame* m_pFrame = nullptr;
    CRouteView* m_pView = nullptr;
    QMenuBar* m_pBar = nullptr;
};

}  // namespace

TEST_F(FrameTest, MenuCommandGoesToTheViewFirstThenTheFrame)
{
    QMenu* edit = OpenBarMenu(m_pBar, QStringLiteral("編輯"));
    ASSERT_NE(edit, nullptr);
    FindCommand(edit, ID_DEMO_ONE)->trigger();
    // Waits for the count instead of reading it at once, so the test does not depend on the
    // command arriving within trigger().
    ASSERT_TRUE(PumpUntil([&] { return m_pView->nOne == 1; }));
    // The frame has a handler for this command too, so 0 shows that routing stopped at the view.
    EXPECT_EQ(m_pFrame->nOne, 0);
    // The view's map has no entry for this command, so it falls through to the frame.
    FindCommand(edit, ID_DEMO_TWO)->trigger();
    ASSERT_TRUE(PumpUntil([&] { return m_pFrame->nTwo == 1; }));
}

TEST_F(FrameTest, UpdateHandlersGreyAndCheckItemsBeforeThePopupOpens)
{
    QMenu* edit = OpenBarMenu(m_pBar, QStringLiteral("編輯"));
    ASSERT_NE(edit, nullptr);
    QAction* check = FindCommand(edit, ID_DEMO_CHECK);
    ASSERT_NE(check, nullptr);
    // Both states come from CRouteView::OnUpdateCheck, so the update handlers must have run by the
    // time the menu is open.
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(check->isChecked());
    // It has a command handler but no update handler, and a handler alone is enough to keep an
    // item enabled.
    EXPECT_TRUE(FindCommand(edit, ID_DEMO_ONE)->isEnabled());
    EXPECT_FALSE(FindCommand(edit, ID_DEMO_NOBODY)->isEnabled());  // nobody handles it
    EXPECT_EQ(FindCommand(edit, ID_DEMO_ONE)->text(), QStringLiteral("命令一(&1)\tF5"));
    // A disabled command does not run even when it arrives.
    m_pFrame->SendMessage(WM_COMMAND, ID_DEMO_CHECK, 0);
    // The frame does handle this command, so the count stays 0 only because the view's update
    // handler disables it.
    EXPECT_EQ(m_pFrame->nCheck, 0);
}

TEST_F(FrameTest, AcceleratorOfTheFrameSendsItsCommand)
{
    // F5 is the key shown in the text of the ID_DEMO_ONE menu item. The event goes to the view's
    // widget, not the frame's, so the accelerator has to be found from a child window. sendEvent
    // delivers it before returning, so the count can be read straight away.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(m_pView->GetClientWidget(), &f5);
    EXPECT_EQ(m_pView->nOne, 1);
}

TEST_F(FrameTest, ADisabledFramesAcceleratorSendsNothingAndLeavesTheKeyGoingOn)
{
    // FVIRTKEY without modifier flags matches a plain F6.
    const ACCEL entries[] = {{FVIRTKEY, static_cast<WORD>(VK_F6), static_cast<WORD>(ID_DEMO_ONE)}};
    const HACCEL hAccel = CreateAcceleratorTable(entries, 1);
    MSG msg{m_pFrame->GetSafeHwnd(), WM_KEYDOWN, VK_F6, 1, 0, {}};
    // The disabled pass must come first because the counter is not reset: it reads 0 after that
    // pass and 1 after the enabled one. In the opposite order the disabled pass would find the 1
    // left behind.
    for (const bool enabled : {false, true}) {
        m_pFrame->EnableWindow(enabled);
        // A zero result tells a message loop that the key was not used, so it goes on to normal
        // dispatch.
        EXPECT_EQ(::TranslateAccelerator(m_pFrame->GetSafeHwnd(), hAccel, &msg) != 0, enabled) << enabled;
        EXPECT_EQ(m_pView->nOne, enabled ? 1 : 0) << enabled;
    }
    DestroyAcceleratorTable(hAccel);
}

// A key a focused text control types or edits with is the control's: the frame's accelerator
// leaves it, and takes every key of a control that takes no typing.
TEST_F(FrameTest, AnAcceleratorLeavesTheKeysAFocusedTextControlTypesOrEditsWith)
{
    struct tagKEY {
        const char* name;
        BYTE held;  // 0: none
        UINT vk;
        bool typing;  // typed or edited with in a text field
    };
    const tagKEY keys[] = {
        {"Shift+T", VK_SHIFT, 'T', true},     {"5", 0, '5', true},
        {"Space", 0, VK_SPACE, true},         {"Delete", 0, VK_DELETE, true},
        {"Ctrl+A", VK_CONTROL, 'A', true},    {"Ctrl+Insert", VK_CONTROL, VK_INSERT, true},
        {"Ctrl+T", VK_CONTROL, 'T', false},   {"Ctrl+PgUp", VK_CONTROL, VK_PRIOR, false},
        {"F2", 0, VK_F2, false},              {"Alt+T", VK_MENU, 'T', false},
    };
    CEdit edit;
    // Expected to behave like the list and the button: it shows text but takes no typing, so the
    // accelerator wins even for Shift+T or Delete.
    CEdit readOnly;
    CComboBox combo;
    CListBox list;
    CButton button;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), m_pView, 101));
    ASSERT_TRUE(readOnly.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(0, 20, 80, 40), m_pView, 102));
    // CBS_DROPDOWN has an edit field, which is why the combo box counts as a control that takes
    // typing.
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 40, 80, 140), m_pView, 103));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 60, 80, 100), m_pView, 104));
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE, CRect(0, 100, 80, 120), m_pView, 105));
    const struct {
        CWnd* pControl;
        bool typing;  // takes typing
    } controls[] = {{&edit, true}, {&readOnly, false}, {&combo, true}, {&list, false}, {&button, false}};
    // Tries every control with every key, 5 times 10 combinations, each with a table of one entry
    // so that no other accelerator can match.
    for (const auto& control : controls) {
        for (const tagKEY& key : keys) {
            SCOPED_TRACE(std::string(key.name) + " in control " + std::to_string(control.pControl->GetDlgCtrlID()));
            // Turns the held key into the matching modifier flag: VK_CONTROL gives FVIRTKEY |
            // FCONTROL, and 0 gives FVIRTKEY alone.
            const BYTE fVirt = FVIRTKEY | (key.held == VK_SHIFT ? FSHIFT : key.held == VK_CONTROL ? FCONTROL
                                                                    : key.held == VK_MENU    ? FALT
                                                                                             : 0);
            const ACCEL entry{fVirt, static_cast<WORD>(key.vk), static_cast<WORD>(ID_DEMO_ONE)};
            const HACCEL hAccel = CreateAcceleratorTable(&entry, 1);
            // The view's counter runs on through all combinations, so only the difference made by
            // this one is checked.
            const int before = m_pView->nOne;
            // The modifier has to be down during the translation because the message carries only
            // the main key, not the state of Shift, Ctrl or Alt.
            std::unique_ptr<CKeyHeld> held = key.held != 0 ? std::make_unique<CKeyHeld>(key.held) : nullptr;
            // A key pressed with Alt arrives as WM_SYSKEYDOWN, the others as WM_KEYDOWN. The
            // message names the control as its window, and that is how the control comes into
            // play, as the test never sets the focus.
            MSG msg{control.pControl->GetSafeHwnd(), key.held == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, key.vk, 1, 0, {}};
            const bool translated = ::TranslateAccelerator(m_pFrame->GetSafeHwnd(), hAccel, &msg) != 0;
            // Releases the modifier before the next combination, which may need a different one or
            // none.
            held.reset();
            // The key is left alone only when both flags are true. Shift+T in the edit is not
            // translated, while Ctrl+T in the edit and Shift+T in the list are.
            EXPECT_EQ(translated, !(control.typing && key.typing));
            EXPECT_EQ(m_pView->nOne - before, translated ? 1 : 0);
            DestroyAcceleratorTable(hAccel);
        }
    }
}

TEST_F(FrameTest, AcceleratorTakesItsKeyBeforeTheMenuBarsMnemonicAndOtherMnemonicsOpenTheirMenus)
{
    // Alt+E is "編輯(&E)"'s mnemonic as well; "檔案(&F)" has no accelerator.
    const ACCEL entries[] = {{FVIRTKEY | FALT, static_cast<WORD>('E'), static_cast<WORD>(ID_DEMO_TWO)}};
    const HACCEL hAccel = CreateAcceleratorTable(entries, 1);
    // Replaces the table the frame loaded, so Alt+E is the only accelerator during this test.
    m_pFrame->m_hAccelTable = hAccel;
    m_pFrame->ActivateFrame();
    // The keys below are injected as keyboard input and go to whatever has the focus, so the frame
    // must be active and the view focused first.
    m_pView->SetFocus();
    Settle();
    ASSERT_EQ(CWnd::GetFocus(), m_pView);
    // Alt stays down for both the press and the release of the letter, and goes up when the lambda
    // returns.
    const auto typeWithAlt = [](BYTE vk) {
        CKeyHeld alt(VK_MENU);
        keybd_event(vk, 0, 0, 0);
        keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    };
    typeWithAlt('E');
    Settle();
    EXPECT_EQ(m_pFrame->nTwo, 1);
    // No open popup means that the menu bar did not act on the same key as well.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    typeWithAlt('F');
    Settle();
    QWidget* popup = QApplication::activePopupWidget();
    // A non-fatal check, so that the popup is still closed and the table destroyed when it fails.
    EXPECT_NE(popup, nullptr);
    if (popup != nullptr)
        popup->close();
    EXPECT_EQ(m_pFrame->nTwo, 1);
    DestroyAcceleratorTable(hAccel);
}

TEST_F(FrameTest, DocumentUpdatesEveryViewButTheSender)
{
    // Drops the entry left by the initial update in SetUp.
    m_pView->hints.clear();
    m_pDoc->UpdateAllViews(nullptr, 5);
    // The view is the sender here and is skipped, so 6 never reaches its hints and only 5 remains.
    m_pDoc->UpdateAllViews(m_pView, 6);
    EXPECT_EQ(m_pView->hints, std::vector<LPARAM>{5});
    POSITION pos = m_pDoc->GetFirstViewPosition();
    EXPECT_EQ(m_pDoc->GetNextView(pos), m_pView);
    // GetNextView moves the position on, and null after the first call shows that the document has
    // exactly one view.
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(m_pView->GetParentFrame(), m_pFrame);
    EXPECT_EQ(m_pFrame->GetActiveDocument(), m_pDoc);
}

TEST_F(FrameTest, ClosingTheLastFrameOfADocumentClosesTheDocument)
{
    EXPECT_EQ(CRouteDoc::s_nAlive, 1);
    // Saved beforehand because the view object is gone after the close and m_pView must not be
    // used then.
    const HWND hView = m_pView->GetSafeHwnd();
    m_pFrame->SendMessage(WM_CLOSE);
    m_pFrame = nullptr;  // it deleted itself
    EXPECT_FALSE(::IsWindow(hView));
    EXPECT_EQ(CRouteDoc::s_nAlive, 0);
}

namespace {

class CMdiApp : public CWinApp {
public:
    CMdiApp() : CWinApp("mdi") {}
};

// Sets up an app, an MDI frame as its main window and a template that joins CRouteDoc,
// CMDIChildWnd and CRouteView. No child is open at the start; each test opens its own through
// m_pTemplate.
class MdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new CMDIFrameWnd;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_DEMO));
        m_app.m_pMainWnd = m_pFrame;
        m_pFrame->ShowWindow(SW_SHOWMAXIMIZED);
        m_pTemplate = new CMultiDocTemplate(IDR_DEMO_DOC, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CMDIChildWnd),
                                            RUNTIME_CLASS(CRouteView));
        m_app.AddDocTemplate(m_pTemplate);
    }
    void TearDown() override
    {
        // Cleared before the frame is destroyed, so the app does not keep a pointer to a dead main
        // window.
        m_app.m_pMainWnd = nullptr;
        if (::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->DestroyWindow();
        Settle();
    }
    // Joins the top-level menu titles, each followed by a bar, so one string comparison checks
    // their text, number and order.
    std::string BarTitles() const
    {
        std::string titles;
        for (QAction* action : m_pFrame->GetMainWindowWidget()->menuBar()->actions())
            titles += action->text().toStdString() + "|";
        return titles;
    }

    CMdiApp m_app;
    CMDIFrameWnd* m_pFrame = nullptr;
    CMultiDocTemplate* m_pTemplate = nullptr;
};

// Gives null for a null child and for an active view of another class.
CRouteView* ViewOf(CMDIChildWnd* pChild)
{
    return pChild != nullptr ? dynamic_cast<CRouteView*>(pChild->GetActiveView()) : nullptr;
}

}  // namespace

TEST_F(MdiTest, ChildrenTakeTheMenuAndTheCommandsWhileActive)
{
    EXPECT_EQ(BarTitles(), "檔案(&F)|檢視(&V)|視窗(&W)|說明(&H)|");
    // A null path asks for a new untitled document instead of opening a file.
    CDocument* pFirst = m_pTemplate->OpenDocumentFile(nullptr);
    CDocument* pSecond = m_pTemplate->OpenDocumentFile(nullptr);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->GetTitle(), "文件1");
    EXPECT_EQ(pSecond->GetTitle(), "文件2");
    ASSERT_EQ(m_pFrame->GetChildFrames().size(), 2u);
    CMDIChildWnd* pActive = m_pFrame->MDIGetActive();
    ASSERT_NE(pActive, nullptr);
    EXPECT_EQ(pActive->GetActiveDocument(), pSecond);
    // The bar now shows the menu of the active child's document type in place of the frame's own.
    EXPECT_EQ(BarTitles(), "檔案(&F)|編輯(&E)|視窗(&W)|");

    // The active child's view gets the command.
    m_pFrame->SendMessage(WM_COMMAND, ID_DEMO_ONE, 0);
    EXPECT_EQ(ViewOf(pActive)->nOne, 1);
    // GetChildFrames keeps the order of creation, so its front is the first child, which is not
    // active at this point.
    CMDIChildWnd* pOther = m_pFrame->GetChildFrames().front();
    m_pFrame->MDIActivate(pOther);
    EXPECT_EQ(m_pFrame->MDIGetActive(), pOther);
    m_pFrame->SendMessage(WM_COMMAND, ID_DEMO_ONE, 0);
    // Each view has its own counter, so 1 shows that the second command followed the activation
    // and did not go to the former child.
    EXPECT_EQ(ViewOf(pOther)->nOne, 1);

    // The window menu lists the children with the active one checked.
    QMenu* window = OpenBarMenu(m_pFrame->GetMainWindowWidget()->menuBar(), QStringLiteral("視窗"));
    ASSERT_NE(window, nullptr);
    QAction* firstItem = FindCommand(window, AFX_IDM_FIRST_MDICHILD);
    ASSERT_NE(firstItem, nullptr);
    // The first item stands for the first child, which was activated above.
    EXPECT_TRUE(firstItem->isChecked());
    EXPECT_EQ(firstItem->text(), QStringLiteral("&1 文件1"));

    // Closing both children brings the frame's own menu back.
    pOther->SendMessage(WM_CLOSE);
    // With the first child closed, the one still open is the active one.
    m_pFrame->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_pFrame->MDIGetActive(), nullptr);
    EXPECT_TRUE(m_pFrame->GetChildFrames().empty());
    EXPECT_EQ(BarTitles(), "檔案(&F)|檢視(&V)|視窗(&W)|說明(&H)|");
}

TEST_F(MdiTest, ChildFramesTopFirstFollowTheActivationsWhileTheMadeOrderStays)
{
    for (int i = 0; i < 3; ++i)
        m_pTemplate->OpenDocumentFile(nullptr);
    // A copy, so the later comparisons are made against the order as it was here.
    const std::vector<CMDIChildWnd*> made = m_pFrame->GetChildFrames();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(m_pFrame->GetChildFramesTopFirst(), (std::vector<CMDIChildWnd*>{made[2], made[1], made[0]}));
    struct tagCASE {
        int activate;
        std::vector<int> topFirst;
    };
    // The cases build on each other. From 2, 1, 0 activating 0 gives 0, 2, 1; activating 1 gives
    // 1, 0, 2; activating 1 again changes nothing; activating 2 gives 2, 1, 0. The activated child
    // moves to the front and the others keep their relative order.
    const tagCASE cases[] = {{0, {0, 2, 1}}, {1, {1, 0, 2}}, {1, {1, 0, 2}}, {2, {2, 1, 0}}};
    for (const tagCASE& c : cases) {
        m_pFrame->MDIActivate(made[static_cast<size_t>(c.activate)]);
        Settle();
        std::vector<CMDIChildWnd*> expected;
        for (int i : c.topFirst)
            expected.push_back(made[static_cast<size_t>(i)]);
        EXPECT_EQ(m_pFrame->GetChildFramesTopFirst(), expected) << c.activate;
        EXPECT_EQ(m_pFrame->GetChildFrames(), made) << c.activate;
    }
}

TEST_F(MdiTest, MaximisedChildMakesTheNextOneMaximisedAndTilingRestores)
{
    m_pTemplate->OpenDocumentFile(nullptr);
    CMDIChildWnd* pFirst = m_pFrame->MDIGetActive();
    pFirst->MDIMaximize();
    EXPECT_TRUE(pFirst->IsZoomed());
    m_pTemplate->OpenDocumentFile(nullptr);
    CMDIChildWnd* pSecond = m_pFrame->MDIGetActive();
    // Had the second open failed, the active child would still be the first and the zoom check
    // below would prove nothing.
    ASSERT_NE(pSecond, pFirst);
    EXPECT_TRUE(pSecond->IsZoomed());
    m_pFrame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT, 0);
    EXPECT_FALSE(pFirst->IsZoomed());
    EXPECT_FALSE(pSecond->IsZoomed());
    CRect a, b;
    pFirst->GetWindowRect(&a);
    pSecond->GetWindowRect(&b);
    EXPECT_EQ(a.Height(), b.Height());
    // Side by side without overlap, the first child on the left; touching edges are allowed.
    EXPECT_LE(a.right, b.left);
}

TEST_F(MdiTest, CaptionGoesAndComesBackWithTheStyle)
{
    m_pTemplate->OpenDocumentFile(nullptr);
    CMDIChildWnd* pChild = m_pFrame->MDIGetActive();
    auto* sub = qobject_cast<QMdiSubWindow*>(pChild->GetWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The first argument is the style to remove and the second the style to add. SWP_FRAMECHANGED
    // has the frame worked out again after the change.
    pChild->ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    EXPECT_TRUE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    // WS_CAPTION is made of two bits, and comparing the masked style with 0 checks that both are
    // gone.
    EXPECT_EQ(pChild->GetStyle() & WS_CAPTION, 0u);
    pChild->ModifyStyle(0, WS_CAPTION, SWP_FRAMECHANGED);
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
}
