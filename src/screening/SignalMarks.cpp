#include "screening/SignalMarks.h"

#include <algorithm>

#include "Wfl/DataArray.h"

namespace {

constexpr float kPositive = 0.00001f;

}  // namespace

void MarkSignalBars(int* pMarks, const CDataArray* pSeries, int first, int last, int windowFrom, int windowTo)
{
    if (!pSeries || !pSeries->GetData() || pSeries->GetFirstValid() < 0)
        return;
    const int valid = pSeries->GetFirstValid();
    last = std::min(last, pSeries->GetSize() - 1);
    int start = std::max(first, valid);
    if (windowTo <= 0) {
        for (int i = start; i <= last; ++i)
            if ((*pSeries)[i] > kPositive)
                pMarks[i] = 1;
        return;
    }
    start = std::max(start, valid + windowFrom);
    for (int i = start; i <= last; ++i) {
        // A window read from a file may reach past the series (a negative start): it ends there.
        const int windowEnd = std::min(i - windowFrom, pSeries->GetSize() - 1);
        for (int j = std::max(i - windowTo, valid); j <= windowEnd; ++j) {
            if ((*pSeries)[j] > kPositive) {
                pMarks[i] = 1;
                break;
            }
        }
    }
}
