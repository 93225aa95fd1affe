// CArchive: the framework's binary archive over a CFile, storing or loading through a buffer.
// Numbers are little-endian; bool is stored as a 4-byte BOOL; std::string (UTF-8 inside) is
// stored in the length-prefixed code page 950 form (characters 950 lacks become '?').
// Errors raise CArchiveException (or the file's CFileException). The file must outlive the
// archive and must not be used directly while the archive is open. Not thread-safe; no copies.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/ArchiveException.h"
#include "platform/base/File.h"

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };
    static constexpr int kDefaultBufferSize = 4096;

    CArchive(CFile* pFile, UINT nMode, int nBufSize = kDefaultBufferSize);
    ~CArchive();  // a storing archive is flushed unless bNoFlushOnDelete; never throws
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_bLoading; }
    bool IsStoring() const { return !m_bLoading; }
    CFile* GetFile() const { return m_pFile; }

    // Reads exactly count bytes; fewer left raises endOfFile.
    UINT Read(void* buffer, UINT count);
    // Reads up to count bytes; fewer only at the end of the data.
    UINT ReadSome(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);

    void Flush();  // writes the buffer out (storing) or drops what is buffered (loading)
    void Close();  // flushes a storing archive and detaches from the file
    void Abort();  // detaches without writing anything more

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(char v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(short v);
    CArchive& operator<<(int v);        // also LONG, BOOL
    CArchive& operator<<(unsigned v);   // also DWORD, UINT
    CArchive& operator<<(LONGLONG v);
    CArchive& operator<<(ULONGLONG v);
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);
    CArchive& operator<<(bool v);       // as a 4-byte BOOL
    CArchive& operator<<(const std::string& s);
    CArchive& operator<<(const char* s);
    CArchive& operator<<(const void*) = delete;  // objects go through WriteObject

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(char& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(short& v);
    CArchive& operator>>(int& v);
    CArchive& operator>>(unsigned& v);
    CArchive& operator>>(LONGLONG& v);
    CArchive& operator>>(ULONGLONG& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(bool& v);      // any nonzero BOOL is true
    CArchive& operator>>(std::string& s);

    // The string form alone: a CP950 byte string, written and read without conversion.
    void WriteStringBytes(std::string_view cp950);
    std::string ReadStringBytes();

    // An object with its class tag (null allowed; an object written twice is stored once).
    void WriteObject(const CObject* pObj);
    // A new object (owned by the caller) or null; a reference to an object read before gives
    // that same pointer again. pClassRefRequested, when given, must be a base of the stored
    // class, else badClass.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    // The schema of the class being read by ReadObject (inside the object's Serialize).
    UINT GetObjectSchema();

    // How many strings stored so far lost characters that 950 lacks.
    int GetLossyTextCount() const { return m_nLossyTexts; }

private:
    struct LoadEntry {
        const CRuntimeClass* pClass;  // set for a class entry
        CObject* pObject;             // set for an object entry
        UINT schema;
    };

    void WriteRaw(const void* data, size_t count);
    void WriteBuffer();
    template <class T> CArchive& Put(T v);
    template <class T> CArchive& Get(T& v);
    ULONGLONG ReadStringLength(bool& unicode);
    std::string ReadStringForm(bool& unicode);
    void WriteClassTag(const CRuntimeClass* pClass);
    DWORD ReadTag(WORD& rawTag);
    const LoadEntry& LoadedAt(DWORD index, bool wantClass) const;
    [[noreturn]] void Throw(int cause) const;
    void CheckStoring() const;
    void CheckLoading() const;

    CFile* m_pFile;
    bool m_bLoading;
    bool m_bNoFlushOnDelete;
    std::string m_strFileName;  // for the exceptions, still known after Close
    std::vector<BYTE> m_buffer;
    size_t m_nCur = 0;   // next byte to read or write in m_buffer
    size_t m_nEnd = 0;   // loading: bytes valid in m_buffer
    int m_nLossyTexts = 0;

    // Class and object references: index 0 is null, the others count up as items appear.
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<LoadEntry> m_loadArray;
    UINT m_nObjectSchema = kNoSchema;
};
