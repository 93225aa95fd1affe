#include "quotelist/SpListColumnDlg.h"

#include <algorithm>
#include <vector>

#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListColumnManager.h"
#include "res/WidgetDialogRes.h"

namespace {

// The indicator-sort columns and the ids reserved beside them are chosen through their own menu.
constexpr int kFirstNeverOffered = 200;
constexpr int kLastNeverOffered = 219;

}  // namespace

void CSpListColumnDlg::FillLists()
{
    if (m_pManager == nullptr) return;
    for (int i = 0; i < m_pManager->GetColumnCount(); ++i) {
        const CSpListColumnManager::CStkColumn& record = m_pManager->GetColumn(i);
        if (!m_pManager->IsColumnShown(record.id) && !IsInRange(record.id, kFirstNeverOffered, kLastNeverOffered))
            AddAvailable(record.caption, record.id);
    }
    const std::vector<int>& order = m_pManager->Order();
    for (size_t p = static_cast<size_t>(std::max(m_pManager->GetFixedCount(), 0)); p < order.size(); ++p) {
        const int index = m_pManager->FindColumn(order[p]);
        if (index >= 0) AddApplied(m_pManager->GetColumn(index).caption, order[p]);
    }
}

// The fixed columns stay first as they are (pinned ones too).
void CSpListColumnDlg::OnOK()
{
    const std::vector<int> applied = GetAppliedIds();
    if (applied.empty()) {
        AfxMessageBox(LoadResString(IDS_COLUMN_NEEDED), MB_OK);
        return;
    }
    if (m_pManager != nullptr) {
        const std::vector<int>& old = m_pManager->Order();
        std::vector<int> order(old.begin(), old.begin() + std::clamp(m_pManager->GetFixedCount(), 0, static_cast<int>(old.size())));
        order.insert(order.end(), applied.begin(), applied.end());
        m_pManager->SetColumnOrder(static_cast<int>(order.size()), order.data());
    }
    EndDialog(IDOK);
}
