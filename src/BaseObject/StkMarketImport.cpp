// CStkMarket: the one-time import of the older security files "StkData_V6.sif" (markets with a
// configuration) and "StkData.sif" (markets without one). A file is read whole and parsed before
// anything changes, so a damaged one changes nothing and stays where it is.
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include <boost/algorithm/string/predicate.hpp>

#include "BaseObject/MarketFileRecords.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/TradeSession.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/PinyinInitials.h"
#include "platform/base/ArchiveException.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"
#include "storage/ByteReader.h"

namespace {

constexpr const char* kWrongFormat = "檔案格式不對或被破壞";
constexpr const char* kStkVersionName = "股票";
constexpr const char* kStkDataBackup = "stkdata_bak.sif";
constexpr size_t kShortNameField = 8;
constexpr size_t kShortNameKept = 7;
constexpr size_t kMaxCodeChars = 22;
constexpr int kMaxKeptSplits = 99;
constexpr size_t kStkDataMinLength = 8;

// One security of either older file, as read.
struct LegacyRecord {
    std::string commo, code, name, shortName;
    int mark = 0, firstDate = 0, stamp = 0, tradeDate = 0;
    tagSTK_REPORT report{};
    std::optional<tagFINANCE_DATA> finance;
    std::vector<tagSPLITDATA> splits;
};

// Reads little-endian fields of a whole file; any read past its end marks the parse failed.
class CLegacyReader {
public:
    explicit CLegacyReader(const std::string& bytes)
        : m_reader(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size())
    {
    }
    template <class T>
    T Value()
    {
        T value{};
        if (!m_reader.Read(value)) m_bFailed = true;
        return value;
    }
    // The text of a zero-padded field of `width` bytes, cut to `kept` bytes.
    std::string Text(size_t width, size_t kept)
    {
        const BYTE* bytes = nullptr;
        if (!m_reader.Take(width, bytes)) {
            m_bFailed = true;
            return {};
        }
        const char* chars = reinterpret_cast<const char*>(bytes);
        return ReadCp950Field(chars, std::min(width, kept));
    }
    void Bytes(void* out, size_t length)
    {
        const BYTE* bytes = nullptr;
        if (!m_reader.Take(length, bytes)) {
            m_bFailed = true;
            return;
        }
        std::memcpy(out, bytes, length);
    }
    void Skip(size_t length)
    {
        const BYTE* bytes = nullptr;
        if (!m_reader.Take(length, bytes)) m_bFailed = true;
    }
    size_t Left() const { return m_reader.Left(); }
    bool Failed() const { return m_bFailed; }

private:
    stg::CByteReader m_reader;
    bool m_bFailed = false;
};

bool ReadSplits(CLegacyReader& in, int count, std::vector<tagSPLITDATA>& splits)
{
    if (count <= 0) return true;
    if (static_cast<size_t>(count) > in.Left() / sizeof(tagSPLITDATA)) return false;
    splits.resize(static_cast<size_t>(count));
    in.Bytes(splits.data(), splits.size() * sizeof(tagSPLITDATA));
    return !in.Failed();
}

bool ParseStkDataV6(CLegacyReader& in, UINT version, int count, std::vector<LegacyRecord>& records)
{
    const size_t codeWidth = version >= kStkDataLongCodeVersion ? 18 : 12;
    for (int i = 0; i < count && !in.Failed(); ++i) {
        LegacyRecord r;
        r.commo = in.Text(kStkDataV6CommoBytes, kStkDataV6CommoBytes);
        r.code = in.Text(codeWidth, codeWidth);
        r.name = in.Text(32, 32);
        r.shortName = in.Text(kShortNameField, kShortNameKept);
        r.mark = in.Value<int>();
        r.firstDate = in.Value<int>();
        r.stamp = in.Value<int>();
        r.tradeDate = in.Value<int>();
        in.Bytes(&r.report, sizeof(r.report));
        in.Skip(sizeof(int));
        tagFINANCE_DATA finance{};
        in.Bytes(&finance, sizeof(finance));
        r.finance = finance;
        if (!ReadSplits(in, in.Value<int>(), r.splits)) return false;
        records.push_back(std::move(r));
    }
    return !in.Failed();
}

bool ParseStkData(CLegacyReader& in, UINT version, int count, std::vector<LegacyRecord>& records)
{
    const bool longCode = version >= kStkDataLongCodeVersion;
    const size_t nameWidth = version >= kStkDataLongNameVersion ? 20 : 12;
    const int quoteWords = version >= kStkDataFullQuoteVersion ? 58 : version >= kStkDataLongNameVersion ? 55 : 43;
    const int financeWords = version >= kStkDataLongNameVersion ? kFinanceWords : 38;
    for (int i = 0; i < count && !in.Failed(); ++i) {
        LegacyRecord r;
        r.code = in.Text(longCode ? 18 : 10, longCode ? 18 : 10);
        if (!longCode) in.Skip(2);
        r.name = in.Text(nameWidth, 20);
        r.shortName = in.Text(kShortNameField, kShortNameKept);
        if (version >= kStkDataMarkVersion) r.mark = in.Value<int>();
        in.Bytes(&r.report, static_cast<size_t>(quoteWords) * 4);
        if (in.Value<int>() > 0) {
            tagFINANCE_DATA finance{};
            if (version >= kStkDataFinanceVersion)
                in.Bytes(&finance, sizeof(finance));
            else
                in.Skip(static_cast<size_t>(financeWords) * 4);
            if (version >= kStkDataFinanceVersion) r.finance = finance;
        }
        const int splits = in.Value<int>();
        if (splits >= 1 && splits <= kMaxKeptSplits) {
            if (!ReadSplits(in, splits, r.splits)) return false;
        } else if (splits > 0) {
            in.Skip(static_cast<size_t>(splits) * sizeof(tagSPLITDATA));
        }
        records.push_back(std::move(r));
    }
    return !in.Failed();
}

void GiveLegacyData(CStk& stk, const LegacyRecord& r)
{
    stk.SetMarkWord(r.mark);
    {
        CMyCriticalSection guard(stk.GetTickLock());
        stk.GetReport() = r.report;
    }
    if (r.finance) stk.SetFinance(*r.finance);
    stk.SetSplits(r.splits);
}

}  // namespace

