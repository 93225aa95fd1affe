// COwnerDrawDelegate: paints the items of an owner-drawn list or combo box through WM_DRAWITEM
// to the control's parent (offered back to the control's DrawItem first), into a picture of
// each item, with the item's data and selection and focus states. Platform side.
#pragma once

#include <QStyledItemDelegate>

#include "platform/sys/WndHandle.h"

class COwnerDrawDelegate : public QStyledItemDelegate {
public:
    // nCtlType: ODT_LISTBOX or ODT_COMBOBOX. Items keep their data in Qt::UserRole.
    COwnerDrawDelegate(HWND hWnd, UINT nCtlType, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void SetItemHeight(int cy) { m_cyItem = cy; }
    int ItemHeight() const { return m_cyItem; }

    // Draws one item with WM_DRAWITEM into painter at rect (rect is also the item's rectangle
    // in the control's coordinates).
    static void DrawItem(HWND hWnd, UINT nCtlType, int nItem, DWORD_PTR itemData, UINT itemState,
                         QPainter* painter, const QRect& rect, const QPoint& origin);

private:
    HWND m_hWnd;
    UINT m_nCtlType;
    int m_cyItem = 16;
};
