// CIniFile: an INI file held in memory: sections of name=value pairs in the order they were
// first met, read once and written back whole. Names are compared exactly; values are text.
// The file on disk is code page 950 with CR LF line ends; in memory every text is UTF-8.
// No lock: one thread at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CIniFile {
public:
    struct key {
        std::vector<std::string> m_arrValues;
        std::vector<std::string> m_arrValueNames;  // entry i names m_arrValues[i]
    };

    static constexpr const char* kErrorOpen = "Unable to open ini file.";
    static constexpr const char* kErrorKey = "Unable to locate specified key.";
    static constexpr const char* kErrorValue = "Unable to locate specified value.";
    static constexpr const char* kErrorWrite = "Unable to write ini file.";
    static constexpr const char* kErrorName = "A name starting with '[' cannot hold a value ending with ']'.";

    CIniFile() = default;
    explicit CIniFile(std::string path) : m_strPath(std::move(path)) {}
    virtual ~CIniFile() = default;

    void SetPath(const std::string& path) { m_strPath = path; }
    const std::string& GetPath() const { return m_strPath; }
    const std::string& GetError() const { return m_strError; }

    // Whether the bytes are an INI file as a writer leaves it: not empty, lines that are comments,
    // sections or name=value pairs without other control bytes, the last one ended. Empty, cut
    // or foreign bytes are not.
    static bool IsWholeText(const std::string& bytes);
    // Merges the file's pairs into memory (a repeated name takes the later value). FALSE when
    // the file is missing (the error text unchanged) or cannot be read.
    BOOL ReadFile();
    // Writes every section that holds a pair, through a temporary file and a rename, so a
    // failed write leaves the old file whole. FALSE (with the error text) on failure.
    BOOL WriteFile();
    void Reset();

    int GetNumKeys() const { return static_cast<int>(m_arrKeys.size()); }
    // -1 when there is no such section.
    int GetNumValues(const std::string& keyname) const;
    // Empty when an index is out of range.
    std::string GetKeyName(int keyID) const;
    std::string GetValueName(int keyID, int valueID) const;

    // Empty, with the error text, when the section or the name is missing.
    std::string GetValue(const std::string& keyname, const std::string& valuename);
    // Leading white space, a sign and decimal digits; 0 when there are none.
    int GetValueI(const std::string& keyname, const std::string& valuename);
    // The leading decimal number of the value; 0 when there is none.
    double GetValueF(const std::string& keyname, const std::string& valuename);

    // A missing section or name is appended when create is set; else FALSE, nothing changed.
    // A pair whose line would read back as a section header ("[a=b]") is refused (kErrorName).
    BOOL SetValue(const std::string& keyname, const std::string& valuename, const std::string& value,
                  BOOL create = TRUE);
    BOOL SetValueI(const std::string& keyname, const std::string& valuename, int value, BOOL create = TRUE);
    // The value in "%e" form (1.500000e+00).
    BOOL SetValueF(const std::string& keyname, const std::string& valuename, double value, BOOL create = TRUE);
    // FALSE when the section or the name is missing; a name already taken is refused too, and
    // so is one whose line would read back as a section header.
    BOOL RenameValue(const std::string& keyname, const std::string& oldName, const std::string& newName);
    BOOL DeleteValue(const std::string& keyname, const std::string& valuename);

    // -1 when missing (or when keyID is -1).
    int FindKey(const std::string& keyname) const;
    int FindValue(int keyID, const std::string& valuename) const;

    // The file's bytes as WriteFile writes them.
    std::string FormatText() const;

private:
    void ParseText(const std::string& text);
    const std::string* FindValueText(const std::string& keyname, const std::string& valuename);

    std::string m_strPath;
    std::vector<key> m_arrKeys;
    std::vector<std::string> m_arrKeyNames;
    std::string m_strError;
};
