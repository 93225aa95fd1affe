// The company profile: which records have one, its lines and the throttled request for fresh
// company data, over a market whose company data table lives in a temporary installation.
#include "news/CompanyProfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/FixedClock.h"
#include "history/CompanyData.h"
#include "history/HisFileSet.h"
#include "history/HisStorageKinds.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverCommands.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/DriverRecords.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "storage/Storage.h"

namespace {

template <size_t N>
void Put(char (&field)[N], const std::string& utf8)
{
    // The array reference keeps N, so the field's size travels with it and the texts can be
    // written here as UTF-8 while the record holds code page 950.
    WriteCp950Field(field, utf8);
}

// A listed semiconductor company with every line of the profile.
tagCOMPANY_DATA ListedRecord()
{
    // Zeroed first, so a field no Put fills reads as an empty text.
    tagCOMPANY_DATA r{};
    Put(r.szCode, "2330");
    Put(r.szShortName, "台積電");
    Put(r.szMarketFlag, "0");
    Put(r.szTypeCode, "01");
    Put(r.szCompanyName, "台灣積體電路製造股份有限公司");
    Put(r.szEnglishName, "Taiwan Semiconductor Manufacturing Co., Ltd.");
    Put(r.szAddress, "新竹科學園區力行六路8號");
    Put(r.szWebSite, "www.tsmc.com");
    Put(r.szChairman, "魏哲家");
    Put(r.szGeneralManager, "魏哲家");
    Put(r.szSpokesman, "黃仁昭");
    Put(r.szDeputySpokesman, "孫又文");
    Put(r.szPhone, "03-5636688");
    Put(r.szFax, "03-5637000");
    Put(r.szListedDate, "19940905");
    Put(r.szTransferDate, "20010315");
    Put(r.szIndustryCode, "24");
    Put(r.szBusiness, "積體電路製造");
    return r;
}

// A market "TW" whose only opened table is the company data, with a fixed clock for the throttle
// and a tap that notes the requests going to the quote driver. Tests store a record, build the
// profile from it and compare the text or the noted requests.
class CompanyProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CStkMarket& tw = m_store.Market("TW");
        ASSERT_TRUE(OpenMarketStorage(tw.GetStorages(), "TW", m_install.DataFolder() + "TW", kKindStkBasic));
        m_table = tw.GetStorages()[kKindStkBasic];
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) {
            // A command is read as 12 bytes of head, with the request kind in the 32-bit number at
            // byte 4, followed by the record. Anything shorter than both together is passed over.
            // The record is copied out because the bytes need not be aligned for it.
            tagDRV_REQUEST_LONG record{};
            if (command.size() < 12 + sizeof record) return;
            std::memcpy(&record, command.data() + 12, sizeof record);
            m_requests.push_back({ReadWire<std::int32_t>(command.data() + 4), record.szMarket, record.szCode});
        });
    }
    void TearDown() override
    {
        // The tap holds this fixture's address, so it must be gone before the fixture is.
        GetStkDrvData().SetCommandTap(nullptr);
        m_store.Market("TW").GetStorages().clear();
    }

    StkHandle Stock(const std::string& code) { return m_store->AddStk(&m_store.Market("TW"), code, "股" + code, ""); }
    void Store(const StkHandle& stk, const tagCOMPANY_DATA& record)
    {
        // Filed under the security's own code, not the record's szCode, which lets a test give any
        // security a record with any code in it.
        ASSERT_EQ(m_table->Write(stk->GetCode(), 1, reinterpret_cast<const BYTE*>(&record), sizeof record, false, true),
                  stg::EWriteResult::stored);
    }
    // The profile of a security whose only record is the one given.
    std::string Profile(const tagCOMPANY_DATA& record, BOOL* built = nullptr)
    {
        // Each call takes a new code, "91", "92" and so on, so neither a stored record nor a
        // request time carries over from the call before.
        const StkHandle stk = Stock("9" + std::to_string(++m_nStocks));
        Store(stk, record);
        // Text already there shows whether the builder clears it, also when it finds no profile.
        std::string text = "left over";
        const BOOL result = BuildCompanyProfile(stk, text);
        if (built) *built = result;
        return text;
    }

    struct tagREQUEST {
        int nKind;
        std::string strMarket;
        std::string strCode;
    };

    // Members are built in this order and destroyed in reverse: the store needs the temporary
    // installation it is given, and m_table lets go of the table before either of them goes.
    CFixedClock m_clock{LocalTime(2024, 3, 15, 10)};
    CInstalledObject<CSTKDRV> m_link;
    CInstalledObject<CStkDrvData> m_packetWindow;
    CInstalledObject<CStkDrvComm> m_channel;
    CTempInstall m_install;
    CTestStore m_store{m_install};
    std::shared_ptr<stg::CStorage> m_table;
    std::vector<tagREQUEST> m_requests;
    int m_nStocks = 0;
};

