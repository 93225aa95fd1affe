// CFmlHxtjDlg: "指標橫向分佈" (dialog 1502), a modeless window that shows how one indicator
// line's values spread over the securities of a block on one day: the securities sorted by value
// beside a histogram of 50 value bins with six statistics. The day steps back and forward (by
// hand or every second, skipping weekends, never past today); a band dragged on the histogram
// counts and marks the securities inside it. The program keeps one (Open). User-interface
// thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "datamanager/EstDataDistribute.h"
#include "platform/base/Clock.h"
#include "platform/ui/ListCtrl.h"
#include "screening/Condition.h"
#include "widgets/ModelessDialog.h"

class CDC;
class CStkBlock;

// One row of the list.
struct tagSTKINDI_VALUE {
    StkHandle stk;
    float fValue = 0;
    int bInBand = 0;
};

class CFmlHxtjDlg : public CModelessDialog {
public:
    static constexpr UINT_PTR kPlayTimer = 1;
    static constexpr UINT kPlayPeriodMs = 1000;

    explicit CFmlHxtjDlg(CWnd* pParent = nullptr);
    ~CFmlHxtjDlg() override;

    // The program's one (made with that parent on first use) on the block, the formula line with
    // its parameter values and the day; computed at once and shown restored.
    static CFmlHxtjDlg* Open(CWnd* pParent, CStkBlock* block, const CCondition& condition, time32_t date);
    // The program's one, null before the first Open.
    static CFmlHxtjDlg* GetInstance();
    // Destroys the program's one with its window (the main frame's end).
    static void ReleaseInstance();

    // Before the window is made (or followed by UpdateIndicator).
    void SetBlock(CStkBlock* block) { m_pBlock = block; }
    CCondition& Condition() { return m_condition; }
    void SetDate(time32_t date);
    // How RunAll gets each security's values; the day bars of the history store when empty.
    void SetEvaluator(CEstDataDistribute::SeriesEvaluator evaluate) { m_evaluate = std::move(evaluate); }

    BOOL OnInitDialog() override;

    // Runs the formula over the range's securities, then shows the day.
    void UpdateIndicator();
    // The day's distribution, rows and band from the controls.
    void ShowDay();
    // One day back (-1) or forward (+1), over weekends and never past today.
    void StepDay(int direction);

    time32_t GetDate() const { return m_tDate; }
    int GetShownDays() const { return m_nShownDays; }
    const CEstDataDistribute& Distribution() const { return m_distribution; }
    const std::vector<tagSTKINDI_VALUE>& Rows() const { return m_rows; }
    float GetBandLow() const { return m_fLow; }
    float GetBandHigh() const { return m_fHigh; }
    int GetBandCount() const { return m_nInBand; }
    // The band's summary as drawn; empty while no security has a value.
    std::string GetBandText() const;
    BOOL IsAutoPlay() const { return m_bAutoPlay; }
    // The histogram's area and the whole chart area, in client coordinates.
    CRect GetPlotRect();
    CRect GetChartRect() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChooseIndicator();
    void OnAddToBlock();
    void OnCopyList();
    void OnPrevDay();
    void OnNextDay();
    void OnAutoPlay();

private:
    DECLARE_MESSAGE_MAP()

    void FillRangeBox();
    CStkBlock* SelectedBlock() const;
    time32_t ReadDate() const;
    void WriteDate(time32_t date);
    void UpdateSelection();
    void PaintChart(CDC& dc);
    void PaintHistogram(CDC& dc, const CRect& plot, const char* format);
    void PaintLegend(CDC& dc, const CRect& plot, const char* format, int margin);
    void DrawSelectionText(CDC& dc);
    const char* NumberFormat() const;
    int ValueMargin(CDC& dc) const;
    CRect PlotRect(CDC& dc) const;
    float YToValue(int y);
    CPoint ClampToChart(CPoint point) const;
    void InvertBand();

    CCondition m_condition;
    CEstDataDistribute m_distribution;
    CEstDataDistribute::SeriesEvaluator m_evaluate;
    CStkBlock* m_pBlock = nullptr;
    time32_t m_tDate = 0;
    int m_nGapMode = CEstDataDistribute::kLeaveOut;
    BOOL m_bAutoPlay = FALSE;
    std::vector<tagSTKINDI_VALUE> m_rows;
    float m_fLow = 0, m_fHigh = 0;
    int m_nInBand = 0;
    int m_nShownDays = 0;
    CListCtrl m_list;
    bool m_bDragging = false;
    bool m_bBandDrawn = false;
    CPoint m_ptStart, m_ptLast;
};
