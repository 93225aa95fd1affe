// CReportTextWriter: a report text being written (UTF-8) with the highlight ranges of its
// values, in UTF-16 units as the rich edit control counts its positions. Labels are padded
// to a width in the same units, as a wide-character format would. A plain value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RichEditDefs.h"

class CReportTextWriter {
public:
    void Text(std::string_view text);
    // Right-aligned to width (UTF-16 units); a longer text stays whole.
    void Padded(std::string_view text, int width);
    // One value: its range leaves out the line breaks and tabs around it.
    void Value(std::string_view text);

    const std::string& GetText() const { return m_strText; }
    const std::vector<CHARRANGE>& GetRanges() const { return m_ranges; }

private:
    std::string m_strText;
    std::vector<CHARRANGE> m_ranges;
    LONG m_nPos = 0;  // UTF-16 units written
};

// The UTF-16 units of a UTF-8 text.
LONG Utf16Length(std::string_view text);
