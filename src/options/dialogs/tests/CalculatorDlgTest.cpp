/*
 * Drives the one calculator window as a user would and reads the outcome back from its fields, its
 * figures and the recorded messages. The fixture puts up a main frame over the bed's store and
 * fees, and most tests open the window and give it a security. They then set a field's text, which
 * recomputes the results at once, or move the focus, which is when the left field is checked. The
 * helpers reach the window through the class's single instance, so a test must open it before
 * using them. The last test comes in from a chart window instead and needs no fixture.
 */
#include "options/dialogs/CalculatorDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/KeyboardWizard.h"
#include "chartview/ChartToolEntries.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "options/dialogs/tests/CalculatorBed.h"
#include "options/dialogs/tests/OneWindowCommand.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/UiPump.h"
#include "res/CalculatorRes.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

// Dereferences the instance unchecked, so it may be called only between an opening and the
// release.
CCalculatorDlg& Dlg() { return *CCalculatorDlg::GetInstance(); }

std::string Text(UINT id)
{
    std::string text;
    Dlg().GetDlgItemText(id, text);
    return text;
}

// Replaces the whole text without moving the focus, so the check made on leaving a field does not
// run until Focus is called.
void Type(UINT id, const std::string& text) { Dlg().SetDlgItemText(id, text.c_str()); }

// The focus moves as the user's Tab or click moves it.
void Focus(UINT id)
{
    Dlg().GetDlgItem(static_cast<int>(id))->SetFocus();
    PumpUiEvents();
}

// The picker's keyboard-wizard choice, as a typed code confirms it.
struct CPickerChoice : CSeleStkDlg {
    static void Take(CDialog& shown, const StkHandle& stk)
    {
        // The language grants a derived class a protected member only when it is named through
        // that class. The pointer's type is still the base's, so it can be called on a picker that
        // is no CPickerChoice.
        void (CSeleStkDlg::*take)(const tagKBD_WIZARD_CHOICE&) = &CPickerChoice::TakeWizardChoice;
        tagKBD_WIZARD_CHOICE choice;
        choice.nKind = KBD_STK;
        choice.stk = stk;
        (static_cast<CSeleStkDlg&>(shown).*take)(choice);
    }
};

void Click(UINT id)
{
    // SendMessage returns after the handler has run, so a dialog the button opens has already been
    // answered by the modal hook.
    Dlg().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Dlg().GetDlgItem(id)->GetSafeHwnd()));
    PumpUiEvents();
}

bool HasFocus(UINT id) { return CWnd::GetFocus() == Dlg().GetDlgItem(static_cast<int>(id)); }

// The calculator over a main frame, the bed's store and fees, the profile under a key of its own.
class CalculatorDlgTest : public ::testing::Test {
protected:
    CalculatorDlgTest()
    {
        // The key is switched before the first write, so the tests write under their own key.
        SetRegistryProfileKey("Software\\LanwispTests\\CalculatorDlg");
        WriteProfileString("Calculator", "Stock", "");
        m_main = new CMDIFrameWnd;
        m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700));
        m_app.m_pMainWnd = m_main;
        GetRecordingUiSink().Clear();
    }
    ~CalculatorDlgTest() override
    {
        // The calculator goes first, while the frame and, as members outlive this body, the bed's
        // store and fees still exist.
        CCalculatorDlg::ReleaseInstance();
        m_app.m_pMainWnd = nullptr;
        m_main->DestroyWindow();
        PumpUiEvents();
    }
    CCalculatorDlg& Open()
    {
        CCalculatorDlg* dlg = CCalculatorDlg::Open(m_main);
        EXPECT_NE(dlg, nullptr);
        dlg->SetActiveWindow();
        PumpUiEvents();
        return *dlg;
    }

    CCalculatorBed m_bed;
    CViewTestApp m_app;
    CMDIFrameWnd* m_main = nullptr;
};

