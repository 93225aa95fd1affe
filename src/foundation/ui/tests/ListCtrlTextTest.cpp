/*
 * Runs the text and centring functions on a real report-style list with two columns inside a host
 * window. The fixture builds both windows anew for each test, and the tests add their own rows.
 * Expected texts are written out in full, so a change of separator, line end or cell limit shows
 * here.
 */
#include "foundation/ui/ListCtrlText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_LIST = 1701;

class ListCtrlTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 420, 420), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 400), &host, IDC_LIST));
        list.InsertColumn(0, "代碼", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "名稱", LVCFMT_LEFT, 120);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        // Carries out the deletions Qt has put off, so that none is left over for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void AddRow(const char* code, const char* name)
    {
        // Inserting at the current count appends; the second cell needs the returned row index.
        const int row = list.InsertItem(list.GetItemCount(), code);
        list.SetItemText(row, 1, name);
    }

    CWnd host;
    CListCtrl list;
};

TEST_F(ListCtrlTextTest, CaptionsAloneAreOneLine)
{
    std::string text = "前文\r\n";
    ListCtrlToTextEx(&list, text);
    EXPECT_EQ(text, "前文\r\n代碼\t名稱\t\r\n");
}

TEST_F(ListCtrlTextTest, RowsFollowTheCaptionsAndLongCellsAreCut)
{
    AddRow("1101", "台泥");
    std::string longName;
    for (int i = 0; i < 70; ++i)
        longName += "台";
    AddRow("2330", longName.c_str());
    std::string cut;
    for (int i = 0; i < 63; ++i)  // 126 of the 127 bytes a cell keeps (two a character)
        cut += "台";
    EXPECT_EQ(ListCtrlToText(&list), "代碼\t名稱\t\r\n1101\t台泥\t\r\n2330\t" + cut + "\t\r\n");
}

TEST_F(ListCtrlTextTest, TheBufferFormAppendsOnlyWhatFits)
{
    AddRow("1101", "台泥");
    const std::string whole = "X" + ListCtrlToText(&list);
    // One byte is used by the X, so the free space is one more than the added text, just enough
    // for its zero. In the smaller buffer below the two are equal, which is refused.
    std::string buffer(whole.size() + 1, '\0');  // just room for the text and its zero
    buffer[0] = 'X';
    EXPECT_TRUE(ListCtrlToText(&list, buffer.data(), buffer.size()));
    EXPECT_STREQ(buffer.c_str(), whole.c_str());

    std::string small(whole.size(), '\0');  // one byte short
    small[0] = 'X';
    EXPECT_FALSE(ListCtrlToText(&list, small.data(), small.size()));
    EXPECT_STREQ(small.c_str(), "X");
    char full[4] = {'a', 'b', 'c', 'd'};  // no terminator within its size
    EXPECT_FALSE(ListCtrlToText(&list, full, sizeof(full)));
}

TEST_F(ListCtrlTextTest, CenterItemPutsTheRowInTheMiddleOfThePage)
{
    for (int i = 0; i < 100; ++i)
        AddRow(std::to_string(i).c_str(), "");
    CRect row, window, client;
    ASSERT_TRUE(list.GetItemRect(0, &row, LVIR_BOUNDS));
    list.GetWindowRect(&window);
    list.GetClientRect(&client);
    // Twenty whole rows below the header.
    list.MoveWindow(0, 0, 400, window.Height() - client.Height() + row.top + 20 * row.Height());
    ASSERT_EQ(list.GetCountPerPage(), 20);
    struct Case { int item; int top; };
    // The cases share one list, so each starts from the previous scroll position. Item 95 asks for
    // rows 85 and 99, the latter clamped to the last row, giving top 80; item 3 asks for row 0 and
    // then row 13, already visible.
    for (const Case c : {Case{50, 41}, Case{95, 80}, Case{3, 0}, Case{0, 0}, Case{99, 80}}) {
        ListCtrlCenterItem(&list, c.item);
        EXPECT_EQ(list.GetTopIndex(), c.top) << c.item;
    }
}

}  // namespace
