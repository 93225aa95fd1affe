/*
 * Drives the option calculator through its controls and window messages, then checks its figures,
 * its position, the messages it shows and the chart panel it draws on. One fixture sets the dialog
 * over a bare main frame, the other over a chart window with an information panel; both release
 * the single dialog instance before the windows beneath it go. The field tests fill controls by
 * id, click a button and read the outcome from the dialog object or its text. The panel refers to
 * the dialog's own position by address, so taking it off again is tested too.
 */
#include "options/dialogs/CalcOptionDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/tests/FakeStkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/WindowRegistry.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "options/dialogs/tests/OneWindowCommand.h"
#include "options/dialogs/tests/OptionModelReference.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/UiPump.h"
#include "res/OptionCalcRes.h"
#include "settings/ColorEntries.h"

namespace {

constexpr UINT ID_CALC_OPTION = 33311;

// The calculator over a main frame; the profile under a key of the test's own.
class CalcOptionDlgTest : public ::testing::Test {
protected:
    CalcOptionDlgTest()
    {
        // Set before a dialog is opened, because the calculator keeps its typed fields in the
        // profile.
        SetRegistryProfileKey("Software\\LanwispTests\\CalcOptionDlg");
        m_main = new CMDIFrameWnd;
        m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700));
        m_app.m_pMainWnd = m_main;
    }
    ~CalcOptionDlgTest() override
    {
        // The dialog goes before the frame it was opened over, and the application drops its main
        // window pointer before that window is destroyed.
        CCalcOptionDlg::ReleaseInstance();
        m_app.m_pMainWnd = nullptr;
        // As usual for MFC frame windows, destroying the frame also deletes the object made with
        // new, so no delete follows.
        m_main->DestroyWindow();
        PumpUiEvents();
    }
    CCalcOptionDlg& Open()
    {
        CCalcOptionDlg* dlg = CCalcOptionDlg::Open(m_main);
        EXPECT_NE(dlg, nullptr);
        PumpUiEvents();
        return *dlg;
    }
    // These helpers reach the dialog through GetInstance and therefore need an earlier Open.
    static void Type(UINT id, const std::string& text) { CCalcOptionDlg::GetInstance()->SetDlgItemText(id, text.c_str()); }
    // CB_SETCURSEL sends no selection notification to the parent, so the dialog must read the row
    // itself when a button is clicked.
    static void Select(UINT id, int row) { CCalcOptionDlg::GetInstance()->SendDlgItemMessage(id, CB_SETCURSEL, row); }
    static void Click(UINT id)
    {
        CCalcOptionDlg* dlg = CCalcOptionDlg::GetInstance();
        // The same message a real button sends: the id in the low word, BN_CLICKED in the high
        // word and the control's handle in lParam.
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg->GetDlgItem(id)->GetSafeHwnd()));
        PumpUiEvents();
    }
    static std::string Text(UINT id)
    {
        std::string text;
        CCalcOptionDlg::GetInstance()->GetDlgItemText(id, text);
        return text;
    }
    static void TypeOption(bool put, bool futures, int days, double s, double x, double rate, double vol, double dividend)
    {
        // Row 0 is the call and row 1 the put; in the next box row 0 prices on the spot and row 1
        // on futures.
        Select(IDC_COC_SIDE, put ? 1 : 0);
        Select(IDC_COC_FORM, futures ? 1 : 0);
        Type(IDC_COC_UNDERLYING, FormatNumber(s));
        Type(IDC_COC_STRIKE, FormatNumber(x));
        Type(IDC_COC_DAYS, std::to_string(days));
        Type(IDC_COC_RATE, FormatNumber(rate));
        Type(IDC_COC_VOLATILITY, FormatNumber(vol));
        Type(IDC_COC_DIVIDEND, FormatNumber(dividend));
    }
    static std::string FormatNumber(double v)
    {
        char text[64];
        // Seventeen significant digits bring a double back exactly: 33.3 is typed as
        // 33.299999999999997 and parses to the same value. The reference formulas thus get the
        // same inputs as the dialog, while a whole number such as 17050 stays short.
        std::snprintf(text, sizeof(text), "%.17g", v);
        return text;
    }

    CViewTestWorld m_world;
    CViewTestApp m_app;
    CMDIFrameWnd* m_main = nullptr;
};

struct tagFIELDS_CASE {
    const char* name;
    bool put, futures;
    int days;
    double s, x, rate, vol, dividend;
};

