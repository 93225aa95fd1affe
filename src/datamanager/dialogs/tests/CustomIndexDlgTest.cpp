/*
 * Drives the custom index dialog through its real controls and compares the messages, the draft,
 * the stored index and the index files afterwards. A test hands Run either a null pointer for a
 * new index or m_pIndex for the one that exists, plus the work to do while the dialog is up. A
 * refused OK leaves the dialog open, so Run then reports IDCANCEL and an accepted OK reports IDOK.
 * PressOk packs the messages and the focus of one press into a tagOK_ANSWER. Edits go to the
 * dialog's model and its draft, and they reach the index, the store and the .file on disk after an
 * accepted OK.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseObject/StkData.h"
#include "EditorFixture.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "res/SettingsDialogRes.h"
#include "settings/pickers/tests/PickerDriver.h"

namespace {

using dlgtest::Click;
using dlgtest::Text;

// The same message covers a code of the wrong form and a code that is already taken, so the tests
// for both compare with it.
constexpr const char* kBadCode = "指數代碼有誤或已存在，請重設";

// The cast is to a reference, so a control of another class throws std::bad_cast instead of being
// read as a list.
CListCtrl& Members(CDialog& d)
{
    return dynamic_cast<CListCtrl&>(*d.GetDlgItem(IDC_CIDX_MEMBERS));
}

// Cell texts from the top row down; an empty list gives an empty vector. Column 0 holds code and
// name, 1 the weight and 2 the share in percent.
std::vector<std::string> Column(CDialog& d, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < Members(d).GetItemCount(); ++row) texts.push_back(Members(d).GetItemText(row, column));
    return texts;
}

// Reads the header through the list's own column structure. The mask asks for the text alone, and
// the zeroed buffer makes the result an empty string if nothing is written into it.
std::string Header(CDialog& d, int column)
{
    char text[64] = {};
    LVCOLUMN info{};
    info.mask = LVCF_TEXT;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    Members(d).GetColumn(column, &info);
    return text;
}

// The BOOL is compared with FALSE because a non-zero value other than TRUE also means enabled.
bool Enabled(CDialog& d, int id)
{
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

// Compares with BST_CHECKED, so an indeterminate box counts as not checked.
bool Checked(CDialog& d, int id)
{
    return d.IsDlgButtonChecked(id) == BST_CHECKED;
}

void ChooseRow(CDialog& d, int row)
{
    settest::ChooseRows(Members(d), {row});
}

// OK with the code in the code box: the messages shown and whether the code box took the focus.
struct tagOK_ANSWER {
    std::vector<std::string> shown;
    bool codeFocused = false;
};

// A null code leaves the code box as the dialog filled it, which lets a test fail on another
// field. The answer is read straight after the click, while the work passed to Run is still going
// on, so several presses can follow each other in one dialog.
tagOK_ANSWER PressOk(CDialog& d, const char* code)
{
    // Without this the messages of an earlier press or case would be counted as belonging to this
    // one.
    GetRecordingUiSink().Clear();
    if (code) d.SetDlgItemText(IDC_CIDX_CODE, code);
    // The focus is first put on the name box, so finding it on the code box afterwards proves that
    // the dialog moved it there.
    d.GotoDlgCtrl(d.GetDlgItem(IDC_CIDX_NAME));
    Click(d, IDOK);
    return {ShownMessages(), CWnd::GetFocus() == d.GetDlgItem(IDC_CIDX_CODE)};
}

class CustomIndexDlgTest : public EditorFixture {};

// AA01 comes with the fixture and AB01 is added here, which makes both codes taken. The one
// accepted case stands last, so the refused ones run against a store that still holds just these
// two indices.
TEST_F(CustomIndexDlgTest, CodesThatNameNoFreeUserIndexAreRefused)
{
    AddIndex("AB01", {"TW2002"});
    struct Case {
        const char* code;
        bool accepted;
    };
    const Case cases[] = {{"I101", false}, {"TEST", false}, {"A/1", false}, {"AB*", false}, {"AA01", false},
                          {"ab01", false},  // another index's file whatever the case
                          {"A", false},    {"AB123", false},  // longer than the mask
                          {" AB12 ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        tagOK_ANSWER answer;
        const INT_PTR result = Run(nullptr, [&](CCustomIndexDlg& d) {
            // OK also refuses an index without members, so one stock is added to leave the code as
            // the reason for a refusal.
            d.GetModel().AddStks({Stk("TW2330")});
            answer = PressOk(d, c.code);
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(answer.shown, c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kBadCode});
        if (!c.accepted) EXPECT_TRUE(answer.codeFocused);
    }
    // Positions 0 and 1 belong to AA01 and AB01, so the index made by the last case is at 2. The
    // assertion stops the test before the pointer is used if nothing was added.
    ASSERT_NE(m_store->GetCustomIndex(2), nullptr);
    EXPECT_EQ(m_store->GetCustomIndex(2)->m_strName, "AB12");  // trimmed
}

// Changes one field per case and leaves the others at the dialog's own values. The name is
// measured in bytes: nine characters of two bytes make 18 and pass, ten make 20 and are refused.
TEST_F(CustomIndexDlgTest, FieldsOutsideTheirLimitsKeepTheDialogOpen)
{
    struct Case {
        int id;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {IDC_CIDX_NAME, "一二三四五六七八九", true},        // 18 bytes in CP950
        {IDC_CIDX_NAME, "一二三四五六七八九十", false},     // 20
        {IDC_CIDX_BASE_VALUE, "0.5", false},
        {IDC_CIDX_BASE_VALUE, "99999", true},
        {IDC_CIDX_NEW_LIST_DAY, "1", false},
        {IDC_CIDX_NEW_LIST_DAY, "21", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tagOK_ANSWER answer;
        const INT_PTR result = Run(nullptr, [&](CCustomIndexDlg& d) {
            d.GetModel().AddStks({Stk("TW2330")});
            d.SetDlgItemText(c.id, c.text);
            // The proposed code stays in its box, so the refusal can come from the field just set.
            answer = PressOk(d, nullptr);
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        // A refused field gives exactly one message; its wording is not compared.
        EXPECT_EQ(answer.shown.size(), c.accepted ? 0u : 1u);
    }
}

// The check for a taken code has to leave out the index being edited, or an unchanged code could
// not be confirmed. Both presses happen in one dialog: the first is refused and leaves it open for
// the second.
TEST_F(CustomIndexDlgTest, AnEditedIndexCannotTakeAnotherIndexsCode)
{
    AddIndex("AB01", {"TW2002"});
    // Taken before the dialog runs, to be compared with the file after an OK that changed nothing.
    const std::string before = Read(FilePath("AA01"));
    tagOK_ANSWER taken, own;
    Run(m_pIndex, [&](CCustomIndexDlg& d) {
        taken = PressOk(d, "AB01");
        own = PressOk(d, "AA01");
    });
    EXPECT_EQ(taken.shown, std::vector<std::string>{kBadCode});
    EXPECT_TRUE(taken.codeFocused);
    EXPECT_TRUE(own.shown.empty());
    EXPECT_EQ(m_pIndex->m_strName, "AA01");
    EXPECT_EQ(Read(FilePath("AB01")).empty(), false);
    EXPECT_EQ(Read(FilePath("AA01")), before);  // the same definition written again
}

// The nine weight buttons have consecutive ids from IDC_CIDX_WEIGHT_FIRST, so the id offset is the
// weight kind. Kinds 0 to 3 switch the two check boxes off, 4 to 8 switch them on, and the
// change-weight button works with kind 3 alone.
TEST_F(CustomIndexDlgTest, EveryWeightKindSetsItsControls)
{
    Run(m_pIndex, [&](CCustomIndexDlg& d) {
        EXPECT_EQ(Header(d, 1), "權重(總股本)");
        for (int kind = 0; kind <= 8; ++kind) {
            SCOPED_TRACE(kind);
            Click(d, IDC_CIDX_WEIGHT_FIRST + kind);
            EXPECT_EQ(Header(d, 1), std::string("權重(") + CCustomIndexModel::WeightKindText(kind) + ")");
            EXPECT_EQ(Enabled(d, IDC_CIDX_EX_RIGHTS), kind >= 4);
            EXPECT_EQ(Enabled(d, IDC_CIDX_EXCLUDE_SUSPENDED), kind >= 4);
            EXPECT_EQ(Enabled(d, IDC_CIDX_CHANGE_WEIGHT), kind == 3);
            EXPECT_EQ(d.GetModel().GetDraft().m_nWeightKind, kind);
        }
        // The loop ends on kind 8, where both boxes are enabled. They are put into the opposite of
        // the state expected below, so that the checks prove that choosing a kind under 4 sets
        // them back: ex-rights checked, exclude-suspended unchecked.
        d.CheckDlgButton(IDC_CIDX_EX_RIGHTS, BST_UNCHECKED);
        d.CheckDlgButton(IDC_CIDX_EXCLUDE_SUSPENDED, BST_CHECKED);
        Click(d, IDC_CIDX_WEIGHT_FIRST + 3);
        EXPECT_EQ(Header(d, 1), "權重(自定義)");
        // Going from kind 3 to kind 0 must take the change-weight button away again, not just
        // leave it as the last kind had it.
        Click(d, IDC_CIDX_WEIGHT_FIRST);
        EXPECT_FALSE(Enabled(d, IDC_CIDX_CHANGE_WEIGHT));
        EXPECT_TRUE(Checked(d, IDC_CIDX_EX_RIGHTS));
        EXPECT_FALSE(Checked(d, IDC_CIDX_EXCLUDE_SUSPENDED));
    });
}

// The follow box switches between two exclusive ways to fill the list: while it is on, the block
// supplies the members and the editing buttons are off; while it is off, the block box is disabled
// and the buttons work.
TEST_F(CustomIndexDlgTest, FollowingABlockTakesItsSecuritiesAndUnfollowingEmptiesTheList)
{
    Run(nullptr, [&](CCustomIndexDlg& d) {
        auto& blocks = dynamic_cast<CComboBox&>(*d.GetDlgItem(IDC_CIDX_BLOCK));
        EXPECT_FALSE(Enabled(d, IDC_CIDX_BLOCK));
        EXPECT_TRUE(Enabled(d, IDC_CIDX_ADD));
        // The block is found by the pointer stored with its item, so the test does not depend on
        // the order or the wording of the box. The selection is in place before the follow box is
        // clicked, because that click takes the members from the selected block.
        for (int i = 0; i < blocks.GetCount(); ++i)
            if (blocks.GetItemDataPtr(i) == m_pBlock) blocks.SetCurSel(i);
        // With kind 3 the change-weight button would be enabled, so finding it disabled below is
        // the effect of following the block. Three members of equal custom weight give 33.33%
        // each.
        Click(d, IDC_CIDX_WEIGHT_FIRST + 3);
        Click(d, IDC_CIDX_FOLLOW_BLOCK);
        EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"1101 台泥", "2317 鴻海", "2330 台積電"}));
        EXPECT_EQ(Column(d, 2), (std::vector<std::string>{"33.33%", "33.33%", "33.33%"}));
        EXPECT_TRUE(Enabled(d, IDC_CIDX_BLOCK));
        for (const int id : {IDC_CIDX_ADD, IDC_CIDX_REMOVE, IDC_CIDX_CHANGE_WEIGHT}) EXPECT_FALSE(Enabled(d, id)) << id;
        // The second click on the same box ends the following. The block's stocks are dropped from
        // the list, not kept as hand-picked members, and the draft forgets the block's name.
        Click(d, IDC_CIDX_FOLLOW_BLOCK);
        EXPECT_EQ(Members(d).GetItemCount(), 0);
        for (const int id : {IDC_CIDX_ADD, IDC_CIDX_REMOVE, IDC_CIDX_CHANGE_WEIGHT}) EXPECT_TRUE(Enabled(d, id)) << id;
        EXPECT_FALSE(Enabled(d, IDC_CIDX_BLOCK));
        EXPECT_TRUE(d.GetModel().GetDraft().m_strBlockName.empty());
    });
}

// After adding, removing and reweighting, the shares are worked out anew over the members that are
// left. The dialog is not confirmed, so the index itself must keep its two members and its weight
// kind.
TEST_F(CustomIndexDlgTest, AddRemoveAndCustomWeightKeepTheSharesWhole)
{
    Run(m_pIndex, [&](CCustomIndexDlg& d) {
        Click(d, IDC_CIDX_WEIGHT_FIRST + 3);
        // The answer has to be set before the click on the add button, since the picker runs
        // modally inside that click.
        m_answer = [](CDialog& picker) {
            settest::ChooseInTree(picker, "上市/股票");
            auto& list = settest::ListOf(picker);
            std::vector<int> rows;
            // Rows are looked up by code, so the order in which the picker lists the stocks does
            // not matter.
            for (int row = 0; row < list.GetItemCount(); ++row)
                if (list.GetStks()[row]->GetCode() == "2330" || list.GetStks()[row]->GetCode() == "2002") rows.push_back(row);
            settest::ChooseRows(list, rows);
            Click(picker, IDOK);
        };
        Click(d, IDC_CIDX_ADD);
        // One of the two picks is a member already: the index starts with two, two are picked and
        // three rows result, not four. The rows stand in order of code, not in the order of
        // adding.
        EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"1101 台泥", "2002 中鋼", "2330 台積電"}));
        EXPECT_EQ(Column(d, 2), (std::vector<std::string>{"33.33%", "33.33%", "33.33%"}));

        // Row 1 is 2002, the stock just added. Two equal weights remain, so the shares go from
        // 33.33% to 50.00%.
        ChooseRow(d, 1);
        Click(d, IDC_CIDX_REMOVE);
        EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"1101 台泥", "2330 台積電"}));
        EXPECT_EQ(Column(d, 2), (std::vector<std::string>{"50.00%", "50.00%"}));

        std::string title, prompt, shownWeight;
        // Replaces the picker's answer. The texts are copied into locals here because the input
        // dialog is gone when the checks run.
        m_answer = [&](CDialog& input) {
            input.GetWindowText(title);
            prompt = Text(input, IDC_INPUT_PROMPT);
            shownWeight = Text(input, IDC_INPUT_TEXT);
            input.SetDlgItemText(IDC_INPUT_TEXT, "3000");
            Click(input, IDOK);
        };
        ChooseRow(d, 0);
        Click(d, IDC_CIDX_CHANGE_WEIGHT);
        EXPECT_EQ(title, "台泥");
        EXPECT_EQ(prompt, "請輸入自定義權重:");
        EXPECT_EQ(shownWeight, "1000.00");
        // Row 0 goes from 1000 to 3000 and row 1 keeps 1000, so the shares are 3000/4000 = 75% and
        // 1000/4000 = 25%.
        EXPECT_EQ(Column(d, 1), (std::vector<std::string>{"3000.00", "1000.00"}));
        EXPECT_EQ(Column(d, 2), (std::vector<std::string>{"75.00%", "25.00%"}));
        // The list shows formatted text, so the number is also checked in the draft, under the
        // slot for the custom weight.
        EXPECT_FLOAT_EQ(d.GetModel().GetDraft().GetMember(0)->m_fValue[CCustomIndexStkItem::kCustomWeight], 3000);
    });
    EXPECT_EQ(m_pIndex->GetSize(), 2);  // cancelled: nothing reached the index
    EXPECT_EQ(m_pIndex->m_nWeightKind, kWeightTotalShares);
}

// The spin walks the numbers at the end of the code and skips those that are taken. With AA00 and
// AA01 in use, a new index starts at AA02.
TEST_F(CustomIndexDlgTest, TheSpinGivesANewIndexTheNextFreeNumber)
{
    AddIndex("AA00", {"TW2002"});
    std::vector<std::string> codes;
    Run(nullptr, [&](CCustomIndexDlg& d) {
        auto& spin = dynamic_cast<CSpinButtonCtrl&>(*d.GetDlgItem(IDC_CIDX_CODE_SPIN));
        EXPECT_EQ(Text(d, IDC_CIDX_CODE), "AA02");
        EXPECT_EQ(spin.GetPos(), 2);
        // The text and the spin position are set together, so that the box and the spin agree on
        // 98 before the steps begin.
        d.SetDlgItemText(IDC_CIDX_CODE, "AA98");
        spin.SetPos(98);
        // Three steps up from 98 give 99, then wrap past 00 and 01, which are taken, to 02, and
        // then 03. The step down after the loop goes from 03 back to 02.
        for (int i = 0; i < 3; ++i) {
            spin.Step(true);
            codes.push_back(Text(d, IDC_CIDX_CODE));
        }
        spin.Step(false);
        codes.push_back(Text(d, IDC_CIDX_CODE));
    });
    // AA00 and AA01 are taken.
    EXPECT_EQ(codes, (std::vector<std::string>{"AA99", "AA02", "AA03", "AA02"}));
    // For an index that exists already the spin leaves the code alone.
    Run(m_pIndex, [&](CCustomIndexDlg& d) {
        dynamic_cast<CSpinButtonCtrl&>(*d.GetDlgItem(IDC_CIDX_CODE_SPIN)).Step(true);
        EXPECT_EQ(Text(d, IDC_CIDX_CODE), "AA01");
    });
}

// A new dialog starts with an empty list, so pressing OK untouched is enough to be refused. The
// store still counts just the fixture's AA01.
TEST_F(CustomIndexDlgTest, OkRefusesAnIndexWithoutMembers)
{
    tagOK_ANSWER answer;
    EXPECT_EQ(Run(nullptr, [&](CCustomIndexDlg& d) { answer = PressOk(d, nullptr); }), IDCANCEL);
    EXPECT_EQ(answer.shown, std::vector<std::string>{"請加入股票"});
    EXPECT_EQ(m_store->GetCustomIndexCount(), 1);
}

// An accepted new index has to turn up in three places: in the store, in the system block that
// lists the indices, and in a file that can be read back.
TEST_F(CustomIndexDlgTest, OkOfANewIndexRegistersAndListsIt)
{
    const INT_PTR result = Run(nullptr, [&](CCustomIndexDlg& d) {
        d.SetDlgItemText(IDC_CIDX_NAME, "我的指數");
        d.GetModel().AddStks({Stk("TW2317"), Stk("TW2002")});
        PressOk(d, nullptr);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(m_store->GetCustomIndexCount(), 2);
    auto* made = dynamic_cast<CCustomIndex*>(m_store->GetCustomIndex(1));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_strName, "AA02");
    ASSERT_TRUE(made->m_pStk);
    EXPECT_EQ(made->m_pStk->GetName(), "我的指數");
    // The short name is made of the pinyin initials of the name: wo, de, zhi, shu give WDZS.
    EXPECT_EQ(made->m_pStk->GetShortName(), "WDZS");
    const StkArray& listed = m_store->GetSystemType()->GetBlock(kIndexSystemBlock)->GetStks();
    // Compared by handle, so the listed security must be the very one the index holds, not another
    // with the same code.
    EXPECT_NE(std::find(listed.begin(), listed.end(), made->m_pStk), listed.end());
    // A fresh object with nothing but the code set reads the file, so these values come from disk
    // and not from the index in memory.
    CCustomIndex reread;
    reread.m_strName = "AA02";
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.m_strDescription, "我的指數");
    EXPECT_EQ(reread.GetSize(), 2);
}

// Changing the code renames the index, its security and its file. The second half makes the new
// file impossible to write, which must leave the index under its old code AB07 with its old file
// untouched. The blocking folder has a subfolder, so it is not empty and a plain remove cannot
// clear it away.
TEST_F(CustomIndexDlgTest, ANewCodeWritesTheNewFileBeforeTheOldGoes)
{
    ASSERT_EQ(Run(m_pIndex, [&](CCustomIndexDlg& d) { PressOk(d, "AB07"); }), IDOK);
    EXPECT_EQ(m_pIndex->m_strName, "AB07");
    EXPECT_EQ(m_pIndex->m_pStk->GetCode(), "AB07");
    EXPECT_FALSE(std::filesystem::exists(FilePath("AA01")));
    EXPECT_TRUE(std::filesystem::exists(FilePath("AB07")));

    // The new file cannot be written (a folder has its name): the old file and index stay.
    std::filesystem::create_directories(FilePath("AC01") + "/x");
    const std::string before = Read(FilePath("AB07"));
    std::vector<std::string> shown;
    // The failed write leaves the dialog open, hence IDCANCEL.
    EXPECT_EQ(Run(m_pIndex, [&](CCustomIndexDlg& d) { shown = PressOk(d, "AC01").shown; }), IDCANCEL);
    EXPECT_EQ(shown.size(), 1u);  // the file's error
    EXPECT_EQ(m_pIndex->m_strName, "AB07");
    EXPECT_EQ(Read(FilePath("AB07")), before);
}

// Touches the code, the name, the weight kind, the realtime flag and the member list before
// cancelling, so a change written straight to the index from one of these controls would show up.
TEST_F(CustomIndexDlgTest, CancelLeavesTheIndexAsItWas)
{
    const std::string before = Read(FilePath("AA01"));
    // Two failed reads would both be empty and compare as equal, so the file is first shown to
    // have content.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Run(m_pIndex, [&](CCustomIndexDlg& d) {
        d.SetDlgItemText(IDC_CIDX_CODE, "AB02");
        d.SetDlgItemText(IDC_CIDX_NAME, "改過");
        Click(d, IDC_CIDX_WEIGHT_FIRST + 5);
        Click(d, IDC_CIDX_REALTIME);
        ChooseRow(d, 0);
        Click(d, IDC_CIDX_REMOVE);
        Click(d, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(Read(FilePath("AA01")), before);
    EXPECT_EQ(m_pIndex->m_strName, "AA01");
    EXPECT_EQ(m_pIndex->m_strDescription, "指數AA01");
    EXPECT_EQ(m_pIndex->m_nWeightKind, kWeightTotalShares);
    EXPECT_FALSE(m_pIndex->m_bRealtime);
    EXPECT_EQ(m_pIndex->GetSize(), 2);
}

// Sends the message a static control sends to its parent before it paints, with the device context
// in wParam and the control's window in lParam. The text colour starts as black, so the red read
// back was set by the dialog's handler.
TEST_F(CustomIndexDlgTest, TheNoteIsRedAndUpdateDataHidden)
{
    Run(m_pIndex, [&](CCustomIndexDlg& d) {
        CClientDC dc(&d);
        dc.SetTextColor(RGB(0, 0, 0));
        d.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_CIDX_NOTE)->GetSafeHwnd()));
        EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
        EXPECT_FALSE(d.GetDlgItem(IDC_CIDX_UPDATE)->IsWindowVisible());
    });
}

// The same fixture over market rows in which the type mask of the last one is replaced.
class NoTypeMaskTest : public EditorFixture {
protected:
    // Static because the rows are needed as an argument of the base constructor, before the object
    // exists.
    static std::vector<tagMARKET_INFO> Rows()
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        rows.back().strTypeMask = "I@##,1";
        return rows;
    }
    NoTypeMaskTest() : EditorFixture(Rows()) {}
};

// A member is present and the proposed code is untouched, so what is left to refuse is the
// market's mask. It has a message of its own, and the store keeps its single index.
TEST_F(NoTypeMaskTest, OkCannotSetAnIndexWithoutTheMarketsMask)
{
    tagOK_ANSWER answer;
    EXPECT_EQ(Run(nullptr, [&](CCustomIndexDlg& d) {
        d.GetModel().AddStks({Stk("TW2330")});
        answer = PressOk(d, nullptr);
    }), IDCANCEL);
    EXPECT_EQ(answer.shown, std::vector<std::string>{"無法設定板塊指數"});
    EXPECT_EQ(m_store->GetCustomIndexCount(), 1);
}

}  // namespace