TEST_F(CalculatorDlgTest, SetStockFillsCodeNamePricesAndQuantity)
{
    Open().SetStock(m_bed.m_2330);
    EXPECT_EQ(Text(IDC_CALC_CODE), "2330");
    EXPECT_EQ(Text(IDC_CALC_NAME), "台積電");
    EXPECT_EQ(Text(IDC_CALC_BUY), "100.00");
    EXPECT_EQ(Text(IDC_CALC_SELL), "100.00");
    EXPECT_EQ(Text(IDC_CALC_QUANTITY), "1000");
    EXPECT_EQ(Text(IDC_CALC_BUY_COST), "100000.00");
    EXPECT_EQ(Text(IDC_CALC_BUY_FEE), "142.50");
    // Buying costs 100000 + 142.50, and selling keeps 1 - 0.004425 of the proceeds, so the price
    // is 100142.50 / 995.575 = 100.59.
    EXPECT_EQ(Text(IDC_CALC_BREAK_EVEN), "100.59");

    // An empty handle is ignored: the security and its fields stay.
    Dlg().SetStock(StkHandle());
    EXPECT_EQ(Dlg().GetStock(), m_bed.m_2330);
    EXPECT_EQ(Text(IDC_CALC_CODE), "2330");

    Dlg().SetStock(m_bed.m_future);
    EXPECT_EQ(Text(IDC_CALC_NAME), "台指期");
    EXPECT_EQ(Text(IDC_CALC_BUY), "17000");
    EXPECT_EQ(Text(IDC_CALC_QUANTITY), "1");
    // The default rate of 0.4425 % on 17000 would give about 75, so the zero shows that a future
    // is not charged it.
    EXPECT_EQ(Text(IDC_CALC_SELL_FEE), "0.00");
}

TEST_F(CalculatorDlgTest, ResultsFollowEveryChangeThatEvaluates)
{
    Open().SetStock(m_bed.m_2330);
    Type(IDC_CALC_SELL, "(120+118)/2");
    EXPECT_EQ(Text(IDC_CALC_SELL_PROCEEDS), "119000.00");
    EXPECT_DOUBLE_EQ(Dlg().GetFigures().fSellProceeds, 119000);
    Type(IDC_CALC_QUANTITY, "2*500");
    Type(IDC_CALC_TARGET, "5");
    // The 5 % is earned on cost plus fee: 100142.50 * 1.05 / 995.575 = 105.62. The quantity 2*500
    // leaves the 1000 shares as they were.
    EXPECT_EQ(Text(IDC_CALC_TARGET_PRICE), "105.62");
    const std::string net = Text(IDC_CALC_NET);
    // Half-typed: the last results stay, and nothing is said while typing.
    Type(IDC_CALC_SELL, "(120+");
    EXPECT_EQ(Text(IDC_CALC_NET), net);
    EXPECT_DOUBLE_EQ(Dlg().GetFigures().fSellProceeds, 119000);
    EXPECT_TRUE(ShownMessages().empty());
    for (UINT id : {IDC_CALC_BUY_COST, IDC_CALC_SELL_PROCEEDS, IDC_CALC_BUY_FEE, IDC_CALC_SELL_FEE, IDC_CALC_NET,
                    IDC_CALC_RETURN, IDC_CALC_BREAK_EVEN, IDC_CALC_TARGET_PRICE}) {
        EXPECT_EQ(Text(id).find("inf"), std::string::npos) << id;
        EXPECT_EQ(Text(id).find("nan"), std::string::npos) << id;
    }
}

TEST_F(CalculatorDlgTest, ABadExpressionKeepsItsTextAndTheFocusWithTheMessage)
{
    Open().SetStock(m_bed.m_2330);
    const struct {
        UINT id;
        const char* text;
        const char* message;
    } kCases[] = {
        {IDC_CALC_BUY, "2*(3", "運算式錯誤: 買進價格"},
        {IDC_CALC_SELL, "7/0", "運算式錯誤: 賣出價格"},
        {IDC_CALC_QUANTITY, "1.5e3", "運算式錯誤: 數量"},
        {IDC_CALC_QUANTITY, "10.5", "數量必須是 1 到 1000000000 的整數"},
        {IDC_CALC_BUY, "5-5", "買進價格必須大於 0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message);
        // Setting the security again refills the fields, so one case's bad text does not reach the
        // next.
        Dlg().SetStock(m_bed.m_2330);
        const tagTRADE_FIGURES before = Dlg().GetFigures();
        Focus(c.id);
        Type(c.id, c.text);
        GetRecordingUiSink().Clear();
        // The focus must go to another field than the tested one, or nothing is left and nothing
        // is checked.
        Focus(c.id == IDC_CALC_TARGET ? IDC_CALC_BUY : IDC_CALC_TARGET);
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(HasFocus(c.id));
        EXPECT_EQ(Text(c.id), c.text);
        EXPECT_EQ(Dlg().GetFigures().fNetProfit, before.fNetProfit);
    }
    // Enter checks every field and keeps the window open.
    Dlg().SetStock(m_bed.m_2330);
    // The focus stands in a valid field while the quantity is bad, so the message can come only
    // from Enter's check of the other fields.
    Focus(IDC_CALC_BUY);
    Type(IDC_CALC_QUANTITY, "1000/(2-2)");
    GetRecordingUiSink().Clear();
    Dlg().SendMessage(WM_COMMAND, IDOK);
    PumpUiEvents();
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"運算式錯誤: 數量"});
    EXPECT_TRUE(HasFocus(IDC_CALC_QUANTITY));
    EXPECT_TRUE(Dlg().IsWindowVisible());
    // Leaving for Close says nothing.
    GetRecordingUiSink().Clear();
    Focus(IDCANCEL);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(CalculatorDlgTest, ATypedCodeChoosesItsSecurity)
{
    Open().SetStock(m_bed.m_2330);
    Focus(IDC_CALC_CODE);
    Type(IDC_CALC_CODE, "1101");
    // Leaving the code field is what looks the code up; the text alone has not changed the
    // security yet.
    Focus(IDC_CALC_BUY);
    EXPECT_EQ(Dlg().GetStock(), m_bed.m_1101);
    EXPECT_EQ(Text(IDC_CALC_NAME), "台泥");
    EXPECT_EQ(Text(IDC_CALC_SELL), "40.00");

    Focus(IDC_CALC_CODE);
    Type(IDC_CALC_CODE, "9999");
    GetRecordingUiSink().Clear();
    Focus(IDC_CALC_BUY);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"找不到證券: 9999"});
    EXPECT_TRUE(HasFocus(IDC_CALC_CODE));
    EXPECT_EQ(Dlg().GetStock(), m_bed.m_1101);

    // A cleared code keeps the security and shows its code again.
    Type(IDC_CALC_CODE, "");
    GetRecordingUiSink().Clear();
    // The rejected 9999 left the focus in the code field, so this move leaves it again.
    Focus(IDC_CALC_BUY);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(Text(IDC_CALC_CODE), "1101");
}

