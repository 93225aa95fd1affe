// CStkChart: a chart of one security: a title strip, a plot, a y-axis strip on the right and
// optionally a time-axis strip. It carries the series groups (one per formula applied to it),
// recomputes them on the display runner over the bars of the chart it follows (m_pLinked: the
// main chart, or itself), scales its y axis to them and paints them. It owns its bars, its y axis
// and its groups with their series; an indicator chart shares the main chart's time axis.
// User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/ChartCtrl.h"
#include "chart/ChartDrawLayer.h"
#include "chart/ChartText.h"
#include "chart/SeriesGroup.h"

class CChartRunner;
class CFncDrawItem;
class CFncDrawSeries;
class CFncResultItem;
class CFormula;
class CFormulaResultItem;
class CStk;
class CStkHisData;
struct tagREF_STOCK;

class CStkChart : public CChartCtrl {
    DECLARE_DYNAMIC(CStkChart)
public:
    explicit CStkChart(CChartOwner* pOwner);
    ~CStkChart() override;

    void Draw(CDC* pDC) override;
    void RecalcLayout() override;
    // Runs every group again; while the runner is busy everything stays and the chart is
    // marked pending for the next call.
    virtual void RecalcAll();
    // The y axis to the first group with data (the main chart tries them all); FALSE without.
    virtual BOOL AutoScale(BOOL bApply);
    virtual void SetStock(std::shared_ptr<CStk> spStk);

    void SetMargins(int nTitleHeight, int nYAxisWidth, int nXAxisHeight, int nLabelInset);
    void SetLinkedChart(CStkChart* pLinked) { m_pLinked = pLinked; }
    virtual void SetHisData(std::unique_ptr<CStkHisData> pHisData);
    CStkHisData* GetHisData() const { return m_pHisData.get(); }
    void RecalcGroup(int i);
    // A group for the formula (null: none), with the given parameter values or the formula's.
    CSeriesGroup* AddSeriesGroup(CFormula* pFormula, const float* pParams);
    void RemoveGroup(int i);
    void ClearGroupSeries(int i);
    int FindGroupOfSeries(const CChartSeries* pSeries) const;
    // An uncoloured series takes the next series colour (bAuto); bSetAxes gives it the chart's axes.
    void AssignAutoColor(CChartSeries* pSeries, BOOL bAuto, BOOL bSetAxes);
    // After a scheme change: the automatic colours dealt again in order.
    void AssignSeriesColors();
    void PassHisData(CStkHisData* pHisData);
    std::string GetFirstGroupName() const;
    void SetSelected(CDC* pDC, BOOL bSelected);
    // The text painted in place of the series: a failing or removed formula; empty when none.
    std::string GetGroupMessage() const;
    // The title strip: each group's name, parameters and values at m_nTitleBar (the main chart
    // first its security, bar values, overlays and layers); records the groups' name and
    // parameter rectangles and keeps the texts it wrote in m_arrTitleTexts.
    void DrawTitle(CDC* pDC);

    std::shared_ptr<CStk> m_spStk;
    int m_nPeriodMul = 0;          // of the multiple kinds 12, 13, 14
    BOOL m_bMain = FALSE;          // the K-line main chart
    BOOL m_bSelected = FALSE;      // the view's selected chart: a frame in the y-axis strip
    BOOL m_bOverlayCandles = FALSE; // the linked main chart's candles behind the series
    int m_nTitleBar = 0;           // the bar the title shows; below 0 no title
    std::vector<std::unique_ptr<CSeriesGroup>> m_groups;  // in title order
    float m_fHeightRatio = 0.0f;   // the view's share of its height
    CStkChart* m_pLinked = nullptr;
    CRect m_rcTitle;
    CRect m_rcBox;                 // the main chart's box in its title strip
    BOOL m_bHideYLabels = FALSE;   // the y axis paints its background only
    BOOL m_bShowCloseBox = FALSE;  // a minus box at the top right of the y-axis strip
    BOOL m_bRecalcPending = FALSE; // a recomputation waits for the runner
    int m_nDrawSeriesUsed = 0;     // drawing series the last group run used
    // Bit k: a formula run since the last RecalcAll read data of kind k (Wfl/FncDataKinds.h),
    // which the view asks the driver for.
    int m_nRunFlags = 0;
    BOOL m_bRecalcFormula = TRUE;  // the intraday chart's formula may run at the next recalculation
    std::vector<tagCHART_TEXT> m_arrTitleTexts;  // of the last title painted, in order
    // The user's drawings of the chart (the view sets it); painted after the series.
    std::unique_ptr<CChartDrawLayer> m_pDrawLayer;

protected:
    // Layout without the main chart's two-line title.
    void LayoutStrips();
    void DrawGroups(CDC* pDC);
    void DrawDrawings(CDC* pDC);
    void DrawMessage(CDC* pDC, const std::string& text, const CRect& area, UINT format);
    void DrawLinkedCandles(CDC* pDC);
    void DrawLinkedRange(CDC* pDC);
    void DrawSelectionFrame(CDC* pDC);
    // The program's logo with its top-right corner at the y-axis strip's left, under the plot's top.
    void DrawLogo(CDC* pDC);
    // The small box at the right end of the title strip (m_rcBox).
    void DrawTitleBox(CDC* pDC);
    CStkHisData* LinkedHisData() const;
    // The title's first items before the groups (the main chart's); the cursor advances.
    virtual void DrawTitleHead(CDC*, CRect&) {}
    // Writes a title text at the cursor's left (single line, kept in m_arrTitleTexts); its width.
    int WriteTitle(CDC* pDC, const CRect& cursor, const std::string& text, COLORREF colour);
    // A group's name with its parameter list at the cursor, its rectangles recorded: the
    // cursor advances past the text and a blank.
    void DrawGroupName(CDC* pDC, CSeriesGroup& group, std::string text, CRect& cursor);

    std::unique_ptr<CStkHisData> m_pHisData;

private:
    void RunGroup(CSeriesGroup& group, CChartRunner& runner);
    // DATA2 .. DATA10 of a formula that reads them: the linked main chart's overlays in their
    // order, then the securities the formula names, nine at most.
    std::vector<tagREF_STOCK> ReferenceStocks(const CFormula& formula) const;
    // The series of a declared output kind.
    CChartSeries* MakeSeries(const CFormulaResultItem& decl) const;
    // A value line's series; null for a line without values or declaration.
    CChartSeries* MakeValueSeries(const CFncResultItem& line, const CFormulaResultItem* pDecl) const;
    // A drawing line's series from the chart's pool: one no group holds, else a new one.
    CFncDrawSeries* TakeDrawSeries(const CFncDrawItem* pItem, const CFormulaResultItem* pDecl);
    void RemoveFromSeriesList(const CSeriesGroup& group);
};
