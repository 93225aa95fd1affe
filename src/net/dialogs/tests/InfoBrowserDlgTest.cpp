// The information browser over small stores in test folders: stepping, its columns, the notes
// it adds, changes and removes, the stores it keeps alive, and its openers (quote list marker,
// chart marker, driver message); the settings dialog's bits and folder, and the chart view's
// settings command. Offscreen, driven through commands and the modal hook.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/InfoBrowserEntry.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chart/InfoMineSeries.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/InfoMineWindows.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "net/dialogs/InfoBrowserDlg.h"
#include "net/dialogs/InfoMineWindowsInstall.h"
#include "net/dialogs/InfoSetupDlg.h"
#include "net/tests/support/InfoMineTestRoots.h"
#include "platform/base/CodePage.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "quotedriver/STKDRV.h"
#include "res/InfoMineDialogRes.h"
#include "res/SettingsDialogRes.h"
#include "settings/SystemOptions.h"

namespace {

using dlgtest::Click;
using dlgtest::Text;

// The local-time text the list is expected to show rests on this value: 16:00 in Taipei is 08:00
// UTC, so the tests that read the time column assume UTC+8.
constexpr time32_t kDay0 = 1704182400;  // 2024-01-02 16:00 in Taipei

// Steps are whole days of 86400 seconds, so DayTime(1) is 2024/01/03 16:00, the text expected for
// the second row. Rising i gives rising times, which keeps the items in the order they were added.
time32_t DayTime(int i) { return kDay0 + 86400 * i; }

// Each call makes a new object, so two calls with the same code give different handles. Tests that
// compare a browser's stock with bed.stk therefore check for the very same object, not for an
// equal code.
StkHandle TestStk(const char* code)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetMarketIndex(0);
    return stk;
}

// The search starts before row 0 with -1 and ends when GetNextItem finds no further row and
// returns -1. Comparing the whole set also catches a row that stayed selected by mistake.
std::set<int> SelectedRows(CListCtrl& list)
{
    std::set<int> rows;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        rows.insert(row);
    return rows;
}

