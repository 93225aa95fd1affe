// Display formats of the rich edit: shown and reported over the text's own format, kept by the
// paragraph, never part of the undo history, laid out once when redrawing is let go; and
// formatted text from the clipboard pasted plain.
#include "platform/ui/RichEditCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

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

class RichEditDisplayFormat : public ::testing::Test {
protected:
    RichEditDisplayFormat()
    {
        parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0);
        edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 200), &parent, 100);
    }

    CWnd parent;
    CRichEditCtrl edit;
};

}  // namespace

TEST_F(RichEditDisplayFormat, ShownOverTheTextAndNeverUndone)
{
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

TEST_F(RichEditDisplayFormat, HeldWhileRedrawingIsOffAndFormattedPastesArePlain)
{
    edit.SetWindowText("ab\r\ncd");
    const CHARFORMAT red{sizeof(CHARFORMAT), CFM_COLOR, 0, 0, 0, RGB(255, 0, 0), 0, 0, {}};
    edit.SetRedraw(FALSE);
    EXPECT_TRUE(edit.SetRangeFormat(0, 1, red));
    EXPECT_TRUE(edit.SetRangeFormat(3, 5, red));
    EXPECT_EQ(ColourAt(edit, 3), RGB(255, 0, 0));  // reported at once, shown at the release
    edit.SetRedraw(TRUE);
    EXPECT_EQ(ColourAt(edit, 0), RGB(255, 0, 0));
    EXPECT_NE(ColourAt(edit, 1), RGB(255, 0, 0));

    auto* data = new QMimeData;
    data->setHtml("<b><span style='color:#00ff00'>MA</span></b>");
    data->setText("MA");
    QApplication::clipboard()->setMimeData(data);
    edit.SetSel(2, 2);
    edit.Paste();
    EXPECT_EQ(edit.GetWindowText(), "abMA\r\ncd");
    edit.SetSel(2, 4);
    CHARFORMAT cf{};
    cf.cbSize = sizeof cf;
    edit.GetSelectionCharFormat(cf);
    EXPECT_EQ(cf.dwEffects & CFE_BOLD, 0u);
    EXPECT_NE(cf.crTextColor, RGB(0, 255, 0));
}
