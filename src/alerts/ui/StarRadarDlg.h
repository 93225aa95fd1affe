// CStarRadarDlg: the scatter radar window "太陽風暴": the chart with the block to plot (or the
// active quote list's), the marked block, the measure of each axis, labels, line drawing, zoom
// reset and stepping the history-recall day. One object for the run; the plotted and marked
// blocks and the measures outlive the window, and the two block names are kept in the registry
// store between runs. User-interface thread only.
#pragma once

#include <string>

#include "alerts/ui/StkStarRadarCtrl.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "widgets/ModelessDialog.h"
#include "widgets/MyButton.h"

class CStkBlock;

class CStarRadarDlg : public CModelessDialog {
public:
    static constexpr const char* kRegistryKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Settings\\startRadar";
    static constexpr const char* kBlockValue = "monitorBlock";
    static constexpr const char* kMarkBlockValue = "monitorBlockZx";

    explicit CStarRadarDlg(CWnd* pParent);
    ~CStarRadarDlg() override;

    // The program's object, made with the parent on first use; released at the frame's end.
    static CStarRadarDlg& Instance(CWnd* pParent);
    static void ReleaseInstance();
    void Open();

    // The recalled day changed: the chart recomputes and the caption shows the day.
    void OnRecallDayChanged();

    CStkStarRadarCtrl& GetChart() { return m_chart; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnXMeasureChange() { OnMeasureChange(0); }
    void OnYMeasureChange() { OnMeasureChange(1); }
    void OnMeasureChange(int axis);
    void OnBlockChange();
    void OnMarkBlockChange();
    void OnCurrentList();
    void OnLabelMarked();
    void OnLineMode();
    void OnRecallPrev();
    void OnRecallNext();
    void OnZoomReset();
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    // The formula picker for the axis's condition; false when the user cancels it.
    bool ChooseFormula(int axis);
    void FillBlocks();
    void SelectBlock(CComboBox& combo, const CStkBlock* block);
    CStkBlock* SelectedBlock(const CComboBox& combo) const;
    void LoadBlocks();
    void SaveBlocks() const;
    void PlotBlock(CStkBlock* block);
    void UseCurrentList();
    void UpdateCaption();
    void PostToFrame(UINT command);

    CWnd* m_pFrame;  // the main frame, which steps the recall day
    CStkStarRadarCtrl m_chart;
    CMyButton m_btnPrev, m_btnNext, m_btnZoomReset, m_btnLineMode;
    CComboBox m_xMeasure, m_yMeasure, m_block, m_markBlock;
    bool m_bLabelMarked = false;
    bool m_bUseCurrentList = false;
};
