/*
 * Turns Qt's item painting into WM_DRAWITEM messages. The paint method translates the style option
 * into ODS flags and hands over to the static DrawItem, which needs no delegate and can be called
 * for other control types too. DrawItem lets the parent draw into a temporary image and then
 * copies that image to the painter.
 */
#include "platform/ui/OwnerDrawDelegate.h"

#include <QPainter>

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/OwnerDrawDefs.h"
#include "platform/ui/Wnd.h"

COwnerDrawDelegate::COwnerDrawDelegate(HWND hWnd, UINT nCtlType, QObject* parent)
    : QStyledItemDelegate(parent), m_hWnd(hWnd), m_nCtlType(nCtlType)
{
}

void COwnerDrawDelegate::DrawItem(HWND hWnd, UINT nCtlType, int nItem, DWORD_PTR itemData, UINT itemState,
                                  QPainter* painter, const QRect& rect, const QPoint& origin)
{
    CWnd* pCtrl = CWnd::FromHandle(hWnd);
    if (pCtrl == nullptr || rect.isEmpty())
        return;
    QImage image(rect.size(), QImage::Format_RGB32);
    // This background is what shows wherever the parent draws nothing, or when there is no parent.
    const COLORREF back = GetSysColor(nCtlType == ODT_BUTTON || nCtlType == ODT_STATIC ? COLOR_BTNFACE : COLOR_WINDOW);
    image.fill(QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    {
        CDC dc;
        dc.CreateImageDC(&image);
        // The program draws in the control's coordinates.
        dc.SetViewportOrg(-(rect.left() + origin.x()), -(rect.top() + origin.y()));
        // An item at (10, 20), 30 wide and 16 high, with origin (0, 0) gives rcItem 10, 20, 40,
        // 36, and the viewport shift puts point (10, 20) on image pixel (0, 0). QRect's right and
        // bottom are the last pixels inside, 39 and 35, hence the added one.
        const RECT rcItem{rect.left() + origin.x(), rect.top() + origin.y(), rect.right() + 1 + origin.x(),
                          rect.bottom() + 1 + origin.y()};
        DRAWITEMSTRUCT dis{nCtlType, static_cast<UINT>(pCtrl->GetDlgCtrlID()), static_cast<UINT>(nItem),
                           ODA_DRAWENTIRE, itemState, hWnd, dc.GetSafeHdc(), rcItem, itemData};
        // The record and its context are local, so a handler must not keep pointers to them after
        // the call returns.
        if (CWnd* pParent = pCtrl->GetParent())
            pParent->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }
    painter->drawImage(rect.topLeft(), image);
}

void COwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    UINT state = 0;
    if (option.state.testFlag(QStyle::State_Selected)) state |= ODS_SELECTED;
    if (option.state.testFlag(QStyle::State_HasFocus)) state |= ODS_FOCUS;
    if (!option.state.testFlag(QStyle::State_Enabled)) state |= ODS_DISABLED;
    // An item without data in this role yields 0.
    const auto data = static_cast<DWORD_PTR>(index.data(Qt::UserRole).toULongLong());
    DrawItem(m_hWnd, m_nCtlType, index.row(), data, state, painter, option.rect, QPoint(0, 0));
}

QSize COwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), m_cyItem);
}
