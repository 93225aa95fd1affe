/*
 * Keeps a block's screening setup in a file named after the block: the flags come first, then the
 * serialized condition. Saving and loading build their CUserDataFile through the same helper, so
 * both use the same file type and version name. Join puts loading, renaming and deleting into the
 * store's step lists and Leave takes them out by the same name; saving is not joined and has to be
 * called directly.
 */
#include "screening/ExplCndBlkFile.h"

#include <memory>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"
#include "screening/CombineCondition.h"

namespace {

CUserDataFile BlockFile(const std::string& path)
{
    CUserDataFile::Options options;
    options.versionName = "自動板塊設定";
    options.noBackup = true;
    return CUserDataFile(path, kFileTypeAutoBlock, options);
}

void ShowWriteError(const std::string& path)
{
    ShowFileRWError(CFileException(CFileException::badPath, -1, path), path, FALSE);
}

}  // namespace

std::string CExplCndBlkFile::Folder()
{
    const CStkData* store = GetStkData();
    return store ? store->GetBlockFolder() : std::string();
}

std::string CExplCndBlkFile::FilePath(const std::string& folder, const std::string& name)
{
    return CCombineCondition::IsValidName(name) ? folder + name + "." + kExtBKC : std::string();
}

int CExplCndBlkFile::SaveBlock(CStkBlock& block) const
{
    const std::string path = FilePath(Folder(), block.GetName());
    // A block without a condition, or with one of another class, gives null here and ends in the
    // write message.
    auto* condition = dynamic_cast<CCombineCondition*>(block.GetAutoCondition());
    if (path.empty() || !condition) {
        // FilePath returns nothing for an unusable name, so the message shows the plain folder and
        // name instead.
        ShowWriteError(path.empty() ? Folder() + block.GetName() : path);
        return 0;
    }
    const UINT flags = static_cast<UINT>(block.GetAutoFlags());
    CUserDataFile file = BlockFile(path);
    return file.Save([&](CArchive& ar) {
        ar << flags;
        condition->Serialize(ar);
    }) ? 1 : 0;
}

int CExplCndBlkFile::LoadBlock(CStkBlock& block) const
{
    const std::string path = FilePath(Folder(), block.GetName());
    if (path.empty())
        return 0;
    UINT flags = 0;
    std::unique_ptr<CCombineCondition> condition;
    CUserDataFile file = BlockFile(path);
    const auto result = file.Load(
        [&](CArchive& ar) {
            ar >> flags;
            // Tests one bit, whatever else is set: flags 5 (condition and append) read on, while
            // flags 4 stop here and lead to the incompatibility message below.
            if (!(flags & kFlagCondition))
                return;
            condition = std::make_unique<CCombineCondition>();
            condition->Serialize(ar);
        },
        [&] { condition.reset(); });
    if (result != CUserDataFile::LoadResult::Loaded)
        return 0;
    if (!condition) {
        AfxMessageBox(kIncompatible);
        return 0;
    }
    // The block is changed only from here on, so every failure above leaves it with its former
    // flags and condition. Binding comes first because the move empties the local pointer.
    condition->BindConditions(m_lookups);
    block.SetAutoCondition(static_cast<int>(flags), std::move(condition));
    return 1;
}

int CExplCndBlkFile::LoadAll() const
{
    const CStkData* store = GetStkData();
    if (!store)
        return 1;
    // Files whose title matches no block are passed over, and a file that fails to load does not
    // stop the others.
    for (const std::string& title : ListFileTitles(Folder(), kExtBKC))
        if (CStkBlock* block = store->FindBlockByName(title))
            LoadBlock(*block);
    return 1;
}

bool CExplCndBlkFile::DeleteFile(CStkBlock& block) const
{
    const std::string path = FilePath(Folder(), block.GetName());
    // A file that was never there counts as deleted; a name that gives no path does not.
    return !path.empty() && (!CFile::Exists(path) || CFile::Remove(path));
}

bool CExplCndBlkFile::RenameFile(CStkBlock& block, const std::string& newName) const
{
    // The old path comes from the block itself, so this has to run before the block takes its new
    // name.
    const std::string from = FilePath(Folder(), block.GetName());
    if (from.empty() || !CFile::Exists(from))
        return false;
    const std::string to = FilePath(Folder(), newName);
    if (to.empty()) {
        ShowWriteError(Folder() + newName);
        return false;
    }
    return CFile::Rename(from, to, true);
}

void CExplCndBlkFile::Join(CStkData& store, const std::string& name, int place) const
{
    tagSTORE_STEPS& steps = store.Steps();
    // Each entry holds its own copy of this object, look-ups included, so the object that joined
    // may go away before Leave.
    steps.loadResultBlocks.Join(name, place, [self = *this] { self.LoadAll(); });
    steps.renameBlockFiles.Join(name, place, [self = *this](CStkBlock& block, const std::string& newName) {
        self.RenameFile(block, newName);
    });
    steps.deleteBlockFiles.Join(name, place, [self = *this](CStkBlock& block) { self.DeleteFile(block); });
}

void CExplCndBlkFile::Leave(CStkData& store, const std::string& name)
{
    tagSTORE_STEPS& steps = store.Steps();
    steps.loadResultBlocks.Leave(name);
    steps.renameBlockFiles.Leave(name);
    steps.deleteBlockFiles.Leave(name);
}
