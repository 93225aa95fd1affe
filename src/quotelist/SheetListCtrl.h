// CSheetListCtrl: the report-view list under every quote table and the options list: it embeds
// a sheet-tab strip along its bottom, never shows a horizontal scroll bar of its own and scrolls
// its columns through the strip's column bar instead (Left and Right do the same). It keeps the
// column scroll position and limit that a derived list moves. User-interface thread only.
#pragma once

#include "platform/ui/ListCtrl.h"
#include "quotelist/SheetAlpha.h"

class CSheetListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CSheetListCtrl)

public:
    CSheetListCtrl() = default;

    // Takes over a window of a dialog as this list; TRUE for the list's own window.
    virtual BOOL AttachWindow(HWND hWnd);
    virtual CSheetAlpha* GetSheetsWnd() { return &m_sheet; }
    // The columns are wider than the client area.
    virtual BOOL HasHiddenColumns() const;

    int GetColumnScrollPos() const { return m_nColumnScrollPos; }
    int GetColumnScrollMax() const { return m_nColumnScrollMax; }
    void SetColumnScrollMax(int limit) { m_nColumnScrollMax = limit; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void SetColumnScrollPos(int pos) { m_nColumnScrollPos = pos; }
    BOOL OnKeyDownNotify(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void MakeStrip();
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    void ShowColumnBar();

    CSheetAlpha m_sheet;
    int m_nColumnScrollMax = 0;
    int m_nColumnScrollPos = 0;
    int m_nNcCalcDepth = -1;
};
