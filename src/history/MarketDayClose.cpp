/*
 * Closes a market's day. CloseMarketDay brings custom indices and market statistics up to date,
 * then walks the securities and skips those for which MakeCloseDayBar finds no trading in the
 * quote. For the rest it stores the day bar and, as asked, loads the ticks once for both the
 * minute bars and the dated quote file. That file is begun before the loop and committed after it.
 * Removing old dated files and marking the market closed come last, so a cancelled run does not
 * reach them.
 */
#include "history/MarketDayClose.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "BaseObject/HisData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/FileMessages.h"
#include "foundation/TimeHelpers.h"
#include "history/DatedQuoteFile.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "history/RecallTicks.h"
#include "history/StkTickData.h"
#include "history/TickBars.h"
#include "platform/base/FileException.h"
#include "platform/base/PathMap.h"
#include "platform/sys/UiService.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKindMin1 = 3;
constexpr int kKindMin5 = 4;
constexpr int kKindDay = 8;
constexpr int kBarSize = static_cast<int>(sizeof(tagHISDATA));
constexpr int kDateDigits = 8;

bool IsSettled(const CStk& stk)
{
    const int kind = stk.GetKind();
    return kind == STK_KIND_FUTURE || kind == STK_KIND_OPTION;
}

int Store(CStk& stk, const tagHISDATA* bars, int count, int kind)
{
    return count > 0 ? SaveHisData(stk, bars, count, kind, HIS_SAVE_APPEND, kBarSize, 0, 0, 0) : 0;
}

// The day's minute bars from the security's ticks: one-minute and five-minute, as asked.
int StoreMinuteBars(CStk& stk, const CStkTickData& day, const tagCLOSE_SAVE& save)
{
    CStkHisData min1;
    // The one-minute bars are built even when only five-minute bars are asked for, as these are
    // merged from them.
    if (BuildBarsFromTicks(stk, false, min1, day, kKindMin1, false, false, 0) <= 0) return 0;
    // Five-minute bars are merged on true times, before both move to wall-clock time.
    CStkHisData min5(min1);
    // When five-minute bars are not asked for, min5 still holds the copied one-minute bars; the
    // count of 0 keeps them from being shifted and stored under the wrong kind.
    const int min5Count = save.bMin5 ? MergeMinuteBars(stk, min5, 5) : 0;
    const int zone = GetTimeZoneHours();
    ShiftRecordTimes(min1.GetData(), kBarSize, min1.GetCount(), zone, true, false);
    ShiftRecordTimes(min5.GetData(), kBarSize, min5Count, zone, true, false);
    int stored = save.bMin1 ? Store(stk, min1.GetData(), min1.GetCount(), kKindMin1) : 0;
    stored += Store(stk, min5.GetData(), min5Count, kKindMin5);
    return stored;
}

void ShowWriteError(const std::string& path)
{
    ShowFileRWError(CFileException(CFileException::genericException, -1, path), path, FALSE);
}

// The dated quote file of the day, for the day's ticks; null when the market keeps none.
std::unique_ptr<CDatedQuoteFile> BeginDatedQuoteFile(CStkMarket& market, time32_t tradeDate)
{
    CHisMarketFiles* files = market.GetHisFiles().get();
    if (!files) return nullptr;
    auto dated = std::make_unique<CDatedQuoteFile>(*files, TimeToDateInt(tradeDate, 1),
                                                   static_cast<int>(market.GetStks().size()));
    if (dated->Begin()) return dated;
    ShowWriteError(dated->GetPath());
    return nullptr;
}

