/*
 * Drives the ticker strip and its window by messages, options and files, and checks the back
 * buffer, the slots, the timers and the recorded calls. The fixture gives each test a temporary
 * installation folder, a fixed clock and a store of its own. StartStrip runs a bare CScrollCtrl on
 * the host, while OpenWindow goes through the registered command as the main frame does. The tests
 * move a strip with Ticks, which sends the timer message itself, so expected positions follow from
 * the number of ticks. A test that needs other options sets them in g_Options.ScrollMsg before it
 * starts the strip or opens the window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/NewsEntry.h"
#include "app/WindowRegistry.h"
#include "chart/ChartColors.h"
#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/tests/GdiTestSupport.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/tests/QuoteListTestSupport.h"
#include "quotelist/ticker/ScrollWnd.h"
#include "quotelist/ticker/TickerTexts.h"
#include "res/TickerRes.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSecrets.h"
#include "settings/SystemOptions.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Icons are found in a picture by their exact colour: image 33 stands before a line of text, image
// 0 before a security.
const COLORREF kLineIcon = CTestImages::ColorOf(33);
const COLORREF kStockIcon = CTestImages::ColorOf(0);

// Repacks Qt's pixel as a COLORREF, which keeps red in its low byte, so that it compares directly
// with chart and field colours. Alpha is dropped.
COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

// Where runs of the colour start along row y (sideways) or column x (upwards).
std::vector<int> RunStarts(const QImage& image, COLORREF color, bool alongRow, int at)
{
    std::vector<int> starts;
    const int length = alongRow ? image.width() : image.height();
    bool inside = false;
    for (int i = 0; i < length; ++i) {
        // Only the step from another colour into this one counts: hits on pixels 4 to 19 and 28 to
        // 43 give 4 and 28. A run cut off by the near edge is reported at 0.
        const bool hit = PixelAt(image, alongRow ? i : at, alongRow ? at : i) == color;
        if (hit && !inside) starts.push_back(i);
        inside = hit;
    }
    return starts;
}

// A window that keeps the messages the ticker window posts to it.
class CRecordingHost : public CWnd {
public:
    // The message still goes on to CWnd after it is noted, so the host otherwise behaves as a
    // plain window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TICKER_NOTIFY) notices.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<WPARAM> notices;
};

// A store with the self-selected block (empty) and the quote list's block (empty); the news
// folders of an installation folder of its own; the wall clock at 10 March 2026 noon; coloured
// shared pictures; recording chart, desktop and news openers.
class TickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application folder is global to the test program, so TearDown puts the old one back.
        m_oldAppDir = GetAppDir();
        SetAppDir(m_dir.path().toStdString());
        g_Options.ScrollMsg = {};
        // The folder found is shared by all tickers of the run; without this a test could read the
        // folder of the test before it.
        CScrollCtrl::ClearNewsFolder();
        CScrollCtrl::SetChartOpener([this](const StkHandle& stk) { charts.push_back(stk->GetCode()); });
        // Recording the target here keeps a double click from starting a real program.
        CShell::SetOpener([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
        CStkType* custom = store.AddType(std::make_unique<CStkType>("自選", STK_TYPE_CUSTOM));
        store.SetCustomType(custom);
        // The block is handed over with its unique_ptr; selfSelected and listBlock are plain
        // pointers that the fixture must not delete.
        selfSelected = custom->AppendBlock(std::make_unique<CStkBlock>("自選股", STK_TYPE_CUSTOM));
        listBlock = custom->AppendBlock(std::make_unique<CStkBlock>("上市", STK_TYPE_CUSTOM));
        store.SetListBlock(custom, listBlock);
        host.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 1300), nullptr, 0);
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The strip and the ticker window go before the host they were opened on. Messages posted
        // on the way are then dispatched while the recorders below are still set.
        m_strip.reset();
        CScrollWnd::ReleaseInstance();
        host.DestroyWindow();
        ::DispatchWaitingMessages();
        // The chart and shell openers capture this fixture, so they must be gone before it is
        // destroyed.
        CScrollCtrl::SetChartOpener({});
        CShell::SetOpener(nullptr);
        SetNewsItemEntry({});
        CScrollCtrl::ClearNewsFolder();
        g_Options.ScrollMsg = {};
        SetAppDir(m_oldAppDir);
    }

    // A strip on the host, started on the content and direction.
    CScrollCtrl& StartStrip(int msgType, int scrollType, int width = 400, int height = 40, CFont* font = nullptr)
    {
        // The assignment destroys the strip of an earlier call, so a reference returned by that
        // call must not be used any more. This lets one test start a strip for each of its cases.
        m_strip = std::make_unique<CScrollCtrl>();
        EXPECT_TRUE(m_strip->Create(CRect(0, 0, width, height), &host, IDC_SCROLL_CTRL));
        m_strip->SetTickerFont(font ? font : &CScrollWnd::TickerFont());
        m_strip->SetOptions(msgType, scrollType, 200);
        m_strip->Start();
        return *m_strip;
    }
    static void Ticks(CScrollCtrl& strip, int count)
    {
        // The message is sent, not posted: each tick has been handled when the call returns, and
        // no real time needs to pass.
        for (int i = 0; i < count; ++i) strip.SendMessage(WM_TIMER, CScrollCtrl::kTimerId, 0);
    }
    // The window as the main frame's command opens it.
    CScrollWnd& OpenWindow()
    {
        // The command is a toggle, so this may be called only while the window is hidden; on a
        // shown window it would hide it and the check below would fail.
        RunTickerCommand();
        CScrollWnd* wnd = CScrollWnd::GetInstance();
        EXPECT_TRUE(wnd && wnd->IsShown());
        return *wnd;
    }
    void RunTickerCommand()
    {
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(ID_VIEW_TICKER);
        // ASSERT_NE returns from the function it stands in, which is why this helper returns
        // nothing.
        ASSERT_NE(command, nullptr);
        command->run(host);
    }
    static bool TickerChecked()
    {
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(ID_VIEW_TICKER);
        // A command that is missing or has no check function counts as unchecked.
        return command && command->checked && command->checked();
    }
    // The news folder of the day so many days before the clock's, made with the files and
    // folders ("name/") given relative to it.
    std::string MakeNewsDay(int daysBack, const std::vector<std::string>& entries)
    {
        std::tm tm{};
        // With the clock at noon on 10 March 2026, 3 days back gives 20260307. Noon also leaves
        // room for an hour's shift of local time within the steps of 86400 seconds.
        LocalTime32(Time32Now() - daysBack * 86400, &tm);
        char name[16];
        std::snprintf(name, sizeof name, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
        const fs::path day = fs::path(m_dir.path().toStdString()) / "News" / name;
        fs::create_directories(day);
        for (const std::string& entry : entries) {
            const fs::path path = day / entry;
            // back() needs a character, so an entry must not be empty.
            if (entry.back() == '/') {
                fs::create_directories(path);
                continue;
            }
            // An entry such as "台股/s1.txt" needs its sub-folder first, as a file stream does not
            // create folders.
            fs::create_directories(path.parent_path());
            std::ofstream(path) << "news";
        }
        return day.string();
    }
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::string path = (fs::path(m_dir.path().toStdString()) / name).string();
        // Binary mode keeps the bytes as given, so "\r\n" and "\n" reach the reader unchanged on
        // any platform.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    void ClearNews()
    {
        // Both are needed: removing the folders alone would leave the path that was found earlier
        // in use.
        fs::remove_all(fs::path(m_dir.path().toStdString()) / "News");
        CScrollCtrl::ClearNewsFolder();
    }
    // The securities drawn in order, read off the slots after each tick, up to the tick that
    // draws the count-th.
    static std::vector<std::string> DrawnOrder(CScrollCtrl& strip, size_t count)
    {
        std::vector<std::string> drawn;
        // This has to be a copy, since it is compared with the slots after the next tick.
        auto before = strip.GetSlotStks();
        // A strip that draws too few items ends the loop after 1000 ticks with a short list, so
        // the caller's comparison fails and the test does not hang.
        for (int i = 0; i < 1000 && drawn.size() < count; ++i) {
            Ticks(strip, 1);
            const auto& now = strip.GetSlotStks();
            if (now == before) continue;
            // The rows move up under the newest: the highest slot that changed holds it.
            for (size_t s = CScrollCtrl::kSlots; s-- > 0;)
                if (now[s] != before[s]) {
                    // An empty slot that counts as the newest shows up as "-" and cannot pass for
                    // a code.
                    drawn.push_back(now[s] ? now[s]->GetCode() : "-");
                    break;
                }
            before = now;
        }
        return drawn;
    }
    StkHandle AddSelfSelected(const std::string& code, float last)
    {
        StkHandle stk = MakeTradedStk(code, last);
        selfSelected->AddStk(stk, true);
        return stk;
    }

    QTemporaryDir m_dir;
    std::string m_oldAppDir;
    // The fixed time makes the names of the news folders and the age of the trades the same on
    // every run.
    CFixedClock clock{LocalTime(2026, 3, 10, 12)};
    CTestImages images;
    CStkData store;
    CStkBlock* selfSelected = nullptr;
    CStkBlock* listBlock = nullptr;
    CRecordingHost host;
    std::unique_ptr<CScrollCtrl> m_strip;
    std::vector<std::string> charts;
    std::vector<std::string> opened;
};

// ---- what scrolls

TEST_F(TickerTest, LinesComeFromTheLatestNewsFolderItsSubFolderOrTheTextFile)
{
    // The text mixes "\r\n" and "\n", holds an empty line and has no line end after "last", so one
    // file covers each way a line can end. It is stored in code page 950, while the expected lines
    // are UTF-8.
    const std::string lines = WriteFile("lines.txt", Utf8ToCp950("第一行\r\nsecond\n\r\nlast"));
    struct Case {
        const char* name;
        int daysBack;  // -1: no news folder
        std::vector<std::string> entries;
        std::string subFolder;
        int msgType;
        std::string file;
        std::vector<std::string> expected;
    } cases[] = {
        {"no news folder", -1, {}, "", CScrollCtrl::kNews, "", {kTickerWelcome}},
        {"only a folder 21 days back", 21, {"old.txt"}, "", CScrollCtrl::kNews, "", {kTickerWelcome}},
        {"an empty folder of today", 0, {}, "", CScrollCtrl::kNews, "", {kTickerWelcome}},
        {"three days back: files, not folders", 3, {"b.txt", "a新聞.txt", "folder/"}, "", CScrollCtrl::kNews, "",
         {"a新聞.txt", "b.txt"}},
        {"the sub-folder", 0, {"day.txt", "台股/s1.txt", "台股/s2.txt"}, "台股", CScrollCtrl::kNews, "",
         {"s1.txt", "s2.txt"}},
        {"a sub-folder out of the day reads the day", 0, {"day.txt", "x/s1.txt"}, "../x", CScrollCtrl::kNews, "",
         {"day.txt"}},
        {"a sub-folder with a separator reads the day", 0, {"day.txt", "a/b/s.txt"}, "a/b", CScrollCtrl::kNews, "",
         {"day.txt"}},
        {"self-selected securities load the news too", 0, {"day.txt"}, "", CScrollCtrl::kStocks, "", {"day.txt"}},
        {"the text file's lines", 0, {"day.txt"}, "", CScrollCtrl::kFile, lines, {"第一行", "second", "", "last"}},
        {"an unreadable text file", 0, {"day.txt"}, "", CScrollCtrl::kFile, lines + ".gone", {}},
        {"a folder as the text file", 0, {"day.txt"}, "", CScrollCtrl::kFile, m_dir.path().toStdString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder found for one case would otherwise serve the next one too.
        ClearNews();
        // 21 days back is 20260217, one day before the oldest folder that is looked for, 20260218.
        if (c.daysBack >= 0) MakeNewsDay(c.daysBack, c.entries);
        g_Options.ScrollMsg.strSubTypeNews = c.subFolder;
        g_Options.ScrollMsg.strFileName = c.file;
        // The welcome line stands in for missing headlines only: a text file that cannot be read
        // gives no lines at all, which the last two cases expect.
        EXPECT_EQ(StartStrip(c.msgType, CScrollCtrl::kHorizontal).GetLines(), c.expected);
    }
}

// The folder of two days ago is the only one when the first strip starts. Today's folder, made
// afterwards, would win a new search, so "a.txt" in the second strip shows that no search was
// made.
TEST_F(TickerTest, TheNewsFolderIsFoundOnceForEveryTicker)
{
    const std::string day = MakeNewsDay(2, {"a.txt"});
    StartStrip(CScrollCtrl::kNews, CScrollCtrl::kHorizontal);
    // Compared as paths, because the found folder is written with '\' and the other with the
    // platform's own separators.
    EXPECT_EQ(fs::path(MapPath(CScrollCtrl::GetNewsFolder())), fs::path(day));
    MakeNewsDay(0, {"today.txt"});
    // Another ticker of the run keeps the folder found first.
    EXPECT_EQ(StartStrip(CScrollCtrl::kNews, CScrollCtrl::kHorizontal).GetLines(), std::vector<std::string>{"a.txt"});
}

// The band of the back buffer holds exactly the notice drawn where six pixels a tick put it.
TEST_F(TickerTest, AnEmptySelfSelectedBlockScrollsItsNotice)
{
    constexpr int kWidth = 400, kHeight = 40, kTicks = 10;
    const std::string notice = "自選股為空,無法顯示    ";
    CScrollCtrl& strip = StartStrip(CScrollCtrl::kStocks, CScrollCtrl::kHorizontal, kWidth, kHeight);
    Ticks(strip, kTicks);

    // The expected picture is built by hand: a background, with a band one character high in the
    // middle that holds the text.
    CCanvas expected(kWidth, kHeight, ChartColor(CLR_CHART_BACK));
    CFont* font = &CScrollWnd::TickerFont();
    expected.dc().SelectObject(font);
    const int charHeight = expected.dc().GetTextExtent("8").cy;
    // The band is twice as wide as the strip so that the notice, which starts inside the strip,
    // has room to run past its right edge; only the first kWidth pixels are copied.
    CCanvas band(kWidth * 2, charHeight, ChartColor(CLR_CHART_BACK));
    band.dc().SelectObject(font);
    band.dc().SetBkMode(TRANSPARENT);
    band.dc().SetTextColor(ChartColor(CLR_INFO_TEXT));
    // The text enters at the right edge and moves left: 400 - 6 * 10 puts it at 340.
    band.dc().TextOut(kWidth - CScrollCtrl::kHorizontalStep * kTicks, 0, notice);
    expected.dc().BitBlt(0, (kHeight - charHeight) / 2, kWidth, charHeight, &band.dc(), 0, 0, SRCCOPY);

    const QImage shown = strip.GetBackingImage()->copy(0, 0, kWidth, kHeight);
    SavePicture(shown, "ticker-empty-block");
    // Both pictures are brought to one format without alpha, so only their colours decide.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), expected.image().convertToFormat(QImage::Format_RGB32));
}

// An unreadable file leaves no line: icon 33 keeps coming with the empty text, each 20 pixels
// after the last (the next tick after it scrolled that far).
TEST_F(TickerTest, AnUnreadableFileKeepsIconsScrollingWithTheEmptyText)
{
    constexpr int kWidth = 300, kHeight = 40, kTicks = 13;
    // The name with ".missing" added has no file behind it.
    g_Options.ScrollMsg.strFileName = WriteFile("x", "") + ".missing";
    CScrollCtrl& strip = StartStrip(CScrollCtrl::kFile, CScrollCtrl::kHorizontal, kWidth, kHeight);
    Ticks(strip, kTicks);
    // Drawn at ticks 1, 5, 9 and 13 (20 pixels take four steps of 6).
    std::vector<int> expected;
    // An item has already moved one step at the end of the tick that draws it. After 13 ticks the
    // icons are at 300 - 6 * 13 = 222, then 246, 270 and 294.
    for (int drawn : {1, 5, 9, 13}) expected.push_back(kWidth - CScrollCtrl::kHorizontalStep * (kTicks - drawn + 1));
    // The icons start 24 pixels apart and are 16 wide, so background lies between them and each
    // gives a run of its own.
    EXPECT_EQ(RunStarts(*strip.GetBackingImage(), kLineIcon, true, kHeight / 2), expected);
    EXPECT_EQ(strip.GetSlotTexts()[1], "");
}

// Each tick moves the strip by its step; a new item starts on the tick after the last one
// scrolled its width + 20 (sideways) or its height + 3 (upwards).
TEST_F(TickerTest, TheStripMovesByItsStepAndTheNextItemFollowsTheLast)
{
    // The two titles differ in width, so sideways the gap between two items has to follow the item
    // just drawn and cannot be one fixed number of ticks.
    MakeNewsDay(0, {"a.txt", "bb 長一點的標題.txt"});
    CCanvas measure(10, 10);
    // Measured with the strip's own font; with another one the computed ticks would not match.
    measure.dc().SelectObject(&CScrollWnd::TickerFont());
    const int charHeight = measure.dc().GetTextExtent("8").cy;
    struct Case {
        int scrollType;
        int step;
    } cases[] = {{CScrollCtrl::kHorizontal, CScrollCtrl::kHorizontalStep}, {CScrollCtrl::kVertical, CScrollCtrl::kVerticalStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scrollType);
        const bool vertical = c.scrollType == CScrollCtrl::kVertical;
        constexpr int kWidth = 300, kHeight = 200;
        CScrollCtrl& strip = StartStrip(CScrollCtrl::kNews, c.scrollType, kWidth, kHeight);
        std::vector<int> drawnAt;
        // The first item is drawn on tick 1, and each later tick is derived from the one before
        // it.
        std::vector<int> expected{1};
        auto before = strip.GetSlotTexts();
        for (int tick = 1; tick <= 40; ++tick) {
            Ticks(strip, 1);
            // Neighbouring titles differ, so a new item is seen as a change in the slot texts.
            if (strip.GetSlotTexts() != before) drawnAt.push_back(tick);
            before = strip.GetSlotTexts();
            // The first item's icon, top left.
            const int moved = c.step * tick;
            const int x = vertical ? 3 : kWidth - moved;
            const int y = vertical ? kHeight + 3 - moved : (kHeight - charHeight) / 2;
            // Checked only while the icon's corner is inside the picture. Leaving out 0 keeps the
            // neighbour read below, at x - 1 or y - 1, inside as well.
            if (x > 0 && y > 0 && x < kWidth && y < kHeight) {
                const QImage& shown = *strip.GetBackingImage();
                EXPECT_EQ(PixelAt(shown, x, y), kLineIcon) << "tick " << tick;
                // The pixel just before the icon must have another colour: this pins the edge
                // itself, where the first check would also pass inside the icon.
                EXPECT_NE(PixelAt(shown, vertical ? x : x - 1, vertical ? y - 1 : y), kLineIcon) << "tick " << tick;
            }
        }
        const std::vector<std::string> titles = strip.GetLines();
        for (size_t n = 0; expected.back() <= 40; ++n) {
            // After the last title the strip starts again with the first.
            const std::string& title = titles[n % titles.size()];
            const int extent = vertical ? charHeight + 3 : measure.dc().GetTextExtent(title).cx + 20;
            // Rounded up to whole ticks: an extent of 20 at 6 pixels a tick takes (20 + 5) / 6 = 4
            // ticks, as 3 ticks move only 18.
            expected.push_back(expected.back() + (extent + c.step - 1) / c.step);
        }
        // The loop stops at the first tick beyond 40, which the strip was never run to.
        expected.pop_back();
        EXPECT_EQ(drawnAt, expected);
    }
}

// A security scrolls by as its picture, code, name and quote fields, each in its own colour and
// in that order.
TEST_F(TickerTest, ASecurityShowsItsCodeNameAndQuotesInTheirColours)
{
    StkHandle stk = AddSelfSelected("2330", 10.5f);
    stk->SetName("台積電");
    constexpr int kWidth = 600, kHeight = 40;
    CScrollCtrl& strip = StartStrip(CScrollCtrl::kStocks, CScrollCtrl::kHorizontal, kWidth, kHeight);
    // Enough ticks to bring the leading fields into view: the picture is then at 600 - 6 * 70 =
    // 180.
    Ticks(strip, 70);
    const QImage shown = strip.GetBackingImage()->copy(0, 0, kWidth, kHeight);
    SavePicture(shown, "ticker-security");
    // The leftmost column of each colour.
    auto firstColumn = [&shown](COLORREF color) {
        // Going column by column makes the first hit the leftmost one, so a second copy of the
        // security further right does not disturb the result.
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y)
                if (PixelAt(shown, x, y) == color) return x;
        return -1;
    };
    const int picture = firstColumn(kStockIcon);
    const int code = firstColumn(ChartColor(CLR_STK_CODE));
    const int name = firstColumn(ChartColor(CLR_STK_NAME));
    const int last = firstColumn(stk->GetFieldColor(7));
    EXPECT_EQ(picture, kWidth - CScrollCtrl::kHorizontalStep * 70);
    // A colour that is not found gives -1 and fails its comparison, so these lines also check that
    // each part is drawn at all.
    EXPECT_GT(code, picture);
    EXPECT_GT(name, code);
    EXPECT_GT(last, name);
}

TEST_F(TickerTest, TopMoversShowTheRisersThenTheFallersOfTheListBlock)
{
    // One security stands at 10.5 and the other at 9.7, which gives the list two different places
    // to sort them into.
    for (const auto& [code, last] : {std::pair{"UP", 10.5f}, {"DOWN", 9.7f}}) {
        StkHandle stk = MakeTradedStk(code, last);
        // The trade is dated an hour before the fixed clock, on the same day.
        stk->GetReport().time = LocalTime(2026, 3, 10, 11);
        listBlock->AddStk(stk, true);
    }
    CScrollCtrl& strip = StartStrip(CScrollCtrl::kMovers, CScrollCtrl::kVertical, 300, 300);
    // Both securities appear in both halves: UP, DOWN for the risers, then DOWN, UP for the
    // fallers. The fifth entry shows that the round begins again with UP.
    EXPECT_EQ(DrawnOrder(strip, 5), (std::vector<std::string>{"UP", "DOWN", "DOWN", "UP", "UP"}));
}

// ---- the window

TEST_F(TickerTest, ThePlacementKeepsTheWindowOnTheScreen)
{
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    struct Case {
        int width, height, left, top;
        CRect expected;  // empty height: the template's
    } cases[] = {
        {10, 60, 30, 40, CRect(30, 40, 30 + screen / 2, 0)},
        {300, 10, 30, 40, CRect(30, 40, 30 + screen / 2, 0)},
        {300, 60, screen - 100, 20, CRect(screen - 300, 20, screen, 80)},
        {screen + 200, 60, 50, 20, CRect(0, 20, screen, 80)},
        {300, 60, -50, -20, CRect(0, 0, 300, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.left << "," << c.top);
        // Starts each case from the defaults, so that nothing saved from the window of the case
        // before remains.
        g_Options.ScrollMsg = {};
        g_Options.ScrollMsg.nWndWidth = c.width;
        g_Options.ScrollMsg.nWndHeight = c.height;
        g_Options.ScrollMsg.nWndLeft = c.left;
        g_Options.ScrollMsg.nWndTop = c.top;
        CScrollWnd& wnd = OpenWindow();
        CRect rect;
        wnd.GetWindowRect(&rect);
        EXPECT_EQ(rect.left, c.expected.left);
        EXPECT_EQ(rect.top, c.expected.top);
        EXPECT_EQ(rect.right, c.expected.right);
        // A bottom of 0 marks the cases whose height comes from the template; the test does not
        // know that height and leaves it unchecked.
        if (c.expected.bottom) EXPECT_EQ(rect.bottom, c.expected.bottom);
        EXPECT_TRUE(wnd.GetExStyle() & WS_EX_TOPMOST);
        // Hides the window again; otherwise the next OpenWindow would close it and never apply the
        // new placement.
        RunTickerCommand();
    }
}

// The interval comes from the option file through the option store's load.
TEST_F(TickerTest, TheOptionFilesIntervalDrivesTheTimer)
{
    CRegistryStore registry;
    registry.Open(m_dir.path().toStdString());
    COptionSecrets secrets(registry);
    const std::string path = m_dir.path().toStdString() + "/Option.ini";
    // An interval of 30 is refused and replaced by 200, the same value a missing entry gives,
    // while 120 is taken as it is.
    for (const auto& [line, elapse] : {std::pair{"ScrollElapse=30\r\n", 200u}, {"", 200u}, {"ScrollElapse=120\r\n", 120u}}) {
        SCOPED_TRACE(line);
        WriteFile("Option.ini", std::string("[ScrollMsg]\r\nMsgType=1\r\n") + line);
        ASSERT_EQ(g_Options.Load(path, secrets, GetSystemMetrics(SM_CXSCREEN)), CSystemOptions::LoadResult::Loaded);
        CScrollWnd& wnd = OpenWindow();
        // The timer itself is asked, so the whole way from the file through the options and the
        // window to the strip is covered.
        EXPECT_EQ(::GetTimerElapse(wnd.GetTicker().GetSafeHwnd(), CScrollCtrl::kTimerId), elapse);
        RunTickerCommand();
    }
    // The load fills the whole option object, but TearDown puts back only its ScrollMsg part.
    g_Options.ResetToDefaults();
}

TEST_F(TickerTest, TheCommandTogglesTheWindowAndCheckMarkAndClosingTellsTheParent)
{
    EXPECT_FALSE(TickerChecked());
    CScrollWnd& wnd = OpenWindow();
    EXPECT_TRUE(TickerChecked());
    // bShow follows the window both ways, so the options hold its last state.
    EXPECT_EQ(g_Options.ScrollMsg.bShow, 1);
    EXPECT_TRUE(wnd.GetTicker().IsRunning());
    RunTickerCommand();
    // The reference is still good here: the command hides the window and does not destroy it.
    EXPECT_FALSE(wnd.IsShown());
    EXPECT_FALSE(TickerChecked());
    EXPECT_EQ(g_Options.ScrollMsg.bShow, 0);

    OpenWindow();
    // Closing from inside the window takes another path than the command: it posts a notice to the
    // host, which arrives only when the waiting messages are dispatched.
    wnd.SendMessage(WM_COMMAND, IDCANCEL, 0);
    ::DispatchWaitingMessages();
    // Exactly one notice is expected, so hiding the window by the command before must not have
    // posted one.
    EXPECT_EQ(host.notices, std::vector<WPARAM>{2});
}

TEST_F(TickerTest, ThePointerOverTheWindowPausesTheStripUntilItLeaves)
{
    CScrollWnd& wnd = OpenWindow();
    CScrollCtrl& ticker = wnd.GetTicker();
    const HWND strip = ticker.GetSafeHwnd();
    ASSERT_EQ(::GetTimerElapse(strip, CScrollCtrl::kTimerId), 200u);
    // The move goes to the strip and the leave further down to the window around it; the pause has
    // to work across the two.
    ticker.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 5));
    // An elapse of 0 means that the timer no longer exists, so the strip is halted and not merely
    // slowed.
    EXPECT_EQ(::GetTimerElapse(strip, CScrollCtrl::kTimerId), 0u);
    EXPECT_FALSE(ticker.IsRunning());
    // Paused is a state of its own: not running, but still ready, so it can go on without loading
    // its lines again.
    EXPECT_TRUE(ticker.IsReady());
    wnd.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(::GetTimerElapse(strip, CScrollCtrl::kTimerId), 200u);
    EXPECT_TRUE(ticker.IsRunning());
}

TEST_F(TickerTest, ARightClickOffersSettingsAndCloseAndCloseHidesTheWindow)
{
    CScrollWnd& wnd = OpenWindow();
    std::vector<std::string> texts;
    // Set before the click, so that it runs while the menu is open. The lambda reads the entries,
    // chooses the closing one and takes the menu down.
    QTimer::singleShot(0, [&texts] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu texts stays empty, and the comparison after the click fails.
        if (!popup) return;
        QAction* close = nullptr;
        for (QAction* action : popup->actions()) {
            texts.push_back(action->text().toStdString());
            if (action->text() == QString::fromUtf8("關閉")) close = action;
        }
        if (close) close->trigger();
        popup->close();
    });
    wnd.GetTicker().SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(20, 5));
    // The menu's choice may still be waiting as a message; the limit of 20 rounds keeps a window
    // that does not close from hanging the test.
    for (int i = 0; i < 20 && wnd.IsShown(); ++i) ::DispatchWaitingMessages();
    EXPECT_EQ(texts, (std::vector<std::string>{"設定", "關閉"}));
    EXPECT_FALSE(wnd.IsShown());
    EXPECT_EQ(g_Options.ScrollMsg.bShow, 0);
}

// OK writes the values and resizes the window; a value out of its range keeps the dialog open
// with its message, and nothing changes.
TEST_F(TickerTest, TheSettingsDialogAppliesValidValuesOnly)
{
    struct Case {
        const char* elapse;
        const char* height;
        bool applied;
    } cases[] = {{"300", "120", true}, {"30", "120", false}, {"300", "500", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapse << " ms, " << c.height << " high");
        g_Options.ScrollMsg = {};
        g_Options.ScrollMsg.nWndWidth = 300;
        g_Options.ScrollMsg.nWndHeight = 60;
        CScrollWnd& wnd = OpenWindow();
        // Calls recorded while the case before ran would otherwise be taken for this one's
        // message.
        GetRecordingUiSink().Clear();
        // The hook is in place before the command, because the dialog is modal and has to be
        // filled in while the command is still running.
        wtest::CModalHookScope hook([&c](CDialog& dlg) {
            dlg.SetDlgItemText(IDC_SCROLL_ELAPSE, c.elapse);
            dlg.CheckRadioButton(IDC_SCROLL_KIND_NEWS, IDC_SCROLL_KIND_MOVERS, IDC_SCROLL_KIND_MOVERS);
            dlg.CheckRadioButton(IDC_SCROLL_HORIZONTAL, IDC_SCROLL_VERTICAL, IDC_SCROLL_VERTICAL);
            dlg.SetDlgItemText(IDC_SCROLL_LENGTH, "250");
            dlg.SetDlgItemText(IDC_SCROLL_HEIGHT, c.height);
            dlg.SetDlgItemText(IDC_SCROLL_NEWS_SUB, "台股");
            dlg.SendMessage(WM_COMMAND, IDOK, 0);
        });
        wnd.SendMessage(WM_COMMAND, ID_SCROLL_SETTINGS, 0);
        const tagSCROLL_MSG_OPTIONS& options = g_Options.ScrollMsg;
        EXPECT_EQ(options.nScrollElapse, c.applied ? 300 : 200);
        EXPECT_EQ(options.nMsgType, c.applied ? CScrollCtrl::kMovers : CScrollCtrl::kNews);
        EXPECT_EQ(options.nScrollType, c.applied ? CScrollCtrl::kVertical : CScrollCtrl::kHorizontal);
        EXPECT_EQ(options.strSubTypeNews, c.applied ? "台股" : "");
        // Accepted values leave no recorded call; refused ones must leave at least the message.
        EXPECT_EQ(GetRecordingUiSink().Calls().empty(), c.applied);
        CRect rect;
        wnd.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), c.applied ? 250 : 300);
        EXPECT_EQ(rect.Height(), c.applied ? 120 : 60);
        // The new interval has to reach the running timer at once, without closing and opening the
        // window.
        EXPECT_EQ(::GetTimerElapse(wnd.GetTicker().GetSafeHwnd(), CScrollCtrl::kTimerId), c.applied ? 300u : 200u);
        RunTickerCommand();
    }
}

TEST_F(TickerTest, ChoosingATextFileFillsItsFieldAndOkKeepsIt)
{
    const std::string file = WriteFile("頭條.txt", "one\r\n");
    CScrollWnd& wnd = OpenWindow();
    std::string field;
    // Called for two dialogs, one inside the other: first for the settings, whose browse button
    // opens the file chooser, then for the chooser. The chooser's call returns first, after which
    // the settings' call reads the field that was filled.
    wtest::CModalHookScope hook([&](CDialog& dlg) {
        if (auto* chooser = dynamic_cast<CCommonDialog*>(&dlg)) {
            auto* files = static_cast<QFileDialog*>(chooser->GetChooser());
            files->setDirectory(m_dir.path());
            // The line edit is looked up by the object name it has in Qt's own file dialog.
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8("頭條.txt"));
            // accept is protected in QFileDialog but public in QDialog; as it is virtual, the call
            // still runs the file dialog's version.
            static_cast<QDialog*>(files)->accept();
            return;
        }
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SCROLL_BROWSE, BN_CLICKED), 0);
        dlg.GetDlgItemText(IDC_SCROLL_FILE, field);
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
    });
    wnd.SendMessage(WM_COMMAND, ID_SCROLL_SETTINGS, 0);
    // Compared as paths since the separators may differ. The option below must hold the field's
    // text exactly.
    EXPECT_EQ(fs::path(field), fs::path(file));
    EXPECT_EQ(g_Options.ScrollMsg.strFileName, field);
}

// ---- double clicks

TEST_F(TickerTest, ADoubleClickOnASecurityRowOpensItsChart)
{
    // Three different codes make a hit on the wrong row visible as a wrong chart.
    for (const char* code : {"S1", "S2", "S3"}) AddSelfSelected(code, 10.5f);
    g_Options.ScrollMsg.nMsgType = CScrollCtrl::kStocks;
    g_Options.ScrollMsg.nScrollType = CScrollCtrl::kVertical;
    g_Options.ScrollMsg.nWndWidth = 400;
    g_Options.ScrollMsg.nWndHeight = 200;
    CScrollWnd& wnd = OpenWindow();
    CScrollCtrl& ticker = wnd.GetTicker();
    CFont big;
    // The row height then depends on the text and not on the icon, which is what the step computed
    // below assumes.
    big.CreatePointFont(180, "細明體");  // rows taller than the 16-pixel icons
    ticker.SetTickerFont(&big);
    const std::vector<std::string> drawn = DrawnOrder(ticker, 8);
    // Up to the tick before the next item: the newest has come in.
    CCanvas measure(10, 10);
    measure.dc().SelectObject(&big);
    const int step = measure.dc().GetTextExtent("8").cy + 3;
    // The next item is due after the row height divided by the step, rounded up. One tick less
    // leaves the newest row as far in as it gets before another follows.
    Ticks(ticker, (step + CScrollCtrl::kVerticalStep - 1) / CScrollCtrl::kVerticalStep - 1);
    CRect client;
    ticker.GetClientRect(&client);
    // The icons' tops, oldest visible first: the newest is the bottom one.
    std::vector<int> tops = RunStarts(*ticker.GetBackingImage(), kStockIcon, false, 5 + 8);
    // A run that starts at 0 may belong to an icon whose real top is above the strip, so the
    // middle of its row cannot be told from it.
    if (!tops.empty() && tops.front() == 0) tops.erase(tops.begin());  // cut off at the top
    while (!tops.empty() && tops.back() + 8 >= client.bottom) tops.pop_back();  // still coming in
    ASSERT_GE(tops.size(), 2u);
    ASSERT_GE(drawn.size(), 3u);
    std::vector<std::string> expected;
    for (size_t i = 0; i < tops.size(); ++i) {
        const int y = tops[i] + 8;
        ticker.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(40, y));
        // The visible rows are the last ones drawn: with 8 drawn and 5 rows visible, the top row
        // is drawn[3] and the bottom one drawn[7].
        expected.push_back(drawn[drawn.size() - tops.size() + i]);
    }
    EXPECT_EQ(charts, expected);
}

// More rows than slots: the rows are capped at the slots and no click reads past them.
TEST_F(TickerTest, ATallVerticalStripKeepsItsRowsWithinTheSlots)
{
    for (const char* code : {"S1", "S2", "S3"}) AddSelfSelected(code, 10.5f);
    CFont tiny;
    LOGFONT lf{};
    // A negative height asks for characters 6 pixels high, so many more rows fit into the 1200
    // pixels.
    lf.lfHeight = -6;
    std::strcpy(lf.lfFaceName, "細明體");
    tiny.CreateFontIndirect(&lf);
    CScrollCtrl& strip = StartStrip(CScrollCtrl::kStocks, CScrollCtrl::kVertical, 300, 1200, &tiny);
    Ticks(strip, 600);
    // The last slot is in use, so the clicks below really meet a full set of slots.
    EXPECT_TRUE(strip.GetSlotStks()[CScrollCtrl::kSlots - 1]);
    // Every pixel row is clicked, including those above the topmost row that a slot can hold.
    for (int y = 0; y < 1200; ++y) strip.OnDblClickItem(CPoint(10, y));
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(charts.empty());
    for (const std::string& code : charts) EXPECT_TRUE(code == "S1" || code == "S2" || code == "S3") << code;
}

TEST_F(TickerTest, ADoubleClickOpensOnlyAPlainTextFile)
{
    const std::string folder = m_dir.path().toStdString();
    // The capital ending shows that the case of ".txt" does not matter.
    const std::string plain = WriteFile("notes.TXT", "one\r\n");
    const std::string program = WriteFile("run.txt", "#!/bin/sh\n");
    // The name alone would pass; the owner's execute bit is what has to stop this file.
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    const std::string script = WriteFile("start.sh", "echo\n");
    // A folder with the right ending, to show that the name is not enough.
    fs::create_directories(folder + "/folder.txt");
    struct Case {
        std::string file;
        bool opens;
    } cases[] = {{plain, true}, {program, false}, {script, false}, {folder + "/folder.txt", false},
                 {folder + "/gone.txt", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        opened.clear();
        g_Options.ScrollMsg.strFileName = c.file;
        CScrollCtrl& strip = StartStrip(CScrollCtrl::kFile, CScrollCtrl::kHorizontal);
        Ticks(strip, 40);
        // After 40 ticks the first line starts at 400 - 6 * 40 = 160. The click at 10 is left of
        // it and still opens the file: for this kind of content the place does not matter.
        strip.OnDblClickItem(CPoint(10, 20));
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.file} : std::vector<std::string>{});
    }
}

TEST_F(TickerTest, ADoubleClickOnAHeadlineGoesToTheNewsWindowWhenThereIsOne)
{
    const std::string day = MakeNewsDay(0, {"台股/頭條.txt"});
    g_Options.ScrollMsg.strSubTypeNews = "台股";
    CScrollCtrl& strip = StartStrip(CScrollCtrl::kNews, CScrollCtrl::kHorizontal);
    Ticks(strip, 40);  // two headlines drawn: the older one is left of the newest
    strip.OnDblClickItem(CPoint(10, 20));  // no news window: nothing happens
    std::vector<std::pair<std::string, std::string>> shown;
    SetNewsItemEntry([&shown](const std::string& folder, const std::string& title) { shown.emplace_back(folder, title); });
    // The same click again, now with a receiver: one entry in shown means that the click before it
    // was dropped and not kept for later.
    strip.OnDblClickItem(CPoint(10, 20));
    ASSERT_EQ(shown.size(), 1u);
    // The folder passed on includes the sub-folder, so folder and title together name the file.
    EXPECT_EQ(fs::path(MapPath(shown[0].first)), fs::path(day) / "台股");
    EXPECT_EQ(shown[0].second, "頭條.txt");
}

}  // namespace
