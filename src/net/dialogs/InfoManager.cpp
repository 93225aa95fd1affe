#include "net/dialogs/InfoManager.h"

#include "app/AppPaths.h"
#include "app/IniFile.h"
#include "foundation/DebugOutput.h"
#include "foundation/ProgramObject.h"
#include "platform/base/PathMap.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"

BOOL CInfoManager::Load()
{
    m_arrNames.clear();
    m_arrURLs.clear();
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    if (!paths) return TRUE;
    CIniFile ini(MapPath(paths->AppDir + "\\" + kFileName));
    if (!ini.ReadFile()) return TRUE;
    const int section = ini.FindKey(kSection);
    for (int i = 0; i < ini.GetNumValues(kSection); ++i) {
        const std::string name = ini.GetValueName(section, i);
        const std::string url = ini.GetValue(kSection, name);
        // A page is opened by the desktop: nothing but a web address may reach it.
        if (!CShell::IsWebAddress(url)) {
            OutputDebugLine(std::string(kFileName) + ": the page \"" + name + "\" is not an http or https address; skipped");
            continue;
        }
        m_arrNames.push_back(name);
        m_arrURLs.push_back(url);
    }
    return TRUE;
}

BOOL CInfoManager::AppendToMenu(CMenu* pMenu) const
{
    for (size_t i = 0; i < m_arrNames.size(); ++i)
        pMenu->AppendMenu(MF_STRING, kFirstCommand + i, m_arrNames[i].c_str());
    return TRUE;
}
