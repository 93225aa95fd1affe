/*
 * Places a client widget and up to two scroll bars by plain arithmetic, without a Qt layout.
 * Changes of client, bar visibility, border or size all end in Relayout, which reads the current
 * members and sets every geometry again. Painting fills what the children leave uncovered.
 */
#include "platform/ui/WndScrollHost.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "platform/gdi/SysColor.h"

CWndScrollHost::CWndScrollHost(QWidget* parent, int nBorder) : QWidget(parent), m_nBorder(nBorder)
{
}

void CWndScrollHost::SetClient(QWidget* client)
{
    m_pClient = client;
    Relayout();
}

QScrollBar* CWndScrollHost::Bar(int nBar, const std::function<void(int)>& onAction,
                                const std::function<void()>& onReleased)
{
    // The callbacks are connected only when the bar is made; later calls return the same bar and
    // ignore their arguments.
    if (m_pBars[nBar] == nullptr) {
        auto* bar = new QScrollBar(nBar == 0 ? Qt::Horizontal : Qt::Vertical, this);
        // Clicking the bar must not take the keyboard focus from the client.
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        // With the bar as context object, the connection ends when the bar is destroyed.
        QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, onAction);
        QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, onReleased);
        m_pBars[nBar] = bar;
    }
    return m_pBars[nBar];
}

void CWndScrollHost::SetBarVisible(int nBar, bool bVisible)
{
    if (m_bVisible[nBar] == bVisible)
        return;
    m_bVisible[nBar] = bVisible;
    Relayout();
}

bool CWndScrollHost::IsBarVisible(int nBar) const
{
    return m_bVisible[nBar];
}

void CWndScrollHost::SetBorder(int nBorder)
{
    m_nBorder = nBorder;
    Relayout();
    update();
}

void CWndScrollHost::Relayout()
{
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QRect inner = rect().adjusted(m_nBorder, m_nBorder, -m_nBorder, -m_nBorder);
    const int barH = m_bVisible[0] ? extent : 0;
    const int barV = m_bVisible[1] ? extent : 0;
    // A 200x100 host with border 1, extent 16 and both bars has an inner 198x98 and a client of
    // 182x82 at (1,1). The clamp to 0 keeps a host smaller than its bars from getting a negative
    // size.
    const QRect area(inner.left(), inner.top(), std::max(0, inner.width() - barV),
                     std::max(0, inner.height() - barH));
    if (m_pClient != nullptr)
        m_pClient->setGeometry(area);
    if (m_pBars[0] != nullptr) {
        // QRect::bottom() is the last row inside, hence the + 1: in the example the bar starts at
        // y 83 and fills 16 rows. The 16x16 corner between two bars stays uncovered and shows the
        // face colour.
        m_pBars[0]->setGeometry(area.left(), area.bottom() + 1, area.width(), barH);
        m_pBars[0]->setVisible(m_bVisible[0]);
    }
    if (m_pBars[1] != nullptr) {
        m_pBars[1]->setGeometry(area.right() + 1, area.top(), barV, area.height());
        m_pBars[1]->setVisible(m_bVisible[1]);
    }
}

void CWndScrollHost::resizeEvent(QResizeEvent*)
{
    Relayout();
}

void CWndScrollHost::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    painter.fillRect(rect(), QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    if (m_nBorder > 0) {
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        painter.setPen(QColor(GetRValue(shadow), GetGValue(shadow), GetBValue(shadow)));
        // A one-pixel pen draws an outline one pixel larger than the rectangle, so it is shrunk by
        // 1 to stay visible at the right and bottom. A wider border keeps the face colour inside
        // this line.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
