// CUpdateInstaller: installs, once each, the files that wait in the installation's Update
// folder: formula libraries, financial and ex-rights supplements, block lists, registry
// scripts and the driver library. Update.ini records each installed file with its last-write
// time; a file is installed again only when it is newer. Only the Update folder itself is
// scanned, and links in it are not followed. User-interface thread only; the paths and the
// store must outlive the object.
#pragma once

#include <functional>
#include <string>

class CAppPaths;
class CIniFile;
class CRegistryStore;

class CUpdateInstaller {
public:
    static constexpr const char* kRecordFile = "Update.ini";
    static constexpr const char* kRecordSection = "UpdateFiles";
    static constexpr const char* kDriverLibrary = "ZVSTKDRV.dll";
    static constexpr size_t kMaxFormulaFileBytes = 64u << 20;

    // A supplement importer of the market data store: true when it imported anything.
    using SupplementImport = std::function<bool(const std::string& path)>;

    CUpdateInstaller(const CAppPaths& paths, CRegistryStore& store);
    CUpdateInstaller(const CUpdateInstaller&) = delete;
    CUpdateInstaller& operator=(const CUpdateInstaller&) = delete;

    // Supplement files wait until the store's importers are given.
    void SetFinanceImporter(SupplementImport import) { m_financeImport = std::move(import); }
    void SetSplitImporter(SupplementImport import) { m_splitImport = std::move(import); }
    // Called after formulas were merged into the library, to refresh the formula trees.
    void SetFormulasChanged(std::function<void()> changed) { m_formulasChanged = std::move(changed); }

    // The number of files installed now; Update.ini is written when it is above 0.
    int InstallUpdateFiles();

private:
    enum class Result { Skipped, Installed };
    Result InstallFile(const std::string& name, const std::string& path);
    Result InstallFormulas(const std::string& name, const std::string& path);
    Result InstallSupplement(const SupplementImport& import, const std::string& path, unsigned messageId);
    Result InstallCopy(const std::string& path, const std::string& target, unsigned messageId);
    Result InstallRegistryScript(const std::string& path);

    const CAppPaths& m_paths;
    CRegistryStore& m_store;
    SupplementImport m_financeImport;
    SupplementImport m_splitImport;
    std::function<void()> m_formulasChanged;
};
