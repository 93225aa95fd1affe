// A market's files as found in its data folder: the input holds symbol.dat, report.dat,
// finance.cache and entrust.cache, each as a 32-bit length and its bytes. They are read into a
// store, saved and read again.
#include <cstring>
#include <filesystem>

#include "BaseObject/tests/MarketTestSupport.h"
#include "FuzzEntries.h"
#include "foundation/FileTypes.h"

namespace {

constexpr const char* kMarketFiles[] = {kFileSymbol, kFileReport, kFileFinanceCache, kFileEntrustCache};

// The installation and the order books the store reaches, made once.
struct CMarketWorld {
    CTempInstall install;
    CTestHisLink link;
};

void WriteFiles(const CTempInstall& install, const std::uint8_t* data, std::size_t size)
{
    const std::string folder = install.DataFolder() + "TW";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    std::size_t at = 0;
    for (const char* name : kMarketFiles) {
        std::uint32_t length = 0;
        if (at + sizeof length > size) return;
        std::memcpy(&length, data + at, sizeof length);
        at += sizeof length;
        length = static_cast<std::uint32_t>(std::min<std::size_t>(length, size - at));
        WriteBytes(folder + "/" + name, std::string(reinterpret_cast<const char*>(data + at), length));
        at += length;
    }
}

}  // namespace

int FuzzMarketFiles(const std::uint8_t* data, std::size_t size)
{
    static CMarketWorld world;
    WriteFiles(world.install, data, size);
    bool saved = false;
    {
        CTestStore store(world.install);
        const bool read = store.Market("TW").ReadStkFiles();
        store.Market("TW").ReadEntrustCache();
        saved = read && store.Market("TW").SaveStkFiles();
    }
    if (saved) {
        CTestStore again(world.install);
        FuzzCheck(again.Market("TW").ReadStkFiles(), "saved market files cannot be read");
    }
    return 0;
}
