#include "Wfl/PublishedValues.h"

namespace {

std::map<const void*, PublishedValueMap>& ChartValues()
{
    static std::map<const void*, PublishedValueMap> values;
    return values;
}

} // namespace

PublishedValueMap GetPublishedValues(const void* key)
{
    const auto& values = ChartValues();
    const auto it = values.find(key);
    return it == values.end() ? PublishedValueMap() : it->second;
}

void PublishValues(const void* key, const PublishedValueMap& values)
{
    ChartValues()[key] = values;
}

void RemovePublishedValues(const void* key)
{
    ChartValues().erase(key);
}
