/*
 * Checks when the order adapter loads, calls and releases a broker library, using stub libraries
 * copied into a temporary install folder. A stub appends a line to a log for each event, and the
 * tests compare that log whole, so a surplus or misplaced call fails. The folders and the
 * environment variable are process-wide; the fixture sets them before an adapter exists and resets
 * them afterwards.
 */
#include "trading/broker/TwTrustAdpter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FileHelpers.h"
#include "platform/base/tests/TempDir.h"

namespace {

// An installation folder that may hold a stand-in broker library, which logs what it is asked.
class TwTrustAdpterTest : public ::testing::Test {
protected:
    TwTrustAdpterTest() : m_previousDir(GetAppDir())
    {
        SetAppDir(m_dir.Path());
        CModuleLoader::SetInstallFolder(m_dir.Path());
        ::setenv("LWBROKER_STUB_LOG", (m_dir / "stub.log").c_str(), 1);
    }
    ~TwTrustAdpterTest() override
    {
        ::unsetenv("LWBROKER_STUB_LOG");
        CModuleLoader::SetInstallFolder("");
        SetAppDir(m_previousDir);
    }

    // copy_file throws when the target exists, so a test can install one library only.
    void InstallLibrary(const char* built) { std::filesystem::copy_file(built, m_dir / kTwTrustLibrary); }

    std::vector<std::string> Log() const
    {
        // Without a log file the result is empty, which means that no library was loaded.
        std::vector<std::string> lines;
        std::ifstream in(m_dir / "stub.log");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    static tagTRUST_ORDER StockForm(int formKind)
    {
        tagTRUST_ORDER order;
        order.strAccount = "王9801234";
        order.nFormKind = formKind;
        order.strCode = "2330";
        order.nCredit = 1;
        order.nSide = 1;
        order.nPriceKind = 2;
        order.nOpenClose = -1;
        order.fPrice = 585.5f;
        order.nLots = 3;
        return order;
    }

    CTempDir m_dir;
    std::string m_previousDir;
};

}  // namespace

TEST_F(TwTrustAdpterTest, WithoutALibraryNothingIsCalled)
{
    CTwTrustAdpter adapter;
    EXPECT_FALSE(adapter.Trust(StockForm(0)));
    EXPECT_FALSE(adapter.IsLoaded());
}

TEST_F(TwTrustAdpterTest, ALibraryLackingAnEntryPointIsReleasedAndNeverCalled)
{
    InstallLibrary(LWBROKER_TWTRUST_PARTIAL);
    CTwTrustAdpter adapter;
    EXPECT_TRUE(Log().empty());  // nothing is loaded before the first order
    EXPECT_FALSE(adapter.Trust(StockForm(0)));
    // A second order must not load the library again: the log shows one load and one release for
    // both.
    EXPECT_FALSE(adapter.Trust(StockForm(0)));
    EXPECT_FALSE(adapter.IsLoaded());
    EXPECT_EQ(Log(), (std::vector<std::string>{"loaded", "released"}));
}

TEST_F(TwTrustAdpterTest, OnlyStockFormsReachTrustWithTheirThirteenArguments)
{
    InstallLibrary(LWBROKER_TWTRUST_FULL);
    const struct {
        int formKind;
        bool handedOn;
    } kinds[] = {{0, true}, {1, true}, {2, true}, {3, false}, {5, false}, {6, false}, {-1, false}};
    // Held by pointer so that the test can destroy it, and so release the library, before reading
    // the log.
    auto adapter = std::make_unique<CTwTrustAdpter>();
    // Loaded once, however many orders follow; refused form kinds add no line.
    std::vector<std::string> expected{"loaded"};
    for (const auto& kind : kinds) {
        EXPECT_EQ(adapter->Trust(StockForm(kind.formKind)), kind.handedOn) << kind.formKind;
        // The account goes in its code page 950 bytes.
        if (kind.handedOn)
            expected.push_back("Trust|\xA4\xFD" "9801234|" + std::to_string(kind.formKind) + "|0|2330|1|1|2|-1|585.50|3|0|0|0");
    }
    EXPECT_TRUE(adapter->IsLoaded());
    adapter.reset();
    expected.push_back("released");
    EXPECT_EQ(Log(), expected);
}
