// The customisation of a frame's toolbars and menu-bar pop-ups: the kept arrangement read back
// as the defaults change, the model's edits, and the dialog worked through its controls on a
// frame of the demonstration resources that is made again, as at the next start.
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/sys/ProfileStore.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/BarCustomization.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CustomizeModel.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarsCustomizeDialog.h"

using namespace uitest;

namespace {

// The fixture deletes this whole branch before and after a case, so it must stay a key that
// nothing but these cases writes to.
constexpr const char* kProfileKey = "Software\\LanwispTests\\Customize";
// The number is also part of the entry name that Keep and Kept build, here "ToolBar-59392".
constexpr UINT kBarId = 59392;
// It must differ from kBarId, because what is kept for a toolbar is found by its number.
constexpr UINT kLockedBarId = 59393;

// Every case starts from a profile that keeps nothing.
class CustomizeTest : public ::testing::Test {
protected:
    // The key is chosen first, so that the profile calls of the case go below it. Deleting it here
    // as well clears what a run that broke off before its destructor left behind.
    CustomizeTest()
    {
        SetRegistryProfileKey(kProfileKey);
        CRegistryStore::CurrentUser().DeleteKey(kProfileKey);
    }
    // The modal hook is shared by all dialogs and outlives the case that set it.
    // CancelChangesNothing leaves its hook in place and relies on this line to drop it.
    ~CustomizeTest() override
    {
        CRegistryStore::CurrentUser().DeleteKey(kProfileKey);
        CDialog::SetModalHook({});
    }
    // Writes the raw text past SaveToolBar, so a case can plant text that the saver would not
    // produce, such as "10,x1,11". The section and entry name have to match those that
    // CBarCustomization reads.
    static void Keep(UINT nBarID, const std::string& text)
    {
        WriteProfileString(CBarCustomization::kSection, "ToolBar-" + std::to_string(nBarID), text);
    }
    // Gives the raw text as stored. An entry that was never written reads as "", which the cases
    // take to mean that nothing is kept.
    static std::string Kept(UINT nBarID)
    {
        return GetProfileString(CBarCustomization::kSection, "ToolBar-" + std::to_string(nBarID));
    }
};

// Builds an arrangement in which every slot shows, in the order given: Shown({10, 0}) is {{10,
// true}, {0, true}}, the 0 being a separator.
std::vector<tagBAR_SLOT> Shown(std::initializer_list<UINT> ids)
{
    std::vector<tagBAR_SLOT> arrangement;
    for (const UINT nID : ids)
        arrangement.push_back({nID, true});
    return arrangement;
}

// A frame with the demonstration toolbar, customisable, and a locked copy of it.
class CCustomFrame : public CFrameWnd {
public:
    CToolBar toolBar;
    CToolBar lockedBar;

    QToolBar* Bar(CToolBar& bar) { return qobject_cast<QToolBar*>(bar.GetWidget()); }
    // The commands of the toolbar's buttons that show, in order (0 for a separator).
    std::vector<UINT> ShownButtons(CToolBar& bar)
    {
        // The position of an action doubles as the toolbar's item index, so actions and items must
        // match one for one. Hidden buttons therefore still count: with item 2 hidden, the action
        // at 3 is still asked for as item 3.
        std::vector<UINT> shown;
        const QList<QAction*> actions = Bar(bar)->actions();
        for (int i = 0; i < actions.size(); ++i) {
            if (actions[i]->isVisible())
                shown.push_back(actions[i]->isSeparator() ? 0 : bar.GetItemID(i));
        }
        return shown;
    }
    // The commands of the menu-bar pop-up as the user opens it.
    std::vector<UINT> MenuCommands(const QString& title)
    {
        // The pop-up is opened first, so that the commands are read from the menu as it stands at
        // that moment. If no pop-up has the title the list stays empty, and the comparison in the
        // caller fails instead of the test crashing.
        std::vector<UINT> commands;
        QMenu* menu = OpenBarMenu(GetMainWindowWidget()->menuBar(), title);
        for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>()) {
            if (!action->isSeparator())
                commands.push_back(CMenuRenderer::CommandOf(action));
        }
        return commands;
    }

protected:
    // The base class goes first, since the toolbars need a created frame as their parent.
    // Returning -1 makes the creation fail, which MakeFrame sees as a false LoadFrame.
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        // The chain stops at the first step that fails. Both bars load the same resource, and the
        // TRUE on the second is what locks it, so a difference between them later on can come only
        // from the customisation.
        const bool made = toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), kBarId) &&
                          toolBar.LoadToolBar(IDR_DEMO) &&
                          lockedBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), kLockedBarId) &&
                          lockedBar.LoadToolBar(IDR_DEMO, TRUE);
        if (!made)
            return -1;
        toolBar.SetWindowText("示範工具");
        lockedBar.SetWindowText("鎖定工具");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CCustomFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CCustomFrame* MakeFrame()
{
    // Nothing here deletes the frame. Close ends it through DestroyWindow, and the pointer must
    // not be used after that.
    auto* frame = new CCustomFrame;
    // This has to be EXPECT and not ASSERT: the ASSERT macros return without a value, which a
    // function returning a pointer cannot do.
    EXPECT_TRUE(frame->LoadFrame(IDR_DEMO));
    frame->ShowWindow(SW_SHOWNORMAL);
    Settle();
    return frame;
}

