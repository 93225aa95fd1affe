#include "history/DatedQuoteFile.h"

#include <cstring>
#include <limits>

#include "BaseObject/Stk.h"
#include "history/BlockRecords.h"
#include "history/HisMarketFiles.h"
#include "history/OldTickFileWriter.h"
#include "history/StkTickData.h"

CDatedQuoteFile::CDatedQuoteFile(CHisMarketFiles& files, int day, int securities)
    : m_strPath(files.GetDatedQuoteFilePath(day))
{
    m_old.Open(m_strPath, &m_strOldDamage);
    m_writer = std::make_unique<COldTickFileWriter>(m_strPath, securities + m_old.GetHead().nEntries * m_old.IsOpen());
}

CDatedQuoteFile::~CDatedQuoteFile() = default;

bool CDatedQuoteFile::Begin()
{
    return m_writer->Begin();
}

bool CDatedQuoteFile::Add(const CStk& stk, const CStkTickData& ticks)
{
    BYTE quote[kOldTickQuoteBytes];
    std::memcpy(quote, &stk.GetReport(), sizeof quote);
    return m_writer->Add(stk.GetCode(), quote, ticks.GetData(), ticks.GetCount());
}

// The old file's securities that the day's ticks did not bring; false when the new file
// cannot take them all. A chain that does not hold makes the old file a damaged one.
bool CDatedQuoteFile::KeepOldDay()
{
    CStkTickData ticks(0);
    for (const auto& [code, offset] : m_old.GetSlots()) {
        if (m_writer->Has(code)) continue;
        BYTE quote[kOldTickQuoteBytes] = {};
        const int n = m_old.ReadTicks(code, ticks, std::numeric_limits<time32_t>::max(), &m_strOldDamage);
        if (n < 0) return true;
        if (!m_old.ReadQuote(code, quote) || !m_writer->Add(code, quote, ticks.GetData(), n)) return false;
    }
    return true;
}

bool CDatedQuoteFile::Commit()
{
    const bool kept = !m_old.IsOpen() || KeepOldDay();
    m_old.Close();
    // The old day stays whole rather than lose the securities the new file has no room for.
    if (!kept) return false;
    if (!m_strOldDamage.empty()) SetAsideHisFile(m_strPath);
    return m_writer->Commit();
}
