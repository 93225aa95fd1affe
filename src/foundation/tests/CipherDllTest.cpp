#include "foundation/CipherDll.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestFolder.h"
#include "platform/base/MemFile.h"
#include "platform/sys/ModuleLoader.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

class CipherDllTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        ASSERT_TRUE(CModuleLoader::SetInstallFolder(m_folder.Path()));
    }
    void TearDown() override { FreeCipherDll(); }

    void Install(const std::string& module)
    {
        std::filesystem::copy_file(module, m_folder / kCipherModuleName);
    }

    CTestFolder m_folder;
};

TEST_F(CipherDllTest, NoModuleGivesZeroWithoutAMessage)
{
    EXPECT_EQ(LoadCipherDll(m_folder.Path()), FALSE);
    CMemFile out;
    EXPECT_EQ(CipherBuffer("abc", 3, out, "key"), FALSE);
    EXPECT_EQ(DeCipherBuffer("abc", 3, out, "key"), FALSE);
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

TEST_F(CipherDllTest, ModuleWithoutTheEntriesGivesZeroWithoutAMessage)
{
    Install(LWFOUNDATION_TEST_NO_CIPHER);
    EXPECT_EQ(LoadCipherDll(m_folder.Path()), FALSE);
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

TEST_F(CipherDllTest, ModuleThatCannotBeLoadedShowsTheMessage)
{
    WriteBytes(m_folder / kCipherModuleName, "not a shared object");
    EXPECT_EQ(LoadCipherDll(m_folder.Path()), FALSE);
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "系統檔案不全，請重新安裝");
}

TEST_F(CipherDllTest, LoadedModuleEnciphersAndDeciphersUntilFreed)
{
    Install(LWFOUNDATION_TEST_CIPHER);
    ASSERT_EQ(LoadCipherDll(m_folder.Path()), TRUE);
    EXPECT_EQ(LoadCipherDll(m_folder.Path()), TRUE);  // already loaded

    const std::string body = "<order>2330</order>";
    CMemFile enciphered, deciphered;
    ASSERT_EQ(CipherBuffer(body.data(), static_cast<int>(body.size()), enciphered, "k1"), TRUE);
    ASSERT_EQ(enciphered.GetLength(), body.size());
    std::string bytes(body.size(), '\0');
    enciphered.SeekToBegin();
    enciphered.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    EXPECT_NE(bytes, body);
    ASSERT_EQ(DeCipherBuffer(bytes.data(), static_cast<int>(bytes.size()), deciphered, "k1"), TRUE);
    deciphered.SeekToBegin();
    deciphered.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    EXPECT_EQ(bytes, body);

    FreeCipherDll();
    EXPECT_EQ(CipherBuffer(body.data(), 1, enciphered, "k1"), FALSE);
}

}  // namespace