void Close(CCustomFrame* frame)
{
    // Closing leaves the profile as it is, so Close followed by MakeFrame stands for a restart of
    // the program.
    frame->DestroyWindow();
    Settle();
}

// Works the dialog as the user does, then presses OK.
void Customize(CCustomFrame& frame, const std::function<void(CMFCToolBarsCustomizeDialog&)>& work)
{
    // The hook must be set before DoModal, which otherwise would wait for a user. It holds work by
    // reference, which is valid because the hook is cleared again before this function returns.
    CDialog::SetModalHook([&](CDialog& dialog) {
        // A cast to a reference throws if some other dialog opens, so a wrong dialog cannot pass
        // unnoticed.
        auto& customize = dynamic_cast<CMFCToolBarsCustomizeDialog&>(dialog);
        // An ASSERT that fails inside work leaves only that lambda. OK is still pressed below, so
        // DoModal comes back and the test goes on.
        work(customize);
        customize.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    CMFCToolBarsCustomizeDialog dialog(&frame);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    CDialog::SetModalHook({});
    Settle();
}

// The number must be that of a list control in the dialog, as the result of the cast is
// dereferenced at once.
CListCtrl& List(CDialog& dialog, int nID)
{
    return *dynamic_cast<CListCtrl*>(dialog.GetDlgItem(nID));
}

// Compares the first column and returns the first row that matches, or -1 if there is none.
// Callers look rows up by text because a row's position changes as buttons are moved.
int Row(CListCtrl& list, const std::string& text)
{
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 0) == text)
            return row;
    }
    return -1;
}

// The click is sent, not posted, so its handler has finished when this returns and the lists can
// be read straight away.
void Press(CDialog& dialog, int nID)
{
    dialog.GetDlgItem(nID)->SendMessage(BM_CLICK);
}

}  // namespace

TEST_F(CustomizeTest, AKeptToolBarFollowsTheDefaultsItWasMadeFrom)
{
    // The 0 is a separator. The cases below differ from this list in one respect at a time.
    const std::vector<UINT> defaults = {10, 0, 11, 12};
    struct tagCASE {
        const char* what;
        const char* kept;
        std::vector<tagBAR_SLOT> read;
    };
    // A minus sign marks a hidden slot, and "-0" must stay distinct from "0", so the sign cannot
    // be taken from the parsed number. Numbers unknown to the defaults and repeats are dropped,
    // while missing default commands are added at the end: "-12,11" gains 10 but no separator. One
    // unreadable part discards the whole text, so "10,x1,11" gives back even the 12 it lacks.
    const tagCASE cases[] = {
        {"nothing kept", "", Shown({10, 0, 11, 12})},
        {"reordered and hidden", "12,-10,0,11", {{12, true}, {10, false}, {0, true}, {11, true}}},
        {"a hidden separator", "10,-0,11,12", {{10, true}, {0, false}, {11, true}, {12, true}}},
        {"a command gone from the defaults", "10,99,11,12", Shown({10, 11, 12})},
        {"a new default command", "-12,11", {{12, false}, {11, true}, {10, true}}},
        {"a command twice", "10,10,11,12", Shown({10, 11, 12})},
        {"damaged text", "10,x1,11", Shown({10, 0, 11, 12})},
        {"an empty part", "10,,11", Shown({10, 0, 11, 12})},
    };
    for (const tagCASE& c : cases) {
        Keep(kBarId, c.kept);
        // The defaults are passed with every read, as the kept text alone does not tell which
        // commands exist now.
        EXPECT_EQ(CBarCustomization::LoadToolBar(kBarId, defaults), c.read) << c.what;
    }
    CBarCustomization::SaveToolBar(kBarId, defaults, {{12, true}, {10, false}, {0, true}, {11, true}});
    EXPECT_EQ(Kept(kBarId), "12,-10,0,11");
    // An arrangement equal to the defaults is stored as no text at all, so that a later change of
    // the defaults is followed completely.
    CBarCustomization::SaveToolBar(kBarId, defaults, Shown({10, 0, 11, 12}));
    EXPECT_EQ(Kept(kBarId), "") << "the defaults keep nothing";
}

