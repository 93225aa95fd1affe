/*
 * Computes four separate results over blocks of securities: shared-member counts, set relations,
 * leading members and sample shares. Callers hand in the blocks or samples, start the matching Run
 * method, which rebuilds its result from scratch, and then read, sort or format the rows by list
 * column. Nothing is recomputed when an input changes, so the Run call has to be repeated before
 * the texts are read. Rows keep plain block pointers, so the blocks must outlive the results.
 */
#include "analysis/market/dialogs/BlockAnaModel.h"

#include <algorithm>
#include <cfloat>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "foundation/StdStringHelpers.h"
#include "quotelist/SortStockArray.h"

namespace {

constexpr int kChangeField = 14;  // percent
constexpr int kAmountField = 10;  // shown in units of 10,000
// Leaders taken per ranking: slots 0 to 2 hold those by change, slots 3 to 5 those by amount.
constexpr int kLeaders = 3;

// Replaces the target list. With 2500 blocks given, the first 2000 are kept and the answer is
// false.
bool TakeCapped(std::vector<CStkBlock*>& to, const std::vector<CStkBlock*>& from)
{
    const size_t taken = std::min(from.size(), static_cast<size_t>(CBlockAnaModel::kMaxCrossBlocks));
    to.assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(taken));
    return taken == from.size();
}

// A zero, negative or vanishing whole gives 0 instead of a division by zero; 25 of 200 gives 12.5.
float Percent(float part, float whole)
{
    return whole > FLT_MIN ? part / whole * 100 : 0;
}

StkArray Quoted(const CStkBlock& block)
{
    StkArray quoted;
    FilterQuotedStks(quoted, block.GetStks());
    return quoted;
}

// The four quantities the sample ratios sum: price × capital, capital, price × finance value 1,
// finance value 1. The store's capital figure is finance value 1 itself.
std::array<float, kSampleSums> SampleQuantities(const CStk& stk)
{
    const float price = stk.GetCurPrice();
    const float shares = stk.GetFinanceValue(1);
    // The order here fixes the list: quantity k becomes ratio k, which SampleCellText shows in
    // column 4 + k.
    return {price * shares, shares, price * shares, shares};
}

void AddQuantities(std::array<float, kSampleSums>& sums, const CStk& stk)
{
    const std::array<float, kSampleSums> quantities = SampleQuantities(stk);
    for (int k = 0; k < kSampleSums; ++k) sums[static_cast<size_t>(k)] += quantities[static_cast<size_t>(k)];
}

bool ByBlockName(const CStkBlock* a, const CStkBlock* b)
{
    return a->GetName() < b->GetName();
}

}  // namespace

// ---- cross

bool CBlockAnaModel::SetRowBlocks(const std::vector<CStkBlock*>& blocks)
{
    return TakeCapped(m_aRowBlocks, blocks);
}

bool CBlockAnaModel::SetColumnBlocks(const std::vector<CStkBlock*>& blocks)
{
    return TakeCapped(m_aColumnBlocks, blocks);
}

// Fills each cell by looking up every member of the row block in the column block, so the work
// grows with rows × columns × members. The counts include members that CrossCellStks filters out,
// so its list can be shorter than the count.
void CBlockAnaModel::RunCross()
{
    const size_t rows = m_aRowBlocks.size();
    m_aCounts.assign(m_aColumnBlocks.size() * rows, 0);
    for (size_t c = 0; c < m_aColumnBlocks.size(); ++c)
        for (size_t r = 0; r < rows; ++r) {
            // Each column's rows lie together: with 3 row blocks, column 1 and row 2 is entry 1 *
            // 3 + 2 = 5. CrossCellText must use the same formula.
            int& count = m_aCounts[c * rows + r];
            for (const StkHandle& stk : m_aRowBlocks[r]->GetStks())
                if (m_aColumnBlocks[c]->FindStk(stk) >= 0) ++count;
        }
}

