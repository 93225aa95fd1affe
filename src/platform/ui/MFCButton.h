// CMFCButton: the feature-pack push button, drawn by the layer in steps a derived class may take
// over: the face, a border of its flat style, the content (an image beside or above the caption,
// the caption in its hot colour while the mouse is over the button, embossed when disabled) and
// the focus rectangle. It shows a tooltip (with the full-text tooltip on: the whole caption when it
// does not fit) and a cursor of its own. Check-box and radio templates become push-like buttons
// that stay down while checked. WM_PRINTCLIENT draws the button into the given context.
// User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Button.h"

class CMFCButton : public CButton {
    DECLARE_DYNAMIC(CMFCButton)

public:
    enum FlatStyle { BUTTONSTYLE_3D, BUTTONSTYLE_FLAT, BUTTONSTYLE_SEMIFLAT, BUTTONSTYLE_NOBORDERS };
    enum AlignStyle { ALIGN_LEFT, ALIGN_RIGHT, ALIGN_CENTER };

    CMFCButton();
    ~CMFCButton() override;

    // Bitmap resources (pixels in the mask colour RGB(255, 0, 255) stay transparent); 0 for none.
    void SetImage(UINT uiBmpResId, UINT uiBmpHotResId = 0, UINT uiBmpDsblResID = 0);
    // Icons; the button keeps copies, and destroys the icons given at once when bAutoDestroy.
    void SetImage(HICON hIcon, BOOL bAutoDestroy = TRUE, HICON hIconHot = nullptr, HICON hIconDisabled = nullptr);
    // The images shown while the button is checked.
    void SetCheckedImage(UINT uiBmpResId, UINT uiBmpHotResId = 0, UINT uiBmpDsblResID = 0);
    // The size of the normal image; 0 x 0 without one.
    CSize GetImageSize() const;

    // CLR_DEFAULT: the system button-text colour, and no hot colour.
    void SetTextColor(COLORREF clrText);
    void SetTextHotColor(COLORREF clrTextHot);
    void SetFaceColor(COLORREF crFace, BOOL bRedraw = TRUE);
    // Over the button's client area; null leaves the cursor to the parent.
    void SetMouseCursor(HCURSOR hCursor);
    void SetMouseCursorHand();
    void SetTooltip(LPCTSTR lpszToolTipText);
    std::string GetTooltip() const { return m_strTooltip; }
    // The tooltip becomes the whole caption when one line of it does not fit, else none; settled
    // at the next drawing after the caption or the size changed.
    void EnableFullTextTooltip(BOOL bOn = TRUE);

    BOOL IsHighlighted() const { return m_bHighlighted; }
    BOOL IsPressed() const;
    BOOL IsChecked() const;
    int GetImageHorzMargin() const { return m_nImageHorzMargin; }
    int GetVertMargin() const { return m_nVertMargin; }

    FlatStyle m_nFlatStyle = BUTTONSTYLE_3D;
    AlignStyle m_nAlignStyle = ALIGN_CENTER;
    BOOL m_bRightImage = FALSE;
    BOOL m_bTopImage = FALSE;
    BOOL m_bGrayDisabled = TRUE;
    BOOL m_bDrawFocus = TRUE;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

    // The drawing steps, in this order. OnDrawBorder narrows the rectangle to the content.
    virtual void OnFillBackground(CDC* pDC, const CRect& rectClient);
    virtual void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState);
    virtual void OnDraw(CDC* pDC, const CRect& rect, UINT uiState);
    virtual void OnDrawFocusRect(CDC* pDC, const CRect& rectClient);
    virtual void OnDrawText(CDC* pDC, const CRect& rect, const std::string& strText, UINT uiDTFlags, UINT uiState);

    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    COLORREF m_clrRegular = CLR_DEFAULT;
    COLORREF m_clrHover = CLR_DEFAULT;
    COLORREF m_clrFace = CLR_DEFAULT;
    int m_nImageHorzMargin = 10;
    int m_nVertMargin = 4;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bFullTextTooltip = FALSE;
    BOOL m_bDelayFullTextTooltipSet = FALSE;
    HCURSOR m_hCursor = nullptr;

private:
    DECLARE_MESSAGE_MAP()

    struct CImages;
    // ODS_SELECTED (pressed or checked), ODS_CHECKED, ODS_FOCUS, ODS_DISABLED.
    UINT DrawState() const;
    void DrawButton(CDC* pDC);
    COLORREF CaptionColor() const;
    void PlaceImage(CRect& rectText, CRect& rectImage, CSize sizeImage) const;
    UINT TextFlags(const std::string& text, CRect& rectText) const;
    void SettleFullTextTooltip(CDC* pDC, const std::string& text, const CRect& rectText, UINT uiDTFlags);
    void DrawImage(CDC* pDC, CPoint ptImage, UINT uiState) const;

    std::unique_ptr<CImages> m_pImages;
    std::string m_strTooltip;
};
