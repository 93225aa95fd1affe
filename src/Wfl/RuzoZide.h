// CRuzoZide: one time pipe: a security's indicator readings over 21 time frames (month, week,
// day, 120 down to 1 minute) and a quick matrix over the sixteen periods of the settings, which
// the add-on view reads. A recalculation loads the security's day, 5-minute and 1-minute bars,
// builds each frame's history and runs TPKDJ, TPRSI, TPMACD, TPWAMS, TPWL, TPCDP and TPTLDW of
// the formula library on it with a runner of its own. The settings must outlive the pipe. One
// recalculation at a time, on the thread that asks for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Wfl/RuzoZideAddOn.h"

class CFncDataProvider;
class CFncRunner;
class CFormulaLookup;
class CRuzoZideParam;
class CStk;
class CStkHisData;

class CRuzoZide {
public:
    using ProgressNotice = std::function<void(int position, int range)>;
    // After every recalculation, with the security's code and name.
    using DoneNotice = std::function<void(const std::string& title)>;

    // Reads the settings file when this is the run's first pipe, copies the settings and
    // resets the results.
    explicit CRuzoZide(CRuzoZideParam& params);
    ~CRuzoZide();
    CRuzoZide(const CRuzoZide&) = delete;
    CRuzoZide& operator=(const CRuzoZide&) = delete;

    // The runner's services unless set (tests give their own).
    void SetServices(CFncDataProvider* data, const CFormulaLookup* formulas);
    void SetNotices(ProgressNotice progress, DoneNotice done);

    // Binds the security and asks the driver for its quote and real-time data; false when it is
    // the one bound.
    bool SetStock(std::shared_ptr<CStk> stk);
    const std::shared_ptr<CStk>& GetStock() const { return m_spStk; }

    // Recomputes the quick matrix and, unless quick, every frame; stops between frames once
    // *keepRunning (null: never) is 0, and clears it at the end.
    void Recalc(std::int32_t* keepRunning, bool quick);
    const tagRUZOZIDE_RESULTS& GetResults() const { return m_results; }

private:
    void ResetResults(bool quick);
    bool LoadHistories(CFncRunner& runner);
    void ReleaseHistories();
    std::unique_ptr<CStkHisData> FrameHistory(int frame) const;
    std::unique_ptr<CStkHisData> Convert(const CStkHisData* source, int kind, int length) const;
    void QuickPeriod(CFncRunner& runner, int p);
    void FullFrame(CFncRunner& runner, int a);
    void FillKdj(CFncRunner& runner, const CStkHisData& his, float* cells);
    bool RunFormula(CFncRunner& runner, const char* name, const CStkHisData& his);
    std::string Title() const;

    CFncDataProvider* m_pData = nullptr;
    const CFormulaLookup* m_pFormulas = nullptr;
    ProgressNotice m_progress;
    DoneNotice m_done;
    std::shared_ptr<CStk> m_spStk;
    tagRUZOZIDE_RESULTS m_results{};
    // Held during a recalculation only.
    std::unique_ptr<CStkHisData> m_pDay;
    std::unique_ptr<CStkHisData> m_pMin5;
    std::unique_ptr<CStkHisData> m_pMin1;
};
