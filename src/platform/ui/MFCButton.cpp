/*
 * Paints a push button with the layer's own drawing while the Qt widget goes on tracking whether
 * it is held down. A paint event on the widget is caught by CMFCButtonPainter, which sends the
 * window WM_PRINTCLIENT with a context on an in-memory image; OnPrintClient hands that to
 * DrawButton, whose virtual steps fill it, and the image is then copied to the widget. The colour
 * and image setters store values and leave the look to the next paint. The hot state set by the
 * mouse handlers is shared by the border, caption and image drawing.
 */
#include "platform/ui/MFCButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlDraw.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/OwnerDrawDefs.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CMFCButton, CButton)

BEGIN_MESSAGE_MAP(CMFCButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

struct CMFCButton::CImages {
    // The normal, hot and disabled image, each null when not set.
    struct Set {
        QImage normal;
        QImage hot;
        QImage disabled;
    };
    // The plain set also gives the size used for layout and stands in for the checked set when
    // that has no image for the present state.
    Set plain;
    Set checked;
};

namespace {

constexpr QRgb kMaskColor = 0xFFFF00FF;  // RGB(255, 0, 255), opaque

// Returns a null image for id 0 or a bitmap that fails to load, which the drawing code takes as
// "not set".
QImage BitmapImage(UINT nIDResource)
{
    CBitmap bitmap;
    if (nIDResource == 0 || !AfxLoadBitmap(&bitmap, nIDResource) || bitmap.GetImage() == nullptr)
        return {};
    // With 32-bit ARGB an opaque pixel has alpha 0xFF, so a whole-pixel comparison with kMaskColor
    // finds the mask; the match must be exact, and a near shade stays visible.
    QImage image = bitmap.GetImage()->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(line, line + image.width(), kMaskColor, QRgb{0});
    }
    return image;
}

QImage IconImage(HICON hIcon, BOOL bAutoDestroy)
{
    if (hIcon == nullptr)
        return {};
    // The pixels are fetched before the icon is destroyed; after DestroyIcon the handle must not
    // be used again by the caller.
    QImage image = GetIconImage(hIcon);
    if (bAutoDestroy)
        DestroyIcon(hIcon);
    return image;
}

bool IsCheckKind(UINT kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
           kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Paints the button's widget with the layer's drawing instead of Qt's.
class CMFCButtonPainter : public QObject {
public:
    CMFCButtonPainter(HWND hWnd, QObject* parent) : QObject(parent), m_hWnd(hWnd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Events other than painting go on to the widget, and so does a paint that arrives when
        // the window handle is no longer valid.
        if (event->type() != QEvent::Paint || widget == nullptr || !::IsWindow(m_hWnd))
            return false;
        QImage image(widget->size(), QImage::Format_RGB32);
        {
            // The inner block ends the context before the image is read, so nothing is still
            // drawing on it when it is copied to the widget.
            CDC dc;
            if (dc.CreateImageDC(&image))
                ::SendMessage(m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), PRF_CLIENT);
        }
        QPainter(widget).drawImage(0, 0, image);
        // Returning true stops the event here; otherwise Qt would paint its own button over this
        // one.
        return true;
    }

private:
    HWND m_hWnd;
};

}  // namespace

CMFCButton::CMFCButton() : m_pImages(std::make_unique<CImages>()) {}

// Defined here because unique_ptr needs the complete CImages to delete it, and the header only
// declares that type.
CMFCButton::~CMFCButton() = default;

QWidget* CMFCButton::MakeWidget(const CREATESTRUCT& cs)
{
    CREATESTRUCT push = cs;
    // The type bits are a value, not separate flags, so they are cleared before the push-button
    // type goes in. Only the copy is changed; the caller's style still names the check or radio
    // kind.
    if (IsCheckKind(static_cast<DWORD>(cs.style) & BS_TYPEMASK))
        push.style = static_cast<LONG>((static_cast<DWORD>(cs.style) & ~BS_TYPEMASK) | BS_PUSHBUTTON | BS_PUSHLIKE);
    QWidget* widget = CButton::MakeWidget(push);
    // Without tracking, Qt reports mouse moves only while a button is held, and the hot state
    // would not start on mere hovering.
    widget->setMouseTracking(true);
    // Applies a tooltip that was set before the widget existed.
    widget->setToolTip(QString::fromStdString(m_strTooltip));
    // The filter is a child of the widget and is deleted with it. It keeps a copy of m_hWnd, so
    // the handle must be set by now.
    widget->installEventFilter(new CMFCButtonPainter(m_hWnd, widget));
    return widget;
}

// ---- settings

