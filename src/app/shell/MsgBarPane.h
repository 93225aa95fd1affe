// CMsgBarPane: the frame's docking error and warning bar ("錯誤和警告"): a list of the lines of
// the program's CMsgBar, which the pane owns. Each new line is shown, the newest in sight, and
// brings the hidden pane back. User-interface thread only.
#pragma once

#include "app/MsgBar.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/DockablePane.h"
#include "platform/ui/ListBox.h"

class CMsgBarPane : public CDockablePane {
    DECLARE_DYNAMIC(CMsgBarPane)

public:
    CMsgBarPane();
    ~CMsgBarPane() override;

    CMsgBar& GetBar() { return *m_bar; }
    const CListBox& GetList() const { return m_wndList; }

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void OnMessageAdded();

    CInstalledObject<CMsgBar> m_bar;
    CListBox m_wndList;
};
