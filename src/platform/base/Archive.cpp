/*
 * Moves numbers, strings and object graphs between memory and a CFile through one buffer, in a
 * tagged binary format. Typed writes pass through Put to WriteRaw, and typed reads through Get and
 * Read to ReadSome, so mode checks and buffering sit in a few places. Strings carry a length
 * prefix that widens as needed. Objects and classes share one running index, which WriteObject and
 * ReadObject must advance in the same order, or later references point at the wrong entry. After
 * Close or Abort the archive has no file, and further reads or writes throw.
 */
#include "platform/base/Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/base/CodePage.h"

static_assert(std::endian::native == std::endian::little, "the archive copies numbers as they lie in memory");

namespace {

// String length prefixes.
constexpr BYTE kByteLengthEscape = 0xFF;
// Takes the place of a 16-bit length, so the longest length that form can hold is 0xFFFD.
constexpr WORD kUnicodeMarker = 0xFFFE;
constexpr WORD kWordLengthEscape = 0xFFFF;
constexpr DWORD kDwordLengthEscape = 0xFFFFFFFF;

// Object and class tags.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
// Announces a 32-bit tag, so 16-bit references end at index 0x7FFE.
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
constexpr WORD kMaxClassNameLength = 64;

// Strings are read in pieces, so a damaged length cannot ask for memory the data does not hold.
constexpr size_t kStringChunk = 65536;

// Appends one code point as one to four bytes: U+4E2D takes the three-byte branch and becomes E4
// B8 AD.
void AppendUtf8(std::string& out, DWORD cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// UTF-16LE bytes of the Unicode string form; an unpaired surrogate becomes '?'.
std::string Utf16LeToUtf8(const std::string& bytes)
{
    std::string out;
    const size_t units = bytes.size() / 2;
    auto unitAt = [&](size_t i) {
        return static_cast<WORD>(static_cast<BYTE>(bytes[2 * i]) | (static_cast<BYTE>(bytes[2 * i + 1]) << 8));
    };
    for (size_t i = 0; i < units; ++i) {
        const WORD u = unitAt(i);
        // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600, and the extra ++i steps over the low half. A lone half
        // uses up one unit, so the unit after it is still judged on its own.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) < 0xE000) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            out += '?';
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace

// A null file is accepted here and reported on first use. The buffer has at least 128 bytes
// whatever size is asked for, and the name is fetched once, while the file is known to be there.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile),
      m_bLoading((nMode & load) != 0),
      m_bNoFlushOnDelete((nMode & bNoFlushOnDelete) != 0),
      m_strFileName(pFile ? pFile->GetFilePath() : std::string()),
      m_buffer(static_cast<size_t>(std::max(nBufSize, 128)))
{
}

CArchive::~CArchive()
{
    // With bNoFlushOnDelete nothing is settled for either mode: buffered output is dropped, and a
    // loading file stays where the read-ahead left it.
    if (!m_pFile || m_bNoFlushOnDelete) return;
    try {
        Close();
    } catch (...) {
        // A destructor cannot report it; callers who care call Close themselves.
    }
}

void CArchive::Throw(int cause) const
{
    throw CArchiveException(cause, m_strFileName);
}

void CArchive::CheckStoring() const
{
    // The file is tested before the mode, so a closed archive reports genericException whichever
    // way it was opened.
    if (!m_pFile) Throw(CArchiveException::genericException);
    if (m_bLoading) Throw(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const
{
    if (!m_pFile) Throw(CArchiveException::genericException);
    if (!m_bLoading) Throw(CArchiveException::writeOnly);
}

// ---- raw bytes

UINT CArchive::ReadSome(void* buffer, UINT count)
{
    CheckLoading();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_nCur == m_nEnd) {
            const UINT left = count - done;
            // With the buffer empty, a rest at least as large as the buffer is read straight into
            // the caller's memory. With a 4096-byte buffer holding 10 bytes, a request for 5000
            // copies the 10 and reads 4990 directly. A short read just loops again; a read of zero
            // bytes is what ends the data.
            if (left >= m_buffer.size()) {
                const UINT n = m_pFile->Read(out + done, left);
                done += n;
                if (n == 0) break;
                continue;
            }
            m_nCur = 0;
            m_nEnd = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_nEnd == 0) break;
        }
        const size_t n = std::min<size_t>(count - done, m_nEnd - m_nCur);
        std::memcpy(out + done, m_buffer.data() + m_nCur, n);
        m_nCur += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

UINT CArchive::Read(void* buffer, UINT count)
{
    // The bytes that were there have been consumed and copied by the time this throws, so the
    // caller's buffer may be partly filled.
    if (ReadSome(buffer, count) != count) Throw(CArchiveException::endOfFile);
    return count;
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    WriteRaw(buffer, count);
}

void CArchive::WriteRaw(const void* data, size_t count)
{
    const auto* in = static_cast<const BYTE*>(data);
    while (count > 0) {
        // A full buffer is written out when the next byte arrives, not when it fills, so Flush or
        // Close is needed for the tail.
        if (m_nCur == m_buffer.size()) WriteBuffer();
        // Large data skips the buffer only when nothing is waiting in it, which keeps the bytes in
        // order. With 4000 of 4096 bytes used, a write of 10000 first fills the last 96, flushes,
        // then writes 9904 directly. The cap keeps each piece within a UINT.
        if (m_nCur == 0 && count >= m_buffer.size()) {
            const auto n = static_cast<UINT>(std::min<size_t>(count, 0x40000000));
            m_pFile->Write(in, n);
            in += n;
            count -= n;
            continue;
        }
        const size_t n = std::min(count, m_buffer.size() - m_nCur);
        std::memcpy(m_buffer.data() + m_nCur, in, n);
        m_nCur += n;
        in += n;
        count -= n;
    }
}

void CArchive::WriteBuffer()
{
    if (m_nCur > 0) m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_nCur));
    m_nCur = 0;
}

void CArchive::Flush()
{
    if (!m_pFile) return;
    if (!m_bLoading) {
        WriteBuffer();
        return;
    }
    // Give back what was read ahead, so the file stands where the archive's reading stopped.
    if (m_nEnd > m_nCur) m_pFile->Seek(-static_cast<LONGLONG>(m_nEnd - m_nCur), CFile::current);
    m_nCur = m_nEnd = 0;
}

void CArchive::Close()
{
    // The file is let go only after Flush returns, so a failed write leaves the archive attached.
    // A second Close does nothing, because Flush returns at once without a file. The CFile itself
    // is neither closed nor deleted.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_nCur = m_nEnd = 0;
}

// ---- numbers

template <class T>
CArchive& CArchive::Put(T v)
{
    // The value goes out as its raw bytes, so the type T picked by the caller is the stored width;
    // the casts at the call sites are part of the format.
    CheckStoring();
    WriteRaw(&v, sizeof v);
    return *this;
}

template <class T>
CArchive& CArchive::Get(T& v)
{
    Read(&v, sizeof v);
    return *this;
}

CArchive& CArchive::operator<<(BYTE v) { return Put(v); }
CArchive& CArchive::operator<<(char v) { return Put(v); }
CArchive& CArchive::operator<<(WORD v) { return Put(v); }
CArchive& CArchive::operator<<(short v) { return Put(v); }
CArchive& CArchive::operator<<(int v) { return Put(v); }
CArchive& CArchive::operator<<(unsigned v) { return Put(v); }
CArchive& CArchive::operator<<(LONGLONG v) { return Put(v); }
CArchive& CArchive::operator<<(ULONGLONG v) { return Put(v); }
CArchive& CArchive::operator<<(float v) { return Put(v); }
CArchive& CArchive::operator<<(double v) { return Put(v); }
CArchive& CArchive::operator<<(bool v) { return Put<BOOL>(v ? TRUE : FALSE); }

CArchive& CArchive::operator>>(BYTE& v) { return Get(v); }
CArchive& CArchive::operator>>(char& v) { return Get(v); }
CArchive& CArchive::operator>>(WORD& v) { return Get(v); }
CArchive& CArchive::operator>>(short& v) { return Get(v); }
CArchive& CArchive::operator>>(int& v) { return Get(v); }
CArchive& CArchive::operator>>(unsigned& v) { return Get(v); }
CArchive& CArchive::operator>>(LONGLONG& v) { return Get(v); }
CArchive& CArchive::operator>>(ULONGLONG& v) { return Get(v); }
CArchive& CArchive::operator>>(float& v) { return Get(v); }
CArchive& CArchive::operator>>(double& v) { return Get(v); }

CArchive& CArchive::operator>>(bool& v)
{
    BOOL b = FALSE;
    Get(b);
    v = b != FALSE;
    return *this;
}

// ---- strings

void CArchive::WriteStringBytes(std::string_view cp950)
{
    // Picks the shortest prefix: 254 bytes give FE, 300 give FF 2C 01, and 65534 already needs the
    // 32-bit form, FF FF FF FE FF 00 00, because 0xFFFE as a word means Unicode.
    CheckStoring();
    const size_t n = cp950.size();
    if (n < kByteLengthEscape) {
        Put(static_cast<BYTE>(n));
    } else if (n < kUnicodeMarker) {
        Put(kByteLengthEscape);
        Put(static_cast<WORD>(n));
    } else {
        Put(kByteLengthEscape);
        Put(kWordLengthEscape);
        if (n < kDwordLengthEscape) {
            Put(static_cast<DWORD>(n));
        } else {
            Put(kDwordLengthEscape);
            Put(static_cast<ULONGLONG>(n));
        }
    }
    WriteRaw(cp950.data(), n);
}

ULONGLONG CArchive::ReadStringLength(bool& unicode)
{
    unicode = false;
    BYTE b = 0;
    Get(b);
    if (b < kByteLengthEscape) return b;
    WORD w = 0;
    Get(w);
    // After the marker the length starts over from its one-byte form: FF FE FF 03 means three
    // UTF-16 units. A second marker is refused.
    if (w == kUnicodeMarker) {
        unicode = true;
        Get(b);
        if (b < kByteLengthEscape) return b;
        Get(w);
        if (w == kUnicodeMarker) Throw(CArchiveException::badIndex);
    }
    if (w < kWordLengthEscape) return w;
    DWORD d = 0;
    Get(d);
    if (d < kDwordLengthEscape) return d;
    ULONGLONG q = 0;
    Get(q);
    return q;
}

std::string CArchive::ReadStringForm(bool& unicode)
{
    ULONGLONG left = ReadStringLength(unicode);
    if (unicode) {
        // A Unicode length counts two-byte units, so it is doubled to bytes, and one that would
        // overflow 64 bits is rejected first.
        if (left > (~0ULL) / 2) Throw(CArchiveException::badIndex);
        left *= 2;
    }
    std::string bytes;
    while (left > 0) {
        // Memory grows by at most 64 KB before the data for it has been read, so an overlong
        // length ends in endOfFile at the first missing piece.
        const size_t n = static_cast<size_t>(std::min<ULONGLONG>(left, kStringChunk));
        const size_t at = bytes.size();
        bytes.resize(at + n);
        Read(bytes.data() + at, static_cast<UINT>(n));
        left -= n;
    }
    return bytes;
}

std::string CArchive::ReadStringBytes()
{
    bool unicode = false;
    std::string bytes = ReadStringForm(unicode);
    return unicode ? Utf8ToCp950(Utf16LeToUtf8(bytes)) : bytes;
}

CArchive& CArchive::operator<<(const std::string& s)
{
    bool lossy = false;
    const std::string bytes = Utf8ToCp950(s, &lossy);
    if (lossy) ++m_nLossyTexts;
    WriteStringBytes(bytes);
    return *this;
}

CArchive& CArchive::operator<<(const char* s)
{
    // A null pointer is stored as an empty string and reads back as one.
    return *this << std::string(s ? s : "");
}

CArchive& CArchive::operator>>(std::string& s)
{
    bool unicode = false;
    const std::string bytes = ReadStringForm(unicode);
    // Assigned after the whole string has been read, so s keeps its old value if reading throws.
    s = unicode ? Utf16LeToUtf8(bytes) : Cp950ToUtf8(bytes);
    return *this;
}

// ---- objects

void CArchive::WriteClassTag(const CRuntimeClass* pClass)
{
    if (!pClass->IsSerializable()) Throw(CArchiveException::badClass);
    // Classes and objects are keyed by address in the same map. The first object of a class takes
    // index 1 for the class and 2 for itself; the next object of that class is written as tag
    // 0x8001 and takes 3.
    const auto it = m_storeMap.find(pClass);
    if (it != m_storeMap.end()) {
        if (it->second < kBigObjectTag) {
            Put(static_cast<WORD>(kClassTag | it->second));
        } else {
            Put(kBigObjectTag);
            Put(static_cast<DWORD>(kBigClassTag | it->second));
        }
        return;
    }
    const auto nameLength = static_cast<WORD>(std::strlen(pClass->m_lpszClassName));
    Put(kNewClassTag);
    Put(static_cast<WORD>(pClass->m_wSchema));
    Put(nameLength);
    WriteRaw(pClass->m_lpszClassName, nameLength);
    const auto index = static_cast<DWORD>(m_storeMap.size() + 1);
    m_storeMap.emplace(pClass, index);
}

void CArchive::WriteObject(const CObject* pObj)
{
    CheckStoring();
    if (!pObj) {
        Put(kNullTag);
        return;
    }
    const auto it = m_storeMap.find(pObj);
    if (it != m_storeMap.end()) {
        if (it->second < kBigObjectTag) {
            Put(static_cast<WORD>(it->second));
        } else {
            Put(kBigObjectTag);
            Put(it->second);
        }
        return;
    }
    // The class must take its index before the object does, as ReadObject adds them in that order.
    WriteClassTag(pObj->GetRuntimeClass());
    const auto index = static_cast<DWORD>(m_storeMap.size() + 1);
    // Registered before Serialize, so an object that leads back to itself is written as a
    // reference instead of recursing without end.
    m_storeMap.emplace(pObj, index);
    const_cast<CObject*>(pObj)->Serialize(*this);
}

// The tag with the class bit moved to bit 31, as the big form stores it.
DWORD CArchive::ReadTag(WORD& rawTag)
{
    Get(rawTag);
    if (rawTag == kBigObjectTag) {
        DWORD big = 0;
        Get(big);
        return big;
    }
    // 0x8001 becomes 0x80000001 and 0x0002 stays 2. The new-class tag 0xFFFF would come out as
    // 0x80007FFF, a plausible class reference, which is why the raw tag is returned too.
    return (static_cast<DWORD>(rawTag & kClassTag) << 16) | (rawTag & ~kClassTag);
}

const CArchive::LoadEntry& CArchive::LoadedAt(DWORD index, bool wantClass) const
{
    if (index == 0 || index >= m_loadArray.size()) Throw(CArchiveException::badIndex);
    const LoadEntry& entry = m_loadArray[index];
    // An index of the wrong kind is refused, as is an object whose loading failed and whose slot
    // was cleared.
    if (wantClass ? !entry.pClass : !entry.pObject) Throw(CArchiveException::badIndex);
    return entry;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    CheckLoading();
    // Fills the null slot, so that the array's size is the next index, matching the size() + 1
    // used when storing.
    if (m_loadArray.empty()) m_loadArray.push_back({nullptr, nullptr, kNoSchema});

    WORD rawTag = 0;
    const DWORD tag = ReadTag(rawTag);
    const CRuntimeClass* pClass = nullptr;
    UINT schema = kNoSchema;
    // Must come before the class-bit test, since 0xFFFF has that bit set as well.
    if (rawTag == kNewClassTag) {
        WORD storedSchema = 0;
        WORD nameLength = 0;
        Get(storedSchema);
        Get(nameLength);
        if (nameLength >= kMaxClassNameLength) Throw(CArchiveException::badClass);
        std::string name(nameLength, '\0');
        Read(name.data(), nameLength);
        pClass = CRuntimeClass::FromName(name);
        if (!pClass || !pClass->IsSerializable()) Throw(CArchiveException::badClass);
        if (pClass->m_wSchema != storedSchema) Throw(CArchiveException::badSchema);
        schema = storedSchema;
        m_loadArray.push_back({pClass, nullptr, schema});
    } else if (tag & kBigClassTag) {
        // Pointer and schema are copied out because a later push_back may move the entries.
        const LoadEntry& entry = LoadedAt(tag & ~kBigClassTag, true);
        pClass = entry.pClass;
        schema = entry.schema;
    } else if (tag == kNullTag) {
        return nullptr;
    } else {
        // In a cyclic graph this object may still be inside its own Serialize, with members not
        // yet loaded.
        CObject* pObj = LoadedAt(tag, false).pObject;
        if (pClassRefRequested && !pObj->IsKindOf(pClassRefRequested)) Throw(CArchiveException::badClass);
        return pObj;
    }

    if (pClassRefRequested && !pClass->IsDerivedFrom(pClassRefRequested)) Throw(CArchiveException::badClass);
    CObject* pObj = pClass->CreateObject();
    if (!pObj) Throw(CArchiveException::badClass);
    const size_t slot = m_loadArray.size();
    // Added before Serialize so that references back to this object resolve and nested objects get
    // the same indexes as when stored.
    m_loadArray.push_back({nullptr, pObj, schema});
    // A nested ReadObject overwrites this, so Serialize has to call GetObjectSchema before it
    // reads any child object.
    m_nObjectSchema = schema;
    try {
        pObj->Serialize(*this);
    } catch (...) {
        // Found by index, since nested reads may have moved the array. Clearing it keeps the
        // deleted object from being handed out by a later reference.
        m_loadArray[slot].pObject = nullptr;
        delete pObj;
        throw;
    }
    return pObj;
}

UINT CArchive::GetObjectSchema()
{
    // Reading the schema clears it: a second call within the same Serialize gets kNoSchema.
    const UINT schema = m_nObjectSchema;
    m_nObjectSchema = kNoSchema;
    return schema;
}