TEST_F(CustomizeTest, TheModelsEditsAreSavedAndResetToTheDefaults)
{
    CCustomizeModel model;
    // The first list holds the defaults that ResetAll goes back to, the second the arrangement
    // being edited.
    model.AddToolBar({kBarId, "工具", {10, 0, 11}, Shown({10, 0, 11})});
    model.AddMenu({"檔案(&F)", {{20, "新建"}, {21, "結束"}}, {}});
    // Buttons are addressed by position, so this hides 11, and the valid positions end at 2.
    EXPECT_TRUE(model.ShowButton(0, 2, false));
    EXPECT_FALSE(model.ShowButton(0, 3, false)) << "no such button";
    // The result is the new position, 2 - 2 = 0. The order is now 11, 10, 0, and 11 takes its
    // hidden state along.
    EXPECT_EQ(model.MoveButton(0, 2, -2), 0);
    // A refused move returns -1 and leaves the order alone, as the saved arrangement below
    // confirms.
    EXPECT_EQ(model.MoveButton(0, 0, -1), -1) << "the first goes no further up";
    // Menu commands, unlike buttons, are addressed by their command number.
    EXPECT_TRUE(model.ShowMenuCommand(0, 21, false));
    model.Save();
    EXPECT_EQ(CBarCustomization::LoadToolBar(kBarId, {10, 0, 11}),
              (std::vector<tagBAR_SLOT>{{11, false}, {10, true}, {0, true}}));
    EXPECT_EQ(CBarCustomization::LoadHiddenCommands("檔案(&F)"), std::set<UINT>{21});
    EXPECT_TRUE(CBarCustomization::LoadHiddenCommands("檢視(&V)").empty()) << "pop-ups are kept by their titles";
    // The reset is saved like any other edit, and the reads after it go to the profile and not to
    // the model.
    model.ResetAll();
    model.Save();
    EXPECT_EQ(CBarCustomization::LoadToolBar(kBarId, {10, 0, 11}), Shown({10, 0, 11}));
    EXPECT_TRUE(CBarCustomization::LoadHiddenCommands("檔案(&F)").empty());
}

