#include "app/shell/ShellShortcut.h"

#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/PathMap.h"

namespace {

// A value of the desktop entry's Exec key: quoted, with its quote-worthy characters escaped.
std::string QuotedArgument(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

bool CreateShellShortcut(const std::string& appDir, const std::string& name, const std::string& program)
{
    std::string title = name;
    ReplaceAllStd(title, " ", "&B");  // "&B" becomes a blank
    if (title.empty() || title == "." || title == ".." || title.find_first_of("/\\") != std::string::npos ||
        !IsValidFileName(title.c_str()))
        return false;
    // A line break would start another key of the entry.
    for (const std::string& text : {title, appDir, program})
        if (text.find_first_of("\r\n") != std::string::npos) return false;
    const std::string entry = "[Desktop Entry]\nType=Application\nName=" + title + "\nExec=" + QuotedArgument(program) +
                              " --appdir " + QuotedArgument(appDir) + "\nPath=" + appDir + "\nTerminal=false\n";
    return WriteWholeFile(MapPath(appDir) + "/" + title + ".desktop", entry);
}
