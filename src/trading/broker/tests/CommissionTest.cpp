/*
 * Checks the fee table's file layout, its handling of unusable files and its item lookup. The
 * expected bytes are put together by hand from sample rows, independently of the class under test;
 * a saved file is compared with them, and whole, altered or cut versions are fed to Load. The file
 * tests share a temporary folder and the recording sink, which is cleared around each test so that
 * Messages returns only that test's boxes. The lookup test needs neither.
 */
#include "trading/broker/Commission.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "foundation/FileMessages.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian fields as the fee file lays them out.
class CFeeBytes {
public:
    // Copies the value's own memory, so the result is little-endian only on a little-endian
    // machine.
    CFeeBytes& Int(int value) { return Raw(&value, 4); }
    CFeeBytes& Float(float value) { return Raw(&value, 4); }
    // The archive's short string form: a length byte, then the code page 950 bytes.
    CFeeBytes& Text(const std::string& cp950)
    {
        // A single length byte limits this form to short texts: the four characters of the first
        // sample name take 8 bytes in code page 950, so an 8 precedes them.
        m_bytes.push_back(static_cast<unsigned char>(cp950.size()));
        return Raw(cp950.data(), cp950.size());
    }
    const Bytes& Get() const { return m_bytes; }

private:
    CFeeBytes& Raw(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
        return *this;
    }
    Bytes m_bytes;
};

// One fee item as the tests expect it in memory and in the file. The name is held twice because
// the file uses another encoding; the prefix is plain ASCII and the same in both.
struct tagITEM_ROW {
    const char* name;
    const char* nameCp950;
    int market;
    int codeLength;
    const char* prefix;
    int direction;
    float fees[5];  // tax, commission, minimum commission, transfer fee, surcharge
};

// The rows differ in each field but the commission rate, so a value read into the wrong row is
// noticed.
const tagITEM_ROW kTwoItems[] = {
    {"上市股票", "\xA4\x57\xA5\xAB\xAA\xD1\xB2\xBC", 0, 4, "00", kFeeBoth, {0.3f, 0.1425f, 20, 0, 0}},
    {"ETF", "ETF", 1, 6, "0050", kFeeBuy, {0.1f, 0.1425f, 1, 0.5f, 2.5f}},
};

// The caller gets a bare pointer and passes it to CCommission::Add; no test deletes an item
// itself.
CCommissionItem* MakeItem(const tagITEM_ROW& row)
{
    auto* item = new CCommissionItem;
    item->m_strName = row.name;
    item->m_nMarket = row.market;
    item->m_nCodeLength = row.codeLength;
    item->m_strPrefix = row.prefix;
    item->m_nDirection = row.direction;
    item->m_fTax = row.fees[0];
    item->m_fCommission = row.fees[1];
    item->m_fMinCommission = row.fees[2];
    item->m_fTransferFee = row.fees[3];
    item->m_fSurcharge = row.fees[4];
    return item;
}

Bytes ExpectedFile(int type, int version, float usd, float hkd)
{
    CFeeBytes bytes;
    // Five 4-byte fields make a 20-byte header, ending with the number of items. Each item then
    // opens with an int of its own before the name.
    bytes.Int(type).Int(version).Float(usd).Float(hkd).Int(static_cast<int>(std::size(kTwoItems)));
    for (const tagITEM_ROW& row : kTwoItems) {
        bytes.Int(256).Text(row.nameCp950).Int(row.market).Int(row.codeLength).Text(row.prefix).Int(row.direction);
        for (float fee : row.fees) bytes.Float(fee);
    }
    return bytes.Get();
}

