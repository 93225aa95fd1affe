/*
 * Feeds hand-made answers about contracts to the installed CTrustData and checks what it then
 * lists, looks up and stores. The fixture installs the object in its constructor, and Answer wraps
 * items in XML and passes them to OnVarieties, the path most of the contract tests take. Tests
 * that touch the database call InstallManager first and read the tables back as rows of text
 * joined by bars. The remaining tests work on account slots, positions and the look-up of
 * securities by quote label.
 */
#include "trading/orderlink/TrustData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "TcFixture.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/ProgramObject.h"

namespace {

// Braces fill the members in this order, so {"中金所", "IF1109"} sets exchange name and label and
// leaves margin and exchange code at their defaults. A test that needs another exchange code must
// give the margin too.
struct tagANSWER_ITEM {
    std::string Jysmc;
    std::string Label;
    std::string Touji = "184000";
    std::string Jysdm = "TF";
};

// The values go into the XML unescaped, so an item must not contain markup characters such as < or
// &.
std::string VarietiesAnswer(const std::vector<tagANSWER_ITEM>& items, const std::string& success = "Y")
{
    std::string xml = "<root><bSuccess>" + success + "</bSuccess>";
    for (const tagANSWER_ITEM& item : items) {
        xml += "<item><Jysdm>" + item.Jysdm + "</Jysdm><Jysmc>" + item.Jysmc + "</Jysmc><Label>" + item.Label +
               "</Label><Name>n</Name><Unit>200</Unit><Touji>" + item.Touji +
               "</Touji><Baozhi>1.5</Baozhi><LastDate>20240417</LastDate></item>";
    }
    return xml + "</root>";
}

class TrustData : public CTcFixture {
protected:
    TrustData() { m_installed = std::make_unique<CInstalledObject<CTrustData>>(); }
    ~TrustData() override
    {
        // The trading data goes first because its destruction stores the accounts' positions,
        // which needs the manager still installed. Where a test has already reset the pointer,
        // this does nothing.
        m_installed.reset();
        if (m_pInstalledManager != nullptr)
            CProgramObject<CTCManager>::Remove(m_pInstalledManager);
    }

    CTrustData& Data() { return **m_installed; }
    void Answer(const std::vector<tagANSWER_ITEM>& items, const std::string& success = "Y")
    {
        CAdvMarkupMSXML answer;
        // A failed ASSERT leaves this helper, not the test that called it; the test goes on
        // without the answer having been handled.
        ASSERT_TRUE(answer.SetDoc(VarietiesAnswer(items, success)));
        Data().OnVarieties(answer);
    }
    void WriteLeve(const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next answer is handled.
        std::ofstream(FolderPath("DATA/leve.xml")) << text;
    }
    void InstallManager()
    {
        m_pInstalledManager = &OpenManager();
        CProgramObject<CTCManager>::Install(m_pInstalledManager);
    }
    std::vector<std::string> QuoteLabels()
    {
        std::vector<std::string> labels;
        for (const CVarietyInfo& contract : Data().GetContracts())
            labels.push_back(contract.Label + ">" + contract.wispLabel);
        return labels;
    }

