// Display formats of the rich edit: shown and reported over the text's own format, kept by the
// paragraph, and never part of the undo history.
#include "platform/ui/RichEditCtrl.h"

#include <gtest/gtest.h>

#include "platform/ui/Wnd.h"

namespace {

COLORREF ColourAt(CRichEditCtrl& edit, LONG i)
{
    edit.SetSel(i, i + 1);
    CHARFORMAT cf{};
    cf.cbSize = sizeof cf;
    edit.GetSelectionCharFormat(cf);
    return cf.crTextColor;
}

}  // namespace

TEST(RichEditDisplayFormat, ShownOverTheTextAndNeverUndone)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 200), &parent, 100));
    edit.SetWindowText("abc\r\ndef");
    edit.EmptyUndoBuffer();
    const CHARFORMAT blue{sizeof(CHARFORMAT), CFM_COLOR, 0, 0, 0, RGB(0, 0, 255), 0, 0, {}};
    const CHARFORMAT green{sizeof(CHARFORMAT), CFM_COLOR, 0, 0, 0, RGB(0, 128, 0), 0, 0, {}};
    EXPECT_TRUE(edit.SetRangeFormat(1, 6, blue));  // over the line break
    EXPECT_TRUE(edit.SetRangeFormat(2, 3, green));
    EXPECT_FALSE(edit.SetRangeFormat(3, 3, green));
    EXPECT_EQ(ColourAt(edit, 1), RGB(0, 0, 255));
    EXPECT_EQ(ColourAt(edit, 2), RGB(0, 128, 0));
    EXPECT_EQ(ColourAt(edit, 5), RGB(0, 0, 255));
    EXPECT_NE(ColourAt(edit, 6), RGB(0, 0, 255));
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_FALSE(edit.GetModify());
    EXPECT_EQ(edit.GetWindowText(), "abc\r\ndef");
}