TEST_F(CalcOptionDlgTest, TheTypedOptionIsPricedAsTheModelsFormulas)
{
    // Calls and puts, spot and futures, meet terms of one day and of a year, with and without a
    // dividend. The last two rows use prices near 100, so an error that depends on the price level
    // shows as well.
    const tagFIELDS_CASE kCases[] = {
        {"spot call, 1 day", false, false, 1, 17050, 17000, 1.5, 25, 0},
        {"spot put, 365 days, dividend", true, false, 365, 17050, 18000, 1.5, 25, 3},
        {"futures call, 365 days", false, true, 365, 17050, 17200, 2, 18, 0},
        {"futures put, 1 day, dividend", true, true, 1, 17050, 16900, 2, 18, 4},
        {"spot call, 365 days, dividend", false, false, 365, 100.5, 95, 1.25, 33.3, 2.5},
        {"spot put, 1 day", true, false, 1, 100.5, 101, 1.25, 33.3, 0},
    };
    Open();
    for (const tagFIELDS_CASE& c : kCases) {
        SCOPED_TRACE(c.name);
        TypeOption(c.put, c.futures, c.days, c.s, c.x, c.rate, c.vol, c.dividend);
        Click(IDC_COC_CALC);
        const tagOPTION_FIGURES& f = CCalcOptionDlg::GetInstance()->GetFigures();
        // The reference takes a call flag where the case holds a put flag, hence the negation.
        const tagREFERENCE ref = Reference(!c.put, c.futures, c.days, c.s, c.x, c.rate, c.vol, c.dividend);
        ExpectFiguresNear(f, ref);
    }
    EXPECT_NE(Text(IDC_COC_RESULT).find("理論價格"), std::string::npos);
}

TEST_F(CalcOptionDlgTest, AMarketPriceGivesItsImpliedVolatility)
{
    Open();
    TypeOption(false, false, 30, 17050, 17000, 1.5, 25, 0);
    Click(IDC_COC_CALC);
    // The price comes from the calculator's own result at 25 % volatility and in full precision,
    // so the search has to lead back to 25.
    Type(IDC_COC_PRICE, FormatNumber(CCalcOptionDlg::GetInstance()->GetFigures().fValue));
    Type(IDC_COC_VOLATILITY, "60");  // the implied volatility does not read it
    Click(IDC_COC_IMPLIED);
    EXPECT_NEAR(CCalcOptionDlg::GetInstance()->GetImpliedVolatility(), 25.0, 0.05);

    // Below its intrinsic value of 550 no volatility reaches a price.
    TypeOption(false, false, 30, 17550, 17000, 1.5, 25, 0);
    Type(IDC_COC_PRICE, "400");
    Click(IDC_COC_IMPLIED);
    EXPECT_EQ(CCalcOptionDlg::GetInstance()->GetImpliedVolatility(), 0.0);
    // The zero must also appear in the text: an unreachable price is shown as a result, not as an
    // error message.
    EXPECT_NE(Text(IDC_COC_RESULT).find("隱含波動率 0.00 %"), std::string::npos) << Text(IDC_COC_RESULT);
}

TEST_F(CalcOptionDlgTest, AValueOutOfRangeIsRefusedAndTheLastResultStays)
{
    Open();
    TypeOption(true, false, 30, 17050, 17000, 1.5, 25, 0);
    Click(IDC_COC_CALC);
    // Taken from a valid calculation, as the state that the refused inputs below must not disturb.
    const double value = CCalcOptionDlg::GetInstance()->GetFigures().fValue;
    const std::string shown = Text(IDC_COC_RESULT);
    // Runs parallel to kFields: entry i spoils one field and label i must open the message. The
    // days appear twice, once for a number that is too large and once for a fraction.
    const std::pair<UINT, const char*> kBad[] = {
        {IDC_COC_UNDERLYING, "0"}, {IDC_COC_STRIKE, "abc"}, {IDC_COC_DAYS, "3651"}, {IDC_COC_DAYS, "1.5"},
        {IDC_COC_RATE, "501"},     {IDC_COC_VOLATILITY, "0"}, {IDC_COC_DIVIDEND, "-1"},
    };
    const char* kFields[] = {"標的價格", "履約價", "剩餘天數", "剩餘天數", "利率", "波動率", "股利率"};
    for (size_t i = 0; i < std::size(kBad); ++i) {
        SCOPED_TRACE(kFields[i]);
        // Everything is typed afresh, so only the field under test is wrong and the previous
        // round's bad value is gone.
        TypeOption(true, false, 30, 17050, 17000, 1.5, 25, 0);
        Type(kBad[i].first, kBad[i].second);
        // Earlier rounds leave their messages in the sink; clearing it makes the count below that
        // of this click alone.
        GetRecordingUiSink().Clear();
        Click(IDC_COC_CALC);
        const std::vector<std::string> messages = ShownMessages();
        ASSERT_EQ(messages.size(), 1u);
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the field's label.
        EXPECT_EQ(messages[0].rfind(kFields[i], 0), 0u) << messages[0];
        EXPECT_EQ(CCalcOptionDlg::GetInstance()->GetFigures().fValue, value);
        EXPECT_EQ(Text(IDC_COC_RESULT), shown);
    }
}

