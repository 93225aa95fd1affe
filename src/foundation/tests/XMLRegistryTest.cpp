/*
 * Exercises CXMLRegistry, which keeps registry-style keys and values as nested XML elements. Open
 * and CreateKey move a current position, and the reads and writes that follow apply there, so each
 * test places itself before it touches a value. Results are checked three ways: in the saved
 * bytes, through a separate pugixml parse, and by loading the file into a second registry. The
 * later fixture covers the default document that LoadFile writes when a file is missing or
 * unreadable.
 */
#include "foundation/XMLRegistry.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"

namespace fs = std::filesystem;

namespace {

using ElementTexts = std::vector<std::pair<std::string, std::string>>;

// Lists name and text in document order. An element that holds only other elements has no text, so
// a key and an empty value both come out as a name with "".
ElementTexts ChildrenOf(const pugi::xml_node& node)
{
    ElementTexts children;
    for (const pugi::xml_node& child : node.children())
        children.emplace_back(child.name(), child.text().get());
    return children;
}

class XMLRegistryTest : public ::testing::Test {
protected:
    // Leaves saved.xml behind, which a test may load afterwards; the next call overwrites it.
    // EXPECT is used because ASSERT cannot return from a function with a result.
    std::string Saved(const CXMLRegistry& reg)
    {
        const std::string path = m_dir / "saved.xml";
        EXPECT_TRUE(reg.Save(path.c_str()));
        return ReadBytes(path);
    }
    // The node points into m_parsed, so it is valid until the next ParseFile.
    pugi::xml_node ParseFile(const std::string& path)
    {
        EXPECT_TRUE(m_parsed.load_file(path.c_str()));
        return m_parsed.document_element();
    }

