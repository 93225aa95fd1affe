// The chart printing record as the settings store holds it ("ChartPrint", any length): the
// settings load repairs it into a record whose fields keep to their ranges, which a second load
// takes as it stands.
#include <cstring>
#include <filesystem>

#include "FuzzEntries.h"
#include "app/ChartPrintRecord.h"
#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"
#include "platform/sys/RegistryStore.h"

int FuzzChartPrint(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = FuzzFolder() + "/print";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder + "/" + CRegistryStore::kFileName);
    CRegistryStore store;
    store.Open(folder);
    CBCGPRegImpl registry(store);
    FuzzCheck(OpenSettingsKey(registry, kSettingsKey, true), "the settings key cannot be made");
    registry.WriteBinary("ChartPrint", data, static_cast<UINT>(size));
    CGlobalSettings first;
    first.LoadSettings(registry);
    tagCHART_PRINT repaired = first.ChartPrint;
    CChartPrintRecord::Repair(repaired);
    FuzzCheck(std::memcmp(&repaired, &first.ChartPrint, sizeof repaired) == 0, "a repaired record repairs again");
    CChartPrintRecord::Footer(first.ChartPrint);
    CGlobalSettings second;
    second.LoadSettings(registry);
    FuzzCheck(std::memcmp(&second.ChartPrint, &first.ChartPrint, sizeof repaired) == 0,
              "the record the load wrote back reads otherwise");
    store.Close();
    ForgetUiCalls();
    return 0;
}
