// CF10FinanceTemplate: the template System\F10FIT.TXT that says where a company text holds the
// finance values: extraction lines of up to five pairs "key*item*", applied in file order while
// the company text is read forward, one company-text line serving at most one extraction line.
// Comments run from a line with "{" to the next line with "}"; lines without "*" are ignored.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/FinanceData.h"

class CStk;
class CStkMarket;

// Writes the number after each key of the template line into the record's item, as long as the
// keys occur in the company-text line; 1 when the first key occurs, else 0. Values of 0 (or
// below FLT_MIN in size) leave the item as it was.
int MatchF10TemplateLine(const std::string& textLine, const std::string& templateLine, tagFINANCE_DATA& record);

class CF10FinanceTemplate {
public:
    static constexpr int kMaxPairs = 5;
    static constexpr const char* kFileName = "F10FIT.TXT";

    // False when the file cannot be read. Lines (code page 950) are kept in UTF-8.
    bool Load(const std::string& path);
    const std::vector<std::string>& GetLines() const { return m_lines; }
    // The extraction lines applied to one company text (UTF-8 lines).
    void Apply(const std::vector<std::string>& textLines, tagFINANCE_DATA& record) const;
    // What Load passed over: pairs past the fifth and item numbers outside 1 to 56.
    int GetSkippedPairs() const { return m_nSkipped; }

private:
    std::vector<std::string> m_lines;
    int m_nSkipped = 0;
};

// The security's company text, "<folder>\<code>.txt" or "<folder>\<market><code>.txt", from the
// market's company-text folder (CStkMarket::GetF10Folder); empty when the folder lies outside the
// installation, the code is no plain file name or neither file exists.
std::string FindF10TextFile(const CStkMarket& market, const CStk& stk, const std::string& installFolder);
// A text file's lines (code page 950) in UTF-8; false when it cannot be read.
bool ReadCp950Lines(const std::string& path, std::vector<std::string>& lines);
