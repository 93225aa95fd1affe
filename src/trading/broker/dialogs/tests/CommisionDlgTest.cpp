/*
 * Drives the commission table dialog and its category editor through real modal runs. A script
 * installed as the modal hook gives each dialog that opens its next step, so a click on Add inside
 * one step runs the following step in the nested editor before the click returns. The fixture
 * keeps the table in a temporary folder, and a second table object read from that folder shows
 * what reached the file. The last test checks the command that depends on the installed table.
 */
#include "trading/broker/dialogs/CommisionDlg.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/BrokerDialogRes.h"
#include "trading/broker/Commission.h"
#include "trading/broker/dialogs/CommissionInputDlg.h"

namespace {

using Work = std::function<void(CDialog&)>;

// Each modal dialog that runs takes the next piece of work, the nested editor too; a dialog
// the work leaves open ends with IDCANCEL.
class CModalScript {
public:
    // The hook captures this, so the script must stay in place while dialogs run; that is why
    // copying is deleted and the destructor removes the hook.
    explicit CModalScript(std::vector<Work> steps) : m_steps(steps.begin(), steps.end())
    {
        CDialog::SetModalHook([this](CDialog& dialog) {
            // Counted before the empty check, so a dialog that opens without a step left for it
            // still shows up in Runs().
            ++m_runs;
            if (m_steps.empty()) return;
            Work step = std::move(m_steps.front());
            // Taken off the queue before it runs: the step may open a nested dialog, which enters
            // this hook again and must find the next step at the front.
            m_steps.pop_front();
            step(dialog);
        });
    }
    ~CModalScript() { CDialog::SetModalHook({}); }
    CModalScript(const CModalScript&) = delete;
    CModalScript& operator=(const CModalScript&) = delete;

    int Runs() const { return m_runs; }

private:
    std::deque<Work> m_steps;
    int m_runs = 0;
};

void Click(CDialog& dialog, int id)
{
    // The click is handled before SendMessage returns. When it opens a modal editor, that means
    // after the editor has closed.
    dialog.GetDlgItem(id)->SendMessage(BM_CLICK);
}

std::string Text(const CDialog& dialog, int id)
{
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// As the user picks an entry: the selection, then the notice.
void Choose(CDialog& dialog, int id, int index)
{
    dialog.SendDlgItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(index));
    // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the parent's handler would not run without
    // this message.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
}

std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

std::vector<std::string> RowTexts(CCommisionDlg& dlg, int row)
{
    std::vector<std::string> texts;
    // The seven columns are the name, the prefix and the five fees, in the order of
    // tagINPUT::fees.
    for (int column = 0; column < 7; ++column) texts.push_back(dlg.GetList().GetItemText(row, column));
    return texts;
}

// The category editor's fields, in the order of the dialog.
struct tagINPUT {
    // The defaults form a valid category, so a test names just the fields it cares about and the
    // rest cannot cause a refusal.
    const char* name = "上市股票";
    int market = 1;
    const char* prefix = "00";
    int direction = kFeeBuy;
    const char* fees[5] = {"0.3", "0.1425", "20", "0.5", "1"};
};

Work FillInput(const tagINPUT& input, int button = IDOK)
{
    // Both values are captured by copy, because the step runs later, when the caller's temporary
    // input is gone.
    return [input, button](CDialog& d) {
        d.SetDlgItemText(IDC_FEE_NAME, input.name);
        Choose(d, IDC_FEE_MARKET, input.market);
        d.SetDlgItemText(IDC_FEE_PREFIX, input.prefix);
        Choose(d, IDC_FEE_DIRECTION, input.direction);
        // Must keep the order of fees: tax, commission, minimum commission, transfer, surcharge. A
        // swap would put a value under another fee's range check.
        const int ids[] = {IDC_FEE_TAX, IDC_FEE_COMMISSION, IDC_FEE_MIN_COMMISSION, IDC_FEE_TRANSFER, IDC_FEE_SURCHARGE};
        for (int i = 0; i < 5; ++i) d.SetDlgItemText(ids[i], input.fees[i]);
        Click(d, button);
    };
}

class CommisionDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        m_fees.SetFolder(m_dir.Path() + "/");
    }
    void TearDown() override
    {
        // The sink outlives the test, so a Yes or No set here would otherwise answer questions in
        // later tests.
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        GetRecordingUiSink().Clear();
        ::DispatchWaitingMessages();
    }

    INT_PTR Run(std::vector<Work> steps, int* runs = nullptr)
    {
        // Built before the dialog and destroyed after it, so the hook is in place for the whole
        // modal run.
        CModalScript script(std::move(steps));
        CCommisionDlg dlg(m_fees, m_markets);
        const INT_PTR result = dlg.DoModal();
        if (runs) *runs = script.Runs();
        return result;
    }

    // One item, stored, as a table the user made before.
    CCommissionItem& StoredItem()
    {
        auto* item = new CCommissionItem;
        item->m_strName = "上櫃";
        item->m_nMarket = 1;
        item->m_nCodeLength = 6;
        item->m_fTax = 0.3f;
        // The table keeps this very object, not a copy: tests read the dialog's changes through
        // the returned reference.
        m_fees.Add(item);
        EXPECT_EQ(m_fees.Save(), 1);
        // The file is removed after the save, so its existence later proves that the dialog itself
        // wrote it.
        std::filesystem::remove(FilePath());
        return *item;
    }

    std::unique_ptr<CCommission> Reloaded() const
    {
        // A fresh object sees just what is on disk; checking m_fees would also pass for changes
        // that were not saved.
        auto read = std::make_unique<CCommission>();
        read->SetFolder(m_dir.Path() + "/");
        read->Load();
        return read;
    }

    std::string FilePath() const { return m_dir / "Fee.dat"; }

    CTempDir m_dir;
    CCommission m_fees;
    // The code lengths differ, 4 and 6, so a mixed-up market index shows in the tests.
    std::vector<tagFEE_MARKET> m_markets{{"上市", 4}, {"上櫃", 6}};
};

}  // namespace

