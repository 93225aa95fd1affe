// The user data files: the extension data's definitions (EXTDATA.EDA), the self-defined data's
// definitions (SELFDATA.SDA) and its value files (numbers .DDT, texts .SDT, a series .ADT), and
// a custom index (.CBK of the block folder), over a store with a few securities. What reads is
// written, read again and written to the same bytes.
#include <filesystem>

#include "BaseObject/StkData.h"
#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/SelfDataDefine.h"
#include "datamanager/SelfDataManage.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexCode = "AA01";

bool PassExtData(const std::string& from, const std::string& to)
{
    CExtDataManage definitions;
    definitions.SetFolder(from);
    if (!definitions.Load()) return false;
    definitions.SetFolder(to);
    return definitions.Save();
}

bool PassSelfData(const std::string& from, const std::string& to)
{
    CSelfDataManage sets;
    sets.SetFolder(from);
    if (!sets.Load()) return false;
    sets.SetFolder(to);
    return sets.Save();
}

bool PassValues(int kind, const std::string& from, const std::string& to)
{
    CFuzzStore world;
    CSelfDataDefine set;
    set.m_strName = "x";
    set.SetKind(kind);
    set.SetFolder(from);
    if (!set.LoadData(nullptr)) return false;
    set.SetFolder(to);
    return set.SaveData(nullptr);
}

// The index file lives in the store's block folder: copied in, read, written, copied out.
bool PassCustomIndex(const std::string& from, const std::string& to)
{
    CFuzzStore world;
    const std::string folder = world.Store().GetBlockFolder();
    const std::string name = std::string(kIndexCode) + "." + kCustomIndexExt;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!CopyFuzzFile(from + name, folder + name)) return false;
    const std::unique_ptr<CCustomIndexBase> index = CCustomIndex::LoadFromTitle(kIndexCode);
    return index && index->Save() && CopyFuzzFile(folder + name, to + name);
}

}  // namespace

int FuzzDataFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {CExtDataManage::kFileName, PassExtData},
        {CSelfDataManage::kFileName, PassSelfData},
        {"x.DDT", [](const std::string& from, const std::string& to) { return PassValues(CSelfDataDefine::kNumber, from, to); }},
        {"x.SDT", [](const std::string& from, const std::string& to) { return PassValues(CSelfDataDefine::kText, from, to); }},
        {"x.ADT", [](const std::string& from, const std::string& to) { return PassValues(CSelfDataDefine::kSeries, from, to); }},
        {"AA01.CBK", PassCustomIndex},
    };
    return FuzzFileKinds("data_files", kinds, data, size);
}
