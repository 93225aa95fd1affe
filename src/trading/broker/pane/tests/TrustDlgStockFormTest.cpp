// The order pane's stock forms: the code edit keeps the digits typed, and a sent form goes to
// the broker's library after its checks and its confirmation, or tells why it could not.
#include <stdlib.h>

#include <fstream>

#include "trading/broker/TwTrustAdpter.h"
#include "trading/broker/pane/tests/OrderFormFixture.h"

namespace {

// Runs the pane's stock forms against a stub of the broker's library and compares the calls it
// logged with what was typed. The fixture points the stub at a log in the test folder,
// InstallLibrary puts the library there, and Calls reads back the order lines. A form passes its
// checks, then the confirmation, then reaches the library, so a refusal must leave both the
// confirmation and the log empty. The library has to be installed before the adapter object is
// made.
constexpr const char* kNoLibrary = "找不到券商下單元件，委託未送出";

class CStockFormTest : public COrderFormTest {
protected:
    // The base class is built first, so m_folder is already usable here. The variable is removed
    // again at the end, as it would otherwise reach later tests in the same process.
    CStockFormTest() { ::setenv("LWBROKER_STUB_LOG", (m_folder / "stub.log").c_str(), 1); }
    ~CStockFormTest() override { ::unsetenv("LWBROKER_STUB_LOG"); }

    // copy_file fails when the target exists, so a test that installs more than once must remove
    // the library in between.
    void InstallLibrary() { std::filesystem::copy_file(LWBROKER_TWTRUST_FULL, m_folder / kTwTrustLibrary); }
    // A log that was never written reads as no lines, which is the same as no calls. Lines of
    // other kinds are skipped.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_folder / "stub.log");
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Trust|", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    void ChooseKind(int nKind)
    {
        auto* tab = dynamic_cast<CTabCtrl*>(Pane().GetItem(IDC_TRUST_KIND_TAB));
        tab->UserSelects(Pane().FindTabOfKind(nKind));
    }
    // Each key replaces the selection, as typing does.
    static void Type(CEdit& edit, const std::string& keys)
    {
        // Keys go in one by one because the edit reacts to each change, and a replaced first digit
        // alters what the next ones are added to.
        for (char key : keys)
            edit.ReplaceSel(std::string(1, key).c_str());
    }
};

}  // namespace

// On the futures form the first 2 turns into al and the remaining digits follow it, giving al330.
// The other forms must keep 2330 and leave the caption without the hint.
TEST_F(CStockFormTest, OnlyTheFuturesFormTurnsADigitIntoItsContract)
{
    const struct {
        int kind;
        const char* code;
        bool bHint;
    } cases[] = {
        {kKindStock, "2330", false},     {kKindAfterHours, "2330", false}, {kKindOddLot, "2330", false},
        {kKindFutures, "al330", true},   {kKindOptions, "2330", false},    {kKindPositions, "2330", false},
    };
    CTrustDlg& pane = OpenFrame();
    auto* code = dynamic_cast<CEdit*>(pane.GetItem(IDC_TRUST_CODE));
    ASSERT_NE(code, nullptr);
    for (const auto& c : cases) {
        ChooseKind(c.kind);
        pane.SetWindowText("客戶號：C1");
        code->SetWindowText("");
        code->SendMessage(WM_SETFOCUS);
        Type(*code, "2330");
        EXPECT_EQ(Text(IDC_TRUST_CODE), c.code) << c.kind;
        EXPECT_EQ(pane.GetCaption().find("2:鋁") != std::string::npos, c.bHint) << c.kind;
        EXPECT_EQ(pane.GetCaption().find("客戶號") != std::string::npos, !c.bHint) << c.kind;
    }
    ChooseKind(kKindFutures);
    code->SendMessage(WM_SETFOCUS);
    // The second focus finds the hint already in the caption. Were it remembered as the caption to
    // restore, leaving the futures form would bring back the hint instead of the customer line.
    code->SendMessage(WM_SETFOCUS);
    ChooseKind(kKindStock);
    code->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(pane.GetCaption(), "客戶號：C1") << "the futures form's hint gives way to the caption it replaced";
}

