// Start-up steps that finish an upgrade before the settings are loaded: the clean-up of what an
// older version left behind, and the merge of delivered option values. The stored stamps are
// compared as numbers ("71218" is older than "230612"). User-interface thread only.
#pragma once

#include <string>

class CRegInterface;

// Removes registry settings and files of older versions that this one would misread, by the
// stored ...\System Version and Build; then the driver's buffer file when no block list exists.
void UpgradeCleanup(const std::string& appDir, CRegInterface& registry);
// Merges update\UPD_OPTIONS.xml into the stored OptionValues and OptionValues2 slot by slot
// under their masks, then deletes the file. A delivered block or mask shorter than its size is
// refused; a short stored block is completed from the defaults.
void ApplyOptionUpdates(const std::string& appDir, CRegInterface& registry);
