// CBCGPRegImpl: the settings tree in the current user's registry store. Open and CreateKey work
// from the current key (Reset goes back to the top); Open never creates. DeleteKey takes its
// path from the top. Close flushes the store. The store must outlive the object; the object is
// not thread-safe (the store is).
#pragma once

#include "foundation/RegInterface.h"

class CRegistryStore;

class CBCGPRegImpl : public CRegInterface {
    DECLARE_DYNAMIC(CBCGPRegImpl)
public:
    CBCGPRegImpl();  // on CRegistryStore::CurrentUser()
    explicit CBCGPRegImpl(CRegistryStore& store);
    ~CBCGPRegImpl() override;  // closes
    CBCGPRegImpl(const CBCGPRegImpl&) = delete;
    CBCGPRegImpl& operator=(const CBCGPRegImpl&) = delete;

    void Reset() override;
    BOOL Open(LPCTSTR path, BOOL create) override;
    void Close() override;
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

    // The current key's path from the top ("" at the top).
    const std::string& CurrentKey() const { return m_current; }

private:
    using Enumerator = bool (CRegistryStore::*)(const std::string&, std::vector<std::string>&) const;

    std::string Below(LPCTSTR path) const;
    BOOL AppendNames(Enumerator enumerate, std::vector<std::string>& names) const;

    CRegistryStore& m_store;
    std::string m_current;
};
