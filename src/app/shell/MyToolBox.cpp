#include "app/shell/MyToolBox.h"

#include <sstream>

#include "app/shell/MyToolBoxPage.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr int kHeaderHeight = 22;
constexpr int kScrollWidth = 18;

std::vector<std::string> SplitLines(const std::string& joined)
{
    std::vector<std::string> lines;
    std::istringstream in(joined);
    for (std::string line; std::getline(in, line, '\n');) lines.push_back(line);
    return lines;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMyToolBox, CDockablePane)

BEGIN_MESSAGE_MAP(CMyToolBox, CDockablePane)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMyToolBox::CMyToolBox() = default;
CMyToolBox::~CMyToolBox() = default;

bool CMyToolBox::MakeScrollButtons()
{
    if (::IsWindow(m_btnUp.GetSafeHwnd())) return true;
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    return m_btnUp.Create("▲", style, CRect(0, 0, 0, 0), this, kScrollUpId) &&
           m_btnDown.Create("▼", style, CRect(0, 0, 0, 0), this, kScrollDownId);
}

bool CMyToolBox::AddPage(const std::string& name, UINT nBitmapId, int nImageWidth, const std::string& texts)
{
    if (!MakeScrollButtons()) return false;
    const UINT id = kFirstHeaderId + static_cast<UINT>(m_pages.size());
    auto page = std::make_unique<CMyToolBoxPage>();
    if (!page->Create(name, this, id + 0x40) || !page->LoadButtons(nBitmapId, nImageWidth, SplitLines(texts))) {
        if (::IsWindow(page->GetSafeHwnd())) page->DestroyWindow();
        return false;
    }
    auto header = std::make_unique<CMFCButton>();
    if (!header->Create(name.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this, id)) {
        page->DestroyWindow();
        return false;
    }
    page->SetToolBox(this);
    m_pages.push_back(std::move(page));
    m_headers.push_back(std::move(header));
    SetActivePage(static_cast<int>(m_pages.size()) - 1);
    return true;
}

void CMyToolBox::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount()) return;
    m_nActive = index;
    for (int i = 0; i < GetPageCount(); ++i) GetPage(i).ShowWindow(i == index ? SW_SHOW : SW_HIDE);
    Layout();
}

int CMyToolBox::GetSelectedItem(int page) const
{
    return page >= 0 && page < GetPageCount() ? GetPage(page).GetSelected() : -1;
}

void CMyToolBox::ScrollActivePage(bool down)
{
    if (m_pages.empty()) return;
    GetPage(m_nActive).Scroll(down);
    UpdateScrollButtons();
}

void CMyToolBox::OnPageClicked()
{
    CWnd* owner = GetDockingFrame();
    if (!owner) owner = GetOwner();
    if (owner) owner->SendMessage(WM_COMMAND, GetDlgCtrlID(), reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CMyToolBox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CDockablePane::OnCommand(wParam, lParam);
    if (id == kScrollUpId || id == kScrollDownId) {
        ScrollActivePage(id == kScrollDownId);
        return TRUE;
    }
    if (id >= kFirstHeaderId && id < kFirstHeaderId + static_cast<UINT>(GetPageCount())) {
        SetActivePage(static_cast<int>(id - kFirstHeaderId));
        return TRUE;
    }
    return CDockablePane::OnCommand(wParam, lParam);
}

void CMyToolBox::OnSize(UINT, int, int)
{
    Default();
    Layout();
}

// The headers of the pages up to the shown one at the top, the rest at the bottom, the shown
// page between them; the scroll buttons at the right of its header.
void CMyToolBox::Layout()
{
    if (m_pages.empty()) return;
    CRect client;
    GetClientRect(&client);
    const int count = GetPageCount();
    int top = client.top;
    int bottom = client.bottom - (count - 1 - m_nActive) * kHeaderHeight;
    for (int i = 0; i < count; ++i) {
        const int y = i <= m_nActive ? top + i * kHeaderHeight : bottom + (i - m_nActive - 1) * kHeaderHeight;
        const int width = i == m_nActive ? client.Width() - 2 * kScrollWidth : client.Width();
        m_headers[static_cast<size_t>(i)]->MoveWindow(client.left, y, std::max(width, 0), kHeaderHeight);
    }
    const int headerTop = top + m_nActive * kHeaderHeight;
    m_btnUp.MoveWindow(client.right - 2 * kScrollWidth, headerTop, kScrollWidth, kHeaderHeight);
    m_btnDown.MoveWindow(client.right - kScrollWidth, headerTop, kScrollWidth, kHeaderHeight);
    const int pageTop = headerTop + kHeaderHeight;
    GetPage(m_nActive).MoveWindow(client.left, pageTop, client.Width(), std::max(bottom - pageTop, 0));
    UpdateScrollButtons();
}

void CMyToolBox::UpdateScrollButtons()
{
    if (m_pages.empty()) return;
    const CMyToolBoxPage& page = GetPage(m_nActive);
    m_btnUp.EnableWindow(page.CanScrollUp() ? TRUE : FALSE);
    m_btnDown.EnableWindow(page.CanScrollDown() ? TRUE : FALSE);
}