std::string CBlockAnaModel::CrossCellText(int row, int column) const
{
    const size_t rows = m_aRowBlocks.size();
    const size_t r = static_cast<size_t>(row);
    const size_t c = static_cast<size_t>(column - 1);
    // List column 0 is not part of the matrix, hence the shift by one. The size test keeps the
    // index inside m_aCounts when blocks were set but RunCross has not yet built a matrix of that
    // size.
    if (row < 0 || column < 1 || r >= rows || c >= m_aColumnBlocks.size() || m_aCounts.size() != rows * m_aColumnBlocks.size())
        return {};
    const int n = m_aCounts[c * rows + r];
    const int t = m_aColumnBlocks[c]->GetStkCount();
    // The share is of the column block, not of the row block, and an empty column block gives 0.
    // From 10 percent up the decimal is dropped: 3 of 40 reads "3/40=7.5%", 12 of 40 reads
    // "12/40=30%".
    const double p = t < 1 ? 0.0 : 100.0 * n / t;
    return FormatStdString(p >= 10 ? "%d/%d=%.0f%%" : "%d/%d=%.1f%%", n, t, p);
}

// Looks the members up afresh instead of using m_aCounts, so it works without RunCross.
StkArray CBlockAnaModel::CrossCellStks(int row, int column) const
{
    StkArray shared;
    const size_t r = static_cast<size_t>(row);
    const size_t c = static_cast<size_t>(column - 1);
    if (row < 0 || column < 1 || r >= m_aRowBlocks.size() || c >= m_aColumnBlocks.size()) return shared;
    StkArray held;
    for (const StkHandle& stk : m_aRowBlocks[r]->GetStks())
        if (m_aColumnBlocks[c]->FindStk(stk) >= 0) held.push_back(stk);
    FilterQuotedStks(shared, held);
    return shared;
}

// ---- relation

void CBlockAnaModel::RunRelation(int relation, const std::vector<CStkBlock*>& blocks)
{
    // Cleared before the empty check, so that running with no blocks leaves an empty result and
    // not the previous one.
    m_aRelation.clear();
    if (blocks.empty()) return;
    if (relation == kUnion) {
        UnionBlockStks(m_aRelation, blocks);
        return;
    }
    // The first block is filtered once and sets the order; the later blocks can just remove
    // entries, so no second filter is needed. A single block therefore yields its own filtered
    // members for both intersection and difference.
    m_aRelation = Quoted(*blocks.front());
    for (size_t b = 1; b < blocks.size(); ++b) {
        if (relation == kIntersection) {
            std::erase_if(m_aRelation, [&](const StkHandle& stk) { return blocks[b]->FindStk(stk) < 0; });
        } else {
            // Any relation value other than union and intersection lands here. With blocks
            // {A,B,C}, {B} and {C}, the difference is {A}.
            for (const StkHandle& stk : blocks[b]->GetStks()) RemoveStkFromArray(m_aRelation, stk);
        }
    }
}

int CBlockAnaModel::AddRelationTo(CStkBlock& block) const
{
    int added = 0;
    // The lookup comes first so that a member already held is not added again; an addition that
    // answers below zero is not counted. Three results of which the block holds one give at most
    // 2.
    for (const StkHandle& stk : m_aRelation)
        if (block.FindStk(stk) < 0 && block.AddStk(stk, true) >= 0) ++added;
    return added;
}

// ---- hot spot

