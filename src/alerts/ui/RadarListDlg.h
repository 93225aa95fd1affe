// CRadarListDlg: the strength-tracking window "強弱跟蹤": six lists side by side: the newest day
// highs, big volumes and day lows of the strength tracker, and the traded securities of kind 5
// split by their change against the first market's index into leading, in step and lagging.
// The quote driver link refreshes it after each batch that fed the tracker; its timer re-sorts
// the index comparison. One object for the run. User-interface thread only.
#pragma once

#include <array>

#include "BaseObject/StkArray.h"
#include "alerts/ui/RadarListCtrl.h"
#include "widgets/ModelessDialog.h"

class CRadarMini;

class CRadarListDlg : public CModelessDialog {
public:
    static constexpr float kMargin = 0.05f;  // percentage points either side of the index
    static constexpr UINT kTimer = 1;
    static constexpr UINT kFastInterval = 2000;
    static constexpr UINT kSlowInterval = 30000;
    enum EGroup : int { kLeading = 0, kInStep = 1, kLagging = 2 };

    explicit CRadarListDlg(CWnd* pParent);

    // The program's object, made with the parent on first use; released at the frame's end.
    static CRadarListDlg& Instance(CWnd* pParent);
    static CRadarListDlg* GetInstance();
    static void ReleaseInstance();
    void Open();

    void Refresh();
    // The index comparison: 0 without an index, else 1.
    int Classify();

    const StkArray& GetGroup(int nGroup) const { return m_groups[static_cast<size_t>(nGroup)]; }
    const StkHandle& GetIndex() const { return m_index; }
    CRadarListCtrl& GetList(int nKind) { return m_lists[static_cast<size_t>(nKind)]; }
    // The timer's interval in ms, 0 while none runs.
    UINT GetTimerInterval() const { return m_nInterval; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnDblClk(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void FindIndex();
    void FillCandidates();
    void StartTimer(UINT nInterval);

    StkArray m_candidates;
    std::array<StkArray, 3> m_groups;
    StkHandle m_index;
    std::array<CRadarListCtrl, CRadarListCtrl::kKinds> m_lists;
    UINT m_nInterval = 0;
};
