// The news window's texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDS_NEWS_SEARCH_DONE = 64411;  // "尋找完畢"
