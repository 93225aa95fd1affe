// CExtDataDefine: one extended-data item: a formula's output line with its parameter values,
// run on a period's history of a range of securities, and how its values are kept and read
// back: a fixed per-security slot (0..12) or a horizontal statistics series (a slot of
// ESTDAY.HES). The formula belongs to the program's library and the blocks to the market store
// (neither owned); the statistics series is the item's, loaded on first use. User-interface
// thread, except the reads the formula engine makes while nothing changes the set.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"
#include "screening/ParamValues.h"

class CExtDataRecall;
class CExtDataRun;
class CFncRunner;
class CFormula;
class CHisDataBuf;
class CStk;
class CStkBlock;
class CStkHisData;

constexpr const char* kNoDefinitionTitle = "未設定";
constexpr const char* kSystemItemTitle = "(系統自用)";

// The record of every daily user-data series: the day time, then the value.
#pragma pack(push, 1)
struct tagESTDATA {
    int time;
    float value;
};
#pragma pack(pop)
static_assert(sizeof(tagESTDATA) == 8 && offsetof(tagESTDATA, value) == 4);

class CExtDataDefine : public CBaseObject {
    DECLARE_SERIAL(CExtDataDefine)
public:
    enum EKind : int { kSystem = 0, kFixed = 1, kHorizontal = 2 };
    // The statistics methods of a horizontal item, in the definition dialog's order.
    enum EStatMethod : int { kSum = 0, kMean = 1, kFloatWeighted = 2, kTotalWeighted = 3, kMax = 4, kMin = 5 };
    static constexpr UINT kRecordVersion = 0x104;
    static constexpr int kDayPeriod = 8;

    CExtDataDefine();
    ~CExtDataDefine() override;
    CExtDataDefine(CExtDataDefine&& other) noexcept;

    // The item record; loading binds the formula in the program's library and the blocks in
    // the market store, dropping names that are not found.
    void Serialize(CArchive& ar) override;

    // "NAME(p1,p2)" and ".LINE" when the line has a name; "未設定" without a formula.
    std::string GetTitle() const;
    // "(系統自用)", "未設定", or formula, parameters, line and period: "MA(5,10)指標線MA1-日線".
    std::string GetDescription() const;
    void SetParams(int count, const float* values);
    // The statistics series, read from the item's slot of ESTDAY.HES on first use; null when
    // the slot holds no record.
    CHisDataBuf* LoadStatData();
    // Drops the loaded series (the next LoadStatData reads the slot again).
    void DropStatData();
    // Empty when no formula is bound.
    std::string GetFormulaName() const;
    // Splits the names at ";" and keeps the blocks the market store knows.
    void SetBlockNames(const std::string& names);

    // Runs the formula over the range and, with store, keeps the values: a fixed item's in its
    // slot of every security's extended day records (from 0: all of them; else from that time
    // on), a horizontal item's merged series in its slot of ESTDAY.HES. False without a formula,
    // for a system item, while another computation runs (nothing changes then) and when the
    // user cancelled (what was stored before stays). The recall, when given, serves the walk
    // over the recorded days of a tick or one-minute item.
    bool Compute(time32_t from, bool store, CExtDataRecall* recall = nullptr);
    // The securities of the blocks, each once in block order; without blocks every security
    // with a quote, indices included.
    StkArray CollectRange() const;
    // The formula's values for the security into buffer (tagESTDATA at day times), through the
    // running computation's runner: one a bar on day and longer periods, the last bar of each
    // day on minute and second periods, the last value alone otherwise or when latestOnly.
    // Returns the record count; 0 outside a computation.
    int RunStockFormula(const StkHandle& stk, CHisDataBuf& buffer, bool latestOnly);
    // The two questions of a tick or one-minute computation are asked again.
    static void ResetAnswers();

    std::string m_strName;
    int m_nSourceIndex = -1;  // the series kind of derived items
    int m_nKind = kFixed;
    int m_nMinuteUpdate = 0;
    UINT m_dwExclude = 0;  // bit 0 the largest value, bit 1 the smallest
    std::string m_strNote;
    CFormula* m_pFormula = nullptr;
    int m_nFormulaType = 0;
    int m_nLine = 0;
    int m_nParamCount = 0;
    float m_fParams[kParamValueSlots] = {};
    int m_nPeriod = kDayPeriod;
    int m_nNoDataMode = 0;
    float m_fDefault = 1.0f;
    int m_bAdjusted = 1;
    int m_nMethod = 0;
    int m_nReserved[3] = {0, 0, 0};
    int m_bRanking = 0;
    std::string m_strBlockNames;
    std::vector<CStkBlock*> m_aBlocks;
    int m_nSlot = 0;

protected:
    // The running computation's state while this item computes; null otherwise.
    CExtDataRun* m_pRun = nullptr;

    // The parts of Compute that a derived item runs without storing: with store false the
    // per-security results stay in the run and the statistics series is the item's only.
    bool ComputePerStock(time32_t from, bool store);
    bool ComputeCrossStats(bool store);
    void RankDays();

private:
    friend class CExtDataRun;

    void SerializeFormula(CArchive& ar, std::string& formulaName);
    void BindFormula(const std::string& formulaName);

    // Asks what a tick or one-minute computation from 0 covers; the from-time of an update of
    // the latest day only.
    time32_t AskLatestOnly();
    void WalkRecallDays(time32_t& from, bool& result);
    bool RunAllStocks();
    std::string RunAllText() const;
    void KeepStockValues(size_t index, const CHisDataBuf& values);
    bool RankAndStore(time32_t from);
    void StoreStockValues(CStk& stk, const std::vector<tagESTDATA>& values, time32_t from) const;
    // The computed series becomes the item's, and with store its slot's in ESTDAY.HES.
    void SetStatSeries(const std::vector<tagESTDATA>& series, bool store);
    void CollectLine(const CFncRunner& runner, const CStkHisData* his, bool latestOnly, CHisDataBuf& buffer) const;

    std::unique_ptr<CHisDataBuf> m_pStatData;
    // The answers to the two questions, -1 until asked: kept for the run.
    static int s_nLatestOnlyAnswer;
    static int s_nRecallAnswer;
};