    CTestFolder m_dir;
    pugi::xml_document m_parsed;
};

TEST_F(XMLRegistryTest, ByteBlocksAreLowerCaseHexText)
{
    CXMLRegistry reg;
    // CreateKey also makes the new key the current one, which is where WriteBinary puts its value.
    ASSERT_TRUE(reg.CreateKey("Software\\K"));
    const BYTE bytes[] = {0x00, 0xAB, 0x10};
    EXPECT_TRUE(reg.WriteBinary("Data", bytes, 3));
    EXPECT_NE(Saved(reg).find("<Data>00ab10</Data>"), std::string::npos);

    CXMLRegistry loaded;
    // Reads the file that the call to Saved just above wrote.
    EXPECT_TRUE(loaded.LoadFile((m_dir / "saved.xml").c_str()));
    ASSERT_TRUE(loaded.Open("Software\\K", FALSE));
    std::vector<BYTE> data;
    EXPECT_TRUE(loaded.ReadBinary("Data", data));
    EXPECT_EQ(data, (std::vector<BYTE>{0x00, 0xAB, 0x10}));
}

TEST_F(XMLRegistryTest, ATextOfOddLengthOrNotHexIsNoByteBlock)
{
    CXMLRegistry reg;
    ASSERT_TRUE(reg.CreateKey("K"));
    // Three digits cannot form whole bytes, while "zz" has an even length but no hex digits.
    EXPECT_TRUE(reg.WriteString("Odd", "abc"));
    EXPECT_TRUE(reg.WriteString("NotHex", "zz"));
    EXPECT_TRUE(reg.WriteString("Upper", "0A0B"));
    // The 9 is there to show that a failed read empties the vector and does not leave old data in
    // it.
    std::vector<BYTE> data = {9};
    EXPECT_FALSE(reg.ReadBinary("Odd", data));
    EXPECT_TRUE(data.empty());
    EXPECT_FALSE(reg.ReadBinary("NotHex", data));
    // Writing gives lower case, but reading takes either.
    EXPECT_TRUE(reg.ReadBinary("Upper", data));
    EXPECT_EQ(data, (std::vector<BYTE>{0x0A, 0x0B}));
}

TEST_F(XMLRegistryTest, TheTreeRoundTripsThroughItsFile)
{
    CXMLRegistry reg;
    ASSERT_TRUE(reg.CreateKey("Software\\Morvane R&D\\Lanwisp52\\System\\Markets\\TD"));
    EXPECT_TRUE(reg.WriteString("Name", "我的自定義市場"));
    EXPECT_TRUE(reg.WriteInt("TimeZone", 8));
    // The path counts from the top and not from the key just made, so UI ends up beside TD and not
    // below it.
    ASSERT_TRUE(reg.CreateKey("Software\\Morvane R&D\\Lanwisp52\\System\\Markets\\UI"));
    const std::string path = m_dir / "userMarket.xml";
    ASSERT_TRUE(reg.Save(path.c_str()));

    // The file puts the user's keys under root/CURRENT_USER, and the key's blank and ampersand are
    // gone from the element name.
    const pugi::xml_node markets = ParseFile(path).first_element_by_path("CURRENT_USER/Software/MorvaneRD/Lanwisp52/System/Markets");
    EXPECT_STREQ(m_parsed.document_element().name(), "root");
    EXPECT_EQ(ChildrenOf(markets), (ElementTexts{{"TD", ""}, {"UI", ""}}));
    EXPECT_EQ(ChildrenOf(markets.child("TD")), (ElementTexts{{"Name", "我的自定義市場"}, {"TimeZone", "8"}}));

    CXMLRegistry loaded;
    EXPECT_TRUE(loaded.LoadFile(path.c_str()));
    ASSERT_TRUE(loaded.Open("Software\\Morvane R&D\\Lanwisp52\\System\\Markets", FALSE));
    std::vector<std::string> keys;
    EXPECT_TRUE(loaded.ReadSubKeys(keys));
    // Sub keys come back in the order they were created.
    EXPECT_EQ(keys, (std::vector<std::string>{"TD", "UI"}));
    ASSERT_TRUE(loaded.Open("Software\\Morvane R&D\\Lanwisp52\\System\\Markets\\TD", FALSE));
    std::string name;
    EXPECT_TRUE(loaded.ReadString("Name", name));
    EXPECT_EQ(name, "我的自定義市場");
}

TEST_F(XMLRegistryTest, NamesLoseAmpersandsAndBlanks)
{
    CXMLRegistry reg;
    // TRUE creates the missing keys; with FALSE, Open fails if the path is not there.
    ASSERT_TRUE(reg.Open("Software\\A B&C", TRUE));
    EXPECT_TRUE(reg.WriteString("My Value&1", "v"));
    // "A B&C" was stored as "ABC", so the short spelling finds the same key without creating one.
    ASSERT_TRUE(reg.Open("Software\\ABC", FALSE));
    std::string value;
    EXPECT_TRUE(reg.ReadString("MyValue1", value));
    EXPECT_EQ(value, "v");
    EXPECT_NE(Saved(reg).find("<ABC>"), std::string::npos);
}

TEST_F(XMLRegistryTest, AnEmptyValueCountsAsASubKey)
{
    CXMLRegistry reg;
    ASSERT_TRUE(reg.CreateKey("K"));
    EXPECT_TRUE(reg.WriteString("Forbiden", ""));
    EXPECT_TRUE(reg.WriteString("Name", "x"));
    std::vector<std::string> keys, values;
    EXPECT_TRUE(reg.ReadSubKeys(keys));
    EXPECT_TRUE(reg.ReadKeyValues(values));
    // Keys and values are both elements, and text is what tells them apart. "Forbiden" has none,
    // so it is listed as a key and left out of the values.
    EXPECT_EQ(keys, std::vector<std::string>{"Forbiden"});
    EXPECT_EQ(values, std::vector<std::string>{"Name"});
}

TEST_F(XMLRegistryTest, TheMachineFormHasItsOwnRoot)
{
    CXMLRegistry reg(TRUE);
    EXPECT_EQ(reg.GetRootName(), "LOCAL_MACHINE");
    ASSERT_TRUE(reg.CreateKey("Software"));
    // A key with nothing in it is saved as a self-closing element, indented by tabs.
    EXPECT_NE(Saved(reg).find("<root>\n\t<LOCAL_MACHINE>\n\t\t<Software />"), std::string::npos);
}

TEST_F(XMLRegistryTest, DeletingAMissingKeyChangesNothing)
{
    CXMLRegistry reg;
    ASSERT_TRUE(reg.CreateKey("Software\\K"));
    // A full copy of the file's text, so even an empty key left by a failed Open or DeleteKey
    // would show.
    const std::string before = Saved(reg);
    EXPECT_FALSE(reg.Open("Software\\None\\Deeper", FALSE));
    EXPECT_FALSE(reg.DeleteKey("Software\\None\\Deeper", FALSE));
    EXPECT_FALSE(reg.DeleteKey("", FALSE));
    EXPECT_EQ(Saved(reg), before);
}

TEST_F(XMLRegistryTest, NamesNoParserReadsAreRefused)
{
    CXMLRegistry reg;
    ASSERT_TRUE(reg.CreateKey("K"));
    // An XML name may not start with a digit or be empty, so the write is refused instead of
    // producing a file that cannot be parsed.
    EXPECT_FALSE(reg.WriteString("1abc", "x"));
    EXPECT_FALSE(reg.WriteString("", "x"));
    // Creating a key follows the same naming rule as writing a value.
    EXPECT_FALSE(reg.Open("K\\9x", TRUE));
    const std::string path = m_dir / "names.xml";
    ASSERT_TRUE(reg.Save(path.c_str()));
    CXMLRegistry loaded;
    EXPECT_TRUE(loaded.LoadFile(path.c_str()));
    // No ".err" means the load took the saved file as sound.
    EXPECT_FALSE(fs::exists(path + ".err"));
}

TEST_F(XMLRegistryTest, ALeadingBackslashWalksFromTheDocumentElement)
{
    const std::string path = m_dir / "UPD_OPTIONS.xml";
    // CURRENT_USER is itself the document element here, with no root around it.
    const std::string bytes = "<CURRENT_USER><Settings><OptionValues>0a0b</OptionValues></Settings></CURRENT_USER>";
    WriteBytes(path, bytes);
    CXMLRegistry reg;
    ASSERT_TRUE(reg.LoadFile(path.c_str()));
    // The walk starts inside the document element, so neither it nor root appears in the path.
    ASSERT_TRUE(reg.Open("\\Settings", FALSE));
    std::vector<BYTE> data;
    EXPECT_TRUE(reg.ReadBinary("OptionValues", data));
    EXPECT_EQ(data, (std::vector<BYTE>{0x0A, 0x0B}));
    EXPECT_FALSE(reg.Open("Settings", TRUE));  // no "root" is put beside another document element
    EXPECT_EQ(Saved(reg).find("root"), std::string::npos);
}

TEST_F(XMLRegistryTest, FindPathInDocumentMode)
{
    const std::string path = m_dir / "accounts.xml";
    WriteBytes(path, "<accounts><item><type>1</type><account>A1</account><name>甲</name></item>"
                     "<item><type>2</type><account>B2</account></item></accounts>");
    CXMLRegistry reg("");
    ASSERT_TRUE(reg.LoadFile(path.c_str()));
    // Two items match and the position goes to the first, hence A1 below.
    ASSERT_TRUE(reg.FindPath("/accounts/item"));
    std::string account, name;
    EXPECT_TRUE(reg.ReadString("account", account));
    EXPECT_TRUE(reg.ReadString("name", name));
    EXPECT_EQ(account, "A1");
    EXPECT_EQ(name, "甲");

    // A wrong document element, a missing child and a trailing slash each make the search fail.
    EXPECT_FALSE(reg.FindPath("/other/item"));
    EXPECT_FALSE(reg.FindPath("/accounts/missing"));
    EXPECT_FALSE(reg.FindPath("/accounts/item/"));
    // "/" is the document element, from which Open then finds "item" as a direct child.
    EXPECT_TRUE(reg.FindPath("/"));
    EXPECT_TRUE(reg.Open("item", FALSE));  // from the current position
    EXPECT_TRUE(reg.ReadString("account", account));
    EXPECT_EQ(account, "A1");
}

TEST_F(XMLRegistryTest, FindRootGoesToTheFirstElementOfTheLevel)
{
    const std::string path = m_dir / "accounts.xml";
    WriteBytes(path, "<accounts><item><type>1</type></item><item><type>2</type></item></accounts>");
    CXMLRegistry reg("");
    ASSERT_TRUE(reg.LoadFile(path.c_str()));
    EXPECT_TRUE(reg.FindRoot());
    std::vector<std::string> keys;
    EXPECT_TRUE(reg.ReadSubKeys(keys));
    // Repeated names are listed once per element, not merged.
    EXPECT_EQ(keys, (std::vector<std::string>{"item", "item"}));
}

TEST_F(XMLRegistryTest, AFileInCodePage950IsReadAndSavedAsUtf8)
{
    const std::string path = m_dir / "big5.xml";
    // The test's text is UTF-8, so it is converted to give the file the bytes its declaration
    // promises.
    WriteBytes(path, "<?xml version=\"1.0\" encoding=\"Big5\"?><root><CURRENT_USER><K><Name>" +
                         Utf8ToCp950("台灣證券") + "</Name></K></CURRENT_USER></root>");
    CXMLRegistry reg;
    ASSERT_TRUE(reg.LoadFile(path.c_str()));
    ASSERT_TRUE(reg.Open("K", FALSE));
    std::string name;
    EXPECT_TRUE(reg.ReadString("Name", name));
    EXPECT_EQ(name, "台灣證券");
    const std::string saved = Saved(reg);
    EXPECT_NE(saved.find("台灣證券"), std::string::npos);
    // The saved bytes are UTF-8, so a Big5 declaration kept from the source would make the next
    // reader decode them wrongly.
    EXPECT_EQ(saved.find("Big5"), std::string::npos);
}

// Adds an application folder, from which the default document builds its data paths.
class XMLRegistryDefault : public XMLRegistryTest {
protected:
    void SetUp() override
    {
        SetAppDir(m_dir / "install");
        // The folder for the file must exist before LoadFile can create the file in it.
        fs::create_directory(m_dir / "user");
    }
    // The application folder is a global setting and would otherwise carry over into later tests.
    void TearDown() override { SetAppDir(""); }

