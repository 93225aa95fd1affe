// CBlockAnaManage: the block analysis: the ordered column definitions (CBlockAnaDefine, owned,
// at most 30) kept in "BLKANA.BAD" of the User folder (docs/formats/blockanalysis.md), and the
// computation over the chosen blocks: a row per block, a row per security of those blocks (each
// evaluated once per column), the block values by each column's statistic, the sorts, the value
// texts and the histograms of one column. The block-analysis window loads and compiles the list
// when it opens and saves it when it closes. User-interface thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "analysis/market/BlockAnaDefine.h"
#include "analysis/market/dialogs/BlockAnaItems.h"
#include "foundation/BaseArray.h"

class CFncRunner;
class CUserDataFile;

class CBlockAnaManage : public CBaseArray {
public:
    static constexpr const char* kVersionName = "板塊分析";
    static constexpr const char* kOldPeName = "均淨資收益";
    static constexpr const char* kProgressText = "正在計算,請稍等";

    CBlockAnaManage();
    ~CBlockAnaManage() override;

    // The folder of BLKANA.BAD (ending with a separator); unset, the program's User folder.
    void SetFolder(const std::string& userFolder);
    std::string GetFilePath() const;

    // 1 when the list is usable: read from the file, or the six defaults for a missing file or
    // an empty list. 0 after another kind of file (silent), a newer version or a damaged file
    // (with their messages): the list is then empty and the next save sets the file aside.
    int Load();
    // Through a temporary file and a rename, the old file kept as ".BAK"; 0 after the message.
    int Save();
    void BuildDefaults();
    CBlockAnaDefine* FindByName(const std::string& name) const;
    // Gives every definition a compiled indicator; a compile error shows its message (64100 +
    // the code) and the column stays. Always 1.
    int CompileAll();
    CBlockAnaDefine* GetDefine(int index) const { return static_cast<CBlockAnaDefine*>(GetAt(index)); }

    // --- computation ---
    void BuildTables(const std::vector<CStkBlock*>& blocks);
    // False when the user cancelled: the block values then stay as they were.
    bool Calculate(int first, int last);
    // Ends a running Calculate as a cancel would (at its next progress step).
    void CancelCalculation() { m_bCancelRequested = m_bCalculating; }
    bool CalcColumn(CBlockAnaDefine& define);
    void Aggregate(int first, int last);
    void SelectBlockStocks(CStkBlock* block);
    void SortBlockStocks();
    // 0 by name, 1 by member count (largest first), k >= 2 by column k - 2 (largest first).
    void SortBlocks(int key);
    void PrepareDistribution();
    // 1, the column's values empty in every row; 0 (nothing taken) when 30 columns exist.
    int InsertColumn(int index, std::unique_ptr<CBlockAnaDefine> define);
    // 1, or 0 for an index outside the list.
    int RemoveColumn(int index);
    // The value's text by the column's format; empty for the marker; unchanged without a
    // definition or for an unknown format.
    void FormatValue(std::string& text, int column, float value) const;

    const std::vector<tagBLKANA_STKBLK_ITEM>& GetBlocks() const { return m_aBlocks; }
    const std::vector<tagBLKANA_STK_ITEM>& GetStocks() const { return m_aStocks; }
    const std::vector<tagBLKANA_STK_ITEM*>& GetBlockStocks() const { return m_aBlockStocks; }
    const tagBLKANA_DISTRIBUTION& GetDistribution() const { return m_Distribution; }
    float GetColumnMax(int column) const { return m_fColumnMax[static_cast<size_t>(column)]; }
    float GetColumnMin(int column) const { return m_fColumnMin[static_cast<size_t>(column)]; }

    int m_nCurColumn = 0;
    CStkBlock* m_pCurBlock = nullptr;

private:
    CUserDataFile& File();
    void ReadList(CArchive& ar, std::vector<std::unique_ptr<CBlockAnaDefine>>& read) const;
    tagBLKANA_STK_ITEM* FindStock(const StkHandle& stk);
    float BlockValue(const CBlockAnaDefine& define, int column, int members) const;
    void CalcStocks(CFncRunner& runner, const CBlockAnaDefine& define, bool& cancelled);
    // Applies move to every row's, entry's and extreme array's values.
    template <class Move>
    void ForEachValues(Move move);

    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_file;
    std::vector<tagBLKANA_STKBLK_ITEM> m_aBlocks;
    std::vector<tagBLKANA_STK_ITEM> m_aStocks;  // by the address of the security record
    std::vector<tagBLKANA_STK_ITEM*> m_aBlockStocks;
    BlockAnaValues m_fColumnMax = NoBlockAnaValues();
    BlockAnaValues m_fColumnMin = NoBlockAnaValues();
    tagBLKANA_DISTRIBUTION m_Distribution;
    std::unique_ptr<CFncRunner> m_pRunner;  // while Calculate runs
    bool m_bCalculating = false;           // Calculate shows the progress
    bool m_bCancelRequested = false;
};
