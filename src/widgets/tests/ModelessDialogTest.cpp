/*
 * Drives CModelessDialog through a small tool window, CToolDlg, and checks how long its window
 * lives, what its owner hears and how its pin behaves. OK, Cancel and closing go in as messages
 * through Do; the answer to the owner is posted, so it reaches the wtest::CRecordingWnd once
 * DispatchWaitingMessages has run. The outcome hangs on two constructor arguments, the notify
 * message and the parent. A refused value and a missing template are covered as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/IconApi.h"
#include "res/WidgetPictures.h"
#include "widgets/ModelessDialog.h"

namespace {

using wtest::IDC_COUNT;
using wtest::IDD_TOOL;

constexpr UINT WM_TOOL_DONE = WM_USER + 166;

// A tool window whose count must lie between 1 and 100; it counts its initialisations.
class CToolDlg : public CModelessDialog {
public:
    CToolDlg(UINT nNotifyMsg, CWnd* pParent) : CModelessDialog(IDD_TOOL, nNotifyMsg, pParent) {}
    // Runs once per window made, so inits tells a new window from one that was kept.
    BOOL OnInitDialog() override
    {
        ++inits;
        return CModelessDialog::OnInitDialog();
    }
    int count = 5;
    int inits = 0;

protected:
    // Runs both ways: it fills the control when the window is made and reads it back on OK. The
    // range check has to follow the DDX_Text of the field it checks.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_COUNT, count);
        DDV_MinMaxInt(pDX, count, 1, 100);
    }
};

class ModelessDialogTest : public ::testing::Test {
protected:
    // Calls recorded by an earlier test would upset the count of messages.
    void SetUp() override { GetRecordingUiSink().Clear(); }
    // Empties the queue so that a posted message does not reach the next test.
    void TearDown() override { ::DispatchWaitingMessages(); }

    wtest::CTestTemplates templates;
};

enum class Action { Ok, Cancel, Close };

void Do(CDialog& dlg, Action action)
{
    // WM_CLOSE goes by its own route but must end like Cancel: both post 2 in the cases below.
    if (action == Action::Close)
        dlg.SendMessage(WM_CLOSE);
    else
        dlg.SendMessage(WM_COMMAND, action == Action::Ok ? IDOK : IDCANCEL);
}

}  // namespace

TEST_F(ModelessDialogTest, CreatingAgainKeepsTheOneWindow)
{
    CToolDlg dlg(0, nullptr);
    ASSERT_TRUE(dlg.CreateModeless(FALSE));
    const HWND hWnd = dlg.GetSafeHwnd();
    EXPECT_FALSE(dlg.IsWindowVisible());  // the caller shows it
    EXPECT_TRUE(dlg.CreateModeless(FALSE));
    // The flag does not force a new window: the handle stays and OnInitDialog is not run again.
    EXPECT_TRUE(dlg.CreateModeless(TRUE));
    EXPECT_EQ(dlg.GetSafeHwnd(), hWnd);
    EXPECT_EQ(dlg.inits, 1);
}

TEST_F(ModelessDialogTest, OkCancelAndClosingEndAsTheOwnerChose)
{
    enum class After { Hidden, Destroyed, Shown };
    struct Case {
        bool bParent;
        UINT nNotify;
        Action action;
        After after;
        // The wParam the owner should get: 1 is IDOK, 2 is IDCANCEL; empty means no message.
        std::optional<WPARAM> posted;
    };
    // Three rules: without a parent the window is hidden, even with a notify message set; with a
    // parent and no message it is destroyed; with both it stays shown and the parent is told.
    const Case cases[] = {
        {false, 0, Action::Ok, After::Hidden, {}},
        {false, 0, Action::Cancel, After::Hidden, {}},
        {false, 0, Action::Close, After::Hidden, {}},
        {false, WM_TOOL_DONE, Action::Ok, After::Hidden, {}},
        {true, 0, Action::Ok, After::Destroyed, {}},
        {true, 0, Action::Cancel, After::Destroyed, {}},
        {true, 0, Action::Close, After::Destroyed, {}},
        {true, WM_TOOL_DONE, Action::Ok, After::Shown, 1},
        {true, WM_TOOL_DONE, Action::Cancel, After::Shown, 2},
        {true, WM_TOOL_DONE, Action::Close, After::Shown, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parent " << c.bParent << " notify " << c.nNotify << " action "
                                        << static_cast<int>(c.action));
        // Declared before dlg, so the dialog is destroyed first, while its owner still exists.
        wtest::CRecordingWnd owner(WM_TOOL_DONE);
        CToolDlg dlg(c.nNotify, c.bParent ? &owner : nullptr);
        ASSERT_TRUE(dlg.CreateModeless(TRUE));
        dlg.ShowWindow(SW_SHOW);
        Do(dlg, c.action);
        EXPECT_TRUE(owner.received.empty());  // posted, never sent
        ::DispatchWaitingMessages();
        EXPECT_EQ(::IsWindow(dlg.GetSafeHwnd()) != FALSE, c.after != After::Destroyed);
        if (c.after != After::Destroyed) {
            EXPECT_EQ(dlg.IsWindowVisible() != FALSE, c.after == After::Shown);
        }
        EXPECT_EQ(owner.received, c.posted ? std::vector<WPARAM>{*c.posted} : std::vector<WPARAM>{});
    }
}

TEST_F(ModelessDialogTest, ADestroyedWindowIsMadeAgainFromItsTemplate)
{
    wtest::CRecordingWnd owner(0);
    CToolDlg dlg(0, &owner);
    ASSERT_TRUE(dlg.CreateModeless(TRUE));
    dlg.SetDlgItemText(IDC_COUNT, "42");
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(::IsWindow(dlg.GetSafeHwnd()));
    EXPECT_EQ(dlg.count, 42);  // the object keeps what OK took
    ASSERT_TRUE(dlg.CreateModeless(FALSE));
    EXPECT_EQ(dlg.inits, 2);
    // 42 comes from the member through DoDataExchange, as the old control went with its window.
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_COUNT), 42u);
    EXPECT_NE(dlg.GetDlgItem(IDC_MODELESS_PIN), nullptr);
}

TEST_F(ModelessDialogTest, OkWithARefusedValueStaysOpenAndTellsNobody)
{
    // Both endings are tried: an accepted value would destroy the window in the first round and
    // post to the owner in the second.
    for (const UINT nNotify : {0u, WM_TOOL_DONE}) {
        SCOPED_TRACE(nNotify);
        wtest::CRecordingWnd owner(WM_TOOL_DONE);
        CToolDlg dlg(nNotify, &owner);
        ASSERT_TRUE(dlg.CreateModeless(TRUE));
        dlg.ShowWindow(SW_SHOW);
        dlg.SetDlgItemText(IDC_COUNT, "0");
        dlg.SendMessage(WM_COMMAND, IDOK);
        ::DispatchWaitingMessages();
        EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd()));
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_TRUE(owner.received.empty());
        EXPECT_EQ(GetRecordingUiSink().Calls().size(), 1u);  // the range message
        GetRecordingUiSink().Clear();
    }
}

TEST_F(ModelessDialogTest, AMessageForAParentThatHasGoneIsDropped)
{
    // A view of a frame that stays: the dialog belongs to the frame.
    wtest::CRecordingWnd frame(0);
    wtest::CRecordingWnd view(WM_TOOL_DONE, &frame);
    CToolDlg dlg(WM_TOOL_DONE, &view);
    ASSERT_TRUE(dlg.CreateModeless(TRUE));
    view.DestroyWindow();
    // With its parent gone, the dialog neither posts nor destroys its window on Cancel.
    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    ::DispatchWaitingMessages();
    EXPECT_TRUE(view.received.empty());
    EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd()));
}

TEST_F(ModelessDialogTest, ThePinButtonFlipsTheFlagAndTheIcons)
{
    const HICON hPinned = ::LoadIcon(nullptr, IDI_PINNED);
    const HICON hUnpinned = ::LoadIcon(nullptr, IDI_UNPINNED);
    ASSERT_NE(hPinned, nullptr);
    ASSERT_NE(hUnpinned, nullptr);
    CToolDlg dlg(0, nullptr);
    ASSERT_TRUE(dlg.CreateModeless(TRUE));
    auto* pPin = dynamic_cast<CMFCButton*>(dlg.GetDlgItem(IDC_MODELESS_PIN));
    ASSERT_NE(pPin, nullptr);
    // At the top right of the client area.
    CRect client;
    CRect pin;
    dlg.GetClientRect(&client);
    pPin->GetWindowRect(&pin);
    // GetWindowRect gives screen coordinates; client ones are needed for the comparison.
    dlg.ScreenToClient(&pin);
    EXPECT_LE(client.right - pin.right, 4);
    EXPECT_LE(pin.top, 4);

    EXPECT_FALSE(dlg.IsPinned());
    EXPECT_EQ(dlg.GetIcon(TRUE), hUnpinned);
    // An odd number of clicks leaves it pinned, which the checks after the loop rely on.
    for (const BOOL bPinned : {TRUE, FALSE, TRUE}) {
        pPin->SendMessage(BM_CLICK);
        EXPECT_EQ(dlg.IsPinned(), bPinned);
        EXPECT_EQ(dlg.GetIcon(TRUE), bPinned ? hPinned : hUnpinned);
        EXPECT_EQ(dlg.GetIcon(FALSE), bPinned ? hPinned : hUnpinned);
    }
    // Opening it again as new unpins; opening it as it was keeps the pin.
    dlg.CreateModeless(FALSE);
    EXPECT_TRUE(dlg.IsPinned());
    dlg.CreateModeless(TRUE);
    EXPECT_FALSE(dlg.IsPinned());
    EXPECT_EQ(dlg.GetIcon(FALSE), hUnpinned);
}

TEST_F(ModelessDialogTest, ThePinIconsArePictures)
{
    CToolDlg dlg(0, nullptr);
    ASSERT_TRUE(dlg.CreateModeless(TRUE));
    CWnd* pPin = dlg.GetDlgItem(IDC_MODELESS_PIN);
    ASSERT_NE(pPin, nullptr);
    const wtest::CPicture unpinned(*pPin);
    pPin->SendMessage(BM_CLICK);
    const wtest::CPicture pinned(*pPin);
    unpinned.Keep("pin-unpinned");
    pinned.Keep("pin-pinned");
    // Counts whatever differs from the button face as drawn, so the pin's shape can be judged by
    // its bounding box.
    const auto ink = [](COLORREF c) { return c != GetSysColor(COLOR_BTNFACE); };
    const CRect lying = unpinned.InkBox(ink);
    const CRect above = pinned.InkBox(ink);
    // The unpinned pin lies on its side; the pinned one is seen from above, round.
    EXPECT_GT(lying.Width(), lying.Height());
    EXPECT_EQ(above.Width(), above.Height());
    EXPECT_GT(pinned.CountIf(wtest::IsRed), 0);
}

TEST_F(ModelessDialogTest, ATemplateThatIsMissingMakesNoWindow)
{
    class CNoTemplate : public CModelessDialog {
    public:
        CNoTemplate() : CModelessDialog(29999, 0, nullptr) {}
    } dlg;
    EXPECT_FALSE(dlg.CreateModeless(TRUE));
    EXPECT_FALSE(::IsWindow(dlg.GetSafeHwnd()));
    // Destroying succeeds even though no window was made.
    EXPECT_TRUE(dlg.DestroyModeless());
}
