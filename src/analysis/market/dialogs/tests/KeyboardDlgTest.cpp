// The keyboard wizard window offscreen as the program installs it: characters posted to a typing
// window of the test's (which hands them to KeyboardWizardOnChar as the views do), the window
// worked through its edit box, list and keys from the modal hook, the main window's commands
// recorded by a frame of the test's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/market/dialogs/KeyboardDlg.h"
#include "analysis/market/tests/KeyboardTestSupport.h"
#include "formulas/Indicator.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "platform/ui/tests/KeyHeld.h"
#include "res/KeyboardDlgRes.h"

using namespace kbdtest;

namespace {

constexpr LPARAM kKeyFlags = 0x001E0001;  // a key's repeat count and scan code

class CKbdTestApp : public CWinApp {
public:
    CKbdTestApp() : CWinApp("keyboard") {}
};

// The main window: what reaches it, in order ("cmd 173", "index 0").
class CRecordingFrame : public CMDIFrameWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        log.push_back("cmd " + std::to_string(LOWORD(wParam)));
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KBD_INDEX_POSITION) {
            log.push_back("index " + std::to_string(wParam));
            return 0;
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> log;
};

// A window typed into, asking for its kinds as the views do; it keeps the last choice.
class CTypingWnd : public CWnd {
public:
    int kinds = 0x177;
    BOOL digits = TRUE;
    tagKBD_WIZARD_CHOICE choice;
    int chosen = 0;   // choices handed back with a kind
    int refused = 0;  // characters left to the window

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        tagKBD_WIZARD_CHOICE got;
        if (!KeyboardWizardOnChar(*this, nChar, nRepCnt, nFlags, kinds, digits, got)) {
            ++refused;
            return;
        }
        if (got.nKind != 0) {
            ++chosen;
            choice = std::move(got);
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTypingWnd, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

class KeyboardDlgTest : public CKeyboardTest {
protected:
    KeyboardDlgTest()
    {
        m_main = new CRecordingFrame;
        m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700));
        m_app.m_pMainWnd = m_main;
        m_typing.Create(nullptr, "typing", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), m_main, 1);
        m_previous = SetKeyboardWizard(&CKeyboardDlg::OnWizardChar);
        CKeyboardDlg::ResetPlace();
    }
    ~KeyboardDlgTest() override
    {
        CDialog::SetModalHook({});
        SetKeyboardWizard(m_previous);
        m_typing.DestroyWindow();
        // No longer the main window, so that its end asks no quit of the next test's loops.
        m_app.m_pMainWnd = nullptr;
        m_main->DestroyWindow();
    }

    // Types the text quickly, then lets the posted messages run with work in the wizard: the
    // number of wizard windows that opened.
    int Type(const std::string& text, const std::function<void(CKeyboardDlg&)>& work)
    {
        int opened = 0;
        CDialog::SetModalHook([&](CDialog& dialog) {
            ++opened;
            auto& wizard = dynamic_cast<CKeyboardDlg&>(dialog);
            EXPECT_EQ(CKeyboardDlg::GetOpen(), &wizard);
            work(wizard);
        });
        for (const char ch : text) m_typing.PostMessage(WM_CHAR, static_cast<BYTE>(ch), kKeyFlags);
        for (int i = 0; i < 5; ++i) PumpUiEvents();
        CDialog::SetModalHook({});
        return opened;
    }
    static void Key(CKeyboardDlg& wizard, UINT vk)
    {
        MSG msg{wizard.GetDlgItem(IDC_KBD_EDIT)->GetSafeHwnd(), WM_KEYDOWN, vk, 1, 0, {}};
        if (!wizard.PreTranslateMessage(&msg)) wizard.GetDlgItem(IDC_KBD_EDIT)->SendMessage(WM_KEYDOWN, vk, 1);
        PumpUiEvents();
    }
    static std::string EditText(CKeyboardDlg& wizard)
    {
        std::string text;
        wizard.GetDlgItemText(IDC_KBD_EDIT, text);
        return text;
    }
    static int Selected(CKeyboardDlg& wizard) { return wizard.GetList().GetNextItem(-1, LVNI_SELECTED); }
    static void Select(CKeyboardDlg& wizard, const std::string& label)
    {
        for (int i = 0; i < wizard.GetCandidates().GetShownCount(); ++i)
            if (wizard.GetCandidates().GetShown(i)->strText == label) {
                wizard.GetList().SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                return;
            }
        ADD_FAILURE() << "no row " << label;
    }
    StkHandle Find(const std::string& code) const { return m_store.FindStkInMarket(code, m_store.GetMarket(0)); }

    CKbdTestApp m_app;
    CRecordingFrame* m_main = nullptr;
    CTypingWnd m_typing;
    KeyboardWizardFn m_previous;
};

