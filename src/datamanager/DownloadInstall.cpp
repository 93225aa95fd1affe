// CDownloadImporter::Install: one package from its zip to the table, on the worker.
#include <chrono>
#include <filesystem>
#include <thread>

#include "datamanager/DownloadImporter.h"
#include "datamanager/PackageArchive.h"
#include "history/HisStorageKinds.h"
#include "history/StoragePurgeThread.h"
#include "platform/base/File.h"
#include "storage/QdbLayout.h"
#include "storage/RawStorage.h"
#include "storage/TSStorage.h"

namespace fs = std::filesystem;

namespace {

enum class EAttempt { extracted, retry, refused, noDataFile };

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool IsRawKind(int kind)
{
    return kind == 23 || kind == 50;
}

// Whether the file is a table whose header names the market and kind.
bool IsTableOf(const std::string& path, const std::string& market, int kind)
{
    CFile file;
    stg::struFileHeader header {};
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone) &&
           file.Read(&header, sizeof header) == sizeof header && header.wTag == stg::kFileTag &&
           header.byKind == static_cast<BYTE>(kind) && market.size() == 2 &&
           market.compare(0, 2, header.szMarket, 2) == 0;
}

// Null unless the file is a table of the market and kind: a damaged file is not made anew.
std::shared_ptr<stg::CStorage> OpenWorkTable(const std::string& path, const std::string& market, int kind)
{
    if (!IsTableOf(path, market, kind))
        return nullptr;
    std::shared_ptr<stg::CStorage> table;
    if (IsRawKind(kind))
        table = std::make_shared<stg::CRawStorage>();
    else
        table = std::make_shared<stg::CTSStorage>();
    const DWORD keepDays = static_cast<DWORD>(GetHisKeepDays(static_cast<unsigned>(kind), market.c_str()));
    if (!table->Open(path, market, static_cast<BYTE>(kind), keepDays, false, true) ||
        table->GetMarketCode() != market || table->GetKind() != static_cast<BYTE>(kind))
        return nullptr;
    return table;
}

}  // namespace

void CDownloadImporter::LogFailure(const std::string& path, const std::string& text, const std::error_code& error)
{
    WriteLog(path, text + error.message(), 1);
}

void CDownloadImporter::Install(const tagIMPORT_REQUEST& request)
{
    const std::string requestKey = request.RequestKey();
    const std::string tableKey = request.TableKey();
    const std::string market = request.Market();
    const int kind = request.nKind & 0xFF;
    if (const auto failed = m_failedStamps.find(tableKey); failed != m_failedStamps.end()) {
        if (request.nStamp > failed->second)
            return;
        m_failedStamps.erase(failed);
    }
    const std::string zipPath = PathIn(requestKey + ".zip");
    const std::string datPath = PathIn(requestKey + ".dat");
    const std::string workPath = PathIn(tableKey + ".qdb");
    if (!Exists(zipPath))
        return;
    std::error_code error;
    if (Exists(datPath) && !fs::remove(datPath, error))
        LogFailure(zipPath, "移除同名的dat檔失敗:", error);
    const std::shared_ptr<stg::CStorage> live = FindStorage(market, kind);
    if (!live) {
        if (!fs::remove(zipPath, error))
            LogFailure(zipPath, "移除zip檔失敗:", error);
        return;
    }
    if (!Unzip(request, zipPath, datPath)) {
        if (Exists(datPath) && !fs::remove(datPath, error))
            LogFailure(zipPath, "解壓失敗，移除解出來的dat檔失敗:", error);
        m_failedStamps[tableKey] = request.nStamp;
        return;
    }
    bool installed = true;
    if (!request.bUpdate)
        installed = KeepWholeTable(zipPath, datPath, workPath);
    else if (Exists(workPath))
        installed = ApplyToWorkFile(request, zipPath, datPath, workPath);
    else
        installed = ApplyToLiveTable(request, zipPath, datPath, live);
    if (installed)
        installed = FinishTable(request, zipPath, workPath, live);
    if (Exists(datPath) && !RemoveFileWithRetry(datPath, error))
        LogFailure(zipPath, "後期清理,移除dat檔失敗:", error);
    if (!installed) {
        m_pWorkTable.reset();
        m_failedStamps[tableKey] = request.nStamp;
        return;
    }
    if (RemoveFileWithRetry(zipPath, error))
        WriteLog(zipPath, "匯入成功,移除zip成功!", 2);
    else
        LogFailure(zipPath, "匯入成功,移除zip檔失敗:", error);
}