bool CStkMarket::HeadIsAccepted(const std::string& path, int code, int expectedCode, UINT version, UINT maxVersion,
                                const std::string& versionName)
{
    bool accepted = true;
    if (code != expectedCode) {
        AfxMessageBox(path + kWrongFormat);
        accepted = false;
    }
    if (version > maxVersion) {
        ShowFileVersionError(versionName);
        accepted = false;
    }
    return accepted;
}

bool CStkMarket::ImportStkDataV6()
{
    SetTradeDate(MakeTime(19700102, 0));
    const std::string path = GetFilePath(kFileStkDataV6);
    std::string bytes;
    const EFileRead result = ReadFileBytes(path, bytes);
    if (result == EFileRead::missing) return false;
    CLegacyReader in(bytes);
    const int code = in.Value<int>();
    const UINT version = in.Value<UINT>();
    int count = in.Value<int>();
    std::vector<LegacyRecord> records;
    if (result == EFileRead::read && !in.Failed() && version < kStkDataV6FirstVersion) {
        CFile::Remove(path);
        return false;
    }
    if (result == EFileRead::read && !in.Failed()
        && !HeadIsAccepted(path, code, kFileTypeMarketData.nCode, version, kFileTypeMarketData.nVersion, kStkVersionName))
        return false;
    count = std::min(count, kMaxMarketStks);
    if (result != EFileRead::read || in.Failed() || count < 0 || !ParseStkDataV6(in, version, count, records)) {
        ShowFileException(CArchiveException(CArchiveException::endOfFile, path), path);
        return false;
    }
    m_store.ReserveStks(records.size());
    const bool customIndexMarket = this == m_store.GetCustomIndexMarket();
    time32_t latestMidnight = 0;
    for (const LegacyRecord& r : records) {
        StkHandle stk = customIndexMarket ? m_store.FindStkInMarket(r.code, this)
                                          : m_store.AddStkEx(this, r.code, r.name, r.commo, r.shortName);
        if (!stk) continue;
        if (!customIndexMarket && m_pConfig)
            latestMidnight = std::max(latestMidnight, RebuildRecordSession(*stk, r.firstDate, r.stamp, r.tradeDate, -1));
        GiveLegacyData(*stk, r);
        if (r.report.time == 0) m_bFilesChanged = true;
        RaiseLatestQuoteTime(r.report.tickTime);
        if (stk->IsFuturesLike() && r.report.fAvgPrice <= 0) stk->SetHasAvgPrice(0);
    }
    if (latestMidnight > 0) SetTradeDate(latestMidnight);
    SaveStkFiles();
    CFile::Remove(path);
    return true;
}

