// The rows of the block analysis: one per chosen block and one per security of those blocks,
// each with a value for every column (the missing-value marker where there is none).
#pragma once

#include <array>
#include <cfloat>

#include "BaseObject/StkArray.h"

class CStkBlock;

constexpr int kBlockAnaMaxColumns = 30;
// A value that was not computed: the smallest normal float, compared exactly.
constexpr float kBlockAnaNoValue = FLT_MIN;
constexpr int kBlockAnaBins = 100;

using BlockAnaValues = std::array<float, kBlockAnaMaxColumns>;

inline BlockAnaValues NoBlockAnaValues()
{
    BlockAnaValues values;
    values.fill(kBlockAnaNoValue);
    return values;
}

struct tagBLKANA_STKBLK_ITEM {
    CStkBlock* pBlock = nullptr;  // the store's, not owned
    BlockAnaValues fValues = NoBlockAnaValues();
};

struct tagBLKANA_STK_ITEM {
    StkHandle spStk;
    BlockAnaValues fValues = NoBlockAnaValues();
};

// The histograms of one column: over every security and over the current block's.
struct tagBLKANA_DISTRIBUTION {
    std::array<int, kBlockAnaBins> nAll{};
    std::array<int, kBlockAnaBins> nBlock{};
    float fMax = kBlockAnaNoValue;
    float fMin = kBlockAnaNoValue;
    float fStep = 0;
    int nAllPeak = 1;
    int nBlockPeak = 1;
};

// A row of the hot-spot analysis: the block's three strongest risers (change percent) and its
// three largest turnovers (in units of 10,000); an empty handle and 0 where there are fewer.
constexpr int kHotSpotSlots = 6;
struct tagRDFX_ITEM {
    CStkBlock* pBlock = nullptr;
    int nSize = 0;
    std::array<StkHandle, kHotSpotSlots> spStks;
    std::array<float, kHotSpotSlots> fValues{};
};

// A row of the sample-stock analysis: a block holding samples, the samples' share of its members
// and the four sums (price × capital, capital, price × finance value 1, finance value 1) over the
// samples and over all members, with their ratios in percent.
constexpr int kSampleSums = 4;
struct tagYBGFX_ITEM {
    CStkBlock* pBlock = nullptr;
    int nSelected = 0;
    int nMembers = 0;
    float fRatio = 0;
    std::array<float, kSampleSums> fRatios{};
    std::array<float, kSampleSums> fSampleSums{};
    std::array<float, kSampleSums> fBlockSums{};
    int bHighlighted = 0;
};
