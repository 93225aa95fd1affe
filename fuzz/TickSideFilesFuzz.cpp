// The tick store's side files of a market folder: the first byte picks tick.cache (even) or
// tick.resend (odd), the rest is the file. Pending ticks a cache gives are saved and read back by
// a new store as they were; a resend file that reads is written again and reads again.
#include <cstring>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "FuzzEntries.h"
#include "foundation/MyCriticalSection.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "platform/base/Clock.h"

namespace {

constexpr time32_t kTradeDay = 1709600400;  // 2024-03-05 09:00:00 Taipei
const char* const kCodes[] = {"2330", "1101"};

// A market "TW" with two securities and its tick store, over the fuzz folder.
struct CTickWorld {
    CTickWorld()
    {
        const std::string root = FuzzFolder() + "/ticks";
        store.SetFolders(root + "/DATA/", root + "/StkBlock/", root);
        auto owned = std::make_unique<CStkMarket>(store);
        owned->SetCode("TW");
        market = store.AddMarket(std::move(owned));
        for (const char* code : kCodes) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode(code);
            stk->SetMarketIndex(market->GetMarketIndex());
            stk->GetReport().time = kTradeDay;
            stk->GetReport().fPrevClose = 100;
            store.InsertStk(stk, *market);
        }
        ticks = std::make_shared<CTickStore>(*market, writer);
        market->SetTickStore(ticks);
    }
    ~CTickWorld()
    {
        writer.Stop();
        market->SetTickStore(nullptr);
    }
    std::vector<TickList> Pending() const
    {
        std::vector<TickList> pending;
        for (const StkHandle& stk : market->GetStks()) {
            CMyCriticalSection guard(stk->GetTickLock());
            pending.push_back(stk->GetTickSummary());
        }
        return pending;
    }

    CStkData store;
    CTickWriter writer;
    CStkMarket* market = nullptr;
    std::shared_ptr<CTickStore> ticks;
};

bool SameTicks(const std::vector<TickList>& a, const std::vector<TickList>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].size() != b[i].size() ||
            (!a[i].empty() && std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(stg::struTICK)) != 0))
            return false;
    return true;
}

}  // namespace

int FuzzTickSideFiles(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool resend = (data[0] & 1) != 0;
    {
        CTickWorld first;
        PutFuzzFile(first.ticks->GetSideFilePath(resend ? kTickResendFile : kTickCacheFile), data + 1, size - 1);
        if (!resend && first.ticks->LoadCache()) {
            const std::vector<TickList> pending = first.Pending();
            FuzzCheck(first.ticks->SaveCache(), "pending ticks that were read cannot be saved");
            CTickWorld second;
            FuzzCheck(second.ticks->LoadCache() && SameTicks(second.Pending(), pending),
                      "saved pending ticks read back otherwise");
        } else if (resend && first.ticks->LoadResend(false)) {
            FuzzCheck(first.ticks->SaveResend(), "queued ticks that were read cannot be saved");
            CTickWorld second;
            second.ticks->LoadResend(false);
        }
    }
    ForgetUiCalls();
    return 0;
}
