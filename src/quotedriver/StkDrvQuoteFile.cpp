// The daily quote file, and the link's handlers of it and of the option setting files.
#include "quotedriver/StkDrvQuoteFile.h"

#include <charconv>
#include <cstring>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeSession.h"
#include "foundation/DebugOutput.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvShared.h"
#include "quotedriver/StkDrvV6Host.h"

namespace {

// The fields in order are market with code, name, date, previous close, open, high, low and close;
// the longer form adds volume and amount.
constexpr std::size_t kDailyQuoteFields = 8;
constexpr std::size_t kDailyQuoteFieldsWithVolume = 10;
// The quote fields a changed daily quote highlights: last, high, low and the three changes.
constexpr int kDailyHighlightFlags = 0x80 | 0x20 | 0x40 | 0x1000 | 0x2000 | 0x4000;
constexpr int kDailyHighlightCount = 4;

// Each character of separators splits on its own and empty parts are kept, so positions stay
// fixed: "a,,b" gives "a", "" and "b". An empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, const char* separators)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find_first_of(separators, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A decimal number as the "C" locale reads it; 0 when none starts the field.
double ReadNumber(const std::string& field)
{
    std::string text = Trimmed(field);
    // std::from_chars does not accept a leading plus sign, so one is removed first. It stops at
    // the first character that does not belong to the number: "12.5x" reads as 12.5.
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

// Returns yyyymmdd, or 0 for a field that is no date, which makes SyncStkList pass over the quote.
// "2024-1-5" builds up as 2024, 202401, 20240105.
int ReadDate(const std::string& field)
{
    const std::vector<std::string> parts = Split(field, "-/");
    if (parts.size() != 3) return 0;
    // Each part must fit its digits of yyyymmdd: a larger one would overflow, or carry into the
    // part before it and make another date.
    const double limits[] = {9999, 99, 99};
    int date = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double value = ReadNumber(parts[i]);
        // The negated form also turns away NaN, which std::from_chars can produce from text.
        if (!(value >= 0 && value <= limits[i])) return 0;
        date = date * 100 + static_cast<int>(value);
    }
    return IsDriverDate(date) ? date : 0;
}

}  // namespace

// False leaves quote untouched. True only means that there were enough fields: an unreadable date
// or number is stored as 0, and the caller must check nDate.
bool ParseDailyQuoteLine(const std::string& line, tagDAILY_QUOTE& quote)
{
    if (!line.empty() && line[0] == ';') return false;
    const std::vector<std::string> fields = Split(line, ",");
    if (fields.size() < kDailyQuoteFields) return false;
    quote = tagDAILY_QUOTE{};
    quote.strMarket = fields[0].substr(0, 2);
    // The length test is needed because substr throws when its start lies beyond the end. "XX1234"
    // gives market "XX" and code "1234"; a field of two characters or fewer gives an empty code.
    quote.strCode = fields[0].size() > 2 ? fields[0].substr(2) : std::string();
    quote.strName = fields[1];
    quote.nDate = ReadDate(fields[2]);
    float* const values[] = {&quote.fPrevClose, &quote.fOpen, &quote.fHigh, &quote.fLow, &quote.fClose};
    for (std::size_t i = 0; i < std::size(values); ++i) *values[i] = static_cast<float>(ReadNumber(fields[3 + i]));
    // Volume and amount are read only when there are exactly ten fields; with any other number
    // they stay as tagDAILY_QUOTE initialises them.
    if (fields.size() == kDailyQuoteFieldsWithVolume) {
        quote.fVolume = static_cast<float>(ReadNumber(fields[8]));
        quote.fAmount = static_cast<float>(ReadNumber(fields[9]));
    }
    return true;
}

void ReadDailyQuoteFile(const std::string& path, std::vector<tagDAILY_QUOTE>& quotes)
{
    std::string bytes;
    // Quotes are appended to what the vector already holds, and a file that cannot be read adds
    // nothing.
    if (!ReadWholeFile(path, bytes)) return;
    for (std::string line : Split(Cp950ToUtf8(bytes), "\n")) {
        // Splitting at line feeds leaves the carriage return of a Windows line ending on the last
        // field. The empty part after a final line feed has too few fields and is refused by the
        // parser.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        tagDAILY_QUOTE quote;
        if (ParseDailyQuoteLine(line, quote)) quotes.push_back(std::move(quote));
    }
}

