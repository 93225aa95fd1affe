#include "app/shell/MyToolBoxPage.h"

#include <algorithm>

#include "app/shell/MyToolBox.h"
#include "app/shell/MyToolBoxButton.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CtrlDraw.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr int kTopGap = 6;
constexpr int kImagePadding = 6;
constexpr UINT kFirstButtonId = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CMyToolBoxPage, CWnd)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CMyToolBoxPage::CMyToolBoxPage() = default;
CMyToolBoxPage::~CMyToolBoxPage() = default;

BOOL CMyToolBoxPage::Create(const std::string& name, CWnd* pParent, UINT nID)
{
    static const LPCTSTR className = AfxRegisterWndClass(0);
    return CWnd::Create(className, name.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParent, nID);
}

bool CMyToolBoxPage::LoadButtons(UINT nBitmapId, int nImageWidth, const std::vector<std::string>& texts)
{
    CBitmap strip;
    BITMAP info{};
    if (nImageWidth <= 0 || !AfxLoadBitmap(&strip, nBitmapId) || !strip.GetBitmap(&info)) return false;
    m_nImageWidth = nImageWidth;
    m_nBitmapHeight = info.bmHeight;
    const int count = info.bmWidth / nImageWidth;
    if (!m_images.Create(nImageWidth, info.bmHeight, ILC_COLOR32 | ILC_MASK, count, 0)) return false;
    m_images.Add(&strip, RGB(255, 0, 255));
    for (int i = 0; i < count; ++i) {
        auto button = std::make_unique<CMyToolBoxButton>();
        if (!button->Create("", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_PUSHLIKE, CRect(0, 0, 0, 0), this,
                            kFirstButtonId + static_cast<UINT>(i)))
            return false;
        button->SetListImage(&m_images, i, nImageWidth);
        if (static_cast<size_t>(i) < texts.size()) button->SetWindowText(texts[static_cast<size_t>(i)].c_str());
        m_buttons.push_back(std::move(button));
    }
    if (m_buttons.empty()) return true;
    m_buttons.front()->SetCheck(BST_CHECKED);
    m_nSelected = 0;
    return true;
}

int CMyToolBoxPage::ButtonHeight() const
{
    CClientDC dc(const_cast<CMyToolBoxPage*>(this));
    CFont* pOld = dc.SelectObject(AfxControlFont(this));
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return std::max(static_cast<int>(tm.tmHeight), m_nBitmapHeight + kImagePadding);
}

void CMyToolBoxPage::Layout()
{
    CRect client;
    GetClientRect(&client);
    const int height = ButtonHeight();
    int y = client.top + kTopGap;
    m_nBottomCount = 0;
    for (int i = 0; i < GetButtonCount(); ++i) {
        CMyToolBoxButton& button = GetButton(i);
        const bool reachesBottom = i >= m_nScrollOffset && y + height >= client.bottom;
        if (reachesBottom) ++m_nBottomCount;
        if (i < m_nScrollOffset || y + height > client.bottom) {
            button.MoveWindow(0, 0, 0, 0);
            continue;
        }
        button.MoveWindow(client.left, y, client.Width(), height);
        y += height;
    }
}

void CMyToolBoxPage::Scroll(bool down)
{
    if (down ? !CanScrollDown() : !CanScrollUp()) return;
    m_nScrollOffset += down ? 1 : -1;
    Layout();
}

void CMyToolBoxPage::OnSize(UINT, int, int)
{
    Default();
    m_nScrollOffset = 0;
    Layout();
}

BOOL CMyToolBoxPage::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
    return TRUE;
}

BOOL CMyToolBoxPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto hWnd = reinterpret_cast<HWND>(lParam);
    const auto clicked = std::find_if(m_buttons.begin(), m_buttons.end(),
                                      [hWnd](const auto& button) { return button->GetSafeHwnd() == hWnd; });
    if (HIWORD(wParam) != BN_CLICKED || clicked == m_buttons.end()) return CWnd::OnCommand(wParam, lParam);
    if (m_nSelected >= 0 && m_nSelected < GetButtonCount()) GetButton(m_nSelected).SetCheck(BST_UNCHECKED);
    m_nSelected = static_cast<int>(clicked - m_buttons.begin());
    (*clicked)->SetCheck(BST_CHECKED);
    if (m_pToolBox) m_pToolBox->OnPageClicked();
    return TRUE;
}
