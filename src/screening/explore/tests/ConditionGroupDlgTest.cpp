// The combined-condition dialog offscreen, driven by its buttons, the picker answered by the
// modal hook: the refused OKs (an empty group, a name another stored condition has), a
// financial condition stored first, the last group kept, a window that ends before it starts,
// and the group colours (pixels).
#include "screening/explore/ConditionGroupDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "formulas/Formula.h"
#include "formulas/FormulaType.h"
#include "formulas/FmlTreeWnd.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "res/ScreeningDialogRes.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionTree.h"
#include "screening/explore/ExplorationHooks.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

// Works the dialog without a user: the modal hook takes the place of the message loop and runs a
// test's script on the dialog. The fixture installs a condition tree holding one named condition,
// against which the dialog can check for taken names.
class ConditionGroupDlgTest : public ::testing::Test {
protected:
    ConditionGroupDlgTest()
    {
        // The sink is shared by all tests, so messages of an earlier one must go.
        GetRecordingUiSink().Clear();
        m_formula.reset(CFormulaType::CreateFormula(FML_EXPLORATION));
        m_formula->m_strName = "HIGHCLOSE";
        auto stored = std::make_shared<CCombineCondition>();
        stored->m_strName = "甲組合";
        stored->AddCondition(FormulaCondition(), 0);
        m_conditions->Add(stored);
        // A borrowed pointer, valid as long as the installed tree keeps the condition.
        m_pStored = stored.get();
    }
    ~ConditionGroupDlgTest() override
    {
        // The hook set in Run captures this object and a script that has gone by now, so it must
        // not outlive the test.
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }

    CCondition* FormulaCondition() const
    {
        auto* condition = new CCondition;
        condition->SetFormula(m_formula.get(), 8);
        return condition;
    }
    // Runs the dialog on the condition; the script works it; the picker returns the next of
    // m_picked. Returns the dialog's answer.
    int Run(CCombineCondition& condition, const std::function<void(CConditionGroupDlg&)>& script)
    {
        // The hook is entered again from inside a script: clicking the new-condition button opens
        // the picker, whose DoModal comes back here and is answered at once with m_picked. When a
        // script returns without ending the dialog, DoModal gives IDCANCEL.
        CDialog::SetModalHook([this, &script](CDialog& dialog) {
            if (auto* picker = dynamic_cast<CSeleFmlDlg*>(&dialog)) {
                picker->SetCondition(m_picked);
                picker->EndDialog(IDOK);
            } else if (auto* dlg = dynamic_cast<CConditionGroupDlg*>(&dialog)) {
                script(*dlg);
            }
        });
        CConditionGroupDlg dlg;
        dlg.SetCondition(condition);
        return static_cast<int>(dlg.DoModal());
    }
    // SendMessage returns after the handler has run, so a script can check the effect on its next
    // line.
    static void Click(CDialog& dlg, int id) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }
    // Counts top-level items from 0; null when there are fewer groups than asked for.
    static HTREEITEM Group(CConditionGroupDlg& dlg, int i)
    {
        HTREEITEM hItem = dlg.GetTree().GetRootItem();
        while (i-- > 0 && hItem != nullptr) hItem = dlg.GetTree().GetNextSiblingItem(hItem);
        return hItem;
    }

    // Declared before the conditions that point to it, so it is destroyed after them.
    std::unique_ptr<CFormula> m_formula;
    CInstalledObject<CConditionTree> m_conditions;
    CCombineCondition* m_pStored = nullptr;
    CCondition m_picked;
};

