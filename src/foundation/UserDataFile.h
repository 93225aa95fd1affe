// CUserDataFile: the load and save procedure of one user-data file: the eight-byte head (kind
// code, version) and then the owner's content. Saving writes a temporary file and renames it
// over the old one, after copying the old one to ".BAK" (unless the owner keeps none; a copy
// that fails stops the save only when the owner says so); a load finishes a save that a kill
// stopped after its temporary file was whole, and deletes one that was not. A damaged file is
// set aside as ".err" by the load, with one message; one of another kind or a newer version by
// the next save. Neither is ever written over.
// One object per file and owner; not thread-safe; no copies.
#pragma once

#include <functional>
#include <string>

#include "foundation/FileTypes.h"

class CArchive;
class CBaseArray;
class CObject;

class CUserDataFile {
public:
    enum class LoadResult { Loaded, Missing, OtherKind, NewerVersion, Damaged };

    struct Options {
        bool keepSecondBackup = false;  // move the old ".BAK" to ".BAK1" first
        UINT writeVersion = 0;          // 0: the kind's version
        std::string versionName = {};   // named by the version and damage messages; empty: the file name
        bool noBackup = false;          // the old file is not copied to ".BAK"
        // Not empty: a backup that cannot be made stops the save with this message (false,
        // the old file kept); empty: the save goes on without it.
        std::string backupFailure = {};
        unsigned createMode = 0644;     // of the new file (before the umask)
    };

    using Serializer = std::function<void(CArchive& ar)>;

    CUserDataFile(std::string path, const tagFILE_TYPE& type);
    CUserDataFile(std::string path, const tagFILE_TYPE& type, Options options);
    CUserDataFile(const CUserDataFile&) = delete;
    CUserDataFile& operator=(const CUserDataFile&) = delete;

    // A missing file and another kind's file are silent; a newer version shows the version
    // message; a read error calls discard (which must drop everything read), sets the file
    // aside and shows one message with the cause, what was lost and where the file went.
    LoadResult Load(const Serializer& read, const std::function<void()>& discard);
    LoadResult Load(CBaseArray& content);
    // False, after a message, when the file could not be written.
    bool Save(const Serializer& write);
    bool Save(CObject& content);

    const std::string& GetPath() const { return m_path; }
    // The version in the head of the file last loaded.
    UINT GetLoadedVersion() const { return m_loadedVersion; }
    LoadResult GetLastLoadResult() const { return m_lastLoad; }

private:
    // tell: a newer version shows its message.
    LoadResult ReadHeadAndContent(CArchive& ar, const Serializer& read, bool tell);
    // The ".tmp" of a save that a crash or a kill stopped: taken into the owner's objects and
    // renamed over the file when it holds that save whole (true), else deleted. Any ".tmp" there
    // is the newest save tried: every save deletes an older one first.
    bool TakeInterruptedSave(const Serializer& read, const std::function<void()>& discard);
    // What the damage message says was not read.
    std::string LostText() const;
    bool SetAsideFailedFile();
    bool WriteTemporary(const std::string& tempPath, const Serializer& write);
    // False when the copy to ".BAK" could not be made.
    bool BackUpCurrent() const;

    std::string m_path;
    tagFILE_TYPE m_type;
    Options m_options;
    UINT m_loadedVersion = 0;
    LoadResult m_lastLoad = LoadResult::Missing;
};