TEST_F(KeyboardDlgTest, TextTypedQuicklyOpensOneWizardOnItAndEnterHandsBackTheFirstRow)
{
    std::vector<std::string> shown;
    const int opened = Type("2330", [&](CKeyboardDlg& wizard) {
        EXPECT_EQ(EditText(wizard), "2330");
        shown = ShownTexts(wizard.GetCandidates());
        EXPECT_EQ(Selected(wizard), 0);
        EXPECT_EQ(wizard.GetList().GetItemCount(), wizard.GetCandidates().GetShownCount());
        Key(wizard, VK_RETURN);
    });
    EXPECT_EQ(opened, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.front().starts_with("2330")) << shown.front();
    EXPECT_EQ(m_typing.chosen, 1);
    EXPECT_EQ(m_typing.choice.nKind, KBD_STK);
    EXPECT_EQ(m_typing.choice.stk, Find("2330"));
    EXPECT_EQ(CKeyboardDlg::GetOpen(), nullptr);
    EXPECT_TRUE(m_main->log.empty());
}

// A dialog's "鍵" button opens the wizard with nothing typed; a plain character 0 opens none.
TEST_F(KeyboardDlgTest, TheOpenFlagsOpenAnEmptyWizardWhoseChoiceComesBack)
{
    int opened = 0;
    std::string first;
    CDialog::SetModalHook([&](CDialog& dialog) {
        ++opened;
        auto& wizard = dynamic_cast<CKeyboardDlg&>(dialog);
        first = EditText(wizard);
        for (const char* typed : {"2", "23", "233", "2330"}) wizard.GetDlgItem(IDC_KBD_EDIT)->SetWindowText(typed);
        PumpUiEvents();
        Key(wizard, VK_RETURN);
    });
    tagKBD_WIZARD_CHOICE choice;
    EXPECT_FALSE(KeyboardWizardOnChar(m_typing, 0, 1, 0, KBD_STK, FALSE, choice));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(KeyboardWizardOnChar(m_typing, 0, 1, KBD_OPEN_EMPTY, KBD_STK, FALSE, choice));
    CDialog::SetModalHook({});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(first, "");
    EXPECT_EQ(choice.nKind, KBD_STK);
    EXPECT_EQ(choice.stk, Find("2330"));
}

