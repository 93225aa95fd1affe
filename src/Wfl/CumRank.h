// Cumulative rank of every item among all the items before it (HOD and LOD over the whole
// series): one pass over a sorted linked list that starts each walk at the previous insertion.
// Pure functions; the list is allocated for the call.
#pragma once

// output[i] = 1 + the number of input[0 .. i-1] strictly greater than input[i], for the
// end - start items of input (both arrays already positioned at the first valid item).
// Returns start, the first valid index of the result.
int CumulativeRankHigh(float* output, const float* input, int end, int start);
// The same with strictly less.
int CumulativeRankLow(float* output, const float* input, int end, int start);