void CMFCButton::SetImage(UINT uiBmpResId, UINT uiBmpHotResId, UINT uiBmpDsblResID)
{
    m_pImages->plain = {BitmapImage(uiBmpResId), BitmapImage(uiBmpHotResId), BitmapImage(uiBmpDsblResID)};
    Invalidate();
}

void CMFCButton::SetImage(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot, HICON hIconDisabled)
{
    m_pImages->plain = {IconImage(hIcon, bAutoDestroy), IconImage(hIconHot, bAutoDestroy),
                        IconImage(hIconDisabled, bAutoDestroy)};
    Invalidate();
}

void CMFCButton::SetCheckedImage(UINT uiBmpResId, UINT uiBmpHotResId, UINT uiBmpDsblResID)
{
    m_pImages->checked = {BitmapImage(uiBmpResId), BitmapImage(uiBmpHotResId), BitmapImage(uiBmpDsblResID)};
    Invalidate();
}

CSize CMFCButton::GetImageSize() const
{
    // A null QImage measures 0 x 0, and OnDraw takes a width of 0 as "no image". The hot, disabled
    // and checked images are not measured, so they should match the normal one in size.
    const QImage& image = m_pImages->plain.normal;
    return CSize(image.width(), image.height());
}

void CMFCButton::SetTextColor(COLORREF clrText)
{
    m_clrRegular = clrText;
    Invalidate();
}

void CMFCButton::SetTextHotColor(COLORREF clrTextHot)
{
    // Stored without a repaint; the colour is picked up at the next drawing, such as the one
    // OnMouseMove asks for when the mouse enters.
    m_clrHover = clrTextHot;
}

void CMFCButton::SetFaceColor(COLORREF crFace, BOOL bRedraw)
{
    m_clrFace = crFace;
    if (bRedraw)
        Invalidate();
}

void CMFCButton::SetMouseCursor(HCURSOR hCursor)
{
    m_hCursor = hCursor;
}

void CMFCButton::SetMouseCursorHand()
{
    SetMouseCursor(::LoadCursor(nullptr, IDC_HAND));
}

void CMFCButton::SetTooltip(LPCTSTR lpszToolTipText)
{
    m_strTooltip = lpszToolTipText != nullptr ? lpszToolTipText : "";
    if (QWidget* widget = GetWidget())
        widget->setToolTip(QString::fromStdString(m_strTooltip));
}

void CMFCButton::EnableFullTextTooltip(BOOL bOn)
{
    // Whether the caption fits can be measured only with a drawing context, so this just arms the
    // flag; the repaint asked for below does the measuring in SettleFullTextTooltip.
    m_bFullTextTooltip = bOn;
    m_bDelayFullTextTooltipSet = bOn;
    Invalidate();
}

BOOL CMFCButton::IsPressed() const
{
    const auto* button = qobject_cast<const QAbstractButton*>(GetWidget());
    return button != nullptr && button->isDown() ? TRUE : FALSE;
}

BOOL CMFCButton::IsChecked() const
{
    // An indeterminate three-state button counts as not checked.
    return GetCheck() == BST_CHECKED ? TRUE : FALSE;
}

// ---- messages

LRESULT CMFCButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Armed before the base class handles the message, so that a repaint it causes already sees
    // the flag.
    if ((message == WM_SETTEXT || message == WM_SIZE) && m_bFullTextTooltip)
        m_bDelayFullTextTooltipSet = TRUE;
    return CButton::DefWindowProc(message, wParam, lParam);
}

void CMFCButton::OnMouseMove(UINT, CPoint)
{
    // Leave tracking lasts for one WM_MOUSELEAVE, so it is requested once per entry. The flag also
    // spares a repaint for each further move inside the button.
    if (!m_bHighlighted) {
        m_bHighlighted = TRUE;
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        TrackMouseEvent(&track);
        Invalidate();
    }
    Default();
}

void CMFCButton::OnMouseLeave()
{
    // Clearing the flag lets the next move ask for leave tracking again.
    m_bHighlighted = FALSE;
    Invalidate();
    Default();
}

BOOL CMFCButton::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    // Only the client area takes the button's own cursor; elsewhere, or with none set, the default
    // handling decides.
    if (m_hCursor == nullptr || nHitTest != HTCLIENT)
        return static_cast<BOOL>(Default());
    ::SetCursor(m_hCursor);
    return TRUE;
}

LRESULT CMFCButton::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC dc;
    if (!dc.Attach(reinterpret_cast<HDC>(wParam)))
        return 0;
    DrawButton(&dc);
    // The context belongs to the sender of the message, so it is released from dc before dc is
    // destroyed.
    dc.Detach();
    return 0;
}

// ---- drawing