TEST_F(CustomizeTest, AHiddenButtonAndARemovedMenuItemStayAfterARestartUntilTheReset)
{
    CCustomFrame* frame = MakeFrame();
    // The order of the toolbar resource, separator included, which the reset must bring back.
    const std::vector<UINT> buttons = {ID_FILE_NEW, 0, ID_DEMO_ONE, ID_DEMO_TWO, ID_DEMO_CHECK};
    ASSERT_EQ(frame->ShownButtons(frame->toolBar), buttons);
    ASSERT_EQ(frame->MenuCommands("檔案"), (std::vector<UINT>{ID_FILE_NEW, ID_APP_EXIT}));
    Customize(*frame, [](CMFCToolBarsCustomizeDialog& dialog) {
        const auto* bars = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_TOOLBAR));
        EXPECT_EQ(bars->GetCount(), 1) << "the locked toolbar is not offered";
        CListCtrl& buttonList = List(dialog, CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_BUTTONS);
        const int one = Row(buttonList, CMFCToolBarsCustomizeDialog::ButtonText(ID_DEMO_ONE));
        // The list has a row for the separator too: new is row 0, the separator row 1 and command
        // one row 2.
        ASSERT_EQ(one, 2);
        buttonList.SetCheck(one, FALSE);
        const int check = Row(buttonList, CMFCToolBarsCustomizeDialog::ButtonText(ID_DEMO_CHECK));
        // Row -1 addresses all rows. Clearing the selection first makes sure that the Up button
        // moves the check command and nothing else.
        buttonList.SetItemState(-1, 0, LVIS_SELECTED);
        buttonList.SetItemState(check, LVIS_SELECTED, LVIS_SELECTED);
        Press(dialog, CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_UP);
        CListCtrl& commandList = List(dialog, CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_COMMANDS);
        // The pop-up has three entries in the resource, but its separator is not offered here.
        ASSERT_EQ(commandList.GetItemCount(), 2) << "檔案's commands";
        // The text of the resource is "新建(&N)\tCtrl+N"; the ampersand and the shortcut after the
        // tab are left out.
        EXPECT_EQ(commandList.GetItemText(0, 0), "新建(N)");
        commandList.SetCheck(0, FALSE);
    });
    // Moving the check up one place gives new, separator, one, check, two. Command one is hidden,
    // which leaves these four.
    const std::vector<UINT> customised = {ID_FILE_NEW, 0, ID_DEMO_CHECK, ID_DEMO_TWO};
    EXPECT_EQ(frame->ShownButtons(frame->toolBar), customised);
    EXPECT_EQ(frame->MenuCommands("檔案"), std::vector<UINT>{ID_APP_EXIT});
    EXPECT_EQ(frame->ShownButtons(frame->lockedBar), buttons);
    Close(frame);

    // A new frame built over the same profile, so what it shows can come only from what was kept.
    frame = MakeFrame();
    EXPECT_EQ(frame->ShownButtons(frame->toolBar), customised) << "after a restart";
    EXPECT_EQ(frame->MenuCommands("檔案"), std::vector<UINT>{ID_APP_EXIT});
    EXPECT_EQ(frame->toolBar.CommandToIndex(ID_DEMO_ONE), 2) << "a hidden button stays on the bar";
    Customize(*frame, [](CMFCToolBarsCustomizeDialog& dialog) {
        CListCtrl& buttonList = List(dialog, CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_BUTTONS);
        EXPECT_FALSE(buttonList.GetCheck(Row(buttonList, CMFCToolBarsCustomizeDialog::ButtonText(ID_DEMO_ONE))));
        // Customize presses OK after this, and the reset is checked once the dialog has closed.
        Press(dialog, CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_RESET_ALL);
    });
    EXPECT_EQ(frame->ShownButtons(frame->toolBar), buttons);
    EXPECT_EQ(frame->MenuCommands("檔案"), (std::vector<UINT>{ID_FILE_NEW, ID_APP_EXIT}));
    Close(frame);

    frame = MakeFrame();
    EXPECT_EQ(frame->ShownButtons(frame->toolBar), buttons) << "the reset holds after a restart";
    Close(frame);
}

TEST_F(CustomizeTest, CancelChangesNothing)
{
    CCustomFrame* frame = MakeFrame();
    // The hook is set by hand because Customize would press OK.
    CDialog::SetModalHook([](CDialog& dialog) {
        List(dialog, CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_BUTTONS).SetCheck(0, FALSE);
        List(dialog, CMFCToolBarsCustomizeDialog::IDC_CUSTOMIZE_COMMANDS).SetCheck(0, FALSE);
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    CMFCToolBarsCustomizeDialog dialog(frame);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    Settle();
    // Had the edit been applied, the separator's 0 would be in front here and the exit command in
    // the menu below.
    EXPECT_EQ(frame->ShownButtons(frame->toolBar).front(), ID_FILE_NEW);
    EXPECT_EQ(frame->MenuCommands("檔案").front(), ID_FILE_NEW);
    EXPECT_EQ(Kept(kBarId), "");
    Close(frame);
}
