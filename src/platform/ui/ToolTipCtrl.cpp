/*
 * Keeps a text for each tool window in m_tools and hands it to the window's Qt widget as its
 * tooltip. Adding, changing, removing and activating end in Apply, which sets an empty tip while
 * the control is inactive. The map keeps the texts meanwhile, so activating again brings them
 * back.
 */
#include "platform/ui/ToolTipCtrl.h"

#include <QString>
#include <QWidget>

#include "platform/sys/MessageApi.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::~CToolTipCtrl()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // Qt draws the tips; the window only gives the control its place among the parent's.
    return CreateEx(0, nullptr, nullptr, WS_POPUP | (dwStyle & ~WS_VISIBLE), CRect(0, 0, 0, 0), pParentWnd, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    const std::string text = lpszText != nullptr ? lpszText : "";
    // Keyed by handle rather than by CWnd pointer, so Apply can ask IsWindow about a tool that was
    // destroyed and skip it.
    m_tools[pWnd->GetSafeHwnd()] = text;
    Apply(pWnd->GetSafeHwnd(), text);
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd)
{
    if (pWnd == nullptr || m_tools.erase(pWnd->GetSafeHwnd()) == 0)
        return;
    // The widget holds its own copy of the tip, so erasing the map entry alone would leave the old
    // text showing.
    Apply(pWnd->GetSafeHwnd(), "");
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd)
{
    if (pWnd == nullptr)
        return;
    const auto found = m_tools.find(pWnd->GetSafeHwnd());
    if (found == m_tools.end())
        return;
    found->second = lpszText != nullptr ? lpszText : "";
    Apply(found->first, found->second);
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    m_bActive = bActivate;
    for (const auto& [hTool, text] : m_tools)
        Apply(hTool, text);
}

void CToolTipCtrl::GetText(std::string& str, const CWnd* pWnd) const
{
    const auto found = pWnd != nullptr ? m_tools.find(pWnd->GetSafeHwnd()) : m_tools.end();
    str = found != m_tools.end() ? found->second : std::string();
}

void CToolTipCtrl::Apply(HWND hTool, const std::string& text) const
{
    // A tool window already gone keeps nothing to show.
    CWnd* tool = ::IsWindow(hTool) ? CWnd::FromHandle(hTool) : nullptr;
    if (QWidget* widget = tool != nullptr ? tool->GetWidget() : nullptr)
        widget->setToolTip(m_bActive ? QString::fromStdString(text) : QString());
}
