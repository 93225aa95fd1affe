// CGannCtrl: the Gann window's chart: lays out and paints one Gann layout (CGannLayout) over its
// client area, zooms it (1 to 3 times, from the top-left corner), pans it, keeps up to 20 straight
// lines the user draws, tells the layout's name, ring, value, date and angle of the cell under the
// mouse in a tip, and hands its picture to the chart-picture dialog, drawn again with the
// watermark (WM_DRAW_TO_DC). It takes the place of the template's control 1021. User-interface
// thread only.
#pragma once

#include <array>

#include "analysis/market/GannLayout.h"
#include "analysis/market/GannParams.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Wnd.h"
#include "widgets/MyTipWnd.h"

class CDC;

class CGannCtrl : public CWnd {
public:
    static constexpr int kMaxLines = 20;
    static constexpr float kMinZoom = 1.0f;
    static constexpr float kMaxZoom = 3.0f;
    static constexpr float kZoomStep = 0.25f;
    static constexpr COLORREF kLineColour = RGB(128, 128, 128);

    CGannCtrl();

    // The dialog's numbers; Layout shows them.
    void SetParams(const tagGANN_PARAMS& params) { m_params = params; }
    const tagGANN_PARAMS& GetParams() const { return m_params; }
    // The view is the client area again at zoom 1, centred; the label font fits the rings.
    void Layout();
    void ZoomIn() { Zoom(kZoomStep); }
    void ZoomOut() { Zoom(-kZoomStep); }
    void ResetView();
    void SetPanMode(bool on) { m_bPanMode = on; }
    void SetLineMode(bool on) { m_bLineMode = on; }
    bool IsPanMode() const { return m_bPanMode; }
    bool IsLineMode() const { return m_bLineMode; }
    void SetLineCount(int count) { m_nLineCount = count; }
    int GetLineCount() const { return m_nLineCount; }
    CPoint GetLineStart(int i) const { return m_lineStart[static_cast<size_t>(i)]; }
    CPoint GetLineEnd(int i) const { return m_lineEnd[static_cast<size_t>(i)]; }
    float GetZoom() const { return m_fZoom; }
    CPoint GetCentre() const { return m_ptCentre; }
    const CRect& GetChartRect() const { return m_rcChart; }
    const CGannLayout& GetLayout() const { return m_layout; }
    int GetLabelFontHeight() const { return m_lfLabel.lfHeight; }
    // The tip's text for a client point: empty where there is no cell.
    std::string TipText(CPoint point) const;
    CMyTipWnd& GetTip() { return m_tip; }

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnDrawToDC(WPARAM wParam, LPARAM lParam);
    void OnExport();

protected:
    // The pop-up with "輸出圖形" at a screen point.
    virtual void ShowMenu(CPoint screenPoint);

private:
    DECLARE_MESSAGE_MAP()

    void Zoom(float step);
    void Rebuild();
    void Draw(CDC& dc);
    void DrawShapes(CDC& dc) const;
    void DrawLabels(CDC& dc);
    void DrawLines(CDC& dc) const;
    void MakeLabelFont(CDC& dc);
    void StoreLine(CPoint end);
    void ShowTip(CPoint point);

    tagGANN_PARAMS m_params;
    CGannLayout m_layout;
    CRect m_rcView;
    CRect m_rcChart;
    CPoint m_ptCentre;
    float m_fZoom = kMinZoom;
    bool m_bPanMode = false;
    bool m_bLineMode = false;
    bool m_bDragging = false;
    CPoint m_ptLast;
    CPoint m_ptStart;
    std::array<CPoint, kMaxLines> m_lineStart{};
    std::array<CPoint, kMaxLines> m_lineEnd{};
    int m_nLineCount = 0;
    CMyTipWnd m_tip;
    CFont m_fontBase;
    CFont m_fontLabel;
    LOGFONT m_lfLabel{};
};