TEST_F(CommisionDlgTest, AddThenOkAppendsARowAndWritesTheFile)
{
    std::vector<std::string> row;
    // The second step, FillInput, runs inside the Add click. The row is therefore read after the
    // editor has closed and before OK ends the table dialog.
    const INT_PTR result = Run({[&](CDialog& d) {
                                    Click(d, IDC_FEE_ADD);
                                    row = RowTexts(static_cast<CCommisionDlg&>(d), 0);
                                    Click(d, IDOK);
                                },
                                FillInput({})});
    EXPECT_EQ(result, IDOK);
    // 0.1425 is 0.14249999 as a float.
    EXPECT_EQ(row, (std::vector<std::string>{"上市股票", "00", "0.300", "0.142", "20.000", "0.500", "1.000"}));
    const auto read = Reloaded();
    ASSERT_EQ(read->GetSize(), 1);
    const CCommissionItem& item = *read->GetItem(0);
    EXPECT_EQ(item.m_strName, "上市股票");
    EXPECT_EQ(item.m_nMarket, 1);
    EXPECT_EQ(item.m_nCodeLength, 6);  // the chosen market's
    EXPECT_EQ(item.m_strPrefix, "00");
    EXPECT_EQ(item.m_nDirection, kFeeBuy);
    // Exact equality holds because the file keeps the float itself, not the rounded "0.142" of the
    // list.
    EXPECT_EQ(item.m_fCommission, 0.1425f);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CommisionDlgTest, CancelledEditorsAddAndChangeNothing)
{
    // Gives Modify a row to open the editor on; without a selected row no editor would run.
    CCommissionItem& stored = StoredItem();
    Run({[](CDialog& d) {
             Click(d, IDC_FEE_ADD);
             auto& dlg = static_cast<CCommisionDlg&>(d);
             dlg.GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
             Click(d, IDC_FEE_MODIFY);
             Click(d, IDCANCEL);
         },
         FillInput({}, IDCANCEL), FillInput({.name = "改過"}, IDCANCEL)});
    EXPECT_EQ(m_fees.GetSize(), 1);
    // The second editor had the new name typed in before its Cancel, so the old name shows that
    // the typed text was dropped.
    EXPECT_EQ(stored.m_strName, "上櫃");
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(CommisionDlgTest, ModifyChangesTheSelectedRowOnlyAndWritesTheFile)
{
    CCommissionItem& stored = StoredItem();
    int runs = 0;
    std::vector<std::string> row;
    Run({[&](CDialog& d) {
             auto& dlg = static_cast<CCommisionDlg&>(d);
             Click(d, IDC_FEE_MODIFY);  // nothing selected: no editor
             EXPECT_FALSE(std::filesystem::exists(FilePath()));
             dlg.GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
             Click(d, IDC_FEE_MODIFY);
             row = RowTexts(dlg, 0);
             // A double click on the list edits the selected row too.
             NMHDR hdr{dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_FEE_LIST), NM_DBLCLK};
             d.SendMessage(WM_NOTIFY, IDC_FEE_LIST, reinterpret_cast<LPARAM>(&hdr));
             Click(d, IDCANCEL);
         },
         FillInput({.name = "上櫃股票", .market = 0, .prefix = "6"}), FillInput({.name = "櫃買", .market = 1})},
        &runs);
    // The table dialog and two editors. An editor opened by the first Modify, with nothing
    // selected, would have made it four and used up a step too early.
    EXPECT_EQ(runs, 3);
    // row was read between the two edits, so it shows the first one; the checks on stored show the
    // second.
    EXPECT_EQ(row[0], "上櫃股票");
    EXPECT_EQ(row[1], "6");
    EXPECT_EQ(stored.m_nMarket, 1);
    // The first edit chose market 0 with length 4 and the second market 1, so the length has
    // followed the market back to 6.
    EXPECT_EQ(stored.m_nCodeLength, 6);
    // The table dialog was closed with Cancel, yet the change is in the file: an accepted edit is
    // written at once.
    EXPECT_EQ(Reloaded()->GetItem(0)->m_strName, "櫃買");
}