// Compares the whole text, so order, blank lines and the spaces and tab inside the paired lines
// all count. The stored date "19940905" has to come out as 1994/09/05, and industry code "24" as
// its name.
TEST_F(CompanyProfileTest, AListedRecordGivesEveryLineInOrder)
{
    BOOL built = FALSE;
    EXPECT_EQ(Profile(ListedRecord(), &built),
              "上市公司：台積電(2330)\r\n"
              "產業類別：半導體業\r\n\r\n"
              "公司名稱：台灣積體電路製造股份有限公司\r\n"
              "英文全稱：Taiwan Semiconductor Manufacturing Co., Ltd.\r\n"
              "公司地址：新竹科學園區力行六路8號\r\n"
              "公司網址：www.tsmc.com\r\n"
              "董事長：魏哲家  \t總經理：魏哲家\r\n"
              "發言人：黃仁昭  \t代理發言人：孫又文\r\n"
              "電話：03-5636688  傳真：03-5637000\r\n"
              "掛牌日期：1994/09/05\r\n"
              "轉掛日期：2001/03/15\r\n"
              "\r\n經營業務：\r\n積體電路製造\r\n");
    EXPECT_TRUE(built);
}

TEST_F(CompanyProfileTest, MarketAndTypeDecideWhetherThereIsAProfile)
{
    struct Case {
        const char* flag;
        const char* type;
        const char* code;
        const char* firstLine;  // null: no profile
    };
    // The code's length matters together with flag and type. Flag "0" with type "01" takes "2330"
    // but not the five characters of "23301", while type "10" takes four or six. Flag "1" wants
    // type "20" and four characters; flag "2" has a profile even with type "99" and a code of
    // letters.
    const Case cases[] = {
        {"0", "01", "2330", "上市公司：台積電(2330)\r\n"},
        {"0", "01", "23301", nullptr},
        {"0", "10", "0050", "上市公司：台積電(0050)\r\n"},
        {"0", "10", "006208", "上市公司：台積電(006208)\r\n"},
        {"0", "02", "2330", nullptr},
        {"1", "20", "5483", "上櫃公司：台積電(5483)\r\n"},
        {"1", "20", "54831", nullptr},
        {"1", "01", "5483", nullptr},
        {"2", "99", "ABCDEF", "上櫃公司：台積電(ABCDEF)\r\n"},
    };
    for (const Case& c : cases) {
        tagCOMPANY_DATA record = ListedRecord();
        Put(record.szMarketFlag, c.flag);
        Put(record.szTypeCode, c.type);
        Put(record.szCode, c.code);
        BOOL built = FALSE;
        const std::string text = Profile(record, &built);
        const std::string where = std::string(c.flag) + "/" + c.type + "/" + c.code;
        // A refusal has to show twice: FALSE as the result, and the text emptied of what Profile
        // put there.
        if (!c.firstLine) {
            EXPECT_FALSE(built) << where;
            EXPECT_EQ(text, "") << where;
            continue;
        }
        EXPECT_TRUE(built) << where;
        // Only the first line is compared; the rest comes from the same ListedRecord in every
        // case.
        EXPECT_EQ(text.substr(0, std::strlen(c.firstLine)), c.firstLine) << where;
        // Another market's record has no industry.
        EXPECT_EQ(text.find("產業類別") != std::string::npos, c.flag[0] != '2') << where;
    }
}

