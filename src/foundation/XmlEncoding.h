// Reading XML files that the Windows program wrote in code page 950 or 936.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

// The code page an XML declaration names when the parser cannot read it itself: 950, 936, or 0.
UINT DeclaredXmlCodePage(std::string_view bytes);

// A file's text in UTF-8: a byte-order mark dropped, a 950 or 936 declaration converted, and bytes
// without a declaration that are not UTF-8 taken as code page 950.
std::string XmlFileToUtf8(std::string_view bytes);