bool CStkMarket::ImportStkData()
{
    const std::string path = GetFilePath(kFileStkData);
    const std::string backup = GetFilePath(kStkDataBackup);
    if (CFile::Exists(backup) && CFile::Rename(backup, path, true)) CFile::Remove(backup);
    std::string bytes;
    const EFileRead result = ReadFileBytes(path, bytes);
    if (result == EFileRead::missing) return false;
    if (result == EFileRead::read && bytes.size() < kStkDataMinLength) {
        CFile::Remove(path);
        return false;
    }
    CLegacyReader in(bytes);
    const int code = in.Value<int>();
    const UINT version = in.Value<UINT>();
    if (result == EFileRead::read
        && !HeadIsAccepted(path, code, kFileTypeMarketData.nCode, version, kFileTypeMarketData.nVersion, kStkVersionName))
        return false;
    const int zoneShift = GetTimeZoneHours() * 3600;
    const time32_t tradeTime = in.Value<int>() - zoneShift;
    const time32_t previousDate = version >= kStkDataPrevDateVersion ? in.Value<int>() - zoneShift : m_tPreviousDate;
    const int count = std::min(in.Value<int>(), kMaxMarketStks);
    std::vector<LegacyRecord> records;
    if (result != EFileRead::read || in.Failed() || count < 0 || !ParseStkData(in, version, count, records)) {
        ShowFileException(CArchiveException(CArchiveException::endOfFile, path), path);
        return false;
    }
    SetTradeDate(tradeTime);
    m_tPreviousDate = previousDate;
    m_bOldTradeDate = m_tradeTime.tDayStart == MakeTradeDayTime(previousDate, &m_tradeTime, kNoZoneShift);
    m_store.ReserveStks(records.size());
    const bool customIndexMarket = this == m_store.GetCustomIndexMarket();
    for (LegacyRecord& r : records) {
        if (boost::algorithm::iequals(r.code, r.shortName) && !boost::algorithm::iequals(r.code, r.name)) {
            char initials[kPinyinCodeSize] = {};
            GetPinyinInitials(r.name.c_str(), initials);
            r.shortName = initials;
        }
        if (customIndexMarket) {
            if (const StkHandle stk = m_store.FindStkInMarket(r.code, this)) {
                GiveLegacyData(*stk, r);
                if (!r.finance) stk->SetFinance(tagFINANCE_DATA{});
            }
            continue;
        }
        if (r.code.empty() || r.code.size() >= kMaxCodeChars || IsExcludedCode(r.code)) continue;
        auto stk = std::make_shared<CStk>();
        stk->SetMarketIndex(m_nMarketIndex);
        stk->SetCode(r.code);
        stk->SetName(r.name);
        stk->SetShortName(r.shortName);
        GiveLegacyData(*stk, r);
        if (m_store.ClassifyStkByCategory(stk, *this) < 0) continue;
        m_store.InsertStk(stk, *this);
    }
    SaveStkFiles();
    CFile::Remove(path);
    OpenTickStore();
    return true;
}
