// The values each chart publishes for SYSPARAM (cursor position, visible range...), keyed by the
// chart view. Written and read on the user-interface thread only: no lock.
#pragma once

#include <map>

using PublishedValueMap = std::map<int, float>;

// A copy of what is published under key; empty when nothing is.
PublishedValueMap GetPublishedValues(const void* key);
void PublishValues(const void* key, const PublishedValueMap& values);
// A chart view takes its values away when it closes.
void RemovePublishedValues(const void* key);
