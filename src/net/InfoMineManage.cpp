/*
 * Hands out stores by label and owns them in two lists, shared and private. OpenMine either adds a
 * reference to a shared store or makes, opens and lists a new one; ReleaseMine undoes that. The
 * static methods do the same through the program's manager. PurgeByDate works past the shared
 * list: it opens each index file's label as a private store, deletes the range there and releases
 * the store before the next.
 */
#include "net/InfoMineManage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "net/InfoMine.h"
#include "foundation/ProgramObject.h"
#include "net/InfoMineEntry.h"
#include "platform/base/PathMap.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ProgressDefs.h"

namespace fs = std::filesystem;

namespace {

// Null and folders too long for the stores leave the old one.
void TakeFolder(std::string& folder, const char* psz)
{
    // The length is tested before the backslash is dropped: 259 characters are taken, 260 are not.
    if (!psz || std::string_view(psz).size() >= CInfoMineManage::kMaxFolder)
        return;
    folder = psz;
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
}

bool IsIndexName(const std::string& name)
{
    // A file named just ".lst" would give an empty label.
    if (name.size() <= 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".lst";
}

}  // namespace

CInfoMineManage::CInfoMineManage() = default;

// Defined here, where CInfoMine is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
CInfoMineManage::~CInfoMineManage() = default;

int CInfoMineManage::SetRoots(const char* pszInfoRoot, const char* pszNoteRoot)
{
    TakeFolder(m_strInfoRoot, pszInfoRoot);
    TakeFolder(m_strNoteRoot, pszNoteRoot);
    // The stores get new paths but are not loaded again by this.
    for (const auto& mine : m_shared)
        mine->SetRoots(m_strInfoRoot.c_str(), m_strNoteRoot.c_str());
    return static_cast<int>(m_shared.size());
}

CInfoMine* CInfoMineManage::OpenMine(const std::string& label, int nSides, BOOL bShared)
{
    if (bShared) {
        if (CInfoMine* pMine = FindMine(label)) {
            // A new store starts with a count of 1 for its first opener, so a second OpenMine
            // makes it 2 and two releases are needed to delete it.
            ++pMine->m_nRefs;
            return pMine;
        }
    }
    auto mine = std::make_unique<CInfoMine>(bShared ? this : nullptr);
    mine->SetRoots(m_strInfoRoot.c_str(), m_strNoteRoot.c_str());
    // The result is not looked at: a label without files still gets a store, just an empty one.
    mine->Open(label, bShared ? MINE_INFO | MINE_USER_NOTE : nSides);
    auto& list = bShared ? m_shared : m_private;
    // Growing the list moves the unique_ptrs, not the stores, so pointers handed out earlier stay
    // valid.
    list.push_back(std::move(mine));
    return list.back().get();
}

BOOL CInfoMineManage::ReleaseMine(CInfoMine* pMine)
{
    // Found by address: a store released once too often is never read.
    for (auto* list : {&m_shared, &m_private}) {
        const auto at = std::find_if(list->begin(), list->end(), [pMine](const auto& mine) { return mine.get() == pMine; });
        if (at == list->end())
            continue;
        // The store may be deleted by the erase, which also ends the use of the iterator, so the
        // loop is left right after.
        if (--pMine->m_nRefs <= 0 || list == &m_private)
            list->erase(at);
        break;
    }
    return TRUE;
}

CInfoMine* CInfoMineManage::OpenShared(const std::string& label)
{
    CInfoMineManage* manager = CProgramObject<CInfoMineManage>::Get();
    return manager ? manager->OpenMine(label, MINE_INFO | MINE_USER_NOTE, TRUE) : nullptr;
}

void CInfoMineManage::ReleaseShared(CInfoMine* pMine)
{
    if (CInfoMineManage* manager = CProgramObject<CInfoMineManage>::Get())
        manager->ReleaseMine(pMine);
}

BOOL CInfoMineManage::AddItem(CInfoMine* pMine, const tagINFOMINE_ENTRY& entry, const std::string& text)
{
    return pMine ? pMine->AddItem(entry, text) : FALSE;
}

CInfoMine* CInfoMineManage::FindMine(const std::string& label) const
{
    // Compares the label as it was asked for, so SH1A0001 and SH000001 stay two stores even when
    // both show the same information files.
    const auto at = std::find_if(m_shared.begin(), m_shared.end(), [&](const auto& mine) { return mine->m_strOpenLabel == label; });
    return at == m_shared.end() ? nullptr : at->get();
}

BOOL CInfoMineManage::ReleaseByLabel(const std::string& label)
{
    // Drops one reference, not all; FindMine itself adds none.
    if (CInfoMine* pMine = FindMine(label))
        ReleaseMine(pMine);
    return TRUE;
}

void CInfoMineManage::PurgeByDate(time32_t tFrom, time32_t tTo, HWND hProgress, int nSides)
{
    const bool info = (nSides & MINE_INFO) != 0;
    const bool notes = (nSides & MINE_USER_NOTE) != 0;
    if (hProgress) {
        // Counted before any work so the bar's range is known: 3 information and 2 note index
        // files give 5 steps.
        const size_t files = (info ? IndexLabels(m_strInfoRoot).size() : 0) + (notes ? IndexLabels(m_strNoteRoot).size() : 0);
        SendMessage(hProgress, PBM_SETRANGE32, 0, static_cast<LPARAM>(files));
        SendMessage(hProgress, PBM_SETSTEP, 1);
    }
    if (info)
        PurgeFolder(m_strInfoRoot, tFrom, tTo, hProgress, MINE_INFO);
    if (notes)
        PurgeFolder(m_strNoteRoot, tFrom, tTo, hProgress, MINE_USER_NOTE);
}

void CInfoMineManage::PurgeFolder(const std::string& folder, time32_t tFrom, time32_t tTo, HWND hProgress, int nKind)
{
    // The labels are collected before the first file is rewritten, so the changes cannot disturb
    // the folder listing.
    for (const std::string& label : IndexLabels(folder)) {
        CInfoMine* pMine = OpenMine(label, nKind, FALSE);
        try {
            pMine->DeleteByDate(tFrom, tTo, nKind);
        } catch (...) {
            // Without this release the private store would stay listed until the manager is
            // destroyed. The error then ends the purge; labels already done stay purged.
            ReleaseMine(pMine);
            throw;
        }
        ReleaseMine(pMine);
        if (hProgress)
            SendMessage(hProgress, PBM_STEPIT);
    }
}

// The titles of the folder's index files, in name order.
std::vector<std::string> CInfoMineManage::IndexLabels(const std::string& folder) const
{
    std::vector<std::string> labels;
    std::error_code ec;
    if (folder.empty())
        return labels;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(MapPath(folder), ec)) {
        const std::string name = entry.path().filename().string();
        if (IsIndexName(name) && entry.is_regular_file(ec))
            labels.push_back(name.substr(0, name.size() - 4));
    }
    // A directory iterator promises no order of its own.
    std::sort(labels.begin(), labels.end());
    return labels;
}
