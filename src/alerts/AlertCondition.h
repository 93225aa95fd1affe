// CAlertCondition: one alert of the alert set: what it tests (price, change, a screening or
// trading-system formula, a combined condition or a drawn trend line), on which period, with
// which values, when and how it reacts, and the securities it watches (CAlertStk, owned, in
// order). The formula is held as its run unit and the combined condition by a shared handle, so
// a formula or condition removed from its store stays valid here; the trend line belongs to the
// drawing store, which detaches it (null, and the alert disabled) before the line goes. Owned by
// the alert set (CAlert) through a shared handle that records keep weakly. The check pass reads
// it on its worker; the user-interface thread changes only the flags while a pass runs.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "BaseObject/StkArray.h"
#include "alerts/AlertStk.h"
#include "alerts/AlertTrade.h"
#include "foundation/BaseArray.h"

class CCombineCondition;
class CCompileUnit;
class CCondition;
class CDrawObject;
class CStkBlock;
struct tagALERT_LOOKUPS;

enum : int {
    ALERT_NONE = 0,
    ALERT_PRICE,
    ALERT_CHANGE,
    ALERT_SCREENING,
    ALERT_TRADE_SYSTEM,
    ALERT_COMBINED,
    ALERT_TREND_LINE,
};

// Flag bits of a condition.
enum : unsigned {
    ALERT_FLAG_SOUND = 0x2,
    ALERT_FLAG_POPUP = 0x4,
    ALERT_FLAG_REPEAT = 0x8,        // fire again each time the condition holds anew
    ALERT_FLAG_OUTPUT = 0x10,       // fired securities join the output block
    ALERT_FLAG_TIME_WINDOW = 0x20,  // only between m_nStartTime and m_nEndTime
    ALERT_FLAG_UNINTERRUPTED = 0x40,
    ALERT_FLAG_LOG = 0x80,
    ALERT_FLAG_DISABLED = 0x8000,
};

constexpr int kAlertValueSlots = 16;

class CAlertCondition : public CBaseArray {
    DECLARE_SERIAL(CAlertCondition)
public:
    static constexpr UINT kVersion = 0x104;
    static constexpr UINT kDefaultFlags = ALERT_FLAG_SOUND | ALERT_FLAG_POPUP;

    // The output block is the store's default one (DefaultOutputBlock).
    CAlertCondition();
    CAlertCondition(int kind, std::string name);
    ~CAlertCondition() override;

    CAlertStk* GetStk(int i) const { return static_cast<CAlertStk*>(GetAt(i)); }
    // A new watched item for the security (no duplicate test); null for no security.
    CAlertStk* AddStock(const StkHandle& stk);
    void DeleteAllStocks() { DeleteAll(); }
    StkArray GetStocks() const;
    // The watched list becomes the block's members: kept items stay in their order, the others
    // go, new members are appended (all of them, in block order, to an empty list).
    void SyncWithBlock(const CStkBlock& block);
    // Everything the editor sets, and a new watched list with the other's items; not the line,
    // the reserved word, the record count or the order settings.
    void Copy(const CAlertCondition& other);

    // Finds the formula (kinds 3, 4) or combined condition (5) of m_strFormulaName again;
    // false when it is gone. Other kinds need nothing.
    bool Bind(const tagALERT_LOOKUPS& lookups);
    // The blocks of their names in the program's store: a missing watched block turns block
    // monitoring off, a found one synchronises the list.
    void BindBlocks();
    // The run unit bound for a formula condition of the combined condition; null when none.
    std::shared_ptr<const CCompileUnit> FindConditionUnit(const CCondition* condition) const;

    UINT GetFlags() const { return m_nFlags.load(std::memory_order_relaxed); }
    void SetFlags(UINT flags) { m_nFlags.store(flags, std::memory_order_relaxed); }
    bool HasFlag(UINT flag) const { return (GetFlags() & flag) != 0; }

    // Version 0x104 record; older ones load (see docs/formats/alerts.md).
    void Serialize(CArchive& ar) override;

    std::string m_strName;
    int m_nKind = ALERT_NONE;
    int m_nValueCount = 0;
    float m_fValues[kAlertValueSlots] = {};  // price, change: upper, lower; formulas: parameters
    int m_nPeriod = 8;
    std::string m_strFormulaName;            // kinds 3, 4: the formula; 5: the combined condition
    std::shared_ptr<const CCompileUnit> m_spUnit;
    std::shared_ptr<CCombineCondition> m_spCombined;
    // The combined condition's formula conditions and their run units, bound with it.
    std::map<const CCondition*, std::shared_ptr<const CCompileUnit>> m_conditionUnits;
    CDrawObject* m_pLine = nullptr;          // kind 6; not owned; null once detached
    std::string m_strSoundFile;
    int m_bFollowBlock = 0;
    int m_nBlockReserved = 0;
    std::string m_strBlockName;
    CStkBlock* m_pBlock = nullptr;           // the store's; blocks live as long as the store
    std::string m_strOutputBlockName;
    CStkBlock* m_pOutputBlock = nullptr;
    int m_nReserved = 0;
    int m_nRecordCount = 0;                  // not stored: recounted at load
    // Written by the alert analysis; not stored.
    int m_nResultBits = 0;
    float m_fResultSums[4] = {};
    int m_nResultCounts[4] = {};
    int m_bListed = 0;
    int m_nStartTime = 0;                    // hour * 100 + minute
    int m_nEndTime = 0;                      // 0 or less: no end
    std::unique_ptr<CAlertTrade> m_pTrade;

private:
    void BindConditionUnits(const tagALERT_LOOKUPS& lookups);
    void StoreRecord(CArchive& ar);
    void LoadRecord(CArchive& ar);
    void LoadValues(CArchive& ar);
    void LoadWatched(CArchive& ar, UINT version);

    std::atomic<UINT> m_nFlags{kDefaultFlags};
};

// The third block of the store's system node ("系統預警"), where fired securities go unless the user picks
// another; null without a store or such a block.
CStkBlock* DefaultOutputBlock();
