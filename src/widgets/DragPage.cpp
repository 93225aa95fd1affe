/*
 * Keeps the drag's position and tab until Draw turns them into a place on the screen. Draw asks
 * the target for the tab's rectangle and the drag's x, makes the window when first needed, and
 * moves it there.
 */
#include "widgets/DragPage.h"

#include <algorithm>

namespace {

constexpr int kAboveTab = 5;
constexpr int kHalfWidth = 3;
constexpr int kHeight = 2;  // sqrt(3) * 7 / 6, truncated

}  // namespace

CDragPage::CDragPage() = default;

CDragPage::~CDragPage()
{
    if (m_pMark && ::IsWindow(m_pMark->GetSafeHwnd()))
        m_pMark->DestroyWindow();
}

void CDragPage::SetPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

void CDragPage::SetTab(int nTab)
{
    m_nTab = nTab;
}

CPoint CDragPage::Anchor(const CRect& tab, int dragX)
{
    // Needs left <= right, which std::clamp demands; Draw has already turned empty rectangles
    // away.
    return CPoint(std::clamp<int>(dragX, tab.left, tab.right), tab.top - kAboveTab);
}

void CDragPage::Draw(const CDragPageTarget& target)
{
    const CRect tab = m_nTab != 0 ? target.GetDragItemRect(m_nTab) : CRect();
    if (tab.IsRectEmpty()) {
        Hide();
        return;
    }
    if (!m_pMark) {
        m_pMark = std::make_unique<CDragMarkWnd>();
        if (!m_pMark->Create()) {
            // Dropping the object lets the next Draw try again.
            m_pMark.reset();
            return;
        }
    }
    const CPoint anchor = Anchor(tab, target.GetDragX(CPoint(m_x, m_y)));
    // For a tab with top 100 the anchor is y 95 and the box covers rows 93 to 99, ending just
    // above the tab.
    m_pMark->ShowAt(CPoint(anchor.x - kHalfWidth, anchor.y - kHeight));
}

void CDragPage::Hide()
{
    if (m_pMark)
        m_pMark->Hide();
}