TEST_F(CalcOptionDlgTest, TheCommandShowsOneWindowAndDeletingTheObjectDestroysIt)
{
    ExpectOneWindowUntilReleased<CCalcOptionDlg>(ID_CALC_OPTION, *m_main);
}

TEST_F(CalcOptionDlgTest, TheTypedFieldsSurviveARestart)
{
    Open();
    TypeOption(true, true, 45, 16800, 17100, 1.75, 22, 0);
    Select(IDC_COC_STRATEGY, 8);
    Type(IDC_COC_LEG_PREMIUM + 1, "66");
    // Releasing the instance has to store the fields. The next Open makes a new dialog, so the
    // texts checked below can only come from the profile.
    CCalcOptionDlg::ReleaseInstance();
    PumpUiEvents();
    Open();
    EXPECT_EQ(Text(IDC_COC_UNDERLYING), "16800");
    EXPECT_EQ(Text(IDC_COC_DAYS), "45");
    EXPECT_EQ(Text(IDC_COC_VOLATILITY), "22");
    // The id one above the first leg's premium is the second leg's, so this proves that a later
    // leg is stored too.
    EXPECT_EQ(Text(IDC_COC_LEG_PREMIUM + 1), "66");
    EXPECT_EQ(CCalcOptionDlg::GetInstance()->SendDlgItemMessage(IDC_COC_SIDE, CB_GETCURSEL), 1);
    EXPECT_EQ(CCalcOptionDlg::GetInstance()->SendDlgItemMessage(IDC_COC_STRATEGY, CB_GETCURSEL), 8);
}

TEST_F(CalcOptionDlgTest, ThePositionPageFindsTheBreakEvensOfTheTypedStrategies)
{
    // The first four checks cover switching pages: a field and its label, whose id is the field's
    // plus IDC_COC_LABEL, must be hidden or shown together.
    Open().ShowPage(CCalcOptionDlg::PAGE_POSITION);
    EXPECT_FALSE(CCalcOptionDlg::GetInstance()->GetDlgItem(IDC_COC_UNDERLYING)->IsWindowVisible());
    EXPECT_FALSE(CCalcOptionDlg::GetInstance()->GetDlgItem(IDC_COC_UNDERLYING + IDC_COC_LABEL)->IsWindowVisible());
    EXPECT_TRUE(CCalcOptionDlg::GetInstance()->GetDlgItem(IDC_COC_STRATEGY)->IsWindowVisible());
    EXPECT_TRUE(CCalcOptionDlg::GetInstance()->GetDlgItem(IDC_COC_LEG_PREMIUM + IDC_COC_LABEL)->IsWindowVisible());
    // These fields belong to the hidden page but still feed the position, as the 20 days left at
    // the end of this block show.
    TypeOption(false, false, 20, 17050, 17000, 1.5, 20, 0);
    Select(IDC_COC_STRATEGY, 8);  // long straddle
    Type(IDC_COC_LEG_STRIKE, "17000");
    Type(IDC_COC_LEG_PREMIUM, "120");
    Type(IDC_COC_LEG_PREMIUM + 1, "60");
    Type(IDC_COC_QUANTITY, "1");
    Type(IDC_COC_STEP, "1");
    Click(IDC_COC_POSITION);
    const COptionPosition& position = CCalcOptionDlg::GetInstance()->GetPosition();
    // The two premiums cost 120 + 60 = 180, so at expiry the straddle breaks even 180 points
    // either side of its strike: 17000 - 180 = 16820 and 17000 + 180 = 17180.
    EXPECT_NEAR(position.m_fSettleBreakEven, 16820.0f, 1e-2);
    EXPECT_NEAR(position.m_fSettleBreakEven2, 17180.0f, 1e-2);
    EXPECT_EQ(position.m_nDaysLeft, 20);

    // The second strategy has its own set of controls, with ids shifted by IDC_COC_SECOND_OFFSET,
    // and this box brings it into the position.
    CCalcOptionDlg::GetInstance()->CheckDlgButton(IDC_COC_SECOND, BST_CHECKED);
    Select(IDC_COC_STRATEGY + IDC_COC_SECOND_OFFSET, 1);  // and a short call
    Type(IDC_COC_LEG_STRIKE + IDC_COC_SECOND_OFFSET, "17200");
    Type(IDC_COC_LEG_PREMIUM + IDC_COC_SECOND_OFFSET, "60");
    Type(IDC_COC_QUANTITY + IDC_COC_SECOND_OFFSET, "1");
    Click(IDC_COC_POSITION);
    // The reference was taken before this second click, so the dialog must update its position in
    // place and not put another object in its stead.
    EXPECT_EQ(position.m_nSecondStrategy, 1);
    // At 17600 the straddle earns 600 - 180 = 420. The short call struck at 17200 loses 400 and
    // keeps its premium of 60, which leaves 80.
    EXPECT_FLOAT_EQ(position.ValueAtExpiry(17600), 420.0f - 400.0f + 60.0f);

    GetRecordingUiSink().Clear();
    // Zero lies just below the smallest quantity allowed, so the click must show one message and
    // change nothing.
    Type(IDC_COC_QUANTITY + IDC_COC_SECOND_OFFSET, "0");
    Click(IDC_COC_POSITION);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"數量必須在 1 到 9999 之間"});
    EXPECT_EQ(position.m_nSecondStrategy, 1) << "the last position stays";
}

