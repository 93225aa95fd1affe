/*
 * Saves an index analysis that pairs the TAIEX with the block of listed stocks, both looked up in
 * the store.
 */
#include "DemoIndexAnalysis.h"

#include "BaseObject/StkData.h"
#include "analysis/market/IndexAna.h"

bool WriteDemoIndexAnalysis(const CStkData& store, const std::string& userDir, std::string& error)
{
    const StkHandle taiex = store.FindStkInMarket("1A0001", store.FindMarket("TW"));
    CStkBlock* listed = store.FindBlockByName("上市股票");
    CIndexAna analysis;
    analysis.SetFolder(userDir);
    // The insert is tried only when both lookups succeeded, so it never gets a null block.
    if (!taiex || !listed || !analysis.InsertAfterCurrent(taiex, listed)) {
        error = "the store has no TAIEX or no block of listed stocks for the index analysis";
        return false;
    }
    if (!analysis.Save()) {
        error = "cannot write " + analysis.GetFilePath();
        return false;
    }
    return true;
}