void SelectOnly(CListCtrl& list, const std::set<int>& rows)
{
    // Index -1 addresses all rows at once, so the old selection and focus are gone before the
    // wanted rows are set. An empty set of rows thus leaves nothing selected, which the stepping
    // tests use as a case of its own.
    list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    for (const int row : rows) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

// Reads the store and not the list control, so a test can tell a change that reached the store
// from one that only reached the rows.
std::vector<std::string> Titles(const CInfoMine& mine)
{
    std::vector<std::string> titles;
    for (int i = 0; i < mine.GetCount(); ++i) titles.push_back(ReadCp950Field(mine.GetEntry(i).rec.szTitle));
    return titles;
}

// Counts only boxes with exactly this text, among the calls recorded since the sink was last
// cleared.
int CountMessages(const std::string& text)
{
    int n = 0;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        n += call.kind == CRecordingUiSink::Kind::MessageBox && call.text == text ? 1 : 0;
    return n;
}

// A browser without a parent over the test market's 2330, whose store holds the titled items
// one day apart (information items, their texts "text <title>").
class CBrowserBed {
public:
    // The members are already built when this body runs. The store is filled and released before
    // the browser opens, so the browser loads finished items and its own reference is the only one
    // left. Titles {"a", "b"} give "a" on day 0 with "text a" and "b" on day 1 with "text b".
    explicit CBrowserBed(const std::vector<std::string>& titles)
    {
        GetRecordingUiSink().Clear();
        CInfoMine* mine = CInfoMineManage::OpenShared(stk->GetStkLabel());
        for (size_t i = 0; i < titles.size(); ++i)
            CInfoMineTestRoots::Add(mine, MINE_INFO, DayTime(static_cast<int>(i)), titles[i], "text " + titles[i]);
        CInfoMineManage::ReleaseShared(mine);
        browser.ShowForStock(stk);
    }
    // The modal hook and the message box answer outlive a bed, so both are reset here. This also
    // covers a test that an ASSERT ends early, and the next test doesn't inherit a stale answer.
    ~CBrowserBed()
    {
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }

    // The hook has to be in place before the click, because a command that opens a modal dialog
    // runs it to its end inside Click. Without work an empty hook is set, which suits buttons that
    // open no dialog.
    void Press(int id, const std::function<void(CDialog&)>& work = {})
    {
        CDialog::SetModalHook(work);
        Click(browser, id);
        CDialog::SetModalHook({});
    }
    CListCtrl& List() { return browser.GetList(); }
    // Dereferences without a check, so it may be used only while the browser holds a store, not
    // after DestroyModeless.
    CInfoMine& Mine() { return *browser.GetStore(); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // browser goes while the stock, the store folders and the market still exist.
    dlgtest::CTestMarket market;
    CInfoMineTestRoots roots;
    StkHandle stk = TestStk("2330");
    CInfoBrowserDlg browser{nullptr};
};

}  // namespace

TEST(InfoBrowserDlg, UpAndDownStepOneRowAndStopAtTheEnds)
{
    CBrowserBed bed({"a", "b", "c"});
    struct Case {
        std::set<int> selected;
        int button;
        int target;
    };
    // The first two cases stay put at the ends. With nothing selected, up goes to the last row, 2,
    // and down to the first, 0. With rows 0 and 2 selected, down counts from the first of them: 0
    // + 1 = 1, and the selection shrinks to that one row.
    const Case cases[] = {
        {{0}, IDC_INFO_PREV, 0},  {{2}, IDC_INFO_NEXT, 2},  {{}, IDC_INFO_PREV, 2},
        {{}, IDC_INFO_NEXT, 0},   {{1}, IDC_INFO_PREV, 0},  {{1}, IDC_INFO_NEXT, 2},
        {{0, 2}, IDC_INFO_NEXT, 1},
    };
    for (const Case& c : cases) {
        SelectOnly(bed.List(), c.selected);
        bed.Press(c.button);
        const std::string name = std::to_string(c.button) + " from " + std::to_string(c.selected.size()) + " rows";
        EXPECT_EQ(SelectedRows(bed.List()), std::set<int>{c.target}) << name;
        // The target row doubles as the letter of its title: row 2 is 'a' + 2 = 'c', so the text
        // must be "text c". Checking text and title as well as the selection shows that the whole
        // view followed the step.
        EXPECT_EQ(bed.browser.GetText(), "text " + std::string(1, static_cast<char>('a' + c.target))) << name;
        EXPECT_EQ(Text(bed.browser, IDC_INFO_TITLE), std::string(1, static_cast<char>('a' + c.target))) << name;
    }
}

TEST(InfoBrowserDlg, ColumnsShareTheListWidthInSixthsAndTheSeveralStocksModeAddsTheLabel)
{
    CBrowserBed bed({"a"});
    // The dialog is sized until the list, which follows its right edge, is 620 pixels inside.
    for (int pass = 0; pass < 3; ++pass) {
        CRect dialog, list;
        bed.browser.GetWindowRect(&dialog);
        bed.List().GetClientRect(&list);
        // The dialog grows by what the list lacks: a list 500 wide inside makes it 120 wider. A
        // later pass makes up what is still missing, and at 620 it changes nothing.
        bed.browser.MoveWindow(dialog.left, dialog.top, dialog.Width() + 620 - list.Width(), dialog.Height());
    }
    CRect client;
    bed.List().GetClientRect(&client);
    ASSERT_EQ(client.Width(), 620);

    struct Case {
        int mode;
        std::vector<int> widths;
    };
    const std::vector<std::string> headers = {"標題", "類型", "時間", "股票"};
    // Both sets of widths add up to 600, so a sixth is 100. Mode 0 gives the title four sixths,
    // 400, and type and time share the other two as 70 + 130. In mode 1 the label takes one sixth
    // from the title, leaving it 300.
    for (const Case& c : {Case{0, {400, 70, 130}}, Case{1, {300, 70, 130, 100}}}) {
        bed.browser.SetupColumns(c.mode);
        for (size_t col = 0; col < 4; ++col) {
            char text[32] = {};
            LVCOLUMN column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = text;
            column.cchTextMax = sizeof text;
            // GetColumn fails past the last column, so asking for all four also proves that mode 0
            // has no fourth one.
            const bool exists = bed.List().GetColumn(static_cast<int>(col), &column) != FALSE;
            ASSERT_EQ(exists, col < c.widths.size()) << "mode " << c.mode << " column " << col;
            if (!exists) continue;
            EXPECT_EQ(column.cx, c.widths[col]) << "mode " << c.mode << " column " << col;
            EXPECT_EQ(std::string(text), headers[col]);
        }
        EXPECT_EQ(bed.browser.GetDlgItem(IDC_INFO_PROGRESS)->IsWindowVisible() != FALSE, c.mode > 0);
    }
}

// An empty store opened afresh still gets a count line, with 0 in it. A list emptied by removing
// its rows shows no count at all; the removal test pins that.
TEST(InfoBrowserDlg, ASecurityWithoutFilesShowsNoRowsAndACountOfNought)
{
    CBrowserBed bed({});
    EXPECT_EQ(bed.List().GetItemCount(), 0);
    EXPECT_EQ(Text(bed.browser, IDC_INFO_COUNT), "共有0條訊息");
}

TEST(InfoBrowserDlg, RowsShowTitleTypeAndLocalTimeAndTheLastIsSelected)
{
    CBrowserBed bed({"a", "b"});
    EXPECT_EQ(bed.List().GetItemCount(), 2);
    EXPECT_EQ(bed.List().GetItemText(1, 0), "b");
    // The type cell holds a single space, not an empty string.
    EXPECT_EQ(bed.List().GetItemText(1, 1), " ");
    EXPECT_EQ(bed.List().GetItemText(1, 2), "2024/01/03 16:00");
    EXPECT_EQ(SelectedRows(bed.List()), std::set<int>{1});
    EXPECT_EQ(bed.browser.GetText(), "text b");
    EXPECT_EQ(Text(bed.browser, IDC_INFO_COUNT), "共有2條訊息");
}

TEST(InfoBrowserDlg, AddWritesANoteWhoseOtherBytesAreZero)
{
    CBrowserBed bed({});
    // Taken before the dialog opens, this is the lower bound for the entry time; the clock read
    // after the click is the upper one. The information time comes from the dialog and may be two
    // seconds off.
    const time32_t before = Time32Now();
    bed.Press(IDC_INFO_ADD, [](CDialog& d) {
        d.SetDlgItemText(IDC_NOTE_TITLE, "法說會");
        d.SetDlgItemText(IDC_NOTE_TEXT, "第四季");
        Click(d, IDOK);
    });
    ASSERT_EQ(bed.Mine().GetCount(), 1);
    // Copied as raw bytes, because the comparison below covers the whole record, including what
    // follows the end of a short string in its field.
    tagINFOMINE_ENTRY actual;
    std::memcpy(&actual, &bed.Mine().GetEntry(0), sizeof actual);
    EXPECT_GE(time32_t{actual.rec.tEntry}, before);
    EXPECT_LE(time32_t{actual.rec.tEntry}, Time32Now());
    EXPECT_NEAR(double(time32_t{actual.rec.tInfo}), double(before), 2.0) << "the dialog's time, now";

    // Only the fields that a note sets are filled in over zeros. The two times can't be known
    // beforehand, so they are taken from the actual record after their own checks.
    tagINFOMINE_ENTRY expected{};
    expected.nKind = MINE_USER_NOTE;
    expected.rec.tEntry = actual.rec.tEntry;
    expected.rec.tInfo = actual.rec.tInfo;
    // The length counts bytes in code page 950, not characters or UTF-8 bytes: three characters of
    // two bytes each make 6, where UTF-8 would take 9.
    expected.rec.nTextLength = 6;
    WriteCp950Field(expected.rec.szCategory, "用戶備註");
    WriteCp950Field(expected.rec.szType, " ");
    WriteCp950Field(expected.rec.szTitle, "法說會");
    WriteCp950Field(expected.rec.szLabel, bed.stk->GetStkLabel());
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0);
    EXPECT_EQ(Text(bed.browser, IDC_INFO_COUNT), "共有1條訊息");
    EXPECT_EQ(bed.List().GetItemCount(), 1);
    // The text is loaded by this call; GetText then returns what was read.
    ASSERT_TRUE(bed.Mine().ReadTextAt(0));
    EXPECT_EQ(bed.Mine().GetText(), "第四季");
}

