#include "platform/sys/RegistryKey.h"

#include <algorithm>

namespace {

char FoldCase(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool CRegistryKey::NameLess::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(FoldCase(x)) < static_cast<unsigned char>(FoldCase(y));
    });
}

bool CRegistryKey::SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

CRegistryKey* CRegistryKey::FindSubKey(const std::string& name) const
{
    auto it = m_subKeys.find(name);
    return it == m_subKeys.end() ? nullptr : it->second.get();
}

CRegistryKey* CRegistryKey::AddSubKey(const std::string& name)
{
    auto& slot = m_subKeys[name];
    if (!slot)
        slot = std::make_unique<CRegistryKey>(name);
    return slot.get();
}

bool CRegistryKey::RemoveSubKey(const std::string& name)
{
    return m_subKeys.erase(name) > 0;
}

std::size_t CRegistryKey::ValueIndex(const std::string& name) const
{
    auto it = std::find_if(m_values.begin(), m_values.end(),
                           [&](const tagREGVALUE& v) { return SameName(v.name, name); });
    return static_cast<std::size_t>(it - m_values.begin());
}

const tagREGVALUE* CRegistryKey::FindValue(const std::string& name) const
{
    std::size_t index = ValueIndex(name);
    return index < m_values.size() ? &m_values[index] : nullptr;
}

void CRegistryKey::SetValue(const std::string& name, DWORD type, std::vector<BYTE> data)
{
    std::size_t index = ValueIndex(name);
    if (index < m_values.size()) {
        m_values[index].type = type;
        m_values[index].data = std::move(data);
    } else {
        m_values.push_back({name, type, std::move(data)});
    }
}

bool CRegistryKey::RemoveValue(const std::string& name)
{
    std::size_t index = ValueIndex(name);
    if (index >= m_values.size())
        return false;
    m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

std::vector<BYTE> CRegistryKey::DataOfDword(DWORD value)
{
    return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
            static_cast<BYTE>(value >> 24)};
}

bool CRegistryKey::DwordOfData(const std::vector<BYTE>& data, DWORD& value)
{
    if (data.size() != 4)
        return false;
    value = static_cast<DWORD>(data[0]) | (static_cast<DWORD>(data[1]) << 8) | (static_cast<DWORD>(data[2]) << 16) |
            (static_cast<DWORD>(data[3]) << 24);
    return true;
}