void CBlockAnaModel::RunHotSpot(const std::vector<CStkBlock*>& blocks)
{
    m_aHotSpots.clear();
    for (CStkBlock* block : blocks) {
        // The reference stays valid through the loop body because the next row is appended in the
        // next round.
        tagRDFX_ITEM& item = m_aHotSpots.emplace_back();
        item.pBlock = block;
        // The size counts all members, while the leaders come from the filtered candidates.
        item.nSize = block->GetStkCount();
        StkArray candidates = Quoted(*block);
        for (int pass = 0; pass < 2; ++pass) {
            const int field = pass == 0 ? kChangeField : kAmountField;
            // The same candidates are sorted anew for each pass, and the first three are copied
            // out before the next sort changes the order.
            SortStockArray(candidates, SORT_BY_QUOTE, 0, field, 0);
            for (int i = 0; i < kLeaders && i < static_cast<int>(candidates.size()); ++i) {
                // The second leader by amount (pass 1, i = 1) goes to slot 1 * 3 + 1 = 4. A block
                // with two candidates leaves slots 2 and 5 without a security, which
                // HotSpotCellText shows as empty text.
                const size_t slot = static_cast<size_t>(pass * kLeaders + i);
                const tagSTK_REPORT& report = candidates[static_cast<size_t>(i)]->GetReport();
                item.spStks[slot] = candidates[static_cast<size_t>(i)];
                // SortHotSpots compares these stored values, not live quotes. An amount of
                // 25,000,000 is kept as 2500.
                item.fValues[slot] = pass == 0 ? report.fChangeRate : report.fAmount / 10000;
            }
        }
    }
}

std::string CBlockAnaModel::HotSpotCellText(int row, int column) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_aHotSpots.size()) return {};
    const tagRDFX_ITEM& item = m_aHotSpots[static_cast<size_t>(row)];
    if (column == 0) return item.pBlock->GetName();
    if (column < 1 || column > kHotSpotSlots) return {};
    const size_t slot = static_cast<size_t>(column - 1);
    if (!item.spStks[slot]) return {};
    return FormatStdString(column <= kLeaders ? "%s(%.2f%%)" : "%s(%.0f)", item.spStks[slot]->GetName().c_str(),
                           static_cast<double>(item.fValues[slot]));
}

void CBlockAnaModel::SortHotSpots(int column)
{
    // The sorts are stable, so rows with equal values keep their previous order: sorting by name
    // and then by a slot leaves ties in name order.
    if (column == 0) {
        std::stable_sort(m_aHotSpots.begin(), m_aHotSpots.end(),
                         [](const tagRDFX_ITEM& a, const tagRDFX_ITEM& b) { return ByBlockName(a.pBlock, b.pBlock); });
    } else if (column >= 1 && column <= kHotSpotSlots) {
        const size_t slot = static_cast<size_t>(column - 1);
        std::stable_sort(m_aHotSpots.begin(), m_aHotSpots.end(), [slot](const tagRDFX_ITEM& a, const tagRDFX_ITEM& b) {
            return a.fValues[slot] > b.fValues[slot];
        });
    }
}

// ---- samples

void CBlockAnaModel::RunSampleAnalysis(const CStkData& store)
{
    m_aSampleRows.clear();
    // Tests each sample against every block of the category types; a sample held by three blocks
    // adds to three rows. A null type is skipped by the inner loop's condition.
    for (const StkHandle& sample : m_aSamples)
        for (int t = store.GetFirstCategoryTypeIndex(); t < store.GetTypeCount(); ++t) {
            const CStkType* type = store.GetType(t);
            for (int b = 0; type && b < type->GetBlockCount(); ++b)
                if (CStkBlock* block = type->GetBlock(b); block->FindStk(sample) >= 0) AddSampleToBlock(block, sample);
        }
    // The ratios wait until all samples are in, because the counts and sums grow until then. Two
    // selected of 50 members give 4 percent; samples summing to 30 of a block's 200 give 15.
    for (tagYBGFX_ITEM& row : m_aSampleRows) {
        row.fRatio = row.nMembers < 1 ? 0 : static_cast<float>(row.nSelected) / static_cast<float>(row.nMembers) * 100;
        for (size_t k = 0; k < kSampleSums; ++k) row.fRatios[k] = Percent(row.fSampleSums[k], row.fBlockSums[k]);
    }
}