// A chart window of day bars around 50 with its information panel, the calculator over its frame.
class CalcOptionPanelTest : public ::testing::Test {
protected:
    CalcOptionPanelTest() : m_window(800, 500)
    {
        // The stock gets market index 0 and the view its areas before the history is loaded; the
        // panel is told of the stock last, once there are bars to show, and the first paint
        // follows.
        m_market.code = "TW";
        m_stk->SetMarketIndex(0);
        CStkChartView& view = m_window.View();
        Rebuild(view, "MA;MACD;KDJ", 3);
        view.ApplyChartRatios();
        view.SetViewStock(m_stk);
        view.m_bStockSet = TRUE;
        view.LoadHistory(DayBars(300), FALSE, TRUE, FALSE);
        view.PanelStockChanged();
        Paint();
    }
    // Runs before the members are destroyed, so the dialog can take its position off the panel
    // while the chart window still exists.
    ~CalcOptionPanelTest() override { CCalcOptionDlg::ReleaseInstance(); }
    void Paint()
    {
        // Draws at once through OnDraw, so the tests need not wait for a paint message.
        CClientDC dc(&m_window.View());
        m_window.View().OnDraw(&dc);
    }
    CStkInfoPanel& Panel() { return *m_window.View().GetInfoPanel(); }
    // Pixels of a colour inside the panel's page.
    int CountInBody(COLORREF colour)
    {
        // Painting first makes the count reflect the panel's present state and not an earlier
        // picture.
        Paint();
        const QImage& image = m_window.Image();
        const CRect& body = Panel().m_rcBody;
        const QRgb want = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        int count = 0;
        // The body is cut to the image's bounds, as reading a pixel outside them is invalid.
        for (int y = std::max(0, int(body.top)); y < std::min(image.height(), int(body.bottom)); ++y)
            for (int x = std::max(0, int(body.left)); x < std::min(image.width(), int(body.right)); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
        return count;
    }

    CViewTestWorld m_world;
    CFakeStkMarket m_market;
    StkHandle m_stk = MakeStk("2330");
    CChartWindow m_window;
};

// A straddle at 50 over the chart's prices: gains at both ends, a loss between.
TEST_F(CalcOptionPanelTest, ShowingThePositionDrawsItOnTheActiveChartsPanelUntilTheCalculatorCloses)
{
    ASSERT_TRUE(m_window.View().m_bInfoPanel);
    EXPECT_EQ(Panel().PageLabel(CStkInfoPanel::PAGE_SPECIAL), "特");
    CCalcOptionDlg* dlg = CCalcOptionDlg::Open(AfxGetMainWnd());
    ASSERT_NE(dlg, nullptr);
    dlg->SendDlgItemMessage(IDC_COC_SIDE, CB_SETCURSEL, 0);
    dlg->SendDlgItemMessage(IDC_COC_FORM, CB_SETCURSEL, 0);
    // The premiums 2 and 1 add up to 3, so the straddle at 50 loses between 47 and 53 and gains
    // outside. With prices around 50, both colours should appear.
    const std::pair<UINT, const char*> fields[] = {
        {IDC_COC_UNDERLYING, "50"}, {IDC_COC_STRIKE, "50"}, {IDC_COC_DAYS, "10"}, {IDC_COC_RATE, "1"},
        {IDC_COC_VOLATILITY, "30"}, {IDC_COC_DIVIDEND, "0"}, {IDC_COC_LEG_STRIKE, "50"}, {IDC_COC_LEG_PREMIUM, "2"},
        {IDC_COC_LEG_PREMIUM + 1, "1"}, {IDC_COC_QUANTITY, "1"}, {IDC_COC_STEP, "0.01"}};
    for (const auto& [id, text] : fields) dlg->SetDlgItemText(id, text);
    dlg->SendDlgItemMessage(IDC_COC_STRATEGY, CB_SETCURSEL, 8);
    // The panel may already use these colours, so the drawing is judged by the increase over this
    // count.
    const int gainBefore = CountInBody(ChartColor(CLR_LIST_RISE));
    const int lossBefore = CountInBody(ChartColor(CLR_LIST_FALL));
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COC_SHOW, BN_CLICKED), 0);
    PumpUiEvents();

    // The panel holds the address of the dialog's own position, not a copy, and so must let go of
    // it before the dialog disappears.
    EXPECT_EQ(Panel().m_pOptCalc, &dlg->GetPosition());
    EXPECT_EQ(Panel().m_nPage, CStkInfoPanel::PAGE_SPECIAL);
    EXPECT_EQ(Panel().PageLabel(CStkInfoPanel::PAGE_SPECIAL), "權");
    const std::string picture = m_window.Grab("option-position.png");
    // The margin of 20 pixels keeps a few stray ones from passing as a drawn position; the saved
    // picture is named if the check fails.
    EXPECT_GT(CountInBody(ChartColor(CLR_LIST_RISE)), gainBefore + 20) << picture;
    EXPECT_GT(CountInBody(ChartColor(CLR_LIST_FALL)), lossBefore + 20) << picture;

    CCalcOptionDlg::ReleaseInstance();
    PumpUiEvents();
    // Had the pointer stayed, the panel's next paint would read a destroyed object. The page's
    // label returns to its usual one as well.
    EXPECT_EQ(Panel().m_pOptCalc, nullptr);
    EXPECT_EQ(Panel().PageLabel(CStkInfoPanel::PAGE_SPECIAL), "特");
}

