// The code-table page: the custom markets it offers, securities added, edited and removed, and
// code tables read and written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DataManagerFixture.h"
#include "app/WindowRegistry.h"
#include "foundation/FileMessages.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/DataManagerPageRes.h"

namespace {

// Drives the code-table page with lambdas that OnLabel hands to the fixture's sheet, in place of a
// user. A lambda checks the page's own list and recorded messages; after it returns, a test checks
// what reached the store, the files and the opener's reload count. Choose and SelectRow bring the
// controls into the state a user would leave, and WriteTable and Read move tables to and from
// disk. The market TW starts with three securities and is the one shown until Choose picks
// another.
class LabelPageTest : public DataManagerFixture {
protected:
    void OnLabel(const std::function<void(CPageLabel&)>& work) { OnPage<CPageLabel>(0, work); }
    // Chooses the market by its name in the page's market list.
    static void Choose(CPageLabel& page, const std::string& name)
    {
        auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_LABEL_MARKET));
        // A failed ASSERT leaves only this helper, so the calling test goes on with the market it
        // had. The macro also needs the function to return void.
        ASSERT_NE(box, nullptr);
        // The search from -1 starts at the first row and compares whole names. A missing name
        // gives a negative row, which the next check reports together with the name.
        const int row = box->FindStringExact(-1, name.c_str());
        ASSERT_GE(row, 0) << name;
        box->SetCurSel(row);
        // SetCurSel does not notify the parent, so the selection change is sent by hand; without
        // it the page would go on showing the previous market.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LABEL_MARKET, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(static_cast<HWND>(*box)));
    }
    // Adds the row to the selection and leaves other rows as they are, so two calls select two
    // rows.
    static void SelectRow(CPageLabel& page, int row)
    {
        auto* list = dynamic_cast<CListCtrl*>(page.GetDlgItem(IDC_LABEL_STKS));
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    // A code table in code page 950 (lines as given, each ended by CR LF).
    std::string WriteTable(const std::string& name, const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        const std::string path = m_install.Path() + "/" + name;
        // Binary mode keeps each CR LF as it was built. The stream is a temporary that closes at
        // the end of this statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << Utf8ToCp950(text);
        return path;
    }
    static std::string Read(const std::string& path)
    {
        std::string bytes;
        // The result is not looked at here; a read that fails shows up in the caller's comparison
        // of the bytes.
        CFile::ReadAll(path, bytes, 1 << 20);
        return bytes;
    }
};

TEST_F(LabelPageTest, TheMarketListHoldsTheUsersOwnMarketsAndTheFirstIsShown)
{
    OnLabel([&](CPageLabel& page) {
        auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_LABEL_MARKET));
        std::vector<std::string> names;
        for (int i = 0; i < box->GetCount(); ++i) {
            std::string name;
            box->GetLBText(i, name);
            names.push_back(name);
        }
        // TF has a configuration without the custom mark.
        EXPECT_EQ(names, (std::vector<std::string>{"上市", "自選", "板塊指數"}));
        // Nothing has been chosen yet, so the page stands on the first name of the list, 上市, which
        // is the store's TW.
        EXPECT_EQ(page.GetMarket(), &m_store.Market("TW"));
        EXPECT_EQ(dlgtest::Text(page, IDC_LABEL_COUNT), "品種數量: 3");
        auto* list = dynamic_cast<CListCtrl*>(page.GetDlgItem(IDC_LABEL_STKS));
        ASSERT_EQ(list->GetItemCount(), 3);
        // Row n of the list and entry n of GetListedStks are the same security, with the code in
        // column 0 and the name in column 1.
        EXPECT_EQ(list->GetItemText(0, 0), page.GetListedStks()[0]->GetCode());
        EXPECT_EQ(list->GetItemText(0, 1), page.GetListedStks()[0]->GetName());
    });
}