    // Compared as text with paths stored in the document; nothing is opened there, so the
    // backslashes stay as they are.
    std::string System() const { return m_dir / "install\\System\\"; }
    std::string File() const { return m_dir / "user/userMarket.xml"; }
};

TEST_F(XMLRegistryDefault, AMissingFileIsCreatedWithTheDefaultDocument)
{
    CXMLRegistry reg;
    EXPECT_TRUE(reg.LoadFile(File().c_str()));
    ASSERT_TRUE(fs::exists(File()));

    const pugi::xml_node markets = ParseFile(File()).first_element_by_path("CURRENT_USER/Software/MorvaneRD/Lanwisp52/System/Markets");
    EXPECT_STREQ(m_parsed.document_element().name(), "root");
    // The comparison includes order: the elements are UI then TD, although the "Markets" value
    // lists TD first.
    EXPECT_EQ(ChildrenOf(markets), (ElementTexts{
        {"user_xml_ver", "1.0.0"}, {"Markets", "TD;UI"}, {"NumOtherMarkets", "0"}, {"UI", ""}, {"TD", ""}}));
    EXPECT_EQ(ChildrenOf(markets.child("UI")), (ElementTexts{
        {"Name", "自定義指數"}, {"ShortName", "自"}, {"TimeZone", "8"}, {"OpenTime1", "900"},
        {"CloseTime1", "1330"}, {"OpenTime2", "0"}, {"CloseTime2", "0"}, {"LabelLen", "4"},
        {"BidCallNum", "0"}, {"NameLen", "19"}, {"SubType", "板塊指數,100,0,2,13;投資指數,100,0,2,12"},
        {"TypeMask", "I@##,1;@@##,0"}, {"MainIndex", "II01"}, {"Forbiden", ""}, {"DataType", "0"},
        {"DayDataPath", System() + "UI"}, {"F10TxtPath", System() + "UI\\F10"}}));
    EXPECT_EQ(ChildrenOf(markets.child("TD")), (ElementTexts{
        {"TimeZone", "8"}, {"OpenTime1", "900"}, {"CloseTime1", "1330"}, {"OpenTime2", "0"},
        {"CloseTime2", "0"}, {"OpenTime3", "0"}, {"CloseTime3", "0"}, {"OpenTime4", "0"},
        {"CloseTime4", "0"}, {"OpenTime5", "0"}, {"CloseTime5", "0"}, {"OpenTime6", "0"},
        {"CloseTime6", "0"}, {"LabelLen", "6"}, {"NameLen", "18"}, {"Name", "我的自定義市場"},
        {"ShortName", "TD"}, {"SubType", "自定市場,1000,3,2,8,0,0;"}, {"TypeMask", "******,0"},
        {"MainIndex", ""}, {"Forbiden", ""}, {"BidCallNum", "5"}, {"SplitMinsByHour", "0"},
        {"DataType", "0"}, {"DayDataPath", System() + "TD"}, {"F10TxtPath", System() + "TD\\F10"},
        {"F10TxtPath2", ""}, {"F10TxtPath3", ""}, {"F10TxtName1", "資料庫1"},
        {"F10TxtName2", "資料庫2"}, {"F10TxtName3", "資料庫3"}}));

    // The default document is also loaded in memory, so the registry can be used without a second
    // LoadFile.
    ASSERT_TRUE(reg.Open("Software\\Morvane R&D\\Lanwisp52\\System\\Markets", FALSE));
    std::string version;
    EXPECT_TRUE(reg.ReadString("user_xml_ver", version));
    EXPECT_EQ(version, "1.0.0");
}

TEST_F(XMLRegistryDefault, ADamagedFileIsSetAsideBeforeTheDefaultIsWritten)
{
    // Three elements are opened and none is closed, which no XML parser accepts.
    const std::string damaged = "<root><CURRENT_USER><Software>";
    WriteBytes(File(), damaged);
    CXMLRegistry reg;
    // LoadFile still succeeds, because the default document takes the damaged one's place.
    EXPECT_TRUE(reg.LoadFile(File().c_str()));
    EXPECT_EQ(ReadBytes(File() + ".err"), damaged);
    EXPECT_NE(ReadBytes(File()).find("<user_xml_ver>1.0.0</user_xml_ver>"), std::string::npos);
    ASSERT_TRUE(reg.Open("Software\\MorvaneRD\\Lanwisp52\\System\\Markets\\TD", FALSE));
}

TEST_F(XMLRegistryDefault, AnEmptyFileCountsAsDamaged)
{
    // Zero bytes hold no document element, so the file is treated as damaged and not as missing.
    WriteBytes(File(), "");
    CXMLRegistry reg;
    EXPECT_TRUE(reg.LoadFile(File().c_str()));
    EXPECT_TRUE(fs::exists(File() + ".err"));
    EXPECT_TRUE(reg.Open("Software\\MorvaneRD\\Lanwisp52\\System\\Markets", FALSE));
}

}  // namespace
