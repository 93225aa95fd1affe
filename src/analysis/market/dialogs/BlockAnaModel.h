// CBlockAnaModel: the block-membership analyses of the block-analysis window, without windows:
// the cross counts of row blocks against column blocks, the relation (intersection, union,
// difference) of the ticked blocks, each ticked block's hot spots, and the blocks that hold the
// sample securities with the samples' share. The window shows the rows and texts it gives.
// User-interface thread only (quotes are read without their locks).
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "analysis/market/dialogs/BlockAnaItems.h"

class CStkData;

class CBlockAnaModel {
public:
    // Row and column blocks of the cross analysis are capped, so is its count matrix.
    static constexpr int kMaxCrossBlocks = 2000;
    enum ERelation { kIntersection = 0, kUnion = 1, kDifference = 2 };

    // --- cross ---
    // False when more than the cap were given: the first kMaxCrossBlocks are taken.
    bool SetRowBlocks(const std::vector<CStkBlock*>& blocks);
    bool SetColumnBlocks(const std::vector<CStkBlock*>& blocks);
    const std::vector<CStkBlock*>& GetRowBlocks() const { return m_aRowBlocks; }
    const std::vector<CStkBlock*>& GetColumnBlocks() const { return m_aColumnBlocks; }
    void RunCross();
    // The text of list column column >= 1 ("n/t=p%"); empty outside the matrix.
    std::string CrossCellText(int row, int column) const;
    // The row block's securities that the column's block holds, in the row block's order, kept
    // when quoted or without a class binding.
    StkArray CrossCellStks(int row, int column) const;

    // --- relation ---
    void RunRelation(int relation, const std::vector<CStkBlock*>& blocks);
    const StkArray& GetRelation() const { return m_aRelation; }
    // Adds every result security the block lacks; the number added.
    int AddRelationTo(CStkBlock& block) const;

    // --- hot spot ---
    void RunHotSpot(const std::vector<CStkBlock*>& blocks);
    const std::vector<tagRDFX_ITEM>& GetHotSpots() const { return m_aHotSpots; }
    std::string HotSpotCellText(int row, int column) const;
    // Column 0 by name, 1 to 6 by the slot's value (largest first); others change nothing.
    void SortHotSpots(int column);

    // --- samples ---
    StkArray& GetSamples() { return m_aSamples; }
    const StkArray& GetSamples() const { return m_aSamples; }
    // Every block of the category types (from the store's first category type) holding a sample.
    void RunSampleAnalysis(const CStkData& store);
    void AddSampleToBlock(CStkBlock* block, const StkHandle& sample);
    const std::vector<tagYBGFX_ITEM>& GetSampleRows() const { return m_aSampleRows; }
    std::string SampleCellText(int row, int column) const;
    // Column 0 by name, 1 and 2 by their count, 3 and up by their ratio (largest first).
    void SortSampleRows(int column);
    // Rows whose block holds any of the securities become highlighted, the others not.
    void HighlightRows(const StkArray& selected);
    // Per sample: whether the block of any of the rows holds it.
    std::vector<bool> SamplesInRows(const std::vector<int>& rows) const;

private:
    std::vector<CStkBlock*> m_aRowBlocks;
    std::vector<CStkBlock*> m_aColumnBlocks;
    std::vector<int> m_aCounts;  // [column][row], column-major
    StkArray m_aRelation;
    std::vector<tagRDFX_ITEM> m_aHotSpots;
    StkArray m_aSamples;
    std::vector<tagYBGFX_ITEM> m_aSampleRows;
};
