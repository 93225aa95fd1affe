// CToolBar: a toolbar of the frame (a QToolBar in its main window) built from our toolbar
// resources: buttons with their commands, images from the bitmap of the same id, separators and
// tool tips (the command's string after "\n"). A click posts WM_COMMAND to the frame; the buttons'
// enabled and checked state follows the command-update handlers on idle.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/BarCustomization.h"
#include "platform/ui/ControlBar.h"

// Toolbar control styles (CreateEx's dwCtrlStyle).
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD TBSTYLE_LIST = 0x1000;
constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;

// Button styles and states.
constexpr UINT TBBS_BUTTON = 0x0000;
constexpr UINT TBBS_SEPARATOR = 0x0001;
constexpr UINT TBBS_CHECKBOX = 0x0002;
constexpr UINT TBBS_GROUP = 0x0004;
constexpr UINT TBBS_CHECKGROUP = TBBS_GROUP | TBBS_CHECKBOX;
constexpr UINT TBBS_DROPDOWN = 0x0008;
constexpr UINT TBBS_AUTOSIZE = 0x0010;
constexpr UINT TBBS_CHECKED = 0x00010000;
constexpr UINT TBBS_PRESSED = 0x00020000;
constexpr UINT TBBS_DISABLED = 0x00040000;
constexpr UINT TBBS_HIDDEN = 0x00080000;
constexpr UINT TBBS_INDETERMINATE = 0x00100000;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    using CWnd::CreateEx;  // the window-level forms stay callable beside the bar's own
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // Buttons, images and tool tips of the toolbar resource; the images also serve the menu
    // items of the same commands. A bar that is not locked takes the user's arrangement kept for
    // its id (CBarCustomization); a locked one is not customised. FALSE when there is no such
    // toolbar.
    BOOL LoadToolBar(UINT nIDResource, BOOL bLocked = FALSE);
    BOOL IsLocked() const { return m_bLocked; }
    // The resource's commands in its order, 0 for a separator.
    const std::vector<UINT>& GetDefaultCommands() const { return m_defaultCommands; }
    // The buttons in their order and whether each shows.
    std::vector<tagBAR_SLOT> GetArrangement() const;
    // Puts the buttons in the arrangement's order, each shown or hidden as its slot says; a
    // button no slot names goes last as it was. A button keeps its menu, text and image.
    void SetArrangement(const std::vector<tagBAR_SLOT>& arrangement);
    // The images of a bitmap resource, one tile per button that is not a separator.
    BOOL LoadBitmap(UINT nIDResource);
    // The buttons' images under the mouse and while disabled, from bitmaps of the same tiles
    // (0: none of that kind).
    BOOL SetStateImages(UINT nIDHot, UINT nIDDisabled);
    // Buttons of these commands (ID_SEPARATOR for a separator); null ids gives nIDCount empty
    // buttons to be set with SetButtonInfo.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    std::string GetButtonText(int nIndex) const;
    // Makes the button open the pop-up menu (its commands go to the frame); the menu is the
    // caller's and must outlive the button.
    BOOL SetButtonMenu(int nIndex, HMENU hPopupMenu, BOOL bShowImage = TRUE);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DockInFrame(CFrameWnd* pFrame, UINT nDockBarID) override;
    void EnableDocking(DWORD dwDockStyle) override;

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    void OnTextChanged() override;

private:
    struct tagBUTTON {
        UINT nID = 0;
        UINT nStyle = TBBS_BUTTON;
        int iImage = -1;
        std::string strText;
        HMENU hMenu = nullptr;
        bool bShowImage = true;
    };

    void RebuildButtons();
    void ApplyState(int nIndex);

    std::vector<tagBUTTON> m_buttons;
    std::vector<UINT> m_defaultCommands;
    BOOL m_bLocked = FALSE;
    UINT m_nIDBitmap = 0;
    UINT m_nIDHotBitmap = 0;
    UINT m_nIDDisabledBitmap = 0;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
};
