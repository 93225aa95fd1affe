#include "datamanager/DownloadItem.h"

#include <utility>

IMPLEMENT_SERIAL(CDownloadItem, CBaseObject, 1)

std::string MakeDownloadPackageName(int kind, const std::string& baseName)
{
    if (kind < 0 || kind >= kDownloadKindCount) return {};
    if (kind < kDownloadDayBars) return kDownloadFixedNames[kind];
    return baseName + kDownloadSuffixes[kind] + ".zip";
}

CDownloadItem::CDownloadItem(int kind, std::string fileName, std::string localPath)
    : m_strFileName(std::move(fileName)), m_strLocalPath(std::move(localPath)), m_nKind(kind)
{
    m_strRemoteName = m_strFileName;
}
