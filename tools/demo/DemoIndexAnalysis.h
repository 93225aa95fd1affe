// The demo's index analysis: one definition, the TAIEX over the listed stocks weighted by their
// floating lots, in the user folder's IDXANA.IAD, so that the index analysis opens on a tab of
// the demo market instead of looking for indices it does not have.
#pragma once

#include <string>

class CStkData;

// userDir ends in a separator. False with the reason when the index or its block is missing or
// the file cannot be written.
bool WriteDemoIndexAnalysis(const CStkData& store, const std::string& userDir, std::string& error);
