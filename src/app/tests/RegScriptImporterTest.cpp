#include "app/RegScriptImporter.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "foundation/CodeConvert.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RegistryStore.h"

namespace {

constexpr const char* kSystem = "Software\\Morvane R&D\\Lanwisp52\\System";

// UTF-16LE with its byte-order mark, as the registry editor saves version 5 scripts.
std::string Utf16(const std::string& utf8)
{
    std::string bytes = "\xFF\xFE";
    auto unit = [&](unsigned u) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    };
    for (const wchar_t c : MultiByteToWide(utf8)) {
        const auto code = static_cast<unsigned>(c);
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return bytes;
}

class RegScriptImporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_store.Open(m_dir.Path()));
        ASSERT_TRUE(m_store.CreateKey(std::string(kSystem) + "\\Old\\Deeper"));
        ASSERT_TRUE(m_store.WriteString(kSystem, "Gone", "x"));
    }
    bool Import(const std::string& bytes)
    {
        const std::string path = m_dir / "script.reg";
        PutFile(path, bytes);
        CRegScriptImporter importer;
        const bool ok = importer.LoadFile(path) && importer.Apply(m_store);
        m_error = importer.LastError();
        return ok;
    }

    CTempFolder m_dir;
    CRegistryStore m_store;
    std::string m_error;
};

TEST_F(RegScriptImporterTest, AppliesAVersionFiveScript)
{
    const std::string script =
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "; markets of this build\r\n"
        "[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System\\Markets]\r\n"
        "\"Markets\"=\"TW;TO;$$\"\r\n"
        "\"Build\"=dword:00038624\r\n"
        "\"Path\"=\"C:\\\\Lanwisp\\\\\\\"x\\\"\"\r\n"
        "\"名稱\"=\"匯市\"\r\n"
        "\"Blob\"=hex:01,02,ff,\\\r\n"
        "  10,20\r\n"
        "\"Empty\"=hex:\r\n"
        "@=\"default\"\r\n"
        "\r\n"
        "[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System]\r\n"
        "\"Gone\"=-\r\n"
        "[-HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System\\Old]\r\n";
    ASSERT_TRUE(Import(Utf16(script))) << m_error;
    const std::string markets = std::string(kSystem) + "\\Markets";
    std::string text;
    ASSERT_TRUE(m_store.ReadString(markets, "Markets", text));
    EXPECT_EQ(text, "TW;TO;$$");
    ASSERT_TRUE(m_store.ReadString(markets, "Path", text));
    EXPECT_EQ(text, "C:\\Lanwisp\\\"x\"");
    ASSERT_TRUE(m_store.ReadString(markets, "名稱", text));
    EXPECT_EQ(text, "匯市");
    ASSERT_TRUE(m_store.ReadString(markets, "", text));
    EXPECT_EQ(text, "default");
    DWORD build = 0;
    ASSERT_TRUE(m_store.ReadDWORD(markets, "Build", build));
    EXPECT_EQ(build, 230948u);
    std::vector<BYTE> blob;
    ASSERT_TRUE(m_store.ReadBinary(markets, "Blob", blob));
    EXPECT_EQ(blob, (std::vector<BYTE>{0x01, 0x02, 0xFF, 0x10, 0x20}));
    ASSERT_TRUE(m_store.ReadBinary(markets, "Empty", blob));
    EXPECT_TRUE(blob.empty());
    EXPECT_FALSE(m_store.ReadString(kSystem, "Gone", text));
    EXPECT_FALSE(m_store.KeyExists(std::string(kSystem) + "\\Old"));
}

TEST_F(RegScriptImporterTest, ReadsCodePage950ScriptsAndKeyNamesInAnyCase)
{
    const std::string script = "REGEDIT4\r\n\r\n"
                               "[hkey_current_user\\software\\morvane r&d\\lanwisp52\\System\\Markets\\TD]\r\n"
                               "\"Name\"=\"我的市場\"\r\n";
    ASSERT_TRUE(Import(Utf8ToCp950(script))) << m_error;
    std::string name;
    ASSERT_TRUE(m_store.ReadString(std::string(kSystem) + "\\Markets\\TD", "Name", name));
    EXPECT_EQ(name, "我的市場");
}

TEST_F(RegScriptImporterTest, AFaultAnywhereRefusesTheWholeScript)
{
    const std::string head = "Windows Registry Editor Version 5.00\r\n\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System]\r\n"
                             "\"Written\"=\"1\"\r\n";
    struct Case { std::string tail; const char* why; };
    const Case cases[] = {
        {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]\r\n", "current user"},
        {"[HKEY_CURRENT_USER\\Software\\Other]\r\n", "outside"},
        {"[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52Evil]\r\n", "outside"},
        {"[-HKEY_CURRENT_USER\\Software]\r\n", "outside"},
        {"[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\\\x]\r\n", "empty name"},
        {"\"Path\"=hex(2):43,00,00,00\r\n", "not supported"},
        {"\"N\"=dword:123456789\r\n", "dword"},
        {"\"N\"=dword:xyz\r\n", "dword"},
        {"\"B\"=hex:1,02\r\n", "binary"},
        {"\"S\"=\"open\r\n", "string"},
        {"\"S\"=\"a\" trailing\r\n", "string"},
        {"Name=\"x\"\r\n", "value name"},
        {"\"S\"\r\n", "'='"},
        {"[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System\r\n", "key line"},
        {"[-HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System\\Old]\r\n\"x\"=\"1\"\r\n", "outside a key"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Import(head + c.tail)) << c.tail;
        EXPECT_NE(m_error.find(c.why), std::string::npos) << c.tail << " -> " << m_error;
        std::string text;
        EXPECT_FALSE(m_store.ReadString(kSystem, "Written", text)) << c.tail;
    }
    EXPECT_FALSE(Import("\"Written\"=\"1\"\r\n"));
    EXPECT_NE(m_error.find("not a registry script"), std::string::npos);
    EXPECT_FALSE(Import(""));
    EXPECT_FALSE(Import("\xFF\xFE\x41"));  // half a UTF-16 unit
    EXPECT_TRUE(m_store.KeyExists(std::string(kSystem) + "\\Old\\Deeper"));
}

}  // namespace
