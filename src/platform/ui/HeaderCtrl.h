// CHeaderCtrl: the header control (the column titles of a report list), drawn by the layer: items
// with text, alignment, an image and a sort mark (HDF_SORTUP, HDF_SORTDOWN), or owner-drawn items
// (HDF_OWNERDRAW: DrawItem, or WM_DRAWITEM to the parent). The user sizes items at their right
// edge (HDN_BEGINTRACK, HDN_ITEMCHANGING, HDN_TRACK, HDN_ITEMCHANGED, HDN_ENDTRACK; a nonzero
// answer to the first two refuses), clicks them with HDS_BUTTONS (HDN_ITEMCLICK) and drags them
// to another place with HDS_DRAGDROP (HDN_BEGINDRAG, HDN_ENDDRAG with the new order; a nonzero
// answer refuses); a right click sends NM_RCLICK. Items are kept by index; the display order is
// separate (iOrder). Members go through the HDM_* messages. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/ImageList.h"
#include "platform/ui/HeaderDefs.h"
#include "platform/ui/OwnerDrawDefs.h"
#include "platform/ui/Wnd.h"

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)

public:
    CHeaderCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const;
    int InsertItem(int nPos, HDITEM* phdi);
    BOOL DeleteItem(int nPos);
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    int HitTest(HDHITTESTINFO* pHeaderHitTestInfo) const;
    int OrderToIndex(int nOrder) const;
    BOOL GetOrderArray(LPINT piArray, int iCount) const;
    BOOL SetOrderArray(int iCount, LPINT piArray);
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
    // The height the header wants for its font.
    int GetIdealHeight() const;

    // Paints an owner-drawn item; the default draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Platform side.
    int TotalWidth() const;
    void TakeContents(const CHeaderCtrl& from);

private:
    struct Item {
        std::string text;
        int cxy = 100;
        int fmt = HDF_LEFT | HDF_STRING;
        LPARAM lParam = 0;
        int iImage = -1;
    };
    enum class Mode { Idle, Pressed, Tracking, Dragging };

    CRect ItemRect(int nIndex) const;
    int Hit(CPoint pt, UINT* pFlags) const;
    LRESULT Notify(UINT nCode, int nItem, HDITEM* pItem = nullptr);
    bool ChangeItem(int nIndex, const HDITEM& changes, bool bNotify);
    void Paint();
    void PaintItem(CDC& dc, int nIndex, const CRect& rect);
    void TellOwner();
    void OnButtonDown(CPoint pt);
    void OnMouseMoved(CPoint pt);
    void OnButtonUp(CPoint pt);
    int DropOrder(int x) const;

    std::vector<Item> m_items;
    std::vector<int> m_order;  // display position -> item index
    CImageList* m_pImageList = nullptr;
    Mode m_mode = Mode::Idle;
    int m_nActive = -1;        // the item pressed, tracked or dragged
    CPoint m_ptDown{0, 0};
    int m_nTrackOffset = 0;    // cursor x minus the tracked item's right edge
    int m_nDropOrder = -1;
};