TEST_F(LabelPageTest, AddingRefusesTakenAndUnfitCodes)
{
    OnLabel([&](CPageLabel& page) {
        // A null message means that only the number of messages is checked, not the wording.
        const struct {
            const char* code;
            const char* message;
        } refused[] = {
            {"2330", "該代碼已存在!"},
            {"", nullptr},
            {"23 30", nullptr},
            {"..", nullptr},
            {"ab\x01", nullptr},
            {"12345678901234567890", nullptr},  // longer than the market's 19
        };
        for (const auto& c : refused) {
            // Cleared for each case, so that the count of one below belongs to this refusal alone.
            GetRecordingUiSink().Clear();
            EXPECT_FALSE(page.AddStk(c.code, "新股", "")) << c.code;
            ASSERT_EQ(Messages().size(), 1u) << c.code;
            if (c.message) EXPECT_EQ(Messages()[0], c.message);
        }
        EXPECT_FALSE(page.IsChanged());
        EXPECT_TRUE(page.AddStk("2603", "長榮", "CR"));
        EXPECT_TRUE(page.IsChanged());
        // None of the refused codes was added: 3 securities at the start and 1 accepted make 4.
        EXPECT_EQ(dlgtest::Text(page, IDC_LABEL_COUNT), "品種數量: 4");
    });
    // The page takes the bare code 2603, while the store finds the security under the market's
    // prefix, as TW2603.
    const StkHandle added = Stk("TW2603");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->GetShortName(), "CR");
    EXPECT_TRUE(m_store.Market("TW").IsFilesChanged());
    EXPECT_EQ(m_openers.listReloads, 1);  // the opener, after the sheet closed
}

TEST_F(LabelPageTest, EditingTakesAFreeCodeAndRefusesAnotherSecuritysCode)
{
    // The handle is taken before the edit, so the check below can show that TW2003 is the same
    // object under a new code and not a second security.
    const StkHandle stk = Stk("TW2002");
    OnLabel([&](CPageLabel& page) {
        // 2330 belongs to another security. The refusal must leave the page unchanged and, as the
        // last check shows, that security's name too.
        EXPECT_FALSE(page.EditStk(stk, "2330", "中鋼", "ZG"));
        EXPECT_EQ(Messages(), std::vector<std::string>{"該代碼已存在!"});
        EXPECT_FALSE(page.IsChanged());
        EXPECT_TRUE(page.EditStk(stk, "2003", "中鋼新", "ZGX"));
    });
    EXPECT_EQ(Stk("TW2002"), nullptr);
    EXPECT_EQ(Stk("TW2003"), stk);
    EXPECT_EQ(stk->GetName(), "中鋼新");
    EXPECT_EQ(m_store->FindStkInMarket("2330", &m_store.Market("TW"))->GetName(), "台積電");
}

TEST_F(LabelPageTest, RenamingACustomIndexLeavesOnlyItsNewFile)
{
    CCustomIndex* index = dynamic_cast<CCustomIndex*>(m_store->GetCustomIndex(0));
    ASSERT_NE(index, nullptr);
    // The security that stands for the index in the market 板塊指數. Editing it on the page has to
    // carry over to the index and its file.
    const StkHandle stk = index->m_pStk;
    ASSERT_TRUE(FileExists(IndexFile("AA01")));
    OnLabel([&](CPageLabel& page) {
        Choose(page, "板塊指數");
        ASSERT_EQ(page.GetListedStks().size(), 1u);
        // The file AA01 must still be there after this refusal, so the code has to be checked
        // before any file is touched.
        EXPECT_FALSE(page.EditStk(stk, "T1", "壞碼", ""));  // the index codes' rule
        EXPECT_TRUE(FileExists(IndexFile("AA01")));
        EXPECT_TRUE(page.EditStk(stk, "AB05", "電子權值", ""));
    });
    EXPECT_FALSE(FileExists(IndexFile("AA01")));
    EXPECT_TRUE(FileExists(IndexFile("AB05")));
    // The index keeps the security's code in m_strName and the name typed on the page in
    // m_strDescription.
    EXPECT_EQ(index->m_strName, "AB05");
    EXPECT_EQ(index->m_strDescription, "電子權值");
    EXPECT_EQ(stk->GetCode(), "AB05");
    // FindStk gives a position, so 0 or more means that the security is still in the block after
    // its code changed.
    EXPECT_GE(m_store->GetSystemType()->GetBlock(kIndexSystemBlock)->FindStk(stk), 0);
    EXPECT_GE(m_openers.listReloads, 1);
}

