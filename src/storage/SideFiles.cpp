#include "storage/SideFiles.h"

#include "platform/base/File.h"

namespace stg {

namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kLiveCopySuffix = ".~";
constexpr std::string_view kReplicaSuffix = ".replica";
constexpr std::string_view kSetAsideSuffix = ".err";
constexpr int kMaxSetAsideNumber = 999;

std::string WithSuffix(std::string_view path, std::string_view suffix)
{
    std::string name(path);
    name += suffix;
    return name;
}

}  // namespace

std::string BackupPath(std::string_view table) { return WithSuffix(table, kBackupSuffix); }
std::string LiveCopyPath(std::string_view table) { return WithSuffix(table, kLiveCopySuffix); }
std::string ReplicaPath(std::string_view table) { return WithSuffix(table, kReplicaSuffix); }

std::string ReplicaOfLiveCopy(std::string_view liveCopy)
{
    const size_t dot = liveCopy.rfind('.');
    return WithSuffix(dot == std::string_view::npos ? liveCopy : liveCopy.substr(0, dot), kReplicaSuffix);
}

std::string FreeSetAsidePath(std::string_view table)
{
    std::string name = WithSuffix(table, kSetAsideSuffix);
    for (int i = 1; CFile::Exists(name) && i <= kMaxSetAsideNumber; ++i)
        name = WithSuffix(table, kSetAsideSuffix) + std::to_string(i);
    return name;
}

void RemoveSideFiles(std::string_view table)
{
    for (const std::string& side : {BackupPath(table), LiveCopyPath(table), ReplicaPath(table)}) CFile::Remove(side);
}

bool PrepareLiveCopyFile(std::string_view table)
{
    const std::string copy = LiveCopyPath(table);
    const std::string replica = ReplicaPath(table);
    if (CFile::Exists(copy)) {
        if (CFile::Exists(replica)) {
            CFile::Remove(copy);
        } else {
            CFile::Rename(copy, replica);
        }
    }
    return CFile::Exists(replica) && CFile::Rename(replica, copy);
}

bool SwapInReplica(std::string_view table)
{
    const std::string backup = BackupPath(table);
    if (CFile::Exists(backup) && !CFile::Remove(backup)) return false;
    if (!CFile::Rename(table, backup)) return false;
    if (CFile::Rename(ReplicaPath(table), table)) return true;
    CFile::Rename(backup, table);
    return false;
}

}  // namespace stg
