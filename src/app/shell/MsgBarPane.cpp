#include "app/shell/MsgBarPane.h"

#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_MSGBAR_LIST = 1;

}  // namespace

IMPLEMENT_DYNAMIC(CMsgBarPane, CDockablePane)

BEGIN_MESSAGE_MAP(CMsgBarPane, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMsgBarPane::CMsgBarPane() = default;

CMsgBarPane::~CMsgBarPane()
{
    m_bar->SetListener(nullptr);
}

int CMsgBarPane::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1) return -1;
    if (!m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 0, 0), this,
                          IDC_MSGBAR_LIST))
        return -1;
    for (const std::string& line : m_bar->GetLines()) m_wndList.AddString(line.c_str());
    m_bar->SetListener([this] { OnMessageAdded(); });
    return 0;
}

void CMsgBarPane::OnDestroy()
{
    m_bar->SetListener(nullptr);
    Default();
}

void CMsgBarPane::OnSize(UINT, int, int)
{
    Default();
    if (!::IsWindow(m_wndList.GetSafeHwnd())) return;
    CRect client;
    GetClientRect(&client);
    m_wndList.MoveWindow(client.left, client.top, client.Width(), client.Height());
}

// The bar dropped its oldest line when the list holds more than it.
void CMsgBarPane::OnMessageAdded()
{
    const auto& lines = m_bar->GetLines();
    while (m_wndList.GetCount() >= static_cast<int>(lines.size()) && m_wndList.GetCount() > 0) m_wndList.DeleteString(0);
    m_wndList.AddString(lines.back().c_str());
    m_wndList.SetTopIndex(m_wndList.GetCount() - 1);
    ShowPane(TRUE, FALSE, TRUE);
}