TEST(InfoBrowserDlg, RemoveAsksAndTakesEverySelectedRow)
{
    struct Case {
        const char* name;
        std::set<int> selected;
        int answer;
        std::vector<std::string> left;
        // -2 stands for a refused removal, after which the selection must be what it was before.
        int selectedAfter;  // -1: none
    };
    // Rows 0, 2 and 4 show whether the removal copes with shifting positions. Taken upwards
    // without correction, removing 0 and then 2 would drop "a" and "d" instead of "a" and "c".
    // With "b" and "d" left, the last row, 1, is selected.
    const Case cases[] = {
        {"three rows", {0, 2, 4}, IDYES, {"b", "d"}, 1},
        {"all rows", {0, 1, 2, 3, 4}, IDYES, {}, -1},
        {"answered no", {1, 3}, IDNO, {"a", "b", "c", "d", "e"}, -2},
    };
    for (const Case& c : cases) {
        // A new bed for each case, since a removal changes the store for good.
        CBrowserBed bed({"a", "b", "c", "d", "e"});
        SelectOnly(bed.List(), c.selected);
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        bed.Press(IDC_INFO_REMOVE);
        // One question covers the whole selection, however many rows it has.
        EXPECT_EQ(CountMessages("是否確認移除選中訊息?"), 1) << c.name;
        EXPECT_EQ(Titles(bed.Mine()), c.left) << c.name;
        EXPECT_EQ(bed.List().GetItemCount(), static_cast<int>(c.left.size())) << c.name;
        // An emptied list must also clear the title, the text box and the browser's stored text,
        // or the removed item would stay on show.
        if (c.selectedAfter == -1) {
            EXPECT_EQ(Text(bed.browser, IDC_INFO_COUNT), "") << c.name;
            EXPECT_EQ(Text(bed.browser, IDC_INFO_TITLE), "") << c.name;
            EXPECT_EQ(bed.browser.GetText(), "") << c.name;
            EXPECT_EQ(Text(bed.browser, IDC_INFO_TEXT), "") << c.name;
        } else if (c.selectedAfter >= 0) {
            EXPECT_EQ(SelectedRows(bed.List()), std::set<int>{c.selectedAfter}) << c.name;
            EXPECT_EQ(Text(bed.browser, IDC_INFO_COUNT), "共有2條訊息") << c.name;
        } else {
            EXPECT_EQ(SelectedRows(bed.List()), c.selected) << c.name;
        }
    }
}

