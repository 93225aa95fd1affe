#include "widgets/RptEditCtrl.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/UiMessageMap.h"

BEGIN_MESSAGE_MAP(CRptEditCtrl, CRichEditCtrl)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CRptEditCtrl::SetStatTables(std::span<const tagREPORT_STAT> summary, std::span<const tagREPORT_STAT> all)
{
    m_summary = summary;
    m_all = all;
}

void CRptEditCtrl::MarkRanges()
{
    CHARRANGE kept{0, 0};
    GetSel(kept);
    HideSelection(TRUE, FALSE);
    CHARFORMAT cf{sizeof(CHARFORMAT), 0, 0, 0, 0, 0, 0, 0, {}};
    GetSelectionCharFormat(cf);
    cf.dwMask = CFM_COLOR;
    cf.dwEffects = 0;
    cf.crTextColor = kValueColor;
    for (int i = 0; i < std::clamp(m_nRangeCount, 0, kMaxRanges); ++i) {
        SetSel(m_ranges[i]);
        SetSelectionCharFormat(cf);
    }
    SetSel(kept);
    HideSelection(FALSE, FALSE);
}

const tagREPORT_STAT* CRptEditCtrl::StatOfRange(int i) const
{
    if (i < 1) return nullptr;  // range 0 is the tested securities
    const size_t entry = size_t(i - 1);
    if (m_nTipMode == 2) return entry < m_all.size() ? &m_all[entry] : nullptr;
    if (m_nTipMode != 1 || entry >= m_summary.size() || !m_summary[entry].name) return nullptr;
    const auto found = std::find_if(m_all.begin(), m_all.end(), [&](const tagREPORT_STAT& s) {
        return s.name && std::strcmp(s.name, m_summary[entry].name) == 0;
    });
    return found != m_all.end() ? &*found : nullptr;
}

std::string CRptEditCtrl::GetTipText(LONG nChar) const
{
    if (m_nTipMode == 0 || nChar < 0) return {};
    for (int i = 0; i < std::clamp(m_nRangeCount, 0, kMaxRanges); ++i) {
        const LONG first = m_ranges[i].cpMin;
        if (first - kLabelChars - 1 < nChar && nChar < first) {
            const tagREPORT_STAT* stat = StatOfRange(i);
            if (!stat || !stat->name) return {};
            return std::string(stat->name) + "\r\n" + (stat->explanation ? stat->explanation : stat->name);
        }
    }
    return {};
}

void CRptEditCtrl::OnMouseMove(UINT, CPoint point)
{
    if (m_nTipMode != 0) {
        if (!m_tip.GetSafeHwnd() && m_tip.Create(this)) {
            m_tip.SetOffset(20, 20);
            CMyTipWnd::SetShowDelay(kTipDelay);
        }
        m_tip.HideTip();
        const std::string text = GetTipText(CharFromPos(point));
        if (!text.empty()) {
            m_tip.Enable(TRUE);
            m_tip.TrackPoint(point, text);
        }
    }
    Default();
}