TEST_F(CalcOptionPanelTest, ANewPositionTakesTheOldOneOffThePanel)
{
    CCalcOptionDlg* dlg = CCalcOptionDlg::Open(AfxGetMainWnd());
    ASSERT_NE(dlg, nullptr);
    const std::pair<UINT, const char*> fields[] = {
        {IDC_COC_UNDERLYING, "50"}, {IDC_COC_STRIKE, "50"}, {IDC_COC_DAYS, "10"}, {IDC_COC_RATE, "1"},
        {IDC_COC_VOLATILITY, "30"}, {IDC_COC_DIVIDEND, "0"}, {IDC_COC_LEG_STRIKE, "50"}, {IDC_COC_LEG_PREMIUM, "2"},
        {IDC_COC_QUANTITY, "1"}, {IDC_COC_STEP, "0.01"}};
    for (const auto& [id, text] : fields) dlg->SetDlgItemText(id, text);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COC_SHOW, BN_CLICKED), 0);
    // Checked with no pumping in between, so showing the position has to take effect within the
    // message itself.
    ASSERT_EQ(Panel().m_pOptCalc, &dlg->GetPosition());
    // Calculating without showing must clear the panel, because the position it refers to is the
    // very object being changed.
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COC_POSITION, BN_CLICKED), 0);
    EXPECT_EQ(Panel().m_pOptCalc, nullptr);
    EXPECT_EQ(Panel().PageLabel(CStkInfoPanel::PAGE_SPECIAL), "特");
}

}  // namespace