TEST(InfoBrowserDlg, ChangeKeepsTheItemInItsPlaceByTimeAndShowsTheNewText)
{
    CBrowserBed bed({"a", "b", "c"});
    SelectOnly(bed.List(), {1});
    // The checks inside the hook see the dialog before anything is typed, so they prove that it
    // opens with the item's present title and text.
    bed.Press(IDC_INFO_CHANGE, [](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_NOTE_TITLE), "b");
        EXPECT_EQ(Text(d, IDC_NOTE_TEXT), "text b");
        d.SetDlgItemText(IDC_NOTE_TITLE, "b2");
        d.SetDlgItemText(IDC_NOTE_TEXT, "new text");
        Click(d, IDOK);
    });
    EXPECT_EQ(Titles(bed.Mine()), (std::vector<std::string>{"a", "b2", "c"}));
    // The time wasn't touched in the dialog and must survive the change, as it is what keeps the
    // item between "a" and "c".
    EXPECT_EQ(time32_t{bed.Mine().GetEntry(1).rec.tInfo}, DayTime(1));
    EXPECT_EQ(SelectedRows(bed.List()), std::set<int>{1});
    EXPECT_EQ(bed.List().GetItemText(1, 0), "b2");
    EXPECT_EQ(bed.browser.GetText(), "new text");
    EXPECT_EQ(Text(bed.browser, IDC_INFO_TEXT), "new text");
}

