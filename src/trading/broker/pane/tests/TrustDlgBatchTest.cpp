// The order pane's batches against the project's order server: the batch window's OK, the
// interval on a standing clock moved by the test, the answers, and what stops a plan.
#include <string>
#include <vector>

#include "res/BrokerDialogRes.h"
#include "trading/broker/pane/tests/OrderFormFixture.h"

namespace {

// Runs the split of an order into timed batches without waiting in real time. Start logs in, fills
// the form, opens the batch window with its button and confirms the plan; Wait then moves the
// clock and sends the pane its timer message directly. The tests follow the plan through Plan()
// and compare it with the requests the server received. A test with several cases calls Close
// between them, because frame, link and login flag would otherwise carry over into the next Start.
class CBatchTest : public COrderFormTest {
protected:
    // "分批" with the form's 5 lots at 17000, then the plan's values and OK, confirmed.
    CBatchOrder& Start(const std::string& script, const char* perBatch, int rule)
    {
        CTrustDlg& pane = OpenLoggedIn(script);
        Check(IDC_TRUST_REVERSE, true);
        SetText(IDC_TRUST_REVERSE_LOTS, "5");
        SetText(IDC_TRUST_PRICE, "17000");
        pane.GetItem(IDC_TRUST_SPLIT)->SendMessage(BM_CLICK);
        CBatchOrder& batch = pane.GetBatchOrder();
        batch.SetDlgItemText(IDC_BATCH_LOTS, perBatch);
        batch.SetDlgItemText(IDC_BATCH_INTERVAL, "3");
        batch.CheckRadioButton(IDC_BATCH_FIXED_PRICE, IDC_BATCH_BEST_PRICE, rule);
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        batch.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        return batch;
    }
    // The next case logs in afresh.
    void Close()
    {
        // The frame deletes itself with its window, so the pointer is cleared to keep the
        // destructor from destroying it twice. The login flag is reset so that the next
        // OpenLoggedIn really waits for its own login.
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
        CloseOrderLink(0);
        Account(0).loggedIn = false;
    }
    const tagBATCH_PLAN& Plan() { return Pane().GetBatchPlan(); }
    // The interval passes and the pane's timer comes.
    void Wait(int seconds)
    {
        m_clock.Advance(seconds);
        Pane().SendMessage(WM_TIMER, CTrustDlg::TIMER_TRUST_BATCH, 0);
    }
    std::vector<std::string> SentFields() const
    {
        std::vector<std::string> fields;
        // Cuts the request after the price. In "TF|TXF1|0|0|0|2|17000|" position 17 lies inside
        // the price, so the next bar is at 21 and the first 22 characters are kept.
        for (const tagSERVER_REQUEST& request : Requests(6021))
            fields.push_back(Fields(request).substr(0, Fields(request).find('|', 17) + 1));
        return fields;
    }
    static std::string Text(CBatchOrder& batch, int id)
    {
        std::string text;
        batch.GetDlgItemText(id, text);
        return text;
    }
};

}  // namespace

TEST_F(CBatchTest, OkWithTheInitialValuesIsRefusedAndEachShowingCentresTheWindow)
{
    CTrustDlg& pane = OpenLoggedIn("");
    CBatchOrder& batch = pane.GetBatchOrder();
    pane.GetItem(IDC_TRUST_SPLIT)->SendMessage(BM_CLICK);
    batch.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    EXPECT_FALSE(Plan().bActive);
    EXPECT_TRUE(batch.IsWindowVisible());
    EXPECT_TRUE(Requests(6021).empty());
    std::vector<CPoint> places;
    // Both rounds hide the window and push it to (5, 5) first, so equal places prove that showing
    // it sets the position anew.
    for (int i = 0; i < 2; ++i) {
        batch.ShowWindow(SW_HIDE);
        batch.MoveWindow(5, 5, 300, 300);
        pane.GetItem(IDC_TRUST_SPLIT)->SendMessage(BM_CLICK);
        CRect shown;
        batch.GetWindowRect(&shown);
        places.push_back(shown.TopLeft());
    }
    EXPECT_EQ(places[0], places[1]);
    EXPECT_NE(places[0], CPoint(5, 5));
}

TEST_F(CBatchTest, FiveLotsByTwoGoOutAsTwoTwoAndOneEachAfterTheAnswerAndTheInterval)
{
    CBatchOrder& batch = Start("on 6021\norder\n", "2", IDC_BATCH_FIXED_PRICE);
    ASSERT_TRUE(PumpUntil([&] { return Plan().accepted == 1; }));
    EXPECT_EQ(SentFields(), (std::vector<std::string>{"TF|TXF1|0|0|0|2|17000|"}));
    // Two seconds are short of the interval of 3, so no second batch may go; the one second after
    // PumpFor completes it.
    Wait(2);
    PumpFor(100);
    EXPECT_EQ(Requests(6021).size(), 1u) << "before the interval";
    Wait(1);
    ASSERT_TRUE(PumpUntil([&] { return Plan().accepted == 2; }));
    Wait(3);
    ASSERT_TRUE(PumpUntil([&] { return Plan().accepted == 3; }));
    // A further interval after 2 + 2 + 1 = 5 lots shows that the finished plan sends no empty or
    // repeated batch.
    Wait(3);
    PumpFor(100);
    EXPECT_EQ(SentFields(), (std::vector<std::string>{"TF|TXF1|0|0|0|2|17000|", "TF|TXF1|0|0|0|2|17000|",
                                                      "TF|TXF1|0|0|0|1|17000|"}));
    EXPECT_FALSE(Plan().bActive);
    EXPECT_EQ(Text(batch, IDC_BATCH_SENT), "3");
    EXPECT_EQ(Text(batch, IDC_BATCH_ACCEPTED), "3");
}

TEST_F(CBatchTest, ARejectionALostLinkOrCancelStopsThePlan)
{
    struct tagCASE {
        const char* name;
        const char* script;
        int stop;  // 0 the server's answer, 1 the server closes the link, 2 "取消"
    } const cases[] = {
        {"rejected", "on 6021\nrefuse 資金不足\n", 0},
        {"link lost", "on 6021\nclose\n", 1},
        {"cancelled", "on 6021\norder\n", 2},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CBatchOrder& batch = Start(c.script, "2", IDC_BATCH_FIXED_PRICE);
        // An answer, good or bad, ends the waiting, while a lost link is recognised by the plan
        // turning inactive. In the cancelled case the first batch is accepted and the plan would
        // go on, so "取消" is what ends it.
        ASSERT_TRUE(PumpUntil([&] {
            Tick(*GetOrderLink(0));
            return c.stop == 1 ? !Plan().bActive : !Plan().bWaiting;
        }));
        if (c.stop == 2)
            batch.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        EXPECT_FALSE(Plan().bActive);
        // Nine seconds would be enough for the remaining batches of 2 and 1, so a count still at
        // one means that the plan has stopped.
        for (int i = 0; i < 3; ++i)
            Wait(3);
        PumpFor(100);
        EXPECT_EQ(Plan().sent, 1);
        EXPECT_EQ(Requests(6021).size(), 1u);
        Close();
    }
}
