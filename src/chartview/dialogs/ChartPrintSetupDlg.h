// CChartPrintSetupDlg: "圖形列印設定", how charts are printed: the margins, the width-to-height
// ratio of the printed chart, black-and-white printing and a page footer, with a picture of
// where the chart lies on the paper of the application's printer. It edits the program's
// printing record, which changes only when OK finds every value valid. Modal; user-interface
// thread only.
#pragma once

#include <string>

#include "app/SettingsRecords.h"
#include "platform/base/Rect.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "widgets/MyButton.h"

class CChartPrintSetupDlg : public CDialog {
public:
    static constexpr int kSpins = 6;
    static constexpr COLORREF kAreaColour = RGB(0, 255, 255);
    static constexpr COLORREF kMonochromeAreaColour = RGB(98, 98, 98);
    static constexpr COLORREF kShadowColour = RGB(128, 128, 128);

    CChartPrintSetupDlg(tagCHART_PRINT& record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The paper of the application's printer.
    void ReadPrinter();
    // The paper's place in the preview frame.
    void CalcPaperRect();
    // The chart's place on the preview's paper; empty when the margins leave no room.
    CRect ChartArea() const;
    void DrawPreview(CDC* pDC);

    void OnSettingChanged(UINT nID);
    void OnPrinterSetup();
    void OnPaint();

    // The working copies, as the controls hold them.
    int m_nSplitColumns = 1;
    int m_nSplitRows = 1;
    int m_bMonochrome = 0;
    int m_bSplit = 0;
    int m_nRatioIndex = 0;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
    std::string m_strPrinter;
    std::string m_strFooter;
    float m_fPaperWidth = 210;   // millimetres
    float m_fPaperHeight = 297;
    float m_fRatio = 1.333f;
    BOOL m_bInited = FALSE;
    CRect m_rcPaper;             // in the preview frame's client coordinates

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    // The preview frame's client rectangle and its origin in the dialog.
    CRect FrameClient(CPoint* pOrigin) const;
    void RepaintPreview();

    tagCHART_PRINT& m_record;
    CMyButton m_btnPrinterSetup;
    CSpinButtonCtrl m_spins[kSpins];
    CMyButton m_btnCancel;
    CMyButton m_btnOK;
};
