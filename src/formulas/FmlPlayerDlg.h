// CFmlPlayerDlg: "播放公式" (dialog 1517), a modeless window that steps through the formulas and
// combined conditions of its formula tree and applies each in turn to the active chart view, by
// hand (next, previous) or on a timer. The scope keeps the walk inside the selected item's group
// or type, or runs through the whole tree and again from the top; a walk that comes back to
// where it started without finding anything to play stops. User-interface thread only.
#pragma once

#include <functional>
#include <memory>

#include "formulas/FmlTreeWnd.h"
#include "platform/ui/SliderCtrl.h"
#include "widgets/ModelessDialog.h"

class CCombineCondition;
class CFormula;

class CFmlPlayerDlg : public CModelessDialog {
public:
    enum Scope { kAll = 0, kType = 1, kGroup = 2 };

    explicit CFmlPlayerDlg(CWnd* pParent = nullptr);

    // The chart view that the player feeds: the active MDI child's chart view and whether it
    // shows its multi-chart grid; null when the active view is no chart view. The chart view
    // installs it.
    using ChartTarget = std::function<HWND(BOOL& multiChart)>;
    static void SetChartTarget(ChartTarget target);

    BOOL OnInitDialog() override;

    // The next playable item by the scope, selected and named; null when there is none.
    HTREEITEM FindNextItem();
    void OnNext();
    void OnPrev();
    void OnPlay();
    void OnToggleSize();

    BOOL IsPlaying() const { return m_bPlaying; }
    BOOL IsCompact() const { return m_bCompact; }
    CFormula* GetCurrentFormula() const { return m_pFormula; }
    std::shared_ptr<CCombineCondition> GetCurrentCondition() const { return m_condition; }
    CFmlTreeWnd& GetTree() { return m_tree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();

private:
    DECLARE_MESSAGE_MAP()

    int ReadScope();
    void ApplyToChart();
    void TakeSelection();
    void ShowPlaying(BOOL playing);
    bool IsPlayable(HTREEITEM hItem);
    HTREEITEM StepFrom(HTREEITEM hItem, int scope, bool& stop);

    CFmlTreeWnd m_tree;
    CSliderCtrl m_speed;
    BOOL m_bPlaying = FALSE;
    CFormula* m_pFormula = nullptr;
    std::shared_ptr<CCombineCondition> m_condition;
    UINT m_nDelay = 0;
    BOOL m_bLoop = TRUE;
    int m_nScope = kAll;
    BOOL m_bCompact = FALSE;
    CRect m_rcFull;
    CRect m_rcCompact;
};
