// CRegScriptImporter: applies a registry script (".reg", "REGEDIT4" or "Windows Registry
// Editor Version 5.00", code page 950, UTF-8 or UTF-16) to the registry store, in place of an
// outside registry editor. The whole script is checked before anything is applied: every key
// must lie below the allowed key of the current user's tree, and only string, DWORD and binary
// values are taken; a script with any fault changes nothing. Not thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CRegistryStore;

class CRegScriptImporter {
public:
    static constexpr const char* kProductKey = "Software\\Morvane R&D\\Lanwisp52";
    static constexpr size_t kMaxScriptBytes = 4u << 20;

    // Keys below allowedKey (a store path, compared without regard to case) are accepted.
    explicit CRegScriptImporter(std::string allowedKey = kProductKey);

    // Reads and checks a script; false with LastError saying where and why.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& utf8);
    // Applies the checked script and flushes the store; false when a change failed.
    bool Apply(CRegistryStore& store);
    const std::string& LastError() const { return m_error; }

    enum class Op { CreateKey, DeleteKey, WriteString, WriteDword, WriteBinary, DeleteValue };
    struct Change {
        Op op;
        std::string key;   // store path
        std::string name;  // value name ("" for the default value)
        std::string text;
        DWORD number = 0;
        std::vector<BYTE> bytes;
    };
    const std::vector<Change>& Changes() const { return m_changes; }

private:
    bool Fail(int line, const std::string& why);
    bool ParseKeyLine(const std::string& line, int lineNo, std::string& key, bool& deleted);
    bool ParseValueLine(const std::string& line, int lineNo, const std::string& key);
    bool IsAllowedKey(const std::string& key) const;

    std::string m_allowedKey;
    std::vector<Change> m_changes;
    std::string m_error;
};
