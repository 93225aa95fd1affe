#include "app/UpdateInstaller.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/AppPaths.h"
#include "app/IniFile.h"
#include "app/RegScriptImporter.h"
#include "formulas/FormulaLibrary.h"
#include "foundation/DebugOutput.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/PathMap.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace fs = std::filesystem;

namespace {

constexpr UINT IDS_UPDATE_FORMULAS = 64398;  // "自動匯入公式檔案: %s"
constexpr UINT IDS_UPDATE_FINANCE = 64399;   // "財務數據已被自動更新"
constexpr UINT IDS_UPDATE_SPLIT = 64400;     // "除權數據已被自動更新"
constexpr UINT IDS_UPDATE_BLOCKS = 64401;    // "板塊檔案已被自動更新"
constexpr UINT IDS_UPDATE_REGISTRY = 64402;  // "系統配置的註冊表項可能已被更新，請離開重新執行"
constexpr UINT IDS_UPDATE_DRIVER = 64403;    // "網路接收驅動已被更新"
constexpr const char* kSystemFormulaPrefix = "SYS_";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void ShowMessage(UINT id, const std::string& argument = {})
{
    AfxMessageBox(FormatStdString(LoadResString(id).c_str(), argument.c_str()), MB_OK);
}

// Seconds since 1970 of the file's last write; -1 when it cannot be read.
long long LastWriteSeconds(const fs::path& file)
{
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(file, ec);
    if (ec)
        return -1;
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

struct tagUPDATE_FILE {
    std::string name;
    fs::path disk;
    long long written;
};

// The regular files of the folder by name; links are not followed.
std::vector<tagUPDATE_FILE> ListFolder(const std::string& folder)
{
    std::vector<tagUPDATE_FILE> files;
    std::error_code ec;
    for (fs::directory_iterator it(MapPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (!fs::is_regular_file(it->symlink_status(kindError)))
            continue;
        const long long written = LastWriteSeconds(it->path());
        if (written >= 0)
            files.push_back({it->path().filename().string(), it->path(), written});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

}  // namespace

CUpdateInstaller::CUpdateInstaller(const CAppPaths& paths, CRegistryStore& store) : m_paths(paths), m_store(store) {}

int CUpdateInstaller::InstallUpdateFiles()
{
    CIniFile record(m_paths.UpdateDir + kRecordFile);
    const bool recordRead = record.ReadFile() != FALSE;
    const int section = record.FindKey(kRecordSection);
    int installed = 0;
    for (const tagUPDATE_FILE& file : ListFolder(m_paths.UpdateDir)) {
        const bool recorded = recordRead && record.FindValue(section, file.name) >= 0;
        if (recorded && std::atoll(record.GetValue(kRecordSection, file.name).c_str()) >= file.written)
            continue;  // installed before
        if (InstallFile(file.name, file.disk.string()) != Result::Installed)
            continue;
        record.SetValue(kRecordSection, file.name, std::to_string(file.written));
        ++installed;
    }
    if (installed > 0 && !record.WriteFile())
        OutputDebugLine("update: " + record.GetPath() + " could not be written");
    return installed;
}

CUpdateInstaller::Result CUpdateInstaller::InstallFile(const std::string& name, const std::string& path)
{
    const std::string kind = Lower(name.size() >= 3 ? name.substr(name.size() - 3) : name);
    if (kind == "alg")
        return InstallFormulas(name, path);
    if (kind == "cwd")
        return InstallSupplement(m_financeImport, path, IDS_UPDATE_FINANCE);
    if (kind == "cqd")
        return InstallSupplement(m_splitImport, path, IDS_UPDATE_SPLIT);
    if (kind == "sbk")
        return InstallCopy(path, m_paths.StkBlockDir + name, IDS_UPDATE_BLOCKS);
    if (kind == "reg")
        return InstallRegistryScript(path);
    if (Lower(name) == Lower(kDriverLibrary))
        return InstallCopy(path, m_paths.SystemDir + name, IDS_UPDATE_DRIVER);
    return Result::Skipped;
}

// Delivered formulas follow the driver's rules: merged quietly, a same-named library formula
// is kept and deletion entries are ignored. The file counts as installed whatever it held.
CUpdateInstaller::Result CUpdateInstaller::InstallFormulas(const std::string& name, const std::string& path)
{
    std::string bytes;
    const bool merged = ReadWholeFile(path, bytes, kMaxFormulaFileBytes) &&
                        ImportFormulasFromMemory(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), FALSE);
    if (merged && m_formulasChanged)
        m_formulasChanged();
    if (merged && !name.starts_with(kSystemFormulaPrefix))
        ShowMessage(IDS_UPDATE_FORMULAS, path);
    return Result::Installed;
}

CUpdateInstaller::Result CUpdateInstaller::InstallSupplement(const SupplementImport& import, const std::string& path,
                                                             unsigned messageId)
{
    if (!import)
        return Result::Skipped;  // the store cannot take it yet: tried again at the next start
    if (import(path))
        ShowMessage(messageId);
    return Result::Installed;
}

CUpdateInstaller::Result CUpdateInstaller::InstallCopy(const std::string& path, const std::string& target,
                                                       unsigned messageId)
{
    if (!CopyFileReplacing(path, target))
        return Result::Skipped;
    ShowMessage(messageId);
    return Result::Installed;
}

// A script that is refused is recorded all the same: it stays refused until a newer copy comes.
CUpdateInstaller::Result CUpdateInstaller::InstallRegistryScript(const std::string& path)
{
    CRegScriptImporter importer;
    if (importer.LoadFile(path) && importer.Apply(m_store))
        ShowMessage(IDS_UPDATE_REGISTRY);
    else
        OutputDebugLine("update: registry script " + path + " refused: " + importer.LastError());
    return Result::Installed;
}
