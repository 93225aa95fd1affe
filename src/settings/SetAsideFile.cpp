#include "settings/SetAsideFile.h"

#include "platform/base/File.h"

std::string SetAsideFile(const std::string& path)
{
    std::string aside = path + ".err";
    for (int n = 1; CFile::Exists(aside); ++n)
        aside = path + "." + std::to_string(n) + ".err";
    return CFile::Rename(path, aside) ? aside : std::string();
}
