// CMyToolBoxPage: one page of the toolbox, a column of large push-like buttons across its width.
// A click checks the clicked button (the page's selection) and tells the owning toolbox. A page
// taller than the window scrolls one button per step: the buttons above the offset and those
// that would pass the bottom are hidden. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/ImageList.h"
#include "platform/ui/Wnd.h"

class CMyToolBox;
class CMyToolBoxButton;

class CMyToolBoxPage : public CWnd {
public:
    CMyToolBoxPage();
    ~CMyToolBoxPage() override;

    BOOL Create(const std::string& name, CWnd* pParent, UINT nID);
    // One button per image of the bitmap strip, captioned by the texts in order; the first is
    // checked and selected. False when the bitmap is missing or a button cannot be made.
    bool LoadButtons(UINT nBitmapId, int nImageWidth, const std::vector<std::string>& texts);
    void SetToolBox(CMyToolBox* pToolBox) { m_pToolBox = pToolBox; }

    int GetSelected() const { return m_nSelected; }
    int GetButtonCount() const { return static_cast<int>(m_buttons.size()); }
    CMyToolBoxButton& GetButton(int index) const { return *m_buttons[static_cast<size_t>(index)]; }
    int GetScrollOffset() const { return m_nScrollOffset; }
    bool CanScrollUp() const { return m_nScrollOffset > 0; }
    // Some button reaches or passes the bottom edge.
    bool CanScrollDown() const { return m_nBottomCount > 0; }
    // One button down (or up), within the buttons; lays the page out again.
    void Scroll(bool down);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    int ButtonHeight() const;

    std::vector<std::unique_ptr<CMyToolBoxButton>> m_buttons;
    CImageList m_images;
    int m_nImageWidth = 16;
    int m_nBitmapHeight = 16;
    int m_nSelected = -1;
    CMyToolBox* m_pToolBox = nullptr;
    int m_nScrollOffset = 0;
    int m_nBottomCount = 0;
};
