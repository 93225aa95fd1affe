/*
 * Looks for the table's parts in order; the first one found in the name decides the short form.
 */
#include "trading/broker/pane/ShortExchangeName.h"

std::string ShortExchangeName(const std::string& name)
{
    static const std::pair<const char*, const char*> kShortNames[] = {
        {"上海", "上交"}, {"大連", "大商"}, {"鄭州", "鄭商"}};
    for (const auto& [part, shortName] : kShortNames)
        if (name.find(part) != std::string::npos)
            return shortName;
    return name;
}
