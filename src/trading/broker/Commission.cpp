/*
 * Loads, saves and searches the fee table. Load and Save both hand Serialize to a file object that
 * File makes on first use, and Serialize passes reading on to ReadItems. FindItem then scans the
 * items in table order.
 */
#include "trading/broker/Commission.h"

#include "BaseObject/Stk.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileTypes.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"

IMPLEMENT_SERIAL(CCommission, CBaseArray, 1)

CCommission::CCommission() = default;
// Defined here, where CUserDataFile is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CCommission::~CCommission() = default;

void CCommission::SetFolder(const std::string& systemPath)
{
    m_strFolder = systemPath;
    // The file object was built with the old path; dropping it makes File build one for the new
    // folder.
    m_file.reset();
}

std::string CCommission::GetFilePath() const
{
    return (m_strFolder.empty() ? GetAppDir() + "\\System\\" : m_strFolder) + kFileFee;
}

CUserDataFile& CCommission::File()
{
    if (!m_file)
        m_file = std::make_unique<CUserDataFile>(GetFilePath(), kFileTypeFee,
                                                 CUserDataFile::Options{.versionName = kFeeFileLabel});
    return *m_file;
}

int CCommission::Load()
{
    // What was read before a damage stays: nothing is discarded.
    const auto result = File().Load([&](CArchive& ar) { Serialize(ar); }, [] {});
    return result == CUserDataFile::LoadResult::Loaded ? 1 : 0;
}

int CCommission::Save()
{
    return File().Save([&](CArchive& ar) { Serialize(ar); }) ? 1 : 0;
}

void CCommission::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (!ar.IsStoring()) {
        ReadItems(ar);
        return;
    }
    // Null slots are not written, so the count must leave them out, or a later read would expect
    // too many items.
    int count = 0;
    for (int i = 0; i < GetSize(); ++i)
        count += GetItem(i) != nullptr ? 1 : 0;
    ar << m_fUsdRate << m_fHkdRate << count;
    for (int i = 0; i < GetSize(); ++i)
        if (CCommissionItem* item = GetItem(i))
            item->Serialize(ar);
}

void CCommission::ReadItems(CArchive& ar)
{
    DeleteAll();
    int count = 0;
    ar >> m_fUsdRate >> m_fHkdRate >> count;
    // By now the old items are gone and both rates overwritten.
    if (count < 0)
        throw CArchiveException(CArchiveException::genericException, ar.GetFile()->GetFilePath());
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<CCommissionItem>();
        // If this throws, the pointer frees the unfinished item, while those already added stay in
        // the table.
        item->Serialize(ar);
        Add(item.release());
    }
}

CCommissionItem* CCommission::FindItem(const StkHandle& stk, int direction) const
{
    if (!stk)
        return nullptr;
    // Order decides between overlapping items: one with an empty prefix placed before one with
    // "60" wins for code "600000" if market and direction fit.
    for (int i = 0; i < GetSize(); ++i) {
        CCommissionItem* item = GetItem(i);
        if (item && item->AppliesTo(stk->GetMarketIndex(), stk->GetCode(), direction))
            return item;
    }
    return nullptr;
}
