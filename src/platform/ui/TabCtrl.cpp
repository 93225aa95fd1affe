#include "platform/ui/TabCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QVariant>

#include <cstring>

#include "platform/gdi/DC.h"
#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/ImageListSize.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CNativeCtrl)

namespace {

constexpr int kFrame = 2;

CTabCtrl* TabOf(HWND hWnd)
{
    return dynamic_cast<CTabCtrl*>(CWnd::FromHandle(hWnd));
}

// The strip of tabs; changes by the user go through the control (and its parent's consent).
class CTabStrip : public QTabBar {
public:
    CTabStrip(HWND hWnd, QWidget* parent) : QTabBar(parent), m_hWnd(hWnd) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const int tab = tabAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && tab >= 0 && tab != currentIndex()) {
            if (CTabCtrl* pTab = TabOf(m_hWnd))
                pTab->UserSelects(tab);
            event->accept();
            return;
        }
        QTabBar::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        const int tab = currentIndex() + step;
        if (step != 0 && tab >= 0 && tab < count()) {
            if (CTabCtrl* pTab = TabOf(m_hWnd))
                pTab->UserSelects(tab);
            event->accept();
            return;
        }
        QTabBar::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    HWND m_hWnd;
};

// The control: the strip and the frame of the display area.
class CTabWidget : public CHostedWidget<QWidget> {
public:
    CTabWidget(HWND hWnd, bool bBottom) : CHostedWidget(hWnd), m_bBottom(bBottom)
    {
        m_pStrip = new CTabStrip(hWnd, this);
        m_pStrip->setShape(bBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
        m_pStrip->setDrawBase(false);
        m_pStrip->setExpanding(false);
        m_pStrip->setUsesScrollButtons(true);
        m_pStrip->setFocusPolicy(Qt::NoFocus);
    }
    QTabBar* Strip() const { return m_pStrip; }
    int StripHeight() const { return m_pStrip->count() > 0 ? m_pStrip->sizeHint().height() : m_pStrip->fontMetrics().height() + 8; }
    QRect DisplayArea() const
    {
        const int h = StripHeight();
        return m_bBottom ? QRect(0, 0, width(), height() - h) : QRect(0, h, width(), height() - h);
    }

protected:
    void resizeEvent(QResizeEvent*) override { Place(); }
    void paintEvent(QPaintEvent* event) override
    {
        CHostedWidget::paintEvent(event);
        Place();
        QPainter p(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.rect = DisplayArea();
        option.shape = m_pStrip->shape();
        option.tabBarSize = m_pStrip->size();
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
    }

private:
    void Place()
    {
        const int h = StripHeight();
        const QRect r(0, m_bBottom ? height() - h : 0, width(), h);
        if (m_pStrip->geometry() != r)
            m_pStrip->setGeometry(r);
    }

    CTabStrip* m_pStrip = nullptr;
    bool m_bBottom;
};

QTabBar* StripOf(QWidget* widget)
{
    auto* tabs = dynamic_cast<CTabWidget*>(widget);
    return tabs != nullptr ? tabs->Strip() : nullptr;
}

}  // namespace

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CTabCtrl::MakeWidget(const CREATESTRUCT& cs)
{
    auto* widget = new CTabWidget(m_hWnd, (cs.style & TCS_BOTTOM) != 0);
    widget->setFocusPolicy((cs.style & WS_TABSTOP) != 0 ? Qt::TabFocus : Qt::NoFocus);
    return widget;
}

bool CTabCtrl::UserSelects(int nItem)
{
    QTabBar* strip = StripOf(GetWidget());
    if (strip == nullptr)
        return false;
    NMHDR hdr{};
    const HWND hWnd = m_hWnd;
    if (AfxSendNotify(this, &hdr, TCN_SELCHANGING) != 0 || FromHandle(hWnd) != this)
        return false;
    strip->setCurrentIndex(nItem);
    NMHDR done{};
    AfxSendNotify(this, &done, TCN_SELCHANGE);
    return true;
}

void CTabCtrl::ApplyIcon(int nItem, int nImage)
{
    QTabBar* strip = StripOf(GetWidget());
    if (strip == nullptr || nItem < 0 || nItem >= strip->count())
        return;
    strip->setTabData(nItem, QVariant::fromValue(QList<QVariant>{strip->tabData(nItem).toList().value(0), nImage}));
    if (m_pImageList == nullptr || nImage < 0 || nImage >= m_pImageList->GetImageCount()) {
        strip->setTabIcon(nItem, QIcon());
        return;
    }
    const CSize size = AfxGetImageListIconSize(m_pImageList);
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        CDC dc;
        dc.CreateImageDC(&picture);
        m_pImageList->Draw(&dc, nImage, POINT{0, 0}, ILD_TRANSPARENT);
    }
    strip->setTabIcon(nItem, QIcon(QPixmap::fromImage(picture)));
}

