/*
 * Converts between C++ values and the text a field holds. The constructors and FromTime render a
 * value to text once, and the As... readers parse that text again on each call, so the text is the
 * only state. FromTime and AsTime both work in local time and keep the day only: a time of day
 * does not survive the round trip.
 */
#include "foundation/SqliteField.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string FixedDecimals(double value)
{
    // The first call only measures. The width pads on the left, so 1.5 becomes eight blanks and
    // "1.50000"; atof skips such blanks when the text is read back.
    const int length = std::snprintf(nullptr, 0, "%15.5f", value);
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%15.5f", value);
    return text;
}

}  // namespace

CSqliteField::CSqliteField(const char* text)
{
    if (text)
        m_text = text;
}

CSqliteField::CSqliteField(int value) : m_text(std::to_string(value)) {}
CSqliteField::CSqliteField(long value) : m_text(std::to_string(value)) {}
CSqliteField::CSqliteField(unsigned long value) : m_text(std::to_string(value)) {}
CSqliteField::CSqliteField(float value) : m_text(FixedDecimals(value)) {}
CSqliteField::CSqliteField(double value) : m_text(FixedDecimals(value)) {}

CSqliteField CSqliteField::FromTime(time32_t time)
{
    std::tm local {};
    char text[16];
    if (!LocalTime32(time, &local) || std::strftime(text, sizeof text, "%Y%m%d", &local) == 0)
        return CSqliteField();
    return CSqliteField(text);
}

int CSqliteField::AsInt() const
{
    return m_text ? std::atoi(m_text->c_str()) : 0;
}

long CSqliteField::AsLong() const
{
    return m_text ? std::atol(m_text->c_str()) : 0;
}

unsigned long CSqliteField::AsULong() const
{
    return m_text ? std::strtoul(m_text->c_str(), nullptr, 10) : 0;
}

float CSqliteField::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

double CSqliteField::AsDouble() const
{
    return m_text ? std::atof(m_text->c_str()) : 0.0;
}

time32_t CSqliteField::AsTime() const
{
    // The length test also keeps size() - 2 below from wrapping round.
    if (!m_text || *m_text == "0" || m_text->size() < 2)
        return 0;
    const std::string& text = *m_text;
    const int year = std::atoi(text.substr(0, 4).c_str());
    const int month = text.size() > 4 ? std::atoi(text.substr(4, 2).c_str()) : 0;
    // The day is read from the end of the text: "20240315" gives 2024, 3 and 15.
    const int day = std::atoi(text.substr(text.size() - 2).c_str());
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1900)
        return 0;
    std::tm date {};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    // A negative value leaves it to the conversion to find out whether daylight saving applied on
    // that day.
    date.tm_isdst = -1;
    const time32_t time = MkTime32(&date);
    return time < 0 ? 0 : time;
}
