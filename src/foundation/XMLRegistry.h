// CXMLRegistry: the settings tree kept in an XML document: under the document element "root",
// one element named by the root name ("CURRENT_USER" or "LOCAL_MACHINE"), then one element per
// key; a value is a child element whose text holds it (integers "%d", byte blocks two lower-case
// hex digits per byte). An element without text counts as a key. Names lose every '&' and blank.
// With an empty root name (document mode) Open works from the current position and FindPath
// walks any document. Owns its document; not thread-safe; no copies.
#pragma once

#include <pugixml.hpp>

#include "foundation/RegInterface.h"

class CXMLRegistry : public CRegInterface {
    DECLARE_DYNAMIC(CXMLRegistry)
public:
    explicit CXMLRegistry(BOOL machine = FALSE);
    explicit CXMLRegistry(std::string rootName);
    CXMLRegistry(const CXMLRegistry&) = delete;
    CXMLRegistry& operator=(const CXMLRegistry&) = delete;

    // Loads the file (UTF-8, or code page 950 or 936 as its declaration says). A file that
    // cannot be loaded is set aside as "<path>.err" and the built-in default document is saved
    // in its place (kept in memory only when the damaged file could not be set aside). TRUE.
    BOOL LoadFile(LPCTSTR path);
    // Writes the document (UTF-8) through a temporary file and a rename.
    BOOL Save(LPCTSTR path) const;
    // Document mode: goes to an element path separated by '/'; "/name/..." requires the
    // document element to be named `name`; "/" alone is the document element.
    BOOL FindPath(const std::string& path);
    // Goes to the first element at the current level.
    BOOL FindRoot();

    void Reset() override;
    BOOL Open(LPCTSTR path, BOOL create) override;
    void Close() override {}
    BOOL CreateKey(LPCTSTR path) override;
    BOOL DeleteKey(LPCTSTR path, BOOL admin) override;
    BOOL ReadSubKeys(std::vector<std::string>& names) override;
    BOOL ReadKeyValues(std::vector<std::string>& names) override;
    BOOL DeleteValue(LPCTSTR name) override;

    BOOL ReadBinary(LPCTSTR name, std::vector<BYTE>& data) override;
    BOOL ReadString(LPCTSTR name, std::string& value) override;
    BOOL ReadDWORD(LPCTSTR name, DWORD& value) override;
    BOOL ReadInt(LPCTSTR name, int& value) override;
    BOOL WriteBinary(LPCTSTR name, const BYTE* data, UINT length) override;
    BOOL WriteString(LPCTSTR name, LPCTSTR value) override;
    BOOL WriteDWORD(LPCTSTR name, DWORD value) override;
    BOOL WriteInt(LPCTSTR name, int value) override;

    const std::string& GetRootName() const { return m_rootName; }

private:
    bool Parse(const std::string& bytes);
    void BuildDefaultDocument();
    bool PositionOnRootName();
    pugi::xml_node ValueNode(LPCTSTR name) const;

    std::string m_rootName;
    pugi::xml_document m_doc;
    pugi::xml_node m_pos;  // the current key; the document node itself after Reset
};
