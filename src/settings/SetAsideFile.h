// Setting a damaged settings file aside: it is renamed to "<name>.err" (".1.err", ".2.err"...
// when older ones are there), so nothing of it is lost and it is never written over.
#pragma once

#include <string>

// The name it now has; empty when it could not be renamed.
std::string SetAsideFile(const std::string& path);
