// CCustomIndex: its file in the block folder, written through a temporary file and a rename;
// older index and member records are read as they were written.
#include <memory>

#include "BaseObject/StkData.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/SetAsideFile.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"
#include "platform/base/File.h"
#include "platform/base/FileException.h"

namespace {

constexpr const char* kVersionName = "板塊指數";
// A net-value index keeps its cash records (kinds 0 and 1), which have no security.
constexpr float kFirstSecurityRecord = 2;

// A file that could not be read keeps its name no longer, so that no index is saved over it (a
// damaged one went aside at its load).
void SetAsideUnread(const std::string& path)
{
    if (CFile::Exists(path) && SetAsideFile(path).empty())
        OutputDebugLine("Custom index file " + path + " could not be set aside");
}

}  // namespace

std::string CCustomIndex::GetFilePath() const
{
    const CStkData* store = GetStkData();
    return store ? store->GetBlockFolder() + m_strName + "." + kCustomIndexExt : std::string();
}

CUserDataFile CCustomIndex::MakeFile() const
{
    CUserDataFile::Options options;
    options.noBackup = true;
    options.versionName = kVersionName;
    return CUserDataFile(GetFilePath(), kFileTypeCustomIndex, options);
}

bool CCustomIndex::Save()
{
    const std::string path = GetFilePath();
    // The code names the file: one that could leave the folder is not written.
    if (!IsValidCode(m_strName) || path.empty()) {
        ShowFileRWError(CFileException(CFileException::badPath, -1, path), path, FALSE);
        return false;
    }
    return MakeFile().Save([this](CArchive& ar) { Serialize(ar); });
}

bool CCustomIndex::Load()
{
    if (!IsValidCode(m_strName) || GetFilePath().empty()) return false;
    m_eLoadResult = MakeFile().Load([this](CArchive& ar) { Serialize(ar); }, [this] { DeleteAll(); });
    if (m_eLoadResult != CUserDataFile::LoadResult::Loaded) return false;
    // The weights follow the current finance data.
    if (m_nWeightKind == kWeightFloatValue && !m_bFollowBlock) SetWeightKind(kWeightFloatValue);
    return true;
}

std::unique_ptr<CCustomIndexBase> CCustomIndex::LoadFromTitle(const std::string& title)
{
    if (!IsValidCode(title)) {
        OutputDebugLine("Custom index file " + title + "." + kCustomIndexExt + " skipped: not a code");
        return nullptr;
    }
    auto index = std::make_unique<CCustomIndex>();
    index->m_strName = title;
    if (index->Load()) return index;
    if (index->GetLoadResult() != CUserDataFile::LoadResult::Missing) SetAsideUnread(index->GetFilePath());
    return nullptr;
}

void CCustomIndex::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    UINT version = kCustomIndexVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    SerializeHead(ar, version);
    // A record older than 0x103 that follows a block ends here: its members come from the block.
    if (ar.IsLoading() && m_bFollowBlock && version < 0x103) return;
    if (ar.IsStoring())
        StoreMembers(ar);
    else
        LoadMembers(ar);
}

void CCustomIndex::SerializeHead(CArchive& ar, UINT version)
{
    int realtime = m_bRealtime ? 1 : 0;
    int followBlock = m_bFollowBlock ? 1 : 0;
    auto io = [&ar](auto& value) { ar.IsStoring() ? ar << value : ar >> value; };
    io(m_nAccountIndex);
    io(m_strDescription);
    io(m_tBaseDate);
    if (version > 0x101) {
        io(m_nNewListDay);
        io(m_fBaseValue);
        io(realtime);
    }
    io(m_nWeightKind);
    io(m_fTotalWeight);
    if (version >= 0x105) io(m_fScale);
    if (version >= 0x104)
        io(m_nFlags);
    else
        m_nFlags = m_nWeightKind == kWeightMeanPrice ? 0 : 1;
    io(m_nHoldMode);
    if (version > 0x100) io(followBlock);
    if (followBlock) {
        io(m_nBlockValue);
        io(m_strBlockName);
    }
    m_bRealtime = realtime != 0;
    m_bFollowBlock = followBlock != 0;
}

void CCustomIndex::StoreMembers(CArchive& ar)
{
    ar << GetSize();
    for (int i = 0; i < GetSize(); ++i) GetMember(i)->Serialize(ar);
}

void CCustomIndex::LoadMembers(CArchive& ar)
{
    int count = 0;
    ar >> count;
    if (count < 0) throw CArchiveException(CArchiveException::genericException, GetFilePath());
    const CStkData* store = GetStkData();
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<CCustomIndexStkItem>();
        item->Serialize(ar);
        if (store && !item->GetLabel().empty()) item->m_pStk = store->FindStkById(item->GetLabel());
        const bool cash = m_nHoldMode == 1 && item->m_fValue[CCustomIndexStkItem::kWeight] < kFirstSecurityRecord;
        if (item->m_pStk || cash) Add(item.release());
    }
}