// Which characters start the wizard, through the entry the windows call.
TEST_F(KeyboardDlgTest, TheCharactersThatStartTheWizard)
{
    struct tagCASE {
        UINT ch;
        BOOL digits;
        bool keypadMinus;
        bool taken;
    };
    const tagCASE cases[] = {
        {'A', FALSE, false, true},   {'z', FALSE, false, true},  {'.', FALSE, false, true},
        {'$', FALSE, false, true},   {',', FALSE, false, true},  {'-', FALSE, false, true},
        {';', FALSE, false, true},   {'<', FALSE, false, true},  {0x53F0, FALSE, false, true},  // 台
        {'5', TRUE, false, true},    {'5', FALSE, false, false}, {'+', TRUE, false, false},
        {'?', TRUE, false, false},   {'-', TRUE, true, false},   {0, TRUE, false, false},
    };
    int opened = 0;
    CDialog::SetModalHook([&](CDialog& dialog) {
        ++opened;
        dialog.EndDialog(IDCANCEL);
    });
    int taken = 0;
    for (const tagCASE& c : cases) {
        tagKBD_WIZARD_CHOICE choice;
        BOOL took = FALSE;
        if (c.keypadMinus) {
            CKeyHeld minus(VK_SUBTRACT);
            took = KeyboardWizardOnChar(m_typing, c.ch, 1, 0, 0x177, c.digits, choice);
        } else {
            took = KeyboardWizardOnChar(m_typing, c.ch, 1, 0, 0x177, c.digits, choice);
        }
        EXPECT_EQ(took != FALSE, c.taken) << c.ch;
        PumpUiEvents();  // a taken character's wizard opens and is cancelled
        EXPECT_EQ(opened, taken += c.taken) << c.ch;
    }
    CDialog::SetModalHook({});
}