// A pair of values shares one line but follows its own rule: a chairman alone still prints the
// general manager's label with nothing after it, while a fax alone prints no line. Dates that are
// not eight digits and an unknown industry code drop their lines without spoiling the others.
TEST_F(CompanyProfileTest, LinesWithoutTheirValueAreLeftOut)
{
    tagCOMPANY_DATA record{};
    Put(record.szCode, "1101");
    Put(record.szShortName, "台泥");
    Put(record.szMarketFlag, "0");
    Put(record.szTypeCode, "01");
    Put(record.szIndustryCode, "07");  // no such industry
    Put(record.szChairman, "張安平");
    Put(record.szListedDate, "1962021");  // seven digits
    Put(record.szTransferDate, "2001031X");
    Put(record.szFax, "02-25316529");  // a fax without a telephone prints nothing
    EXPECT_EQ(Profile(record), "上市公司：台泥(1101)\r\n董事長：張安平  \t總經理：\r\n");
}

TEST_F(CompanyProfileTest, TextsAreReadWithinTheirFieldsAndKeptWhole)
{
    tagCOMPANY_DATA record = ListedRecord();
    // A business scope filling its field: longer than a 256-byte line once in UTF-8.
    std::string business;
    // 90 characters of two bytes each make 180 bytes in code page 950, which fills the field up to
    // its last byte; in UTF-8 they take three bytes each, 270 in all.
    for (int i = 0; i < 90; ++i) business += i % 2 ? "業" : "電";
    const std::string cp950 = Utf8ToCp950(business);
    ASSERT_EQ(cp950.size(), sizeof record.szBusiness - 1);
    std::memcpy(record.szBusiness, cp950.data(), cp950.size());
    // An English name without its terminator ends at its field.
    const std::string english(sizeof record.szEnglishName, 'E');
    // Copied without an ending zero, over the full field. The check below wants the line to end
    // right after the last E, so a reader that ran on past the field would fail it.
    std::memcpy(record.szEnglishName, english.data(), english.size());
    Put(record.szEnglishShortName, "TSMC");
    const std::string text = Profile(record);
    EXPECT_NE(text.find("\r\n經營業務：\r\n" + business + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("英文全稱：" + english + "\r\n"), std::string::npos) << text;
}

TEST_F(CompanyProfileTest, ASecurityWithoutARecordHasNone)
{
    const StkHandle stk = Stock("1102");
    std::string text = "left over";
    EXPECT_FALSE(BuildCompanyProfile(stk, text));
    EXPECT_EQ(text, "");
    // A null handle is answered with FALSE as well, not followed.
    EXPECT_FALSE(BuildCompanyProfile(nullptr, text));
}

TEST_F(CompanyProfileTest, FreshDataIsAskedForAtMostOnceInThreeHundredSeconds)
{
    const StkHandle stk = Stock("2330");
    Store(stk, ListedRecord());
    std::string text;
    BuildCompanyProfile(stk, text);
    // Exactly 300 seconds after the first request is still too early, so the count stays at one;
    // the second more that follows below makes 301 and lets the next request out.
    m_clock.Advance(300);
    BuildCompanyProfile(stk, text);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].nKind, kCompanyDataRequest);
    EXPECT_EQ(m_requests[0].strMarket, "TW");
    EXPECT_EQ(m_requests[0].strCode, "2330");
    // Still the time of the first request: the call that was held back must not move it, or steady
    // callers would put off the next request for ever.
    EXPECT_EQ(stk->GetRequestTimes().at(kKindStkBasic), LocalTime(2024, 3, 15, 10));

    m_clock.Advance(1);
    BuildCompanyProfile(stk, text);
    EXPECT_EQ(m_requests.size(), 2u);
    // A security without stored data is asked for too: that is how its profile arrives.
    BuildCompanyProfile(Stock("2317"), text);
    // Security 2317 is asked for in the same second as 2330, so the wait is kept for each security
    // by itself.
    ASSERT_EQ(m_requests.size(), 3u);
    EXPECT_EQ(m_requests[2].strCode, "2317");
}

}  // namespace
