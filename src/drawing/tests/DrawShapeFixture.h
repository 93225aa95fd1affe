// The fixture of the painting tests: a black canvas with a plot over day bars, so anchors are
// given as (bar, price); the drawings record their texts (CRecordingDrawing).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DrawingTestSupport.h"
#include "platform/gdi/DC.h"

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);

// A 500 x 400 black canvas with the plot (0, 0, 400, 300) and 41 day bars 10 pixels apart.
class DrawShapeTest : public ::testing::Test {
protected:
    static constexpr int kPixelsPerBar = 10;

    std::unique_ptr<CRecordingDrawing> Make(int kind, const std::vector<std::pair<int, float>>& anchors)
    {
        auto d = std::make_unique<CRecordingDrawing>(kind);
        m_axes.Attach(*d);
        d->m_rcPlot = CRect(0, 0, 400, 300);
        d->m_pHisData = m_axes.x.GetHisData();
        for (size_t i = 0; i < anchors.size(); ++i) {
            d->m_tTime[i] = m_axes.Bar(anchors[i].first);
            d->m_fPrice[i] = anchors[i].second;
        }
        return d;
    }
    // Pixel x of a bar, pixel y of a price.
    static int X(int bar) { return bar * kPixelsPerBar; }
    static int Y(float price) { return 300 - static_cast<int>(price); }
    bool Lit(int x, int y) const { return m_canvas.At(x, y) != kBlack; }

    tagTEST_AXES m_axes{41, kPixelsPerBar};
    CCanvas m_canvas{500, 400, kBlack};
};