Bytes ReadBytes(const std::string& path)
{
    // A file that cannot be opened gives empty bytes, so a comparison with an expected file fails
    // instead of throwing.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

class CommissionFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        m_path = m_dir / "Fee.dat";
        // The folder is passed with its trailing slash; m_path names the file that Save and Load
        // use in it.
        m_fees.SetFolder(m_dir.Path() + "/");
    }
    void TearDown() override { GetRecordingUiSink().Clear(); }

    static void ExpectRow(const CCommissionItem* item, const tagITEM_ROW& row)
    {
        // Guards the accesses below. A fatal assertion leaves only this helper, so the calling
        // test goes on.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_strName, row.name);
        EXPECT_EQ(item->m_nMarket, row.market);
        EXPECT_EQ(item->m_nCodeLength, row.codeLength);
        EXPECT_EQ(item->m_strPrefix, row.prefix);
        EXPECT_EQ(item->m_nDirection, row.direction);
        const float read[] = {item->m_fTax, item->m_fCommission, item->m_fMinCommission, item->m_fTransferFee,
                              item->m_fSurcharge};
        // Exact comparison is right here: the floats are stored as their 4 bytes and are not
        // rounded on the way.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(read[i], row.fees[i]) << row.name << " fee " << i;
    }

    CTempDir m_dir;
    std::string m_path;
    CCommission m_fees;
};

}  // namespace

TEST_F(CommissionFileTest, WritesTheLayoutByteForByteAndReadsItBack)
{
    for (const tagITEM_ROW& row : kTwoItems) m_fees.Add(MakeItem(row));
    ASSERT_EQ(m_fees.Save(), 1);
    // No rate was set before saving, so 8.28 and 1.07 are the ones a new table starts with.
    EXPECT_EQ(ReadBytes(m_path), ExpectedFile(-20, 512, 8.28f, 1.07f));

    // Read into a new object, so that nothing left from saving can pass for loaded data.
    CCommission read;
    read.SetFolder(m_dir.Path() + "/");
    ASSERT_EQ(read.Load(), 1);
    EXPECT_EQ(read.m_fUsdRate, 8.28f);
    EXPECT_EQ(read.m_fHkdRate, 1.07f);
    ASSERT_EQ(read.GetSize(), 2);
    for (int i = 0; i < 2; ++i) ExpectRow(read.GetItem(i), kTwoItems[i]);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CommissionFileTest, ASecondLoadReplacesTheItemsAndTheRates)
{
    WriteBytes(m_path, ExpectedFile(-20, 512, 30, 0.5f));
    ASSERT_EQ(m_fees.Load(), 1);
    // Loading again must give 2 items, not 4. The rates 30 and 0.5 differ from those of a new
    // table, so they can only come from the file.
    ASSERT_EQ(m_fees.Load(), 1);
    EXPECT_EQ(m_fees.GetSize(), 2);
    EXPECT_EQ(m_fees.m_fUsdRate, 30);
    EXPECT_EQ(m_fees.m_fHkdRate, 0.5f);
}

