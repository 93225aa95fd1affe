// CAlert: the alert set, the user's alert conditions (CAlertCondition, owned) in one list for
// the whole run. So far it takes the trend-line alerts that the drawing store registers from the
// drawn lines (they are rebuilt from the drawings, never kept in the alert file). The program's
// one is CProgramObject<CAlert>. User-interface thread.
#pragma once

#include <functional>

#include "alerts/AlertCondition.h"
#include "foundation/BaseArray.h"

class CAlert : public CBaseArray {
    DECLARE_SERIAL(CAlert)
public:
    static constexpr const char* kTrendLinePrefix = "趨勢線-";

    CAlert() = default;

    CAlertCondition* GetCondition(int i) const { return dynamic_cast<CAlertCondition*>(GetAt(i)); }
    // Appends a trend-line condition that watches the line (kept, not owned) on the security
    // in the period kind, named after the period's cycle. The set is not marked modified: the
    // drawings carry the alert. Returns 1.
    int AddTrendLineAlert(CDrawObject* line, const StkHandle& stk, int period);

    // Deletes the trend-line alerts that watch the line (before the line itself goes); how many.
    int RemoveTrendLineAlert(const CDrawObject* line);
    // Lets go of the trend lines that belongs says so (all lines when it is empty): their
    // conditions stop watching, before the drawings are deleted.
    void DetachTrendLines(const std::function<bool(const CDrawObject*)>& belongs = {});
    // Detaches every trend-line alert and deletes them; FALSE, the alerts left detached, while
    // alerts are being watched.
    BOOL DeleteTrendLineAlerts();
    int GetTrendLineAlertCount() const;

    int m_bModified = 0;
    int m_bWatching = 0;  // alert watching is on
};
