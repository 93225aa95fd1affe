// CSpecialChartDlg: the window of one of the two special charts of a security's bars, the
// point-and-figure chart ("點數圖", kind 0) or the market profile ("市場輪廓", kind 1). A chart
// view hands it its paging list, its security and its bars with the bar to show; the window keeps
// its own copy of the bars, so it stays as it is while the view moves on, until it is handed
// new ones. Page Down and Page Up move it to the next or previous security of the list, loading
// that security's bars of the same period itself. The program keeps one object per kind for the
// run (Obtain, Find); the main frame's quote batches reach it through RefreshChanged. User-
// interface thread only.
#pragma once

#include <memory>
#include <string>

#include "BaseObject/StkArray.h"
#include "analysis/stats/MarketProfile.h"
#include "analysis/stats/PointFigure.h"
#include "platform/base/Rect.h"
#include "widgets/ModelessDialog.h"

class CDC;
class CStkHisData;

class CSpecialChartDlg : public CModelessDialog {
public:
    enum EKind : int { kPointFigure = 0, kMarketProfile = 1, kKindCount = 2 };

    CSpecialChartDlg(CWnd* pParent, int nKind);
    ~CSpecialChartDlg() override;

    // The program's window object of a kind, null before its first use (or for another kind).
    static CSpecialChartDlg* Find(int nKind);
    // The object of a kind, made on first use with pMainWnd as the parent.
    static CSpecialChartDlg& Obtain(int nKind, CWnd* pMainWnd);
    // Whether the window of a kind exists on the screen.
    static bool IsOpen(int nKind);
    // A quote batch: an open window showing day or longer bars of a security in it brings them
    // up to the quote and paints again when the last bar is the one shown.
    static void RefreshChanged(const StkArray& changed);
    // Shut-down: the windows and the objects go.
    static void ReleaseAll();

    // The list the window pages through and what it was taken from (identity only).
    void SetStockList(const void* pSource, const StkArray& list);
    void SetStock(const StkHandle& stk);
    // A copy of the bars (none for null) and the bar to show (the last when out of range).
    void SetBars(const CStkHisData* pBars, int nBar);
    // Makes the window when it has none, computes the chart and shows it restored.
    void ShowChart();
    // The chart of the bars up to the shown bar, painted again.
    void Rebuild();
    // The next (nStep 1) or previous security of the list with its bars of the same period.
    void PageStock(int nStep);

    int GetKind() const { return m_nKind; }
    const StkHandle& GetStock() const { return m_stk; }
    const CStkHisData* GetBars() const { return m_pBars.get(); }
    int GetBar() const { return m_nBar; }
    const void* GetListSource() const { return m_pListSource; }
    const StkArray& GetList() const { return m_list; }
    const CPointFigure& GetPointFigure() const { return m_pointFigure; }
    const CMarketProfile& GetProfile() const { return m_profile; }
    // The window's title: the chart's name and the security's name and label.
    std::string Caption() const;
    // The whole chart into rc (the window paints its client area with it).
    void Paint(CDC& dc, const CRect& rc) const;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);

private:
    DECLARE_MESSAGE_MAP()

    // The security's bars of the window's kind, charted.
    void ChartStock(const StkHandle& stk);
    // The security's quote into the bars; whether the shown bar changed.
    bool TakeQuote();
    bool OfferToWizard(const MSG& msg);

    void PaintPointFigure(CDC& dc, const CRect& rc, int textHeight) const;
    void PaintProfile(CDC& dc, const CRect& rc, int textHeight) const;
    std::string PriceText(float price) const;
    std::string DateText(int nBar) const;
    float MinStep() const;

    int m_nKind;
    const void* m_pListSource = nullptr;
    StkArray m_list;
    StkHandle m_stk;
    std::unique_ptr<CStkHisData> m_pBars;
    int m_nBar = -1;
    // The period and adjustment of the bars last handed over, for the securities paged to.
    int m_nBarKind = 0;
    bool m_bAdjusted = false;
    CPointFigure m_pointFigure;
    CMarketProfile m_profile;
};
