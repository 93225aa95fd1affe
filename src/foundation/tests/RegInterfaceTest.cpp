// The behaviour both settings forms share, run on each.
#include "foundation/RegInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFolder.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/XMLRegistry.h"
#include "platform/sys/RegistryStore.h"

namespace {

// Each form supplies the two things the tests use: a reg member to work on and the class name it
// must report. The XML form is used just as constructed.
struct CXmlForm {
    CXMLRegistry reg;
    static constexpr const char* kClassName = "CXMLRegistry";
};

// Member order matters here: the folder exists before the store, and the store before reg, which
// holds on to it by construction. The constructor body opens the store last, so reg is built on a
// store that is not open yet. Destruction runs backwards, with the folder going last.
struct CStoreForm {
    CStoreForm() { EXPECT_TRUE(store.Open(dir.Path())); }
    CTestFolder dir;
    CRegistryStore store;
    CBCGPRegImpl reg{store};
    static constexpr const char* kClassName = "CBCGPRegImpl";
};

// Each test gets its own Form object. Test bodies reach the helpers through this-> because the
// base class depends on the template parameter.
template <typename Form>
class RegInterfaceForms : public ::testing::Test {
protected:
    CRegInterface& Reg() { return m_form.reg; }
    // From the top, as both forms open it.
    bool OpenKey(const char* path)
    {
        // Without the reset, a second path in the same test would start from the key the previous
        // call left current.
        Reg().Reset();
        return Reg().Open(path, FALSE);
    }
    bool MakeKey(const char* path)
    {
        // The new key stays current afterwards, so writes that follow directly land in it.
        Reg().Reset();
        return Reg().CreateKey(path);
    }

