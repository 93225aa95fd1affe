#include "QuoteTestSupport.h"

#include "foundation/MyCriticalSection.h"

StkHandle CQuoteTestMarket::Add(const std::string& code, int kind, int decimals)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    m_stks[code] = stk;
    m_kinds[stk.get()] = kind;
    m_decimals[stk.get()] = decimals;
    return stk;
}

void CQuoteTestMarket::Adopt(const StkHandle& stk, int kind, int decimals)
{
    m_stks[stk->GetCode()] = stk;
    m_kinds[stk.get()] = kind;
    m_decimals[stk.get()] = decimals;
}

std::vector<StkHandle> CQuoteTestMarket::GetAllStks()
{
    std::vector<StkHandle> all;
    for (const auto& entry : m_stks)
        all.push_back(entry.second);
    return all;
}

StkHandle CQuoteTestMarket::FindStk(const std::string& code)
{
    const auto it = m_stks.find(code);
    return it == m_stks.end() ? nullptr : it->second;
}

void CQuoteTestMarket::CalcMarketStats(tagSTK_REPORT& report)
{
    ++m_nMarketStats;
    report.fBuyVolume[0] = 17;  // a count of rising members, as the market would put it
}

bool CQuoteTestMarket::ApplyTickQuote(const StkHandle& stk, const stg::struTICK& tick)
{
    m_applied.push_back(tick);
    if (m_bTickAdded && m_bCountTicks) {
        CMyCriticalSection guard(stk->GetTickLock());
        stk->GetReport().fTickCount += 1;
    }
    return m_bTickAdded;
}

void CQuoteTestMarket::QueueTicks(const StkHandle&, std::shared_ptr<std::vector<stg::struTICK>> ticks)
{
    m_queued.push_back(*ticks);
}

float CQuoteTestMarket::GetSpeedOfChange(const StkHandle&, time32_t at)
{
    m_speedTimes.push_back(at);
    return m_fSpeed;
}

std::shared_ptr<stg::CStorage> CQuoteTestMarket::GetStorage(int fileKind)
{
    const auto it = m_storages.find(fileKind);
    return it == m_storages.end() ? nullptr : it->second;
}

stg::EWriteResult CRecordingStorage::ApplyChanges(std::string_view key, DWORD unitRecords, ULONGLONG stamp,
                                                  const BYTE* stream, DWORD length, bool)
{
    m_batches.push_back({std::string(key), unitRecords, stamp, std::vector<BYTE>(stream, stream + length)});
    return m_result;
}

bool CRecordingStorage::ReadLast(std::string_view, stg::ByteString& out, DWORD)
{
    if (m_last.empty())
        return false;
    out.insert(out.end(), m_last.begin(), m_last.end());
    return true;
}
