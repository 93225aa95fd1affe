#include "app/SettingsUpgrade.h"

#include <cstring>
#include <vector>

#include "InstallationTest.h"
#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/XMLRegistry.h"
#include "platform/sys/RegistryStore.h"

namespace {

class SettingsUpgradeTest : public CInstallationTest {
protected:
    void SetUp() override
    {
        CInstallationTest::SetUp();
        std::filesystem::create_directories(Path("User"));
        ASSERT_TRUE(m_store.Open(Path("User")));
    }

    void StoreOptions(const char* name, const std::vector<float>& slots)
    {
        ASSERT_TRUE(m_store.CreateKey(kSettingsKey));
        ASSERT_TRUE(m_store.WriteBinary(kSettingsKey, name, reinterpret_cast<const BYTE*>(slots.data()),
                                        slots.size() * sizeof(float)));
    }
    std::vector<float> StoredOptions(const char* name)
    {
        std::vector<BYTE> bytes;
        EXPECT_TRUE(m_store.ReadBinary(kSettingsKey, name, bytes));
        std::vector<float> slots(bytes.size() / sizeof(float));
        std::memcpy(slots.data(), bytes.data(), slots.size() * sizeof(float));
        return slots;
    }
    // update\UPD_OPTIONS.xml with the given blocks under Settings.
    void WriteUpdateFile(const std::vector<std::pair<const char*, std::vector<BYTE>>>& blocks)
    {
        std::filesystem::create_directories(Path("update"));
        const std::string path = UpdateFile();
        CXMLRegistry xml;
        xml.LoadFile(path.c_str());
        ASSERT_TRUE(xml.Open("Settings", TRUE));
        for (const auto& [name, bytes] : blocks)
            ASSERT_TRUE(xml.WriteBinary(name, bytes.data(), static_cast<UINT>(bytes.size())));
        ASSERT_TRUE(xml.Save(path.c_str()));
    }
    std::string UpdateFile() const { return m_dir.Path() + "\\update\\UPD_OPTIONS.xml"; }
    static std::vector<BYTE> Floats(int slots, float value)
    {
        const std::vector<float> values(slots, value);
        const BYTE* bytes = reinterpret_cast<const BYTE*>(values.data());
        return std::vector<BYTE>(bytes, bytes + slots * sizeof(float));
    }
    static std::vector<BYTE> Mask(int slots, std::initializer_list<int> taken)
    {
        std::vector<std::int32_t> mask(slots, 0x7FFFFFFF);
        for (int slot : taken)
            mask[slot] = -1;
        const BYTE* bytes = reinterpret_cast<const BYTE*>(mask.data());
        return std::vector<BYTE>(bytes, bytes + slots * sizeof(std::int32_t));
    }
    void Apply()
    {
        CBCGPRegImpl registry(m_store);
        ApplyOptionUpdates(m_dir.Path(), registry);
    }