    Form m_form;
};

using Forms = ::testing::Types<CXmlForm, CStoreForm>;
TYPED_TEST_SUITE(RegInterfaceForms, Forms);

TYPED_TEST(RegInterfaceForms, IsTheSettingsInterfaceUnderItsClassName)
{
    EXPECT_STREQ(this->Reg().GetRuntimeClass()->m_lpszClassName, TypeParam::kClassName);
    EXPECT_TRUE(this->Reg().IsKindOf(RUNTIME_CLASS(CRegInterface)));
}

TYPED_TEST(RegInterfaceForms, ValuesOfEveryKindRoundTrip)
{
    CRegInterface& reg = this->Reg();
    ASSERT_TRUE(this->MakeKey("Software\\Lanwisp52\\System"));
    // The leading zero byte would cut the block to nothing if it were handled as zero-terminated
    // text.
    const BYTE bytes[] = {0x00, 0xAB, 0x10, 0xFF};
    EXPECT_TRUE(reg.WriteString("Name", "自定義指數"));
    EXPECT_TRUE(reg.WriteInt("Negative", -5));
    EXPECT_TRUE(reg.WriteDWORD("Big", 0xFFFFFFFFu));
    EXPECT_TRUE(reg.WriteBinary("Block", bytes, sizeof bytes));

    // Opening the key again by its path shows that the values are found under that path.
    ASSERT_TRUE(this->OpenKey("Software\\Lanwisp52\\System"));
    std::string text;
    int number = 0;
    DWORD dword = 0;
    std::vector<BYTE> block;
    EXPECT_TRUE(reg.ReadString("Name", text));
    EXPECT_EQ(text, "自定義指數");
    EXPECT_TRUE(reg.ReadInt("Negative", number));
    EXPECT_EQ(number, -5);
    EXPECT_TRUE(reg.ReadDWORD("Big", dword));
    EXPECT_EQ(dword, 0xFFFFFFFFu);
    // The same 32 bits read as a signed number: 0xFFFFFFFF gives -1.
    EXPECT_TRUE(reg.ReadInt("Big", number));
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(reg.ReadBinary("Block", block));
    EXPECT_EQ(block, std::vector<BYTE>(bytes, bytes + sizeof bytes));
}

TYPED_TEST(RegInterfaceForms, AWrittenValueIsReplaced)
{
    CRegInterface& reg = this->Reg();
    ASSERT_TRUE(this->MakeKey("K"));
    EXPECT_TRUE(reg.WriteString("V", "one"));
    EXPECT_TRUE(reg.WriteString("V", "two"));
    std::string text;
    EXPECT_TRUE(reg.ReadString("V", text));
    EXPECT_EQ(text, "two");
    std::vector<std::string> names;
    // One name in the list shows that the second write replaced the value and did not add another
    // V.
    EXPECT_TRUE(reg.ReadKeyValues(names));
    EXPECT_EQ(names, std::vector<std::string>{"V"});
}

TYPED_TEST(RegInterfaceForms, ListsSubKeysAndValuesOfTheCurrentKey)
{
    CRegInterface& reg = this->Reg();
    ASSERT_TRUE(this->MakeKey("K\\A"));
    ASSERT_TRUE(this->MakeKey("K\\B"));
    // The second MakeKey left K\B current, so K has to be opened before its own values are
    // written.
    ASSERT_TRUE(this->OpenKey("K"));
    EXPECT_TRUE(reg.WriteString("V1", "x"));
    EXPECT_TRUE(reg.WriteInt("V2", 2));
    std::vector<std::string> keys = {"kept"};
    std::vector<std::string> values;
    EXPECT_TRUE(reg.ReadSubKeys(keys));
    EXPECT_TRUE(reg.ReadKeyValues(values));
    EXPECT_EQ(keys, (std::vector<std::string>{"kept", "A", "B"}));  // appended
    EXPECT_EQ(values, (std::vector<std::string>{"V1", "V2"}));
}

TYPED_TEST(RegInterfaceForms, MissingValuesReadEmptyOrZero)
{
    CRegInterface& reg = this->Reg();
    ASSERT_TRUE(this->MakeKey("K"));
    // The outputs start with other contents to show that a failed read overwrites them and does
    // not leave the caller's old value.
    std::string text = "old";
    int number = 7;
    DWORD dword = 7;
    std::vector<BYTE> block = {1};
    EXPECT_FALSE(reg.ReadString("None", text));
    EXPECT_FALSE(reg.ReadInt("None", number));
    EXPECT_FALSE(reg.ReadDWORD("None", dword));
    EXPECT_FALSE(reg.ReadBinary("None", block));
    EXPECT_EQ(text, "");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(dword, 0u);
    EXPECT_TRUE(block.empty());
}

TYPED_TEST(RegInterfaceForms, AMissingKeyDoesNotOpenAndDeletingItChangesNothing)
{
    CRegInterface& reg = this->Reg();
    ASSERT_TRUE(this->MakeKey("K\\A"));
    EXPECT_FALSE(this->OpenKey("K\\None"));
    EXPECT_FALSE(reg.DeleteKey("K\\None", FALSE));
    ASSERT_TRUE(this->OpenKey("K"));
    std::vector<std::string> keys;
    EXPECT_TRUE(reg.ReadSubKeys(keys));
    EXPECT_EQ(keys, std::vector<std::string>{"A"});
}

TYPED_TEST(RegInterfaceForms, DeleteKeyRemovesEverythingBelowIt)
{
    CRegInterface& reg = this->Reg();
    ASSERT_TRUE(this->MakeKey("K\\A\\B"));
    EXPECT_TRUE(reg.WriteString("V", "x"));
    // MakeKey left K\A\B current; going back to the top makes K\A resolve from there.
    this->Reg().Reset();
    EXPECT_TRUE(reg.DeleteKey("K\\A", FALSE));
    EXPECT_FALSE(this->OpenKey("K\\A"));
    EXPECT_FALSE(this->OpenKey("K\\A\\B"));
    // The parent K must survive, with no subkeys left.
    ASSERT_TRUE(this->OpenKey("K"));
    std::vector<std::string> keys;
    EXPECT_TRUE(reg.ReadSubKeys(keys));
    EXPECT_TRUE(keys.empty());
}

TYPED_TEST(RegInterfaceForms, DeleteValueRemovesOnlyThatValue)
{
    CRegInterface& reg = this->Reg();
    ASSERT_TRUE(this->MakeKey("K"));
    EXPECT_TRUE(reg.WriteInt("A", 1));
    EXPECT_TRUE(reg.WriteInt("B", 2));
    EXPECT_TRUE(reg.DeleteValue("A"));
    // The value is already gone, so deleting it again reports failure.
    EXPECT_FALSE(reg.DeleteValue("A"));
    int number = 0;
    EXPECT_FALSE(reg.ReadInt("A", number));
    EXPECT_TRUE(reg.ReadInt("B", number));
    EXPECT_EQ(number, 2);
}

}  // namespace
