#include "platform/base/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

const char* IconvName(UINT codePage)
{
    switch (codePage) {
    case CP_ACP:
    case 950: return "CP950";  // glibc's CP950 holds the Windows extensions (F9D6..F9FE, the euro)
    case 936: return "CP936";
    case CP_UTF8: return "UTF-8";
    default: return nullptr;
    }
}

UINT Canonical(UINT codePage)
{
    return codePage == CP_ACP ? kAnsiCodePage : codePage;
}

// iconv descriptors are not thread-safe: each thread keeps its own, opened on first use.
class ConverterCache {
public:
    ~ConverterCache()
    {
        for (const Entry& e : m_entries) iconv_close(e.cd);
    }

    iconv_t Get(UINT from, UINT to)
    {
        for (const Entry& e : m_entries) {
            if (e.from == from && e.to == to) return e.cd;
        }
        const iconv_t cd = iconv_open(IconvName(to), IconvName(from));
        if (cd != reinterpret_cast<iconv_t>(-1)) m_entries.push_back({from, to, cd});
        return cd;
    }

private:
    struct Entry {
        UINT from;
        UINT to;
        iconv_t cd;
    };
    std::vector<Entry> m_entries;
};

iconv_t Converter(UINT from, UINT to)
{
    thread_local ConverterCache cache;
    return cache.Get(from, to);
}

size_t Utf8SequenceLength(const char* p, size_t left)
{
    const auto b = static_cast<BYTE>(*p);
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (n > left) return 1;
    for (size_t i = 1; i < n; ++i) {
        if ((static_cast<BYTE>(p[i]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

// Bytes of one character that iconv refused, so that the rest converts on.
size_t BadCharacterLength(UINT from, const char* p, size_t left)
{
    if (from == CP_UTF8) return Utf8SequenceLength(p, left);
    const auto lead = static_cast<BYTE>(p[0]);
    if (left < 2 || lead < 0x81 || lead > 0xFE) return 1;
    const auto trail = static_cast<BYTE>(p[1]);
    const bool validTrail = from == 936 ? (trail >= 0x40 && trail <= 0xFE && trail != 0x7F)
                                        : ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
    return validTrail ? 2 : 1;
}

std::string Convert(std::string_view text, UINT from, UINT to, bool* lossy)
{
    const iconv_t cd = Converter(from, to);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (lossy) *lossy = true;
        return {};
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(text.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    size_t used = 0;
    while (inLeft > 0) {
        char* dst = out.data() + used;
        size_t outLeft = out.size() - used;
        const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
        used = out.size() - outLeft;
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // A character the target lacks, a malformed sequence, or one cut off at the end.
        if (lossy) *lossy = true;
        const size_t skip = errno == EINVAL ? inLeft : BadCharacterLength(from, in, inLeft);
        in += skip;
        inLeft -= skip;
        if (used == out.size()) out.resize(out.size() * 2);
        out[used++] = '?';
    }
    out.resize(used);
    return out;
}

}  // namespace

UINT GetACP()
{
    return kAnsiCodePage;
}

std::string ConvertCodePage(std::string_view text, UINT fromCodePage, UINT toCodePage, bool* lossy)
{
    const UINT from = Canonical(fromCodePage);
    const UINT to = Canonical(toCodePage);
    if (!IconvName(from) || !IconvName(to)) {
        if (lossy) *lossy = true;
        return {};
    }
    if (text.empty()) return {};
    // The code pages all keep ASCII as it is: codes and numbers need no converter.
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<BYTE>(c) < 0x80; });
    if (from == to || ascii) return std::string(text);
    return Convert(text, from, to, lossy);
}

std::string Utf8ToCp950(std::string_view utf8, bool* lossy)
{
    return ConvertCodePage(utf8, CP_UTF8, 950, lossy);
}

std::string Cp950ToUtf8(std::string_view cp950, bool* lossy)
{
    return ConvertCodePage(cp950, 950, CP_UTF8, lossy);
}

std::string Utf8ToCp936(std::string_view utf8, bool* lossy)
{
    return ConvertCodePage(utf8, CP_UTF8, 936, lossy);
}

std::string Cp936ToUtf8(std::string_view cp936, bool* lossy)
{
    return ConvertCodePage(cp936, 936, CP_UTF8, lossy);
}

size_t Cp950Length(std::string_view utf8)
{
    return Utf8ToCp950(utf8).size();
}

std::string CutToCp950Length(std::string_view utf8, size_t maxBytes)
{
    if (Cp950Length(utf8) <= maxBytes) return std::string(utf8);
    size_t pos = 0;
    size_t bytes = 0;
    while (pos < utf8.size()) {
        const size_t n = Utf8SequenceLength(utf8.data() + pos, utf8.size() - pos);
        const size_t width = n == 1 ? 1 : Cp950Length(utf8.substr(pos, n));
        if (bytes + width > maxBytes) break;
        bytes += width;
        pos += n;
    }
    return std::string(utf8.substr(0, pos));
}

void WriteCp950Field(char* field, size_t fieldSize, std::string_view utf8, bool* lossy)
{
    if (fieldSize == 0) return;
    const std::string bytes = Utf8ToCp950(CutToCp950Length(utf8, fieldSize - 1), lossy);
    std::memset(field, 0, fieldSize);
    std::memcpy(field, bytes.data(), bytes.size());
}

std::string ReadCp950Field(const char* field, size_t fieldSize, bool* lossy)
{
    return Cp950ToUtf8(std::string_view(field, strnlen(field, fieldSize)), lossy);
}