TEST_F(CStockFormTest, ASentStockFormIsCheckedConfirmedAndHandedToTheLibrary)
{
    struct tagCASE {
        const char* name;
        int kind;
        bool bLibrary;
        const char* code;
        const char* price;
        const char* lots;
        int answer;
        const char* box;     // the refusal shown, or empty
        const char* handed;  // the library's call, or empty
    };
    // A price of 0 is refused only on the plain stock form; after hours and odd lot orders pass it
    // on as 0.00. The field after the empty one in the call tells the forms apart as 0, 1 and 2.
    const tagCASE cases[] = {
        {"no library", kKindStock, false, "2330", "1000", "1", IDOK, kNoLibrary, ""},
        {"no code", kKindStock, true, "", "1000", "1", IDOK, "請輸入股票代碼", ""},
        {"no lots", kKindStock, true, "2330", "1000", "0", IDOK, "委託張數至少為1張", ""},
        {"no shares", kKindOddLot, true, "2330", "0", "0", IDOK, "委託股數至少為1股", ""},
        {"no price", kKindStock, true, "2330", "0", "1", IDOK, "委託價格必須大於0", ""},
        {"declined", kKindStock, true, "2330", "1000", "1", IDCANCEL, "", ""},
        {"stock", kKindStock, true, "2330", "1000", "1", IDOK, "", "Trust||0|0|2330|0|0|-1|0|1000.00|1|0|0|0"},
        {"after hours", kKindAfterHours, true, "2330", "0", "2", IDOK, "", "Trust||1|0|2330|0|0|-1|0|0.00|2|0|0|0"},
        {"odd lot", kKindOddLot, true, "2330", "0", "300", IDOK, "", "Trust||2|0|2330|0|0|-1|0|0.00|300|0|0|0"},
    };
    for (const tagCASE& c : cases) {
        if (c.bLibrary)
            InstallLibrary();
        CInstalledObject<CTwTrustAdpter> trust;
        CTrustDlg& pane = OpenFrame();
        ChooseKind(c.kind);
        SetText(IDC_TRUST_CODE, c.code);
        SetText(IDC_TRUST_PRICE, c.price);
        SetText(IDC_TRUST_LOTS, c.lots);
        GetRecordingUiSink().Clear();
        m_confirmLines.clear();
        Answer(c.answer);
        pane.GetItem(IDC_TRUST_SEND)->SendMessage(BM_CLICK);
        EXPECT_EQ(LastBox(), c.box) << c.name;
        // The declined case belongs here too: it shows no box but was confirmed, and still nothing
        // reaches the library.
        EXPECT_EQ(!m_confirmLines.empty(), std::string(c.box).empty()) << c.name << ": confirmed only when it can go";
        EXPECT_EQ(Calls(), *c.handed ? std::vector<std::string>{c.handed} : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(Text(IDC_TRUST_CODE), c.code) << c.name << ": the form stays as it was";
        EXPECT_EQ(Text(IDC_TRUST_LOTS), c.lots) << c.name;
        m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
        // Calls reads the whole log, so an old one would count against the next case.
        std::filesystem::remove(m_folder / "stub.log");
        std::filesystem::remove(m_folder / kTwTrustLibrary);
    }
}

// No tab is chosen, so the order comes from the form the pane opens with, the stock one, as the 0
// in the call shows. The price is confirmed as typed, 585.5, and handed over as 585.50.
TEST_F(CStockFormTest, TheConfirmationShowsTheOrderAsTheLibraryGetsIt)
{
    InstallLibrary();
    CInstalledObject<CTwTrustAdpter> trust;
    CTrustDlg& pane = OpenFrame();
    SetText(IDC_TRUST_CODE, "2330");
    SetText(IDC_TRUST_PRICE, "585.5");
    SetText(IDC_TRUST_LOTS, "3");
    // Both buttons of a pair are set, leaving exactly one on; sell and margin then appear in the
    // call as 1 and 1.
    Check(IDC_TRUST_SELL, true);
    Check(IDC_TRUST_BUY, false);
    Check(IDC_TRUST_STOCK_MARGIN, true);
    Check(IDC_TRUST_STOCK_CASH, false);
    Answer(IDOK);
    pane.GetItem(IDC_TRUST_SEND)->SendMessage(BM_CLICK);
    EXPECT_TRUE(Confirmed("股票", "2330"));
    EXPECT_TRUE(Confirmed("操作", "賣出、融資"));
    EXPECT_TRUE(Confirmed("價格", "585.5"));
    EXPECT_TRUE(Confirmed("數量", "3張"));
    EXPECT_EQ(Calls(), std::vector<std::string>{"Trust||0|0|2330|1|1|-1|0|585.50|3|0|0|0"});
}