TEST_F(CalculatorDlgTest, ThePickerChoosesTheSecurityAndCancelKeepsIt)
{
    Open().SetStock(m_bed.m_2330);
    CDialog::SetModalHook([&](CDialog& shown) { CPickerChoice::Take(shown, m_bed.m_future); });
    Click(IDC_CALC_PICK);
    EXPECT_EQ(Dlg().GetStock(), m_bed.m_future);
    EXPECT_EQ(Text(IDC_CALC_CODE), "TXF1");
    EXPECT_EQ(Text(IDC_CALC_QUANTITY), "1");
    CDialog::SetModalHook([](CDialog& shown) { shown.EndDialog(IDCANCEL); });
    Click(IDC_CALC_PICK);
    // The hook is static and would outlast the test, so it is taken off.
    CDialog::SetModalHook({});
    EXPECT_EQ(Dlg().GetStock(), m_bed.m_future);
}

TEST_F(CalculatorDlgTest, TheSecurityAndTheFieldsSurviveARestart)
{
    Open().SetStock(m_bed.m_1101);
    Type(IDC_CALC_SELL, "40*1.1");
    Type(IDC_CALC_TARGET, "12.5");
    CCalculatorDlg::ReleaseInstance();
    PumpUiEvents();
    Open();
    // No security was set after reopening, so it comes from what the released object saved.
    EXPECT_EQ(Dlg().GetStock(), m_bed.m_1101);
    EXPECT_EQ(Text(IDC_CALC_NAME), "台泥");
    // The expression itself is restored, not its value 44, and evaluates again to 44 * 1000 =
    // 44000.
    EXPECT_EQ(Text(IDC_CALC_SELL), "40*1.1");
    EXPECT_EQ(Text(IDC_CALC_TARGET), "12.5");
    EXPECT_NEAR(Dlg().GetFigures().fSellProceeds, 44000, 1e-6);
}

TEST_F(CalculatorDlgTest, TheCommandShowsOneWindowAndDeletingTheObjectDestroysIt)
{
    // The helper has already released the object, so the fixture's destructor releases once more
    // with no instance there.
    ExpectOneWindowUntilReleased<CCalculatorDlg>(ID_CALCULATOR, *m_main);
}

// The chart's own 32951 opens the calculator on the chart's security.
TEST(CalculatorChartTest, AChartsCommandHandsOverItsSecurity)
{
    CCalculatorBed bed;
    CViewTestWorld world;
    SetRegistryProfileKey("Software\\LanwispTests\\CalculatorDlg");
    CChartWindow window(600, 400);
    CStkChartView& view = window.View();
    view.SetViewStock(bed.m_1101);
    view.m_bStockSet = TRUE;
    EXPECT_TRUE(GetChartToolEntries().calculatorStock);
    view.SendMessage(WM_COMMAND, ID_CALCULATOR);
    PumpUiEvents();
    // Stops the test here, since Dlg() would dereference a null instance.
    ASSERT_NE(CCalculatorDlg::GetInstance(), nullptr);
    EXPECT_EQ(Dlg().GetStock(), bed.m_1101);
    EXPECT_EQ(Text(IDC_CALC_BUY), "40.00");
    CCalculatorDlg::ReleaseInstance();
}

}  // namespace
