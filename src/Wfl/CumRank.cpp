#include "Wfl/CumRank.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// One item of the list, linked to its lower and higher neighbours (-1: none).
struct tagRANK_NODE {
    std::int32_t nLower;
    float fValue;
    std::int32_t nHigher;
};

// Ranks by "ahead of": for HOD a value is ahead when greater, for LOD when smaller. The list
// runs from the back (least ahead) to the front; a new value goes in front of equal ones.
template <bool kHigh>
bool IsAhead(float a, float b)
{
    return kHigh ? a > b : a < b;
}

template <bool kHigh>
int CumulativeRank(float* output, const float* input, int end, int start)
{
    const int n = end - start;
    if (n <= 0)
        return start;
    std::vector<tagRANK_NODE> list(static_cast<std::size_t>(n));
    auto node = [&list](int i) -> tagRANK_NODE& { return list[static_cast<std::size_t>(i)]; };
    node(0) = {-1, input[0], -1};
    output[0] = 1.0f;
    int rank = 1;
    int current = 0;
    for (int i = 1; i < n; ++i) {
        const float x = input[i];
        tagRANK_NODE& added = node(i);
        added.fValue = x;
        if (!IsAhead<kHigh>(x, node(current).fValue)) {
            // Walk back past every node ahead of x; x goes just in front of the first that is not.
            int at = current;
            int front = node(at).nHigher;
            while (at >= 0 && IsAhead<kHigh>(node(at).fValue, x)) {
                ++rank;
                front = at;
                at = node(at).nLower;
            }
            added.nLower = at;
            added.nHigher = front;
        } else {
            // Walk forward past every node not ahead of x; x goes just behind the first that is.
            int at = node(current).nHigher;
            int back = current;
            while (at >= 0 && !IsAhead<kHigh>(node(at).fValue, x)) {
                --rank;
                back = at;
                at = node(at).nHigher;
            }
            added.nLower = back;
            added.nHigher = at;
        }
        if (added.nLower >= 0)
            node(added.nLower).nHigher = i;
        if (added.nHigher >= 0)
            node(added.nHigher).nLower = i;
        output[i] = static_cast<float>(rank);
        current = i;
    }
    return start;
}

}  // namespace

int CumulativeRankHigh(float* output, const float* input, int end, int start)
{
    return CumulativeRank<true>(output, input, end, start);
}

int CumulativeRankLow(float* output, const float* input, int end, int start)
{
    return CumulativeRank<false>(output, input, end, start);
}
