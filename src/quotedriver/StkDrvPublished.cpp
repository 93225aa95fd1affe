// CSTKDRV: the blocks of the published driver interface from a source other than the driver
// process. Quote records update their securities; series go through the driver's own bar and
// tick decoders (bars as first-generation runs, ticks and minutes as V6 ticks in the work
// buffer); text files land where the driver's files do (company texts in the market's
// company-text folder, news under the News folder's day folder).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

#include "BaseObject/HisData.h"
#include "BaseObject/PriceToFraction.h"
#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/WholeFile.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"
#include "quotedriver/DriverPublished.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvV6Host.h"

namespace {

// StorePublishedText passes one of these two kinds to LogRequest once a file is written: 5 for a
// company text, 6 for a news text.
constexpr int kCompanyTextLogKind = 5;
constexpr int kNewsLogKind = 6;

// A field filled to its full width carries no terminating zero, so the length search stops at size
// and the text is whatever lies before the first zero, or the entire field.
std::string FieldText(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

std::string KindText(std::int32_t kind)
{
    return "Published driver data of kind " + std::to_string(kind);
}

// The record size of a series kind; 0 for a kind that is no series.
std::size_t SeriesRecordSize(std::int32_t kind)
{
    switch (kind) {
    case kDrvPublishedDayBars:
    case kDrvPublishedMin5Bars: return sizeof(tagHISDATA);
    case kDrvPublishedTicks: return sizeof(tagDRV_PUBLISHED_TICK);
    case kDrvPublishedMinutes: return sizeof(tagDRV_PUBLISHED_MINUTE);
    default: return 0;
    }
}

// A price in units of 10^-digits; false for a value no tick price holds.
bool RawValue(float value, double unit, std::int32_t& raw)
{
    // Rounding absorbs the error of the 32-bit float: 0.29f is really 0.28999999, which times a
    // unit of 100 is 28.999999; rounding makes it 29 where a plain cast would give 28.
    const double scaled = std::round(static_cast<double>(value) * unit);
    // The test is written as a negation so that NaN, for which both comparisons are false, is
    // refused too. It has to come before the cast, because converting a double outside the range
    // of int32 is undefined.
    if (!(scaled >= 0 && scaled <= std::numeric_limits<std::int32_t>::max()))
        return false;
    raw = static_cast<std::int32_t>(scaled);
    return true;
}

// The V6 tick of a published tick or minute (the first 16 bytes are common to both). The
// packed record's fields are written from locals.
bool MakeV6Tick(const BYTE* record, bool tick, bool index, double unit, tagV6_TICK& out)
{
    // Both record kinds are read through the minute layout here; the fields that only a tick has
    // are read further down, once the kind is known.
    const auto minute = ReadWire<tagDRV_PUBLISHED_MINUTE>(record);
    std::tm tm {};
    std::int32_t price = 0;
    std::int32_t volume = 0;
    // Volumes share the price check with a unit of 1, so they are limited to 0 through 2147483647.
    // The amount bound of 9.2e18 lies just under the largest int64 and keeps the cast to nAmount
    // within range; NaN fails this test as well.
    if (!LocalTime32(minute.tTime, &tm) || !RawValue(minute.fPrice, unit, price) || !RawValue(minute.fVolume, 1, volume) ||
        !(minute.fAmount >= 0 && minute.fAmount < 9.2e18f))
        return false;
    // tm counts years from 1900 and months from 0: year 124, month 0, day 5 becomes 20240105, and
    // 09:05:30 becomes 90530.
    out.nDate = (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    out.nTime = tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec;
    out.nPrice = price;
    out.nVolume = volume;
    out.nAmount = static_cast<std::int64_t>(minute.fAmount);
    // A minute has no ask or bid, so nAsk and nBid keep what the caller put there, which is zero
    // in StorePublishedTicks.
    if (!tick)
        return true;
    const auto full = ReadWire<tagDRV_PUBLISHED_TICK>(record);
    // For an index the two counts travel unscaled in the ask and bid fields and the record's ask
    // and bid prices are not looked at. For other securities the scaled prices replace the counts,
    // and either one out of range fails the tick.
    std::int32_t ask = full.wCounts[0];
    std::int32_t bid = full.wCounts[1];
    if (!index && !(RawValue(full.fAsk, unit, ask) && RawValue(full.fBid, unit, bid)))
        return false;
    out.nAsk = ask;
    out.nBid = bid;
    return true;
}

// The local date as eight digits, such as 20240105, used as the day folder of news texts; empty
// when the time cannot be converted.
std::string TodayFolder()
{
    std::tm tm {};
    if (!LocalTime32(Time32Now(), &tm))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return text;
}

}  // namespace

// Returns how many records were taken, 0 for a dropped block. The head is validated in steps, each
// relying on the one before: its size, the offset of the records, the message code, then the kind
// that selects the handler.
int CSTKDRV::OnPublishedData(DWORD code, const BYTE* block, int bytes)
{
    // The head size is cast to int so that the comparison stays signed; a negative length would
    // otherwise turn into a huge unsigned number and pass.
    if (block == nullptr || bytes < static_cast<int>(sizeof(tagDRV_PUBLISHED_DATA))) {
        OutputDebugLine("Published driver block of " + std::to_string(bytes) + " bytes, shorter than its head; dropped");
        return 0;
    }
    const auto head = ReadWire<tagDRV_PUBLISHED_DATA>(block);
    // An offset equal to bytes is accepted and leaves no record bytes; each handler therefore
    // checks its own count or length against the bytes held.
    if (head.nDataOffset < sizeof head || head.nDataOffset > static_cast<std::uint32_t>(bytes)) {
        OutputDebugLine(KindText(head.nDataKind) + ": records at " + std::to_string(head.nDataOffset) +
                        ", outside the block; dropped");
        return 0;
    }
    const bool quotes = head.nDataKind == kDrvPublishedQuotes;
    // Quotes arrive under their own message code, while series and texts share the code of the
    // files kind; the kind in the head must agree with the code.
    if (code != static_cast<DWORD>(quotes ? kDrvPublishedQuotes : kDrvPublishedFiles)) {
        OutputDebugLine(KindText(head.nDataKind) + " came with message code " + std::to_string(code) + "; dropped");
        return 0;
    }
    const BYTE* records = block + head.nDataOffset;
    const int held = bytes - static_cast<int>(head.nDataOffset);
    if (quotes)
        return StorePublishedQuotes(head, records, held);
    if (SeriesRecordSize(head.nDataKind) != 0)
        return StorePublishedSeries(head, records, held);
    if (head.nDataKind == kDrvPublishedCompanyText || head.nDataKind == kDrvPublishedNewsText)
        return StorePublishedText(head, records, held);
    OutputDebugLine(KindText(head.nDataKind) + " is no kind of the interface; dropped");
    return 0;
}

int CSTKDRV::StorePublishedQuotes(const tagDRV_PUBLISHED_DATA& head, const BYTE* records, int bytes)
{
    const int room = bytes / static_cast<int>(sizeof(tagDRV_REPORT));
    // Quotes are independent of each other, so a count that is too large is cut to the whole
    // records held instead of dropping the block. With 10 announced and room for 7, seven are
    // applied; a negative count becomes 0.
    const int count = head.nCount < 0 ? 0 : std::min(head.nCount, room);
    if (count < head.nCount)
        OutputDebugLine("Published driver quotes: " + std::to_string(head.nCount) + " announced, " +
                        std::to_string(count) + " held");
    StkArray changed;
    for (int i = 0; i < count; ++i) {
        // A quote whose security is not found is skipped here, yet it still counts in the record
        // total and in the return value.
        if (StkHandle stk = ApplyPublishedQuote(ReadWire<tagDRV_REPORT>(records + i * sizeof(tagDRV_REPORT))))
            changed.push_back(stk);
    }
    AddToRecordTotal(count);
    SendChanges(changed);
    return count;
}

int CSTKDRV::StorePublishedSeries(const tagDRV_PUBLISHED_DATA& head, const BYTE* records, int bytes)
{
    // A series is taken whole or not at all. Record 0 is its head, naming the security, and nCount
    // includes it, so the total and the return value do too.
    const std::size_t size = SeriesRecordSize(head.nDataKind);
    // The count is tested for being positive first, since a negative one would become huge in the
    // unsigned product; the product is formed in 64 bits so that a large count cannot wrap round
    // and seem to fit.
    if (head.nCount < 1 || static_cast<unsigned long long>(head.nCount) * size > static_cast<unsigned long long>(bytes)) {
        OutputDebugLine(KindText(head.nDataKind) + ": " + std::to_string(head.nCount) +
                        " records announced that the block does not hold; dropped");
        return 0;
    }
    // The marker fills the first four bytes of record 0, which the size check above has shown to
    // be present.
    if (ReadWire<std::int32_t>(records) != kDrvRunMarker) {
        OutputDebugLine(KindText(head.nDataKind) + ": the series has no head record; dropped");
        return 0;
    }
    if (head.nDataKind == kDrvPublishedDayBars || head.nDataKind == kDrvPublishedMin5Bars)
        DecodeHisBars(head.nDataKind == kDrvPublishedDayBars ? DRV_CODE_DAY : DRV_CODE_MIN5, head.nCount, records);
    else if (!StorePublishedTicks(head.nDataKind, head.nCount, records))
        return 0;
    AddToRecordTotal(head.nCount);
    return head.nCount;
}

// The series becomes a V6 tick packet in the work buffer, prices in the security's decimals.
bool CSTKDRV::StorePublishedTicks(std::int32_t kind, int count, const BYTE* records)
{
    tagV6_TICKS_HEAD v6 {};
    std::memcpy(v6.szMarket, records + offsetof(tagDRV_RUN_HEAD, szMarket), sizeof(tagDRV_RUN_HEAD::szMarket));
    // Seven bytes of the code are copied; the rest of the V6 field stays zero from the
    // initialisation.
    std::memcpy(v6.szCode, records + offsetof(tagDRV_RUN_HEAD, szCode), 7);
    tagV6_TARGET target;
    // The security must be found before any record is converted, because the price decimals and
    // the index case both depend on it.
    if (!FindV6Target(reinterpret_cast<const BYTE*>(&v6), offsetof(tagV6_TICKS_HEAD, szCode), sizeof v6.szCode, false,
                      target)) {
        OutputDebugLine(KindText(kind) + " of " + FieldText(v6.szMarket, 3) + FieldText(v6.szCode, 13) +
                        ": no such security; dropped");
        return false;
    }
    // Record 0 gives no tick, so count records need room for the head and count - 1 ticks: 3
    // records need the head and 2 ticks. This is checked before the first byte is written to the
    // buffer.
    if (sizeof v6 + sizeof(tagV6_TICK) * static_cast<std::size_t>(count - 1) > m_pBuffer.size()) {
        OutputDebugLine(KindText(kind) + ": " + std::to_string(count) + " records exceed the work buffer; dropped");
        return false;
    }
    const int scale = target.stk->GetPriceScale();
    // A scale below kPriceFormatFirstFraction is itself the number of decimals; for other scales
    // the market's decimals are used. Two decimals give a unit of 100, so 12.5 is stored as 1250.
    const int digits = scale >= 0 && scale < kPriceFormatFirstFraction ? scale : target.pMarket->GetPriceDecimals(*target.stk);
    const double unit = std::pow(10.0, digits);
    const bool index = target.pMarket->GetStkKind(*target.stk) == STK_KIND_INDEX;
    const std::size_t size = SeriesRecordSize(kind);
    BYTE* out = m_pBuffer.data();
    std::memcpy(out, &v6, sizeof v6);
    int ticks = 0;
    // One record out of range drops the whole series: ticks already in the buffer go no further,
    // as OnTicksV6 is called only after the loop has finished.
    for (int i = 1; i < count; ++i) {
        tagV6_TICK tick {};
        if (!MakeV6Tick(records + size * static_cast<std::size_t>(i), kind == kDrvPublishedTicks, index, unit, tick)) {
            OutputDebugLine(KindText(kind) + " of " + target.stk->GetCode() + ": record " + std::to_string(i) +
                            " is out of range; dropped");
            return false;
        }
        std::memcpy(out + sizeof v6 + sizeof tick * static_cast<std::size_t>(ticks++), &tick, sizeof tick);
    }
    OnTicksV6(ticks, out, static_cast<int>(sizeof v6 + sizeof(tagV6_TICK) * static_cast<std::size_t>(ticks)));
    return true;
}

int CSTKDRV::StorePublishedText(const tagDRV_PUBLISHED_DATA& head, const BYTE* text, int bytes)
{
    const std::string name = ReadCp950Field(head.szFileName, sizeof head.szFileName);
    // The length must be strictly below the bytes held, because the search for the end of the text
    // may look at the byte just after it: a text of 10 bytes needs 11 in the block.
    if (head.nFileLength < 0 || head.nFileLength >= bytes) {
        OutputDebugLine(KindText(head.nDataKind) + " \"" + name + "\": a text of " + std::to_string(head.nFileLength) +
                        " bytes, beyond the block; dropped");
        return 0;
    }
    const bool company = head.nDataKind == kDrvPublishedCompanyText;
    std::string folder, stem, file;
    const std::size_t slash = name.find('\\');
    if (company) {
        // For a company text the first two bytes of nAttributes, in memory order, are the letters
        // of the market.
        char letters[2];
        std::memcpy(letters, &head.nAttributes, sizeof letters);
        CDriverMarket* market = m_pStore ? m_pStore->FindDriverMarket(std::string(letters, 2)) : nullptr;
        // "1234.txt" gives the stem "1234". The match is case-sensitive and needs at least one
        // character before the ending; otherwise the stem is empty and the name check below
        // decides.
        stem = name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0 ? name.substr(0, name.size() - 4) : "";
        file = name;
        if (market != nullptr)
            folder = market->GetCompanyTextFolder();
    } else if (slash != std::string::npos && m_pHost != nullptr) {
        // A news name has the form stem\file. It is split at the first backslash, so a further one
        // stays in the file part for the name check to judge.
        stem = name.substr(0, slash);
        file = name.substr(slash + 1);
        folder = MapPath(m_pHost->GetHelloInfo().strNewsFolder + "\\" + TodayFolder() + "\\" + stem);
    }
    // An empty folder stands for several failures: no store or market for a company text, no host
    // or no backslash for news. Stem and file come from the block and become parts of a path or
    // log entry, so both are checked before anything is created on disk.
    if (folder.empty() || !IsValidFileName(stem.c_str()) || !IsValidFileName(file.c_str())) {
        OutputDebugLine(KindText(head.nDataKind) + ": \"" + name + "\" names no file of its kind; dropped");
        return 0;
    }
    const auto* chars = reinterpret_cast<const char*>(text);
    const std::string path = folder + "/" + file;
    CreateDirTree(folder);
    if (!WriteWholeFile(path, std::string(chars, strnlen(chars, static_cast<std::size_t>(head.nFileLength) + 1)))) {
        OutputDebugLine(KindText(head.nDataKind) + ": " + path + " could not be written");
        return 0;
    }
    AddToRecordTotal(1);
    LogRequest(company ? kCompanyTextLogKind : kNewsLogKind, nullptr, 0, 0, stem, file);
    return 1;
}

StkHandle CSTKDRV::ApplyPublishedQuote(const tagDRV_REPORT& record)
{
    if (m_pStore == nullptr)
        return nullptr;
    // The two fields are cut at their own ends and joined into one identifier, market first, with
    // no separator.
    const std::string label = FieldText(record.szMarket, sizeof record.szMarket) +
                              FieldText(record.szCode, sizeof record.szCode);
    StkHandle stk = m_pStore->FindStkById(label);
    if (!stk)
        return nullptr;
    // Working on a copy lets the fields that a published quote does not carry keep their values. A
    // previous close of 0 counts as not supplied and leaves the known one in place.
    tagSTK_REPORT r = stk->CopyReport();
    if (record.fPrevClose != 0)
        r.fPrevClose = record.fPrevClose;
    r.fOpen = record.fOpen;
    r.fHigh = record.fHigh;
    r.fLow = record.fLow;
    r.fLast = record.fLast;
    r.fVolume = record.fVolume;
    r.fAmount = record.fAmount;
    for (int level = 0; level < 3; ++level) {
        r.fBuyPrice[level] = record.fBidPrice[level];
        r.fBuyVolume[level] = record.fBidVolume[level];
        r.fSellPrice[level] = record.fAskPrice[level];
        r.fSellVolume[level] = record.fAskVolume[level];
    }
    r.fBestBid = record.fBidPrice[0];
    r.fBestAsk = record.fAskPrice[0];
    r.time = record.tTime;
    r.tickTime = record.tTime;
    {
        // The finished record goes in with one assignment under the tick lock, so code that reads
        // it under the same lock sees the old quote or the new one, not a mixture.
        CMyCriticalSection guard(stk->GetTickLock());
        stk->GetReport() = r;
    }
    return stk;
}
