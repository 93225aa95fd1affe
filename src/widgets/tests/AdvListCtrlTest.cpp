/*
 * Checks how the list keeps its column layout in the profile store and how it handles the check
 * box of each row. Layout tests save from one list and load into another, or write the stored
 * strings by hand, so the stored text is the only link between them. Check tests send the parent
 * the notifications a list control would send. The fixture deletes the whole settings key before
 * and after each test, so no layout leaks from one to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ImageList.h"
#include "platform/sys/ProfileStore.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/IconApi.h"
#include "res/WidgetPictures.h"
#include "widgets/AdvListCtrl.h"

namespace {

// This id also ends up in the settings section name, so the literal 1001_ in the expected paths
// must change along with it.
constexpr UINT IDC_LIST = 1001;

// A top-level window holding a list of the given column widths, shown in the given order.
class CListHost {
public:
    explicit CListHost(const std::vector<int>& widths, const std::vector<int>& order = {}, CWnd* pPage = nullptr)
        : host(0)
    {
        // With a page given, the list becomes a child of it and host stays unused.
        CWnd* pParent = pPage != nullptr ? pPage : &host;
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), pParent, IDC_LIST);
        for (size_t i = 0; i < widths.size(); ++i)
            list.InsertColumn(static_cast<int>(i), ("欄" + std::to_string(i)).c_str(), LVCFMT_LEFT, widths[i]);
        if (!order.empty())
            list.SetColumnOrderArray(static_cast<int>(order.size()), const_cast<int*>(order.data()));
    }
    std::vector<int> Widths()
    {
        std::vector<int> widths;
        for (int i = 0; i < list.GetHeaderCtrl()->GetItemCount(); ++i)
            widths.push_back(list.GetColumnWidth(i));
        return widths;
    }
    std::vector<int> Order()
    {
        std::vector<int> order(static_cast<size_t>(list.GetHeaderCtrl()->GetItemCount()));
        list.GetColumnOrderArray(order.data(), static_cast<int>(order.size()));
        return order;
    }

    // Declared before the list, so it outlives it on destruction.
    wtest::CRecordingWnd host;
    CAdvListCtrl list;
};

// The default "(none)" tells an entry that was never written from one that was stored.
std::string Stored(const std::string& entry, const std::string& section = "NewFrameSettings\\CAdvListCtrl\\1001_")
{
    return GetProfileString(section, entry, "(none)");
}

class AdvListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override { CRegistryStore::CurrentUser().DeleteKey("NewFrameSettings"); }
    void TearDown() override { CRegistryStore::CurrentUser().DeleteKey("NewFrameSettings"); }
};

}  // namespace

TEST_F(AdvListCtrlTest, TheLayoutIsSavedAsNumbersAndComesBack)
{
    {
        CListHost arranged({80, 60, 100}, {0, 2, 1});
        EXPECT_TRUE(arranged.list.SaveColumnSettings());
    }
    EXPECT_EQ(Stored("columnCount"), "3");
    // Each number is written with a space in front, including the first.
    EXPECT_EQ(Stored("columnWidth"), " 80 60 100");
    // The entry lists column indices from left to right: column 2 stands before column 1.
    EXPECT_EQ(Stored("columnOrder"), " 0 2 1");
    CListHost fresh({50, 50, 50});
    EXPECT_TRUE(fresh.list.LoadColumnSettings());
    EXPECT_EQ(fresh.Widths(), (std::vector<int>{80, 60, 100}));
    EXPECT_EQ(fresh.Order(), (std::vector<int>{0, 2, 1}));
}

TEST_F(AdvListCtrlTest, OnlyALayoutOfTheSameColumnCountIsTaken)
{
    CListHost none({});
    // A list without columns reports success but writes nothing, so an earlier layout would not be
    // overwritten.
    EXPECT_TRUE(none.list.SaveColumnSettings());
    EXPECT_EQ(Stored("columnCount"), "(none)");

    CListHost five({10, 20, 30, 40, 50});
    five.list.SaveColumnSettings();
    CListHost six({60, 60, 60, 60, 60, 60});
    // Five columns are stored and six are present, so the load is refused and the widths stay at
    // 60.
    EXPECT_FALSE(six.list.LoadColumnSettings());
    EXPECT_EQ(six.Widths(), std::vector<int>(6, 60));
    six.list.SaveColumnSettings();
    EXPECT_EQ(Stored("columnCount"), "6");
    EXPECT_EQ(Stored("columnWidth"), " 60 60 60 60 60 60");
}

TEST_F(AdvListCtrlTest, AShortOrDamagedLayoutKeepsTheDefaultsForTheRest)
{
    const std::string section = "NewFrameSettings\\CAdvListCtrl\\1001_";
    WriteProfileString(section, "columnCount", "3");
    // One width for three columns: the first becomes 90, while 50 and 60 remain.
    WriteProfileString(section, "columnWidth", " 90");
    // Column 2 occurs three times and columns 0 and 1 are missing, so the order is ignored
    // although the load as a whole succeeds.
    WriteProfileString(section, "columnOrder", " 2 2 2");  // no arrangement of the columns
    CListHost list({40, 50, 60});
    EXPECT_TRUE(list.list.LoadColumnSettings());
    EXPECT_EQ(list.Widths(), (std::vector<int>{90, 50, 60}));
    EXPECT_EQ(list.Order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(AdvListCtrlTest, TheSectionFollowsTheChildWindowsAroundTheList)
{
    CListHost direct({50});
    EXPECT_EQ(direct.list.GetSettingsSection(), "NewFrameSettings\\CAdvListCtrl\\1001_");
    wtest::CRecordingWnd top(0);
    wtest::CRecordingWnd page(0, &top);  // a child page with id 0
    CListHost nested({50}, {}, &page);
    // The ids of the child windows from the outside in are joined by underscores. The top-level
    // window adds nothing, so page 0 and list 1001 give 0_1001_.
    EXPECT_EQ(nested.list.GetSettingsSection(), "NewFrameSettings\\CAdvListCtrl\\0_1001_");
}

TEST_F(AdvListCtrlTest, AClickInFrontOfARowTogglesItsOwnCheck)
{
    CListHost list({100, 100});
    CBitmap states;
    ASSERT_TRUE(AfxLoadBitmap(&states, IDB_BUTTON_OK));
    CImageList stateImages;
    stateImages.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
    stateImages.Add(&states, RGB(255, 0, 255));
    // State images make the list reserve room in front of the label, which is where the box lies
    // that the clicks aim at.
    list.list.SetImageList(&stateImages, LVSIL_STATE);
    for (int i = 0; i < 10; ++i)
        list.list.InsertItem(i, LPSTR_TEXTCALLBACK);
    const auto click = [&](int row, int x, int subItem) {
        CRect bounds;
        list.list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        NMITEMACTIVATE nm{};
        nm.hdr = NMHDR{list.list.GetSafeHwnd(), IDC_LIST, NM_CLICK};
        nm.iItem = row;
        nm.iSubItem = subItem;
        nm.ptAction = POINT{x, bounds.CenterPoint().y};
        // Goes to the parent, as the control's own notification would, not to the list itself.
        list.host.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&nm));
    };
    CRect label;
    list.list.GetItemRect(7, &label, LVIR_LABEL);
    click(7, label.left + 5, 0);  // on its label: nothing
    // The first column is 100 wide, so x = 120 falls into the second.
    click(7, 120, 1);             // another column: nothing
    EXPECT_EQ(list.list.GetCheck(7), 0);
    click(7, 2, 0);  // the box in front
    // Goes through all ten rows to show that the click touched no neighbour.
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(list.list.GetCheck(row), row == 7 ? 1 : 0) << row;
    EXPECT_EQ(list.list.GetLastClickedItem(), 7);
    click(7, 2, 0);
    EXPECT_EQ(list.list.GetCheck(7), 0);
}

TEST_F(AdvListCtrlTest, DisplayRequestsAreAnsweredWithTheCheck)
{
    CListHost list({100});
    // No row has been inserted here: the check is kept by row number, apart from the list's items.
    list.list.SetCheck(3, 1);
    const auto ask = [&](UINT mask, int row) {
        NMLVDISPINFO info{};
        info.hdr = NMHDR{list.list.GetSafeHwnd(), IDC_LIST, LVN_GETDISPINFO};
        info.item.mask = mask;
        info.item.iItem = row;
        // An arbitrary starting value that reveals whether the handler wrote to the state.
        info.item.state = 0x5A;
        list.host.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&info));
        return info.item;
    };
    const LVITEM text = ask(LVIF_TEXT, 3);
    EXPECT_EQ(text.mask, LVIF_TEXT);
    EXPECT_EQ(text.state, 0x5Au);  // a text request leaves the state alone
    const LVITEM image = ask(LVIF_IMAGE, 3);
    // An image request is answered with the state instead, so the returned mask names text and
    // state and no longer the image.
    EXPECT_EQ(image.mask, LVIF_TEXT | LVIF_STATE);
    EXPECT_EQ(image.stateMask, LVIS_STATEIMAGEMASK);
    // The state image index sits in bits 12 to 15 and counts from 1: 0x2000 is image 2, checked,
    // and 0x1000 is image 1, unchecked.
    EXPECT_EQ(image.state, 0x2000u);
    EXPECT_EQ(ask(LVIF_STATE, 4).state, 0x1000u);
}