bool CDownloadImporter::Unzip(const tagIMPORT_REQUEST& request, const std::string& zipPath, const std::string& datPath)
{
    const std::string dataName = request.RequestKey() + ".dat";
    for (int attempt = 1; attempt <= kUnzipAttempts; ++attempt) {
        if (attempt > 1) {
            // A stop does not wait out the remaining attempts.
            if (m_bStopped.load())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(m_settings.nUnzipRetryMs));
        }
        EAttempt result = EAttempt::retry;
        CPackageArchive archive;
        if (!archive.Open(zipPath)) {
            WriteLog(zipPath, "解壓發生意外", 1);
        } else if (archive.GetCount() <= 0) {
            WriteLog(zipPath, "解壓縮失敗", 1);
        } else if (!archive.HasOnlySafeNames()) {
            // An entry that would land outside the folder: the archive is refused whole.
            WriteLog(zipPath, "解壓縮失敗", 1);
            result = EAttempt::refused;
        } else {
            const CPackageArchive::EExtract extract = archive.ExtractFile(dataName, m_settings.strFolder);
            if (extract == CPackageArchive::EExtract::failed)
                WriteLog(zipPath, "解壓縮失敗", 1);
            else if (extract == CPackageArchive::EExtract::written && Exists(datPath))
                result = EAttempt::extracted;
            else
                result = EAttempt::noDataFile;
        }
        if (result == EAttempt::extracted)
            return true;
        if (result == EAttempt::noDataFile)
            WriteLog(zipPath, "解壓縮正常，但dat檔不存在", 1);
        if (result != EAttempt::retry)
            return false;
    }
    return false;
}

// An old work file left in place would take the new table's changes: either failure fails it.
bool CDownloadImporter::KeepWholeTable(const std::string& zipPath, const std::string& datPath,
                                       const std::string& workPath)
{
    m_pWorkTable.reset();
    std::error_code error;
    if (Exists(workPath) && !fs::remove(workPath, error)) {
        LogFailure(zipPath, "移除之前已存在的同名QDB檔失敗:", error);
        return false;
    }
    fs::rename(datPath, workPath, error);
    if (error) {
        LogFailure(zipPath, "dat更名為QDB檔失敗:", error);
        return false;
    }
    return true;
}

bool CDownloadImporter::ApplyToWorkFile(const tagIMPORT_REQUEST& request, const std::string& zipPath,
                                        const std::string& datPath, const std::string& workPath)
{
    const std::string market = request.Market();
    const int kind = request.nKind & 0xFF;
    if (!m_pWorkTable || m_pWorkTable->GetMarketCode() != market || m_pWorkTable->GetKind() != kind)
        m_pWorkTable = OpenWorkTable(workPath, market, kind);
    // A work file of another table is never written to or taken.
    const int result = m_pWorkTable ? ApplyChangeFile(datPath, request.nStamp, m_pWorkTable) : -7;
    if (result != 0)
        WriteLog(zipPath, "匯入失敗, 錯誤碼:" + std::to_string(result), 1);
    return result == 0;
}

bool CDownloadImporter::ApplyToLiveTable(const tagIMPORT_REQUEST& request, const std::string& zipPath,
                                         const std::string& datPath, const std::shared_ptr<stg::CStorage>& live)
{
    m_pWorkTable.reset();
    const int result = ApplyChangeFile(datPath, request.nStamp, live);
    if (result != 0) {
        WriteLog(zipPath, "匯入失敗, 錯誤碼:" + std::to_string(result), 1);
        return false;
    }
    NotifyInstalled(request.Market(), request.nKind & 0xFF);
    return true;
}

// The waiting whole table takes the live one's place after a package with the complete flag;
// otherwise the live table's changes are written.
bool CDownloadImporter::FinishTable(const tagIMPORT_REQUEST& request, const std::string& zipPath,
                                    const std::string& workPath, const std::shared_ptr<stg::CStorage>& live)
{
    const std::string market = request.Market();
    const int kind = request.nKind & 0xFF;
    if (!request.bComplete || !Exists(workPath)) {
        live->Commit(true, true);
        if (request.bComplete)
            live->Flush();
        return true;
    }
    m_pWorkTable.reset();
    bool replaced = false;
    if (IsTableOf(workPath, market, kind)) {
        const std::shared_ptr<CStoragePurgeThread> purge = GetPurgeThread();
        if (purge)
            purge->Stop();
        replaced = live->ReplaceFile(workPath);
        if (purge)
            purge->Restart();
    }
    if (!replaced) {
        WriteLog(zipPath, "匯入完成, 替換QDB失敗", 1);
        return false;
    }
    NotifyInstalled(market, kind);
    return true;
}
