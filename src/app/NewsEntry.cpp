#include "app/NewsEntry.h"

#include <utility>

namespace {

NewsItemEntry& Entry()
{
    static NewsItemEntry entry;
    return entry;
}

}  // namespace

void SetNewsItemEntry(NewsItemEntry entry)
{
    Entry() = std::move(entry);
}

bool ShowNewsItem(const std::string& folder, const std::string& title)
{
    if (!Entry()) return false;
    Entry()(folder, title);
    return true;
}
