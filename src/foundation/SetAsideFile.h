// Setting a damaged file aside: it is renamed to "<name>.err" (".1.err", ".2.err"... when older
// ones are there), so nothing of it is lost, no save writes over it and the next start does not
// meet it again. Every loader of a file the program reads at start-up sets a damaged one aside
// through here.
#pragma once

#include <string>

// The name it now has; empty when it could not be renamed.
std::string SetAsideFile(const std::string& path);

// Sets the damaged file aside and tells it in one message box: the cause when there is one (the
// file exception's text), then the file's name, what of it was not read (lost, e.g. "預警資料";
// empty: "檔案內容") and the name it was kept under. The name it now has; empty when it could
// not be renamed (the message then says it was left in place).
std::string SetAsideDamagedFile(const std::string& path, const std::string& lost, const std::string& cause = {});
// The message's text.
std::string DamagedFileText(const std::string& path, const std::string& aside, const std::string& lost,
                            const std::string& cause = {});