// A folder where the rewrite's new text file goes makes every rewrite fail.
TEST(InfoBrowserDlg, AFileErrorIsShownAndTheListShowsWhatTheStoreStillHolds)
{
    struct Case {
        const char* name;
        int button;
    };
    for (const Case& c : {Case{"remove", IDC_INFO_REMOVE}, Case{"change", IDC_INFO_CHANGE}}) {
        CBrowserBed bed({"a", "b", "c"});
        // Made only after the bed has written its items, so that just the rewrite fails. The inner
        // folder x keeps the blocking folder from being empty, so it can't simply be removed or
        // replaced by a file.
        std::filesystem::create_directories(bed.roots.InfoRoot() + "/" + bed.stk->GetStkLabel() + ".dat.tmp/x");
        SelectOnly(bed.List(), {1});
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        // Clear drops the recorded calls but keeps the answer set just before; the removal needs
        // that IDYES to get past its question and reach the error.
        GetRecordingUiSink().Clear();
        // Only the change command opens a dialog for this hook. The removal's question is a
        // message box, which the recording sink answers.
        bed.Press(c.button, [](CDialog& d) {
            d.SetDlgItemText(IDC_NOTE_TEXT, "new text");
            Click(d, IDOK);
        });
        const size_t boxes = c.button == IDC_INFO_REMOVE ? 2u : 1u;  // the question, then the error
        EXPECT_EQ(GetRecordingUiSink().Calls().size(), boxes) << c.name;
        EXPECT_EQ(Titles(bed.Mine()), (std::vector<std::string>{"a", "b", "c"})) << c.name;
        EXPECT_EQ(bed.List().GetItemCount(), 3) << c.name;
        EXPECT_EQ(bed.List().GetItemText(1, 0), "b") << c.name;
        EXPECT_EQ(Text(bed.browser, IDC_INFO_COUNT), "共有3條訊息") << c.name;
        // Pins only that one row is selected, not which one.
        EXPECT_EQ(SelectedRows(bed.List()).size(), 1u) << c.name;
    }
}

TEST(InfoBrowserDlg, AStoreAChartHandedOverStaysReadableAfterTheChartReleasedIt)
{
    CBrowserBed bed({"a", "b"});
    // A second reference, held as a chart would hold it. Once the browser has moved on to another
    // stock, this is the only one left, so ShowForView must take a reference of its own for the
    // store to outlive the release below.
    CInfoMine* chartMine = CInfoMineManage::OpenShared(bed.stk->GetStkLabel());
    bed.browser.ShowForStock(TestStk("2317"));  // the browser lets its own reference go
    CWnd view;
    bed.browser.ShowForView(view, bed.stk, chartMine, 0);
    CInfoMineManage::ReleaseShared(chartMine);
    EXPECT_EQ(bed.roots.Manager().FindMine(bed.stk->GetStkLabel()), bed.browser.GetStore());
    // Clearing the selection makes the next step land on row 0, so a text has to be shown after
    // the chart's release, not one left over from before.
    SelectOnly(bed.List(), {});
    bed.Press(IDC_INFO_NEXT);
    EXPECT_EQ(bed.browser.GetText(), "text a");
    EXPECT_EQ(Titles(bed.Mine()), (std::vector<std::string>{"a", "b"}));
    bed.browser.DestroyModeless();
    EXPECT_EQ(bed.roots.Manager().FindMine(bed.stk->GetStkLabel()), nullptr) << "the window's end lets it go";
}

