// CExplFml: the screening engine of a combined condition. Per security it evaluates each group's
// conditions in turn (financial items on the security's record, formulas and patterns bar by
// bar on bars of each condition's period) and combines the hit times of the groups; the owner
// hands in the runner (CExplRunner) and the switches a worker reads on the user-interface
// thread (ex-rights adjustment, the custom periods), so a run reads no settings.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/CycleHelpers.h"
#include "screening/CombineCondition.h"
#include "screening/Expl.h"

class CCondition;
class CConditionGroup;
class CDataArray;
class CExplRunner;

// One hit: a bar time where the combined condition holds.
struct tagEXPL_ENTER_ITEM {
    int time = 0;
    int flag = 1;
};

class CExplFml : public CExpl {
public:
    CExplFml();
    // The other's condition, range and switches (not its runner, bars or results): an engine
    // for another thread of the same run.
    void CopySettings(const CExplFml& other);

    int RunStock() override;
    void SetCondition(const CCombineCondition& condition) override;
    // Each group's conditions by the length of their period, shortest first (a stable order).
    void SortConditions() override;
    // The length in seconds the ordering gives a period kind.
    int PeriodSeconds(int period) const;

    int m_nHitTime = 0;
    int m_nHitExtra = 0;
    float m_fHitValue = kNoExplValue;
    CCombineCondition m_condition;
    std::vector<tagEXPL_ENTER_ITEM> m_hits;
    int m_nFollowReplay = 0;  // 1: while a replay runs, its time is the end
    time32_t m_tReplay = 0;   // that time (0: no replay), set by the owner
    int m_nMatchGranularity = 8;
    int m_nSplitMode = 0;     // ex-rights adjustment of loaded bars (the screening option)
    tagCUSTOM_PERIODS m_periods;
    CExplRunner* m_pRunner = nullptr;

protected:
    // The caller's bars, kept while conditions load their own.
    const CStkHisData* m_pCallerBars = nullptr;

private:
    // What one group gave.
    struct tagGROUP_RESULT {
        bool bHolds = false;
        bool bHasBars = false;
        std::vector<int> hits;
    };
    // The state of one condition with bars.
    struct tagCOND_RANGE {
        bool bHasBars = false;
        int nStart = 0;
        int nEnd = 0;
    };

    time32_t EndTime() const;
    void EvalGroup(const CConditionGroup& group, tagGROUP_RESULT& result);
    // False when the condition has no bars for this security.
    bool EvalBarCondition(const CCondition& condition, const CConditionGroup& group, tagCOND_RANGE& range);
    bool BindBars(const CCondition& condition, bool bNeedsBars, tagCOND_RANGE& range);
    void RunFormulaCondition(const CCondition& condition, const CConditionGroup& group, const tagCOND_RANGE& range);
    void MarkOutputs(const CCondition& condition, const CConditionGroup& group, int* pMarks, int first, int last);
    void RunPattern(const CCondition& condition, const tagCOND_RANGE& range);
    void CollectHits(const CCondition& condition, const CConditionGroup& group, const tagCOND_RANGE& range,
                     bool bFirst, std::vector<int>& hits) const;
    int TimeOfBar(int i, const tagCOND_RANGE& range) const;
    int MatchKey(int t) const;
    void CombineGroupHits(const std::vector<int>& hits, bool bFirst);

    std::vector<int> m_marks;
    std::vector<std::uint8_t> m_patternMarks;
    std::vector<const CDataArray*> m_outputs;
    bool m_bWindowBad = false;
};
