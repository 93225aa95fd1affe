// CRadarAnaDlg: the movement analysis "異動分析" of one radar set: per security the count of its
// hits of each kind, the hits filtered by kind, and the category blocks that hold several of the
// day's biggest risers. Computed when the window is made and on "更新"; it does not follow new
// hits by itself. One object for the run; closing destroys the window only.
// User-interface thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "alerts/RadarKinds.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CRadarArray;
class CRadarItem;
class CStkBlock;

struct tagRADAR_STAT {
    StkHandle stk;
    int nTotal = 0;
    std::array<int, kRadarKinds> counts{};
};

struct tagHOT_STKBLK {
    CStkBlock* pBlock = nullptr;
    int nCount = 0;
    std::string strNames;
};

class CRadarAnaDlg : public CModelessDialog {
public:
    static constexpr int kNamesShown = 14;

    explicit CRadarAnaDlg(CWnd* pParent);

    // The program's object, made with the parent on first use; released at the frame's end.
    static CRadarAnaDlg& Instance(CWnd* pParent);
    static void ReleaseInstance();
    void Open();

    void SetRadarSet(CRadarArray* pSet) { m_pSet = pSet; }
    CRadarArray* GetRadarSet() const { return m_pSet; }

    void Refresh();
    void CountHits();
    void FindLeadingBlocks();
    void ApplyKindFilter();
    void SortStatistics(int nColumn);
    void SortHits(int nColumn);

    const std::vector<tagRADAR_STAT>& GetStatistics() const { return m_stats; }
    const std::vector<tagHOT_STKBLK>& GetLeadingBlocks() const { return m_hotBlocks; }
    const std::vector<const CRadarItem*>& GetFilteredHits() const { return m_hits; }
    std::string StatText(int nRow, int nCol) const;
    std::string BlockText(int nRow, int nCol) const;
    std::string HitText(int nRow, int nCol) const;
    // "複製": the statistics and the blocks; "複製數據": the hits. Empty when there is nothing.
    std::string StatisticsCopyText() const;
    std::string HitsCopyText() const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    void OnStatColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnHitColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStatDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnHitDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBlockDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnHitRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCopyHits();
    void OnCopy();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void InsertColumns();
    void Stretch(CListCtrl& list, bool right, bool bottom, int cx, int cy);

    CRadarArray* m_pSet;
    std::vector<tagRADAR_STAT> m_stats;
    std::vector<const CRadarItem*> m_hits;
    StkArray m_ranked;
    std::vector<tagHOT_STKBLK> m_hotBlocks;
    CListCtrl m_statList;
    CListCtrl m_blockList;
    CListCtrl m_hitList;
};