// ---- the settings dialog

namespace {

// Saves the options when it is built and puts them back when it is destroyed, so it must be
// declared before anything in the test changes them.
struct tagOPTIONS_GUARD {
    tagINFO_MINE_OPTIONS saved = g_Options.InfoMine;
    ~tagOPTIONS_GUARD() { g_Options.InfoMine = saved; }
};

}  // namespace

TEST(InfoSetupDlg, OkKeepsOnlyTheBitsOfItsCheckBoxes)
{
    tagOPTIONS_GUARD guard;
    CTempDir dir;
    g_Options.InfoMine.strInfoDir = dir.Path();
    // All 16 low bits go in and 3 comes out, so only the two lowest have check boxes. The 51 is
    // 110011 in binary and comes back unchanged, so each of its four set bits has a box.
    g_Options.InfoMine.nShowType = 65535;
    g_Options.InfoMine.nShowOption = 51;
    CInfoSetupDlg loaded;
    EXPECT_EQ(dlgtest::RunModal(loaded, [](CDialog& d) { Click(d, IDOK); }), IDOK);
    EXPECT_EQ(g_Options.InfoMine.nShowType, 3);
    EXPECT_EQ(g_Options.InfoMine.nShowOption, 51);

    // Counts through both groups of boxes in one run. When bit equals kShowBits, the first kind
    // box is ticked and nShowType must be 1 << 0 = 1 while nShowOption stays 0. Both options are
    // zeroed each time, so a bit can come only from the box just ticked.
    for (int bit = 0; bit < CInfoSetupDlg::kShowBits + CInfoSetupDlg::kKindBits; ++bit) {
        g_Options.InfoMine.nShowOption = 0;
        g_Options.InfoMine.nShowType = 0;
        CInfoSetupDlg dlg;
        const int id = bit < CInfoSetupDlg::kShowBits ? IDC_INFO_SHOW_FIRST + bit
                                                      : IDC_INFO_KIND_FIRST + bit - CInfoSetupDlg::kShowBits;
        dlgtest::RunModal(dlg, [id](CDialog& d) {
            d.CheckDlgButton(id, BST_CHECKED);
            Click(d, IDOK);
        });
        const int option = bit < CInfoSetupDlg::kShowBits ? 1 << bit : 0;
        const int kinds = bit < CInfoSetupDlg::kShowBits ? 0 : 1 << (bit - CInfoSetupDlg::kShowBits);
        EXPECT_EQ(g_Options.InfoMine.nShowOption, option) << "check box " << id;
        EXPECT_EQ(g_Options.InfoMine.nShowType, kinds) << "check box " << id;
    }
}

TEST(InfoSetupDlg, AFolderThatIsMissingOrTooLongIsRefusedAndTheDialogStaysOpen)
{
    tagOPTIONS_GUARD guard;
    CTempDir dir;
    g_Options.InfoMine.strInfoDir = dir.Path();
    const std::string refused[] = {dir.Path() + "/missing", dir.Path() + "/" + std::string(260, 'x'), ""};
    for (const std::string& folder : refused) {
        GetRecordingUiSink().Clear();
        CInfoSetupDlg dlg;
        bool open = false;
        const INT_PTR result = dlgtest::RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_INFO_FOLDER, folder.c_str());
            Click(d, IDOK);
            // Asked right after the click on OK: if this dialog is still the innermost modal one,
            // the refusal didn't close it. The result below is then IDCANCEL, and the stored
            // folder is unchanged.
            open = CDialog::GetInnermostModal() == &d;
        });
        EXPECT_TRUE(open) << folder;
        EXPECT_EQ(result, IDCANCEL) << folder;
        EXPECT_EQ(GetRecordingUiSink().Calls().size(), 1u) << folder;
        EXPECT_EQ(g_Options.InfoMine.strInfoDir, dir.Path()) << folder;
    }
}

