#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <set>
#include <string>

#include "UiTestSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ImageGrab.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_LIST = 1701;
constexpr COLORREF kRowBack = RGB(0, 0, 128);
constexpr COLORREF kRowText = RGB(255, 255, 0);

// The list's parent: answers the list's questions and keeps what it was told.
class CListHost : public CWnd {
public:
    std::set<int> asked;       // rows whose text was asked for
    int customRow = -1;        // the row painted in the program's colours
    std::vector<UINT> codes;   // notifications, in order
    std::vector<int> changedItems;

protected:
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
    {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
        asked.insert(info->item.iItem);
        if ((info->item.mask & LVIF_TEXT) != 0) {
            const std::string text = std::to_string(info->item.iItem) + ":" + std::to_string(info->item.iSubItem);
            std::snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", text.c_str());
        }
    }
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
            *pResult = CDRF_NOTIFYITEMDRAW;
        } else if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && static_cast<int>(cd->nmcd.dwItemSpec) == customRow) {
            cd->clrText = kRowText;
            cd->clrTextBk = kRowBack;
            *pResult = CDRF_DODEFAULT;
        }
    }
    void OnItemChanged(NMHDR* pNMHDR, LRESULT*)
    {
        changedItems.push_back(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem);
        codes.push_back(LVN_ITEMCHANGED);
    }
    void OnClick(NMHDR*, LRESULT*) { codes.push_back(NM_CLICK); }
    void OnDblClk(NMHDR*, LRESULT*) { codes.push_back(NM_DBLCLK); }
    void OnColumnClick(NMHDR*, LRESULT*) { codes.push_back(LVN_COLUMNCLICK); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListHost, CWnd)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_LIST, OnCustomDraw)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnItemChanged)
    ON_NOTIFY(NM_CLICK, IDC_LIST, OnClick)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnDblClk)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_LIST, OnColumnClick)
END_MESSAGE_MAP()

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 420, 320), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS,
                                CRect(0, 0, 400, 300), &host, IDC_LIST));
        list.InsertColumn(0, "代碼", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "名稱", LVCFMT_RIGHT, 120);
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        uitest::Settle();
    }

    CListHost host;
    CListCtrl list;
};

TEST_F(ListCtrlTest, VirtualListOfManyRowsAsksOnlyForVisibleRows)
{
    list.SetItemCountEx(100000);
    EXPECT_EQ(list.GetItemCount(), 100000);
    list.UpdateWindow();
    const int perPage = list.GetCountPerPage();
    ASSERT_GT(perPage, 3);
    ASSERT_FALSE(host.asked.empty());
    EXPECT_LE(static_cast<int>(host.asked.size()), perPage + 1);
    EXPECT_LE(*host.asked.rbegin(), perPage);

    // Scrolling to the end asks for the last page only.
    host.asked.clear();
    list.EnsureVisible(99999, FALSE);
    list.UpdateWindow();
    ASSERT_FALSE(host.asked.empty());
    EXPECT_GE(*host.asked.begin(), 99999 - perPage);
    EXPECT_EQ(*host.asked.rbegin(), 99999);
    EXPECT_EQ(list.GetTopIndex(), 100000 - perPage);
    EXPECT_EQ(list.GetItemText(12345, 1), "12345:1");
}

TEST_F(ListCtrlTest, CustomDrawnRowIsPaintedInTheProgramsColours)
{
    list.SetItemCountEx(20);
    host.customRow = 2;
    list.UpdateWindow();
    CRect row;
    ASSERT_TRUE(list.GetItemRect(2, &row, LVIR_BOUNDS));
    const QImage* image = list.GetBackingImage();
    ASSERT_NE(image, nullptr);
    uitest::CGrabDir dir;
    CImageGrab::SavePng(*image, dir.Path(), "customdraw");
    // The row's background is the program's; its neighbours keep the list's.
    const QRgb inside = image->pixel(row.left + 2, row.top + 1);
    EXPECT_EQ(qRed(inside), GetRValue(kRowBack));
    EXPECT_EQ(qGreen(inside), GetGValue(kRowBack));
    EXPECT_EQ(qBlue(inside), GetBValue(kRowBack));
    const QRgb above = image->pixel(row.left + 2, row.top - 2);
    EXPECT_EQ(qRgb(qRed(above), qGreen(above), qBlue(above)), qRgb(255, 255, 255));
    // Some pixels of the row carry the program's text colour.
    bool textColoured = false;
    for (int x = row.left; x < row.left + 120 && !textColoured; ++x) {
        for (int y = row.top; y < row.bottom; ++y) {
            const QRgb p = image->pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 60)
                textColoured = true;
        }
    }
    EXPECT_TRUE(textColoured);
}

TEST_F(ListCtrlTest, ClicksSelectAndNotify)
{
    list.SetItemCountEx(10);
    list.UpdateWindow();
    CRect row;
    ASSERT_TRUE(list.GetItemRect(3, &row, LVIR_BOUNDS));
    const QPoint at(row.left + 10, row.top + 2);
    QWidget* client = list.GetClientWidget();
    uitest::SendMouse(client, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    uitest::SendMouse(client, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(list.GetItemState(3, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    ASSERT_FALSE(host.codes.empty());
    EXPECT_EQ(host.codes.back(), NM_CLICK);
    EXPECT_NE(std::find(host.changedItems.begin(), host.changedItems.end(), 3), host.changedItems.end());
    POSITION pos = list.GetFirstSelectedItemPosition();
    EXPECT_EQ(list.GetNextSelectedItem(pos), 3);
    EXPECT_EQ(pos, nullptr);
}

}  // namespace

TEST_F(ListCtrlTest, HeaderItemsCarryTheColumnsSubItem)
{
    LVCOLUMN column{LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM, 0, 60, const_cast<char*>("漲幅"), 0, 14, 0, 0};
    ASSERT_EQ(list.InsertColumn(1, &column), 1);
    CHeaderCtrl* header = list.GetHeaderCtrl();
    HDITEM item{HDI_LPARAM, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
    ASSERT_TRUE(header->GetItem(1, &item));
    EXPECT_EQ(item.lParam, 14);
    column.mask = LVCF_SUBITEM;
    column.iSubItem = 40;
    ASSERT_TRUE(list.SetColumn(1, &column));
    ASSERT_TRUE(header->GetItem(1, &item));
    EXPECT_EQ(item.lParam, 40);
}

// A column sized to its texts holds the widest of them; the first column's texts stand right of
// the rows' images, so it takes their room too.
TEST_F(ListCtrlTest, AColumnSizedToItsTextsMakesRoomForTheRowImages)
{
    list.SetItemCount(5);
    list.SetColumnWidth(1, LVSCW_AUTOSIZE);
    list.SetColumnWidth(0, LVSCW_AUTOSIZE);
    const int plain = list.GetColumnWidth(0);
    EXPECT_NEAR(plain, list.GetColumnWidth(1), 2) << "texts about as wide: \"4:0\" and \"4:1\"";
    QImage strip(16, 16, QImage::Format_RGB32);
    strip.fill(qRgb(0, 128, 0));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromImage(strip));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    ASSERT_EQ(images.Add(&bitmap, RGB(255, 0, 255)), 0);
    list.SetImageList(&images, LVSIL_SMALL);
    list.SetColumnWidth(0, LVSCW_AUTOSIZE);
    list.SetColumnWidth(1, LVSCW_AUTOSIZE);
    EXPECT_EQ(list.GetColumnWidth(0), plain + 18);
    list.SetImageList(nullptr, LVSIL_SMALL);
}
