// MapPath: turns a path as the program writes it ("System\running.lock") into the path on disk.
// '\' becomes '/', and every component that exists in another case is replaced by its name on
// disk (DAY.HQD finds day.hqd; an exact match wins). Missing components are kept as written.
#pragma once

#include <string>
#include <string_view>

std::string MapPath(std::string_view path);
