/*
 * Drives CNewsModel over a temporary news folder laid out as day, source and file. Opening builds
 * the folder tree, selects a folder, lists its files and loads one into the text; arrivals, direct
 * opens, removals and searches then work on the same tree, list and text. The listener records
 * what a window would be told. A search pumps events once per file, and some tests hook those
 * pumps to start another search, stop it, rebuild the tree or destroy the model in the middle of
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "news/NewsGlobals.h"
#include "news/NewsModel.h"
#include "news/NewsPaths.h"
#include "NewsTestSupport.h"

using namespace newstest;

namespace {

// The date of kNow, which m_clock holds: arrivals are filed under this day.
const std::string kToday = "20240315";
const std::string kYesterday = "20240314";

class NewsModelTest : public ::testing::Test {
protected:
    // The pending source is global and would otherwise steer the opening in the next test.
    void TearDown() override { SetPendingNewsSource(0); }

    CNewsModel& Open()
    {
        // The tree is read from disk here, so a test lays out its folders first. A second call
        // replaces the model, and a reference from the first is then no longer valid.
        m_model = std::make_unique<CNewsModel>(m_root.Root(), m_listener);
        m_model->InitialUpdate();
        return *m_model;
    }
    std::vector<std::string> Texts(const CNewsFolder& parent) const
    {
        std::vector<std::string> texts;
        for (const auto& child : parent.GetChildren()) texts.push_back(child->GetText());
        return texts;
    }
    std::string Selected() const
    {
        const CNewsFolder* folder = m_model->GetSelectedFolder();
        return folder ? CNewsTree::GetItemPath(*folder) : std::string();
    }
    std::string Shown() const
    {
        const std::string& file = m_model->GetText().GetCurrentFile();
        // The root is cut off, leaving a path such as 20240315\券商\a.txt. With nothing open the
        // file is empty, and min keeps substr from starting past its end, which would throw.
        return file.substr(std::min(file.size(), m_root.Root().size()));
    }

    CFixedClock m_clock{kNow};
    CNewsOptions m_options{5};
    CPumpHookSink m_sink;
    CNewsRoot m_root;
    CRecordingListener m_listener;
    // Declared last and so destroyed first, while the listener it was given still exists.
    std::unique_ptr<CNewsModel> m_model;
};

}  // namespace

TEST_F(NewsModelTest, OpeningSelectsTheNewestDaysFirstSourceAndItsNewestFile)
{
    m_root.Text(kYesterday + "/券商/y.txt", "昨天");
    m_root.Text(kToday + "/上交所/old.txt", "較早", kNow - 3600);
    m_root.Text(kToday + "/上交所/new.txt", "最新", kNow - 60);
    m_root.Folder(kToday + "/券商");
    CNewsModel& model = Open();
    EXPECT_EQ(Selected(), kToday + "\\上交所");
    EXPECT_EQ(GetCurrentNewsFolder(), m_root.Root() + kToday);
    ASSERT_EQ(model.GetFiles().GetCount(), 2);
    // Rows are newest first, so the file written 60 s ago leads the one of an hour ago and is the
    // one opened.
    EXPECT_EQ(model.GetFiles().GetRow(0)->strName, "new.txt");
    EXPECT_EQ(Shown(), kToday + "\\上交所\\new.txt");
    EXPECT_EQ(model.GetText().GetDisplayText(), "最新");
    EXPECT_TRUE(m_listener.Heard("folder " + kToday));
    EXPECT_TRUE(m_listener.Heard("folder 上交所"));
}

TEST_F(NewsModelTest, ArrivalsAddTodayAndNewSourcesOnly)
{
    struct Case {
        std::string arrival;
        bool adds;
    };
    // The order counts: b.txt adds 深交所, so c.txt, with the other separator, finds it there. Names
    // that climb, go deeper than source and file, or are absolute add nothing.
    const Case cases[] = {
        {"券商\\a.txt", false}, {"深交所\\b.txt", true}, {"深交所/c.txt", false}, {"..\\x.txt", false},
        {"a\\b\\c.txt", false}, {"/etc/x", false}, {"C:\\x", false},
    };
    m_root.Folder(kToday + "/券商");
    CNewsModel& model = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        m_listener.Clear();
        model.OnNewsArrived(c.arrival);
        EXPECT_EQ(m_listener.aCalls, c.adds ? std::vector<std::string>{"added 深交所"} : std::vector<std::string>{});
        EXPECT_EQ(model.GetTree().GetRoot().GetChildren().size(), 1u);
    }
    EXPECT_EQ(Texts(*model.GetTree().GetNewestDay()), (std::vector<std::string>{"券商", "深交所"}));
}

TEST_F(NewsModelTest, AnArrivalOnANewDayAddsTheDayAndItsSource)
{
    m_root.Folder(kYesterday + "/券商");
    CNewsModel& model = Open();
    m_listener.Clear();
    // The day is not in the tree yet, so it is added first and the source below it; the listener
    // hears them in that order.
    model.OnNewsArrived("券商\\a.txt");
    const CNewsFolder* today = model.GetTree().GetNewestDay();
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->GetText(), kToday);
    EXPECT_EQ(Texts(*today), std::vector<std::string>{"券商"});
    EXPECT_EQ(Texts(model.GetTree().GetRoot()), (std::vector<std::string>{kYesterday, kToday}));
    EXPECT_EQ(m_listener.aCalls, (std::vector<std::string>{"added " + kToday, "added 券商"}));
}

TEST_F(NewsModelTest, AnArrivalForAnExistingDayAfterALaterOneReusesIt)
{
    m_root.Folder(kToday + "/券商");
    m_root.Folder("20991231");
    CNewsModel& model = Open();
    // Although 20991231 sorts later, the arrival goes to the day of the clock, which already
    // exists; no second one is added, and GetNewestDay gives that day.
    model.OnNewsArrived("上交所\\a.txt");
    EXPECT_EQ(Texts(model.GetTree().GetRoot()), (std::vector<std::string>{kToday, "20991231"}));
    EXPECT_EQ(model.GetTree().GetNewestDay()->GetText(), kToday);
    EXPECT_EQ(Texts(*model.GetTree().GetNewestDay()), (std::vector<std::string>{"上交所", "券商"}));
}

TEST_F(NewsModelTest, ArrivalsBeforeAnyDayChangeNothing)
{
    CNewsModel& model = Open();
    model.OnNewsArrived("券商\\a.txt");
    EXPECT_TRUE(model.GetTree().GetRoot().GetChildren().empty());
}

TEST_F(NewsModelTest, ThePendingSourceSelectsItsFolderOfTheNewestDay)
{
    CStkData store;
    const std::pair<const char*, const char*> markets[] = {
        {"TW", "台股"}, {"SH", "上海"}, {"TO", "櫃買"}, {"SZ", "深圳"}, {"HK", "香港"}};
    for (const auto& [code, name] : markets) {
        CStkMarket* market = store.AddMarket(std::make_unique<CStkMarket>(store));
        market->SetCode(code);
        market->SetName(name);
    }
    struct Case {
        int source;
        std::string selected;
    };
    // The numbers follow the order of the markets above, counted from 1: 3 is TO and leads to 券商,
    // 2 is SH and leads to 上交所公告. 1 and 9 find no source folder, so the day itself stays selected.
    const Case cases[] = {
        {3, kToday + "\\券商"},      {2, kToday + "\\上交所公告"}, {4, kToday + "\\深交所"},
        {5, kToday + "\\香港"},      {1, kToday},                  {9, kToday},
        {0, kToday + "\\上交所公告"},  // none pending: the first source
    };
    for (const char* folder : {"券商", "上交所公告", "深交所", "香港"}) m_root.Folder(kToday + "/" + folder);
    m_root.Folder(kYesterday + "/券商");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SetPendingNewsSource(c.source);
        Open();
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(GetPendingNewsSource(), 0);
    }
    SetPendingNewsSource(3);
    m_model->SelectSource();
    EXPECT_EQ(Selected(), kToday + "\\券商");
}

TEST_F(NewsModelTest, OpeningAFileSelectsItsFolderAndRow)
{
    m_root.Text(kToday + "/券商/a.txt", "甲", kNow - 60);
    m_root.Text(kToday + "/券商/b.txt", "乙", kNow - 120);
    m_root.Text(kYesterday + "/深交所/c.txt", "丙");
    CNewsModel& model = Open();
    ASSERT_TRUE(model.OpenFile(m_root.Root() + kYesterday + "/深交所", "c.txt"));
    EXPECT_EQ(Selected(), kYesterday + "\\深交所");
    EXPECT_EQ(Shown(), kYesterday + "\\深交所\\c.txt");
    ASSERT_TRUE(model.OpenPath(m_root.Root() + kToday + "\\券商\\b.txt"));
    EXPECT_EQ(Selected(), kToday + "\\券商");
    EXPECT_EQ(Shown(), kToday + "\\券商\\b.txt");
    // b.txt is a minute older than a.txt, so it is the second row, index 1.
    EXPECT_TRUE(m_listener.Heard("row 1"));
    EXPECT_FALSE(model.OpenFile(m_root.Root() + kToday + "/券商", "missing.txt"));
}

TEST_F(NewsModelTest, NamesThatWouldLeaveTheNewsFolderOpenNothing)
{
    m_root.Text(kToday + "/券商/a.txt", "甲");
    std::filesystem::create_directories(m_root.Outside());
    // The file exists, so a refusal of it comes from where it lies and not from its absence.
    std::ofstream(m_root.Outside() + "/secret.txt") << "secret";
    // The link's own path lies inside the news folder; only its target shows that it leads out.
    std::filesystem::create_directory_symlink(m_root.Outside(), m_root.Disk(kToday + "/link"));
    CNewsModel& model = Open();
    const std::string before = Shown();
    struct Case {
        std::string folder;
        std::string name;
    };
    const Case cases[] = {
        {m_root.Root() + kToday + "/券商", "../../x.txt"},
        {m_root.Root() + kToday + "/券商", "..\\a.txt"},
        {m_root.Root() + "..", "secret.txt"},
        {m_root.Root() + kToday + "/券商/..", "a.txt"},
        {m_root.Outside(), "secret.txt"},
        {m_root.Root() + kToday + "/link", "secret.txt"},
        {"/etc", "passwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " " + c.name);
        EXPECT_FALSE(model.OpenFile(c.folder, c.name));
        EXPECT_EQ(Shown(), before);
    }
    EXPECT_FALSE(model.OpenPath("secret.txt"));
    EXPECT_FALSE(model.OpenPath(m_root.Outside() + "/secret.txt"));
    EXPECT_TRUE(std::filesystem::exists(m_root.Outside() + "/secret.txt"));
}

// A folder that is not in the tree lists and removes its own files, not those of the same name in
// the folder selected in the tree.
TEST_F(NewsModelTest, RowsBelongToTheFolderListed)
{
    m_root.Text(kToday + "/券商/same.txt", "券商的");
    CNewsModel& model = Open();
    // Written after the model opened, so the tree has no item for this folder.
    m_root.Text(kToday + "/新來源/same.txt", "新來源的");
    ASSERT_TRUE(model.OpenFile(m_root.Root() + kToday + "/新來源", "same.txt"));
    EXPECT_EQ(Selected(), kToday + "\\券商");
    EXPECT_EQ(model.GetText().GetDisplayText(), "新來源的");
    const size_t treeSize = model.GetTree().GetNewestDay()->GetChildren().size();
    model.RemoveFiles({0});
    EXPECT_FALSE(m_root.Exists(kToday + "/新來源/same.txt"));
    EXPECT_TRUE(m_root.Exists(kToday + "/券商/same.txt"));
    EXPECT_EQ(model.GetFiles().GetCount(), 0);
    EXPECT_EQ(model.GetTree().GetNewestDay()->GetChildren().size(), treeSize);
    EXPECT_EQ(m_sink.MessageBoxCount(), 0);
}

TEST_F(NewsModelTest, RemovingFilesDeletesTheSelectedRowsOnly)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) m_root.Text(kToday + "/券商/" + name, name);
    CNewsModel& model = Open();
    ASSERT_EQ(model.GetFiles().GetCount(), 3);
    const std::string keep = model.GetFiles().GetRow(1)->strName;
    // Unsorted and with a duplicate: row 2 is removed once, and removing it or row 0 must not
    // shift the others, so that the old row 1 is what remains.
    model.RemoveFiles({2, 0, 2});
    ASSERT_EQ(model.GetFiles().GetCount(), 1);
    EXPECT_EQ(model.GetFiles().GetRow(0)->strName, keep);
    EXPECT_TRUE(m_root.Exists(kToday + "/券商/" + keep));
    EXPECT_EQ(ListNewsFiles(m_root.Root() + kToday + "/券商").size(), 1u);
}

namespace {

// Days and sources of the search: the walk starts at 20240312\券商.
void WriteSearchTree(const CNewsRoot& root)
{
    root.Text("20240310/券商/old.txt", "台積電");                 // an earlier day
    root.Text("20240312/上交所/early.txt", "台積電");             // an earlier sibling
    root.Text("20240312/券商/none.txt", "沒有");
    root.Text("20240312/券商/two.txt", "台積電 與 台積電");
    root.Text("20240312/深交所/s.txt", "深 台積電");
    root.Text("20240313/d2.txt", "台積電 日");
    root.Text("20240313/券商/later.txt", "後來 台積電");
}

}  // namespace

TEST_F(NewsModelTest, TheSearchCoversTheStartFolderItsLaterSiblingsAndLaterDays)
{
    WriteSearchTree(m_root);
    CNewsModel& model = Open();
    ASSERT_TRUE(model.OpenFile(m_root.Root() + "20240312/券商", "none.txt"));
    m_listener.Clear();
    // The text is searched without its surrounding blanks. Five files are read: none.txt, two.txt,
    // s.txt, then d2.txt, which lies in the day folder itself, and later.txt; old.txt and
    // early.txt come before the start and are passed over.
    ASSERT_TRUE(model.StartSearch("  台積電 ", FALSE, FALSE));
    const tagNEWS_SEARCH& search = model.GetSearch();
    const std::vector<std::string> expected = {"20240312\\券商\\two.txt", "20240312\\深交所\\s.txt",
                                               "20240313\\d2.txt", "20240313\\券商\\later.txt"};
    EXPECT_EQ(search.aResults, expected);
    EXPECT_EQ(search.nFilesSearched, 5);
    EXPECT_EQ(search.nResultsFound, 4);
    EXPECT_EQ(search.strText, "台積電");
    EXPECT_EQ(m_sink.m_nPumps, 5);
    EXPECT_TRUE(m_listener.m_bContinue);
    EXPECT_TRUE(m_listener.Heard("page shown"));
    EXPECT_EQ(Shown(), "20240312\\券商\\two.txt");

    // "繼續": the second occurrence, then each further file, then the end.
    long start = 0, end = 0;
    m_model->GetText().GetSelection(start, end);
    EXPECT_EQ(start, 0);
    // In "台積電 與 台積電" the second occurrence starts at position 6, after 3 + 1 + 1 + 1, counted in
    // characters and not in bytes.
    model.OnSearchNext();
    m_model->GetText().GetSelection(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(Shown(), "20240312\\券商\\two.txt");
    for (const std::string& next : {expected[1], expected[2], expected[3]}) {
        model.OnSearchNext();
        EXPECT_EQ(Shown(), next);
        EXPECT_TRUE(model.GetText().HasSelection());
    }
    EXPECT_EQ(m_sink.MessageBoxCount(), 0);
    // After the last result the search ends: the box says so, continue goes off and the results
    // are cleared, so the state is that of no search.
    model.OnSearchNext();
    EXPECT_EQ(m_sink.MessageBoxCount(), 1);
    EXPECT_EQ(m_sink.LastMessage(), "尋找完畢");
    EXPECT_FALSE(m_listener.m_bContinue);
    EXPECT_TRUE(model.GetSearch().aResults.empty());
    EXPECT_EQ(model.GetSearch().nFilesSearched, 0);
}

TEST_F(NewsModelTest, SearchesThatStartNothing)
{
    WriteSearchTree(m_root);
    CNewsModel& model = Open();
    m_listener.Clear();
    for (const char* text : {"", "   ", "\t"}) EXPECT_FALSE(model.StartSearch(text, TRUE, TRUE)) << text;
    EXPECT_FALSE(model.StartSearch("😀", TRUE, TRUE));  // no code page 950 form
    EXPECT_TRUE(m_listener.aCalls.empty());
    EXPECT_EQ(m_sink.m_nPumps, 0);

    CNewsModel empty(m_root.Root() + "none/", m_listener);
    empty.InitialUpdate();
    EXPECT_FALSE(empty.StartSearch("台積電", TRUE, TRUE));
    EXPECT_EQ(empty.GetSearch().nFilesSearched, 0);
}

TEST_F(NewsModelTest, OneResultKeepsContinueOff)
{
    m_root.Text(kToday + "/券商/a.txt", "唯一 台積電");
    m_root.Text(kToday + "/券商/b.txt", "別的");
    CNewsModel& model = Open();
    ASSERT_TRUE(model.StartSearch("台積電", FALSE, FALSE));
    EXPECT_EQ(model.GetSearch().GetResultCount(), 1);
    EXPECT_FALSE(m_listener.m_bContinue);
    EXPECT_FALSE(m_listener.Heard("continue on"));
}

TEST_F(NewsModelTest, WhatTheSearchMatches)
{
    struct Case {
        std::string bytes;
        std::string text;
        bool found;
    };
    // File text ends at a NUL or a 0x1A byte, and CR LF is read as LF, so a search text with CR LF
    // in it finds nothing. The length 10 is given since a plain literal would stop at the NUL: 3 +
    // 1 + 6.
    const Case cases[] = {
        {std::string("abc\0NEEDLE", 10), "NEEDLE", false},
        {"A\r\nB", "A\nB", true},
        {"A\r\nB", "A\r\nB", false},
        {"head\x1A NEEDLE", "NEEDLE", false},
        {"needle", "NEEDLE", false},  // case matters, the check boxes or not
        {Utf8ToCp950("營收台積電"), "台積電", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CNewsRoot root;
        root.Bytes(kToday + "/券商/f.txt", c.bytes);
        CNewsModel model(root.Root(), m_listener);
        model.InitialUpdate();
        ASSERT_TRUE(model.StartSearch(c.text, FALSE, FALSE));
        EXPECT_EQ(model.GetSearch().nFilesSearched, 1);
        EXPECT_EQ(model.GetSearch().GetResultCount(), c.found ? 1 : 0);
    }
}

TEST_F(NewsModelTest, AMatchAcrossACharacterOpensWithoutASelection)
{
    m_root.Bytes(kToday + "/券商/a.txt", "\xA4\x41");  // one character whose second byte is A
    m_root.Bytes(kToday + "/券商/b.txt", "xAx");
    CNewsModel& model = Open();
    // The search compares bytes and so counts the second byte 0x41 of the character in a.txt as A;
    // the text shown is compared by characters, finds no A and selects nothing.
    ASSERT_TRUE(model.StartSearch("A", FALSE, FALSE));
    ASSERT_EQ(model.GetSearch().GetResultCount(), 2);
    EXPECT_EQ(Shown(), kToday + "\\券商\\a.txt");
    EXPECT_FALSE(model.GetText().HasSelection());
    model.OnSearchNext();
    EXPECT_EQ(Shown(), kToday + "\\券商\\b.txt");
    long start = 0, end = 0;
    model.GetText().GetSelection(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);
}

TEST_F(NewsModelTest, ASecondSearchWhileOneRunsIsRefused)
{
    WriteSearchTree(m_root);
    CNewsModel& model = Open();
    ASSERT_TRUE(model.OpenFile(m_root.Root() + "20240312/券商", "none.txt"));
    // Starts as true, so the test fails if the hook is never run.
    bool bSecond = true;
    m_sink.m_hook = [&](int nPump) {
        if (nPump == 1) bSecond = model.StartSearch("沒有", FALSE, FALSE);
    };
    ASSERT_TRUE(model.StartSearch("台積電", FALSE, FALSE));
    EXPECT_FALSE(bSecond);
    EXPECT_EQ(model.GetSearch().GetResultCount(), 4);
    EXPECT_FALSE(model.IsSearching());
}

TEST_F(NewsModelTest, ClosingTheWindowMidSearchEndsIt)
{
    WriteSearchTree(m_root);
    struct Case {
        const char* how;
        bool destroy;
    };
    for (const Case c : {Case{"destroyed", true}, Case{"stopped", false}}) {
        SCOPED_TRACE(c.how);
        CNewsModel& model = Open();
        ASSERT_TRUE(model.OpenFile(m_root.Root() + "20240312/券商", "none.txt"));
        m_sink.m_nPumps = 0;
        m_sink.m_hook = [&](int nPump) {
            if (nPump != 2) return;
            // Destroys the model while its own StartSearch is running, so after the pump
            // StartSearch may not touch a member before it returns false.
            if (c.destroy)
                m_model.reset();
            else
                m_model->StopSearch();
        };
        EXPECT_FALSE(model.StartSearch("台積電", FALSE, FALSE));
        // The hook refers to c and must not outlast this pass of the loop.
        m_sink.m_hook = nullptr;
        EXPECT_EQ(m_sink.m_nPumps, 2);
        // After the destroying m_model is null and model refers to nothing, so only the stopped
        // case can be inspected.
        if (!c.destroy) {
            EXPECT_FALSE(m_model->IsSearching());
            EXPECT_EQ(m_model->GetSearch().nFilesSearched, 0);
            EXPECT_TRUE(m_model->GetSearch().aResults.empty());
        }
    }
}

TEST_F(NewsModelTest, RebuildingTheTreeEndsASearchAndItsResults)
{
    WriteSearchTree(m_root);
    CNewsModel& model = Open();
    ASSERT_TRUE(model.OpenFile(m_root.Root() + "20240312/券商", "none.txt"));
    m_sink.m_hook = [&](int nPump) {
        // Rebuilding replaces the folders the search walks, so the search must end and its start
        // item, the selection and the results be dropped; a kept pointer would refer to a freed
        // folder.
        if (nPump == 3) model.BuildTree();
    };
    EXPECT_FALSE(model.StartSearch("台積電", FALSE, FALSE));
    m_sink.m_hook = nullptr;
    EXPECT_EQ(model.GetSearch().GetResultCount(), 0);
    EXPECT_FALSE(m_listener.m_bContinue);
    EXPECT_EQ(model.GetSelectedFolder(), nullptr);
    EXPECT_EQ(model.GetSearch().pStartItem, nullptr);
    // With the results gone, index 0 is out of range and the call does nothing.
    model.ShowResult(0);
    EXPECT_EQ(model.GetFiles().GetCount(), 0);
}