TEST_F(CommisionDlgTest, RemoveAsksFirstAndWritesTheFileOnYes)
{
    StoredItem();
    const struct {
        int answer;
        int left;
    } cases[] = {{IDNO, 1}, {IDYES, 0}};
    // No comes first because it leaves the item in the table for the Yes case to remove.
    for (const auto& c : cases) {
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        int rows = -1;
        Run({[&](CDialog& d) {
            auto& dlg = static_cast<CCommisionDlg&>(d);
            dlg.GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
            Click(d, IDC_FEE_REMOVE);
            rows = dlg.GetList().GetItemCount();
            Click(d, IDCANCEL);
        }});
        EXPECT_EQ(Messages(), std::vector<std::string>{kFeeRemoveQuestion});
        EXPECT_EQ(rows, c.left);
        EXPECT_EQ(m_fees.GetSize(), c.left);
        // The file was deleted by StoredItem, so it exists again only if the answer led to a save.
        EXPECT_EQ(std::filesystem::exists(FilePath()), c.left == 0);
    }
    // An emptied table is still written, as a file that loads with no items.
    EXPECT_EQ(Reloaded()->GetSize(), 0);
}

TEST_F(CommisionDlgTest, OkTakesTheRatesAndCancelLeavesThem)
{
    EXPECT_EQ(Run({[](CDialog& d) {
                  EXPECT_EQ(Text(d, IDC_FEE_USD_RATE), "8.28");
                  EXPECT_EQ(Text(d, IDC_FEE_HKD_RATE), "1.07");
                  d.SetDlgItemText(IDC_FEE_USD_RATE, "29.5");
                  Click(d, IDCANCEL);
              }}),
              IDCANCEL);
    // 29.5 was typed before Cancel, so the unchanged default shows that the edit was discarded.
    EXPECT_EQ(m_fees.m_fUsdRate, kDefaultUsdRate);
    EXPECT_EQ(Run({[](CDialog& d) {
                  d.SetDlgItemText(IDC_FEE_USD_RATE, "29.5");
                  d.SetDlgItemText(IDC_FEE_HKD_RATE, "0.5");
                  Click(d, IDOK);
              }}),
              IDOK);
    // 29.5 and 0.5 are exact in binary, so the floats can be compared for equality, also after the
    // trip through the file.
    EXPECT_EQ(m_fees.m_fUsdRate, 29.5f);
    EXPECT_EQ(Reloaded()->m_fHkdRate, 0.5f);
}

