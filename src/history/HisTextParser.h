// CHisTextParser: reads bars from the lines of a text in the import format, for one run over one
// file: the first line it parses decides the date separator and whether the time stands inside
// the date field or in the field after it. Lines are split at the format's separator first.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "history/HisTextFormat.h"

class CHisTextParser {
public:
    // kind: the bars' period kind (minute kinds below 8 read the time).
    CHisTextParser(int kind, const tagTXTDATA_FORMAT& format) : m_nKind(kind), m_format(format) {}

    // 1 when the fields give a bar: a real calendar day in 1970 .. 2030 (a time of day for minute
    // bars), value fields that hold numbers and nothing else, a positive close. Else 0, and the
    // reason (for the user) in *reason when given.
    int ParseHisTextLine(const std::vector<std::string>& fields, tagHISDATA& bar, std::string* reason = nullptr);

private:
    // The reason the fields give no bar; empty when they give one.
    std::string ReadBar(const std::vector<std::string>& fields, tagHISDATA& bar);
    size_t DateField() const;
    void Detect(const std::vector<std::string>& fields, size_t p);
    std::string DateText(const std::string& field) const;
    std::string ReadDate(const std::string& field, int& year, int& month, int& day) const;
    std::string ReadTime(const std::vector<std::string>& fields, size_t p, int& hour, int& minute) const;
    std::string ReadValues(const std::vector<std::string>& fields, size_t p, tagHISDATA& bar) const;

    int m_nKind;
    tagTXTDATA_FORMAT m_format;
    bool m_bDetected = false;
    std::string m_strDateSeparator = "/";
    bool m_bTimeInDate = false;
    bool m_bTimeInNext = false;
};
