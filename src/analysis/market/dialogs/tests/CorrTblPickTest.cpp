// The correlation table window's "選擇股票" over the pickers' block store: a security with a table
// replaces the one shown, one without keeps it with its message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "analysis/market/CorrTbl.h"
#include "analysis/market/dialogs/CorrTblDlg.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiPump.h"
#include "res/CorrAnaRes.h"
#include "settings/pickers/tests/PickerDriver.h"

namespace {

// Drives the correlation table window through its choose button while a modal hook plays the user
// in the stock picker. The fixture points the program's table folder at a temporary one, so a
// table saved there is what a later pick can find. The test saves a table for the first security,
// opens the window on an unsaved one for the second, then picks a security without a table and one
// with. The recorded messages, the row count, the table's security and the window title tell
// whether the shown table was replaced.
class CorrTblPickTest : public ::testing::Test {
protected:
    CorrTblPickTest()
    {
        m_paths->CorrDir = m_dir.Path() + "/Corr/";
        std::filesystem::create_directories(m_paths->CorrDir);
        m_main = new CMDIFrameWnd;
        m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700));
    }
    ~CorrTblPickTest() override
    {
        CDialog::SetModalHook({});
        CCorrTblDlg::ReleaseInstance();
        m_main->DestroyWindow();
        PumpUiEvents();
    }
    static std::string Title(CWnd& wnd)
    {
        char text[256] = {};
        wnd.GetWindowText(text, sizeof text);
        return text;
    }

    CBlockStore m_blocks;
    CTestFolder m_dir;
    CInstalledObject<CAppPaths> m_paths;
    CMDIFrameWnd* m_main = nullptr;
    // Initialised from m_blocks, so it must stay declared after it: members are built in
    // declaration order.
    const StkArray stocks = m_blocks.Block("上市", "股票")->GetStks();
};

TEST_F(CorrTblPickTest, ASecurityWithATableReplacesTheShownOneAndOneWithoutKeepsIt)
{
    ASSERT_GE(stocks.size(), 3u);
    CCorrTbl saved;
    saved.m_spStk = stocks[0];
    saved.m_aItems = {{stocks[1], 0.9f}, {stocks[2], 0.8f}};
    ASSERT_EQ(saved.Save(), 1);
    CCorrTbl shown;
    shown.m_spStk = stocks[1];
    shown.m_aItems = {{stocks[0], 0.7f}};
    CCorrTblDlg* dlg = CCorrTblDlg::Open(m_main, shown);
    ASSERT_NE(dlg, nullptr);
    const std::string before = Title(*dlg);

    struct Case {
        int row;
        std::string message;
        int rows;
    };
    // Nothing was saved for stocks[2], so row 2 brings the message and leaves the one-item table
    // at 2 rows. Row 0 then loads the two-item table, which shows 3. The refused pick goes first
    // because it has to find the original table still there.
    for (const Case& c : {Case{2, "該股票無相關表", 2}, Case{0, "", 3}}) {
        SCOPED_TRACE(c.row);
        CDialog::SetModalHook([&c](CDialog& d) {
            settest::ChooseInTree(d, "上市/股票");
            settest::ChooseRows(settest::ListOf(d), {c.row});
            settest::Click(d, IDOK);
        });
        // Emptied for each case, so that the front call below belongs to this pick.
        GetRecordingUiSink().Clear();
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CORRTBL_CHOOSE, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dlg->GetDlgItem(IDC_CORRTBL_CHOOSE)->GetSafeHwnd()));
        const auto calls = GetRecordingUiSink().Calls();
        EXPECT_EQ(calls.empty() ? std::string() : calls.front().text, c.message);
        EXPECT_EQ(dlg->GetList().GetItemCount(), c.rows);
    }
    EXPECT_EQ(dlg->GetTable()->m_spStk, stocks[0]);
    EXPECT_NE(Title(*dlg), before);
}

}  // namespace
