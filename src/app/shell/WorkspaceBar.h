// CWorkspaceBar: the management pane ("管理面板"), docked at the frame's left: the trees the
// subsystems registered (CWindowRegistry::RegisterWorkspaceTree) on tabs at the bottom, in the
// order formulas ("公式"), blocks ("板塊"), drawings ("畫線"); a tree nobody registered, or one
// that could not be made, has no tab. The block tree is made first, as the other trees'
// fillings may look at the blocks. Escape in the pane gives the focus back to the frame.
#pragma once

#include <memory>
#include <vector>

#include "app/WindowRegistry.h"
#include "platform/ui/DockablePane.h"
#include "platform/ui/TabCtrl.h"

class CWorkspaceBar : public CDockablePane {
    DECLARE_DYNAMIC(CWorkspaceBar)

public:
    CWorkspaceBar();
    ~CWorkspaceBar() override;

    // The pane of the program, while it has a window; null otherwise.
    static CWorkspaceBar* GetWorkspace() { return s_pWorkspace; }

    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    // The tab's tree and kind; the shown tab's with -1.
    CWnd* GetTabTree(int tab = -1) const;
    EWorkspaceTree GetTabKind(int tab) const { return m_tabs[static_cast<size_t>(tab)].kind; }
    // The tree of that kind; null without its tab.
    CWnd* FindTree(EWorkspaceTree kind) const;
    void ShowTab(int tab);
    CTabCtrl& GetTabCtrl() { return m_wndTabs; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    struct tagTAB {
        EWorkspaceTree kind;
        std::unique_ptr<CWnd> tree;
    };
    void Layout();

    CTabCtrl m_wndTabs;
    std::vector<tagTAB> m_tabs;
    static inline CWorkspaceBar* s_pWorkspace = nullptr;
};
