#include "formulas/FormulaRecordIO.h"

#include "formulas/EncryptXOR.h"
#include "formulas/Formula.h"
#include "formulas/LzhufCoder.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

namespace FormulaRecordIO {

namespace {

template <class Convert>
std::string ConvertList(std::string_view list, Convert convert)
{
    std::string out;
    while (!list.empty()) {
        const size_t end = list.find(kFormulaListSeparator);
        out += convert(list.substr(0, end));
        if (end == std::string_view::npos)
            break;
        out += kFormulaListSeparator;
        list.remove_prefix(end + 1);
    }
    return out;
}

std::string UpToZero(const BYTE* data, size_t size)
{
    const auto* text = reinterpret_cast<const char*>(data);
    size_t n = 0;
    while (n < size && text[n] != '\0')
        ++n;
    return std::string(text, n);
}

}  // namespace

void ThrowDamaged(const CArchive& ar)
{
    throw CArchiveException(CArchiveException::genericException,
                            ar.GetFile() != nullptr ? ar.GetFile()->GetFilePath() : std::string());
}

void SerializeKindVersion(CArchive& ar, UINT version)
{
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}

std::string ListToCp950(std::string_view utf8List)
{
    return ConvertList(utf8List, [](std::string_view s) { return Utf8ToCp950(s); });
}

std::string ListToUtf8(std::string_view cp950List)
{
    return ConvertList(cp950List, [](std::string_view s) { return Cp950ToUtf8(s); });
}

void WriteCompressedText(CArchive& ar, std::string_view cp950, int mask, bool maskLength)
{
    if (cp950.empty()) {
        ar << 0;
        return;
    }
    const std::vector<BYTE> packed =
        CLzhufCoder::CompressBlock(reinterpret_cast<const BYTE*>(cp950.data()), cp950.size());
    const int length = static_cast<int>(packed.size());
    ar << (maskLength ? length ^ mask : length);
    ar.Write(packed.data(), static_cast<UINT>(packed.size()));
}

std::string ReadCompressedText(CArchive& ar, int mask, bool maskLength)
{
    int stored = 0;
    ar >> stored;
    if (stored == 0)
        return {};
    // Any non-zero length is unmasked, so that a record with a negative stamp reads back too.
    const int length = maskLength ? stored ^ mask : stored;
    const std::vector<BYTE> packed = ReadBlock(ar, length);
    std::vector<BYTE> text;
    if (!CLzhufCoder::DecompressBlock(packed.data(), packed.size(), kFormulaWorkBufferSize, text))
        ThrowDamaged(ar);
    return UpToZero(text.data(), text.size());
}

void WriteSource(CArchive& ar, std::string_view cp950, DWORD passwordHash)
{
    ar << static_cast<int>(cp950.size());
    if (cp950.empty())
        return;
    const auto* bytes = reinterpret_cast<const BYTE*>(cp950.data());
    if (passwordHash == 0) {
        ar.Write(bytes, static_cast<UINT>(cp950.size()));
        return;
    }
    CEncryptXOR scrambler;
    scrambler.SetKey(passwordHash);
    const std::vector<BYTE> scrambled = scrambler.Encrypt(bytes, cp950.size());
    ar.Write(scrambled.data(), static_cast<UINT>(scrambled.size()));
}

std::string ReadSource(CArchive& ar, DWORD passwordHash)
{
    int size = 0;
    ar >> size;
    std::vector<BYTE> bytes = ReadBlock(ar, size);
    if (passwordHash != 0) {
        CEncryptXOR scrambler;
        scrambler.SetKey(passwordHash);
        bytes = scrambler.Decrypt(bytes.data(), bytes.size());
    }
    return UpToZero(bytes.data(), bytes.size());
}

std::vector<BYTE> ReadBlock(CArchive& ar, int size)
{
    if (size < 0 || static_cast<size_t>(size) > kFormulaWorkBufferSize)
        ThrowDamaged(ar);
    std::vector<BYTE> block(static_cast<size_t>(size));
    if (size > 0)
        ar.Read(block.data(), static_cast<UINT>(size));
    return block;
}

void WriteIntBlock(CArchive& ar, const std::vector<int>& values)
{
    ar << static_cast<int>(values.size());
    for (int v : values)
        ar << v;
}

void ReadIntBlock(CArchive& ar, std::vector<int>& values)
{
    int count = 0;
    ar >> count;
    if (count < 0 || static_cast<size_t>(count) > kFormulaWorkBufferSize / sizeof(int))
        ThrowDamaged(ar);
    values.assign(static_cast<size_t>(count), 0);
    for (int& v : values)
        ar >> v;
}

BYTE CodeKey(std::string_view cp950Name, int tag2, int tag1, int version)
{
    BYTE key = cp950Name.empty() ? 0 : static_cast<BYTE>(cp950Name[0]);
    if (version > 261)
        key ^= static_cast<BYTE>(tag2);
    if (version > 262)
        key ^= static_cast<BYTE>(tag1);
    return key;
}

DWORD CodeChecksum(const std::vector<BYTE>& code)
{
    DWORD sum = 0;
    for (BYTE b : code)
        sum += static_cast<DWORD>(static_cast<int>(static_cast<signed char>(b)));
    return sum;
}

void WriteReferences(CArchive& ar, const std::vector<std::unique_ptr<tagREFRERNCE>>& refs)
{
    ar << static_cast<int>(refs.size());
    for (const auto& ref : refs)
        ar << ref->strFirst << ref->strSecond;
}

void ReadReferences(CArchive& ar, std::vector<std::unique_ptr<tagREFRERNCE>>& refs)
{
    int count = 0;
    ar >> count;
    if (count < 0)
        ThrowDamaged(ar);
    for (int i = 0; i < count; ++i) {
        auto ref = std::make_unique<tagREFRERNCE>();
        ar >> ref->strFirst >> ref->strSecond;
        refs.push_back(std::move(ref));
    }
}

void WriteLines(CArchive& ar, const std::vector<std::unique_ptr<CFormulaResultItem>>& lines)
{
    ar << static_cast<int>(lines.size());
    for (const auto& line : lines) {
        ar << line->m_strName << line->m_nLineStyle << static_cast<BYTE>(line->m_nLineAttr)
           << static_cast<BYTE>(line->m_nLineWidth) << static_cast<BYTE>(line->m_nLineAttr2) << line->m_crColor
           << line->m_nDrawFlag << line->m_dwExtra;
    }
}

void ReadLines(CArchive& ar, std::vector<std::unique_ptr<CFormulaResultItem>>& lines, bool withDrawFlags)
{
    int count = 0;
    ar >> count;
    if (count < 0)
        ThrowDamaged(ar);
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<CFormulaResultItem>();
        BYTE attr = 0, width = 0, attr2 = 0;
        ar >> line->m_strName >> line->m_nLineStyle >> attr >> width >> attr2 >> line->m_crColor;
        line->m_nLineAttr = static_cast<std::int8_t>(attr);
        line->m_nLineWidth = static_cast<std::int8_t>(width);
        line->m_nLineAttr2 = static_cast<std::int8_t>(attr2);
        if (line->m_crColor == 0)
            line->m_crColor = -1;
        if (withDrawFlags)
            ar >> line->m_nDrawFlag >> line->m_dwExtra;
        lines.push_back(std::move(line));
    }
}

}  // namespace FormulaRecordIO
