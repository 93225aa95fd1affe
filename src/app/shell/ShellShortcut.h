// The desktop's shortcut to the program: "<name>.desktop" in the installation folder, starting
// the program on that folder. The name comes from the command line ("&B" stands for a blank)
// and must be a plain file name.
#pragma once

#include <string>

// False, writing nothing, for a name that is not a plain file name or a file that cannot be
// written; an existing file of the name is replaced.
bool CreateShellShortcut(const std::string& appDir, const std::string& name, const std::string& program);
