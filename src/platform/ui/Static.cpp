/*
 * Builds the Qt widget behind a static control and keeps its text or picture in step with window
 * messages. MakeWidget chooses by style between a self-painted widget, for frames, fills, lines
 * and owner drawing, and a QLabel for text and pictures. SetIcon and SetBitmap send messages that
 * end in DefWindowProc, which swaps the stored handle and lets ShowPicture push the image into the
 * label. The widgets keep no pointer to their CStatic but look it up by window handle when an
 * event needs it. They accept or pass on clicks according to SS_NOTIFY, while DefWindowProc sends
 * the notification to the parent.
 */
#include "platform/ui/Static.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QTextLayout>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/OwnerDrawDelegate.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CStatic, CNativeCtrl)

namespace {

// Null when the handle has no CStatic behind it; callers have to check.
CStatic* StaticOf(HWND hWnd)
{
    return dynamic_cast<CStatic*>(CWnd::FromHandle(hWnd));
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

bool IsPictureKind(UINT kind)
{
    return kind == SS_ICON || kind == SS_BITMAP;
}

// The range test relies on the six rectangle and frame kinds having consecutive values, 4 to 9.
bool IsShapeKind(UINT kind)
{
    return (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) || kind == SS_ETCHEDHORZ || kind == SS_ETCHEDVERT ||
           kind == SS_ETCHEDFRAME || kind == SS_OWNERDRAW;
}

// The label text Windows shows: "&x" underlines x (dropped here), "&&" is one ampersand.
QString WithoutPrefix(const std::string& text)
{
    // The character after an ampersand is copied without being examined, so "&File" gives "File"
    // and "A && B" gives "A & B". An ampersand at the very end has nothing to mark and is kept.
    QString out;
    const QString in = QString::fromStdString(text);
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == QLatin1Char('&') && i + 1 < in.size())
            ++i;
        out += in.at(i);
    }
    return out;
}

