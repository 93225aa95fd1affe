/*
 * Fills an in-memory map of finance records from the market's table on a worker thread. OpenStore
 * publishes the table and StartThread asks for a pass; the worker then runs ReadPass until no
 * request is pending and signals the done event. m_passMutex ties the request flag to that event,
 * while m_lock guards the table pointer and the record map.
 */
#include "BaseObject/FinanceLoader.h"

#include <cstring>
#include <vector>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "foundation/Owner.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/WinThread.h"
#include "storage/ChangeStamp.h"
#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"

namespace {

constexpr DWORD kStopWait = 5000;
// Words stored in hundredths: I_EPS and IE_EPS .. RESERVED56.
constexpr int kEpsWord = 34;
constexpr int kFirstHundredthsWord = 50;

}  // namespace

CFinanceLoader::CFinanceLoader(CStkMarket& market) : m_market(market)
{
}

CFinanceLoader::~CFinanceLoader()
{
    // Set before Stop, so that a running pass leaves its key loop at the next key instead of
    // reading the rest of the table during the wait.
    m_bCancel.store(true);
    Stop(TRUE, kStopWait);
}

std::string CFinanceLoader::GetTablePath() const
{
    const std::string& folder = m_market.m_texts[0];
    if (folder.empty()) return m_market.GetFilePath(kFinanceTableFile);
    return folder + "\\" + kFinanceTableFile;
}

bool CFinanceLoader::OpenStore(bool wait)
{
    auto table = std::make_shared<stg::CTSStorage>();
    // A table that cannot be opened yields no keys, and so no records.
    table->Open(GetTablePath(), m_market.GetMarketCode(), kFinanceTableKind, 0, false, true);
    {
        COwner owner(m_lock);
        m_pStorage = table;
    }
    m_market.GetStorages()[kFinanceTableKind] = table;
    // Must be set before the pass starts, because ReadPass reads it at its end to decide whether
    // to post the message.
    m_bCallerWaits.store(wait);
    StartThread();
    if (wait) m_evDone.Lock(INFINITE);
    m_bCallerWaits.store(false);
    return true;
}

void CFinanceLoader::StartThread()
{
    m_bCancel.store(false);
    {
        // Flag and event change under one lock, so the worker cannot signal done for a request it
        // has not taken yet.
        std::lock_guard guard(m_passMutex);
        m_bPassPending = true;
        m_evDone.ResetEvent();
    }
    // With no worker to run it, the request is withdrawn and the event set again; otherwise
    // OpenStore would wait forever.
    if (!Start(INFINITE, THREAD_PRIORITY_NORMAL)) {
        std::lock_guard guard(m_passMutex);
        m_bPassPending = false;
        m_evDone.SetEvent();
        return;
    }
    // Refused while the worker is still starting: it then takes the pending pass as it starts.
    SendData(0, 0, nullptr);
}

void CFinanceLoader::OnThreadStart()
{
    RunPendingPasses();
}

void CFinanceLoader::OnData(int, int, const void*)
{
    RunPendingPasses();
}

void CFinanceLoader::RunPendingPasses()
{
    for (;;) {
        {
            std::lock_guard guard(m_passMutex);
            if (!m_bPassPending) {
                m_evDone.SetEvent();
                return;
            }
            // Cleared before the pass runs, so a request arriving during ReadPass stays pending
            // and leads to another pass.
            m_bPassPending = false;
        }
        ReadPass();
    }
}

void CFinanceLoader::ReadPass()
{
    std::shared_ptr<stg::CStorage> table;
    {
        // The copied pointer keeps this table alive for the whole pass, even if OpenStore puts
        // another in its place.
        COwner owner(m_lock);
        table = m_pStorage;
    }
    if (!table) return;
    std::vector<stg::struKeyEntry> keys;
    table->GetDirectory(keys);
    bool cancelled = false;
    {
        // Held over the whole refill, so Lookup never sees a half-filled map. A cancelled pass
        // leaves the records read so far, without setting m_bLoaded or posting.
        COwner owner(m_lock);
        m_records.clear();
        for (const stg::struKeyEntry& entry : keys) {
            if (m_bCancel.load()) {
                cancelled = true;
                break;
            }
            // The length is bounded by the field, since a name that fills it has no NUL.
            const std::string key(entry.szName, strnlen(entry.szName, sizeof(entry.szName)));
            if (key.empty() || key == stg::kSchemaKey || key == stg::kFieldKey) continue;
            stg::ByteString out;
            // The size must match exactly, as the bytes are copied straight into the struct; other
            // records are skipped.
            if (!table->ReadLast(key, out, 1) || out.size() != sizeof(stg::struFINANCE)) continue;
            stg::struFINANCE stored;
            std::memcpy(&stored, out.data(), sizeof(stored));
            m_records[Cp950ToUtf8(key)] = std::make_shared<const tagFINANCE_DATA>(ConvertRecord(stored));
        }
        if (!cancelled) {
            m_bLoaded.store(true);
            const HWND notify = m_market.GetStore().GetNotifyWindow();
            if (!m_bCallerWaits.load() && notify)
                PostMessage(notify, WM_STK_EXTRA_READY, reinterpret_cast<WPARAM>(&m_market), 0);
        }
    }
}

tagFINANCE_DATA CFinanceLoader::ConvertRecord(const stg::struFINANCE& stored)
{
    tagFINANCE_DATA record{};
    const LONGLONG key = stored.key;
    record.time = static_cast<time32_t>((static_cast<LONGLONG>(key) - static_cast<LONGLONG>(stg::kEpochStamp))
                                        / static_cast<LONGLONG>(stg::kMicrosecondsPerSecond));
    for (int word = 1; word < kFinanceWords; ++word) {
        const LONGLONG value = stored.value[word - 1];
        // A stored 1234 becomes 12.34 in word 34 or 50, but stays 1234 in word 33.
        const bool hundredths = word == kEpsWord || word >= kFirstHundredthsWord;
        record.fValue[word - 1] = hundredths ? static_cast<float>(static_cast<double>(value) * 0.01)
                                             : static_cast<float>(value);
    }
    return record;
}

std::shared_ptr<const tagFINANCE_DATA> CFinanceLoader::Lookup(const std::string& code)
{
    COwner owner(m_lock);
    const auto found = m_records.find(code);
    if (found != m_records.end()) return found->second;
    // Built on an empty owner, this pointer refers to the static record without owning it, so
    // callers get a non-null result for unknown codes too.
    return std::shared_ptr<const tagFINANCE_DATA>(std::shared_ptr<void>(), &kEmptyFinanceData);
}

void CFinanceLoader::Remove(const std::string& code)
{
    COwner owner(m_lock);
    m_records.erase(code);
}

bool CFinanceLoader::WaitDone(DWORD timeout)
{
    return m_evDone.Lock(timeout) != FALSE;
}