    std::unique_ptr<CInstalledObject<CTrustData>> m_installed;
    CTCManager* m_pInstalledManager = nullptr;
};

TEST_F(TrustData, MakeQuoteLabelKeepsLettersAndMonthAndTheSoybeanYearParity)
{
    // For code a the year picks a letter: 11 is odd and gives Y, 12 is even and gives X. Other
    // codes drop the year whether it has one digit or two, so SR109 and IF1109 become SR09 and
    // IF09. A code without digits still ends in its last two characters, ABCD giving ABC plus CD,
    // while a single letter gives an empty label.
    const struct {
        const char* code;
        const char* label;
    } cases[] = {
        {"a1109", "aY09"}, {"a1205", "aX05"}, {"IF1109", "IF09"}, {"SR109", "SR09"},
        {"ABCD", "ABCCD"}, {"a", ""},         {"", ""},           {"a12", "a12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Data().MakeQuoteLabel("中金所", c.code), c.label) << c.code;
}

TEST_F(TrustData, AnItemWithoutExchangeNameTakesTheLabelOfAnEarlierItemWithItsCode)
{
    Answer({{"中金所", "IF1109"}, {"", "IF1109"}, {"", "SR109"}});
    // The list does not keep the answer's order: SR109 was sent last and comes first, with an
    // empty quote label because no earlier item had its code.
    EXPECT_EQ(QuoteLabels(), (std::vector<std::string>{"SR109>", "IF1109>IF09", "IF1109>IF09"}));
    EXPECT_EQ(Data().GetQuoteLabel("SR109"), "");
}

TEST_F(TrustData, TwoContractsWithOneQuoteLabelAreKeptAndTheLaterIsFound)
{
    // Both codes shorten to IF09, so the quote label alone cannot tell them apart. Look-ups by it
    // give IF2109 and CX, while the full code IF1109 still leads to its own exchange, CF.
    Answer({{"中金所", "IF1109", "1", "CF"}, {"中金所", "IF2109", "2", "CX"}});
    ASSERT_EQ(Data().GetContracts().size(), 2u);
    const CVarietyInfo* found = Data().FindContractByQuoteLabel("IF09");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Label, "IF2109");
    EXPECT_EQ(Data().GetContractCode("IF09"), "IF2109");
    EXPECT_EQ(Data().GetExchangeCode("IF09"), "CX");
    EXPECT_EQ(Data().GetContractExchange("IF1109"), "CF");
    EXPECT_EQ(Data().GetExchangeName("CX"), "中金所");
    // Only the whole label matches; the beginning of one finds nothing.
    EXPECT_EQ(Data().FindContractByQuoteLabel("IF1"), nullptr);
    EXPECT_EQ(Data().GetContractCode("XX09"), "");
}

TEST_F(TrustData, AContractMissingFromANewerAnswerStillAnswersItsQuoteLabel)
{
    Answer({{"鄭商所", "SR109"}});
    // The second answer replaces the list but adds to the map from code to quote label. SR109
    // therefore still translates to SR09, although no contract is found under that label.
    Answer({{"中金所", "IF1109"}});
    EXPECT_EQ(Data().GetContracts().size(), 1u);
    EXPECT_EQ(Data().GetQuoteLabel("SR109"), "SR09");
    EXPECT_EQ(Data().FindContractByQuoteLabel("SR09"), nullptr);
}

TEST_F(TrustData, AFailedAnswerLeavesTheListEmptyAndTheMapAsItWas)
{
    Answer({{"鄭商所", "SR109"}});
    // A refused answer empties the list instead of keeping the former one, and its own items do
    // not reach the map.
    Answer({{"中金所", "IF1109"}}, "N");
    EXPECT_TRUE(Data().GetContracts().empty());
    EXPECT_EQ(Data().GetQuoteLabel("SR109"), "SR09");
    EXPECT_EQ(Data().GetQuoteLabel("IF1109"), "");
}

TEST_F(TrustData, AMissingMarginFigureComesFromLeveByTheCodesLettersElseTen)
{
    // Zero, empty and negative margins all count as missing. IF1109 then takes the figure under
    // IF, and a file that is absent, broken, without IF or with zero there gives 10. A margin of 8
    // in the answer wins over the file's 12.5.
    const struct {
        const char* leve;  // null: no file
        const char* touji;
        double expected;
    } cases[] = {
        {"<leve><IF>12.5</IF><SR>7</SR></leve>", "0", 12.5},
        {"<leve><IF>12.5</IF></leve>", "", 12.5},
        {"<leve><IF>12.5</IF></leve>", "-3", 12.5},
        {"<leve><SR>7</SR></leve>", "0", 10.0},
        {"<leve><IF>0</IF></leve>", "0", 10.0},
        {"<leve><IF>12.5</IF", "0", 10.0},
        {nullptr, "0", 10.0},
        {"<leve><IF>12.5</IF></leve>", "8", 8.0},
    };
    for (const auto& c : cases) {
        // Without this the case that has no file would read the one left by the case before it.
        std::filesystem::remove(FolderPath("DATA/leve.xml"));
        if (c.leve != nullptr)
            WriteLeve(c.leve);
        Answer({{"中金所", "IF1109", c.touji}});
        ASSERT_EQ(Data().GetContracts().size(), 1u);
        EXPECT_DOUBLE_EQ(Data().GetContracts()[0].Touji, c.expected) << (c.leve ? c.leve : "no file") << " " << c.touji;
    }
}

TEST_F(TrustData, TheListIsStoredAndAStoredZeroMarginLoadsAsTheFallback)
{
    InstallManager();
    Answer({{"中金所", "IF1109", "5"}, {"鄭商所", "SR109", "6"}});
    EXPECT_EQ(Rows("select label,wispLabel,touJi from varietyInfo order by label"),
              (std::vector<std::string>{"IF1109|IF09|5.0", "SR109|SR09|6.0"}));
    // The zero is written straight into the table, since an answer with a zero margin would have
    // been stored with the fallback already in place.
    Execute("update varietyInfo set touJi=0 where label='SR109'");

    // A second object starts with an empty list and map, so all it answers below comes from the
    // database.
    CTrustData fresh;
    fresh.LoadVarieties();
    ASSERT_EQ(fresh.GetContracts().size(), 2u);
    EXPECT_EQ(fresh.GetQuoteLabel("SR109"), "SR09");
    EXPECT_DOUBLE_EQ(fresh.FindContractByQuoteLabel("SR09")->Touji, 10.0);
    EXPECT_DOUBLE_EQ(fresh.FindContractByQuoteLabel("IF09")->Touji, 5.0);
}

TEST_F(TrustData, TheEndOfTheTradingDataStoresEachAccountsPositionsForItsNextLogin)
{
    InstallManager();
    CTrustAccount& account = *Data().GetAccount(1);
    account.companyID = "B1";
    account.clientID = "C1";
    CKeepingInfo position;
    position.Jysdm = "TF";
    position.Label = "TX1109";
    position.BuyPos = 2;
    account.AddPosition(position);
    // A blank position is added to show that it is left out: the table holds one row afterwards.
    account.AddPosition(CKeepingInfo());
    // Destroying the trading data writes the positions. The account reference and Data() must not
    // be used after this line.
    m_installed.reset();
    EXPECT_EQ(Rows("select * from keepingInfo"), (std::vector<std::string>{"B1|C1|TF|TX1109|2|0"}));

    CTrustAccount next(1);
    next.companyID = "B1";
    next.clientID = "C1";
    next.LoadPositions();
    ASSERT_EQ(next.positions.size(), 1u);
    EXPECT_EQ(next.positions[0]->BuyPos, 2);
    // Reset empties the account in memory and leaves the stored rows alone.
    next.Reset();
    EXPECT_TRUE(next.positions.empty());
    EXPECT_EQ(Rows("select label,buyPos from keepingInfo"), (std::vector<std::string>{"TX1109|2"}));
}

TEST_F(TrustData, FindAccountIndexGivesTheLowerSlotOfAClientId)
{
    Data().GetAccount(1)->clientID = "C7";
    Data().GetAccount(2)->clientID = "C7";
    EXPECT_EQ(Data().FindAccountIndex("C7"), 1);
    EXPECT_EQ(Data().FindAccountIndex("C8"), -1);
    EXPECT_EQ(Data().GetAccount(3), nullptr);
}

TEST_F(TrustData, AQuoteLabelIsTheSecurityOfThatCodeInTheFirstMarketHoldingIt)
{
    CStkData store;
    std::vector<CStkMarket*> markets;
    for (const char* code : {"TW", "TF", "OF"}) {
        auto market = std::make_unique<CStkMarket>(store);
        market->SetCode(code);
        // The store takes the market over; the plain pointer it returns is kept for filing
        // securities below.
        markets.push_back(store.AddMarket(std::move(market)));
    }
    auto add = [&](CStkMarket* market, const char* code) {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetMarketIndex(market->GetMarketIndex());
        store.InsertStk(stk, *market);
        return stk;
    };
    add(markets[0], "2330");
    const StkHandle futures = add(markets[1], "TX09");
    const StkHandle first = add(markets[1], "MX09");
    // The same code goes into a later market, so the look-up has two candidates and must return
    // the one filed under TF.
    add(markets[2], "MX09");
    EXPECT_EQ(CTrustData::FindQuoteSecurity("TX09"), futures);
    EXPECT_EQ(CTrustData::FindQuoteSecurity("MX09"), first);
    EXPECT_EQ(CTrustData::FindQuoteSecurity("TX10"), nullptr);
    EXPECT_EQ(CTrustData::FindQuoteSecurity(""), nullptr);
}

CVarietyInfo Contract(const char* label, const char* broker, int unit)
{
    CVarietyInfo contract;
    contract.wispLabel = label;
    contract.Label = broker;
    contract.Unit = unit;
    return contract;
}

// The back-test's look-up: of equal labels the one filed last, and the program's installed data.
TEST(TrustDataTest, ContractsAreFoundByTheirQuoteLabel)
{
    // This test does without the fixture, whose constructor would already have installed trading
    // data and left no moment to look before it is there.
    EXPECT_EQ(CTrustData::FindInstalledContract("IF09"), nullptr);
    CInstalledObject<CTrustData> data;
    for (const CVarietyInfo& c : {Contract("SR09", "SR109", 10), Contract("IF09", "IF1109", 300),
                                  Contract("IF09", "IF1209", 200), Contract("AU12", "AU1212", 1000)})
        data->AddContract(c);
    const struct {
        const char* label;
        const char* broker;
    } cases[] = {{"IF09", "IF1209"}, {"SR09", "SR109"}, {"AU12", "AU1212"}, {"IF0", nullptr}, {"ZZ", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        // A contract that is not found is compared as an empty string, so a miss is reported as a
        // mismatch instead of a null pointer being read.
        const CVarietyInfo* found = CTrustData::FindInstalledContract(c.label);
        if (c.broker == nullptr)
            EXPECT_EQ(found, nullptr) << c.label;
        else
            EXPECT_EQ(found != nullptr ? found->Label : "", c.broker) << c.label;
    }
}

}  // namespace
