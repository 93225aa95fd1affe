// The information grid painting 2,000 rows of 20 columns page by page (by its scroll position)
// into one 1,280 x 720 image, beside a plain QPainter loop that draws the same 40,000 texts in the
// same font at the same places into an image of the same size; the passes alternate. Prints the
// medians of a pass of each and their ratio (goal: 1.5 or less).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontFace.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/Wnd.h"
#include "widgets/ZVGrid.h"

namespace {

constexpr int kRows = 2000;
constexpr int kCols = 20;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void CellText(int nRow, int nCol, std::string& text, void*)
{
    text = std::to_string(nRow * 100 + nCol);
}

// The grid of the run, laid out over the whole image, and the places and flags of its texts.
struct tagGridSetup {
    CWnd owner;
    CZVGrid grid{&owner};
    struct Cell {
        QRect rect;
        int flags;
    };
    std::vector<std::vector<Cell>> pages;  // per page, its cells row by row
    std::vector<int> firstRows;

    tagGridSetup()
    {
        owner.CreateEx(0, nullptr, "grid", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0);
        grid.SetTextCallback(CellText);
        for (int col = 0; col < kCols; ++col)
            grid.InsertColumn(col, "欄" + std::to_string(col), col % 3, kWidth / kCols);
        grid.SetRowCount(kRows);
        grid.SetRect(0, 0, kWidth, kHeight);
        for (int first = 0; first < kRows; first += grid.GetVisibleRows()) {
            firstRows.push_back(grid.GetScrollBar().SetPos(first));
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            grid.Draw(&dc);  // takes the position as its first row
            std::vector<Cell> cells;
            for (int row = firstRows.back(); row < firstRows.back() + grid.GetVisibleRows() && row < kRows; ++row) {
                for (int col = 0; col < kCols; ++col) {
                    CRect text;
                    grid.GetCellRect(row, col, 2, text);
                    const int align = col % 3 == 0 ? Qt::AlignLeft : col % 3 == 2 ? Qt::AlignHCenter : Qt::AlignRight;
                    cells.push_back({QRect(text.left, text.top, text.Width(), text.Height()), align | Qt::AlignVCenter});
                }
            }
            pages.push_back(std::move(cells));
        }
    }
};

tagGridSetup* g_setup = nullptr;

// One pass of the grid over every page.
class CGridPass {
public:
    CGridPass()
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_image.CreateCompatibleBitmap(&m_dc, kWidth, kHeight);
        m_pOld = m_dc.SelectObject(&m_image);
    }
    ~CGridPass() { m_dc.SelectObject(m_pOld); }
    void Run()
    {
        for (const int first : g_setup->firstRows) {
            g_setup->grid.GetScrollBar().SetPos(first);
            g_setup->grid.Draw(&m_dc);
        }
    }

private:
    CDC m_dc;
    CBitmap m_image;
    CBitmap* m_pOld = nullptr;
};

// One pass of plain QPainter text drawing over the same pages.
class CPlainPass {
public:
    CPlainPass() : m_image(kWidth, kHeight, QImage::Format_RGB32)
    {
        LOGFONT lf{};
        lf.lfHeight = -14;
        lf.lfWeight = FW_BOLD;
        std::snprintf(lf.lfFaceName, sizeof(lf.lfFaceName), "System");
        m_font.CreateFontIndirect(&lf);
        m_qfont = m_font.GetFace()->Font();
    }
    void Run()
    {
        for (size_t page = 0; page < g_setup->pages.size(); ++page) {
            QPainter painter(&m_image);
            painter.fillRect(m_image.rect(), Qt::black);
            painter.setFont(m_qfont);
            painter.setPen(QColor(216, 216, 243));
            int row = g_setup->firstRows[page];
            int col = 0;
            for (const tagGridSetup::Cell& cell : g_setup->pages[page]) {
                painter.drawText(cell.rect, cell.flags, QString::fromStdString(std::to_string(row * 100 + col)));
                if (++col == kCols) {
                    col = 0;
                    ++row;
                }
            }
        }
    }

private:
    QImage m_image;
    CFont m_font;
    QFont m_qfont;
};

// The two passes alternate, so that a change of the machine's load falls on both alike.
void GridAgainstPlainPainter(benchmark::State& state)
{
    CGridPass grid;
    CPlainPass plain;
    bench::RunPaired(state, [&] { grid.Run(); }, [&] { plain.Run(); });
}

}  // namespace

BENCHMARK(GridAgainstPlainPainter)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    tagGridSetup setup;
    g_setup = &setup;
    return bench::RunBenchmarksWithRatios(argc, argv, "(goal: at most 1.5)");
}
