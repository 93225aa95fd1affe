/*
 * Drives the market editor, category editor and market manager through their controls, then checks
 * the market table, the message boxes and what is saved. Most tests share a table built in memory:
 * work fills the controls from inside the modal loop, OK is clicked, and the table row is compared
 * afterwards. A second fixture loads markets from a temporary installation and follows an edit
 * into the registry store and the XML file. The last test fills the market pickers from a store of
 * its own. Message boxes go to a recording sink, which also supplies the answers to questions, so
 * tests that change the answer set it back to -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/MarketCB.h"
#include "BaseObject/dialogs/MarketEditDlg.h"
#include "BaseObject/dialogs/MarketManageDlg.h"
#include "BaseObject/dialogs/MarketSeleListCtrl.h"
#include "BaseObject/dialogs/MarketSubTypeDlg.h"
#include "DialogTestSupport.h"
#include "app/MarketSettings.h"
#include "app/MarketTables.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStartup.h"
#include "app/WindowRegistry.h"
#include "app/tests/InstallationTest.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/XMLRegistry.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Edit.h"
#include "res/MarketDialogRes.h"

using dlgtest::Click;
using dlgtest::RunModal;

namespace {

// Collects message boxes and questions alike, in the order shown; calls of other kinds are passed
// over.
std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox || call.kind == CRecordingUiSink::Kind::Question)
            texts.push_back(call.text);
    return texts;
}

// A market row with two sessions and three categories.
tagMARKET_INFO MarketRow(const std::string& code)
{
    tagMARKET_INFO info;
    info.nTimeZone = 8;
    info.nSessionCount = 2;
    // Session times are whole numbers in hhmm form: 1130 is 11:30.
    info.nOpenTime[0] = 900;
    info.nCloseTime[0] = 1130;
    info.nOpenTime[1] = 1300;
    info.nCloseTime[1] = 1330;
    info.nLabelLen = 6;
    info.nNameLen = 8;
    info.strCode = code;
    info.strName = "市場" + code;
    info.strShortName = code;
    // Each category is a name and six numbers, closed by a semicolon. The first number is the one
    // the unit box edits, and a category's place in the text is its position.
    info.strSubType = "股票,1000,3,2,5,10,10;權證,1000,3,2,11,0,0;債券,1000,3,2,4,0,0;";
    info.strTypeMask = "####,0;";
    info.nBidCallNum = 5;
    return info;
}

class MarketDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        for (int i = 0; i < 7; ++i) markets.Infos.push_back(MarketRow("M" + std::to_string(i)));
        markets.Infos.push_back(MarketRow("$$"));  // the custom index market
        // MarketCount leaves out the custom index row, so the table has 8 rows for 7 markets.
        markets.MarketCount = 7;
    }
    void TearDown() override
    {
        GetRecordingUiSink().Clear();
        ::DispatchWaitingMessages();
    }
    // Runs the editor on the row; work fills its controls before OK, which is pressed (the dialog
    // cancelled afterwards when OK left it open). The dialog's result.
    INT_PTR EditRow(int row, const std::function<void(CMarketEditDlg&)>& work)
    {
        // The dialog works on the fixture's table, so an accepted edit is visible in markets once
        // this returns.
        CMarketEditDlg dlg(markets, row);
        return RunModal(dlg, [&](CDialog& d) {
            auto& edit = static_cast<CMarketEditDlg&>(d);
            work(edit);
            Click(d, IDOK);  // a dialog OK leaves open ends with IDCANCEL after the hook
        });
    }
    // Fills the grid from row 0, opening time in column 0 and closing time in column 1; rows past
    // the given ones keep what the dialog put there.
    static void SetSessions(CMarketEditDlg& dlg, const std::vector<std::pair<const char*, const char*>>& rows)
    {
        for (size_t i = 0; i < rows.size(); ++i) {
            dlg.GetSessions().SetItemText(static_cast<int>(i), 0, rows[i].first);
            dlg.GetSessions().SetItemText(static_cast<int>(i), 1, rows[i].second);
        }
    }

    CMarketInfos markets;
};

}  // namespace

TEST_F(MarketDialogsTest, TheSessionsEndAtTheFirstRowWithoutHoursAndAFirstEmptyRowIsRefused)
{
    EXPECT_EQ(EditRow(1, [](CMarketEditDlg& dlg) {
                  // The third row has no hours and ends the list, so the 1400 to 1500 row after it
                  // is dropped and two sessions remain.
                  SetSessions(dlg, {{"900", "1130"}, {"1300", "1330"}, {"0", "0"}, {"1400", "1500"}});
              }),
              IDOK);
    EXPECT_EQ(markets.Infos[1].nSessionCount, 2);
    EXPECT_EQ(markets.Infos[1].nCloseTime[1], 1330);

    // With the first row empty, OK shows the message and leaves the dialog open, hence IDCANCEL.
    // The row keeps its old opening time of 900, although 900 was also typed in the second grid
    // row.
    EXPECT_EQ(EditRow(2, [](CMarketEditDlg& dlg) { SetSessions(dlg, {{"0", "0"}, {"900", "1330"}}); }), IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"請設定開市時段"});
    EXPECT_EQ(markets.Infos[2].nOpenTime[0], 900);

    // The grid's cell editor writes what was typed into the cell.
    EditRow(1, [](CMarketEditDlg& dlg) {
        // Row 0, column 1 is the closing time of the first session.
        dlg.BeginCellEdit(0, 1);
        CWnd* editor = dlg.GetDlgItem(IDC_MKT_CELL_EDIT);
        ASSERT_NE(editor, nullptr);
        editor->SetWindowText("1200");
        // The typed text goes into the cell when the editor loses focus; the notification is sent
        // by hand, so the test does not depend on real focus changes.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MKT_CELL_EDIT, EN_KILLFOCUS), reinterpret_cast<LPARAM>(editor->GetSafeHwnd()));
        EXPECT_EQ(dlg.GetSessions().GetItemText(0, 1), "1200");
    });
    EXPECT_EQ(markets.Infos[1].nCloseTime[0], 1200);
}

TEST_F(MarketDialogsTest, TheChecksOfOkComeInTheirOrder)
{
    struct Case {
        const char* code;
        const char* name;
        bool removeCategories;
        const char* message;
    };
    // Each case mends the fault reported by the one before but keeps the later ones, so the
    // message shows which check comes first. The code "M" is reported although categories and name
    // are missing too.
    const Case cases[] = {
        {"M", "", true, "市場代碼必須為2個字符"},
        {"MX", "", true, "請設定分類券種"},
        {"MX", "", false, "市場名稱、市場簡稱、分類識別掩碼不可為空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        GetRecordingUiSink().Clear();
        // With answer 0 the removal question below is accepted; the loop needs this to empty the
        // list.
        GetRecordingUiSink().SetQuestionAnswer(0);
        const tagMARKET_INFO before = markets.Infos[3];
        EXPECT_EQ(EditRow(3, [&](CMarketEditDlg& dlg) {
                      dlg.SetDlgItemText(IDC_MKT_CODE, c.code);
                      dlg.SetDlgItemText(IDC_MKT_NAME, c.name);
                      // Removes the top category until none is left, as the rest move up after
                      // each removal.
                      while (c.removeCategories && dlg.GetCategories().GetItemCount() > 0) {
                          dlg.GetCategories().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
                          Click(dlg, IDC_MARKET_REMOVE);
                      }
                  }),
                  IDCANCEL);
        // Only the last message counts, because removing categories has already recorded messages
        // of its own.
        EXPECT_EQ(Messages().back(), c.message);
        EXPECT_EQ(markets.Infos[3].strCode, before.strCode);
    }
    GetRecordingUiSink().SetQuestionAnswer(-1);
}

TEST_F(MarketDialogsTest, APositionBeyondTheTableMovesTheRowLast)
{
    // Position 10 is cut to the last market place, 6. M3 moves there, M4 slides from 4 to 3, and
    // the custom index row stays behind the markets at 7.
    EXPECT_EQ(EditRow(3, [](CMarketEditDlg& dlg) { dlg.SetDlgItemText(IDC_MKT_INDEX, "10"); }), IDOK);
    ASSERT_EQ(markets.Infos.size(), 8u);
    EXPECT_EQ(markets.Infos[6].strCode, "M3");
    EXPECT_EQ(markets.Infos[3].strCode, "M4");
    EXPECT_EQ(markets.Infos[7].strCode, "$$");
    EXPECT_EQ(markets.Infos[6].nDataType, 0);
}

TEST_F(MarketDialogsTest, AMarketWithoutSessionsKeepsAllButItsWholeHourSwitch)
{
    markets.Infos[4].nSessionCount = 0;
    markets.Infos[4].nDataType = 3;
    const tagMARKET_INFO before = markets.Infos[4];
    EXPECT_EQ(EditRow(4, [](CMarketEditDlg& dlg) {
                  EXPECT_FALSE(dlg.GetSessions().IsWindowVisible());
                  EXPECT_FALSE(dlg.GetDlgItem(IDC_MKT_CODE)->IsWindowEnabled());
                  // Setting the text works even on a disabled control. A code of one character
                  // would be refused for a market with sessions; here OK succeeds and the stored
                  // code stays as it was.
                  dlg.SetDlgItemText(IDC_MKT_CODE, "X");
                  static_cast<CButton*>(dlg.GetDlgItem(IDC_MKT_SPLIT_BY_HOUR))->SetCheck(BST_CHECKED);
              }),
              IDOK);
    tagMARKET_INFO expected = before;
    expected.nSplitMinsByHour = 1;
    EXPECT_EQ(markets.Infos[4].strCode, expected.strCode);
    // The data type 3 set above survives the edit.
    EXPECT_EQ(markets.Infos[4].nDataType, 3);
    EXPECT_EQ(markets.Infos[4].nSplitMinsByHour, 1);
}

TEST_F(MarketDialogsTest, CategoriesAreAddedModifiedAndRemovedByPosition)
{
    CMarketSubTypeDlg add;
    const std::string text = markets.Infos[0].strSubType;
    // A new category named like another is refused; a name inside another's text is free.
    for (const auto& [name, accepted] : {std::pair{"股票", false}, std::pair{"股", true}}) {
        GetRecordingUiSink().Clear();
        // Position 3 is one past the last of the three categories, the place where a new one goes.
        // Setting the text again also gives the second round a fresh start after the refusal.
        add.SetSubType(text, 3, true);
        const INT_PTR result = RunModal(add, [&](CDialog& d) {
            d.SetDlgItemText(IDC_SUBTYPE_NAME, name);
            Click(d, IDOK);
        });
        EXPECT_EQ(result == IDOK, accepted) << name;
        EXPECT_EQ(Messages().empty(), accepted) << name;
    }
    // The new category is appended with the dialog's starting numbers, since only its name was
    // typed.
    EXPECT_EQ(add.GetSubType(), text + "股,1000,3,2,0,0,0;");

    CMarketSubTypeDlg modify;
    // Opens position 1, the second category. Its new position 0 puts it in front and moves the
    // former first one to 1, while the unit alone changes from 1000 to 500.
    modify.SetSubType(text, 1, false);
    EXPECT_EQ(RunModal(modify, [](CDialog& d) {
                  EXPECT_EQ(dlgtest::Text(d, IDC_SUBTYPE_NAME), "權證");
                  d.SetDlgItemText(IDC_SUBTYPE_UNIT, "500");
                  d.SetDlgItemText(IDC_SUBTYPE_INDEX, "0");
                  Click(d, IDOK);
              }),
              IDOK);
    EXPECT_EQ(modify.GetSubType(), "權證,500,3,2,11,0,0;股票,1000,3,2,5,10,10;債券,1000,3,2,4,0,0;");

    GetRecordingUiSink().Clear();
    EditRow(0, [](CMarketEditDlg& dlg) {
        // Removal works on the selected row, so the row is selected before the button is clicked.
        dlg.GetCategories().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        Click(dlg, IDC_MARKET_REMOVE);
        CListCtrl& list = dlg.GetCategories();
        ASSERT_EQ(list.GetItemCount(), 2);
        // Column 0 holds the position and is numbered anew after a removal: the former rows 1 and
        // 2 now read 0 and 1.
        EXPECT_EQ(list.GetItemText(0, 0), "0");
        EXPECT_EQ(list.GetItemText(0, 1), "權證");
        EXPECT_EQ(list.GetItemText(0, 2), "權證");
        EXPECT_EQ(list.GetItemText(1, 0), "1");
        EXPECT_EQ(list.GetItemText(1, 1), "債券");
    });
    // The question comes before the removal and the reminder about the masks after it.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否確認移除?", "請移除修改相應的掩碼"}));
    EXPECT_EQ(markets.Infos[0].strSubType, "權證,1000,3,2,11,0,0;債券,1000,3,2,4,0,0;");
}

TEST_F(MarketDialogsTest, TheManagerRefusesAsManyOtherMarketsAsMarketsAndSavesOtherwise)
{
    int saves = 0;
    // The callback stands in for the real saving and only counts, so the test sees whether a save
    // was requested without writing settings.
    CMarketManageDlg dlg(markets, [&] { ++saves; });
    GetRecordingUiSink().SetQuestionAnswer(1);  // No: the program stays
    RunModal(dlg, [&](CDialog& d) {
        // Saving is disabled until something is changed; the new text in the box below enables it.
        EXPECT_FALSE(d.GetDlgItem(IDC_MARKET_SAVE)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_MARKET_ADD)->IsWindowVisible());
        EXPECT_EQ(static_cast<CMarketManageDlg&>(d).GetList().GetItemCount(), 8);
        // The table has 8 rows but 7 markets, and the limit follows the markets: 7 is refused
        // without a save, 6 is the largest number accepted.
        d.SetDlgItemText(IDC_MARKET_OTHERS, "7");
        ASSERT_TRUE(d.GetDlgItem(IDC_MARKET_SAVE)->IsWindowEnabled());
        Click(d, IDC_MARKET_SAVE);
        EXPECT_EQ(saves, 0);
        d.SetDlgItemText(IDC_MARKET_OTHERS, "6");
        Click(d, IDC_MARKET_SAVE);
        // Ending with IDCANCEL does not take back the save: the value 6 is still in the table
        // afterwards.
        d.EndDialog(IDCANCEL);
    });
    GetRecordingUiSink().SetQuestionAnswer(-1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"歸類到其他市場的數量必須比實際市場數少",
                                                    "需離開系統並重新執行使更改生效,\r\n是否立即離開系統?"}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(markets.NumOtherMarkets, 6);
    EXPECT_NE(CWindowRegistry::FindCommand(ID_MARKET_MANAGE), nullptr);
}

namespace {

class MarketSaveTest : public CInstallationTest {
protected:
    void SetUp() override
    {
        // The base fixture's set-up runs first, as the paths and the folder used below belong to
        // it.
        CInstallationTest::SetUp();
        Paths().BuildInstallPaths(m_dir.Path());
        ASSERT_TRUE(m_store.Open(Path("User")));
        // The built-in tables and the code list are prepared before LoadMarkets, which works on
        // the same table.
        InitMarketTables(Markets());
        InitMarketCodeList(Markets());
        // Puts a bare configuration file in place for each of these six codes before the markets
        // are loaded.
        for (const char* code : {"TW", "TO", "TF", "OP", "WH", "ID"})
            PutFile(Path("System/cfg/mkt_") + code + ".xml", "<Market/>");
        CMarketSettings(Paths(), Markets(), m_registry).LoadMarkets();
    }
    // Reads the file anew on each call, so it sees what is on disk and not a cached tree. The
    // result is false when the market's key or the value is absent, which the test uses to prove
    // that a session was not written.
    bool XmlValue(const std::string& code, const char* name, std::string& value)
    {
        CXMLRegistry xml;
        xml.LoadFile((Paths().UserDir + CMarketSettings::kUserMarketFile).c_str());
        return OpenSettingsKey(xml, std::string(kMarketsKey) + "\\" + code, false) && xml.ReadString(name, value);
    }

    // Declared before m_registry, which refers to it: members are built in this order and
    // destroyed in reverse.
    CRegistryStore m_store;
    CBCGPRegImpl m_registry{m_store};
};

}  // namespace

TEST_F(MarketSaveTest, SavingWritesTheStoreAndTheXmlMirror)
{
    // The test edits row 6 and expects TD there; if the loaded table differs, it stops before
    // changing another market.
    ASSERT_GT(Markets().MarketCount, 6);
    ASSERT_EQ(Markets().Infos[6].strCode, "TD");
    CMarketEditDlg edit(Markets(), 6);
    ASSERT_EQ(RunModal(edit, [](CDialog& d) {
                  auto& dlg = static_cast<CMarketEditDlg&>(d);
                  dlg.SetDlgItemText(IDC_MKT_TIME_ZONE, "9");
                  dlg.SetDlgItemText(IDC_MKT_NAME, "改名");
                  dlg.SetDlgItemText(IDC_MKT_SHORT_NAME, "改");
                  dlg.SetDlgItemText(IDC_MKT_TYPE_MASK, "####,0;");
                  // A market without categories would be refused by OK, so one is added first. The
                  // add button opens a second modal dialog, which needs a hook of its own; the
                  // outer hook is already running and is not disturbed by the replacement.
                  if (dlg.GetCategories().GetItemCount() == 0) {
                      CDialog::SetModalHook([](CDialog& sub) {
                          sub.SetDlgItemText(IDC_SUBTYPE_NAME, "股票");
                          Click(sub, IDOK);
                      });
                      Click(dlg, IDC_MARKET_ADD);
                  }
                  dlg.GetSessions().SetItemText(0, 0, "830");
                  dlg.GetSessions().SetItemText(0, 1, "1345");
                  // Opening time 0 in the remaining rows leaves a single session, whatever the
                  // market had before.
                  for (int i = 1; i < CMarketEditDlg::kSessionRows; ++i) dlg.GetSessions().SetItemText(i, 0, "0");
                  Click(d, IDOK);
              }),
              IDOK);
    CDialog::SetModalHook({});
    Markets().NumOtherMarkets = 1;
    SaveMarketSettings(m_store);

    std::string value;
    // A new reader on the same store shows that the values were written to the store itself and
    // are not just held by the object used for loading.
    CBCGPRegImpl reader(m_store);
    ASSERT_TRUE(OpenSettingsKey(reader, kMarketsKey, false));
    int others = 0;
    ASSERT_TRUE(reader.ReadInt("NumOtherMarkets", others));
    EXPECT_EQ(others, 1);
    ASSERT_TRUE(XmlValue("TD", "TimeZone", value));
    EXPECT_EQ(value, "9");
    ASSERT_TRUE(XmlValue("TD", "OpenTime1", value));
    EXPECT_EQ(value, "830");
    ASSERT_TRUE(XmlValue("TD", "CloseTime1", value));
    EXPECT_EQ(value, "1345");
    // With one session there is no second opening time in the file, not even as 0.
    EXPECT_FALSE(XmlValue("TD", "OpenTime2", value));
    ASSERT_TRUE(XmlValue("TD", "Name", value));
    EXPECT_EQ(value, "改名");
    ASSERT_TRUE(XmlValue("TD", "SubType", value));
    EXPECT_FALSE(value.empty());
}

TEST(MarketPickers, TheCheckListAndTheMarketBoxListTheStoresMarkets)
{
    CStkData store;
    std::vector<tagMARKET_INFO> rows;
    for (const auto& [code, name] : {std::pair{"TW", "上市"}, std::pair{"TO", "上櫃"}, std::pair{"TF", "期貨"},
                                     std::pair{"$$", "自定指數"}}) {
        rows.push_back(MarketRow(code));
        rows.back().strName = name;
    }
    // The custom index market counts as a market of the store, at index 3.
    ASSERT_EQ(store.BuildMarkets(rows, 0), 4);
    ASSERT_TRUE(store.IsCustomIndexMarket(3));
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    CMarketSeleListCtrl list(&store);
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &host, 1));
    // The ticks are the list's own check boxes, so the style is set before anything is ticked.
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    list.InsertColumn(0, "市場", LVCFMT_LEFT, 200);

    bool isStk = true;
    list.FillMarkets(0, 0);
    EXPECT_EQ(list.GetItemCount(), 4);
    // 0 means that nothing is ticked; it also ends the loop over the ticked rows below.
    EXPECT_EQ(list.GetFirstChecked(isStk), 0u);

    list.FillMarkets(1, 0);
    list.CheckMarkets("TW;TO");
    std::vector<std::string> ticked;
    // The row data is a plain number holding a pointer. isStk tells whether it is a security or a
    // market and has to be looked at before the cast.
    for (DWORD_PTR data = list.GetFirstChecked(isStk); data != 0; data = list.GetNextChecked(isStk)) {
        EXPECT_FALSE(isStk);
        ticked.push_back(reinterpret_cast<CStkMarket*>(data)->GetMarketCode());
    }
    EXPECT_EQ(ticked, (std::vector<std::string>{"TW", "TO"}));

    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetName("台積電");
    // The four market rows stay and the security is added as row 4. It is the only ticked row
    // afterwards, so the ticks on TW and TO are gone.
    list.CheckStks({stk});
    ASSERT_EQ(list.GetItemCount(), 5);
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = 4;
    ASSERT_TRUE(list.GetItem(&item));
    EXPECT_EQ(item.iImage, 0);
    EXPECT_EQ(list.GetFirstChecked(isStk), reinterpret_cast<DWORD_PTR>(stk.get()));
    EXPECT_TRUE(isStk);
    EXPECT_EQ(list.GetNextChecked(isStk), 0u);

    CMarketCB box(&store);
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 210, 200, 300), &host, 2));
    std::vector<std::string> names;
    for (int i = 0; i < box.GetCount(); ++i) {
        std::string name;
        box.GetLBText(i, name);
        names.push_back(name);
    }
    // The box leaves out the custom index market, which the check list shows.
    EXPECT_EQ(names, (std::vector<std::string>{"上市", "上櫃", "期貨"}));
    // Destroying the host also destroys its child windows, while the list and box objects still
    // exist.
    host.DestroyWindow();
}
