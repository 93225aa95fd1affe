/*
 * Lists the fuzz targets by name and gives them their shared ground: a scratch folder, file
 * helpers, a check that aborts, and process-wide UI and settings objects. The folder, the
 * application and the settings are made on first use and then kept, so inputs run in one process
 * share them. What an input leaves behind must therefore be cleared by hand: PutFuzzFile drops old
 * side files, ForgetUiCalls empties the UI record.
 */
#include "FuzzEntries.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/UiApplication.h"

const std::vector<tagFUZZ_TARGET>& FuzzTargets()
{
    static const std::vector<tagFUZZ_TARGET> targets = {
        {"table_reader", FuzzTableReader}, {"codecs", FuzzCodecs},         {"market_files", FuzzMarketFiles},
        {"formula_files", FuzzFormulaFiles}, {"formula_run", FuzzFormulaRun}, {"ini_reader", FuzzIniReader},
        {"driver_link", FuzzDriverLink},     {"layout_files", FuzzLayoutFiles}, {"drawing_files", FuzzDrawingFiles},
        {"color_fonts", FuzzColorFonts},     {"option_store", FuzzOptionStore}, {"chart_print", FuzzChartPrint},
        {"registry_files", FuzzRegistryFiles}, {"driver_channel", FuzzDriverChannel},
        {"market_config", FuzzMarketConfig}, {"block_files", FuzzBlockFiles}, {"tick_side_files", FuzzTickSideFiles},
        {"pictures", FuzzPictures},
        {"alert_files", FuzzAlertFiles},
        {"screening_files", FuzzScreeningFiles},
        {"account_files", FuzzAccountFiles},
        {"data_files", FuzzDataFiles},
        {"trading_files", FuzzTradingFiles},
        {"settings_files", FuzzSettingsFiles},
        {"info_files", FuzzInfoFiles},
        {"recorded_days", FuzzRecordedDays},
        {"order_link", FuzzOrderLink},
        {"inet_quotes", FuzzInetQuotes},
        {"web_replies", FuzzWebReplies},
    };
    return targets;
}

namespace {

struct CFolder {
    CFolder()
    {
        // Memory-backed when the machine has it: the readers force their files to disk often.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        // mkdtemp overwrites the six X's in place, so it needs this writable string; on success
        // the string holds the real folder name.
        std::string pattern = (base / "lwfuzz-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~CFolder()
    {
        // The error code keeps a failed removal from throwing out of the destructor, which would
        // end the process.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

}  // namespace

const std::string& FuzzFolder()
{
    // Made at the first call and removed at normal exit. An abort runs no static destructors, so
    // after a failed FuzzCheck the folder stays on disk.
    static const CFolder folder;
    return folder.path;
}

void FuzzCheck(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

void PutFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Side files of an earlier input under the same path, such as fuzz.lyt.BAK, would otherwise
    // mix into this run.
    for (const char* side : {".err", ".BAK", ".BAK1"}) std::filesystem::remove(path + side, ec);
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a caller opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadFuzzFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ForgetUiCalls()
{
    // Pumped first, so that calls recorded while waiting messages run are cleared too.
    PumpWaitingMessages();
    GetRecordingUiSink().Clear();
}

// Reachable to the end, so the leak check does not count it.
CUiApplication* g_pFuzzUiApplication = nullptr;

void EnsureUiApplication()
{
    // Kept to the end of the process (windows and documents of any target may need it) and never
    // taken down: Qt's font caches outlive an application destroyed among the statics.
    static int argc = 1;
    // Qt needs argc and argv valid for as long as its application lives, hence the statics.
    static char name[] = "lwfuzz";
    static char* argv[] = {name, nullptr};
    if (g_pFuzzUiApplication == nullptr) g_pFuzzUiApplication = new CUiApplication(argc, argv, true);
}

void InstallDefaultSettings()
{
    static CInstalledObject<CGlobalSettings> settings;
}
