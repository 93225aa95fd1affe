/*
 * Converts text with Unicode as the middle form: the code page functions handle the bytes, ICU
 * transliterators map between the scripts, and ICU strings handle wide text. Big5ToGb maps first
 * and encodes afterwards, while GbToBig5 decodes first and then maps, because the mapping works on
 * Unicode text. Despite their names, neither takes or returns code page 950 bytes.
 */
#include "foundation/CodeConvert.h"

#include <memory>

#include <unicode/translit.h>
#include <unicode/unistr.h>

// The wide conversions below reinterpret wchar_t data as UChar32, which fails where wchar_t has 16
// bits, as on Windows.
static_assert(sizeof(wchar_t) == sizeof(UChar32), "wide strings hold UTF-32");

namespace {

// ICU transliterators are not meant for sharing between threads: each thread builds its own.
const icu::Transliterator* GetTransliterator(const char* id, std::unique_ptr<icu::Transliterator>& slot)
{
    // A failed creation leaves the slot empty, so the next call on this thread tries again.
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(icu::Transliterator::createInstance(icu::UnicodeString(id), UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            slot.reset();
    }
    return slot.get();
}

// Without the ICU data the text is returned unmapped.
std::string Transliterate(const std::string& utf8, const icu::Transliterator* mapping)
{
    if (!mapping)
        return utf8;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    mapping->transliterate(text);
    std::string result;
    text.toUTF8String(result);
    return result;
}

// UTF-16LE after its byte-order mark.
bool Utf16ToUtf8(const std::string& bytes, std::string& text)
{
    if (bytes.size() % 2 != 0)
        return false;
    std::wstring wide;
    // Starts at 2 to pass over the byte-order mark.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // The unsigned casts stop bytes above 127 from being sign-extended into the upper bits.
        const unsigned unit = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const unsigned low = static_cast<unsigned char>(bytes[i + 2]) | static_cast<unsigned char>(bytes[i + 3]) << 8;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of 2
                // then passes over the low half.
                wide += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Only the unpaired unit is replaced; the one after it is read afresh in the next round.
        wide += static_cast<wchar_t>(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
    text = WideToMultiByte(wide);
    return true;
}

}  // namespace

std::string Big5ToGb(const std::string& text)
{
    thread_local std::unique_ptr<icu::Transliterator> toSimplified;
    return Utf8ToCp936(Transliterate(text, GetTransliterator("Traditional-Simplified", toSimplified)));
}

std::string GbToBig5(const std::string& gbText)
{
    thread_local std::unique_ptr<icu::Transliterator> toTraditional;
    return Transliterate(Cp936ToUtf8(gbText), GetTransliterator("Simplified-Traditional", toTraditional));
}

std::string WideToMultiByte(const std::wstring& wide)
{
    std::string result;
    icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(wide.data()),
                                  static_cast<int32_t>(wide.size()))
        .toUTF8String(result);
    return result;
}

std::wstring MultiByteToWide(const std::string& text)
{
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // One wide character per code point is exactly the room toUTF32 needs; the missing space for a
    // terminator is only a warning in ICU, not a failure.
    std::wstring result(static_cast<size_t>(unicode.countChar32()), L'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unicode.toUTF32(reinterpret_cast<UChar32*>(result.data()),
                                           static_cast<int32_t>(result.size()), status);
    result.resize(U_FAILURE(status) ? 0 : static_cast<size_t>(length));
    return result;
}

bool TextFileToUtf8(const std::string& bytes, std::string& text)
{
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16ToUtf8(bytes, text);
    // UTF-8 is recognised by its mark alone; without one, the bytes are read as code page 950.
    text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : Cp950ToUtf8(bytes);
    return true;
}
