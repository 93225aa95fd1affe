/*
 * Renames a damaged file to a free name beside it and builds the message that tells the user. The
 * rename comes first, since its result, a new path or an empty string, decides how the message
 * ends.
 */
#include "foundation/SetAsideFile.h"

#include "foundation/FileHelpers.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"

std::string SetAsideFile(const std::string& path)
{
    std::string aside = path + ".err";
    // With a.dat.err and a.dat.1.err present, the loop stops at n = 2 with a.dat.2.err.
    for (int n = 1; CFile::Exists(aside); ++n)
        aside = path + "." + std::to_string(n) + ".err";
    return CFile::Rename(path, aside) ? aside : std::string();
}

std::string DamagedFileText(const std::string& path, const std::string& aside, const std::string& lost,
                            const std::string& cause)
{
    std::string text = cause.empty() ? std::string() : cause + "\n";
    text += GetFileNameOfPath(path.c_str()) + " 檔案損壞，" + (lost.empty() ? std::string("檔案內容") : lost) + "未能讀入，";
    text += aside.empty() ? std::string("檔案無法另存，留在原處") : "原檔已另存為 " + GetFileNameOfPath(aside.c_str());
    return text;
}

std::string SetAsideDamagedFile(const std::string& path, const std::string& lost, const std::string& cause)
{
    const std::string aside = SetAsideFile(path);
    AfxMessageBox(DamagedFileText(path, aside, lost, cause), MB_OK | MB_ICONWARNING);
    return aside;
}