bool IsDatedQuoteFile(const fs::path& path)
{
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string title = path.stem().string();
    if (ext != ".QRT" || title.size() != kDateDigits) return false;
    for (char c : title)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool MakeCloseDayBar(const CStk& stk, time32_t tradeDate, tagHISDATA& bar)
{
    const tagSTK_REPORT& r = stk.GetReport();
    // Either a volume or all four prices will do: a quote with prices and no volume still gives a
    // bar, and so does one with a volume and some price missing.
    const bool priced = r.fLast > FLT_MIN && r.fOpen > FLT_MIN && r.fHigh > FLT_MIN && r.fLow > FLT_MIN;
    if (!(r.fVolume > FLT_MIN) && !priced) return false;
    bar = tagHISDATA{};
    bar.time = tradeDate + GetTimeZoneHours() * 3600;
    bar.fOpen = r.fOpen;
    bar.fHigh = r.fHigh;
    bar.fLow = r.fLow;
    bar.fClose = r.fLast;
    bar.fVolume = r.fVolume;
    bar.fAmount = r.fAmount;
    if (stk.IsIndex()) {
        bar.counts.index.wAdvance = static_cast<WORD>(static_cast<short>(std::trunc(r.fBuyVolume[0])));
        bar.counts.index.wDecline = static_cast<WORD>(static_cast<short>(std::trunc(r.fSellVolume[0])));
    } else {
        bar.counts.nTrades = static_cast<LONG>(std::trunc(r.fTickCount));
    }
    // Futures and options close at the settlement price.
    if (IsSettled(stk) && r.fAvgPrice > 0) {
        // With last 100, low 98, high 101 and fAvgPrice 102 the close becomes 102 and the high is
        // raised to 102, so the bar's range still holds its close.
        bar.fClose = r.fAvgPrice;
        bar.fLow = std::min(bar.fLow, bar.fClose);
        bar.fHigh = std::max(bar.fHigh, bar.fClose);
    }
    return true;
}

int DeleteOldQuoteFiles(const std::string& folder, time32_t tradeDate, int keepDays)
{
    if (keepDays <= 0) return 0;
    std::tm cut{};
    // Turns days kept at five to a week into calendar days, in whole days: 10 gives 14, and 3
    // gives 21 / 5 = 4.
    if (!LocalTime32(tradeDate - keepDays * 7 / 5 * 86400, &cut)) return 0;
    char cutoff[16] = {};
    std::strftime(cutoff, sizeof cutoff, "%Y%m%d", &cut);
    int removed = 0;
    std::error_code ec;
    // With the error code passed in, a missing folder gives an empty loop and no exception.
    for (const auto& item : fs::directory_iterator(MapPath(folder), ec)) {
        const fs::path& path = item.path();
        // Eight-digit titles sort as text in date order; a file of the cutoff day itself is kept.
        if (!item.is_regular_file(ec) || !IsDatedQuoteFile(path) || path.stem().string() >= cutoff) continue;
        // A file that will not go stays; the next close tries again.
        if (fs::remove(path, ec)) ++removed;
    }
    return removed;
}

int CloseMarketDay(CStkMarket& market, time32_t tradeDate, const tagCLOSE_SAVE& save)
{
    CStkData& store = market.GetStore();
    // The loop works on its own copy of the list, as PumpWaitingMessages lets other handlers run
    // between securities.
    const StkArray stks = market.GetStks();
    BeginProgress(market.GetName(), 0, static_cast<int>(stks.size()));
    if (store.IsCustomIndexMarket(market.GetMarketIndex())) store.UpdateCustomIndices(false);
    if (const StkHandle index = market.GetIndexStk()) market.CalcMarketStats(&index->GetReport());
    // The day's ticks stay in the tick store; saving them writes the day's dated quote file.
    std::unique_ptr<CDatedQuoteFile> dated = save.bTicks ? BeginDatedQuoteFile(market, tradeDate) : nullptr;
    CStkTickData day(0);
    int stored = 0;
    for (const StkHandle& stk : stks) {
        SetProgressText(stk->GetName());
        StepProgress(1);
        PumpWaitingMessages();
        // Bars stored so far stay stored though 0 is returned; the dated file is not committed and
        // the market is not marked closed.
        if (IsProgressCancelled()) {
            EndProgress();
            return 0;
        }
        tagHISDATA bar{};
        if (!MakeCloseDayBar(*stk, tradeDate, bar)) continue;
        if (save.bDay) stored += Store(*stk, &bar, 1, kKindDay);
        if (!(save.bMin1 || save.bMin5 || dated) || LoadStkTicks(stk, day, false) <= 0) continue;
        if (save.bMin1 || save.bMin5) stored += StoreMinuteBars(*stk, day, save);
        if (dated) dated->Add(*stk, day);
    }
    EndProgress();
    // A failed commit is shown to the user but does not stop the close.
    if (dated && !dated->Commit()) ShowWriteError(dated->GetPath());
    DeleteOldQuoteFiles(store.GetDataFolder() + market.GetMarketCode(), market.GetTradeDate(),
                        GetHisBarOptions().nTickDaysKept);
    market.m_tLastCloseDate = tradeDate;
    market.m_bCloseDone = true;
    market.SaveStkFiles();
    return stored;
}
