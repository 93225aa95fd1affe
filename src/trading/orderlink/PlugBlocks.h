// The blocks handed to trade plug-ins (WispPlugin.h), built from the store and the installation:
// texts copied bounded and NUL-terminated, cut on a UTF-8 character boundary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "BaseObject/StkArray.h"
#include "trading/orderlink/WispPlugin.h"

class CStkData;

static_assert(sizeof(PLUG_HOSTINFO) == 184);
static_assert(offsetof(PLUG_HOSTINFO, szBuild) == 48 && offsetof(PLUG_HOSTINFO, szProduct) == 88);
static_assert(offsetof(PLUG_HOSTINFO, nZero) == 168);
static_assert(sizeof(PLUG_MARKET) == 283 && offsetof(PLUG_MARKET, szName) == 3);
static_assert(offsetof(PLUG_MARKET, szF10Folder) == 23);
static_assert(sizeof(PLUG_MARKETS) == 8);
static_assert(sizeof(PLUG_PATHS) == 69940 && offsetof(PLUG_PATHS, szInfoFolder) == 8);
static_assert(offsetof(PLUG_PATHS, szNewsFolder) == 268);
static_assert(sizeof(PLUG_REQUEST) == 36 && offsetof(PLUG_REQUEST, nValues) == 20);
static_assert(sizeof(PLUG_EVENT) == 92 && offsetof(PLUG_EVENT, szText) == 12);
static_assert(offsetof(PLUG_EVENT, szBlock) == 34 && offsetof(PLUG_EVENT, nNewWindow) == 84);
static_assert(offsetof(PLUG_EVENT, nPeriod) == 88);
static_assert(sizeof(PLUG_EVENT_LOGIN) == 92 && offsetof(PLUG_EVENT_LOGIN, szPassword) == 52);

// Copies at most size - 1 bytes, never splitting a character, and zero-fills the rest.
void CopyPluginText(char* field, size_t size, std::string_view text);
// A text field of a record a plug-in wrote, read only up to the field's end.
std::string ReadPluginText(const char* field, size_t size);

PLUG_HOSTINFO BuildPlugHostInfo();
// The head, one PLUG_MARKET per market of the store (none without one) and the final byte.
std::vector<char> BuildPlugMarkets(const CStkData* store);
// Folders as the program writes them ("\\StkInfo"), given on disk.
PLUG_PATHS BuildPlugPaths(const std::string& infoFolder, const std::string& newsFolder);
// Kind 3 or 4; sizeCode 512 or 256.
PLUG_REQUEST BuildPlugRequest(const CStk& stk, int kind);