TEST_F(LabelPageTest, RemovingAsksFirstAndReloadsTheQuoteList)
{
    OnLabel([&](CPageLabel& page) {
        EXPECT_FALSE(page.RemoveSelected());  // nothing selected: nothing asked
        EXPECT_TRUE(Messages().empty());
        SelectRow(page, 0);
        SelectRow(page, 2);
        GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
        EXPECT_FALSE(page.RemoveSelected());
        EXPECT_EQ(page.GetListedStks().size(), 3u);
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        // The rows are not selected again, so the selection has to outlast the declined question.
        // Rows 0 and 2 of three go, which leaves one.
        EXPECT_TRUE(page.RemoveSelected());
        // One question for each call, although two rows are selected.
        EXPECT_EQ(Messages(), (std::vector<std::string>{"是否確認移除?", "是否確認移除?"}));
        ASSERT_EQ(page.GetListedStks().size(), 1u);
        // Checked while the sheet is still open: a removal reloads the quote list at once.
        EXPECT_EQ(m_openers.listReloads, 1);
    });
    EXPECT_EQ(m_store.Market("TW").GetStkCount(), 1);
}

TEST_F(LabelPageTest, RemovingACustomIndexDeletesItsFile)
{
    OnLabel([&](CPageLabel& page) {
        Choose(page, "板塊指數");
        SelectRow(page, 0);
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        EXPECT_TRUE(page.RemoveSelected());
    });
    // Removing the security from its market also takes the index out of the store, not only its
    // file off the disk.
    EXPECT_EQ(m_store->GetCustomIndexCount(), 0);
    EXPECT_FALSE(FileExists(IndexFile("AA01")));
}

TEST_F(LabelPageTest, ACodeTableSkipsBadLinesAndReadsOn)
{
    // Only 2603 and 2615 are added. 2609 has no tab after its code, the name of 2610 is 21
    // characters long, "a b" has a space in the code, and 2330 is already known. 2615 stands after
    // two bad lines to show that reading goes on.
    const std::string path = WriteTable("tw.fnt", {"ZV Name Table", "TW", "2603\t長榮", "2609 陽明",
                                                   "2610\t" + std::string(21, 'N'), "2615\t萬海", "a b\t壞碼",
                                                   "2330\t台積電"});
    OnLabel([&](CPageLabel& page) {
        EXPECT_EQ(page.ImportCodes(path), 2);
        // Skipped lines raise no message of their own; the whole import reports once.
        EXPECT_EQ(Messages(), std::vector<std::string>{"匯入 2 個股票"});
        EXPECT_TRUE(page.IsChanged());
        EXPECT_EQ(page.GetListedStks().size(), 5u);
    });
    EXPECT_EQ(Stk("TW2615")->GetName(), "萬海");
    EXPECT_EQ(Stk("TW2609"), nullptr);
    EXPECT_EQ(Stk("TW2610"), nullptr);
}

TEST_F(LabelPageTest, ATableOfKnownSecuritiesOnlyRenames)
{
    const std::string path = WriteTable("tw.snt", {"ZV Name Table", "TW", "2330\t台積", "1101\t台泥"});
    OnLabel([&](CPageLabel& page) {
        // The result counts added securities, not renamed ones. With none added, the page stays
        // unchanged and no list is reloaded, yet the new name is in the store.
        EXPECT_EQ(page.ImportCodes(path), 0);
        EXPECT_FALSE(page.IsChanged());
    });
    EXPECT_EQ(Stk("TW2330")->GetName(), "台積");
    EXPECT_EQ(m_openers.listReloads, 0);
}

