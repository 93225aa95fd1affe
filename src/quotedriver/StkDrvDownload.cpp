// CSTKDRV: data packages on offer (packet 50), the download progress (51), a downloaded package
// for the installer (52), the status texts of both conversations and the packets' dispatch.
#include <cstdio>
#include <cstring>
#include <vector>

#include "BaseObject/StkMessages.h"
#include "datamanager/StorageKindCodes.h"
#include "foundation/DebugOutput.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"
#include "storage/QdbLayout.h"
#include "storage/Storage.h"

namespace {

// A status text fills an 80-byte buffer with its ending zero.
constexpr std::size_t kStatusBytes = 79;
constexpr const char* kAllMarkets = "00";
// Kinds 5 and 6 come with the others and are asked for only when offered alone.
constexpr int kFinanceKind = 5;
constexpr int kSplitKind = 6;

// The version a downloaded package carries in its table header, read without opening it as a
// table (which would set a damaged file aside and make an empty one in its place); false when
// the file is missing or not a table of that market and kind.
bool ReadPackageValue(const std::string& path, const std::string& market, int kind, LONGLONG& value)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    stg::struFileHeader header {};
    if (file.Read(&header, sizeof header) != sizeof header || header.wTag != stg::kFileTag ||
        header.byKind != static_cast<BYTE>(kind) || std::memcmp(header.szMarket, market.data(), 2) != 0)
        return false;
    value = header.llUserValue;
    return true;
}

std::string Percentage(const tagDRV_PROGRESS& progress)
{
    if (progress.nTotal <= 0 || progress.nReceived >= progress.nTotal)
        return "100%";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", static_cast<double>(progress.nReceived) * 100 / progress.nTotal);
    return text;
}

const char* ModeText(int mode)
{
    return mode == 1 ? "雲電傳" : mode == 0 || mode == -1 ? "電傳" : "";
}

}  // namespace

void CSTKDRV::OnPackagePacket(int type, const BYTE* body, int length)
{
    if (body == nullptr || length < 0)
        return;
    switch (type) {
    case 50: OnPackagesOffered(body, length); break;
    case 51: OnDownloadProgress(body, length); break;
    case 52: OnPackageDownloaded(body, length); break;
    case 53: OnBackfillRestart(body, length); break;
    case 54: OnTickBackfill(body, length); break;
    case 55: OnBackfillPosition(body, length); break;
    case 56: OnBackfillNewer(body, length); break;
    case 57: OnBackfillCheck(body, length); break;
    default: break;
    }
}

std::string CSTKDRV::GetPackagePath(const std::string& market, int fileKind) const
{
    // A kind without a code names no file ("UNKN" is no kind).
    const std::string code = StorageKindToCode(fileKind);
    if (CodeToStorageKind(code) == 0)
        return {};
    return InstallDir() + "\\System\\download\\" + market + "-" + code + ".qdb";
}

// Market "00" stands for the tables that belong to no market; null for it and for an unknown one.
CDriverMarket* CSTKDRV::FindPackageMarket(const std::string& market) const
{
    return market == kAllMarkets || m_pStore == nullptr ? nullptr : m_pStore->FindDriverMarket(market);
}

