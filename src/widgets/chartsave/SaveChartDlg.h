// CSaveChartDlg: saves a picture of a chart as a BMP or GIF file, or copies it to the clipboard.
// The chart is drawn again at the width and height the user asks (50 to 4096 pixels), through the
// chart view's drawing into a context or, for a chart control, by sending it WM_DRAW_TO_DC; the
// picture written is 8 bits a pixel. The settings kept for the next time are the option store's
// "SaveChart" section. Modal, on the caller's stack; user-interface thread only.
//
// A chart command: take the chart's area on the screen; when it is not empty, make the dialog,
// call SetChartView (or SetChartWnd), GetPicture().CopyScreenRect(area), and only when that gives
// a picture SetChartName and SetSize (the area's size), then DoModal.
#pragma once

#include <functional>
#include <string>

#include "platform/gdi/Bitmap.h"
#include "widgets/DIBLite.h"
#include "widgets/OkCancelDlg.h"

class CSaveChartDlg : public COkCancelDlg {
public:
    // A chart view's drawing of its charts into the area of a context.
    using DrawToDC = std::function<void(CDC* pDC, const CRect& rcArea)>;

    static constexpr UINT kMinSize = 50;
    static constexpr UINT kMaxSize = 4096;

    explicit CSaveChartDlg(CWnd* pParentWnd = nullptr);

    void SetChartView(DrawToDC drawToDC) { m_drawToDC = std::move(drawToDC); }
    // A chart control that draws itself on WM_DRAW_TO_DC; its picture keeps its size.
    void SetChartWnd(CWnd* pChartWnd);
    // The default file name is made from it ("/" becomes "_").
    void SetChartName(const std::string& name) { m_strChartName = name; }
    void SetSize(UINT cx, UINT cy);
    CDIBLite& GetPicture() { return m_picture; }
    // The context a chart control draws into while it answers WM_DRAW_TO_DC.
    CDC* GetDrawDC() const { return m_pDrawDC; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBrowse();
    void OnFormatChanged();
    void OnCopyToClipboard();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    static constexpr int kBmp = 0;
    static constexpr int kGif = 1;

    // Draws the chart at the asked size into the clipboard bitmap and the picture; FALSE when
    // the exchange refused a value or no picture could be made.
    BOOL RenderPicture();
    void DrawChart(CDC* pDC, const CRect& rcArea);
    BOOL WritePicture() const;
    void KeepSettings() const;

    DrawToDC m_drawToDC;
    CWnd* m_pChartWnd = nullptr;
    CDC* m_pDrawDC = nullptr;
    CBitmap m_bmpClip;
    CDIBLite m_picture;
    BOOL m_bFixedSize = FALSE;
    std::string m_strChartName;
    CMyButton m_btnCopy;
    CMyButton m_btnBrowse;
    int m_bCompress = FALSE;
    UINT m_nWidth = 0;
    UINT m_nHeight = 0;
    int m_nFormat = kGif;
    std::string m_strFileName;
    int m_nGifType = 0;
    int m_bKeep = FALSE;
};
