/*
 * Drives the security picker through its tree and list and checks what it gives back for one
 * choice and for several. The block chosen in the tree fills the list, the rows chosen there
 * become the answer, and the way the window closes decides whether it counts. Expected values come
 * from the store's own block, so a list row and an index into stocks name the same security.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PickerDriver.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

using settest::ChooseInTree;
using settest::ChooseRows;
using settest::Click;
using settest::Codes;
using settest::ListOf;
using settest::RunModal;

class SeleStkDlgTest : public ::testing::Test {
protected:
    CBlockStore store;
    // Must stay declared after store, because members are initialised in order and this one reads
    // it.
    const StkArray stocks = store.Block("上市", "股票")->GetStks();
};

TEST_F(SeleStkDlgTest, TheListFollowsTheTree)
{
    ASSERT_GE(stocks.size(), 3u);
    CSeleStkDlg dlg;
    std::vector<std::vector<std::string>> shown;
    RunModal(dlg, [&](CDialog& d) {
        for (const char* path : {"上市/股票", "分類板塊/觀察/半導體", "上市", "自選股/自選一"}) {
            ChooseInTree(d, path);
            shown.push_back(Codes(ListOf(d).GetStks()));
        }
        // The last path is a block without securities, so no rows of the earlier blocks may be
        // left in the control.
        EXPECT_EQ(ListOf(d).GetItemCount(), 0);
    });
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{Codes(stocks), {"2330"}, {}, {}}));
}

TEST_F(SeleStkDlgTest, OneSecurityOrNone)
{
    struct Case {
        const char* name;
        std::function<void(CDialog&)> work;
        INT_PTR result;
        int chosen;  // row of "上市/股票", -1 for none
    };
    const Case cases[] = {
        {"chosen", [](CDialog& d) { ChooseInTree(d, "上市/股票"); ChooseRows(ListOf(d), {1}); Click(d, IDOK); }, IDOK, 1},
        {"cancelled", [](CDialog& d) { ChooseInTree(d, "上市/股票"); ChooseRows(ListOf(d), {1}); Click(d, IDCANCEL); },
         IDCANCEL, -1},
        {"nothing chosen", [](CDialog& d) { ChooseInTree(d, "上市/股票"); Click(d, IDOK); }, IDOK, -1},
        {"double click", [](CDialog& d) {
             ChooseInTree(d, "上市/股票");
             CRect rect;
             // Aims at the middle of row 2, so the click lands there whatever the row height. It
             // has to choose the row and close with IDOK, as no button is clicked.
             ListOf(d).GetItemRect(2, &rect, LVIR_BOUNDS);
             ListOf(d).SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
         }, IDOK, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSeleStkDlg dlg(CSeleStkDlg::kOne);
        EXPECT_EQ(RunModal(dlg, c.work), c.result);
        EXPECT_EQ(dlg.GetSelectedStock(), c.chosen < 0 ? StkHandle() : stocks[static_cast<size_t>(c.chosen)]);
    }
}

TEST_F(SeleStkDlgTest, SeveralSecuritiesInListOrder)
{
    CSeleStkDlg dlg(CSeleStkDlg::kSeveral);
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        ChooseInTree(d, "上市/股票");
        // Chosen as 2, then 0, but given back as 0, then 2.
        ChooseRows(ListOf(d), {2, 0});
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetSelectedStocks(), (StkArray{stocks[0], stocks[2]}));
}

}  // namespace
