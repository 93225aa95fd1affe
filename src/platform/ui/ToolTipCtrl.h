// CToolTipCtrl: the tooltips of a window's controls. Each tool is a window with its text; while
// the control is active the text shows when the mouse rests on that window (the widget's own
// tooltip), inactive none shows. The control's window is a hidden popup owned by its parent and
// destroyed with the object. User-interface thread only.
#pragma once

#include <map>
#include <string>

#include "platform/ui/Wnd.h"

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // The tool's text, replacing an earlier one of the same window.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText);
    void DelTool(CWnd* pWnd);
    // A window that is no tool yet stays none.
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd);
    void Activate(BOOL bActivate);
    // Empty for a window that is no tool.
    void GetText(std::string& str, const CWnd* pWnd) const;
    int GetToolCount() const { return static_cast<int>(m_tools.size()); }
    BOOL IsActive() const { return m_bActive; }

private:
    void Apply(HWND hTool, const std::string& text) const;

    std::map<HWND, std::string> m_tools;
    BOOL m_bActive = TRUE;
};
