/*
 * Appends report text while counting its length in UTF-16 units, so that the range noted for a
 * value matches the control's positions although the text is kept as UTF-8.
 */
#include "screening/backtest/ReportTextWriter.h"

LONG Utf16Length(std::string_view text)
{
    LONG units = 0;
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // Continuation bytes (10xxxxxx) add nothing: a three-byte character counts 1, a four-byte
        // one 2.
        if ((b & 0xC0) != 0x80) ++units;  // a character starts
        if (b >= 0xF0) ++units;           // and needs a surrogate pair
    }
    return units;
}

void CReportTextWriter::Text(std::string_view text)
{
    m_strText.append(text);
    m_nPos += Utf16Length(text);
}

void CReportTextWriter::Padded(std::string_view text, int width)
{
    const LONG length = Utf16Length(text);
    if (length < width) Text(std::string(static_cast<size_t>(width - length), ' '));
    Text(text);
}

void CReportTextWriter::Value(std::string_view text)
{
    constexpr std::string_view kSpace = "\r\n\t";
    const size_t begin = text.find_first_not_of(kSpace);
    // A text of only breaks and tabs still gets an empty range, so ranges stay one per value.
    if (begin == std::string_view::npos) {
        Text(text);
        m_ranges.push_back({m_nPos, m_nPos});
        return;
    }
    const size_t end = text.find_last_not_of(kSpace) + 1;
    Text(text.substr(0, begin));
    const LONG start = m_nPos;
    Text(text.substr(begin, end - begin));
    m_ranges.push_back({start, m_nPos});
    Text(text.substr(end));
}
