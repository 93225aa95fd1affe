/*
 * Turns the bytes of the rates file into product records. Parse converts the text to UTF-8, loads
 * it with pugixml and hands the products under the root to ReadProduct and those under "board" to
 * ReadBoardProduct. Both fill a local record and move it into its list at the end, so a refused
 * product leaves just a line in the dropped list. A single bad value is noted there too, while its
 * field keeps the default or is emptied.
 */
#include "options/OptionRatesFile.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include <pugixml.hpp>

#include "foundation/XmlEncoding.h"

namespace {

// What the settings can hold; values outside are dropped.
constexpr double kMaxRate = 100;
constexpr double kMaxVolatility = 500;  // where the implied-volatility search ends
constexpr int kMaxSpotDays = 30;
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2038;
constexpr std::size_t kMaxCodeBytes = 12;
constexpr std::size_t kMaxLabelBytes = 22;

// The whole text must be used up: from_chars skips no leading blanks, and the end test refuses
// trailing characters as in "1.5%".
bool ParseDouble(std::string_view text, double& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseInt(std::string_view text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool IsMonth(int yyyymm)
{
    // 202312 splits into 2023 and 12; 202300 and 202313 fail on the month.
    const int year = yyyymm / 100, month = yyyymm % 100;
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12;
}

time32_t LocalMidnight(int yyyymmdd)
{
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 20231220 becomes 123, 11 and 20.
    tm.tm_year = yyyymmdd / 10000 - 1900;
    tm.tm_mon = yyyymmdd / 100 % 100 - 1;
    tm.tm_mday = yyyymmdd % 100;
    // A negative value leaves it to the library to find out whether daylight saving applies on
    // that date.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// A calendar date of the years the program's times reach.
bool IsDate(int yyyymmdd)
{
    using namespace std::chrono;
    const year_month_day day{year(yyyymmdd / 10000), month(static_cast<unsigned>(yyyymmdd / 100 % 100)),
                             std::chrono::day(static_cast<unsigned>(yyyymmdd % 100))};
    // day.ok() refuses days the month does not have, such as 20230229. The local midnight must
    // also come out above zero: in UTC 19700101 gives 0 and is refused.
    return IsMonth(yyyymmdd / 100) && day.ok() && LocalMidnight(yyyymmdd) > 0;
}

}  // namespace

bool tagOPTION_PRODUCT_RATES::FindVolatility(int month, double& volatility) const
{
    const auto found = volatilities.find(month);
    if (found == volatilities.end()) return false;
    volatility = found->second;
    return true;
}

std::vector<time32_t> tagOPTION_PRODUCT_RATES::SettlementTimes() const
{
    std::vector<time32_t> times;
    // The times follow the order of settlementDates, which ReadProduct has sorted.
    for (int date : settlementDates) times.push_back(LocalMidnight(date));
    return times;
}

// Starts from a fresh object, so no products, messages or damaged flag of an earlier call survive,
// even when this one fails.
bool COptionRatesFile::Parse(std::string_view bytes)
{
    *this = COptionRatesFile();
    const std::string utf8 = XmlFileToUtf8(bytes);
    // A file of nothing but blanks and line ends counts as empty too, and gets its own message
    // before the XML parser sees it.
    if (utf8.find_first_not_of(" \t\r\n") == std::string::npos) {
        m_strError = "the file is empty";
        m_bDamaged = true;
        return false;
    }
    pugi::xml_document doc;
    if (const pugi::xml_parse_result parsed = doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default,
                                                               pugi::encoding_utf8);
        !parsed) {
        // The offset counts bytes of the UTF-8 text, which can differ from the position in a code
        // page 950 file.
        m_strError = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        m_bDamaged = true;
        return false;
    }
    const pugi::xml_node root = doc.child("rates");
    if (!root) {
        m_strError = "no root element \"rates\"";
        return false;
    }
    for (const pugi::xml_node& product : root.children("product")) ReadProduct(product);
    // Without a "board" element, child gives an empty node and the loop does not run, so a file
    // may leave the board out.
    for (const pugi::xml_node& product : root.child("board").children("product")) ReadBoardProduct(product);
    return true;
}

bool COptionRatesFile::ReadNumber(const pugi::xml_node& node, const char* name, double low, double high,
                                  const std::string& where, double& value)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return false;
    double read = 0;
    // Both limits are accepted themselves. The number goes into a local first, so a refused one
    // leaves the caller's default in value.
    if (!ParseDouble(attribute.value(), read) || read < low || read > high) {
        m_dropped.push_back(where + name + " \"" + attribute.value() + "\"");
        return false;
    }
    value = read;
    return true;
}

void COptionRatesFile::ReadProduct(const pugi::xml_node& node)
{
    tagOPTION_PRODUCT_RATES product;
    product.strProduct = node.attribute("code").as_string();
    // Compared with the products already accepted, so the first of two with the same code stands.
    const bool known = std::any_of(m_products.begin(), m_products.end(),
                                   [&](const auto& other) { return other.strProduct == product.strProduct; });
    if (product.strProduct.empty() || product.strProduct.size() > kMaxCodeBytes || known) {
        m_dropped.push_back("product \"" + product.strProduct + "\"" + (known ? " given twice" : ""));
        return;
    }
    const std::string where = "product " + product.strProduct + ": ";
    product.strUnderlying = node.attribute("underlying").as_string();
    if (product.strUnderlying.size() > kMaxLabelBytes) {
        m_dropped.push_back(where + "underlying \"" + product.strUnderlying + "\"");
        product.strUnderlying.clear();
    }
    // An absent attribute reads as "spot" and passes silently; an unknown word gets a line, and
    // the pricing stays OPTION_ON_SPOT.
    const std::string pricing = node.attribute("pricing").as_string("spot");
    if (pricing == "futures") product.nPricing = OPTION_ON_FUTURES;
    else if (pricing != "spot") m_dropped.push_back(where + "pricing \"" + pricing + "\"");
    ReadNumber(node, "rate", -kMaxRate, kMaxRate, where, product.dRate);
    ReadNumber(node, "dividend", 0, kMaxRate, where, product.dDividend);
    double spotDays = 0;
    if (ReadNumber(node, "spotdays", 0, kMaxSpotDays, where, spotDays)) product.nSpotDays = static_cast<int>(spotDays);
    for (const pugi::xml_node& item : node.children("volatility")) {
        int month = 0;
        double volatility = 0;
        const std::string monthText = item.attribute("month").as_string();
        const std::string itemWhere = where + "volatility of " + monthText + ": ";
        // ParseInt has to come first, as the other two tests use month. A repeated month keeps its
        // first accepted volatility. ReadNumber reports a bad value itself but is silent about an
        // absent one, so the last branch adds that line.
        if (!ParseInt(monthText, month) || !IsMonth(month) || product.volatilities.count(month) != 0)
            m_dropped.push_back(where + "volatility of month \"" + monthText + "\"");
        else if (ReadNumber(item, "value", 0, kMaxVolatility, itemWhere, volatility))
            product.volatilities[month] = volatility;
        else if (!item.attribute("value"))
            m_dropped.push_back(itemWhere + "no value");
    }
    for (const pugi::xml_node& item : node.children("settlement")) {
        int date = 0;
        const std::string text = item.attribute("date").as_string();
        if (ParseInt(text, date) && IsDate(date)) product.settlementDates.push_back(date);
        else m_dropped.push_back(where + "settlement date \"" + text + "\"");
    }
    // unique removes equal neighbours only, so the dates must be sorted before it runs.
    std::sort(product.settlementDates.begin(), product.settlementDates.end());
    product.settlementDates.erase(std::unique(product.settlementDates.begin(), product.settlementDates.end()),
                                  product.settlementDates.end());
    m_products.push_back(std::move(product));
}

void COptionRatesFile::ReadBoardProduct(const pugi::xml_node& node)
{
    tagOPTION_BOARD_PRODUCT product;
    product.strProduct = node.attribute("code").as_string();
    if (product.strProduct.empty() || product.strProduct.size() > kMaxCodeBytes) {
        m_boardDropped.push_back("product \"" + product.strProduct + "\"");
        return;
    }
    product.strName = node.attribute("name").as_string();
    const char* const names[] = {"ref1", "ref2", "ref3"};
    // The loop runs over aReferences, so names needs an entry for each of its elements. An absent
    // attribute gives an empty reference and no line; a label over 22 bytes is noted and cleared,
    // and the product stays.
    for (std::size_t i = 0; i < product.aReferences.size(); ++i) {
        product.aReferences[i] = node.attribute(names[i]).as_string();
        if (product.aReferences[i].size() > kMaxLabelBytes) {
            m_boardDropped.push_back("product " + product.strProduct + ": " + names[i] + " \"" + product.aReferences[i] + "\"");
            product.aReferences[i].clear();
        }
    }
    m_board.push_back(std::move(product));
}
