#include "app/ClipboardStkFinder.h"

#include <unordered_map>
#include <unordered_set>

#include "BaseObject/Stk.h"
#include "platform/base/CodePage.h"

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000
constexpr std::string_view kFullWidthG = "\xEF\xBC\xA7";        // U+FF27
constexpr size_t kMinCodeChars = 4;
constexpr size_t kMinNameBytes = 4;

void AppendNormalised(std::string& out, std::string_view text, bool readFullWidthG)
{
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.front() == ' ') {
            ++i;
        } else if (rest.starts_with(kIdeographicSpace)) {
            i += kIdeographicSpace.size();
        } else if (readFullWidthG && rest.starts_with(kFullWidthG)) {
            out += 'G';  // its trailing space would go with the other spaces
            i += kFullWidthG.size();
        } else {
            out += rest.front();
            ++i;
        }
    }
}

// "Does the text contain this?" for many short needles: the text's windows of each needle length
// are hashed once, so a lookup no longer scans the text (a copied table against 20,000 codes).
class CTextWindows {
public:
    explicit CTextWindows(std::string_view text) : m_text(text) {}
    bool Contains(std::string_view needle)
    {
        if (needle.empty() || needle.size() > m_text.size()) return needle.empty();
        auto [it, made] = m_windows.try_emplace(needle.size());
        if (made) {
            it->second.reserve(m_text.size());
            for (size_t i = 0; i + needle.size() <= m_text.size(); ++i) it->second.insert(m_text.substr(i, needle.size()));
        }
        return it->second.contains(needle);
    }

private:
    std::string_view m_text;
    std::unordered_map<size_t, std::unordered_set<std::string_view>> m_windows;
};

bool HasSpaces(std::string_view name) { return name.find(' ') != name.npos || name.find(kIdeographicSpace) != name.npos; }

void FindCodes(std::string_view text, const StkArray& stks, StkArray& found)
{
    // Without a separator in the text a bare code counts; with one only "(code)" does.
    const bool bracketedOnly = text.find_first_of("-/") != text.npos;
    CTextWindows windows(text);
    std::string bracketed;
    for (const StkHandle& stk : stks) {
        const std::string& code = stk->GetCode();
        if (code.size() < kMinCodeChars) continue;
        if (!bracketedOnly) {
            if (windows.Contains(code)) found.push_back(stk);
            continue;
        }
        bracketed.assign(1, '(').append(code).append(1, ')');
        if (windows.Contains(bracketed)) found.push_back(stk);
    }
}

void FindNames(std::string_view text, const StkArray& stks, StkArray& found)
{
    const std::string normalised = CClipboardStkFinder::NormaliseForNames(text);
    CTextWindows windows(normalised);
    std::string stripped;
    for (const StkHandle& stk : stks) {
        const std::string& name = stk->GetName();
        if (Cp950Length(name) < kMinNameBytes) continue;
        std::string_view wanted = name;
        if (HasSpaces(name)) {
            stripped.clear();
            AppendNormalised(stripped, name, false);
            wanted = stripped;
        }
        if (!wanted.empty() && windows.Contains(wanted)) found.push_back(stk);
    }
}

}  // namespace

StkArray CClipboardStkFinder::Find(std::string_view text, const StkArray& stks, bool byCode, bool byName)
{
    StkArray found;
    if (text.empty() || Utf16Units(text) >= kMaxTextUnits) return found;
    if (byCode) FindCodes(text, stks, found);
    if (byName) FindNames(text, stks, found);
    return found;
}

size_t CClipboardStkFinder::Utf16Units(std::string_view utf8)
{
    size_t units = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) ++units;  // a character starts
        if (b >= 0xF0) ++units;            // beyond the basic plane: a surrogate pair
    }
    return units;
}

std::string CClipboardStkFinder::NormaliseForNames(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    AppendNormalised(out, utf8, true);
    return out;
}
