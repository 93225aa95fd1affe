#include "app/SettingsUpgrade.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"
#include "foundation/VersionText.h"
#include "foundation/XMLRegistry.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"

namespace {

constexpr const char* kOldBlockFiles[] = {
    "上櫃二類.sbk", "中鋼選權.sbk", "南亞選權.sbk", "台積選權.sbk", "富邦選權.sbk", "聯電選權.sbk", "台灣五十指數成份股.sbk",
};
constexpr const char* kOldOptionFiles[] = {"day.qdb", "min1.qdb", "min5.qdb", "entrust.qdb"};
constexpr const char* kOldMarketKeys[] = {"TW", "TO", "TF", "TD", "SF"};
constexpr std::int32_t kTakeSlot = -1;

bool HasBlockList(const std::string& folder)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(MapPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".sbk" && it->is_regular_file(ec))
            return true;
    }
    return false;
}

// The stored block over the defaults, the delivered slots whose mask is -1 over that, written
// back; nothing when the file does not deliver the block whole.
void MergeOptionBlock(CRegInterface& registry, CRegInterface& delivered, const char* valuesName,
                      const char* maskName, const float* defaults, int slots)
{
    const size_t size = sizeof(float) * slots;
    std::vector<BYTE> values;
    if (!delivered.ReadBinary(valuesName, values) || values.size() < size)
        return;
    std::vector<float> base(defaults, defaults + slots);
    std::vector<BYTE> stored;
    if (registry.ReadBinary(valuesName, stored))
        std::memcpy(base.data(), stored.data(), std::min(stored.size(), size));
    std::vector<BYTE> mask;
    if (delivered.ReadBinary(maskName, mask) && mask.size() >= size) {
        for (int slot = 0; slot < slots; ++slot) {
            std::int32_t bits = 0;
            std::memcpy(&bits, mask.data() + slot * sizeof bits, sizeof bits);
            if (bits == kTakeSlot)
                std::memcpy(&base[slot], values.data() + slot * sizeof(float), sizeof(float));
        }
    }
    registry.WriteBinary(valuesName, reinterpret_cast<const BYTE*>(base.data()), static_cast<UINT>(size));
}

}  // namespace

void UpgradeCleanup(const std::string& appDir, CRegInterface& registry)
{
    std::string version, build;
    if (!OpenSettingsKey(registry, kSystemKey, false) || !registry.ReadString("Version", version) ||
        !registry.ReadString("Build", build))
        return;
    const std::string markets = kMarketsKey;
    if (CompareVersionText(build, "161118") <= 0)
        registry.DeleteKey(markets.c_str(), FALSE);
    const int againstFour = CompareVersionText(version, "4.0");
    if (againstFour < 0 || (againstFour == 0 && CompareVersionText(build, "51102") < 0)) {
        if (CompareVersionText(version, "3.5") == 0)
            registry.DeleteKey(kSettingsKey, FALSE);
        for (const char* code : kOldMarketKeys)
            registry.DeleteKey((markets + "\\" + code).c_str(), FALSE);
        for (const char* name : kOldBlockFiles)
            CFile::Remove(appDir + "\\StkBlock\\" + name);
    }
    if (CompareVersionText(build, "191213") < 0) {
        for (const char* name : kOldOptionFiles)
            CFile::Remove(appDir + "\\DATA\\OP\\" + name);
        CFile::Remove(appDir + "\\User\\userMarket.xml");
    }
    if (!HasBlockList(appDir + "\\StkBlock\\"))
        CFile::Remove(appDir + "\\System\\Data\\data.st");
}

void ApplyOptionUpdates(const std::string& appDir, CRegInterface& registry)
{
    const std::string path = appDir + "\\update\\UPD_OPTIONS.xml";
    if (!CFile::Exists(path))
        return;
    CXMLRegistry delivered;
    delivered.LoadFile(path.c_str());
    if (OpenSettingsKey(registry, kSettingsKey, false) &&
        (delivered.Open("Settings", FALSE) || delivered.Open("\\Settings", FALSE))) {
        MergeOptionBlock(registry, delivered, "OptionValues", "OptionUpdMsk", CGlobalSettings::DefaultOptionValues(),
                         kOptionSlots);
        MergeOptionBlock(registry, delivered, "OptionValues2", "OptionUpdMsk2",
                         CGlobalSettings::DefaultOptionValues2(), kOptionSlots2);
    }
    CFile::Remove(path);
}
