// One key of the registry store's tree: its subkeys in case-insensitive name order and its
// values in the order they were first written. Names keep the case they were created with and
// are compared without regard to ASCII case, as the Windows registry compares them.
// Not thread-safe: CRegistryStore guards the tree.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

// Value types, with their Windows numbers.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

struct tagREGVALUE {
    std::string name;
    DWORD type;
    std::vector<BYTE> data;  // REG_SZ: the UTF-8 text; REG_DWORD: 4 bytes little-endian
};

class CRegistryKey {
public:
    struct NameLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using SubKeyMap = std::map<std::string, std::unique_ptr<CRegistryKey>, NameLess>;

    explicit CRegistryKey(std::string name) : m_name(std::move(name)) {}
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    const std::string& Name() const { return m_name; }

    CRegistryKey* FindSubKey(const std::string& name) const;
    CRegistryKey* AddSubKey(const std::string& name);  // the existing one when there is one
    bool RemoveSubKey(const std::string& name);
    const SubKeyMap& SubKeys() const { return m_subKeys; }

    const tagREGVALUE* FindValue(const std::string& name) const;
    void SetValue(const std::string& name, DWORD type, std::vector<BYTE> data);
    bool RemoveValue(const std::string& name);
    const std::vector<tagREGVALUE>& Values() const { return m_values; }

    static bool SameName(const std::string& a, const std::string& b);
    // A REG_DWORD value's data and back.
    static std::vector<BYTE> DataOfDword(DWORD value);
    static bool DwordOfData(const std::vector<BYTE>& data, DWORD& value);

private:
    // The value's position, or Values().size() when there is none of that name.
    std::size_t ValueIndex(const std::string& name) const;

    std::string m_name;
    SubKeyMap m_subKeys;
    std::vector<tagREGVALUE> m_values;
};