// Adds one sample to the block's row, creating the row at the first hit. It leaves the ratios
// untouched; RunSampleAnalysis derives them afterwards.
void CBlockAnaModel::AddSampleToBlock(CStkBlock* block, const StkHandle& sample)
{
    auto found = std::find_if(m_aSampleRows.begin(), m_aSampleRows.end(),
                              [block](const tagYBGFX_ITEM& row) { return row.pBlock == block; });
    if (found == m_aSampleRows.end()) {
        tagYBGFX_ITEM& row = m_aSampleRows.emplace_back();
        row.pBlock = block;
        row.nMembers = block->GetStkCount();
        // The block's totals run over all its members once, when the row is created; later samples
        // change just the sample sums.
        for (const StkHandle& member : block->GetStks()) AddQuantities(row.fBlockSums, *member);
        // Appending may have moved the rows, so the iterator is taken again from the grown vector.
        found = m_aSampleRows.end() - 1;
    }
    ++found->nSelected;
    AddQuantities(found->fSampleSums, *sample);
}

std::string CBlockAnaModel::SampleCellText(int row, int column) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_aSampleRows.size()) return {};
    const tagYBGFX_ITEM& item = m_aSampleRows[static_cast<size_t>(row)];
    switch (column) {
    case 0: return item.pBlock->GetName();
    case 1: return std::to_string(item.nSelected);
    case 2: return std::to_string(item.nMembers);
    case 3: return FormatStdString("%.1f%%", static_cast<double>(item.fRatio));
    default:
        // Negative columns also reach this branch and get empty text.
        if (column < 4 || column >= 4 + kSampleSums) return {};
        return FormatStdString("%.1f%%", static_cast<double>(item.fRatios[static_cast<size_t>(column - 4)]));
    }
}

void CBlockAnaModel::SortSampleRows(int column)
{
    const auto key = [column](const tagYBGFX_ITEM& row) -> float {
        switch (column) {
        case 1: return static_cast<float>(row.nSelected);
        case 2: return static_cast<float>(row.nMembers);
        case 3: return row.fRatio;
        // The clamp keeps the index inside fRatios by itself, though the range test below already
        // bars other columns.
        default: return row.fRatios[static_cast<size_t>(std::clamp(column - 4, 0, kSampleSums - 1))];
        }
    };
    if (column == 0)
        std::stable_sort(m_aSampleRows.begin(), m_aSampleRows.end(),
                         [](const tagYBGFX_ITEM& a, const tagYBGFX_ITEM& b) { return ByBlockName(a.pBlock, b.pBlock); });
    else if (column > 0 && column < 4 + kSampleSums)
        std::stable_sort(m_aSampleRows.begin(), m_aSampleRows.end(),
                         [&key](const tagYBGFX_ITEM& a, const tagYBGFX_ITEM& b) { return key(a) > key(b); });
}

// Rewrites the flag of every row, so an empty selection clears all highlights.
void CBlockAnaModel::HighlightRows(const StkArray& selected)
{
    for (tagYBGFX_ITEM& row : m_aSampleRows)
        row.bHighlighted = std::any_of(selected.begin(), selected.end(),
                                       [&row](const StkHandle& stk) { return row.pBlock->FindStk(stk) >= 0; });
}

// The reverse lookup of HighlightRows. The result runs parallel to m_aSamples: if the rows' blocks
// hold the first and third of three samples, it is true, false, true. Row numbers outside the list
// are skipped.
std::vector<bool> CBlockAnaModel::SamplesInRows(const std::vector<int>& rows) const
{
    std::vector<bool> held(m_aSamples.size(), false);
    for (int r : rows) {
        if (r < 0 || static_cast<size_t>(r) >= m_aSampleRows.size()) continue;
        for (size_t s = 0; s < m_aSamples.size(); ++s)
            if (m_aSampleRows[static_cast<size_t>(r)].pBlock->FindStk(m_aSamples[s]) >= 0) held[s] = true;
    }
    return held;
}
