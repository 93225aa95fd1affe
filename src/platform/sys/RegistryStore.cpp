#include "platform/sys/RegistryStore.h"

#include <cstdio>
#include <sys/stat.h>

#include "platform/sys/RegistryFile.h"

namespace {

// The longest key name the Windows registry takes.
constexpr std::size_t kMaxKeyNameBytes = 255;

// Splits "A\B\C" (a leading or trailing '\' allowed) into its names; false for an empty or
// over-long name inside the path.
bool SplitKeyPath(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    std::size_t start = path.starts_with('\\') ? 1 : 0;
    std::size_t stop = path.size();
    if (stop > start && path.back() == '\\')
        --stop;
    while (start < stop) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos || end > stop)
            end = stop;
        if (end == start || end - start > kMaxKeyNameBytes)
            return false;
        names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

CRegistryStore::CRegistryStore() : m_root(std::make_unique<CRegistryKey>(std::string())) {}

CRegistryStore::~CRegistryStore()
{
    Close();
}

CRegistryStore& CRegistryStore::CurrentUser()
{
    static CRegistryStore store;
    return store;
}

bool CRegistryStore::Open(const std::string& folder)
{
    std::lock_guard guard(m_lock);
    FlushLocked();
    m_root = std::make_unique<CRegistryKey>(std::string());
    m_dirty = false;
    m_error.clear();
    m_opened = EOpened::sound;
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        m_filePath.clear();
        m_error = folder + ": no such folder";
        m_opened = EOpened::noFolder;
        return false;
    }
    m_filePath = folder + "/" + kFileName;
    if (!FileExists(m_filePath))
        return true;
    if (CRegistryFile::Load(m_filePath, *m_root, m_error))
        return true;
    m_root = std::make_unique<CRegistryKey>(std::string());
    std::string aside = m_filePath + ".err";
    if (std::rename(m_filePath.c_str(), aside.c_str()) == 0) {
        m_error += "; set aside as " + aside;
        m_opened = EOpened::setAside;
    } else {
        // Never write over a file that could not be read.
        m_error += "; could not be set aside, the store will not be saved";
        m_filePath.clear();
        m_opened = EOpened::damagedInPlace;
    }
    return false;
}

CRegistryStore::EOpened CRegistryStore::LastOpened() const
{
    std::lock_guard guard(m_lock);
    return m_opened;
}

bool CRegistryStore::Close()
{
    std::lock_guard guard(m_lock);
    bool flushed = FlushLocked();
    m_root = std::make_unique<CRegistryKey>(std::string());
    m_filePath.clear();
    m_dirty = false;
    return flushed;
}

bool CRegistryStore::Flush()
{
    std::lock_guard guard(m_lock);
    return FlushLocked();
}

bool CRegistryStore::FlushLocked()
{
    if (!m_dirty)
        return true;
    if (m_filePath.empty()) {
        m_error = "the store has no file";
        return false;
    }
    if (!CRegistryFile::Save(m_filePath, *m_root, m_error))
        return false;
    m_dirty = false;
    return true;
}

std::string CRegistryStore::LastError() const
{
    std::lock_guard guard(m_lock);
    return m_error;
}

CRegistryKey* CRegistryStore::FindKeyLocked(const std::string& path) const
{
    std::vector<std::string> names;
    if (!SplitKeyPath(path, names))
        return nullptr;
    CRegistryKey* key = m_root.get();
    for (const std::string& name : names) {
        key = key->FindSubKey(name);
        if (!key)
            return nullptr;
    }
    return key;
}

bool CRegistryStore::CreateKey(const std::string& path)
{
    std::vector<std::string> names;
    if (!SplitKeyPath(path, names))
        return false;
    std::lock_guard guard(m_lock);
    CRegistryKey* key = m_root.get();
    for (const std::string& name : names) {
        CRegistryKey* child = key->FindSubKey(name);
        if (!child) {
            child = key->AddSubKey(name);
            m_dirty = true;
        }
        key = child;
    }
    return true;
}

bool CRegistryStore::KeyExists(const std::string& path) const
{
    std::lock_guard guard(m_lock);
    return FindKeyLocked(path) != nullptr;
}