UINT CMFCButton::DrawState() const
{
    UINT state = 0;
    // Checked implies selected, so the border and the content offset treat a checked button as
    // held down. ODS_CHECKED is kept beside it because only that bit picks the checked images.
    if (IsChecked())
        state |= ODS_CHECKED | ODS_SELECTED;
    if (IsPressed())
        state |= ODS_SELECTED;
    if (GetWidget() != nullptr && GetWidget()->hasFocus())
        state |= ODS_FOCUS;
    if (!IsWindowEnabled())
        state |= ODS_DISABLED;
    return state;
}

// Runs the drawing steps in a fixed order on one shared rectangle: OnDrawBorder shrinks it, a
// pressed or checked button shifts it by one pixel, and the content and the focus rectangle then
// use what is left.
void CMFCButton::DrawButton(CDC* pDC)
{
    const UINT uiState = DrawState();
    CRect rectClient;
    GetClientRect(&rectClient);
    OnFillBackground(pDC, rectClient);
    OnDrawBorder(pDC, rectClient, uiState);
    // The content follows the face down while pressed.
    if ((uiState & ODS_SELECTED) != 0)
        rectClient.OffsetRect(1, 1);
    OnDraw(pDC, rectClient, uiState);
    if ((uiState & ODS_FOCUS) != 0 && m_bDrawFocus)
        OnDrawFocusRect(pDC, rectClient);
}

void CMFCButton::OnFillBackground(CDC* pDC, const CRect& rectClient)
{
    pDC->FillSolidRect(&rectClient, m_clrFace != CLR_DEFAULT ? m_clrFace : GetSysColor(COLOR_BTNFACE));
}

// Draw3dRect takes the top-left colour first and the bottom-right one second; swapping the two
// when down makes the raised edge look sunken.
void CMFCButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState)
{
    const bool bDown = (uiState & ODS_SELECTED) != 0;
    const COLORREF light = GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
    CRect edge = rectClient;
    switch (m_nFlatStyle) {
    case BUTTONSTYLE_3D: {
        const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
        const COLORREF soft = GetSysColor(COLOR_3DLIGHT);
        pDC->Draw3dRect(&edge, bDown ? dark : light, bDown ? light : dark);
        edge.DeflateRect(1, 1);
        pDC->Draw3dRect(&edge, bDown ? shadow : soft, bDown ? soft : shadow);
        break;
    }
    case BUTTONSTYLE_FLAT:
    case BUTTONSTYLE_SEMIFLAT:
        // A flat button shows its edge only under the mouse or while down.
        if (m_nFlatStyle == BUTTONSTYLE_SEMIFLAT || bDown || m_bHighlighted)
            pDC->Draw3dRect(&edge, bDown ? shadow : light, bDown ? light : shadow);
        break;
    case BUTTONSTYLE_NOBORDERS:
        break;
    }
    // Done for every style, even when no edge was drawn, so the content does not jump as a flat
    // button gains its edge. A 75 x 23 button leaves 71 x 19 for the content.
    rectClient.DeflateRect(2, 2);
}

void CMFCButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient)
{
    CRect focus = rectClient;
    focus.DeflateRect(1, 1);
    CPen dotted(PS_DOT, 1, GetSysColor(COLOR_BTNTEXT));
    CPen* pOldPen = pDC->SelectObject(&dotted);
    // The null brush keeps Rectangle from filling over the content already drawn.
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->Rectangle(&focus);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CMFCButton::OnDrawText(CDC* pDC, const CRect& rect, const std::string& strText, UINT uiDTFlags, UINT)
{
    CRect rectText = rect;
    pDC->DrawText(strText, &rectText, uiDTFlags);
}

// Splits the content between image and caption, then draws the caption and, over it, the image.
// The order inside matters: the font is selected before any text is measured, and TextFlags trims
// rectText before the tooltip check and the drawing use it.
void CMFCButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    const std::string text = GetWindowText();
    CRect rectText = rect;
    CRect rectImage = rect;
    const CSize sizeImage = GetImageSize();
    if (sizeImage.cx == 0) {
        rectImage.SetRectEmpty();
    } else {
        // Without a caption the image keeps the whole rectangle and is centred in it.
        if (!text.empty())
            PlaceImage(rectText, rectImage, sizeImage);
        // Centres the image in its part. The vertical inset is held at 0 or more, so an image
        // taller than the button starts at the top edge; a wider one spills over equally on both
        // sides.
        rectImage.DeflateRect((rectImage.Width() - sizeImage.cx) / 2, std::max(0, (rectImage.Height() - sizeImage.cy) / 2));
    }
    CFont* pOldFont = pDC->SelectObject(AfxControlFont(this));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(CaptionColor());
    const UINT uiDTFlags = TextFlags(text, rectText);
    if ((uiState & ODS_DISABLED) != 0 && m_bGrayDisabled) {
        // The emboss is the caption drawn twice: in the highlight colour one pixel down and right,
        // then in grey on top.
        CRect rectEmboss = rectText;
        rectEmboss.OffsetRect(1, 1);
        pDC->SetTextColor(GetSysColor(COLOR_3DHIGHLIGHT));
        OnDrawText(pDC, rectEmboss, text, uiDTFlags, uiState);
        pDC->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    }
    if (m_bDelayFullTextTooltipSet)
        SettleFullTextTooltip(pDC, text, rectText, uiDTFlags);
    OnDrawText(pDC, rectText, text, uiDTFlags, uiState);
    if (!rectImage.IsRectEmpty())
        DrawImage(pDC, rectImage.TopLeft(), uiState);
    pDC->SelectObject(pOldFont);
}

