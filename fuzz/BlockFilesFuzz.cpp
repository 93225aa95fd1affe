// Block files as found in the block folder: the first byte picks the custom node's list stream
// (0), a block's member stream (1) or a legacy list file to import (2); the rest is its content.
// What the store reads it saves, and a store opened again reads the same blocks and members.
#include <filesystem>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType_V6.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "FuzzEntries.h"
#include "storage/RawLayout.h"
#include "storage/RawStorage.h"

namespace {

enum EPart { kList, kMembers, kLegacy, kParts };

// The custom node's blocks: name and member count of each.
std::vector<std::pair<std::string, int>> Blocks(CTestStore& store)
{
    std::vector<std::pair<std::string, int>> blocks;
    auto& custom = dynamic_cast<CStkType_V6&>(*store->GetCustomType());
    for (int i = 0; i < custom.GetBlockCount(); ++i)
        blocks.emplace_back(custom.GetBlock(i)->GetName(), custom.GetBlock(i)->GetStkCount());
    return blocks;
}

std::unique_ptr<CTestStore> OpenStore(const CTempInstall& install)
{
    auto store = std::make_unique<CTestStore>(install);
    for (const char* code : {"2330", "1101", "2002"}) (*store)->AddStk(&store->Market("TW"), code, code, {});
    (**store).CreateSystemTypes();
    (**store).LoadSystemBlocks();
    return store;
}

void WriteStream(const std::string& path, const char* key, const std::uint8_t* data, std::size_t size)
{
    stg::CRawStorage raw;
    if (!raw.Open(path, "00", stg::kRawBlockKind, 0, false, true)) return;
    raw.Write(key, 1, data, static_cast<DWORD>(size), false, true);
    raw.Commit(true, true);
}

}  // namespace

int FuzzBlockFiles(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || data[0] >= kParts) return 0;
    const CTempInstall install;
    const std::string custom = install.BlockFolder() + "Custom.BLK";
    std::filesystem::create_directories(install.BlockFolder());
    if (data[0] == kList) WriteStream(custom, kBlockListKey, data + 1, size - 1);
    if (data[0] == kMembers) WriteStream(custom, "000000", data + 1, size - 1);
    std::vector<std::pair<std::string, int>> read;
    {
        const std::unique_ptr<CTestStore> store = OpenStore(install);
        auto& node = dynamic_cast<CStkType_V6&>(*(*store)->GetCustomType());
        if (data[0] == kLegacy) {
            const std::string legacy = install.BlockFolder() + "自選舊.SBK";
            PutFuzzFile(legacy, data + 1, size - 1);
            node.ImportSbkFile(legacy, nullptr);
        }
        for (int i = 0; i < node.GetBlockCount(); ++i) node.GetBlock(i)->Save(true);
        node.SaveList();
        read = Blocks(*store);
    }
    const std::unique_ptr<CTestStore> again = OpenStore(install);
    FuzzCheck(Blocks(*again) == read, "saved blocks read back otherwise");
    ForgetUiCalls();
    return 0;
}