void CSTKDRV::OnPackagesOffered(const BYTE* body, int length)
{
    if (length < static_cast<int>(sizeof(tagDRV_PACKAGE_OFFER)) || m_pStore == nullptr)
        return;
    const auto head = ReadWire<tagDRV_PACKAGE_OFFER>(body);
    const std::string market = ReadCp950Field(head.szMarket);
    CDriverMarket* found = FindPackageMarket(market);
    if (found == nullptr && market != kAllMarkets)
        return;
    const int count = head.nCount;
    if (static_cast<std::size_t>(length) < sizeof head + sizeof(tagDRV_PACKAGE_ENTRY) * count) {
        OutputDebugLine("Driver package offer of " + market + ": " + std::to_string(count) + " entries announced, " +
                        std::to_string((length - sizeof head) / sizeof(tagDRV_PACKAGE_ENTRY)) + " held; dropped");
        return;
    }
    if (m_entries.addDownloadPackage.IsEmpty()) {
        OutputDebugLine("Driver package offer of " + market + " (" + std::to_string(count) +
                        " kinds): no package installer; nothing asked for");
        return;
    }
    std::vector<BYTE> wanted(sizeof head);
    for (int i = 0; i < count; ++i) {
        const auto entry = ReadWire<tagDRV_PACKAGE_ENTRY>(body + sizeof head + sizeof(tagDRV_PACKAGE_ENTRY) * i);
        if (count >= 2 && (entry.nFileKind == kFinanceKind || entry.nFileKind == kSplitKind))
            continue;
        const std::shared_ptr<stg::CStorage> storage =
            found ? found->GetStorage(entry.nFileKind) : m_pStore->GetSharedStorage(entry.nFileKind);
        LONGLONG held = storage ? storage->GetUserValue() : -1;
        // A package downloaded but not installed yet counts with its own version.
        const std::string path = GetPackagePath(market, entry.nFileKind);
        if (!path.empty())
            ReadPackageValue(path, market, entry.nFileKind, held);
        if (entry.nValue > held)
            AppendWire(wanted, tagDRV_PACKAGE_ENTRY {entry.nFileKind, held});
    }
    const std::size_t noted = (wanted.size() - sizeof head) / sizeof(tagDRV_PACKAGE_ENTRY);
    if (noted == 0)
        return;
    std::memcpy(wanted.data(), head.szMarket, sizeof head.szMarket);
    wanted[offsetof(tagDRV_PACKAGE_OFFER, nCount)] = static_cast<BYTE>(noted);
    GetStkDrvData().SendPackagesWanted(wanted.data(), static_cast<int>(wanted.size()));
}

// Keeps the record; false when it is short or names a market the store does not know.
bool CSTKDRV::TakeProgress(const BYTE* body, int length)
{
    if (length < static_cast<int>(sizeof(tagDRV_PROGRESS))) {
        OutputDebugLine("Driver download progress of " + std::to_string(length) + " bytes dropped");
        return false;
    }
    m_Progress = ReadWire<tagDRV_PROGRESS>(body);
    const std::string market = ReadCp950Field(m_Progress.szMarket);
    return market == kAllMarkets || FindPackageMarket(market) != nullptr;
}

// Status 1 is the tick back-fill's, 2 the download's. A changed text is sent to the frame; a
// finished conversation empties it afterwards.
void CSTKDRV::ShowStatus(int which, const std::string& text, bool done)
{
    std::string& pending = which == 1 ? m_strBackfillStatus : m_strDownloadStatus;
    const std::string cut = CutToCp950Length(text, kStatusBytes);
    HWND wnd = m_pHost ? m_pHost->GetMainWnd() : nullptr;
    const bool changed = cut != (m_pHost ? m_pHost->GetShownStatus(which) : std::string());
    if (changed)
        pending = cut;
    // The back-fill tells the frame in any case.
    if (wnd && (changed || which == 1))
        ::SendMessage(wnd, WM_FRAME_STATUS, static_cast<WPARAM>(which), 0);
    if (done) {
        pending.clear();
        if (wnd)
            ::PostMessage(wnd, WM_FRAME_STATUS, static_cast<WPARAM>(which), 0);
    }
}

void CSTKDRV::OnDownloadProgress(const BYTE* body, int length)
{
    if (!TakeProgress(body, length) || m_pHost == nullptr)
        return;
    const std::string percentage = Percentage(m_Progress);
    const std::string text = std::string("【") + ModeText(m_Progress.nMode) + "-> " +
                             m_pHost->GetMarketName(ReadCp950Field(m_Progress.szMarket)) + "-" +
                             m_pHost->GetDataKindName(m_Progress.nFileKind & 0xFF) + ": " +
                             (m_Progress.nMode == -1 ? std::string("暫停") : percentage) + "】";
    ShowStatus(2, text, percentage == "100%");
}

void CSTKDRV::OnPackageDownloaded(const BYTE* body, int length)
{
    if (!TakeProgress(body, length))
        return;
    tagDRV_PACKAGE package {};
    std::memcpy(package.szMarket, m_Progress.szMarket, sizeof package.szMarket);
    package.nFileKind = m_Progress.nFileKind;
    package.nValue = m_Progress.nValue;
    package.nUpdate = m_Progress.bUpdate;
    package.bInstallFlag = m_Progress.bInstallFlag;
    package.bTransfer = m_Progress.nMode != 0 ? 1 : 0;
    if (!m_entries.addDownloadPackage.IsEmpty())
        m_entries.addDownloadPackage.Each(package);
    else
        OutputDebugLine("Driver package " + ReadCp950Field(package.szMarket) + " kind " +
                        std::to_string(package.nFileKind) + " downloaded: no package installer");
}
