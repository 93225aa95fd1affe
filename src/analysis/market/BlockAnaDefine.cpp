/*
 * Holds the display tables for block analysis columns and moves a column definition to and from an
 * archive. The tables are indexed by the statistic and format codes that a definition stores as
 * plain numbers, so reordering an entry changes what saved definitions mean.
 */
#include "analysis/market/BlockAnaDefine.h"

#include "formulas/Indicator.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CBlockAnaDefine, CBaseObject, 1)

const char* const kBlockAnaStatisticNames[kBlockAnaStatisticCount] = {
    "算術累加總和", "算術平均", "流通股加權平均", "總股本加權平均", "最大值",
    "最小值",       "中位數",   "方差",           "標準差",
};

const char* const kBlockAnaFormatSamples[4] = {"1234.12", "1234.123", "1234", "1.234E+004"};

const char* BlockAnaFormatOf(int format)
{
    static const char* const formats[kBlockAnaFormatCount] = {"%.2f", "%.3f", "%.0f", "%f", "%.2f"};
    // Codes 0 to 4 are valid; -1 or 5 gives null instead of reading outside the table.
    return format >= 0 && format < kBlockAnaFormatCount ? formats[format] : nullptr;
}

CBlockAnaDefine::CBlockAnaDefine() = default;

CBlockAnaDefine::CBlockAnaDefine(const std::string& name, int statistic) : m_strName(name), m_nStatistic(statistic)
{
}

CBlockAnaDefine::~CBlockAnaDefine() = default;

void CBlockAnaDefine::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRecordVersion << m_strName << m_nStatistic << m_nPeriod << m_nFormat << m_nWidth << m_nTopCount
           << m_nReserved1 << m_nReserved2 << m_strFormula;
        return;
    }
    int version = 0;
    // Must read the fields in exactly the order they are written above.
    ar >> version >> m_strName >> m_nStatistic >> m_nPeriod >> m_nFormat >> m_nWidth >> m_nTopCount >> m_nReserved1
        >> m_nReserved2 >> m_strFormula;
}
