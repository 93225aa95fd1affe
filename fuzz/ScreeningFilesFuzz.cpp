// The screening files: a combined condition (.FCC of the user folder), an automatic block's
// condition file (.BKC of the block folder) and the back-test files (settings .TTM, results
// .TTR, optimisation .TTO), their formulas from the library. What reads is written, read again
// and written to the same bytes.
#include <filesystem>

#include "BaseObject/StkData.h"
#include "BaseObject/StkType_V6.h"
#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "formulas/FormulaTree.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionLookups.h"
#include "screening/ExplCndBlkFile.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCondition = "選股";
constexpr const char* kBlock = "自動";

tagCONDITION_LOOKUPS Lookups()
{
    tagCONDITION_LOOKUPS lookups;
    lookups.findFormula = [](const std::string& name, int type) { return FuzzFormulaLibrary().FindFormula(name, type); };
    return lookups;
}

bool PassCondition(const std::string& from, const std::string& to)
{
    CCombineCondition condition;
    condition.m_strName = kCondition;
    if (!condition.LoadFile(from, Lookups())) return false;
    condition.m_strName = kCondition;
    return condition.SaveFile(to) == 1;
}

// The block's file lives in the store's block folder: copied in, read, written, copied out.
bool PassAutoBlock(const std::string& from, const std::string& to)
{
    CFuzzStore world;
    CStkData& store = world.Store();
    store.CreateSystemTypes();
    CStkBlock* block = dynamic_cast<CStkType_V6&>(*store.GetCustomType()).AddBlock(kBlock);
    const std::string file = CExplCndBlkFile::FilePath(store.GetBlockFolder(), kBlock);
    std::error_code ec;
    fs::create_directories(store.GetBlockFolder(), ec);
    const std::string name = fs::path(file).filename().string();
    const CExplCndBlkFile files(Lookups());
    return block && CopyFuzzFile(from + name, file) && files.LoadBlock(*block) == 1 && files.SaveBlock(*block) == 1 &&
           CopyFuzzFile(file, to + name);
}

bool PassModel(const char* name, int (CTradeTestModel::*load)(const std::string&),
               int (CTradeTestModel::*write)(const std::string&), const std::string& from, const std::string& to)
{
    FuzzFormulaLibrary();
    InstallDefaultSettings();
    CFuzzStore world;
    CTradeTestModel model;
    return (model.*load)(from + name) == 1 && (model.*write)(to + name) == 1;
}

}  // namespace

int FuzzScreeningFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {"選股.FCC", PassCondition},
        {"自動.BKC", PassAutoBlock},
        {"a.TTM",
         [](const std::string& from, const std::string& to) {
             return PassModel("a.TTM", &CTradeTestModel::Load, &CTradeTestModel::Save, from, to);
         }},
        {"a.TTR",
         [](const std::string& from, const std::string& to) {
             return PassModel("a.TTR", &CTradeTestModel::LoadResults, &CTradeTestModel::WriteResults, from, to);
         }},
        {"a.TTO",
         [](const std::string& from, const std::string& to) {
             return PassModel("a.TTO", &CTradeTestModel::LoadOptimisation, &CTradeTestModel::WriteOptimisation, from,
                              to);
         }},
    };
    return FuzzFileKinds("screening_files", kinds, data, size);
}