bool CRegistryStore::DeleteKey(const std::string& path)
{
    std::vector<std::string> names;
    if (!SplitKeyPath(path, names) || names.empty())
        return false;
    std::string last = names.back();
    names.pop_back();
    std::lock_guard guard(m_lock);
    CRegistryKey* parent = m_root.get();
    for (const std::string& name : names) {
        parent = parent->FindSubKey(name);
        if (!parent)
            return false;
    }
    if (!parent->RemoveSubKey(last))
        return false;
    m_dirty = true;
    return true;
}

bool CRegistryStore::EnumSubKeys(const std::string& path, std::vector<std::string>& names) const
{
    std::lock_guard guard(m_lock);
    const CRegistryKey* key = FindKeyLocked(path);
    if (!key)
        return false;
    for (const auto& [name, child] : key->SubKeys())
        names.push_back(child->Name());
    return true;
}

bool CRegistryStore::EnumValues(const std::string& path, std::vector<std::string>& names) const
{
    std::lock_guard guard(m_lock);
    const CRegistryKey* key = FindKeyLocked(path);
    if (!key)
        return false;
    for (const tagREGVALUE& value : key->Values())
        names.push_back(value.name);
    return true;
}

DWORD CRegistryStore::GetValueType(const std::string& path, const std::string& name) const
{
    std::lock_guard guard(m_lock);
    const CRegistryKey* key = FindKeyLocked(path);
    const tagREGVALUE* value = key ? key->FindValue(name) : nullptr;
    return value ? value->type : REG_NONE;
}

const tagREGVALUE* CRegistryStore::FindValueLocked(const std::string& path, const std::string& name,
                                                   DWORD type) const
{
    const CRegistryKey* key = FindKeyLocked(path);
    const tagREGVALUE* value = key ? key->FindValue(name) : nullptr;
    return value && value->type == type ? value : nullptr;
}

bool CRegistryStore::ReadString(const std::string& path, const std::string& name, std::string& value) const
{
    std::lock_guard guard(m_lock);
    const tagREGVALUE* found = FindValueLocked(path, name, REG_SZ);
    if (!found)
        return false;
    value.assign(found->data.begin(), found->data.end());
    return true;
}

bool CRegistryStore::ReadDWORD(const std::string& path, const std::string& name, DWORD& value) const
{
    std::lock_guard guard(m_lock);
    const tagREGVALUE* found = FindValueLocked(path, name, REG_DWORD);
    return found && CRegistryKey::DwordOfData(found->data, value);
}

bool CRegistryStore::ReadBinary(const std::string& path, const std::string& name, std::vector<BYTE>& value) const
{
    std::lock_guard guard(m_lock);
    const tagREGVALUE* found = FindValueLocked(path, name, REG_BINARY);
    if (!found)
        return false;
    value = found->data;
    return true;
}

bool CRegistryStore::WriteValue(const std::string& path, const std::string& name, DWORD type,
                                std::vector<BYTE> data)
{
    std::lock_guard guard(m_lock);
    CRegistryKey* key = FindKeyLocked(path);
    if (!key)
        return false;
    key->SetValue(name, type, std::move(data));
    m_dirty = true;
    return true;
}

bool CRegistryStore::WriteString(const std::string& path, const std::string& name, const std::string& value)
{
    return WriteValue(path, name, REG_SZ, std::vector<BYTE>(value.begin(), value.end()));
}

bool CRegistryStore::WriteDWORD(const std::string& path, const std::string& name, DWORD value)
{
    return WriteValue(path, name, REG_DWORD, CRegistryKey::DataOfDword(value));
}

bool CRegistryStore::WriteBinary(const std::string& path, const std::string& name, const BYTE* data,
                                 std::size_t length)
{
    if (length > 0 && !data)
        return false;
    return WriteValue(path, name, REG_BINARY, std::vector<BYTE>(data, data + length));
}

bool CRegistryStore::DeleteValue(const std::string& path, const std::string& name)
{
    std::lock_guard guard(m_lock);
    CRegistryKey* key = FindKeyLocked(path);
    if (!key || !key->RemoveValue(name))
        return false;
    m_dirty = true;
    return true;
}
