// CSqliteField: one database value as text, or no text at all (a NULL, which is not the same as
// an empty text), with the conversions the stores read their columns with. A value type.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Clock.h"

class CSqliteField {
public:
    CSqliteField() = default;  // no text
    explicit CSqliteField(const char* text);  // null: no text
    explicit CSqliteField(int value);
    explicit CSqliteField(long value);
    explicit CSqliteField(unsigned long value);
    explicit CSqliteField(float value);   // "%15.5f"
    explicit CSqliteField(double value);  // "%15.5f"
    // The local date of the time, "%Y%m%d"; no text for a time before 1970.
    static CSqliteField FromTime(time32_t time);

    // 0 when there is no text, as atoi, atol, strtoul (base 10) and atof read it.
    int AsInt() const;
    long AsLong() const;
    unsigned long AsULong() const;
    float AsFloat() const;
    double AsDouble() const;
    // 00:00 local time of a "yyyymmdd" text; 0 for no text, "0", a day outside 1..31, a month
    // outside 1..12, or a date the 32-bit time cannot hold.
    time32_t AsTime() const;
    // The text, or null when the field holds none; it lives as long as the field.
    const char* GetText() const { return m_text ? m_text->c_str() : nullptr; }

private:
    std::optional<std::string> m_text;
};
