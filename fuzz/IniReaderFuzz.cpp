// An INI file as found on disk: read, written and read again, it must write the same bytes.
#include <fstream>

#include "FuzzEntries.h"
#include "app/IniFile.h"

int FuzzIniReader(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "/fuzz.ini";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CIniFile first(path);
    if (!first.ReadFile()) return 0;
    const std::string text = first.FormatText();
    FuzzCheck(first.WriteFile() == TRUE, "an INI file that was read cannot be written");
    CIniFile second(path);
    FuzzCheck(second.ReadFile() == TRUE, "a written INI file cannot be read");
    FuzzCheck(second.FormatText() == text, "an INI file read back writes other bytes");
    return 0;
}
