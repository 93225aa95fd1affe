// CBlockAnaDefine: one column of the block analysis: its title, the formula evaluated on every
// security of the chosen blocks, the statistic that turns a block's values into one, the period
// the formula runs on, the display format, the width and the top count. The compiled indicator
// belongs to the definition and is never stored. User-interface thread.
#pragma once

#include <memory>
#include <string>

#include "foundation/BaseObject.h"

class CIndicator;

// Statistic codes: the block value of the members' values.
enum : int {
    BLKANA_SUM = 0,
    BLKANA_MEAN = 1,
    BLKANA_FLOAT_WEIGHTED = 2,
    BLKANA_SHARE_WEIGHTED = 3,
    BLKANA_MAX = 4,
    BLKANA_MIN = 5,
    BLKANA_MEDIAN = 6,
    BLKANA_VARIANCE = 7,
    BLKANA_DEVIATION = 8,
};
constexpr int kBlockAnaStatisticCount = 9;
constexpr int kBlockAnaFormatCount = 5;

// The names the setup dialog lists, by statistic code.
extern const char* const kBlockAnaStatisticNames[kBlockAnaStatisticCount];
// The setup dialog's samples of format codes 0 to 3.
extern const char* const kBlockAnaFormatSamples[4];
// The printf format of a display format code; null for an unknown code.
const char* BlockAnaFormatOf(int format);

class CBlockAnaDefine : public CBaseObject {
    DECLARE_SERIAL(CBlockAnaDefine)
public:
    static constexpr int kRecordVersion = 0x100;

    CBlockAnaDefine();
    CBlockAnaDefine(const std::string& name, int statistic);
    ~CBlockAnaDefine() override;
    CBlockAnaDefine(const CBlockAnaDefine&) = delete;
    CBlockAnaDefine& operator=(const CBlockAnaDefine&) = delete;

    // The record: version, name, the seven numbers, the formula.
    void Serialize(CArchive& ar) override;

    std::string m_strName;
    std::string m_strFormula;
    std::unique_ptr<CIndicator> m_pIndicator;
    int m_nStatistic = BLKANA_MEAN;
    int m_nPeriod = 8;  // day bars
    int m_nFormat = 0;
    int m_nWidth = 0;     // 0: measured from the name
    int m_nTopCount = 0;  // above 0: only the largest so many members count
    int m_nReserved1 = 0;
    int m_nReserved2 = 0;
};
