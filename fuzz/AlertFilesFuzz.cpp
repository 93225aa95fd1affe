// The alert files of the user folder: Alert.alt (the alert set, its conditions naming the
// library's screening formula) and the radar files Radar.RDR and RadarZXG.RDR, over a store
// with a few securities. What reads is written, read again and written to the same bytes.
#include <filesystem>

#include "FuzzEntries.h"
#include "FuzzFileKinds.h"
#include "alerts/Alert.h"
#include "alerts/RadarArray.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "foundation/FileTypes.h"
#include "settings/OptionRecords.h"

namespace {

tagALERT_LOOKUPS Lookups()
{
    tagALERT_LOOKUPS lookups;
    lookups.findFormula = [](const std::string& name, int) -> std::shared_ptr<const CCompileUnit> {
        const CFormula* formula = FuzzFormulaLibrary().FindFormula(name, FML_EXPLORATION);
        return formula ? MakeRunUnit(*formula) : nullptr;
    };
    return lookups;
}

bool PassAlerts(const std::string& from, const std::string& to)
{
    CFuzzStore world;
    CAlert alerts;
    alerts.Load(from, Lookups());
    alerts.SetFolder(to);
    return alerts.Save() == 1;
}

// The radar set reads and writes in its own folder: written there, then copied out.
bool PassRadar(int listKind, const char* name, const std::string& from, const std::string& to)
{
    CFuzzStore world;
    tagRADAR_OPTIONS rules{};
    CRadarArray radar(listKind, rules, from);
    radar.Load();
    radar.m_bModified = 1;
    std::error_code ec;
    return radar.Save() == 1 &&
           std::filesystem::copy_file(from + name, to + name, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

int FuzzAlertFiles(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<tagFUZZ_FILE_KIND> kinds = {
        {kFileAlert, PassAlerts},
        {CRadarArray::kMarketFile,
         [](const std::string& from, const std::string& to) {
             return PassRadar(CRadarArray::kMarketList, CRadarArray::kMarketFile, from, to);
         }},
        {CRadarArray::kWatchFile,
         [](const std::string& from, const std::string& to) {
             return PassRadar(CRadarArray::kWatchList, CRadarArray::kWatchFile, from, to);
         }},
    };
    return FuzzFileKinds("alert_files", kinds, data, size);
}
