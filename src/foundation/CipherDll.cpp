/*
 * Loads an optional plug-in and forwards buffers to its two entries through one static record.
 * Before LoadCipherDll succeeds and after FreeCipherDll, both forwarding calls return FALSE and
 * leave the output untouched.
 */
#include "foundation/CipherDll.h"

#include "platform/base/File.h"
#include "platform/sys/ModuleLoader.h"
#include "platform/sys/UiService.h"

namespace {

struct tagCIPHER_MODULE {
    HMODULE module = nullptr;
    CipherBufferProc cipher = nullptr;
    DeCipherBufferProc decipher = nullptr;
};

tagCIPHER_MODULE g_cipher;

}  // namespace

BOOL LoadCipherDll(const std::string& installFolder)
{
    // A repeated call keeps the loaded module, even if it names another folder.
    if (g_cipher.module)
        return TRUE;
    const std::string path = installFolder + "/" + kCipherModuleName;
    // A missing file fails silently; only a file that is present but does not load brings up the
    // message.
    if (!CFile::Exists(path))
        return FALSE;
    HMODULE module = LoadLibrary(path.c_str());
    if (!module) {
        AfxMessageBox("系統檔案不全，請重新安裝", MB_OK);
        return FALSE;
    }
    FARPROC cipher = GetProcAddress(module, "CipherBuffer");
    FARPROC decipher = GetProcAddress(module, "DeCipherBuffer");
    if (!cipher || !decipher) {
        FreeLibrary(module);
        return FALSE;
    }
    // Filled only once both entries are found, so the record is never half set.
    g_cipher = {module, reinterpret_cast<CipherBufferProc>(cipher), reinterpret_cast<DeCipherBufferProc>(decipher)};
    return TRUE;
}

void FreeCipherDll()
{
    if (g_cipher.module)
        FreeLibrary(g_cipher.module);
    // The entry pointers lead into the unloaded module and must go with it.
    g_cipher = {};
}

BOOL CipherBuffer(const char* data, int length, CMemFile& out, const char* key)
{
    return g_cipher.cipher ? g_cipher.cipher(data, length, &out, key) : FALSE;
}

BOOL DeCipherBuffer(const void* data, int length, CMemFile& out, const char* key)
{
    return g_cipher.decipher ? g_cipher.decipher(data, length, &out, key) : FALSE;
}