    CRegistryStore m_store;
};

TEST_F(SettingsUpgradeTest, OnlyMaskedSlotsAreTaken)
{
    const std::vector<float> stored(CGlobalSettings::DefaultOptionValues(), CGlobalSettings::DefaultOptionValues() + 70);
    StoreOptions("OptionValues", stored);
    StoreOptions("OptionValues2", std::vector<float>(60, 2.0f));
    WriteUpdateFile({{"OptionValues", Floats(70, 99)}, {"OptionUpdMsk", Mask(70, {11})},
                     {"OptionValues2", Floats(60, 7)}});  // no mask: nothing is taken
    Apply();
    std::vector<float> expected = stored;
    expected[11] = 99;
    EXPECT_EQ(StoredOptions("OptionValues"), expected);
    EXPECT_EQ(StoredOptions("OptionValues2"), std::vector<float>(60, 2.0f));
    EXPECT_FALSE(Exists(Path("update/UPD_OPTIONS.xml")));
}

TEST_F(SettingsUpgradeTest, ShortBlocksAreRefusedAndShortStoredBlocksCompleted)
{
    StoreOptions("OptionValues", std::vector<float>(10, 5.0f));  // 40 bytes stored
    StoreOptions("OptionValues2", std::vector<float>(60, 2.0f));
    WriteUpdateFile({{"OptionValues", Floats(70, 99)}, {"OptionUpdMsk", Mask(70, {0, 20})},
                     {"OptionValues2", Floats(25, 7)}, {"OptionUpdMsk2", Mask(60, {0})}});
    Apply();
    const std::vector<float> options = StoredOptions("OptionValues");
    ASSERT_EQ(options.size(), 70u);
    EXPECT_EQ(options[0], 99);
    EXPECT_EQ(options[9], 5);
    EXPECT_EQ(options[20], 99);
    EXPECT_EQ(options[40], CGlobalSettings::DefaultOptionValues()[40]);
    EXPECT_EQ(StoredOptions("OptionValues2"), std::vector<float>(60, 2.0f));  // a 100-byte block: refused
}

TEST_F(SettingsUpgradeTest, WithoutTheSettingsKeyTheFileIsOnlyRemoved)
{
    WriteUpdateFile({{"OptionValues", Floats(70, 99)}, {"OptionUpdMsk", Mask(70, {1})}});
    Apply();
    EXPECT_FALSE(m_store.KeyExists(kSettingsKey));
    EXPECT_FALSE(Exists(Path("update/UPD_OPTIONS.xml")));
    Apply();  // no file: nothing
}

class UpgradeCleanupTest : public SettingsUpgradeTest {
protected:
    void StoreStamps(const char* version, const char* build)
    {
        ASSERT_TRUE(m_store.CreateKey(kSystemKey));
        ASSERT_TRUE(m_store.WriteString(kSystemKey, "Version", version));
        ASSERT_TRUE(m_store.WriteString(kSystemKey, "Build", build));
        ASSERT_TRUE(m_store.CreateKey(kSettingsKey));
        for (const char* code : {"TW", "TO", "TF", "TD", "SF", "XX"})
            ASSERT_TRUE(m_store.CreateKey(std::string(kMarketsKey) + "\\" + code));
        for (const char* name : {"上櫃二類.sbk", "台灣五十指數成份股.sbk", "mine.sbk"})
            PutFile(Path("StkBlock/") + name, "b");
        for (const char* name : {"day.qdb", "min1.qdb", "min5.qdb", "entrust.qdb", "tick.qdb"})
            PutFile(Path("DATA/OP/") + name, "q");
        PutFile(Path("User/userMarket.xml"), "<root/>");
        PutFile(Path("System/Data/data.st"), "s");
    }
    void Cleanup()
    {
        CBCGPRegImpl registry(m_store);
        UpgradeCleanup(m_dir.Path(), registry);
    }
    bool MarketKey(const char* code) const { return m_store.KeyExists(std::string(kMarketsKey) + "\\" + code); }
};

TEST_F(UpgradeCleanupTest, AVersionBeforeFourRemovesWhatItWouldMisread)
{
    StoreStamps("3.5", "170101");
    Cleanup();
    EXPECT_FALSE(m_store.KeyExists(kSettingsKey));
    for (const char* code : {"TW", "TO", "TF", "TD", "SF"})
        EXPECT_FALSE(MarketKey(code)) << code;
    EXPECT_TRUE(MarketKey("XX"));
    EXPECT_FALSE(Exists(Path("StkBlock/上櫃二類.sbk")));
    EXPECT_FALSE(Exists(Path("StkBlock/台灣五十指數成份股.sbk")));
    EXPECT_TRUE(Exists(Path("StkBlock/mine.sbk")));
    EXPECT_FALSE(Exists(Path("DATA/OP/day.qdb")));      // older than 191213
    EXPECT_FALSE(Exists(Path("DATA/OP/entrust.qdb")));
    EXPECT_TRUE(Exists(Path("DATA/OP/tick.qdb")));
    EXPECT_FALSE(Exists(Path("User/userMarket.xml")));
    EXPECT_TRUE(Exists(Path("System/Data/data.st")));  // a block list remains
}

TEST_F(UpgradeCleanupTest, BuildsCompareAsNumbers)
{
    StoreStamps("3.5", "50101");  // 2005: older than 161118, so the whole market key goes
    Cleanup();
    EXPECT_FALSE(m_store.KeyExists(kMarketsKey));
    EXPECT_FALSE(Exists(Path("User/userMarket.xml")));
}

TEST_F(UpgradeCleanupTest, TheCurrentVersionKeepsEverything)
{
    StoreStamps("5.2", "230612");
    std::filesystem::remove_all(Path("StkBlock"));
    Cleanup();
    EXPECT_TRUE(m_store.KeyExists(kSettingsKey));
    EXPECT_TRUE(MarketKey("TW"));
    EXPECT_TRUE(Exists(Path("DATA/OP/day.qdb")));
    EXPECT_TRUE(Exists(Path("User/userMarket.xml")));
    EXPECT_FALSE(Exists(Path("System/Data/data.st")));  // no block list: the driver's buffer goes
}

TEST_F(UpgradeCleanupTest, WithoutStoredStampsNothingHappens)
{
    PutFile(Path("System/Data/data.st"), "s");
    PutFile(Path("DATA/OP/day.qdb"), "q");
    Cleanup();
    EXPECT_TRUE(Exists(Path("System/Data/data.st")));
    EXPECT_TRUE(Exists(Path("DATA/OP/day.qdb")));
}

}  // namespace