// ---- the openers in a chart window

namespace {

// A chart window over the test market with the information-mine windows installed and the
// security's store holding three items on its bars 2, 4 and 6.
class CChartBed {
public:
    // The order counts: the show option, bars and items are ready and the windows installed before
    // the view shows the stock. Items 0, 1 and 2 lie on bars 2, 4 and 6, so row 1 is "bar 4".
    CChartBed()
    {
        GetRecordingUiSink().Clear();
        g_Options.InfoMine.nShowOption |= 1;
        for (int i = 0; i < 30; ++i) market.storedBars[8].push_back((*DayBars(30))[i]);
        CInfoMine* mine = CInfoMineManage::OpenShared(stk->GetStkLabel());
        for (const int bar : {2, 4, 6})
            CInfoMineTestRoots::Add(mine, MINE_INFO, DayTime(bar), "bar " + std::to_string(bar));
        CInfoMineManage::ReleaseShared(mine);
        InstallInfoMineWindows();
        window.View().ShowStock(stk, nullptr, FALSE, FALSE);
    }
    ~CChartBed()
    {
        RemoveInfoMineWindows();
        CDialog::SetModalHook({});
    }

    CStkChartView& View() { return window.View(); }
    CInfoBrowserDlg* Browser() { return CInfoBrowserDlg::GetInstance(); }

    // Declared first, the guard saves the options before the constructor's body sets a bit in
    // them, and restores them after the window and all the other members are gone.
    tagOPTIONS_GUARD options;
    dlgtest::CTestMarket market;
    CInfoMineTestRoots roots;
    CViewTestWorld world;
    CFakeWindowOpeners openers;
    CChartWindow window{600, 400};
    StkHandle stk = TestStk("2330");
};

}  // namespace

TEST(InfoMineWindows, AChartMarkersDoubleClickOpensTheBrowserOnItsRow)
{
    CChartBed bed;
    CInfoMineSeries& marks = *bed.View().m_pMainChart->m_pInfoMine;
    // A missing store counts as 0, so the test stops here with a plain failure instead of
    // following a null pointer.
    ASSERT_EQ(marks.m_pMine ? marks.m_pMine->GetCount() : 0, 3);
    bed.View().ShowInfoMine(marks, 1, TRUE, CPoint(10, 10));
    ASSERT_NE(bed.Browser(), nullptr);
    EXPECT_TRUE(bed.Browser()->IsWindowVisible());
    // Browser and chart must share one store object; a copy with equal items would not do, as the
    // note added below has to show in both.
    EXPECT_EQ(bed.Browser()->GetStore(), marks.m_pMine);
    EXPECT_EQ(bed.Browser()->GetStock(), bed.stk);
    EXPECT_EQ(SelectedRows(bed.Browser()->GetList()), std::set<int>{1});
    EXPECT_EQ(Text(*bed.Browser(), IDC_INFO_TITLE), "bar 4");

    // A note added in the browser reaches the chart's marks through the view's reload.
    CDialog::SetModalHook([](CDialog& d) {
        d.SetDlgItemText(IDC_NOTE_TITLE, "note");
        Click(d, IDOK);
    });
    Click(*bed.Browser(), IDC_INFO_ADD);
    CDialog::SetModalHook({});
    // The series is fetched again from the view and not through marks, so the check doesn't depend
    // on the reload keeping the same series object.
    EXPECT_EQ(bed.View().m_pMainChart->m_pInfoMine->m_pMine->GetCount(), 4);
    EXPECT_EQ(bed.Browser()->GetList().GetItemCount(), 4);
}

