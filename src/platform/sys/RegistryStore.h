// The registry's form on this system: a tree of keys holding REG_SZ, REG_DWORD and REG_BINARY
// values, kept in memory and persisted in one file ("registry.lwr", see RegistryFile.h) in the
// folder given to Open. Key paths are '\'-separated names below the root ("Software\X\Y");
// names are compared without regard to ASCII case. Changes reach the file on Flush and Close.
// Thread-safe.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/RegistryKey.h"

class CRegistryStore {
public:
    static constexpr const char* kFileName = "registry.lwr";

    CRegistryStore();
    ~CRegistryStore();  // flushes
    // The current user's store, one per process: the program opens it at start-up on the
    // installation's user folder and every registry-form settings object works on it.
    static CRegistryStore& CurrentUser();
    CRegistryStore(const CRegistryStore&) = delete;
    CRegistryStore& operator=(const CRegistryStore&) = delete;

    // What the last Open found.
    enum class EOpened {
        sound,           // the file loaded, or there was none yet
        setAside,        // a damaged file, now "registry.lwr.err"; the store starts empty
        damagedInPlace,  // a damaged file that could not be moved: the store starts empty and is never saved
        noFolder,        // the store cannot be saved
    };

    // Loads the store of `folder` (an empty store when it has no file yet). A damaged file is
    // set aside as "registry.lwr.err" and the store starts empty: false, with LastError saying
    // why. A missing folder gives false and a store that cannot be saved.
    bool Open(const std::string& folder);
    EOpened LastOpened() const;
    // Flushes and empties the store.
    bool Close();
    // Writes the file when anything changed since it was last written.
    bool Flush();
    std::string LastError() const;

    // Creates the key and its missing parents; true when it exists afterwards.
    bool CreateKey(const std::string& path);
    bool KeyExists(const std::string& path) const;
    // Deletes the key with everything below it; the root cannot be deleted.
    bool DeleteKey(const std::string& path);
    bool EnumSubKeys(const std::string& path, std::vector<std::string>& names) const;
    bool EnumValues(const std::string& path, std::vector<std::string>& names) const;
    // The value's type, REG_NONE when the key or value does not exist.
    DWORD GetValueType(const std::string& path, const std::string& name) const;

    // Reads fail when the key or value is missing or the value is of another type.
    bool ReadString(const std::string& path, const std::string& name, std::string& value) const;
    bool ReadDWORD(const std::string& path, const std::string& name, DWORD& value) const;
    bool ReadBinary(const std::string& path, const std::string& name, std::vector<BYTE>& value) const;
    // Writes fail when the key does not exist; a value of the same name is replaced.
    bool WriteString(const std::string& path, const std::string& name, const std::string& value);
    bool WriteDWORD(const std::string& path, const std::string& name, DWORD value);
    bool WriteBinary(const std::string& path, const std::string& name, const BYTE* data, std::size_t length);
    bool DeleteValue(const std::string& path, const std::string& name);

private:
    bool FlushLocked();
    CRegistryKey* FindKeyLocked(const std::string& path) const;
    const tagREGVALUE* FindValueLocked(const std::string& path, const std::string& name, DWORD type) const;
    bool WriteValue(const std::string& path, const std::string& name, DWORD type, std::vector<BYTE> data);

    mutable std::mutex m_lock;
    std::string m_filePath;
    std::unique_ptr<CRegistryKey> m_root;
    bool m_dirty = false;
    std::string m_error;
    EOpened m_opened = EOpened::sound;
};
