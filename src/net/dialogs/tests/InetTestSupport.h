// A folder with an HqOnline.ini and a registry store of its own for the server list's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/WholeFile.h"
#include "net/dialogs/InetDataServer.h"
#include "platform/base/CodePage.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RegistryStore.h"

namespace inettest {

// Lines of the file as UTF-8 text; the file itself is code page 950 with CR LF.
inline std::string Cp950Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return Utf8ToCp950(text);
}

class CServerFolder {
public:
    CServerFolder()
    {
        m_store.Open(m_dir.Path());
    }

    std::string FilePath() const { return m_dir / CInetDataServer::kFileName; }
    void WriteIni(const std::string& bytes) const { ASSERT_TRUE(WriteWholeFile(FilePath(), bytes)); }
    std::string ReadIni() const
    {
        std::string bytes;
        ReadWholeFile(FilePath(), bytes);
        return bytes;
    }
    // A list of this folder, loaded.
    CInetDataServer Loaded()
    {
        CInetDataServer server(m_store);
        server.SetInstallFolder(m_dir.Path());
        server.Load();
        return server;
    }
    CRegistryStore& Store() { return m_store; }
    const std::string& Path() const { return m_dir.Path(); }

private:
    CTempDir m_dir;
    CRegistryStore m_store;
};

}  // namespace inettest