// No row is passed here, unlike with a chart marker, so the browser falls back to the last one:
// row 2 of three.
TEST(InfoMineWindows, TheQuoteListsMarkerOpensTheBrowserOnTheLastItem)
{
    CChartBed bed;
    ASSERT_TRUE(ShowInfoBrowser(bed.stk));
    ASSERT_NE(bed.Browser(), nullptr);
    EXPECT_EQ(bed.Browser()->GetList().GetItemCount(), 3);
    EXPECT_EQ(SelectedRows(bed.Browser()->GetList()), std::set<int>{2});
    EXPECT_EQ(Text(*bed.Browser(), IDC_INFO_COUNT), "共有3條訊息");
}

TEST(InfoMineWindows, ADriverMessageShowsItsTextInTheBrowser)
{
    // The driver object has to exist before InstallInfoMineWindows, which puts its handler into
    // the driver's entries.
    CInstalledObject<CSTKDRV> link;
    CBrowserBed bed({"a", "b", "c"});
    InstallInfoMineWindows();
    tagINFO_MINE_MESSAGE message;
    message.strLabel = bed.stk->GetStkLabel();
    message.stk = bed.stk;
    // This value picks the row: 0 selects the first item, although a browser opened without one
    // would start on the last.
    message.dwValue = 0;
    message.strText = "重大訊息";
    link->Entries().showInfoMineMessage.Each(message);
    CInfoBrowserDlg* browser = CInfoBrowserDlg::GetInstance();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->GetList().GetItemCount(), 3);
    EXPECT_EQ(SelectedRows(browser->GetList()), std::set<int>{0});

    // The second message goes out while the browser is open, and the same pointer is read
    // afterwards, so the text must be replaced in the existing window.
    message.strText = "第二則";
    link->Entries().showInfoMineMessage.Each(message);
    EXPECT_EQ(Text(*browser, IDC_INFO_TEXT), "第二則") << "an open browser shows the new text";
    // Removed by hand because CBrowserBed, unlike CChartBed, doesn't do it. The entry must then be
    // empty, so the driver no longer calls into the browser.
    RemoveInfoMineWindows();
    EXPECT_TRUE(link->Entries().showInfoMineMessage.IsEmpty());
}

TEST(InfoMineWindows, TheSettingsCommandHandsBothFoldersToTheStores)
{
    CChartBed bed;
    CTempDir other;
    // Opens the browser first, so that the settings command has a window to close.
    bed.View().ShowInfoMine(*bed.View().m_pMainChart->m_pInfoMine, 0, TRUE, CPoint(10, 10));
    const std::string noteRoot = bed.roots.Manager().GetNoteRoot();
    CDialog::SetModalHook([&](CDialog& d) {
        d.SetDlgItemText(IDC_INFO_FOLDER, other.Path().c_str());
        Click(d, IDOK);
    });
    // SendMessage returns only after the command is done, so the settings dialog has been opened,
    // filled in and closed by the time the hook is cleared.
    bed.View().SendMessage(WM_COMMAND, ID_INFO_MINE, 0);
    CDialog::SetModalHook({});
    EXPECT_EQ(bed.roots.Manager().GetInfoRoot(), other.Path());
    // Only the information folder was edited, so the note folder must come through the hand-over
    // with its former value.
    EXPECT_EQ(bed.roots.Manager().GetNoteRoot(), noteRoot);
    EXPECT_EQ(g_Options.InfoMine.strInfoDir, other.Path());
    EXPECT_EQ(bed.View().m_pMainChart->m_pInfoMine->m_pMine->GetCount(), 0) << "the new folder holds nothing";
    EXPECT_FALSE(bed.Browser()->GetSafeHwnd()) << "the command closed the browser";
}
