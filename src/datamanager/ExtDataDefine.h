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

#include "foundation/BaseObject.h"
#include "screening/ParamValues.h"

class CFormula;
class CHisDataBuf;
class CStkBlock;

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

private:
    void SerializeFormula(CArchive& ar, std::string& formulaName);
    void BindFormula(const std::string& formulaName);

    std::unique_ptr<CHisDataBuf> m_pStatData;
};
