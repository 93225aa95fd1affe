// CRegInterface: settings kept as a tree of keys holding named string, integer and byte-block
// values. Open sets the current key, against which values are named. Two forms share it:
// CBCGPRegImpl (the registry store) and CXMLRegistry (an XML document mirroring the tree).
// Reads that fail leave the output empty or 0. Objects are not thread-safe.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/base/WinTypes.h"

class CRegInterface : public CObject {
    DECLARE_DYNAMIC(CRegInterface)
public:
    ~CRegInterface() override = default;

    // Back to the top of the tree.
    virtual void Reset() = 0;
    // The path becomes the current key.
    virtual BOOL Open(LPCTSTR path, BOOL create) = 0;
    virtual void Close() = 0;
    virtual BOOL CreateKey(LPCTSTR path) = 0;
    // The key with everything below it; `admin` named the machine-wide tree, which this system
    // does not have.
    virtual BOOL DeleteKey(LPCTSTR path, BOOL admin) = 0;
    // Append the names of the current key's subkeys, respectively values.
    virtual BOOL ReadSubKeys(std::vector<std::string>& names) = 0;
    virtual BOOL ReadKeyValues(std::vector<std::string>& names) = 0;
    virtual BOOL DeleteValue(LPCTSTR name) = 0;

    virtual BOOL ReadBinary(LPCTSTR name, std::vector<BYTE>& data) = 0;
    virtual BOOL ReadString(LPCTSTR name, std::string& value) = 0;
    virtual BOOL ReadDWORD(LPCTSTR name, DWORD& value) = 0;
    virtual BOOL ReadInt(LPCTSTR name, int& value) = 0;
    virtual BOOL WriteBinary(LPCTSTR name, const BYTE* data, UINT length) = 0;
    virtual BOOL WriteString(LPCTSTR name, LPCTSTR value) = 0;
    virtual BOOL WriteDWORD(LPCTSTR name, DWORD value) = 0;
    virtual BOOL WriteInt(LPCTSTR name, int value) = 0;

protected:
    CRegInterface() = default;
};
