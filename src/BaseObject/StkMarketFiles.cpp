// CStkMarket: the security list "symbol.dat", the quote file "report.dat", the finance cache
// "finance.cache" and the market's loading order.
#include <algorithm>
#include <cstring>

#include "BaseObject/MarketFileRecords.h"
#include "BaseObject/MktCfgV6.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeSession.h"
#include "foundation/FileTypes.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/TimeHelpers.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"
#include "storage/Crc32.h"

namespace {

constexpr const char* kSymbolDamaged = "%s symbol檔案損壞! 將會自動備份移除!";
constexpr const char* kReportDamaged = "%s report 損壞! 將會自動備份移除!";
constexpr const char* kFinanceDamaged = "%s finanace.dat 損壞! 將會自動備份移除!";
constexpr size_t kSideFileMinLength = 25;
constexpr int kNarrowRecordSize = sizeof(tagSYMBOL_RECORD);
constexpr int kWideRecordSize = sizeof(tagSYMBOL_RECORD_WIDE);
constexpr const char* kNoConfigCommo = "1";
constexpr time32_t kDay = 86400;

template <class T>
T LoadAt(const std::string& bytes, size_t at)
{
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

template <class T>
void StoreAt(std::string& bytes, size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

template <class T>
void AppendRecord(std::string& bytes, const T& record)
{
    bytes.append(reinterpret_cast<const char*>(&record), sizeof(T));
}

UINT CrcFromOffset12(const std::string& bytes)
{
    return stg::Crc32(bytes.data() + kMarketFileCrcStart, bytes.size() - kMarketFileCrcStart);
}

std::string FormatWithName(const char* format, const std::string& name)
{
    std::string text = format;
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

// The fields of a record of either width.
struct SymbolEntry {
    std::string commo, code, name, shortName;
    int mark = 0, firstDate = 0, stamp = 0, tradeDate = 0;
    float prevClose = 0;
};

template <class Record>
SymbolEntry ReadSymbolEntry(const std::string& bytes, size_t at)
{
    const Record record = LoadAt<Record>(bytes, at);
    return {ReadCp950Field(record.szCommo), ReadCp950Field(record.szCode), ReadCp950Field(record.szName),
            ReadCp950Field(record.szShortName), record.nMark, record.nFirstDate, record.nStamp,
            record.nTradeDate, record.fPrevClose};
}

// The date of a quote time on the computer's clock, as the files count it.
int QuoteDate(time32_t t)
{
    std::tm tm{};
    if (!GmTime32(t + GetTimeZoneHours() * 3600, &tm)) return 0;
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

// Today, or the Friday before it on a weekend.
int LastWeekdayYmd()
{
    const time32_t noon = MakeTime(TimeToDateInt(Time32Now(), 1), 120000);
    const int weekday = WeekdayOfYmd(TimeToDateInt(noon, 1));
    const int back = weekday == 6 ? 1 : weekday == 0 ? 2 : 0;
    return TimeToDateInt(noon - back * kDay, 1);
}

bool HasQuoteRecord(const std::string& quotes, int i)
{
    return !quotes.empty()
        && sizeof(tagREPORT_FILE_HEAD) + (static_cast<size_t>(i) + 1) * sizeof(tagSTK_REPORT) <= quotes.size();
}

}  // namespace

struct CStkMarket::SymbolContent {
    std::string bytes;
    UINT crc = 0;
    int count = 0;
    int recordSize = kNarrowRecordSize;

    SymbolEntry Entry(int i) const
    {
        const size_t at = sizeof(tagSYMBOL_FILE_HEAD) + static_cast<size_t>(i) * recordSize;
        return recordSize == kWideRecordSize ? ReadSymbolEntry<tagSYMBOL_RECORD_WIDE>(bytes, at)
                                             : ReadSymbolEntry<tagSYMBOL_RECORD>(bytes, at);
    }
};

CStkMarket::EFileRead CStkMarket::ReadFileBytes(const std::string& path, std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return EFileRead::missing;
    try {
        const ULONGLONG length = file.GetLength();
        if (length > 0xFFFFFFFFull) return EFileRead::incomplete;
        bytes.resize(static_cast<size_t>(length));
        const UINT got = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        return got == bytes.size() ? EFileRead::read : EFileRead::incomplete;
    } catch (const CFileException&) {
        return EFileRead::incomplete;
    }
}

void CStkMarket::SetAsideDamaged(const std::string& path, const char* message)
{
    AfxMessageBox(FormatWithName(message, m_strName));
    // An older ".err" is replaced, so the message is not shown again at every start.
    CFile::Rename(path, path + ".err", true);
}

bool CStkMarket::ReadSymbolFile(SymbolContent& content)
{
    const std::string path = GetFilePath(kFileSymbol);
    const EFileRead result = ReadFileBytes(path, content.bytes);
    if (result == EFileRead::missing) return false;
    const std::string& bytes = content.bytes;
    bool damaged = result != EFileRead::read || bytes.size() < sizeof(int)
        || LoadAt<int>(bytes, 0) != kFileTypeSymbol.nCode || bytes.size() < sizeof(tagSYMBOL_FILE_HEAD);
    if (!damaged) {
        const tagSYMBOL_FILE_HEAD head = LoadAt<tagSYMBOL_FILE_HEAD>(bytes, 0);
        const int recordSize = head.nVersion > kSymbolFileWriteVersion ? kWideRecordSize : kNarrowRecordSize;
        const size_t room = (bytes.size() - sizeof(head)) / recordSize;
        damaged = head.nRecordSize != recordSize || CrcFromOffset12(bytes) != head.nCrc
            || head.nVersion > kFileTypeSymbol.nVersion || head.nCount < 0 || static_cast<size_t>(head.nCount) > room;
        content.crc = head.nCrc;
        content.count = head.nCount;
        content.recordSize = recordSize;
    }
    if (damaged) SetAsideDamaged(path, kSymbolDamaged);
    return !damaged;
}

std::string CStkMarket::ReadSideFile(const char* name, int code, UINT symbolCrc, const char* message, bool checkVersion)
{
    const std::string path = GetFilePath(name);
    std::string bytes;
    const EFileRead result = ReadFileBytes(path, bytes);
    if (result == EFileRead::missing) return {};
    const bool damaged = result != EFileRead::read || bytes.size() < kSideFileMinLength
        || LoadAt<int>(bytes, 0) != code || LoadAt<UINT>(bytes, 12) != symbolCrc
        || CrcFromOffset12(bytes) != LoadAt<UINT>(bytes, 8) || (checkVersion && LoadAt<UINT>(bytes, 4) > kFileVersion);
    if (!damaged) return bytes;
    SetAsideDamaged(path, message);
    return {};
}

bool CStkMarket::ReadStkFiles()
{
    SymbolContent content;
    if (!ReadSymbolFile(content)) return false;
    const std::string quotes = ReadSideFile(kFileReport, kFileTypeReport.nCode, content.crc, kReportDamaged, true);
    const std::string finance =
        ReadSideFile(kFileFinanceCache, kFileTypeFinance.nCode, content.crc, kFinanceDamaged, false);
    if (finance.empty() && (m_strCode == "TW" || m_strCode == "TO")) m_financeLoader.OpenStore(true);
    m_store.ReserveStks(static_cast<size_t>(content.count));
    const time32_t latestMidnight = LoadSymbolRecords(content, quotes, finance);
    ApplyTradeDate(quotes, latestMidnight);
    if (content.count > 0) {
        m_nSecurityCount = content.count;
        if (m_pIndexStk) {
            CMyCriticalSection guard(m_pIndexStk->GetTickLock());
            CalcMarketStats(&m_pIndexStk->GetReport());
        }
    }
    return true;
}

time32_t CStkMarket::RebuildRecordSession(CStk& stk, int firstDate, int stamp, int tradeDate, int time)
{
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession(tradeDate, time);
    if (!session) return 0;
    time32_t midnight = 0;
    if (firstDate != session->m_firstDate || stamp != session->m_stamp) {
        session->Build(firstDate, stamp, tradeDate);
        midnight = MakeTime(session->m_tradeDate, 0);
    }
    // A session that follows the date is the security's already; a static one is copied in.
    if (m_pConfig->m_static) stk.SetOwnTradeTime(session->m_tradeTime);
    return midnight;
}

time32_t CStkMarket::LoadSymbolRecords(const SymbolContent& content, const std::string& quotes,
                                       const std::string& finance)
{
    const bool customIndexMarket = this == m_store.GetCustomIndexMarket();
    size_t financeAt = sizeof(tagFINANCE_CACHE_HEAD);
    bool financeLeft = !finance.empty();
    time32_t latestMidnight = 0;
    for (int i = 0; i < content.count; ++i) {
        const SymbolEntry entry = content.Entry(i);
        StkHandle stk;
        if (customIndexMarket) {
            stk = m_store.FindStkInMarket(entry.code, this);
        } else {
            stk = m_store.AddStoredStk(this, entry.code, entry.name, entry.commo, entry.shortName);
            if (stk && m_pConfig) {
                latestMidnight = std::max(latestMidnight, RebuildRecordSession(*stk, entry.firstDate, entry.stamp,
                                                                               entry.tradeDate, entry.stamp));
                if (!HasQuoteRecord(quotes, i)) {
                    CMyCriticalSection guard(stk->GetTickLock());
                    stk->GetReport().time = MakeTime(entry.tradeDate, 0);
                    stk->GetReport().fPrevClose = entry.prevClose;
                }
            }
            if (financeLeft) {
                // An entry is taken whether or not the record gave a security.
                const int first = financeAt + sizeof(int) <= finance.size() ? LoadAt<int>(finance, financeAt) : 0;
                const size_t size = first != 0 ? sizeof(tagFINANCE_DATA) : sizeof(int);
                financeLeft = financeAt + size <= finance.size();
                if (financeLeft && first != 0 && stk) stk->SetFinance(LoadAt<tagFINANCE_DATA>(finance, financeAt));
                financeAt += size;
            } else if (stk && m_financeLoader.IsLoaded()) {
                const std::shared_ptr<const tagFINANCE_DATA> record = m_financeLoader.Lookup(entry.code);
                if (record.get() != m_financeLoader.GetDefaultRecord()) {
                    stk->SetFinance(*record);
                    const float floatShares = stk->GetCapital(true);
                    if (floatShares > 0) {
                        CMyCriticalSection guard(stk->GetTickLock());
                        stk->GetReport().fTurnover = stk->GetReport().fVolume / floatShares * 100;
                    }
                    m_financeLoader.SetFinanceChanged(true);
                }
            }
        }
        if (!stk) continue;
        stk->SetMarkWord(entry.mark);
        if (HasQuoteRecord(quotes, i)) {
            const tagSTK_REPORT quote =
                LoadAt<tagSTK_REPORT>(quotes, sizeof(tagREPORT_FILE_HEAD) + static_cast<size_t>(i) * sizeof(tagSTK_REPORT));
            {
                CMyCriticalSection guard(stk->GetTickLock());
                stk->GetReport() = quote;
            }
            RaiseLatestQuoteTime(quote.tickTime);
            if (IsTaviFormat())
                if (const std::shared_ptr<CTradeSession> session = stk->GetTradeSession(QuoteDate(quote.time)))
                    session->m_tickTime = std::max(session->m_tickTime, static_cast<int>(quote.tickTime));
        }
        if (stk->IsFuturesLike() && stk->GetReport().fAvgPrice <= 0) stk->SetHasAvgPrice(0);
    }
    return latestMidnight;
}

void CStkMarket::ApplyTradeDate(const std::string& quotes, time32_t latestMidnight)
{
    if (m_pConfig) {
        if (latestMidnight > 0) SetTradeDate(latestMidnight);
        return;
    }
    if (quotes.size() >= sizeof(tagREPORT_FILE_HEAD)) {
        SetTradeDate(LoadAt<tagREPORT_FILE_HEAD>(quotes, 0).nTradeTime);
        return;
    }
    SetTradeDate(MakeTime(LastWeekdayYmd(), m_tradeTime.wHhmm[0][0] * 100));
}

void CStkMarket::FillSymbolRecord(CStk& stk, tagSYMBOL_RECORD& record)
{
    std::memset(&record, 0, sizeof(record));
    if (m_pConfig) {
        const CMktBlockCfg* block = stk.GetClassEntry();
        WriteCp950Field(record.szCommo, block ? block->m_commo : std::string());
    } else {
        WriteCp950Field(record.szCommo, kNoConfigCommo);
    }
    WriteCp950Field(record.szCode, stk.GetCode());
    WriteCp950Field(record.szName, stk.GetName());
    WriteCp950Field(record.szShortName, stk.GetShortName());
    record.nMark = stk.GetMarkWord();
    if (!m_pConfig) return;
    const tagSTK_REPORT quote = stk.CopyReport();
    if (const std::shared_ptr<CTradeSession> session = stk.GetTradeSession(QuoteDate(quote.time))) {
        record.nFirstDate = session->m_firstDate;
        record.nStamp = session->m_stamp;
        record.nTradeDate = session->m_tradeDate;
    }
    record.fPrevClose = quote.fPrevClose;
}

bool CStkMarket::WriteMarketFile(const std::string& name, int code, UINT version, const std::string& bytes)
{
    CUserDataFile file(GetFilePath(name), tagFILE_TYPE{code, version},
                       CUserDataFile::Options{.keepSecondBackup = false, .writeVersion = version});
    return file.Save([&bytes](CArchive& ar) {
        ar.Write(bytes.data() + sizeof(tagFILE_TYPE), static_cast<UINT>(bytes.size() - sizeof(tagFILE_TYPE)));
    });
}

void CStkMarket::DeleteMarketFile(const char* name) const
{
    CFile::Remove(GetFilePath(name));
}

bool CStkMarket::WriteStkFiles(int* removedCount, const std::set<std::pair<int, int>>* removalSet)
{
    const int n = GetStkCount();
    std::string symbol, report, finance;
    symbol.reserve(sizeof(tagSYMBOL_FILE_HEAD) + static_cast<size_t>(n) * kNarrowRecordSize);
    report.reserve(sizeof(tagREPORT_FILE_HEAD) + static_cast<size_t>(n) * sizeof(tagSTK_REPORT));
    finance.reserve(sizeof(tagFINANCE_CACHE_HEAD) + static_cast<size_t>(n) * sizeof(tagFINANCE_DATA));
    AppendRecord(symbol, tagSYMBOL_FILE_HEAD{kFileTypeSymbol.nCode, kSymbolFileWriteVersion, 0, n, kNarrowRecordSize});
    const WORD open = m_tradeTime.wHhmm[0][0];
    const int tradeTime = m_pConfig ? 0 : m_tradeTime.tDayStart + open / 100 * 3600 + open % 100 * 60 + 1;
    AppendRecord(report, tagREPORT_FILE_HEAD{kFileTypeReport.nCode, kFileTypeReport.nVersion, 0, 0, n,
                                             static_cast<int>(sizeof(tagSTK_REPORT)), tradeTime});
    AppendRecord(finance, tagFINANCE_CACHE_HEAD{kFileTypeFinance.nCode, kFileTypeFinance.nVersion, 0, 0, n,
                                                static_cast<int>(sizeof(tagFINANCE_DATA))});
    int written = n;
    bool anyFinance = false;
    StkArray removed;
    for (const StkHandle& stk : m_stks) {
        const auto& binding = stk->GetClassBinding();
        if (removalSet && m_pConfig && stk->CopyReport().time == 0 && binding && removalSet->count(*binding)) {
            --written;
            if (removedCount) ++*removedCount;
            removed.push_back(stk);
            continue;
        }
        if (stk->IsFuturesLike() && !stk->HasAvgPrice()) {
            CMyCriticalSection guard(stk->GetTickLock());
            stk->GetReport().fAvgPrice = 0;
        }
        tagSYMBOL_RECORD record;
        FillSymbolRecord(*stk, record);
        AppendRecord(symbol, record);
        AppendRecord(report, stk->CopyReport());
        const tagFINANCE_DATA own = stk->CopyFinance();
        // A record whose first word is 0 would read back as the "no record" marker.
        if (stk->HasOwnFinance() && own.time != 0) {
            AppendRecord(finance, own);
            anyFinance = true;
        } else {
            AppendRecord(finance, 0);
        }
    }
    if (written > 0) {
        StoreAt(symbol, offsetof(tagSYMBOL_FILE_HEAD, nCount), written);
        StoreAt(report, offsetof(tagREPORT_FILE_HEAD, nCount), written);
        const UINT symbolCrc = CrcFromOffset12(symbol);
        StoreAt(symbol, offsetof(tagSYMBOL_FILE_HEAD, nCrc), symbolCrc);
        StoreAt(report, offsetof(tagREPORT_FILE_HEAD, nSymbolCrc), symbolCrc);
        StoreAt(finance, offsetof(tagFINANCE_CACHE_HEAD, nSymbolCrc), symbolCrc);
        StoreAt(report, offsetof(tagREPORT_FILE_HEAD, nCrc), CrcFromOffset12(report));
        StoreAt(finance, offsetof(tagFINANCE_CACHE_HEAD, nCrc), CrcFromOffset12(finance));
        if (!WriteMarketFile(kFileSymbol, kFileTypeSymbol.nCode, kSymbolFileWriteVersion, symbol)
            || !WriteMarketFile(kFileReport, kFileTypeReport.nCode, kFileTypeReport.nVersion, report))
            return false;
        if (anyFinance) {
            if (!WriteMarketFile(kFileFinanceCache, kFileTypeFinance.nCode, kFileTypeFinance.nVersion, finance))
                return false;
        } else {
            DeleteMarketFile(kFileFinanceCache);
        }
    }
    m_financeLoader.SetFinanceChanged(false);
    m_bFilesChanged = false;
    for (const StkHandle& stk : removed) m_store.RemoveStk(stk);
    return true;
}

bool CStkMarket::SaveStkFiles()
{
    return WriteStkFiles(nullptr, nullptr);
}

bool CStkMarket::LoadSecurityFiles()
{
    if (ReadStkFiles()) {
        DeleteMarketFile(kFileStkData);
        DeleteMarketFile(kFileStkDataV6);
        DeleteMarketFile(kFileReportQrt);
        OpenTickStore();
        return true;
    }
    if (!m_pConfig) return ImportStkData();
    if (!ImportStkDataV6()) return false;
    DeleteMarketFile(kFileStkDataV6);
    DeleteMarketFile(kFileReportQrt);
    OpenTickStore();
    return true;
}
