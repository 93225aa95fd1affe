// A label's lines stand at the pitch of the layer's font cell, so as many fit as the layout
// made room for.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Static.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"

namespace {

// The runs of rows that hold ink (dark pixels), as (first, last) row.
std::vector<std::pair<int, int>> InkedRuns(const QImage& image)
{
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 128;
        if (!inked)
            continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.emplace_back(y, y);
    }
    return runs;
}

TEST(Static, EveryLineOfALabelSizedByItsFontCellShowsWhole)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "主視窗", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    CFont font;
    font.CreatePointFont(90, "細明體");
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&font);
    TEXTMETRIC cell{};
    dc.GetTextMetrics(&cell);
    const struct {
        const char* kind;
        DWORD style;
    } cases[] = {{"left", SS_LEFT}, {"centred", SS_CENTER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CStatic label;
        // Four lines of one stroke each, in the room of four cells.
        const int height = 4 * static_cast<int>(cell.tmHeight) + 2;
        ASSERT_TRUE(label.Create("一\r\n一\r\n一\r\n一", WS_CHILD | WS_VISIBLE | SS_NOPREFIX | c.style,
                                 CRect(0, 0, 200, height), &parent));
        label.SetFont(&font, FALSE);
        const std::vector<std::pair<int, int>> runs = InkedRuns(label.GetWidget()->grab().toImage());
        ASSERT_EQ(runs.size(), 4u);
        EXPECT_LT(runs.back().second, height - 1);
        label.DestroyWindow();
    }
    parent.DestroyWindow();
}

}  // namespace
