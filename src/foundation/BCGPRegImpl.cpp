/*
 * Gives access to settings by keeping the current key as a plain path and handing that path to the
 * registry store with each call, so no key handle is held open. Open and CreateKey move the path
 * downwards, and value reads, writes and enumerations then act on the key it names. A null name or
 * path is taken as empty text.
 */
#include "foundation/BCGPRegImpl.h"

#include <algorithm>

#include "platform/sys/RegistryStore.h"

IMPLEMENT_DYNAMIC(CBCGPRegImpl, CRegInterface)

namespace {

const char* Text(LPCTSTR text) { return text ? text : ""; }

// The names of a path, joined by single backslashes.
std::string NormalPath(const std::string& path)
{
    std::string result;
    size_t start = 0;
    // Empty pieces are skipped, so "\A\\B\" becomes "A\B". Clamping the end to the size makes the
    // last piece end the loop, since start then passes the size.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('\\', start), path.size());
        if (end > start) {
            if (!result.empty())
                result += '\\';
            result.append(path, start, end - start);
        }
        start = end + 1;
    }
    return result;
}

BOOL Result(bool ok) { return ok ? TRUE : FALSE; }

}  // namespace

CBCGPRegImpl::CBCGPRegImpl() : CBCGPRegImpl(CRegistryStore::CurrentUser()) {}

CBCGPRegImpl::CBCGPRegImpl(CRegistryStore& store) : m_store(store) {}

CBCGPRegImpl::~CBCGPRegImpl()
{
    // Closing flushes the store, which therefore has to be alive still at this point.
    Close();
}

std::string CBCGPRegImpl::Below(LPCTSTR path) const
{
    // A leading backslash does not lead back to the top: with "X" current, "\A" gives "X\A". A
    // null or empty path gives the current key itself.
    return NormalPath(m_current + '\\' + Text(path));
}

void CBCGPRegImpl::Reset()
{
    m_current.clear();
}

BOOL CBCGPRegImpl::Open(LPCTSTR path, BOOL)
{
    const std::string key = Below(path);
    // On failure the current key stays as it was, so later calls still act on the former key.
    if (!m_store.KeyExists(key))
        return FALSE;
    m_current = key;
    return TRUE;
}

void CBCGPRegImpl::Close()
{
    m_store.Flush();
    m_current.clear();
}

BOOL CBCGPRegImpl::CreateKey(LPCTSTR path)
{
    const std::string key = Below(path);
    if (!m_store.CreateKey(key))
        return FALSE;
    m_current = key;
    return TRUE;
}

BOOL CBCGPRegImpl::DeleteKey(LPCTSTR path, BOOL)
{
    const std::string key = NormalPath(Text(path));
    // An empty path, such as null or "\", is refused, as it would name the top of the tree.
    return Result(!key.empty() && m_store.DeleteKey(key));
}

BOOL CBCGPRegImpl::ReadSubKeys(std::vector<std::string>& names)
{
    return AppendNames(&CRegistryStore::EnumSubKeys, names);
}

BOOL CBCGPRegImpl::ReadKeyValues(std::vector<std::string>& names)
{
    return AppendNames(&CRegistryStore::EnumValues, names);
}

BOOL CBCGPRegImpl::AppendNames(Enumerator enumerate, std::vector<std::string>& names) const
{
    // Names are gathered apart so that a failed enumeration leaves the caller's list untouched; on
    // success they are added behind what it already holds.
    std::vector<std::string> found;
    if (!(m_store.*enumerate)(m_current, found))
        return FALSE;
    names.insert(names.end(), found.begin(), found.end());
    return TRUE;
}

BOOL CBCGPRegImpl::DeleteValue(LPCTSTR name)
{
    return Result(m_store.DeleteValue(m_current, Text(name)));
}

BOOL CBCGPRegImpl::ReadBinary(LPCTSTR name, std::vector<BYTE>& data)
{
    if (m_store.ReadBinary(m_current, Text(name), data))
        return TRUE;
    // Failed reads reset the output, so a caller that ignores the result does not go on with an
    // old value.
    data.clear();
    return FALSE;
}

BOOL CBCGPRegImpl::ReadString(LPCTSTR name, std::string& value)
{
    if (m_store.ReadString(m_current, Text(name), value))
        return TRUE;
    value.clear();
    return FALSE;
}

BOOL CBCGPRegImpl::ReadDWORD(LPCTSTR name, DWORD& value)
{
    if (m_store.ReadDWORD(m_current, Text(name), value))
        return TRUE;
    value = 0;
    return FALSE;
}

BOOL CBCGPRegImpl::ReadInt(LPCTSTR name, int& value)
{
    DWORD stored = 0;
    const BOOL ok = ReadDWORD(name, stored);
    // ReadDWORD has zeroed the value on failure. Negative numbers survive the round trip: -1 is
    // stored as 4294967295 and comes back as -1.
    value = static_cast<int>(stored);
    return ok;
}

BOOL CBCGPRegImpl::WriteBinary(LPCTSTR name, const BYTE* data, UINT length)
{
    // Null data is written with length 0, whatever length was passed.
    return Result(m_store.WriteBinary(m_current, Text(name), data, data ? length : 0));
}

BOOL CBCGPRegImpl::WriteString(LPCTSTR name, LPCTSTR value)
{
    return Result(m_store.WriteString(m_current, Text(name), Text(value)));
}

BOOL CBCGPRegImpl::WriteDWORD(LPCTSTR name, DWORD value)
{
    return Result(m_store.WriteDWORD(m_current, Text(name), value));
}

BOOL CBCGPRegImpl::WriteInt(LPCTSTR name, int value)
{
    return WriteDWORD(name, static_cast<DWORD>(value));
}
