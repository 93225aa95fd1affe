// The option data's files in the data folder.
#pragma once

constexpr const char* kOptionRatesFile = "rates.xml";
constexpr const char* kOptionPrevVolumeFile = "OP\\prevol.txt";
