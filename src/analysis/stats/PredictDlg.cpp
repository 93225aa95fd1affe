/*
 * Edits the settings of a prediction and passes the accepted ones to a callback. The fields are
 * read straight into the member item, so OnOK keeps a copy and puts it back on each refusal, and
 * the callback runs only after all checks.
 */
#include "analysis/stats/PredictDlg.h"

#include <utility>

#include "platform/ui/DataExchange.h"
#include "res/StatsDialogRes.h"

namespace {

constexpr float kMaxPercent = 1000.0f;
constexpr const char* kTargetsCrossed = "預測上限不可低於下限";
constexpr const char* kBelowZero = "預測下限的價格須高於零";

}  // namespace

CPredictDlg::CPredictDlg(CWnd* pParentWnd, Shower show, const CPredictItem& start)
    : COkCancelDlg(IDD_PREDICT, pParentWnd), m_item(start), m_show(std::move(show))
{
}

void CPredictDlg::DoDataExchange(CDataExchange* pDX)
{
    // Each range check directly follows the transfer of its own field, since a failed check
    // returns the focus to the field exchanged last.
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PREDICT_DAYS, m_item.m_nDays);
    DDV_MinMaxInt(pDX, m_item.m_nDays, 1, CPredictItem::kMaxDays);
    DDX_Text(pDX, IDC_PREDICT_UPPER, m_item.m_fUpper);
    DDV_MinMaxFloat(pDX, m_item.m_fUpper, -100.0f, kMaxPercent);
    DDX_Text(pDX, IDC_PREDICT_LOWER, m_item.m_fLower);
    DDV_MinMaxFloat(pDX, m_item.m_fLower, -100.0f, kMaxPercent);
    DDX_Text(pDX, IDC_PREDICT_WIDTH, m_item.m_fWidth);
    DDV_MinMaxFloat(pDX, m_item.m_fWidth, 0.0f, 100.0f);
    DDX_Text(pDX, IDC_PREDICT_POINTS, m_item.m_nPoints);
    DDV_MinMaxInt(pDX, m_item.m_nPoints, 1, CPredictItem::kMaxPoints);
}

void CPredictDlg::OnOK()
{
    // An exchange that fails midway may already have stored some of the fields; restoring the copy
    // keeps a half-read item from surviving.
    const CPredictItem before = m_item;
    if (!UpdateData(TRUE)) {
        m_item = before;
        return;
    }
    // Equal limits pass; only an upper limit under the lower one is refused.
    if (m_item.m_fUpper < m_item.m_fLower) {
        m_item = before;
        RefuseField(IDC_PREDICT_UPPER, kTargetsCrossed);
        return;
    }
    // The band's lowest price is the close times this factor: zero or below scales no chart.
    if (m_item.LowOver(1.0f) <= 0.0f) {
        m_item = before;
        RefuseField(IDC_PREDICT_LOWER, kBelowZero);
        return;
    }
    // The callback may be empty. It is called before the dialog ends, with the item as it was
    // accepted.
    if (m_show)
        m_show(m_item);
    EndDialog(IDOK);
}
