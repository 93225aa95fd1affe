// The outside cipher module of the order-server connection: a plug-in "RoRorir2.so" in the
// installation folder with the entries "CipherBuffer" and "DeCipherBuffer". No cipher is built
// in: without the module nothing is enciphered and the calls fail. Process-wide state, used
// from the user-interface thread only.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CMemFile;

// The module's entries: nonzero on success, the result written into out.
using CipherBufferProc = BOOL (*)(const char* data, int length, CMemFile* out, const char* key);
using DeCipherBufferProc = BOOL (*)(const void* data, int length, CMemFile* out, const char* key);

constexpr const char* kCipherModuleName = "RoRorir2.so";

// 1 when the module is loaded with both entries. 0 when the folder holds no module, when it
// lacks an entry, and, after the message "系統檔案不全，請重新安裝", when it cannot be loaded.
BOOL LoadCipherDll(const std::string& installFolder);
// Unloads the module and forgets its entries.
void FreeCipherDll();

// 0 while no module is loaded.
BOOL CipherBuffer(const char* data, int length, CMemFile& out, const char* key);
BOOL DeCipherBuffer(const void* data, int length, CMemFile& out, const char* key);
