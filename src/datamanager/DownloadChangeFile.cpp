// CDownloadImporter::ApplyChangeFile: a package's change file applied record by record to a
// table, the progress shown, and the table stamped with the package.
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "datamanager/DownloadImporter.h"
#include "datamanager/PackageChangeRecord.h"
#include "foundation/DiskIO.h"
#include "storage/Storage.h"

namespace {

enum EChangeResult : int {
    kApplied = 0,
    kBadFormat = -1,
    kCutHead = -2,
    kCutLength = -3,
    kCutPayload = -4,
    kRefused = -5,
    kStopped = -6,
    kNotOpened = -7,
};

constexpr std::int32_t kMinPayload = 4;

}  // namespace

int CDownloadImporter::ApplyChangeFile(const std::string& path, std::int64_t stamp,
                                       const std::shared_ptr<stg::CStorage>& target)
{
    const std::string market = target->GetMarketCode();
    const int kind = target->GetKind();
    std::unique_ptr<CDiskIO> file;
    for (int attempt = 1; !file && attempt <= kOpenAttempts; ++attempt) {
        file = OpenChangeFile(path);
        if (!file && attempt < kOpenAttempts)
            std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryMs));
    }
    if (!file)
        return kNotOpened;
    ULONGLONG size = 0;
    std::int32_t format = 0;
    if (!file->GetSize(&size) || !file->Seek(0) || file->ReadNext(&format, sizeof format) != sizeof format ||
        format != kPackageChangeFormat)
        return kBadFormat;
    ULONGLONG position = sizeof format;
    int lastPermille = -1;
    std::vector<BYTE> payload;
    while (position < size) {
        tagPKG_CHANGE_HEAD head {};
        if (file->ReadNext(&head, sizeof head) != sizeof head)
            return kCutHead;
        position += sizeof head;
        std::int32_t length = 0;
        if (file->ReadNext(&length, sizeof length) != sizeof length || length < kMinPayload)
            return kCutLength;
        position += sizeof length;
        // Checked before anything is read, so a damaged length asks for no memory.
        if (static_cast<ULONGLONG>(length) > size - position)
            return kCutPayload;
        payload.resize(static_cast<size_t>(length));
        if (file->ReadNext(payload.data(), static_cast<UINT>(length)) != static_cast<UINT>(length))
            return kCutPayload;
        position += static_cast<ULONGLONG>(length);
        std::int32_t entryValue = 0;
        std::memcpy(&entryValue, payload.data(), sizeof entryValue);
        const std::string key(head.szKey, strnlen(head.szKey, sizeof head.szKey));
        if (target->ApplyChanges(key, static_cast<DWORD>(entryValue), static_cast<ULONGLONG>(head.llStamp),
                                 payload.data() + sizeof entryValue, static_cast<DWORD>(length - kMinPayload),
                                 true) == stg::EWriteResult::failed)
            return kRefused;
        if (m_bStopped.load())
            return kStopped;
        const int permille = static_cast<int>(position * 1000 / size);
        if (permille != lastPermille) {
            ReportProgress(market, kind, permille);
            lastPermille = permille;
        }
    }
    target->SetUserValue(stamp);
    target->Commit(true, true);
    return kApplied;
}