TEST_F(CommisionDlgTest, ValuesOutOfRangeAreRefusedAndTheDialogStaysOpen)
{
    // Each case is refused with one message; the dialog stays open and nothing is taken.
    const struct {
        const char* what;
        int control;  // of the table dialog, or 0 for the category editor
        const char* text;
        tagINPUT input;
    } cases[] = {
        {"dollar rate 31", IDC_FEE_USD_RATE, "31", {}},
        {"Hong Kong rate 0.4", IDC_FEE_HKD_RATE, "0.4", {}},
        {"tax 11", 0, nullptr, {.fees = {"11", "0.1", "0", "0", "0"}}},
        {"commission -1", 0, nullptr, {.fees = {"0.3", "-1", "0", "0", "0"}}},
        {"surcharge 101", 0, nullptr, {.fees = {"0.3", "0.1", "0", "0", "101"}}},
        {"eleven characters, 22 bytes", 0, nullptr, {.name = "臺灣證券交易所上市股票"}},
        {"prefix of 7", 0, nullptr, {.prefix = "1234567"}},
        {"a character the file cannot hold", 0, nullptr, {.name = "股票😀"}},
    };
    // A case with a control needs one step. A category case needs two, as its values go through
    // the nested editor that Add opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GetRecordingUiSink().Clear();
        bool open = false;
        std::vector<Work> steps{[&](CDialog& d) {
            if (c.control) {
                d.SetDlgItemText(c.control, c.text);
                Click(d, IDOK);
            } else {
                Click(d, IDC_FEE_ADD);
            }
            open = d.IsWindowVisible();
        }};
        if (!c.control)
            steps.push_back([&](CDialog& d) {
                FillInput(c.input)(d);
                open = open || !d.IsWindowVisible();
                // Runs right after the editor's OK was clicked, so a visible window here means the
                // OK was refused.
                EXPECT_TRUE(d.IsWindowVisible());
            });
        // No step clicks Cancel. IDCANCEL comes from the script's end for a dialog left open, so
        // IDOK would mean the bad value was accepted.
        EXPECT_EQ(Run(std::move(steps)), IDCANCEL);
        EXPECT_TRUE(open);
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_EQ(m_fees.GetSize(), 0);
        EXPECT_EQ(m_fees.m_fUsdRate, kDefaultUsdRate);
        EXPECT_EQ(m_fees.m_fHkdRate, kDefaultHkdRate);
    }
}

TEST_F(CommisionDlgTest, TheEditorShowsTheChosenMarketsCodeLength)
{
    // The item stands alone, outside any table: the editor works on the reference it is given and
    // on the market list.
    CCommissionItem item;
    item.m_nMarket = 1;
    item.m_nDirection = kFeeSell;
    std::vector<std::string> shown;
    CModalScript script({[&](CDialog& d) {
        shown.push_back(Text(d, IDC_FEE_CODE_LENGTH));
        shown.push_back(std::to_string(d.SendDlgItemMessage(IDC_FEE_DIRECTION, CB_GETCURSEL)));
        // Moves from market 1 to market 0, so the shown length must change from 6 to 4. The "2"
        // between them is the direction combo's index for kFeeSell.
        Choose(d, IDC_FEE_MARKET, 0);
        shown.push_back(Text(d, IDC_FEE_CODE_LENGTH));
        Click(d, IDCANCEL);
    }});
    CCommissionInputDlg input(item, m_markets);
    input.DoModal();
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "2", "4"}));
}

TEST(CommissionCommand, TheFrameCommandRunsOnlyWhileTheProgramHasItsTable)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(ID_COMMISSION);
    ASSERT_NE(command, nullptr);
    // Must be checked before the table is installed below: the command is registered either way,
    // but runnable only with a CCommission in place.
    EXPECT_EQ(CWindowRegistry::FindRunnableCommand(ID_COMMISSION), nullptr);
    CInstalledObject<CCommission> fees;
    EXPECT_EQ(CWindowRegistry::FindRunnableCommand(ID_COMMISSION), command);
}
