// CBlockAnaChartCtrl: the distribution chart of the block analysis's current column: on one value
// axis the histogram over every security of the analysis (a filled yellow profile, its counts
// along the bottom) and the one over the current block (red lines, counts along the top), and a
// line at the value of the security chosen in the list, drawn in exclusive-or mode so that
// drawing it again takes it away. It reads the distribution the program's CBlockAnaManage
// prepared and keeps only its plot rectangle and the line's position. Subclasses the template's
// chart control. User-interface thread only.
#pragma once

#include "platform/base/Rect.h"
#include "platform/ui/Wnd.h"

class CBlockAnaManage;
class CDC;

class CBlockAnaChartCtrl : public CWnd {
public:
    static constexpr COLORREF kBlue = 0xFF0000;
    static constexpr COLORREF kRed = 0x0000FF;
    static constexpr COLORREF kYellow = 0x00FFFF;
    static constexpr COLORREF kMarkerColor = 0xFFFFFF;
    static constexpr int kMarkerWidth = 3;
    static constexpr int kBandCount = 101;  // the plot's height in bands: 100 bins and half a band each end

    // Moves the value line to the entry of the block's list; an index outside it is ignored,
    // a missing value takes the line away.
    void SelectStock(int index);
    // The line at the marker position, in exclusive-or mode on the window's picture.
    void DrawMarker();

    const CRect& GetPlotRect() const { return m_rcPlot; }
    int GetMarker() const { return m_nMarker; }
    // The row of bin b (0 at the bottom), never above the plot rectangle.
    int BinRow(int bin) const;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

private:
    DECLARE_MESSAGE_MAP()

    void CalcPlotRect(CDC& dc, const CBlockAnaManage& manage);
    void Paint(CDC& dc);
    void PaintValueAxis(CDC& dc, const CBlockAnaManage& manage);
    void PaintCountAxis(CDC& dc, int blockPeak, int allPeak);
    void PaintHistograms(CDC& dc, const CBlockAnaManage& manage);

    CRect m_rcPlot;
    CRect m_rcClient;  // empty until the first paint
    int m_nMarker = -1;
};