// Clicks stay with a static that reports them; others fall through to the parent.
template <class W>
class CStaticWidget : public CHostedWidget<W> {
public:
    using CHostedWidget<W>::CHostedWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override { Take(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Take(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Take(event); }

private:
    // Qt offers an ignored mouse event to the parent widget, which is how the click falls through.
    void Take(QMouseEvent* event)
    {
        CStatic* pStatic = StaticOf(this->Hwnd());
        if (pStatic != nullptr && (pStatic->GetStyle() & SS_NOTIFY) != 0)
            event->accept();
        else
            event->ignore();
    }
};

// Text and pictures. The line box of Qt's fonts is taller than that of the Windows fonts dialog
// units were laid out for, so a label only one line high centres its line instead of losing the
// tops of its glyphs, and does not wrap into a second line it cannot show.
class CLabelWidget : public CStaticWidget<QLabel> {
public:
    // The two arguments are kept as the style asked for them; Fit derives from them what is in
    // force at the current height.
    CLabelWidget(HWND hWnd, Qt::Alignment align, bool bWrap) : CStaticWidget(hWnd), m_align(align), m_bWrap(bWrap)
    {
        Fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        CStaticWidget::resizeEvent(event);
        Fit();
    }
    void changeEvent(QEvent* event) override
    {
        CStaticWidget::changeEvent(event);
        // A new font changes the line height and with it the one-line decision.
        if (event->type() == QEvent::FontChange)
            Fit();
    }

    // Lines of text that Qt's taller line box would cut off go at the pitch of the layer's
    // font cell, as the layout expects them.
    void paintEvent(QPaintEvent* event) override
    {
        TEXTMETRIC cell{};
        // QLabel paints unless the text has several lines, its font cell is lower than Qt's line
        // pitch and Qt's own layout would be cut off. CellOfFont has to come before the test of
        // cell.tmHeight, because it fills the cell.
        if (m_bOneLine || !pixmap().isNull() || !CellOfFont(cell) || cell.tmHeight >= fontMetrics().lineSpacing() ||
            FitsQtLines()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        const QRect r = contentsRect();
        std::vector<std::unique_ptr<QTextLayout>> layouts;
        int lines = 0;
        // The running line count is passed as the first line of the next paragraph, so each layout
        // holds positions relative to the top of the whole text and all can be drawn from one
        // origin. An empty paragraph still takes a line. QTextLayout cannot be copied, hence the
        // pointers in the vector.
        for (const QString& paragraph : text().remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
            lines += LayOut(*layouts.emplace_back(std::make_unique<QTextLayout>(paragraph, font())), r.width(), cell,
                            lines);
        // Two lines of a 16 pixel cell in a height of 40 leave 8 spare, so centred text starts 4
        // down. Text that is too tall makes this negative, and centring then cuts top and bottom
        // alike, with the clip below keeping it inside the contents.
        const int spare = r.height() - lines * static_cast<int>(cell.tmHeight);
        const int top = r.top() + ((alignment() & Qt::AlignVCenter) != 0  ? spare / 2
                                   : (alignment() & Qt::AlignBottom) != 0 ? spare
                                                                          : 0);
        painter.setClipRect(r);
        for (const auto& layout : layouts)
            layout->draw(&painter, QPointF(r.left(), top));
    }

private:
    // Measures the control's own font through a memory device context. Without a font or usable
    // metrics it returns false, which leaves the painting to QLabel.
    bool CellOfFont(TEXTMETRIC& cell) const
    {
        CStatic* pStatic = StaticOf(Hwnd());
        CFont* pFont = pStatic != nullptr ? pStatic->GetFont() : nullptr;
        CDC dc;
        if (pFont == nullptr || !dc.CreateCompatibleDC(nullptr))
            return false;
        dc.SelectObject(pFont);
        return dc.GetTextMetrics(&cell) && cell.tmHeight > 0;
    }
    // Measures with the label's own alignment and wrapping, so the answer matches what QLabel
    // would paint.
    bool FitsQtLines() const
    {
        const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        return fontMetrics().boundingRect(contentsRect(), flags, text()).height() <= contentsRect().height();
    }
    // Lays the paragraph out from line `first` on, each line one cell below the one before;
    // returns its lines.
    int LayOut(QTextLayout& layout, int width, const TEXTMETRIC& cell, int first) const
    {
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        int n = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++n) {
            // The width decides where this line breaks, so it must be set before the next
            // createLine.
            line.setLineWidth(width);
            line.setPosition(QPointF(0, static_cast<qreal>((first + n) * cell.tmHeight + cell.tmAscent) - line.ascent()));
        }
        layout.endLayout();
        return n;
    }

    // Counts the label as one line when it is lower than two font heights: with a font height of
    // 15, a height of 29 is one line and 30 is not. Since the original wishes stay in m_align and
    // m_bWrap, a label that grows gets its top alignment and wrapping back.
    void Fit()
    {
        m_bOneLine = height() < 2 * fontMetrics().height();
        const Qt::Alignment align =
            m_bOneLine && (m_align & Qt::AlignTop) != 0 ? (m_align & ~Qt::AlignTop) | Qt::AlignVCenter : m_align;
        // Fit runs at every resize, so only real changes are passed to QLabel.
        if (alignment() != align)
            setAlignment(align);
        if (wordWrap() != (m_bWrap && !m_bOneLine))
            setWordWrap(m_bWrap && !m_bOneLine);
    }

    Qt::Alignment m_align;
    bool m_bWrap;
    bool m_bOneLine = true;
};

// Frames, filled rectangles, etched lines and owner-drawn statics.
class CShapeWidget : public CStaticWidget<QWidget> {
public:
    using CStaticWidget::CStaticWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        CStatic* pStatic = StaticOf(Hwnd());
        if (pStatic == nullptr)
            return;
        const UINT kind = pStatic->Kind();
        // Has to leave before the painter below is made: PaintOwnerDrawn opens its own, and Qt
        // allows one active painter per widget.
        if (kind == SS_OWNERDRAW) {
            PaintOwnerDrawn(*pStatic);
            return;
        }
        QPainter p(this);
        const QRect r = rect();
        const QColor dark = ToQColor(GetSysColor(COLOR_BTNSHADOW));
        const QColor light = ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        switch (kind) {
        case SS_BLACKRECT: p.fillRect(r, ToQColor(GetSysColor(COLOR_WINDOWFRAME))); break;
        case SS_GRAYRECT: p.fillRect(r, dark); break;
        case SS_WHITERECT: p.fillRect(r, light); break;
        case SS_BLACKFRAME: Frame(p, r, ToQColor(GetSysColor(COLOR_WINDOWFRAME))); break;
        case SS_GRAYFRAME: Frame(p, r, dark); break;
        case SS_WHITEFRAME: Frame(p, r, light); break;
        case SS_ETCHEDHORZ:
            p.fillRect(QRect(0, 0, r.width(), 1), dark);
            p.fillRect(QRect(0, 1, r.width(), 1), light);
            break;
        case SS_ETCHEDVERT:
            p.fillRect(QRect(0, 0, 1, r.height()), dark);
            p.fillRect(QRect(1, 0, 1, r.height()), light);
            break;
        default:  // SS_ETCHEDFRAME
            // The light frame lies one pixel down and right of the dark one. The dark one goes
            // last because the two cross near the corners, where it should stay on top.
            Frame(p, r.adjusted(1, 1, 0, 0), light);
            Frame(p, r.adjusted(0, 0, -1, -1), dark);
            break;
        }
    }

private:
    static void Frame(QPainter& p, const QRect& r, const QColor& c)
    {
        p.setPen(c);
        p.setBrush(Qt::NoBrush);
        // A one pixel pen makes drawRect cover one pixel more than the given width and height; the
        // smaller rectangle keeps the right and bottom edges inside r.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    void PaintOwnerDrawn(CStatic& owner)
    {
        QPainter painter(this);
        COwnerDrawDelegate::DrawItem(owner.GetSafeHwnd(), ODT_STATIC, 0, 0, isEnabled() ? 0u : ODS_DISABLED, &painter,
                                     rect(), QPoint(0, 0));
    }
};

}  // namespace

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

UINT CStatic::Kind() const
{
    // Reads the current style, so a kind changed later shows here although MakeWidget chose the
    // widget from the creation style.
    return State().dwStyle & SS_TYPEMASK;
}

QWidget* CStatic::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    const UINT kind = style & SS_TYPEMASK;
    QWidget* widget = nullptr;
    if (IsShapeKind(kind)) {
        widget = new CShapeWidget(m_hWnd);
    } else {
        Qt::Alignment align = kind == SS_CENTER ? Qt::AlignHCenter : kind == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        // Text sits at the top unless SS_CENTERIMAGE is set. Pictures are centred vertically in
        // either case, and with SS_CENTERIMAGE horizontally too.
        align |= (style & SS_CENTERIMAGE) != 0 || IsPictureKind(kind) ? Qt::AlignVCenter : Qt::AlignTop;
        if (IsPictureKind(kind) && (style & SS_CENTERIMAGE) != 0)
            align = Qt::AlignCenter;
        auto* label = new CLabelWidget(m_hWnd, align, kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
        label->setTextFormat(Qt::PlainText);
        if ((style & SS_SUNKEN) != 0)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const std::string text = cs.lpszName != nullptr ? cs.lpszName : "";
        // A picture kind never shows its text. For an icon, "#101" is parsed as decimal 101 and
        // loaded as a resource id; a lone "#" is ignored.
        if (!IsPictureKind(kind))
            label->setText((style & SS_NOPREFIX) != 0 ? QString::fromStdString(text) : WithoutPrefix(text));
        else if (kind == SS_ICON && text.size() > 1 && text[0] == '#')
            m_hIcon = LoadIcon(nullptr, static_cast<UINT>(std::strtoul(text.c_str() + 1, nullptr, 10)));
        widget = label;
    }
    widget->setFocusPolicy(Qt::NoFocus);
    if (m_hIcon != nullptr) {
        const QImage picture = GetIconImage(m_hIcon);
        static_cast<QLabel*>(widget)->setPixmap(QPixmap::fromImage(picture));
    }
    return widget;
}

void CStatic::ShowText(const std::string& text)
{
    const UINT kind = Kind();
    // Comes before the widget check, so the icon is remembered even when there is no label yet;
    // ShowPicture then does nothing.
    if (kind == SS_ICON && text.size() > 1 && text[0] == '#') {
        m_hIcon = LoadIcon(nullptr, static_cast<UINT>(std::strtoul(text.c_str() + 1, nullptr, 10)));
        ShowPicture();
        return;
    }
    // A shape widget is no QLabel, so the cast gives null and its text is not drawn.
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (label == nullptr || IsPictureKind(kind))
        return;
    label->setText((State().dwStyle & SS_NOPREFIX) != 0 ? QString::fromStdString(text) : WithoutPrefix(text));
}

// An icon takes precedence over a bitmap, and with neither the label is cleared. The label gets a
// snapshot: later drawing into the bitmap shows only after this runs again.
void CStatic::ShowPicture()
{
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (label == nullptr)
        return;
    QImage picture;
    if (m_hIcon != nullptr)
        picture = GetIconImage(m_hIcon);
    else if (m_pBitmap != nullptr && m_pBitmap->GetImage() != nullptr)
        picture = *m_pBitmap->GetImage();
    label->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

HICON CStatic::SetIcon(HICON hIcon)
{
    // Going through the message gives this call and a directly sent STM_SETICON one path; the
    // result is the previous icon.
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}

HICON CStatic::GetIcon() const
{
    return m_hIcon;
}

HGDIOBJ CStatic::SetBitmap(CBitmap* pBitmap)
{
    return reinterpret_cast<HGDIOBJ>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(pBitmap)));
}

HGDIOBJ CStatic::GetBitmap() const
{
    return m_pBitmap;
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case STM_SETICON: {
        const HICON hOld = m_hIcon;
        m_hIcon = reinterpret_cast<HICON>(wParam);
        ShowPicture();
        return reinterpret_cast<LRESULT>(hOld);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(m_hIcon);
    case STM_SETIMAGE: {
        // Passed on as STM_SETICON, which expects the handle in wParam instead of lParam. Any
        // other image type is treated as a bitmap.
        if (wParam == IMAGE_ICON)
            return DefWindowProc(STM_SETICON, static_cast<WPARAM>(lParam), 0);
        CBitmap* pOld = m_pBitmap;
        // The static does not own this pointer but reads through it at each ShowPicture, so the
        // bitmap must stay alive while it is set.
        m_pBitmap = CBitmap::FromHandle(reinterpret_cast<HGDIOBJ>(lParam));
        ShowPicture();
        return reinterpret_cast<LRESULT>(static_cast<HGDIOBJ>(pOld));
    }
    case STM_GETIMAGE:
        return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(m_hIcon)
                                    : reinterpret_cast<LRESULT>(static_cast<HGDIOBJ>(m_pBitmap));
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONUP:
        // A click counts on release. The parent is told first, then the base class handles the
        // message as usual.
        if ((State().dwStyle & SS_NOTIFY) != 0)
            AfxNotifyParent(this, STN_CLICKED);
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    case WM_LBUTTONDBLCLK:
        if ((State().dwStyle & SS_NOTIFY) != 0)
            AfxNotifyParent(this, STN_DBLCLK);
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The owner-draw reflection runs only when the base class leaves the message unhandled.
    return CWnd::OnChildNotify(message, wParam, lParam, pResult) || AfxOwnerDrawReflect(this, message, lParam);
}

// Copies the handles, not the images, so both statics then refer to the same icon and bitmap. Text
// is not taken over.
void CStatic::TakeContents(const CStatic& from)
{
    m_hIcon = from.m_hIcon;
    m_pBitmap = from.m_pBitmap;
    ShowPicture();
}