// Characters that follow the first before the window exists are its text; only the first posts.
TEST_F(KeyboardDlgTest, PendingTypingTakesEveryCharacterAndOpensOneWindow)
{
    m_typing.digits = FALSE;
    std::string text;
    const int opened = Type("A5+", [&](CKeyboardDlg& wizard) {
        text = EditText(wizard);
        wizard.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(text, "A5+");
    EXPECT_EQ(m_typing.refused, 0);
    // Typed into the window while the wizard is up (as it opens), a key joins the wizard's text.
    text.clear();
    EXPECT_EQ(Type("B", [&](CKeyboardDlg& wizard) {
                  m_typing.SendMessage(WM_CHAR, '7', kKeyFlags);
                  text = EditText(wizard);
                  wizard.EndDialog(IDCANCEL);
              }),
              1);
    EXPECT_EQ(text, "B7");
    // Nothing is pending any more: a digit is the window's own again.
    m_typing.PostMessage(WM_CHAR, '5', kKeyFlags);
    PumpUiEvents();
    EXPECT_EQ(m_typing.refused, 1);
}

TEST_F(KeyboardDlgTest, AnEmptiedTextOrCancelClosesWithoutAResultAndLetsGoOfTheSecurities)
{
    const long held = Find("2330").use_count();
    const std::vector<std::function<void(CKeyboardDlg&)>> closes = {
        [](CKeyboardDlg& wizard) { wizard.SetDlgItemText(IDC_KBD_EDIT, ""); },
        [](CKeyboardDlg& wizard) { Key(wizard, VK_ESCAPE); },
    };
    for (size_t i = 0; i < closes.size(); ++i) {
        bool emptied = false;
        EXPECT_EQ(Type("23", [&](CKeyboardDlg& wizard) {
                      EXPECT_GT(wizard.GetCandidates().GetCandidateCount(), 0);
                      EXPECT_GT(Find("2330").use_count(), held);
                      closes[i](wizard);
                      emptied = wizard.GetCandidates().GetCandidateCount() == 0 &&
                                wizard.GetCandidates().GetShownCount() == 0 && wizard.GetList().GetItemCount() == 0;
                  }),
                  1);
        EXPECT_TRUE(emptied) << i;
        EXPECT_EQ(Find("2330").use_count(), held) << i;
        EXPECT_EQ(m_typing.chosen, 0) << i;
    }
}

// A typed period that no row stands for: only windows that take typed periods get it.
TEST_F(KeyboardDlgTest, FiveDayWithNoRowSetsTheMultiDayPeriodForTheChartOnly)
{
    for (const int kinds : {0x177, 1137}) {
        m_main->log.clear();
        m_typing.kinds = kinds;
        m_settings->MultiDayOption.nSolarCount = 20;
        Type("5", [&](CKeyboardDlg& wizard) {
            EXPECT_GT(wizard.GetCandidates().GetShownCount(), 0);
            wizard.SetDlgItemText(IDC_KBD_EDIT, "5DAY");
            EXPECT_EQ(wizard.GetCandidates().GetShownCount(), 0);
            EXPECT_EQ(wizard.GetList().GetItemCount(), 0);
            Key(wizard, VK_RETURN);
        });
        PumpUiEvents();
        EXPECT_EQ(m_typing.chosen, 0);
        if (kinds == 0x177) {
            EXPECT_EQ(m_main->log, std::vector<std::string>{"cmd 32882"});
            EXPECT_EQ(m_settings->MultiDayOption.nSolarCount, 5);
        } else {
            EXPECT_TRUE(m_main->log.empty());
            EXPECT_EQ(m_settings->MultiDayOption.nSolarCount, 20);
        }
    }
}

// Rows that act on the main window by themselves, from any caller.
TEST_F(KeyboardDlgTest, CommandAndLayoutRowsPostToTheMainWindow)
{
    struct tagCASE {
        const char* typed;
        const char* row;
        int kinds;
        std::vector<std::string> log;
        int kind;
    };
    const std::string indexRow = "03 " + m_store.GetMarket(0)->GetIndexStk()->GetName();
    const std::string otcRow = "04 " + m_store.GetMarket(1)->GetIndexStk()->GetName();
    const tagCASE cases[] = {
        {"96", "96 熱點板塊", 0x177, {"cmd 173"}, KBD_MAIN_COMMAND},
        {"96", "96 熱點板塊", 1137, {"cmd 173"}, KBD_MAIN_COMMAND},
        {"96", "96 熱點板塊", KBD_LAYOUT, {"cmd 173"}, KBD_MAIN_COMMAND},
        {"03", indexRow.c_str(), 0x177, {"index 0", "cmd 32797"}, KBD_MAIN_COMMAND},
        {"04", otcRow.c_str(), 1137, {"index 1", "cmd 32797"}, KBD_MAIN_COMMAND},
        {"GX", "GX  分析", KBD_LAYOUT, {"cmd 6201"}, KBD_LAYOUT},
        {"Q", "Q   季度線", 0x177, {"cmd 33280"}, KBD_PERIOD},
    };
    for (const tagCASE& c : cases) {
        m_main->log.clear();
        m_typing.chosen = 0;
        m_typing.kinds = c.kinds;
        Type(c.typed, [&](CKeyboardDlg& wizard) {
            Select(wizard, c.row);
            Key(wizard, VK_RETURN);
        });
        PumpUiEvents();
        EXPECT_EQ(m_main->log, c.log) << c.row;
        EXPECT_EQ(m_typing.chosen, 1) << c.row;
        EXPECT_EQ(m_typing.choice.nKind, c.kind) << c.row;
    }
}

// Letters typed in lower case are the wizard's capitals: the box and the rows it offers.
TEST_F(KeyboardDlgTest, LowerCaseTypingOffersTheRowsOfItsCapitals)
{
    std::string text;
    std::vector<std::string> rows;
    Type("macd", [&](CKeyboardDlg& wizard) {
        text = EditText(wizard);
        rows = ShownTexts(wizard.GetCandidates());
        wizard.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(text, "MACD");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().rfind("MACD", 0), 0u) << rows.front();
}

// Every kind of row shows its picture of the shared small-icon list, an indicator drawn over the
// main chart its own, every formula kind its own.
TEST_F(KeyboardDlgTest, EachKindOfRowShowsItsIcon)
{
    dynamic_cast<CIndicator&>(*AddFormula(FML_INDICATOR, "疊加", "OVL", "")).m_bOverlay = 1;
    AddFormula(FML_TRADESYSTEM, "突破", "TPX", "");
    AddFormula(FML_CANDLESFORM, "紅三兵", "HSB", "");
    const struct {
        const char* typed;
        const char* row;
        int image;
    } cases[] = {
        {"2330", "2330", 0},  {"SA", "SA", 1},      {"MACD", "MACD", 2},  {"OVL", "OVL", 3},
        {"2RZ", "2RZ", 4},    {"TPX", "TPX", 5},    {"HSB", "HSB", 6},    {"TWR", "TWR", 11},
        {"RXZH", "RXZH", 74}, {"GX", "GX", 75},     {"96", "96", 15},     {"R", "R ", 15},
    };
    m_typing.kinds = kAllKinds;
    for (const auto& c : cases) {
        int image = -1;
        Type(c.typed, [&](CKeyboardDlg& wizard) {
            const CKeyboardCandidates& rows = wizard.GetCandidates();
            for (int i = 0; i < rows.GetShownCount(); ++i) {
                if (rows.GetShown(i)->strText.rfind(c.row, 0) != 0) continue;
                NMLVDISPINFO info{};
                info.hdr = {wizard.GetList().GetSafeHwnd(), IDC_KBD_LIST, LVN_GETDISPINFO};
                info.item.iItem = i;
                info.item.mask = LVIF_IMAGE;
                wizard.SendMessage(WM_NOTIFY, IDC_KBD_LIST, reinterpret_cast<LPARAM>(&info));
                image = info.item.iImage;
                break;
            }
            wizard.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(image, c.image) << c.typed;
    }
}

// Confirmed from the quote list, the answer carries every security the wizard listed.
TEST_F(KeyboardDlgTest, TheQuoteListIsToldTheSecuritiesListed)
{
    for (const int kinds : {1137, 0x177}) {
        m_typing.kinds = kinds;
        StkArray shown;
        Type("233", [&](CKeyboardDlg& wizard) {
            for (int i = 0; i < wizard.GetCandidates().GetShownCount(); ++i)
                if (const tagKEYBD_ITEM* row = wizard.GetCandidates().GetShown(i); row->nKind == KBD_STK)
                    shown.push_back(row->stk);
            Key(wizard, VK_RETURN);
        });
        ASSERT_GT(shown.size(), 1u);
        EXPECT_EQ(shown.front(), Find("2330"));
        EXPECT_EQ(m_typing.choice.listed, kinds == 1137 ? shown : StkArray{}) << kinds;
    }
}

TEST_F(KeyboardDlgTest, ArrowsInTheEditBoxMoveTheSelectionAndTheCaretStays)
{
    StkHandle chosen;
    Type("2", [&](CKeyboardDlg& wizard) {
        ASSERT_GT(wizard.GetCandidates().GetShownCount(), 2);
        CWnd* edit = wizard.GetDlgItem(IDC_KBD_EDIT);
        Key(wizard, VK_DOWN);
        Key(wizard, VK_DOWN);
        EXPECT_EQ(Selected(wizard), 2);
        Key(wizard, VK_UP);
        EXPECT_EQ(Selected(wizard), 1);
        EXPECT_EQ(CWnd::GetFocus(), edit);
        EXPECT_EQ(EditText(wizard), "2");
        chosen = wizard.GetCandidates().GetShown(1)->stk;
        Key(wizard, VK_RETURN);
    });
    EXPECT_EQ(m_typing.chosen, 1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(m_typing.choice.stk, chosen);
}

TEST_F(KeyboardDlgTest, TheWizardOpensAtTheBottomRightAndThenWhereItWasMovedTo)
{
    CRect area;
    m_main->GetClientRect(&area);
    m_main->ClientToScreen(&area);
    CRect first;
    CRect client;
    Type("A", [&](CKeyboardDlg& wizard) {
        wizard.GetWindowRect(&first);
        wizard.GetClientRect(&client);
        wizard.SetWindowPos(nullptr, 40, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        wizard.EndDialog(IDCANCEL);
    });
    // Placed by its size before it was shown, which the window frame then adds to.
    EXPECT_EQ(first.TopLeft(), CPoint(area.right - client.Width(), area.bottom - client.Height() - 20));
    CRect second;
    Type("B", [&](CKeyboardDlg& wizard) {
        wizard.GetWindowRect(&second);
        wizard.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(second.TopLeft(), CPoint(40, 60));
}

}  // namespace