TEST_F(ConditionGroupDlgTest, OkIsRefusedForAnEmptyGroupAndForAnotherStoredConditionsName)
{
    struct Case {
        const char* name;
        bool addCondition;
        bool editStored;  // the stored condition edited under its own name
        const char* message;
    };
    // The first row has a free name but no condition, so just the empty group can be refused. The
    // others add a condition first, which leaves the name as the reason: taken, holding a slash,
    // or blank.
    const Case cases[] = {
        {"新組合條件", false, false, "條件組下必須至少有一個條件"},
        {"甲組合", true, false, "名稱不合法或已存在,請改名"},
        {"a/b", true, false, "名稱不合法或已存在,請改名"},
        {"  ", true, false, "名稱不合法或已存在,請改名"},
    };
    m_picked.SetFormula(m_formula.get(), 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        CCombineCondition fresh;
        // Stays -1 if the script never ran, which the check for 1 would show.
        int groups = -1;
        const int answer = Run(fresh, [&](CConditionGroupDlg& dlg) {
            groups = dlg.GetWorking()->GetSize();
            dlg.SetDlgItemText(IDC_CNDGRP_NAME, c.name);
            if (c.addCondition) Click(dlg, IDC_CNDGRP_NEW_CONDITION);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(groups, 1) << "a new one starts with one empty group";
        EXPECT_EQ(answer, IDCANCEL) << "the dialog stayed open";
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(fresh.GetSize(), 0) << "nothing reached the condition";
    }
    // Its own name is accepted, trimmed; the groups' join follows the radios.
    const int answer = Run(*m_pStored, [](CConditionGroupDlg& dlg) {
        dlg.SetDlgItemText(IDC_CNDGRP_NAME, " 甲組合 ");
        dlg.CheckRadioButton(IDC_CNDGRP_ALL_GROUPS, IDC_CNDGRP_ANY_GROUP, IDC_CNDGRP_ANY_GROUP);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(m_pStored->m_strName, "甲組合");
    EXPECT_EQ(m_pStored->m_bMatchAll, 0);
}

TEST_F(ConditionGroupDlgTest, AFinancialConditionIsStoredFirstInItsGroupAndShownLast)
{
    CCombineCondition edited;
    edited.m_strName = "乙組合";
    edited.AddCondition(FormulaCondition(), 0);
    // Starts from a blank condition without a formula, so the kind alone makes it a financial one.
    m_picked = CCondition();
    m_picked.m_nKind = COND_FINANCE;
    std::vector<std::string> shown;
    const int answer = Run(edited, [&](CConditionGroupDlg& dlg) {
        Click(dlg, IDC_CNDGRP_NEW_CONDITION);
        CTreeCtrl& tree = dlg.GetTree();
        // Reads the rows while the dialog is open, as the tree goes with it. The formula condition
        // was there first and the financial one is added second: the rows keep that order, while
        // the stored group has them the other way round.
        for (HTREEITEM h = tree.GetChildItem(Group(dlg, 0)); h != nullptr; h = tree.GetNextSiblingItem(h))
            shown.push_back(tree.GetItemText(h));
        Click(dlg, IDOK);
    });
    ASSERT_EQ(answer, IDOK);
    ASSERT_EQ(edited.GetFirstGroupSize(), 2);
    EXPECT_EQ(edited.GetFirstGroup()->GetCondition(0)->m_nKind, COND_FINANCE);
    EXPECT_EQ(edited.GetFirstGroup()->GetCondition(1)->m_nKind, COND_EXPLORATION);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], m_picked.GetDescription(1, 1));
}

TEST_F(ConditionGroupDlgTest, TheLastGroupStaysWhileItsConditionsAndOtherGroupsGo)
{
    CCombineCondition edited;
    edited.m_strName = "乙組合";
    edited.AddCondition(FormulaCondition(), 0);
    edited.AddCondition(FormulaCondition(), 1);
    // Both confirmations are answered with yes; otherwise nothing would be removed.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    std::vector<int> groups;
    // Removing the second group leaves 1. Removing the remaining group is refused, so the count is
    // still 1. Removing its condition leaves 0 conditions and one tree item, the group itself.
    // That gives 1, 1, 0, 1.
    Run(edited, [&](CConditionGroupDlg& dlg) {
        CTreeCtrl& tree = dlg.GetTree();
        tree.SelectItem(Group(dlg, 1));
        Click(dlg, IDC_CNDGRP_REMOVE);
        groups.push_back(dlg.GetWorking()->GetSize());
        tree.SelectItem(Group(dlg, 0));
        Click(dlg, IDC_CNDGRP_REMOVE);
        groups.push_back(dlg.GetWorking()->GetSize());
        tree.SelectItem(tree.GetChildItem(Group(dlg, 0)));
        Click(dlg, IDC_CNDGRP_REMOVE);
        groups.push_back(dlg.GetWorking()->GetFirstGroupSize());
        groups.push_back(static_cast<int>(tree.GetCount()));
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(groups, (std::vector<int>{1, 1, 0, 1}));
    // Two questions for three clicks: the refused removal of the last group shows no message at
    // all.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否確認移除該條件組(包括組下的所有條件)", "是否確認移除該條件"}));
    EXPECT_EQ(edited.GetSize(), 2) << "Cancel leaves the condition as it was";
}

TEST_F(ConditionGroupDlgTest, AWindowThatEndsBeforeItStartsIsRefused)
{
    struct Case {
        int from;
        int to;
        bool taken;
    };
    // From 5 to 2 must be refused with a message, and the group's end stays at 0; from 2 to 5 must
    // pass silently and store 5.
    for (const Case& c : {Case{5, 2, false}, Case{2, 5, true}}) {
        GetRecordingUiSink().Clear();
        CCombineCondition edited;
        edited.AddCondition(FormulaCondition(), 0);
        Run(edited, [&](CConditionGroupDlg& dlg) {
            dlg.SetDlgItemInt(IDC_CNDGRP_FROM, c.from);
            dlg.SetDlgItemInt(IDC_CNDGRP_TO, c.to);
            Click(dlg, IDC_CNDGRP_RESET);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(edited.GetFirstGroup()->m_nWindowTo, c.taken ? c.to : 0) << c.from << "-" << c.to;
        EXPECT_EQ(Messages().empty(), c.taken);
        if (!c.taken) EXPECT_EQ(Messages().front(), "時間段設定錯誤");
    }
}

// AND groups are written in red, OR groups in blue.
TEST_F(ConditionGroupDlgTest, GroupTextsAreRedForAndAndBlueForOr)
{
    // The first group keeps its default join, which the checks below expect to be AND; the second
    // is switched to OR.
    CCombineCondition edited;
    edited.AddCondition(FormulaCondition(), 0);
    edited.AddCondition(FormulaCondition(), 1);
    edited.GetGroup(1)->m_bMatchAll = 0;
    std::vector<int> counts;
    Run(edited, [&](CConditionGroupDlg& dlg) {
        CTreeCtrl& tree = dlg.GetTree();
        // Selecting a condition keeps the selection off both group captions, whose own text
        // colours are to be measured.
        tree.SelectItem(tree.GetChildItem(Group(dlg, 1)));
        // Lets pending paint events run before the picture is taken.
        for (int i = 0; i < 10; ++i) PumpUiEvents();
        CTestFolder dir;
        EXPECT_FALSE(CWindowGrab::SavePng(tree, dir.Path(), "condition-groups").empty());
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(tree);
        // Fills counts in the order AND group red, AND group blue, OR group red, OR group blue, so
        // entries 0 and 3 must be above zero and 1 and 2 exactly zero.
        for (int group = 0; group < 2; ++group)
            for (COLORREF color : {CCndTreeCtrl::kAndColor, CCndTreeCtrl::kOrColor}) {
                CRect rect;
                // TRUE limits the rectangle to the caption's text, so the rest of the row is not
                // counted.
                tree.GetItemRect(Group(dlg, group), &rect, TRUE);
                int count = 0;
                // The rectangle may reach past the picture's edges, so it is cut to them before
                // pixels are read. Only exact matches count, and blended pixels at the edges of
                // letters do not, hence the checks ask for more than zero rather than a fixed
                // number.
                for (int y = std::max(0, static_cast<int>(rect.top)); y < std::min(picture.cy, static_cast<int>(rect.bottom)); ++y)
                    for (int x = std::max(0, static_cast<int>(rect.left)); x < std::min(picture.cx, static_cast<int>(rect.right)); ++x)
                        count += picture.At(x, y) == color ? 1 : 0;
                counts.push_back(count);
            }
        Click(dlg, IDCANCEL);
    });
    ASSERT_EQ(counts.size(), 4u);
    EXPECT_GT(counts[0], 0) << "red in the AND group";
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[2], 0);
    EXPECT_GT(counts[3], 0) << "blue in the OR group";
}

// The formula tree's 34011 and 1631 reach the dialog through the hook.
TEST_F(ConditionGroupDlgTest, TheTreeHookEditsInTheDialog)
{
    // Joined by hand here, so the test goes through the same table entry that the formula tree
    // calls.
    JoinExplorationHooks();
    bool opened = false;
    // Replaces the fixture's usual script, as the hook function makes its own dialog and Run is
    // not involved. The stored condition already has one condition and the new name is free, so OK
    // is accepted.
    CDialog::SetModalHook([&](CDialog& dialog) {
        opened = dynamic_cast<CConditionGroupDlg*>(&dialog) != nullptr;
        dialog.SetDlgItemText(IDC_CNDGRP_NAME, "丙組合");
        Click(dialog, IDOK);
    });
    EXPECT_TRUE(CFmlTreeWnd::GetHooks().editCombined(*m_pStored, nullptr));
    EXPECT_TRUE(opened);
    EXPECT_EQ(m_pStored->m_strName, "丙組合");
    LeaveExplorationHooks();
    // The entry must be empty again, or later tests would still find the hook.
    EXPECT_FALSE(CFmlTreeWnd::GetHooks().editCombined);
}

}  // namespace
