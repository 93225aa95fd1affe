/*
 * Drives CWtBoxTabs with a fake tab strip and a manager over the test's database file. StartPane
 * stands for a start of the program: called again within a test, it leaves only what was stored in
 * the file. One-key entries take two steps, into the selected tab and through the manager into the
 * table OneKeyWt, and come back when Init or SetAccount names their account. Entries of a user box
 * live in memory alone and last as long as the pane.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TcFixture.h"
#include "foundation/ProgramObject.h"
#include "trading/orderlink/WtBoxTabStrip.h"
#include "trading/orderlink/WtBoxTabs.h"

namespace {

// The tab control as the tabs see it: labels in order and a selection.
class CFakeTabStrip : public CWtBoxTabStrip {
public:
    // The index must lie between 0 and the number of tabs. The selection keeps its number when a
    // tab goes in before it, so tests select again after inserting.
    int InsertTab(int index, const std::string& label) override
    {
        labels.insert(labels.begin() + index, label);
        return index;
    }
    int GetTabCount() const override { return static_cast<int>(labels.size()); }
    int GetSelectedTab() const override { return selected; }
    // Any number is taken unchecked, which lets a test choose -1 for no selection.
    void SelectTab(int index) override { selected = index; }

    std::vector<std::string> labels;
    int selected = -1;
};

constexpr const char* kCompany = "F002000";
constexpr const char* kClientA = "9801234";
constexpr const char* kClientB = "9805678";

class WtBoxTabs : public CTcFixture {
protected:
    // The pane starts without tabs; each test calls Init with the account it wants, or adds tabs
    // to the empty strip itself.
    WtBoxTabs() { StartPane(); }
    ~WtBoxTabs() override { CProgramObject<CTCManager>::Remove(&Manager()); }

    // The order pane as a run of the program makes it: the manager over the file, fresh tabs.
    void StartPane()
    {
        // Existing tabs mean an earlier start in the same test, whose manager must be taken out
        // before the next one is installed.
        if (m_tabs)
            CProgramObject<CTCManager>::Remove(&Manager());
        // The old tabs work on the old strip, so they must be gone before that strip is replaced
        // below.
        m_tabs.reset();
        CProgramObject<CTCManager>::Install(&OpenManager());
        m_strip = std::make_unique<CFakeTabStrip>();
        m_tabs = std::make_unique<CWtBoxTabs>(*m_strip);
    }
    CWtBoxTabs& Tabs() { return *m_tabs; }
    CFakeTabStrip& Strip() { return *m_strip; }

    // Side and open/close are left for AddOneKey to fill in, as they follow from the tab.
    static CWtInfo Entry(const std::string& label, const std::string& lots)
    {
        CWtInfo entry;
        entry.Jysdm = "TF";
        entry.Label = label;
        entry.Wtsl = lots;
        entry.Jybm = "A1";
        return entry;
    }
    // What the pane does when the user adds an entry on a one-key tab.
    void AddOneKey(int kind, const std::string& label, const std::string& lots)
    {
        // AddToCurTab works on the selected tab, so the tab of this kind has to be selected first.
        Strip().SelectTab(Tabs().GetKindTab(kind));
        CWtInfo entry = Entry(label, lots);
        int bs = 0;
        int openClose = 0;
        ASSERT_TRUE(CWtBoxTabs::GetKindSide(kind, bs, openClose));
        // The side is kept as the number 0 or 1, not as a digit character. Shown relies on this
        // when it prints the two values through std::to_string.
        entry.BS = static_cast<char>(bs);
        entry.OpenClose = static_cast<char>(openClose);
        ASSERT_TRUE(Tabs().AddToCurTab(entry));
        EXPECT_TRUE(Manager().SaveOneKeyOrder(Tabs().GetCompanyID(), Tabs().GetClientID(), entry));
    }
    // Gives label, lots, side with open/close, and Htxh for each entry: three lots of TXFC4 on the
    // buy-open tab read "TXFC4:3:00:". The kind must have a tab already, because GetList returns
    // null for a missing one.
    std::vector<std::string> Shown(int kind)
    {
        std::vector<std::string> shown;
        for (const CWtInfo& entry : *Tabs().GetList(Tabs().GetKindTab(kind)))
            shown.push_back(entry.Label + ":" + entry.Wtsl + ":" + std::to_string(entry.BS) + std::to_string(entry.OpenClose)
                            + ":" + entry.Htxh);
        return shown;
    }

private:
    // Declared before the tabs so that it is destroyed after them, as they work on it.
    std::unique_ptr<CFakeTabStrip> m_strip;
    std::unique_ptr<CWtBoxTabs> m_tabs;
};

TEST_F(WtBoxTabs, EveryTabHasItsKindSideAndPlace)
{
    Tabs().Init("", "");
    EXPECT_EQ(Strip().labels, (std::vector<std::string>{"下單匣1", "買開(Ctrl+Insert)", "買平(Ctrl+PageDown)",
                                                        "賣開(Ctrl+PageUp)", "賣平(Ctrl+Delete)"}));
    EXPECT_EQ(Strip().selected, 0);
    struct TabCase {
        int tab;
        int kind;  // -1 a user box
        int bs;
        int openClose;
    };
    const TabCase cases[] = {
        {0, -1, 0, 0},
        {1, WTBOX_BUY_OPEN, 0, 0},
        {2, WTBOX_BUY_CLOSE, 0, 1},
        {3, WTBOX_SELL_OPEN, 1, 0},
        {4, WTBOX_SELL_CLOSE, 1, 1},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.tab);
        Strip().SelectTab(c.tab);
        EXPECT_EQ(Tabs().GetCurKind(), c.kind);
        EXPECT_EQ(Tabs().IsCurUserTab(), c.kind == -1);
        EXPECT_EQ(Tabs().IsUserTab(c.tab), c.kind == -1);
        EXPECT_EQ(Tabs().GetCurList(), Tabs().GetList(c.tab));
        if (c.kind == -1)
            continue;
        EXPECT_EQ(Tabs().GetKindTab(c.kind), c.tab);
        // Starting at -1 makes an output that was not written show up as a mismatch. The two
        // values are then compared as one number, sell-close being 1 * 10 + 1 = 11.
        int bs = -1;
        int openClose = -1;
        ASSERT_TRUE(CWtBoxTabs::GetKindSide(c.kind, bs, openClose));
        EXPECT_EQ(bs * 10 + openClose, c.bs * 10 + c.openClose);
    }
    int bs = 0;
    int openClose = 0;
    // A number that is no one-key kind has no tab and no side.
    for (int other : {0, 158, 163, -1}) {
        EXPECT_EQ(Tabs().GetKindTab(other), -1);
        EXPECT_FALSE(CWtBoxTabs::GetKindSide(other, bs, openClose));
    }
    EXPECT_FALSE(Tabs().IsUserTab(-1));
    // Init made tabs 0 to 4, so 5 is the first index past the end.
    EXPECT_FALSE(Tabs().IsUserTab(5));
    EXPECT_EQ(Tabs().GetList(5), nullptr);
    EXPECT_EQ(Tabs().GetList(-1), nullptr);
}

TEST_F(WtBoxTabs, UserBoxesStandBeforeTheOneKeyTabsWhateverTheOrderTheyCome)
{
    // Without Init the strip is empty, so the one-key tab takes place 0, and the user box added
    // next pushes it to 1.
    EXPECT_EQ(Tabs().AddTab("賣開(Ctrl+PageUp)"), 0);
    EXPECT_EQ(Tabs().AddTab("下單匣1"), 0);
    EXPECT_EQ(Strip().labels, (std::vector<std::string>{"下單匣1", "賣開(Ctrl+PageUp)"}));

    StartPane();
    Tabs().Init("", "");
    // The new box goes in behind the first one and moves the four one-key tabs up by one, buy-open
    // from 1 to 2 and sell-close from 4 to 5.
    EXPECT_EQ(Tabs().AddTab("下單匣2"), 1);
    EXPECT_EQ(Tabs().GetKindTab(WTBOX_BUY_OPEN), 2);
    EXPECT_EQ(Tabs().GetKindTab(WTBOX_SELL_CLOSE), 5);
    Strip().SelectTab(1);
    EXPECT_EQ(Tabs().GetCurKind(), -1);
    // This label contains 買平 but is not the fixed label of that tab; it is put at the end and not
    // among the user boxes.
    EXPECT_EQ(Tabs().AddTab("再買平"), 6);
    EXPECT_EQ(Strip().labels, (std::vector<std::string>{"下單匣1", "下單匣2", "買開(Ctrl+Insert)", "買平(Ctrl+PageDown)",
                                                        "賣開(Ctrl+PageUp)", "賣平(Ctrl+Delete)", "再買平"}));
}

TEST_F(WtBoxTabs, EntriesAreAddedDeletedAndClearedPerTab)
{
    Tabs().Init("", "");
    EXPECT_TRUE(Tabs().AddToCurTab(Entry("TXFC4", "1")));
    EXPECT_TRUE(Tabs().AddToCurTab(Entry("TXFD4", "2")));
    EXPECT_TRUE(Tabs().AddToCurTab(Entry("MXFC4", "3")));
    EXPECT_EQ(Tabs().GetCurCount(), 3);
    // In turn: an entry past the last, a negative entry, a tab past the last, a negative tab, and
    // a tab with no entries. Each call must leave the three entries as they are.
    for (const auto& [tab, n] : {std::pair{0, 3}, std::pair{0, -1}, std::pair{5, 0}, std::pair{-1, 0}, std::pair{1, 0}})
        Tabs().DeleteItem(tab, n);
    EXPECT_EQ(Tabs().GetCurCount(), 3);
    // Removing entry 1, TXFD4, moves MXFC4 from place 2 to place 1.
    Tabs().DeleteCurItem(1);
    ASSERT_EQ(Tabs().GetCurCount(), 2);
    EXPECT_EQ((*Tabs().GetCurList())[1].Label, "MXFC4");
    Tabs().ClearCurTab();
    EXPECT_EQ(Tabs().GetCurCount(), 0);

    Strip().SelectTab(-1);
    EXPECT_FALSE(Tabs().AddToCurTab(Entry("TXFC4", "1")));
    EXPECT_EQ(Tabs().GetCurCount(), 0);
}

TEST_F(WtBoxTabs, ASecondEntryForOneContractShowsTwiceAndIsStoredOnceWithTheLaterLots)
{
    Tabs().Init(kCompany, kClientA);
    AddOneKey(WTBOX_BUY_OPEN, "TXFC4", "1");
    AddOneKey(WTBOX_BUY_OPEN, "TXFC4", "3");
    // The quote and the dollar sign must reach the table as plain text and come back unchanged
    // after the restart.
    AddOneKey(WTBOX_SELL_CLOSE, "MXF'$label", "2");
    EXPECT_EQ(Shown(WTBOX_BUY_OPEN).size(), 2u);
    EXPECT_EQ(Rows("select * from OneKeyWt order by bs"),
              (std::vector<std::string>{"F002000|9801234|TF|TXFC4|0|0|3|A1", "F002000|9801234|TF|MXF'$label|1|1|2|A1"}));

    StartPane();
    Tabs().Init(kCompany, kClientA);
    // The tab showed two entries before the restart; the table kept one row per contract and side,
    // with the later 3 lots.
    EXPECT_EQ(Shown(WTBOX_BUY_OPEN), std::vector<std::string>{"TXFC4:3:00:"});
    EXPECT_EQ(Shown(WTBOX_SELL_CLOSE), std::vector<std::string>{"MXF'$label:2:11:"});
    EXPECT_TRUE(Shown(WTBOX_BUY_CLOSE).empty());
    EXPECT_TRUE(Shown(WTBOX_SELL_OPEN).empty());
    EXPECT_EQ(Tabs().GetList(0)->size(), 0u);
}

TEST_F(WtBoxTabs, OneKeyTabsHoldOnlyTheirAccountsEntries)
{
    Tabs().Init(kCompany, kClientA);
    AddOneKey(WTBOX_BUY_OPEN, "TXFC4", "1");
    Tabs().SetAccount(kCompany, kClientB);
    EXPECT_TRUE(Shown(WTBOX_BUY_OPEN).empty());
    // The same contract as A's entry: the client is part of what identifies a row, so A keeps 1
    // lot and B gets 5.
    AddOneKey(WTBOX_BUY_OPEN, "TXFC4", "5");
    AddOneKey(WTBOX_BUY_OPEN, "TXFD4", "6");
    // A user box is the run's, whoever's entries the one-key tabs show.
    Strip().SelectTab(0);
    Tabs().AddToCurTab(Entry("MXFC4", "1"));

    StartPane();
    Tabs().Init("", "");
    EXPECT_TRUE(Shown(WTBOX_BUY_OPEN).empty());
    Tabs().SetAccount(kCompany, kClientA);
    EXPECT_EQ(Shown(WTBOX_BUY_OPEN), std::vector<std::string>{"TXFC4:1:00:"});
    Strip().SelectTab(0);
    Tabs().AddToCurTab(Entry("MXFC4", "1"));
    Tabs().SetAccount(kCompany, kClientB);
    EXPECT_EQ(Shown(WTBOX_BUY_OPEN), (std::vector<std::string>{"TXFC4:5:00:", "TXFD4:6:00:"}));
    // The one entry was added after the restart. The box lost the one from before it, and changing
    // the account did not touch it.
    EXPECT_EQ(Tabs().GetList(0)->size(), 1u);

    // Deleting B's entry leaves A's row of the same contract.
    Strip().SelectTab(Tabs().GetKindTab(WTBOX_BUY_OPEN));
    // The row is deleted first because the call needs the entry, which DeleteCurItem then removes
    // from the list.
    EXPECT_TRUE(Manager().DeleteOneKeyOrder(Tabs().GetCompanyID(), Tabs().GetClientID(), (*Tabs().GetCurList())[0]));
    Tabs().DeleteCurItem(0);
    EXPECT_EQ(Rows("select clientID, label from OneKeyWt order by clientID"),
              (std::vector<std::string>{"9801234|TXFC4", "9805678|TXFD4"}));

    // No account: nothing shown, nothing stored or deleted.
    Tabs().SetAccount("", "");
    EXPECT_TRUE(Shown(WTBOX_BUY_OPEN).empty());
    EXPECT_FALSE(Manager().SaveOneKeyOrder("", "", Entry("TXFC4", "1")));
    // A company without a client is no account either, so the call is refused and both rows
    // remain.
    EXPECT_FALSE(Manager().DeleteOneKeyOrder(kCompany, "", Entry("TXFD4", "6")));
    EXPECT_EQ(Rows("select count(*) from OneKeyWt"), std::vector<std::string>{"2"});
}

TEST_F(WtBoxTabs, AFailedLoadShowsNoOtherAccountsEntries)
{
    Tabs().Init(kCompany, kClientA);
    AddOneKey(WTBOX_BUY_OPEN, "TXFC4", "1");
    // With the table gone every load fails, while the tab still holds A's entry. The tabs must
    // empty it and not keep what they had.
    Execute("drop table OneKeyWt");
    Tabs().SetAccount(kCompany, kClientB);
    EXPECT_TRUE(Shown(WTBOX_BUY_OPEN).empty());

    std::vector<CWtInfo> entries = {Entry("TXFC4", "1")};
    // The manager itself leaves the caller's vector untouched when a load fails, so clearing the
    // list is up to the tabs.
    EXPECT_FALSE(Manager().LoadOneKeyOrders(kCompany, kClientB, 0, 0, entries));
    EXPECT_EQ(entries.size(), 1u);
}

}  // namespace