TEST_F(CommissionFileTest, RefusedFilesLeaveTheTableAsItWas)
{
    // All three are refused, but only the newer version is reported. Empty bytes stand for a file
    // that is not written at all.
    struct {
        const char* what;
        Bytes file;
        std::vector<std::string> messages;
    } cases[] = {
        {"missing", {}, {}},
        {"another kind", ExpectedFile(-21, 512, 1, 1), {}},
        {"newer version", ExpectedFile(-20, 513, 1, 1), {FileVersionErrorText("費率")}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        GetRecordingUiSink().Clear();
        // Takes away the previous case's file; removing one that does not exist is no error.
        std::filesystem::remove(m_path);
        if (!c.file.empty()) WriteBytes(m_path, c.file);
        CCommission fees;
        fees.SetFolder(m_dir.Path() + "/");
        // The table holds one item beforehand, so a load that cleared it before refusing the file
        // would be noticed.
        fees.Add(MakeItem(kTwoItems[1]));
        EXPECT_EQ(fees.Load(), 0);
        ASSERT_EQ(fees.GetSize(), 1);
        ExpectRow(fees.GetItem(0), kTwoItems[1]);
        EXPECT_EQ(fees.m_fUsdRate, kDefaultUsdRate);
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(CommissionFileTest, ACutFileKeepsTheItemsBeforeTheCutAndIsSetAsideByTheNextSave)
{
    Bytes cut = ExpectedFile(-20, 512, 8.28f, 1.07f);
    // The whole file has 113 bytes: 20 of header, then items of 48 and 45. Cut to 103, it stops 10
    // bytes into the last 20, halfway through the third float.
    cut.resize(cut.size() - 10);  // inside the second item's floats
    WriteBytes(m_path, cut);

    // The result is 0 although the first item has been taken over, so 0 does not mean that the
    // table is unchanged.
    EXPECT_EQ(m_fees.Load(), 0);
    ASSERT_EQ(m_fees.GetSize(), 1);
    ExpectRow(m_fees.GetItem(0), kTwoItems[0]);
    ASSERT_EQ(Messages().size(), 1u);
    // rfind from position 0 tests whether the message begins with this text.
    EXPECT_EQ(Messages()[0].rfind("操作", 0), 0u) << Messages()[0];

    ASSERT_EQ(m_fees.Save(), 1);
    // The damaged file is kept byte for byte under the added ending, while the new file holds just
    // the one item that could be read.
    EXPECT_EQ(ReadBytes(m_path + ".err"), cut);
    CCommission read;
    read.SetFolder(m_dir.Path() + "/");
    ASSERT_EQ(read.Load(), 1);
    EXPECT_EQ(read.GetSize(), 1);
}

TEST_F(CommissionFileTest, AFileThatCannotBeWrittenIsReportedAndTheTableKept)
{
    // The folder does not exist and Save is expected not to create it.
    m_fees.SetFolder(m_dir / "no such folder/");
    m_fees.Add(MakeItem(kTwoItems[0]));
    EXPECT_EQ(m_fees.Save(), 0);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_fees.GetSize(), 1);
}

TEST(CommissionFindItem, TheFirstItemOfTheMarketDirectionAndPrefixApplies)
{
    // The order of adding is the order of precedence: code 0050 meets A through its prefix "00"
    // before B with the full "0050" is reached. The code length plays no part, as D with length 6
    // is found for the four characters 6488.
    CCommission fees;
    fees.Add(MakeItem({"A", "A", 0, 4, "00", kFeeBoth, {}}));
    fees.Add(MakeItem({"B", "B", 0, 4, "0050", kFeeBuy, {}}));
    fees.Add(MakeItem({"C", "C", 0, 4, "2", kFeeSell, {}}));
    fees.Add(MakeItem({"D", "D", 1, 6, "", kFeeBoth, {}}));
    const struct {
        int market;
        const char* code;
        int direction;
        const char* found;  // null: none applies
    } cases[] = {
        {0, "0050", kFeeBuy, "A"},    // the first match wins over the closer prefix
        {0, "0050", kFeeSell, "A"},
        {0, "2330", kFeeBuy, nullptr},  // a selling item is not asked for buying
        {0, "2330", kFeeSell, "C"},
        {0, "0", kFeeBuy, nullptr},   // a code shorter than the prefix
        {1, "6488", kFeeBuy, "D"},    // an empty prefix covers the whole market
        {1, "", kFeeSell, "D"},
        {2, "0050", kFeeBuy, nullptr},  // another market
    };
    for (const auto& c : cases) {
        auto stk = std::make_shared<CStk>();
        stk->SetMarketIndex(c.market);
        stk->SetCode(c.code);
        const CCommissionItem* item = fees.FindItem(stk, c.direction);
        SCOPED_TRACE(std::to_string(c.market) + " " + c.code + " " + std::to_string(c.direction));
        if (c.found) {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->m_strName, c.found);
        } else {
            EXPECT_EQ(item, nullptr);
        }
    }
    // A missing stk finds nothing and must not be dereferenced.
    EXPECT_EQ(fees.FindItem(nullptr, kFeeBuy), nullptr);
}
