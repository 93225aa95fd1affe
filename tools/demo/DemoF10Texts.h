// The demo's company texts as the finance extraction reads them: one code page 950 text per listed
// stock in "DATA/TW/F10/<code>.txt", and the template System\F10FIT.TXT that finds their figures.
#pragma once

#include <string>

// False with the reason when a file cannot be written.
bool WriteDemoF10Texts(const std::string& installFolder, std::string& error);
