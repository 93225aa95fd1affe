#include "foundation/BCGPRegImpl.h"

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "platform/sys/RegistryStore.h"

namespace {

class BCGPRegImplTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_store.Open(m_dir.Path())); }

    CTestFolder m_dir;
    CRegistryStore m_store;
};

TEST_F(BCGPRegImplTest, OpenNeverCreatesAKey)
{
    CBCGPRegImpl reg(m_store);
    EXPECT_FALSE(reg.Open("Software\\New", TRUE));
    EXPECT_FALSE(m_store.KeyExists("Software\\New"));
}

TEST_F(BCGPRegImplTest, OpenAndCreateKeyWorkFromTheCurrentKeyUntilReset)
{
    CBCGPRegImpl reg(m_store);
    ASSERT_TRUE(reg.CreateKey("Software\\Morvane R&D"));
    EXPECT_TRUE(reg.CreateKey("Lanwisp52"));
    EXPECT_EQ(reg.CurrentKey(), "Software\\Morvane R&D\\Lanwisp52");
    EXPECT_TRUE(m_store.KeyExists("Software\\Morvane R&D\\Lanwisp52"));  // names kept as given
    EXPECT_FALSE(reg.Open("Software", FALSE));
    reg.Reset();
    EXPECT_EQ(reg.CurrentKey(), "");
    EXPECT_TRUE(reg.Open("Software", FALSE));
    EXPECT_TRUE(reg.Open("Morvane R&D\\Lanwisp52\\", FALSE));
    EXPECT_EQ(reg.CurrentKey(), "Software\\Morvane R&D\\Lanwisp52");
}

TEST_F(BCGPRegImplTest, DeleteKeyTakesItsPathFromTheTop)
{
    CBCGPRegImpl reg(m_store);
    ASSERT_TRUE(reg.CreateKey("A\\B"));
    EXPECT_FALSE(reg.DeleteKey("B", FALSE));
    EXPECT_FALSE(reg.DeleteKey("", FALSE));  // the top stays
    EXPECT_TRUE(reg.DeleteKey("A\\B", FALSE));
    EXPECT_FALSE(m_store.KeyExists("A\\B"));
}

TEST_F(BCGPRegImplTest, ValuesKeepTheirType)
{
    CBCGPRegImpl reg(m_store);
    ASSERT_TRUE(reg.CreateKey("K"));
    EXPECT_TRUE(reg.WriteDWORD("D", 5));
    std::string text = "old";
    EXPECT_FALSE(reg.ReadString("D", text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(m_store.GetValueType("K", "D"), REG_DWORD);
}

TEST_F(BCGPRegImplTest, CloseFlushesTheStoreToItsFile)
{
    {
        CBCGPRegImpl reg(m_store);
        ASSERT_TRUE(reg.CreateKey("Software\\Lanwisp52\\System"));
        EXPECT_TRUE(reg.WriteString("Version", "5.2"));
        reg.Close();
        EXPECT_EQ(reg.CurrentKey(), "");
    }
    CRegistryStore reopened;
    ASSERT_TRUE(reopened.Open(m_dir.Path()));
    std::string version;
    EXPECT_TRUE(reopened.ReadString("Software\\Lanwisp52\\System", "Version", version));
    EXPECT_EQ(version, "5.2");
}

}  // namespace