LRESULT CTabCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QTabBar* strip = StripOf(GetWidget());
    if (strip == nullptr)
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    const int index = static_cast<int>(wParam);
    const bool bValid = index >= 0 && index < strip->count();
    switch (message) {
    case TCM_GETITEMCOUNT:
        return strip->count();
    case TCM_INSERTITEM: {
        const auto* item = reinterpret_cast<const TCITEM*>(lParam);
        if (item == nullptr) return -1;
        const QString text = (item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr ? QString::fromUtf8(item->pszText) : QString();
        const QSignalBlocker block(strip);
        const int at = strip->insertTab(std::clamp(index, 0, strip->count()), text);
        strip->setTabData(at, QVariant::fromValue(QList<QVariant>{static_cast<qlonglong>((item->mask & TCIF_PARAM) != 0 ? item->lParam : 0), -1}));
        if ((item->mask & TCIF_IMAGE) != 0)
            ApplyIcon(at, item->iImage);
        GetWidget()->update();
        return at;
    }
    case TCM_DELETEITEM: {
        if (!bValid) return FALSE;
        const QSignalBlocker block(strip);
        strip->removeTab(index);
        return TRUE;
    }
    case TCM_DELETEALLITEMS: {
        const QSignalBlocker block(strip);
        while (strip->count() > 0) strip->removeTab(0);
        return TRUE;
    }
    case TCM_GETITEM: {
        auto* item = reinterpret_cast<TCITEM*>(lParam);
        if (!bValid || item == nullptr) return FALSE;
        const QList<QVariant> data = strip->tabData(index).toList();
        if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr && item->cchTextMax > 0) {
            const std::string text = strip->tabText(index).toStdString();
            const size_t n = std::min<size_t>(text.size(), static_cast<size_t>(item->cchTextMax - 1));
            std::memcpy(item->pszText, text.data(), n);
            item->pszText[n] = '\0';
        }
        if ((item->mask & TCIF_PARAM) != 0) item->lParam = static_cast<LPARAM>(data.value(0).toLongLong());
        if ((item->mask & TCIF_IMAGE) != 0) item->iImage = data.value(1, -1).toInt();
        if ((item->mask & TCIF_STATE) != 0) item->dwState = 0;
        return TRUE;
    }
    case TCM_SETITEM: {
        const auto* item = reinterpret_cast<const TCITEM*>(lParam);
        if (!bValid || item == nullptr) return FALSE;
        if ((item->mask & TCIF_TEXT) != 0) strip->setTabText(index, QString::fromUtf8(item->pszText != nullptr ? item->pszText : ""));
        if ((item->mask & TCIF_PARAM) != 0) {
            QList<QVariant> data = strip->tabData(index).toList();
            strip->setTabData(index, QVariant::fromValue(QList<QVariant>{static_cast<qlonglong>(item->lParam), data.value(1, -1)}));
        }
        if ((item->mask & TCIF_IMAGE) != 0) ApplyIcon(index, item->iImage);
        return TRUE;
    }
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS:
        return strip->currentIndex();
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
        const int old = strip->currentIndex();
        if (!bValid) return -1;
        const QSignalBlocker block(strip);
        strip->setCurrentIndex(index);
        return message == TCM_SETCURSEL ? old : 0;
    }
    case TCM_GETITEMRECT: {
        if (!bValid || lParam == 0) return FALSE;
        const QRect r = strip->tabRect(index).translated(strip->pos());
        *reinterpret_cast<LPRECT>(lParam) = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        return TRUE;
    }
    case TCM_HITTEST: {
        auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
        if (info == nullptr) return -1;
        const int tab = strip->tabAt(QPoint(info->pt.x, info->pt.y) - strip->pos());
        info->flags = tab >= 0 ? TCHT_ONITEM : TCHT_NOWHERE;
        return tab;
    }
    case TCM_ADJUSTRECT: {
        auto* rect = reinterpret_cast<LPRECT>(lParam);
        if (rect == nullptr) return 0;
        auto* tabs = static_cast<CTabWidget*>(GetWidget());
        const int h = tabs->StripHeight();
        const bool bBottom = (State().dwStyle & TCS_BOTTOM) != 0;
        const int sign = wParam != 0 ? -1 : 1;
        rect->left += sign * kFrame;
        rect->right -= sign * kFrame;
        rect->top += sign * (bBottom ? kFrame : h + kFrame);
        rect->bottom -= sign * (bBottom ? h + kFrame : kFrame);
        return 0;
    }
    case TCM_SETIMAGELIST: {
        CImageList* pOld = m_pImageList;
        m_pImageList = reinterpret_cast<CImageList*>(lParam);
        for (int i = 0; i < strip->count(); ++i)
            ApplyIcon(i, strip->tabData(i).toList().value(1, -1).toInt());
        return reinterpret_cast<LRESULT>(pOld);
    }
    case TCM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(m_pImageList);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETITEMCOUNT, 0, 0)); }
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem) { return static_cast<LONG>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem))); }
BOOL CTabCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const { return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_GETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem))); }
BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem) { return static_cast<BOOL>(SendMessage(TCM_SETITEM, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem))); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURSEL, 0, 0)); }
int CTabCtrl::SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(::SendMessage(m_hWnd, TCM_GETCURFOCUS, 0, 0)); }
void CTabCtrl::SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(nItem)); }
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const { return static_cast<BOOL>(::SendMessage(m_hWnd, TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect))); }
int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const { return static_cast<int>(::SendMessage(m_hWnd, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo))); }
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) { SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(lpRect)); }
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) { return reinterpret_cast<CImageList*>(SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList))); }
CImageList* CTabCtrl::GetImageList() const { return m_pImageList; }
int CTabCtrl::GetRowCount() const { return 1; }

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(lpszItem), 0, -1, 0};
    return InsertItem(nItem, &item);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    TCITEM item{TCIF_TEXT | TCIF_IMAGE, 0, 0, const_cast<LPSTR>(lpszItem), 0, nImage, 0};
    return InsertItem(nItem, &item);
}

void CTabCtrl::TakeContents(const CTabCtrl& from)
{
    m_pImageList = from.m_pImageList;
    for (int i = 0; i < from.GetItemCount(); ++i) {
        char text[256] = {};
        TCITEM item{TCIF_TEXT | TCIF_PARAM | TCIF_IMAGE, 0, 0, text, sizeof text, -1, 0};
        from.GetItem(i, &item);
        InsertItem(i, &item);
    }
    SetCurSel(from.GetCurSel());
}
