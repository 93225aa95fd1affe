// CMyToolBox: a docking pane of pages of large buttons, one page shown at a time. Each page has a
// header button at the top that shows it; two small buttons beside the header scroll the shown
// page one button up or down, enabled as the page allows. A click on a page's button is sent to
// the pane's owner as WM_COMMAND with the pane's control id and window. User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DockablePane.h"
#include "platform/ui/MFCButton.h"

class CMyToolBoxPage;

class CMyToolBox : public CDockablePane {
    DECLARE_DYNAMIC(CMyToolBox)

public:
    CMyToolBox();
    ~CMyToolBox() override;

    // A page of buttons, one per image of the bitmap strip, captioned by texts split at "\n";
    // false (no page added) when the bitmap is missing or a button cannot be made.
    bool AddPage(const std::string& name, UINT nBitmapId, int nImageWidth, const std::string& texts);
    // -1 when there is no page.
    int GetActivePage() const { return m_pages.empty() ? -1 : m_nActive; }
    void SetActivePage(int index);
    // The page's selected button; -1 for an index out of range or a page without one.
    int GetSelectedItem(int page) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CMyToolBoxPage& GetPage(int index) const { return *m_pages[static_cast<size_t>(index)]; }
    // The shown page one button down (or up), as its scroll buttons do.
    void ScrollActivePage(bool down);
    // A page's button was clicked.
    void OnPageClicked();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    static constexpr UINT kScrollUpId = 0x7F01;
    static constexpr UINT kScrollDownId = 0x7F02;
    static constexpr UINT kFirstHeaderId = 0x7F10;

protected:
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    void UpdateScrollButtons();
    bool MakeScrollButtons();

    std::vector<std::unique_ptr<CMyToolBoxPage>> m_pages;
    std::vector<std::unique_ptr<CMFCButton>> m_headers;
    CMFCButton m_btnUp;
    CMFCButton m_btnDown;
    int m_nActive = 0;
};
