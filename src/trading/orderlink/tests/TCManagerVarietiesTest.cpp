/*
 * Runs the trade command manager against a real tc.db and checks its contract list, its settings
 * per contract and its alert log. Each test writes through the manager or by plain SQL on a second
 * connection, then compares the stored rows, joined to texts, with what the manager loads back.
 * Opening the manager again stands for the next run of the program, so whatever it then returns
 * must come from the file. Failure cases make SQLite refuse a statement by a trigger or a dropped
 * table and check that neither the file nor the caller's lists change.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "TcFixture.h"
#include "platform/base/CodePage.h"
#include "trading/orderlink/AutoTradeLog.h"
#include "trading/orderlink/VarietyInfo.h"

namespace {

class TcVarieties : public CTcFixture {
protected:
    // The base constructor has already made the DATA folder and set the application folder, both
    // of which the database path needs, so the manager can be opened here.
    TcVarieties() { OpenManager(); }

    static CVarietyInfo Contract(const std::string& label, const std::string& wispLabel)
    {
        CVarietyInfo contract;
        contract.Jysdm = "TF";
        contract.Jysmc = "期交所";
        contract.Label = label;
        contract.Name = "台指" + label;
        contract.Unit = 200;
        contract.Touji = 184000;
        // The half shows that a fraction survives the round trip. Touji is whole, yet the raw row
        // gives it as 184000.0.
        contract.Baozhi = 141000.5;
        contract.LastDate = 20240417;
        contract.wispLabel = wispLabel;
        return contract;
    }
    // Joins both labels, as in "TXFC4>TX03", so that a single comparison checks the order of the
    // list as well as its pairs.
    static std::vector<std::string> QuoteLabels(const std::vector<CVarietyInfo>& contracts)
    {
        std::vector<std::string> labels;
        for (const CVarietyInfo& contract : contracts)
            labels.push_back(contract.Label + ">" + contract.wispLabel);
        return labels;
    }
    // The fields follow the column order of the varietyConfig table, so these texts can be read
    // side by side with the raw rows of a "select *".
    static std::vector<std::string> Texts(const std::vector<CVarietyConfig>& configs)
    {
        std::vector<std::string> texts;
        for (const CVarietyConfig& c : configs)
            texts.push_back(c.jysdm + "|" + c.label + "|" + c.defaultWtsl + "|" + c.defaultPercentLoss + "|"
                            + c.defaultPercentSplus + "|" + c.defaultLossDiff + "|" + c.defaultSplusDiff + "|"
                            + c.closeMode + "|" + c.priceDiff);
        return texts;
    }
    // Fills in more values than apply at once, to show which of them the manager hides. A loss
    // percentage of 0 leaves the distance 30 visible, while 1.5 in defaultPercentSplus makes the
    // distance 40 read 忽略. With closeMode "0" the priceDiff of 3 stays visible.
    static CVarietyConfig Config(const char* jysdm, const char* label, const char* closeMode)
    {
        CVarietyConfig config;
        config.jysdm = jysdm;
        config.label = label;
        config.defaultWtsl = "2";
        config.defaultPercentLoss = "0";
        config.defaultPercentSplus = "1.5";
        config.defaultLossDiff = "30";
        config.defaultSplusDiff = "40";
        config.closeMode = closeMode;
        config.priceDiff = "3";
        return config;
    }
};

// The default row as the manager shows it. Its keys are empty in the file and read 默認 here; both
// percentages are 10, so both distances read 忽略, and close mode 1 does the same to the price
// difference.
constexpr const char* kDefaultRow = "默認|默認|1|10|10|忽略|忽略|1|忽略";

// The quote in MXF'D4 and the dollar name $label are there on purpose: both must be stored as
// plain text and not be taken as part of the SQL statement.
TEST_F(TcVarieties, ContractsSavedInServerOrderComeBackByQuoteLabelWithTheirLabelMap)
{
    // Two contracts share a quote label: both are kept, the one read later first.
    const std::vector<CVarietyInfo> server = {Contract("TXFD4", "TX04"), Contract("MXF'D4", "$label"),
                                              Contract("TXFC4", "TX03"), Contract("TXFC5", "TX03")};
    ASSERT_TRUE(Manager().SaveVarietyInfo(server));
    EXPECT_EQ(Rows("select * from varietyInfo where label='TXFC4'"),
              std::vector<std::string>{"TF|期交所|TXFC4|台指TXFC4|200|184000.0|141000.5|20240417|TX03"});

    OpenManager();
    // Both outputs start with an old entry, because the load treats them differently: the list is
    // replaced, the map is only added to.
    std::vector<CVarietyInfo> contracts = {Contract("OLD", "OLD")};
    std::unordered_map<std::string, std::string> labelMap = {{"OLD", "OLD"}};
    ASSERT_TRUE(Manager().LoadVarietyInfo(contracts, labelMap));
    // The order is that of the quote labels, and "$" sorts before "T", so MXF'D4 leads although it
    // was saved second.
    EXPECT_EQ(QuoteLabels(contracts),
              (std::vector<std::string>{"MXF'D4>$label", "TXFC5>TX03", "TXFC4>TX03", "TXFD4>TX04"}));
    EXPECT_EQ(contracts[1].Name, "台指TXFC5");
    EXPECT_EQ(contracts[1].Unit, 200);
    EXPECT_EQ(contracts[1].Touji, 184000);
    EXPECT_EQ(contracts[1].Baozhi, 141000.5);
    EXPECT_EQ(contracts[1].LastDate, 20240417);
    // The map keeps entries of contracts no longer listed.
    EXPECT_EQ(labelMap, (std::unordered_map<std::string, std::string>{
                            {"OLD", "OLD"}, {"MXF'D4", "$label"}, {"TXFC4", "TX03"}, {"TXFC5", "TX03"}, {"TXFD4", "TX04"}}));
}

TEST_F(TcVarieties, AFailingContractSaveKeepsTheStoredListAndAFailedLoadTheListsInMemory)
{
    ASSERT_TRUE(Manager().SaveVarietyInfo({Contract("TXFC4", "TX03"), Contract("TXFD4", "TX04")}));
    // The trigger refuses only the second contract of the next save. MXFC4 alone would be
    // accepted, so its absence afterwards shows that the save takes effect as a whole or not at
    // all.
    Execute("create trigger refuse before insert on varietyInfo when new.label='BAD' "
            "begin select raise(abort, 'refused'); end");
    EXPECT_FALSE(Manager().SaveVarietyInfo({Contract("MXFC4", "MX03"), Contract("BAD", "BA03")}));
    EXPECT_EQ(Rows("select label from varietyInfo order by label"), (std::vector<std::string>{"TXFC4", "TXFD4"}));

    // Without the table the query itself fails. The list and the map passed in hold one entry
    // each, which must still be there after the refused load.
    Execute("drop table varietyInfo");
    std::vector<CVarietyInfo> contracts = {Contract("MXFC4", "MX03")};
    std::unordered_map<std::string, std::string> labelMap = {{"MXFC4", "MX03"}};
    EXPECT_FALSE(Manager().LoadVarietyInfo(contracts, labelMap));
    EXPECT_EQ(QuoteLabels(contracts), std::vector<std::string>{"MXFC4>MX03"});
    EXPECT_EQ(labelMap.size(), 1u);
}

TEST_F(TcVarieties, ANewDatabaseGivesTheDefaultRowForEveryContract)
{
    // Three blank entries go in and one row comes out: the load replaces the array instead of
    // appending to it.
    std::vector<CVarietyConfig> configs(3);
    ASSERT_TRUE(Manager().LoadVarietyConfigs(configs));
    EXPECT_EQ(Texts(configs), std::vector<std::string>{kDefaultRow});
    // An unknown contract, empty keys and the displayed name 默認 all lead to the same default row.
    for (const auto& [jysdm, label] : {std::pair{"TF", "TXFC4"}, std::pair{"", ""}, std::pair{"默認", "默認"}}) {
        const CVarietyConfig* found = Manager().FindVarietyConfig(jysdm, label);
        ASSERT_NE(found, nullptr) << jysdm << label;
        EXPECT_EQ(Texts({*found}), std::vector<std::string>{kDefaultRow});
    }
}

TEST_F(TcVarieties, RowsShowTheDistancesAndOffsetsThatApply)
{
    // The two rows mirror each other. TXF has loss percentage 0 and the other percentage 5, so the
    // distance 30 shows and 40 is hidden; MXF has 2.5 and 0, so 30 is hidden and 40 shows. Close
    // mode 0 keeps the price difference 3, and close mode 1 hides it.
    Execute("insert into varietyConfig values('TF','TXF',2,0,5,30,40,0,3)");
    Execute("insert into varietyConfig values('TF','MXF',1,2.5,0,30,40,1,3)");
    OpenManager();
    Manager().InitVarietyConfigs();
    EXPECT_EQ(Texts({*Manager().FindVarietyConfig("TF", "TXF")}),
              std::vector<std::string>{"TF|TXF|2|0|5|30|忽略|0|3"});
    EXPECT_EQ(Texts({*Manager().FindVarietyConfig("TF", "MXF")}),
              std::vector<std::string>{"TF|MXF|1|2.5|0|忽略|40|1|忽略"});
    EXPECT_EQ(Texts({*Manager().FindVarietyConfig("TF", "TXFC4")}), std::vector<std::string>{kDefaultRow});

    // The row with the empty jysdm is the default. Once it is gone, a contract without a row of
    // its own yields null, so a caller has to check the pointer.
    Execute("delete from varietyConfig where jysdm=''");
    // The list in memory does not follow changes made by another connection; it has to be read
    // again.
    Manager().InitVarietyConfigs();
    EXPECT_EQ(Manager().FindVarietyConfig("TF", "TXFC4"), nullptr);
}

TEST_F(TcVarieties, TheDefaultRowSavesWithEmptyKeysAndComesBackAsTheDefault)
{
    std::vector<CVarietyConfig> configs;
    Manager().LoadVarietyConfigs(configs);
    configs.push_back(Config("TF", "TXF'$label", "0"));
    ASSERT_TRUE(Manager().SaveVarietyConfigs(configs));
    // A text shown for a value that does not apply is stored as that text.
    EXPECT_EQ(Rows("select * from varietyConfig order by jysdm"),
              (std::vector<std::string>{"||1|10.0|10.0|忽略|忽略|1|忽略", "TF|TXF'$label|2|0.0|1.5|30|40|0|3"}));
    // A successful save also rewrites the caller's array to what is shown: defaultSplusDiff,
    // passed as 40, now reads 忽略, while the file keeps the 40.
    EXPECT_EQ(Texts(configs), (std::vector<std::string>{kDefaultRow, "TF|TXF'$label|2|0|1.5|30|忽略|0|3"}));
    // The manager's own list already has the new row, with no load in between.
    EXPECT_EQ(Texts({*Manager().FindVarietyConfig("TF", "TXF'$label")}),
              std::vector<std::string>{"TF|TXF'$label|2|0|1.5|30|忽略|0|3"});

    OpenManager();
    std::vector<CVarietyConfig> reloaded;
    Manager().LoadVarietyConfigs(reloaded);
    EXPECT_EQ(Texts(reloaded), Texts(configs));
}

struct FailedSaveCase {
    const char* what;
    const char* fixture;  // run on the file before the save
    // An empty text makes the save fail by itself. The other cases pass "1", so that only their
    // trigger can stop them.
    const char* closeMode;
};

TEST_F(TcVarieties, AFailedSettingsSaveKeepsTheStoredRowsTheArrayAndTheManagersList)
{
    // The cases fail at three stages: on the row's own content, on the delete of the old rows, and
    // on the insert of the TF row, when the delete has already gone through and has to be undone.
    const FailedSaveCase cases[] = {
        {"a row without close mode", "drop trigger if exists refuse", ""},
        {"the delete fails",
         "create trigger refuse before delete on varietyConfig begin select raise(abort, 'refused'); end", "1"},
        {"a replace fails",
         "create trigger refuse before insert on varietyConfig when new.jysdm='TF' "
         "begin select raise(abort, 'refused'); end",
         "1"},
    };
    for (const FailedSaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenManager();
        Execute(c.fixture);
        std::vector<CVarietyConfig> configs;
        Manager().LoadVarietyConfigs(configs);
        configs.push_back(Config("TF", "TXF", c.closeMode));
        // The new row still reads 40 in defaultSplusDiff here, which a successful save would turn
        // into 忽略, so the later comparison also catches an array that was changed too early.
        const std::vector<std::string> shown = Texts(configs);
        EXPECT_FALSE(Manager().SaveVarietyConfigs(configs));
        // These are the values of a new database, 0, 0 and 2. A save that got through would have
        // put 忽略 in their place.
        EXPECT_EQ(Rows("select * from varietyConfig"), std::vector<std::string>{"||1|10.0|10.0|0|0|1|2"});
        EXPECT_EQ(Texts(configs), shown);
        EXPECT_EQ(Texts({*Manager().FindVarietyConfig("TF", "TXF")}), std::vector<std::string>{kDefaultRow});
        // The trigger is kept in the database file and would outlast the next OpenManager, where a
        // second "create trigger refuse" would then fail.
        Execute("drop trigger if exists refuse");
    }
}

TEST_F(TcVarieties, AnAlertLogRowHoldsTheOrderAndComesBackWithEveryField)
{
    tagAUTOTRADE_ORDER order;
    order.bs = 1;
    order.openClose = 2;
    order.optionWtjg = 17501.456f;
    int value = 1;
    // Each field gets a number of its own, 1 to 10 in column order, so two columns swapped on the
    // way in or out would show up.
    for (int tagAUTOTRADE_ORDER::*field :
         {&tagAUTOTRADE_ORDER::enterType, &tagAUTOTRADE_ORDER::enterFixedVol, &tagAUTOTRADE_ORDER::enterFixedMoney,
          &tagAUTOTRADE_ORDER::enterAvailableRatio, &tagAUTOTRADE_ORDER::enterTotalRatio,
          &tagAUTOTRADE_ORDER::exitType, &tagAUTOTRADE_ORDER::exitRatio, &tagAUTOTRADE_ORDER::exitFixedVol,
          &tagAUTOTRADE_ORDER::maxOPI, &tagAUTOTRADE_ORDER::maxOPITotal})
        order.*field = value++;
    // Replaces the 6 from the loop, to check that a negative value is kept.
    order.exitType = -1;
    // 301 bytes in code page 950: cut to 254 at most, never inside a character.
    std::string comment = "a";
    for (int i = 0; i < 150; ++i)
        comment += "漲";
    ASSERT_TRUE(Manager().AddAlertLog(order, "F0'02", "$clientID", "TF", "TXFC4", 3, 17500, 1, comment));

    // The clock stands still, so the time read after the call equals the one in the row.
    const std::string now = std::to_string(Time32Now());
    const std::string stored = Value("select comment from alertLog");
    // One byte for "a" and two for each further character: 126 of them give 253 bytes, and one
    // more would give 255, past the limit of 254.
    EXPECT_EQ(Cp950Length(stored), 253u);
    EXPECT_EQ(stored, CutToCp950Length(comment, 253));
    // optionWtjg is rounded to two decimals, 17501.456 becoming 17501.46. The final 1 is the idx
    // of the first row in the table.
    EXPECT_EQ(Value("select timeStamp,companyID,clientID,jysdm,label,bs,openClose,wtsl,optionWtjg,actualWtjg,"
                    "enterType,enterFixedVol,enterFixedMoney,enterAvailableRatio,enterTotalRatio,exitType,exitRatio,"
                    "exitFixedVol,maxOPI,maxOPITotal,isSended,idx from alertLog"),
              now + "|F0'02|$clientID|TF|TXFC4|1|2|3|17501.46|17500.0|1|2|3|4|5|-1|7|8|9|10|1|1");

    std::vector<tagAUTOTRADE_LOG> logs;
    // Both ends of the range are included, so the same date twice means that one day.
    ASSERT_TRUE(Manager().LoadAlertLog(logs, "20240315", "20240315"));
    ASSERT_EQ(logs.size(), 1u);
    const tagAUTOTRADE_LOG& log = logs[0];
    EXPECT_EQ(log.timeStamp, Time32Now());
    EXPECT_EQ(log.companyID + log.clientID + log.jysdm + log.label, "F0'02$clientIDTFTXFC4");
    EXPECT_EQ(log.bs, 1);
    EXPECT_EQ(log.openClose, 2);
    EXPECT_EQ(log.wtsl, "3");
    EXPECT_FLOAT_EQ(log.optionWtjg, 17501.46f);
    EXPECT_EQ(log.actualWtjg, "17500");
    EXPECT_EQ((std::vector<int>{log.enterType, log.enterFixedVol, log.enterFixedMoney, log.enterAvailableRatio,
                                log.enterTotalRatio, log.exitType, log.exitRatio, log.exitFixedVol, log.maxOPI,
                                log.maxOPITotal}),
              (std::vector<int>{1, 2, 3, 4, 5, -1, 7, 8, 9, 10}));
    EXPECT_EQ(log.isSended, 1);
    EXPECT_EQ(log.comment, stored);
}

TEST_F(TcVarieties, TheAlertLogOfADayHoldsEveryAccountsRowsFromMidnightToMidnight)
{
    struct Logged {
        int day, hour, minute, second;
        const char* clientID;
    };
    // The rows are added out of order, with one a second before the day begins and one at the very
    // moment it ends. Both of these stay out, and the other three come back sorted by time.
    const Logged logged[] = {
        {15, 23, 59, 59, "A"}, {15, 0, 0, 0, "A"}, {14, 23, 59, 59, "A"}, {15, 12, 0, 0, "B"}, {16, 0, 0, 0, "B"},
    };
    for (const Logged& l : logged) {
        // The row takes its time from the clock, so the clock has to be set before each call.
        SetLocalTime(2024, 3, l.day, l.hour, l.minute, l.second);
        Manager().AddAlertLog(tagAUTOTRADE_ORDER(), "F002000", l.clientID, "TF", "TXFC4", 1, 17500, 1,
                              std::to_string(l.day) + "-" + std::to_string(l.hour));
    }
    std::vector<tagAUTOTRADE_LOG> logs;
    ASSERT_TRUE(Manager().LoadAlertLog(logs, "20240315", "20240315"));
    std::vector<std::string> found;
    for (const tagAUTOTRADE_LOG& log : logs)
        found.push_back(log.clientID + ":" + log.comment);
    EXPECT_EQ(found, (std::vector<std::string>{"A:15-0", "B:15-12", "A:15-23"}));

    // The three rows from the load before are replaced, not added to: the wider range gives 5
    // rows, not 8.
    ASSERT_TRUE(Manager().LoadAlertLog(logs, "20240314", "20240316"));
    EXPECT_EQ(logs.size(), 5u);
    // Seven digits, a 30 February, dashes and an empty text are all refused, and the list keeps
    // the 5 rows it had.
    for (const char* bad : {"2024031", "20240230", "2024-3-15", ""})
        EXPECT_FALSE(Manager().LoadAlertLog(logs, bad, "20240315")) << bad;
    EXPECT_EQ(logs.size(), 5u);
}

}  // namespace
