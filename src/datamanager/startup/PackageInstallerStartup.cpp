// The data-package installer joins the program's start-up once the frame and the store's
// run-time services exist: a separator line in the download log, the download folder cleaned,
// the worker started; the driver link hands it every package that arrived, and the store's
// shut-down stops it. The exit leaves both lists and ends the installer.
#include <cstring>
#include <memory>

#include "BaseObject/StkData.h"
#include "app/AppIni.h"
#include "app/AppPaths.h"
#include "datamanager/DownloadImporter.h"
#include "datamanager/InstallProgress.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "platform/base/PathMap.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr const char* kStepName = "package installer";
constexpr const char* kFolderName = "download";

std::unique_ptr<CDownloadImporter>& Installer()
{
    static std::unique_ptr<CDownloadImporter> installer;
    return installer;
}

tagIMPORT_REQUEST ToRequest(const tagDRV_PACKAGE& package)
{
    tagIMPORT_REQUEST request;
    std::memcpy(request.szMarket, package.szMarket, sizeof request.szMarket);
    request.szMarket[2] = '\0';
    request.nKind = package.nFileKind;
    request.nStamp = package.nValue;
    request.bUpdate = package.nUpdate != 0 ? 1 : 0;
    request.bComplete = package.bInstallFlag;
    request.bCloud = package.bTransfer != 0 ? 1 : 0;
    return request;
}

tagIMPORTER_SETTINGS MakeSettings()
{
    tagIMPORTER_SETTINGS settings;
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get())
        settings.strFolder = MapPath(paths->SystemDir + kFolderName);
    settings.nLogLevel = GetAppIniInt("System", "ImportDownloadLogLevel");
    if (CStkData* store = GetStkData())
        settings.hMainWnd = store->GetNotifyWindow();
    settings.pProgress = CProgramObject<CInstallProgress>::Get();
    return settings;
}

void StartInstaller()
{
    auto& installer = Installer();
    installer = std::make_unique<CDownloadImporter>(MakeSettings());
    CProgramObject<CDownloadImporter>::Install(installer.get());
    installer->WriteLog({}, {}, 1);
    installer->CleanDownloadFolder();
    installer->Start();
    CDownloadImporter* importer = installer.get();
    if (CStkData* store = GetStkData())
        store->Steps().stopDownloadImporter.Join(kStepName, EStartupPlace::kPackageInstaller,
                                                 [importer] { importer->Stop(); });
    if (CSTKDRV* driver = CProgramObject<CSTKDRV>::Get())
        driver->Entries().addDownloadPackage.Join(kStepName, EStartupPlace::kPackageInstaller,
                                                  [importer](const tagDRV_PACKAGE& package) {
                                                      importer->Enqueue(ToRequest(package));
                                                  });
}

void EndInstaller()
{
    if (CSTKDRV* driver = CProgramObject<CSTKDRV>::Get())
        driver->Entries().addDownloadPackage.Leave(kStepName);
    if (CStkData* store = GetStkData())
        store->Steps().stopDownloadImporter.Leave(kStepName);
    auto& installer = Installer();
    CProgramObject<CDownloadImporter>::Remove(installer.get());
    installer.reset();
}

bool JoinStartup()
{
    return AddStartupStep(kStepName, EStartupPlace::kPackageInstaller, StartInstaller, EndInstaller);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_package_installer_startup = JoinStartup();
