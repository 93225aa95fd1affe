// PLUG_STRATEGY: one strategy link of the order client: a formula output line of a chart
// security whose values go to the client one at a time, each after the client acknowledged the
// one before (stop-and-wait). The manager owns its links; a link's values are guarded by its own
// lock, always taken inside the manager's list lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/CriticalSection.h"

// One recorded value of a link (16 bytes).
#pragma pack(push, 1)
struct PLUG_POSVAL {
    std::int32_t nNumber;  // 1 for a link's first value, then one more each
    float fValue;
    std::int32_t nTime;    // the frame's clock when it was recorded
    std::int32_t nState;   // EPosValState
};
#pragma pack(pop)
static_assert(sizeof(PLUG_POSVAL) == 16);
static_assert(offsetof(PLUG_POSVAL, fValue) == 4 && offsetof(PLUG_POSVAL, nTime) == 8 &&
              offsetof(PLUG_POSVAL, nState) == 12);

enum EPosValState : std::int32_t { kPosValNew = 0, kPosValSent = 1, kPosValAcknowledged = 2 };

class PLUG_STRATEGY {
public:
    // The stored texts' field sizes in CP950 bytes, without their terminators.
    static constexpr std::size_t kStockLabelBytes = 21;
    static constexpr std::size_t kFormulaNameBytes = 39;
    static constexpr std::size_t kPosNameBytes = 50;
    static constexpr float kInitialValue = 0.001f;

    PLUG_STRATEGY(int id, const std::string& stockLabel, const std::string& formulaName,
                  const std::string& posName, DWORD formulaId);
    virtual ~PLUG_STRATEGY() = default;
    PLUG_STRATEGY(const PLUG_STRATEGY&) = delete;
    PLUG_STRATEGY& operator=(const PLUG_STRATEGY&) = delete;

    // Appends copies of the values behind the recorded ones; returns their count.
    int AppendValues(const PLUG_POSVAL* values, int count);
    // Records a sample that differs from the last value: numbered after the last one, state new.
    // A link without values is ready again for its first one.
    void RecordValue(float value, time32_t now);
    // The first value still new, or null.
    PLUG_POSVAL* FirstNewValue();

    int m_nId;
    DWORD m_dwFormulaId;
    std::string m_strStockLabel;
    std::string m_strFormulaName;
    std::string m_strPosName;
    int m_bReady = 1;
    int m_bActive = 1;
    float m_fLastValue = kInitialValue;
    int m_nLastSent = -1;
    std::vector<PLUG_POSVAL> m_values;
    CCriticalSection m_lock;  // guards m_values and the sending state
};
