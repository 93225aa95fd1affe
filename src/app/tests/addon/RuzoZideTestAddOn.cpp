// A stand-in for the time-pipe add-on: it keeps the record it is given and the titles the
// recalculations report, for the tests to look at.
#include <string>
#include <vector>

#include "Wfl/RuzoZideAddOn.h"

namespace {

tagRUZOZIDE_HOST* g_host = nullptr;
std::vector<std::string> g_titles;
int g_recalcs = 0;

void OnDone(void*, const char* title)
{
    g_titles.emplace_back(title);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int NewRuzoZide(tagRUZOZIDE_HOST* host)
{
    g_host = host;
    host->pfnDone = &OnDone;
    return 1;
}

__attribute__((visibility("default"))) void RecalcRuzoZide()
{
    ++g_recalcs;
}

__attribute__((visibility("default"))) const char* GetRuzoZideStk(int index)
{
    return index == 0 ? "TW2330" : nullptr;
}

__attribute__((visibility("default"))) tagRUZOZIDE_HOST* TestLastHost()
{
    return g_host;
}

__attribute__((visibility("default"))) const char* TestLastTitle()
{
    return g_titles.empty() ? "" : g_titles.back().c_str();
}

// A character typed in the add-on's view, handed on as its view would.
__attribute__((visibility("default"))) int TestTypeChar(unsigned ch)
{
    return g_host->KeyboardChar(g_host->pPipe, ch, 0x001E);
}

__attribute__((visibility("default"))) int TestRecalcCount()
{
    return g_recalcs;
}
}