TEST_F(LabelPageTest, AnotherMarketsTableAddsNothing)
{
    // The table's second line names its market. TO is not the TW that the page shows, so 6488 is
    // not added, and the closing count of 0 is still reported.
    const std::string path = WriteTable("to.fnt", {"ZV Name Table", "TO", "6488\t環球晶"});
    OnLabel([&](CPageLabel& page) {
        EXPECT_EQ(page.ImportCodes(path), 0);
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"代碼表檔案對應市場有誤,請選擇正確的市場", "匯入 0 個股票"}));
    });
    EXPECT_EQ(m_store.Market("TW").GetStkCount(), 3);
}

TEST_F(LabelPageTest, AWrittenTableHasTheHeaderAndOneLineASecurityAndReadsBack)
{
    const std::string empty = m_install.Path() + "/XX.FNT";
    const std::string written = m_install.Path() + "/TW.FNT";
    OnLabel([&](CPageLabel& page) {
        page.ExportCodes(written);
        Choose(page, "自選");
        page.ExportCodes(empty);
        EXPECT_EQ(Messages(), (std::vector<std::string>{"輸出完畢", "輸出完畢"}));
        GetRecordingUiSink().Clear();
        // The folder "missing" does not exist, so the file cannot be created; the error text then
        // takes the place of the message that the export is done.
        const std::string unmade = m_install.Path() + "/missing/XX.FNT";
        page.ExportCodes(unmade);
        EXPECT_EQ(Messages(), std::vector<std::string>{FileRWErrorText(unmade, FALSE)});
    });
    // A market without securities still gets the header and its own code, XX, as the second line.
    EXPECT_EQ(Read(empty), "ZV Name Table\r\nXX\r\n");
    std::string expected = "ZV Name Table\r\nTW\r\n";
    // The lines are expected in the order of the market type's block 1.
    for (const StkHandle& stk : m_store.Market("TW").GetType()->GetBlock(1)->GetStks())
        expected += stk->GetCode() + "\t" + stk->GetName() + "\r\n";
    EXPECT_EQ(Read(written), Utf8ToCp950(expected));

    // One security is removed and another renamed, so that reading the table back has one to add
    // and one to rename; the import therefore returns 1.
    m_store->RemoveStk(Stk("TW1101"));
    Stk("TW2330")->SetName("改名");
    OnLabel([&](CPageLabel& page) { EXPECT_EQ(page.ImportCodes(written), 1); });
    EXPECT_EQ(Stk("TW1101")->GetName(), "台泥");
    EXPECT_EQ(Stk("TW2330")->GetName(), "台積電");
}

TEST_F(LabelPageTest, TheFrameCommandIsRegistered)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(32789);
    ASSERT_NE(command, nullptr);
    int sheets = 0;
    // The hook is called with a dialog that is about to run modally, and dialogs other than the
    // sheet are passed over.
    CDialog::SetModalHook([&](CDialog& shown) {
        auto* sheet = dynamic_cast<CDataManager*>(&shown);
        if (!sheet) return;
        ++sheets;
        std::string caption;
        sheet->GetWindowText(caption);
        EXPECT_EQ(caption, "自定義指數和市場");
        ASSERT_EQ(sheet->GetPageCount(), 4);
        EXPECT_EQ(sheet->GetPage(2), &sheet->m_pageImport);
        EXPECT_EQ(sheet->GetPage(3), &sheet->m_pageExport);
    });
    CWnd frame;
    command->run(frame);
    // Without this count the test would pass even if no sheet had come up, since the checks above
    // run only inside the hook.
    EXPECT_EQ(sheets, 1);
}

}  // namespace
