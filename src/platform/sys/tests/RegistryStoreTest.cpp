/*
 * Exercises CRegistryStore through its public calls against a fresh temporary folder for each
 * test. Tests write keys and values, close and reopen the store, then read back, so they check the
 * saved file as well as the state in memory. Others compare the file's exact text, feed it damaged
 * text, or write from several threads. Key paths are backslash-separated, and a key has to exist
 * before a value can be written into it.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "IpcTestSupport.h"
#include "platform/sys/RegistryStore.h"

namespace {

using namespace std::string_literals;

const std::string kSystem = "Software\\Morvane R&D\\Lanwisp52\\System";
const std::string kSettings = kSystem + "\\Settings";

// The folder is declared before the store, so the store is destroyed first, while its folder
// object still exists.
class RegistryStore : public ::testing::Test {
protected:
    // Simulates a program restart. No Flush is called here, so Close itself has to put pending
    // changes on disk. It returns void because gtest's ASSERT macros need that.
    void Reopen()
    {
        ASSERT_TRUE(m_store.Close());
        ASSERT_TRUE(m_store.Open(m_dir.Path())) << m_store.LastError();
    }
    std::string FilePath() const { return m_dir / CRegistryStore::kFileName; }

    CIpcTempDir m_dir;
    CRegistryStore m_store;
};

// Gives 768 bytes: the values 0 to 255 three times, each time in another order, because XOR with a
// constant only permutes them. Round 0 starts 00 01, round 1 (0x55) starts 55 54 and round 2
// (0xAA) starts AA AB.
std::vector<BYTE> AllByteValues()
{
    std::vector<BYTE> bytes;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b)
            bytes.push_back(static_cast<BYTE>(b ^ (round * 0x55)));
    }
    return bytes;
}

// Writes the values most likely to be spoiled by a text file, restarts the store, and expects the
// same bytes and lengths back. Empty data, empty names and keys without values must survive too.
TEST_F(RegistryStore, ValuesRoundTripByteForByteAcrossARestart)
{
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    ASSERT_TRUE(m_store.CreateKey(kSettings));
    std::vector<BYTE> binary = AllByteValues();
    // Large enough to show up any length limit on a line or buffer. Each byte is bits 24 to 31 of
    // the product, since * binds tighter than >>: index 1 gives 0x9E and index 2 gives 0x3C.
    std::vector<BYTE> large(300000);
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<BYTE>(i * 2654435761u >> 24);
    // The s suffix matters: it builds a std::string of the full literal, while a plain C string
    // would end at the embedded \0 and the text after it would go untested.
    std::string awkward = "\"quoted\" 100% \\ \r\n\ttab \0 自定義指數"s;
    ASSERT_TRUE(m_store.WriteBinary(kSettings, "OptionValues", binary.data(), binary.size()));
    ASSERT_TRUE(m_store.WriteBinary(kSettings, "Large", large.data(), large.size()));
    ASSERT_TRUE(m_store.WriteBinary(kSettings, "Empty", nullptr, 0));
    ASSERT_TRUE(m_store.WriteString(kSystem, "AppPath", awkward));
    // An empty value name is valid and is stored like any other, as with a registry key's default
    // value.
    ASSERT_TRUE(m_store.WriteString(kSystem, "", "default value"));
    // The name itself holds a quote, a percent sign and a newline, so names need the same escaping
    // as text. Its value is empty, which must read back as present and not as missing.
    ASSERT_TRUE(m_store.WriteString(kSystem, "Name \"%\n", ""));
    ASSERT_TRUE(m_store.WriteDWORD(kSystem, "ProductID", 61));
    // The largest DWORD, which would come back wrong if it were saved or parsed as a signed
    // number.
    ASSERT_TRUE(m_store.WriteDWORD(kSystem, "Max", 0xFFFFFFFF));
    ASSERT_TRUE(m_store.CreateKey(kSystem + "\\Plugins\\Empty Key"));
    Reopen();

    std::vector<BYTE> read;
    ASSERT_TRUE(m_store.ReadBinary(kSettings, "OptionValues", read));
    EXPECT_EQ(read, binary);
    ASSERT_TRUE(m_store.ReadBinary(kSettings, "Large", read));
    EXPECT_EQ(read, large);
    ASSERT_TRUE(m_store.ReadBinary(kSettings, "Empty", read));
    EXPECT_TRUE(read.empty());
    std::string text;
    ASSERT_TRUE(m_store.ReadString(kSystem, "AppPath", text));
    EXPECT_EQ(text, awkward);
    ASSERT_TRUE(m_store.ReadString(kSystem, "", text));
    EXPECT_EQ(text, "default value");
    ASSERT_TRUE(m_store.ReadString(kSystem, "Name \"%\n", text));
    EXPECT_EQ(text, "");
    DWORD number = 0;
    ASSERT_TRUE(m_store.ReadDWORD(kSystem, "ProductID", number));
    EXPECT_EQ(number, 61u);
    ASSERT_TRUE(m_store.ReadDWORD(kSystem, "Max", number));
    EXPECT_EQ(number, 0xFFFFFFFFu);
    EXPECT_TRUE(m_store.KeyExists(kSystem + "\\Plugins\\Empty Key"));
}

// The file as written, byte for byte.
TEST_F(RegistryStore, FileFormat)
{
    // B is created before a, yet a comes first in the file, because keys are sorted without regard
    // to case. In quoted text, the quote, percent sign and newline become %22, %25 and %0A, while
    // a backslash stays as it is. Binary data is lowercase hex. The closing E line counts the K
    // and value lines before it: four keys and three values make 7.
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    ASSERT_TRUE(m_store.CreateKey("Software\\B"));
    ASSERT_TRUE(m_store.CreateKey("Software\\a"));
    ASSERT_TRUE(m_store.WriteString("Software\\B", "Text", "say \"hi\" 5%\n"));
    ASSERT_TRUE(m_store.WriteDWORD("Software\\B", "Count", 4000000000u));
    const BYTE bytes[] = {0x00, 0xAB, 0x10};
    ASSERT_TRUE(m_store.WriteBinary("Software\\a", "Bin", bytes, 3));
    ASSERT_TRUE(m_store.Flush());
    EXPECT_EQ(ReadWholeFile(FilePath()),
              "LWREG 1\n"
              "K \"\"\n"
              "K \"Software\"\n"
              "K \"Software\\a\"\n"
              "B \"Bin\" \"00ab10\"\n"
              "K \"Software\\B\"\n"
              "S \"Text\" \"say %22hi%22 5%25%0A\"\n"
              "D \"Count\" 4000000000\n"
              "E 7\n");
    // No temporary file may be left beside the store once Flush has succeeded.
    EXPECT_FALSE(std::filesystem::exists(FilePath() + ".tmp"));
}

// A path or name in another case reaches the existing entry instead of adding a second one, and
// enumeration reports the spelling used when it was first created.
TEST_F(RegistryStore, NamesAreCaseInsensitiveAndKeepTheirCase)
{
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    ASSERT_TRUE(m_store.CreateKey(kSystem));
    ASSERT_TRUE(m_store.CreateKey("SOFTWARE\\morvane r&d\\LANWISP52\\system\\Markets"));
    ASSERT_TRUE(m_store.WriteDWORD(kSystem, "AutoStkDrv", 1));
    ASSERT_TRUE(m_store.WriteDWORD("software\\MORVANE R&D\\lanwisp52\\SYSTEM", "AUTOSTKDRV", 0));
    std::vector<std::string> names;
    ASSERT_TRUE(m_store.EnumValues(kSystem, names));
    EXPECT_EQ(names, std::vector<std::string> {"AutoStkDrv"});
    // Starts at 1 so that reading 0 proves both that the read filled it in and that the second
    // write replaced the first.
    DWORD value = 1;
    ASSERT_TRUE(m_store.ReadDWORD(kSystem, "autostkdrv", value));
    EXPECT_EQ(value, 0u);
    names.clear();
    ASSERT_TRUE(m_store.EnumSubKeys("software", names));
    EXPECT_EQ(names, std::vector<std::string> {"Morvane R&D"});
    names.clear();
    ASSERT_TRUE(m_store.EnumSubKeys(kSystem, names));
    EXPECT_EQ(names, std::vector<std::string> {"Markets"});
}

// Subkeys come back sorted without regard to case, while values keep the order in which they were
// written. Plain byte order would put Gamma before beta.
TEST_F(RegistryStore, EnumerationOrder)
{
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    // Creating K\zeta creates the parent K as well, so values can be written into K below.
    for (const char* key : {"K\\zeta", "K\\Alpha", "K\\beta", "K\\Gamma"})
        ASSERT_TRUE(m_store.CreateKey(key));
    for (const char* value : {"z", "A", "m"})
        ASSERT_TRUE(m_store.WriteString("K", value, value));
    std::vector<std::string> keys;
    std::vector<std::string> values;
    ASSERT_TRUE(m_store.EnumSubKeys("K", keys));
    ASSERT_TRUE(m_store.EnumValues("K", values));
    EXPECT_EQ(keys, (std::vector<std::string> {"Alpha", "beta", "Gamma", "zeta"}));
    EXPECT_EQ(values, (std::vector<std::string> {"z", "A", "m"}));
    EXPECT_FALSE(m_store.EnumSubKeys("Missing", keys));
}

TEST_F(RegistryStore, ReadsCheckTheTypeAndWritesNeedTheKey)
{
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    ASSERT_TRUE(m_store.CreateKey("K"));
    ASSERT_TRUE(m_store.WriteDWORD("K", "N", 5));
    std::string text;
    std::vector<BYTE> bytes;
    DWORD number = 0;
    EXPECT_FALSE(m_store.ReadString("K", "N", text));
    EXPECT_FALSE(m_store.ReadBinary("K", "N", bytes));
    EXPECT_FALSE(m_store.ReadDWORD("K", "Missing", number));
    EXPECT_FALSE(m_store.ReadDWORD("Missing", "N", number));
    EXPECT_EQ(m_store.GetValueType("K", "N"), REG_DWORD);
    EXPECT_EQ(m_store.GetValueType("K", "Missing"), REG_NONE);
    // A write may change a value's type: the DWORD is replaced by text under the same name.
    ASSERT_TRUE(m_store.WriteString("K", "N", "now text"));
    EXPECT_EQ(m_store.GetValueType("K", "N"), REG_SZ);
    // Writing does not create the key on the way. The failed call must leave no trace of it.
    EXPECT_FALSE(m_store.WriteString("K\\Missing", "N", "x"));
    EXPECT_FALSE(m_store.KeyExists("K\\Missing"));
    // Two refused paths: one with an empty component between its backslashes, and one whose single
    // name is 256 characters long.
    for (const std::string& bad : {std::string("A\\\\B"), std::string(256, 'x')})
        EXPECT_FALSE(m_store.CreateKey(bad)) << bad;
}

TEST_F(RegistryStore, DeletingValuesAndKeyTreesLastsAcrossARestart)
{
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    ASSERT_TRUE(m_store.CreateKey("A\\B\\C"));
    ASSERT_TRUE(m_store.CreateKey("A\\D"));
    ASSERT_TRUE(m_store.WriteString("A\\B\\C", "v", "x"));
    ASSERT_TRUE(m_store.WriteString("A", "keep", "1"));
    ASSERT_TRUE(m_store.WriteString("A", "drop", "2"));
    // Reopening first makes the deletions act on entries loaded from the file, not on ones just
    // created in memory.
    Reopen();
    EXPECT_TRUE(m_store.DeleteValue("A", "DROP"));
    EXPECT_FALSE(m_store.DeleteValue("A", "drop"));
    // Takes the subkey C and its value along with B, but leaves the sibling D. A second attempt
    // fails because nothing is left, and the root, named by the empty path, cannot be deleted.
    EXPECT_TRUE(m_store.DeleteKey("a\\b"));
    EXPECT_FALSE(m_store.DeleteKey("A\\B"));
    EXPECT_FALSE(m_store.DeleteKey(""));
    Reopen();
    EXPECT_FALSE(m_store.KeyExists("A\\B\\C"));
    EXPECT_FALSE(m_store.KeyExists("A\\B"));
    EXPECT_TRUE(m_store.KeyExists("A\\D"));
    std::vector<std::string> values;
    ASSERT_TRUE(m_store.EnumValues("A", values));
    EXPECT_EQ(values, std::vector<std::string> {"keep"});
}

// A damaged file is set aside unchanged and never written over.
TEST_F(RegistryStore, DamagedFileIsSetAsideAndKeptWhole)
{
    // In order: another format version; no E line; a count of 3 for two lines; a value before any
    // key; an odd number of hex digits; a number one above the DWORD maximum; a bad escape; two
    // names differing only in case; empty path components; a line after E; and no newline at the
    // end.
    const char* damaged[] = {
        "LWREG 2\nK \"\"\nE 1\n",
        "LWREG 1\nK \"\"\nS \"a\" \"x\"\n",
        "LWREG 1\nK \"\"\nS \"a\" \"x\"\nE 3\n",
        "LWREG 1\nS \"a\" \"x\"\nE 1\n",
        "LWREG 1\nK \"\"\nB \"a\" \"abc\"\nE 2\n",
        "LWREG 1\nK \"\"\nD \"a\" 4294967296\nE 2\n",
        "LWREG 1\nK \"\"\nS \"a\" \"%G0\"\nE 2\n",
        "LWREG 1\nK \"\"\nS \"a\" \"x\"\nS \"A\" \"y\"\nE 3\n",
        "LWREG 1\nK \"\"\nK \"A\\\\\\\\B\"\nE 2\n",
        "LWREG 1\nK \"\"\nE 1\nK \"X\"\n",
        "LWREG 1\nK \"\"\nE 1",
    };
    for (const char* text : damaged) {
        // The unnamed stream is destroyed at the end of this statement, so the text is on disk
        // before Open reads it.
        std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << text;
        // Removes the copy from the previous round, so that the comparison below cannot pass on an
        // old file.
        std::filesystem::remove(FilePath() + ".err");
        CRegistryStore store;
        EXPECT_FALSE(store.Open(m_dir.Path())) << text;
        EXPECT_FALSE(store.LastError().empty());
        EXPECT_EQ(store.LastOpened(), CRegistryStore::EOpened::setAside);
        EXPECT_EQ(ReadWholeFile(FilePath() + ".err"), text);
        // One of the samples names X after its E line. Nothing from a refused file may be taken
        // over.
        EXPECT_FALSE(store.KeyExists("X"));
        // The store stays usable after the failure, and saving its new contents must not touch the
        // file set aside.
        ASSERT_TRUE(store.CreateKey("Fresh"));
        ASSERT_TRUE(store.Close());
        EXPECT_EQ(ReadWholeFile(FilePath() + ".err"), text);
    }
}

TEST_F(RegistryStore, CurrentUsersStoreIsOnePerProcess)
{
    CRegistryStore& store = CRegistryStore::CurrentUser();
    EXPECT_EQ(&store, &CRegistryStore::CurrentUser());
    ASSERT_TRUE(store.Open(m_dir.Path()));
    ASSERT_TRUE(store.CreateKey(kSystem));
    // Saves the key for m_store to find, and leaves the process-wide object closed, not tied to
    // this test's folder.
    ASSERT_TRUE(store.Close());
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    EXPECT_TRUE(m_store.KeyExists(kSystem));
}

TEST_F(RegistryStore, MissingFolderIsReported)
{
    EXPECT_FALSE(m_store.Open(m_dir / "missing"));
    EXPECT_FALSE(m_store.LastError().empty());
    EXPECT_EQ(m_store.LastOpened(), CRegistryStore::EOpened::noFolder);
    // Without a folder the store still works in memory. Only saving fails, so a caller learns of
    // the loss from Flush.
    ASSERT_TRUE(m_store.CreateKey("K"));
    EXPECT_FALSE(m_store.Flush());
}

TEST_F(RegistryStore, FlushWritesOnlyWhatChanged)
{
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    ASSERT_TRUE(m_store.Flush());
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    ASSERT_TRUE(m_store.CreateKey("K"));
    ASSERT_TRUE(m_store.Flush());
    ASSERT_TRUE(std::filesystem::exists(FilePath()));
    // Deleting the file behind the store's back reveals whether Flush writes: with no change
    // pending, the file must stay gone.
    std::filesystem::remove(FilePath());
    ASSERT_TRUE(m_store.Flush());
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

// Eight threads each fill their own key with 200 values while any of them may flush at the same
// time. Each flushes at i = 0, 50, 100 and 150, so saves overlap with writes from other threads.
TEST_F(RegistryStore, ConcurrentWritersLoseNothing)
{
    ASSERT_TRUE(m_store.Open(m_dir.Path()));
    ASSERT_TRUE(m_store.CreateKey("K"));
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t) {
        writers.emplace_back([this, t] {
            for (int i = 0; i < 200; ++i) {
                std::string key = "K\\T" + std::to_string(t);
                m_store.CreateKey(key);
                m_store.WriteDWORD(key, "V" + std::to_string(i), static_cast<DWORD>(i));
                if (i % 50 == 0)
                    m_store.Flush();
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    // Counts after a restart, so a change made during another thread's flush must also have
    // reached the file.
    Reopen();
    for (int t = 0; t < 8; ++t) {
        std::vector<std::string> values;
        ASSERT_TRUE(m_store.EnumValues("K\\T" + std::to_string(t), values));
        EXPECT_EQ(values.size(), 200u);
    }
}

}  // namespace
