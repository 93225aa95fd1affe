/*
 * Fills a finance record from a company's text file by means of a template. Load keeps the
 * template's extraction lines; FindF10TextFile locates the company text and ReadCp950Lines turns
 * it into UTF-8 lines. Apply then pairs the two, handing one text line at a time to
 * MatchF10TemplateLine, which writes the numbers found.
 */
#include "datamanager/F10FinanceTemplate.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/NumberText.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"

namespace {

struct tagF10_PAIR {
    std::string key;
    int item = 0;
};

// The pairs of an extraction line, at most kMaxPairs; item numbers outside 1 to 56 are left out.
std::vector<tagF10_PAIR> SplitPairs(const std::string& line, int* skipped)
{
    std::vector<tagF10_PAIR> pairs;
    size_t at = 0;
    for (;;) {
        // A key is all text since the previous pair's closing star: "Sales*3*Cost*7*" gives Sales
        // with item 3 and Cost with item 7. A star without a partner ends the line.
        const size_t open = line.find('*', at);
        const size_t close = open == std::string::npos ? open : line.find('*', open + 1);
        if (close == std::string::npos) break;
        const int item = std::atoi(line.substr(open + 1, close - open - 1).c_str());
        // Text that is no number reads as 0 and is counted as skipped too.
        if (pairs.size() >= CF10FinanceTemplate::kMaxPairs || item < 1 || item >= kFinanceWords) {
            if (skipped) ++*skipped;
        } else {
            pairs.push_back({line.substr(at, open - at), item});
        }
        at = close + 1;
    }
    return pairs;
}

std::string Normalized(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::weakly_canonical(path, error);
    return (error ? path.lexically_normal() : absolute).generic_string();
}

bool IsInside(const std::string& folder, const std::string& root)
{
    const std::string inner = Normalized(folder), outer = Normalized(root);
    // The character after the root must be a separator, so root "/app" accepts "/app/f10" but not
    // "/app2". An empty root accepts nothing.
    return !outer.empty() && inner.compare(0, outer.size(), outer) == 0 &&
           (inner.size() == outer.size() || inner[outer.size()] == '/' || outer.back() == '/');
}

}  // namespace

int MatchF10TemplateLine(const std::string& textLine, const std::string& templateLine, tagFINANCE_DATA& record)
{
    int matched = 0;
    for (const tagF10_PAIR& pair : SplitPairs(templateLine, nullptr)) {
        const size_t found = textLine.find(pair.key);
        // Values written for earlier keys stay. Each key is searched from the start of the text
        // line, so the keys' order there does not matter.
        if (found == std::string::npos) break;
        const float value = ExtractNumber(textLine.substr(found + pair.key.size()), 0);
        // Item numbers count from 1, the array from 0: item 3 goes to fValue[2].
        if (std::fabs(value) > FLT_MIN) record.fValue[pair.item - 1] = value;
        matched = 1;
    }
    return matched;
}

bool ReadCp950Lines(const std::string& path, std::vector<std::string>& lines)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    lines.clear();
    size_t at = 0;
    // The bound includes the end, so a file ending in a line break yields one last empty line, and
    // so does an empty file.
    while (at <= bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Converted before any search for marks: in code page 950 the second byte of a character
        // can equal "{" or "}", in UTF-8 it cannot.
        lines.push_back(Cp950ToUtf8(line));
        at = end + 1;
    }
    return true;
}

bool CF10FinanceTemplate::Load(const std::string& path)
{
    std::vector<std::string> all;
    m_lines.clear();
    m_nSkipped = 0;
    if (!ReadCp950Lines(path, all)) return false;
    bool inComment = false;
    for (const std::string& line : all) {
        if (inComment) {
            inComment = line.find('}') == std::string::npos;
            continue;
        }
        // The whole line is dropped, including text before the brace; with both braces on it, the
        // comment ends there.
        if (line.find('{') != std::string::npos) {
            inComment = line.find('}') == std::string::npos;
            continue;
        }
        if (line.find('*') == std::string::npos) continue;
        // Called only for the count; the line is stored whole and split again when applied.
        SplitPairs(line, &m_nSkipped);
        m_lines.push_back(line);
    }
    if (m_nSkipped > 0)
        OutputDebugLine("F10FIT.TXT: " + std::to_string(m_nSkipped) + " pairs past the fifth or outside items 1 to 56 left out");
    return true;
}

void CF10FinanceTemplate::Apply(const std::vector<std::string>& textLines, tagFINANCE_DATA& record) const
{
    // The position never goes back. A template line that matches nowhere uses up the rest of the
    // text, so later lines find nothing; the template must follow the order of the company text.
    size_t next = 0;
    for (const std::string& templateLine : m_lines)
        while (next < textLines.size())
            if (MatchF10TemplateLine(textLines[next++], templateLine, record)) break;
}

std::string FindF10TextFile(const CStkMarket& market, const CStk& stk, const std::string& installFolder)
{
    // The code becomes part of a path, so it is checked before any path is built.
    if (!IsValidFileName(stk.GetCode().c_str())) return {};
    const std::string folder = market.GetF10Folder();
    if (!IsInside(folder, MapPath(installFolder))) return {};
    for (const std::string& name : {stk.GetCode(), market.GetMarketCode() + stk.GetCode()}) {
        const std::string path = MapPath(folder + "/" + name + ".txt");
        if (CFile::Exists(path)) return path;
    }
    return {};
}
