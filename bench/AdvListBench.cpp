// A virtual list with saved columns (CAdvListCtrl) of 2,000 rows and 20 columns painted whole,
// page by page, into its window's 1,280 x 720 image: the texts come from its parent's display
// callbacks, as in the order lists. Beside it a plain QPainter loop draws the same texts in the
// same font at the same places into an image of the same size; the passes alternate. Prints the
// medians of a pass of each and their ratio (goal: 1.5 or less).
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/CtrlDraw.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/Wnd.h"
#include "widgets/AdvListCtrl.h"

namespace {


constexpr int kRows = 2000;
constexpr int kCols = 20;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTextPad = 6;

std::string CellText(int nRow, int nCol)
{
    return std::to_string(nRow * 100 + nCol);
}

// The parent answering the list's display requests.
class CListOwner : public CWnd {
public:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (CWnd::OnNotify(wParam, lParam, pResult))
            return TRUE;
        auto* pInfo = reinterpret_cast<NMLVDISPINFO*>(lParam);
        if (pInfo->hdr.code == LVN_GETDISPINFO && (pInfo->item.mask & LVIF_TEXT) != 0)
            std::snprintf(pInfo->item.pszText, static_cast<size_t>(pInfo->item.cchTextMax), "%d",
                          pInfo->item.iItem * 100 + pInfo->item.iSubItem);
        return TRUE;
    }
};

struct tagListSetup {
    CListOwner owner;
    CAdvListCtrl list;
    int rowsPerPage = 0;
    int rowHeight = 0;
    int top = 0;  // the first row's top in the list's client area

    tagListSetup()
    {
        owner.CreateEx(0, nullptr, "list", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0);
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, kWidth, kHeight), &owner, 1);
        for (int col = 0; col < kCols; ++col)
            list.InsertColumn(col, ("欄" + std::to_string(col)).c_str(), LVCFMT_RIGHT, kWidth / kCols);
        list.SetItemCount(kRows);
        rowsPerPage = list.GetCountPerPage();
        CRect first;
        list.GetItemRect(0, &first, LVIR_BOUNDS);
        rowHeight = first.Height();
        top = first.top;
    }
};

tagListSetup* g_setup = nullptr;

void ListPass()
{
    CAdvListCtrl& list = g_setup->list;
    for (int first = 0; first < kRows; first += g_setup->rowsPerPage) {
        list.EnsureVisible(std::min(kRows - 1, first + g_setup->rowsPerPage - 1), FALSE);
        list.EnsureVisible(first, FALSE);
        list.Invalidate(FALSE);
        list.UpdateWindow();
    }
}

void PlainPass(QImage& image, const QFont& font)
{
    for (int first = 0; first < kRows; first += g_setup->rowsPerPage) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int row = first; row < first + g_setup->rowsPerPage && row < kRows; ++row) {
            const int y = g_setup->top + (row - first) * g_setup->rowHeight;
            for (int col = 0; col < kCols; ++col) {
                const QRect cell(col * (kWidth / kCols) + kTextPad, y, kWidth / kCols - 2 * kTextPad, g_setup->rowHeight);
                painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(CellText(row, col)));
            }
        }
    }
}

void ListAgainstPlainPainter(benchmark::State& state)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const CFont* pFont = AfxControlFont(&g_setup->list);
    const QFont font = pFont->GetFace()->Font();
    bench::RunPaired(state, [] { ListPass(); }, [&] { PlainPass(image, font); });
}

}  // namespace

BENCHMARK(ListAgainstPlainPainter)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    tagListSetup setup;
    g_setup = &setup;
    return bench::RunBenchmarksWithRatios(argc, argv, "(goal: at most 1.5)");
}