COLORREF CMFCButton::CaptionColor() const
{
    if (m_bHighlighted && m_clrHover != CLR_DEFAULT)
        return m_clrHover;
    return m_clrRegular != CLR_DEFAULT ? m_clrRegular : GetSysColor(COLOR_BTNTEXT);
}

// Splits the content rectangle; m_bTopImage wins over m_bRightImage. With a content span of 2 to
// 98, a 16-pixel image and the margin of 10, a left image gets 7 to 23 and the caption starts at
// 23; a right image gets 77 to 93 and the caption ends at 77.
void CMFCButton::PlaceImage(CRect& rectText, CRect& rectImage, CSize sizeImage) const
{
    const int halfMargin = m_nImageHorzMargin / 2;
    if (m_bTopImage) {
        rectImage.bottom = rectImage.top + sizeImage.cy + m_nVertMargin;
        rectText.top = rectImage.bottom;
        rectText.bottom -= m_nVertMargin;
    } else if (m_bRightImage) {
        rectText.right -= sizeImage.cx + halfMargin;
        rectImage.left = rectText.right;
        rectImage.right -= halfMargin;
    } else {
        rectText.left += sizeImage.cx + halfMargin;
        rectImage.left += halfMargin;
        rectImage.right = rectText.left;
    }
}

// Besides choosing the flags this narrows rectText, so call it once per drawing. Vertical centring
// works only for single-line text, so a caption with a line break is inset from the top instead.
UINT CMFCButton::TextFlags(const std::string& text, CRect& rectText) const
{
    UINT flags = DT_END_ELLIPSIS;
    if (text.find('\n') == std::string::npos)
        flags |= DT_SINGLELINE | DT_VCENTER;
    else
        rectText.DeflateRect(0, m_nVertMargin / 2);
    switch (m_nAlignStyle) {
    case ALIGN_LEFT:
        rectText.left += m_nImageHorzMargin / 2;
        return flags | DT_LEFT;
    case ALIGN_RIGHT:
        rectText.right -= m_nImageHorzMargin / 2;
        return flags | DT_RIGHT;
    default:
        return flags | DT_CENTER;
    }
}

void CMFCButton::SettleFullTextTooltip(CDC* pDC, const std::string& text, const CRect& rectText, UINT uiDTFlags)
{
    // A caption of several lines counts as fitting; only a single line is measured, with the font
    // OnDraw has selected.
    const bool bFits = (uiDTFlags & DT_SINGLELINE) == 0 || pDC->GetTextExtent(text).cx <= rectText.Width();
    SetTooltip(bFits ? "" : text.c_str());
    m_bDelayFullTextTooltipSet = FALSE;
}

void CMFCButton::DrawImage(CDC* pDC, CPoint ptImage, UINT uiState) const
{
    const bool bDisabled = (uiState & ODS_DISABLED) != 0;
    // The disabled image when asked for, else the hot one under the mouse, else the normal one.
    const auto choose = [&](const CImages::Set& set) -> const QImage& {
        if (bDisabled && m_bGrayDisabled && !set.disabled.isNull())
            return set.disabled;
        if (m_bHighlighted && !set.hot.isNull())
            return set.hot;
        return set.normal;
    };
    // The checked set is used only if it yields an image for the present state. With just a hot
    // image in it, the button shows that under the mouse and the plain set otherwise.
    const bool bChecked = (uiState & ODS_CHECKED) != 0 && !choose(m_pImages->checked).isNull();
    const CImages::Set& set = bChecked ? m_pImages->checked : m_pImages->plain;
    const QImage& image = choose(set);
    QPainter* painter = pDC->GetPainter();
    if (image.isNull() || painter == nullptr)
        return;
    painter->save();
    // With no disabled image in the chosen set, the image is dimmed to 40 percent instead. The
    // save and restore around it keep the opacity from reaching later drawing.
    if (bDisabled && set.disabled.isNull())
        painter->setOpacity(0.4);
    painter->drawImage(QPoint(ptImage.x, ptImage.y), image);
    painter->restore();
}