namespace {

// The end of the security's last trading minute on the date; the date's start without a session.
time32_t LastSlotEnd(CStk& stk, int date)
{
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession(date);
    if (!session || session->m_minuteSlots.empty()) return MakeTime(date, 0);
    // The slot's end is turned from seconds since midnight into hhmmss: 13:30 is 48600 seconds,
    // giving 13, 30 and 0, so 133000.
    const auto seconds = static_cast<int>(TimeOfDayOf(session->m_minuteSlots.back().second).count());
    return MakeTime(date, seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60);
}

// Writes the day's quote into the security's quote record; true when the record changed.
bool ApplyDailyQuote(CStk& stk, const tagDAILY_QUOTE& quote)
{
    // The session is looked up before the tick lock is taken, so the lock covers only the copy and
    // the assignments.
    const time32_t close = LastSlotEnd(stk, quote.nDate);
    tagSTK_REPORT before;
    {
        CMyCriticalSection guard(stk.GetTickLock());
        tagSTK_REPORT& report = stk.GetReport();
        before = report;
        report.fMinutes = 1.0f;
        // The record's time is the start of the day, while tickTime is the end of its last trading
        // minute. Prices are written as parsed, zeros included.
        report.time = MakeTime(quote.nDate, 0);
        report.tickTime = close;
        report.fPrevClose = quote.fPrevClose;
        report.fOpen = quote.fOpen;
        report.fHigh = quote.fHigh;
        report.fLow = quote.fLow;
        report.fLast = quote.fClose;
        report.fVolume = quote.fVolume;
        report.fAmount = quote.fAmount;
    }
    // This runs after the lock is released and before the comparison, so whatever it alters in the
    // record counts as a change too. The comparison is bytewise: a new date alone is enough to
    // make it true.
    stk.CalcDynaDataEx();
    return std::memcmp(&before, &stk.GetReport(), sizeof before) != 0;
}

// A market's entries are done: its sessions in use are refreshed and its changed files saved.
void CloseDailyMarket(CStkMarket* market)
{
    // Null is expected: SyncStkList passes it before the first market, and at the end when no line
    // matched one.
    if (!market) return;
    market->PurgeUnusedTradeDays();
    if (market->IsFilesChanged()) market->SaveStkFiles();
}

}  // namespace

void CSTKDRV::SyncStkList()
{
    CStkData* store = GetStkData();
    if (!store || !m_pHost) return;
    std::vector<tagDAILY_QUOTE> quotes;
    ReadDailyQuoteFile(m_pHost->GetInstallDir() + "\\System\\" + kDailyQuoteFile, quotes);
    StkArray changed;
    CStkMarket* previous = nullptr;
    bool added = false;
    for (const tagDAILY_QUOTE& quote : quotes) {
        // A line without a valid date or a known market is passed over before the market change is
        // looked at, so it does not end the run of the current market.
        CStkMarket* market = quote.nDate != 0 && quote.strMarket.size() == kMarketCodeLength
                                 ? store->FindMarket(quote.strMarket)
                                 : nullptr;
        if (!market) continue;
        // A market is closed when a line of another one follows, so the file is best grouped by
        // market: lines of A, B, A close A twice and B once.
        if (market != previous) {
            CloseDailyMarket(previous);
            previous = market;
        }
        if (!market->GetConfig() || quote.strCode.empty()) continue;
        StkHandle stk = store->FindStkInMarket(quote.strCode, market);
        if (!stk) {
            stk = AddListedStk(*store, *market, quote.strCode, quote.strName, {});
            if (!stk) continue;
            added = true;
            market->SetFilesChanged();
        } else if (stk->GetName() != CutToCp950Length(quote.strName, kStkNameBytes)) {
            // The comparison uses the file's name cut to kStkNameBytes in code page 950, so a
            // longer name whose cut form equals the stored one does not count as a rename.
            stk->SetName(quote.strName);
            market->SetFilesChanged();
        }
        if (ApplyDailyQuote(*stk, quote)) {
            market->SetFilesChanged();
            if (IsHighlightOn()) stk->SetHighlight(stk->GetHighlightFlags() | kDailyHighlightFlags, kDailyHighlightCount);
        }
        // Each security that gets this far is reported, even when its record did not change.
        AddStkToArray(changed, stk, true);
    }
    // The last market has no following line to close it, so it is closed here.
    CloseDailyMarket(previous);
    // Block members and tick labels are resolved once after the loop, when all new securities
    // exist, and not at all when none was added.
    if (added) {
        store->ResolveBlockStks();
        store->LoadTickLabels();
    }
    SendChanges(changed);
}

void CSTKDRV::OnRatesFileV6(int count, const BYTE* data, int nBytes)
{
    CStkData* store = GetStkData();
    // The records here are single bytes, so count is the length of the file.
    const int bytes = RecordsHeld(count, nBytes, 0, 1);
    if (!store || bytes < 1) {
        // An empty payload must not replace the rates the options work with.
        if (count < 1) OutputDebugLine("rates.xml: an empty file from the driver is refused");
        return;
    }
    const std::string path = store->GetDataFolder() + "rates.xml";
    if (!WriteWholeFile(path, std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(bytes)))) {
        OutputDebugLine("rates.xml: cannot be written: " + path);
        return;
    }
    // The host reloads from the path, so the file must be written first; after a failed write the
    // reload is not reached.
    if (m_pV6Host) m_pV6Host->ReloadOptionRates(path);
}

void CSTKDRV::OnOptionPrevVolV6()
{
    if (m_pV6Host) m_pV6Host->ReloadOptionPrevVolume();
}
