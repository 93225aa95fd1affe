// CStkDoc: the one document that every quote list, chart, company text and options window is
// opened on. It holds the selection these views share (classification type, block, security,
// synchronised display) and runs history recall: the whole program shows a recorded day as if
// it were today, and steps from day to day. Recall only sets the store's recall state, resets
// the recall data and tells every window; the views, the period builder and the tick store then
// read the recalled day themselves. It also opens the add-on indicator window and passes the
// data and replay notices to the add-on library when the shell has loaded it.
// The program makes one after the store and its ex-rights caches are open and keeps it for the
// run (closing its last view does not delete it); the store must outlive it. User-interface
// thread only.
#pragma once

#include <functional>

#include "BaseObject/StkArray.h"
#include "analysis/stats/RecallDateList.h"
#include "platform/base/Clock.h"
#include "platform/ui/Document.h"

class CCmdUI;
class CStkBlock;
class CStkData;
class CStkType;
class CStkViewBase;
class CView;

// The add-on indicator library's entry points, as the shell resolves them when it loads the
// library; an entry the library lacks stays empty.
struct tagRUZOZIDE_ENTRIES {
    std::function<void(const StkHandle&)> newRuzoZide;  // opens the add-on window on a security
    std::function<void()> recalcRuzoZide;
    std::function<void(ULONGLONG tickCount)> dataChanged;
};

class CStkDoc : public CDocument {
    DECLARE_DYNAMIC(CStkDoc)

public:
    // The store's first type and its block 1 (none when it has fewer than two blocks); the
    // synchronised display takes the program's default.
    CStkDoc();

    // Its title is not the windows' business.
    void SetTitle(LPCTSTR lpszTitle) override;

    CStkType* GetCurType() const { return m_pCurType; }
    CStkBlock* GetCurBlock() const { return m_pCurBlock; }
    // The quote list chose another block.
    void SetCurBlock(CStkType* type, CStkBlock* block)
    {
        m_pCurType = type;
        m_pCurBlock = block;
    }
    const StkHandle& GetCurStk() const { return m_curStk; }
    void SetCurStk(StkHandle stk) { m_curStk = std::move(stk); }
    bool IsStkSync() const { return m_bStkSync; }
    // As command 32711 sets it (a layout brings its own back).
    void SetStkSync(bool sync)
    {
        m_bStkSync = sync;
        SetStkSyncDefault(sync);
    }
    // What a new document starts with; command 32711 keeps it equal to the document's flag.
    static bool GetStkSyncDefault();
    static void SetStkSyncDefault(bool sync);

    // History recall. The list of recorded days is scanned on first use.
    CRecallDateList& GetRecallDates() { return m_dates; }
    // Recalls the local day of t: 1 when done; 0 without recorded days (nothing changes) or
    // for a day without a recording (recall ends).
    int SetRecallDate(time32_t t);
    // Moves by step days (-1 or 1): 1 when a day is recalled, 0 when nothing lies before the
    // first day, without recorded days, or after leaving recall past the latest day.
    int StepRecall(int step);
    // Recalls the day (yyyymmdd); the day already recalled only reloads the windows.
    void GoToRecallDay(int day);
    // Back to live data; 0 when recall was not active.
    int LeaveRecall();
    // LeaveRecall, and no day counts as recalled.
    void OnCloseRecall();
    // Every window reloads: chart views (WM_STK_RELOAD posted), options boards
    // (WM_STK_DATA_CHANGED sent), the scatter radar, then the main frame's status bar
    // (WM_FRAME_STATUS posted).
    void ReloadViews();
    // The scatter radar's reload, filled while its window exists.
    static std::function<void()>& StarRadarReload();
    // The replay reached t: every chart view gets WM_RECALL_TIME, then the add-on recalculates.
    void NotifyRecallTime(time32_t t);

    // The add-on library: its entries once the shell loaded it, and the least time in ms
    // between two data notices (NotifyRuzoZide, on every data-change notice of the main frame).
    void SetRuzoZideEntries(tagRUZOZIDE_ENTRIES entries) { m_ruzoZide = std::move(entries); }
    void SetRuzoZideInterval(ULONGLONG ms) { m_ullRuzoZideInterval = ms; }
    void NotifyRuzoZide();

    // Every view of the document that says its role, in the document's order.
    void ForEachView(const std::function<void(CView&, CStkViewBase&)>& visit) const;

protected:
    void OnStkSync();
    void OnUpdateStkSync(CCmdUI* pCmdUI);
    void OnRecallOpen();
    void OnRecallPrev();
    void OnRecallNext();
    void OnRecallDisplay();
    void OnUpdateRecallActive(CCmdUI* pCmdUI);
    void OnRuzoZide();

    DECLARE_MESSAGE_MAP()

private:
    bool IsRecallActive() const;
    // Recall data closed, no day recalled, both recall flags off.
    void EndRecallState(CStkData& store);
    void SetListHistoryRange(bool on, time32_t start, time32_t end);

    CStkType* m_pCurType = nullptr;
    CStkBlock* m_pCurBlock = nullptr;
    StkHandle m_curStk;
    bool m_bStkSync = false;
    CRecallDateList m_dates;
    tagRUZOZIDE_ENTRIES m_ruzoZide;
    ULONGLONG m_ullRuzoZideInterval = 0;
    ULONGLONG m_ullLastRuzoZideNotice = 0;
};

// Whether the security is its market's index security; false for an empty handle.
bool IsMarketIndexStk(const StkHandle& stk);
