// The batch creation of block indices offscreen over a store with its system blocks and blocks of
// listed securities, driven through its controls and OK: the codes and names it creates, what
// each index takes from the dialog, the refusals that create nothing, and the preview.
#include "analysis/market/dialogs/CreateCIsDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/tests/FakeWindowOpeners.h"
#include "datamanager/CustomIndex.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/View.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteListMessages.h"
#include "res/BlockAnaDialogRes.h"

namespace {

// The quote list view as the dialog sees it: the blocks posted to it.
class CQuoteListSpy : public CView {
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Keeps the bare pointer without owning it. The message still goes on to the base class,
        // so the spy changes nothing in how the view behaves.
        if (message == WM_SHOW_BLOCK) blocks.push_back(reinterpret_cast<CStkBlock*>(lParam));
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<CStkBlock*> blocks;
};

// Gives each test three securities and three blocks: block 0 holds 2330 and 2317, block 1 holds
// 1101 and block 2 holds 2330. Tests choose how many of these the dialog gets through
// Blocks(count), always counted from the first.
class CreateCIsDlgTest : public ::testing::Test {
protected:
    CreateCIsDlgTest()
    {
        m_store->CreateSystemTypes();
        CStkMarket& tw = m_store.Market("TW");
        // The order matters: the blocks below and the expected members pick these securities by
        // position, 0 for 2330, 1 for 1101 and 2 for 2317.
        for (const char* code : {"2330", "1101", "2317"}) m_stks.push_back(m_store->AddStk(&tw, code, std::string("股") + code, {}));
        AddBlock("半導體", {m_stks[0], m_stks[2]});
        AddBlock("水泥", {m_stks[1]});
        AddBlock("電子", {m_stks[0]});
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        // Drops whatever the setup recorded, so the tests count the dialog's own messages.
        GetRecordingUiSink().Clear();
    }
    ~CreateCIsDlgTest() override
    {
        CDialog::SetModalHook({});
        m_frame.DestroyWindow();
    }
    CStkBlock* AddBlock(const std::string& name, const StkArray& stks)
    {
        // The vector owns the blocks through pointers, so the address returned here stays valid
        // when a later AddBlock makes the vector grow.
        auto& block = m_blocks.emplace_back(std::make_unique<CStkBlock>(name, 0));
        for (const StkHandle& stk : stks) block->AddStk(stk, false);
        return block.get();
    }
    // The count must not exceed the number of blocks added, as the index is not checked. The
    // pointers are borrowed and die with m_blocks.
    std::vector<CStkBlock*> Blocks(size_t count) const
    {
        std::vector<CStkBlock*> blocks;
        for (size_t i = 0; i < count; ++i) blocks.push_back(m_blocks[i].get());
        return blocks;
    }
    // Runs the dialog over the blocks: types the start code, lets set change the controls and
    // presses OK; the dialog's result (IDCANCEL when a refusal left it open).
    INT_PTR Run(CCreateCIsDlg& dlg, const std::string& startCode, const std::function<void(CDialog&)>& set = {})
    {
        return dlgtest::RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_CIS_START_CODE, startCode.c_str());
            if (set) set(d);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
    }
    // Looks the index up by its code, which is kept in m_strName; the readable name is in
    // m_strDescription. Gives null when no entry has the code.
    CCustomIndex* Index(const std::string& code)
    {
        for (int i = 0; i < m_store->GetCustomIndexCount(); ++i)
            if (m_store->GetCustomIndex(i)->m_strName == code) return dynamic_cast<CCustomIndex*>(m_store->GetCustomIndex(i));
        return nullptr;
    }
    std::string FilePath(const std::string& code) const { return m_install.BlockFolder() + code + ".CBK"; }
    // Reads the first column of the block list, one string per row. The list control exists just
    // while the dialog runs, so this has to be called from inside the modal callback.
    static std::vector<std::string> PreviewOf(CDialog& d)
    {
        std::vector<std::string> lines;
        auto* list = static_cast<CListCtrl*>(d.GetDlgItem(IDC_CIS_BLOCKS));
        for (int i = 0; i < list->GetItemCount(); ++i) lines.push_back(list->GetItemText(i, 0));
        return lines;
    }

    // The store is built from the install, so the install is declared first; it is then also
    // destroyed after the store.
    CTempInstall m_install;
    CTestStore m_store{m_install};
    StkArray m_stks;
    std::vector<std::unique_ptr<CStkBlock>> m_blocks;
    CWnd m_frame;
};

TEST_F(CreateCIsDlgTest, EachBlockGetsAnIndexFollowingItSavedAndListedWithTheIndices)
{
    CFakeWindowOpeners openers;
    auto& list = *new CQuoteListSpy;  // a view deletes itself with its window
    ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD, CRect(0, 0, 50, 50), &m_frame, 1));
    openers.quoteListView = &list;
    CCreateCIsDlg dlg(&m_frame);
    dlg.m_aBlocks = Blocks(2);
    // Two blocks from AB98 use 98 and 99, the last number that two digits can hold, so this start
    // code is just accepted.
    ASSERT_EQ(Run(dlg, "AB98", [](CDialog& d) {
                  d.SetDlgItemText(IDC_CIS_BASE_VALUE, "500");
                  d.SetDlgItemText(IDC_CIS_LIST_DELAY, "5");
                  dlgtest::SetPickerDate(d, IDC_CIS_BASE_DATE, 20100104);
                  d.CheckDlgButton(IDC_CIS_REALTIME, 1);
                  d.CheckDlgButton(IDC_CIS_BEFORE_BASE, 1);
              }),
              IDOK);
    ASSERT_EQ(m_store->GetCustomIndexCount(), 2);
    const CStkBlock* indices = m_store->GetSystemType()->GetBlock(kIndexSystemBlock);
    const struct {
        const char* code;
        const char* name;
        size_t block;
        StkArray members;
    } expected[] = {{"AB98", "半導體指數", 0, {m_stks[0], m_stks[2]}}, {"AB99", "水泥指數", 1, {m_stks[1]}}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        const CCustomIndex* index = Index(e.code);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->m_strDescription, e.name);
        EXPECT_TRUE(index->m_bFollowBlock);
        EXPECT_EQ(index->m_pBlock, m_blocks[e.block].get());
        EXPECT_EQ(index->m_strBlockName, m_blocks[e.block]->GetName());
        EXPECT_EQ(index->GetSize(), static_cast<int>(e.members.size()));
        EXPECT_FLOAT_EQ(index->m_fBaseValue, 500.0f);
        EXPECT_EQ(index->m_nNewListDay, 5);
        EXPECT_EQ(index->m_nFlags, 1 | 4) << "ex-rights, computed before the base date";
        EXPECT_TRUE(index->m_bRealtime);
        EXPECT_EQ(index->m_nWeightKind, kWeightTotalShares);
        std::tm day{};
        // Years count from 1900 and months from 0, so this is 4 January 2010, the day given to the
        // picker above. The -1 leaves daylight saving for the conversion to work out.
        day.tm_year = 110, day.tm_mon = 0, day.tm_mday = 4, day.tm_isdst = -1;
        EXPECT_EQ(index->m_tBaseDate, MkTime32(&day));
        ASSERT_TRUE(index->m_pStk);
        EXPECT_EQ(index->m_pStk->GetName(), e.name);
        EXPECT_GE(indices->FindStk(index->m_pStk), 0) << "in 指數板塊";
        EXPECT_TRUE(std::filesystem::exists(FilePath(e.code)));
        // A fresh object that knows just its code is filled from disk, which shows that the
        // block's name was written to the file and not merely set in memory.
        CCustomIndex reread;
        reread.m_strName = e.code;
        ASSERT_TRUE(reread.Load());
        EXPECT_EQ(reread.m_strBlockName, m_blocks[e.block]->GetName());
    }
    // The view gets its message through the queue, so the queue has to be run before looking at
    // what arrived.
    PumpUiEvents();
    // Two indices were created but the list is told once, with the first block of the custom index
    // market's type.
    ASSERT_EQ(list.blocks.size(), 1u);
    EXPECT_EQ(list.blocks[0], m_store->GetCustomIndexMarket()->GetType()->GetBlock(0));
}

TEST_F(CreateCIsDlgTest, ARefusedStartCodeCreatesNothingAndKeepsTheDialogOpen)
{
    auto existing = std::make_unique<CCustomIndex>();
    existing->m_strName = "AC02";
    m_store->AddCustomIndex(std::move(existing));
    const struct {
        const char* code;
        size_t blocks;
        std::string message;
    } cases[] = {
        {"AB98", 3, "自定義指數代碼的數字部分不能超過兩位"},  // 98 + 3 is above 100
        {"1A01", 2, "代碼前2位必須為字母"},
        {"A101", 2, "代碼前2位必須為字母"},
        {"AC01", 2, "存在重複的自定義指數代碼"},             // AC01 free, AC02 taken
        {"AB9X", 1, CCreateCIsDlg::kNotDigits},
        {"AB", 1, CCreateCIsDlg::kNotDigits},
    };
    // AC02, added above, is the single index present throughout, so a count of 1 after each case
    // means that nothing was added. The AC01 case would need AC01 and AC02: one taken code refuses
    // the whole batch, including the free one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GetRecordingUiSink().Clear();
        CCreateCIsDlg dlg(&m_frame);
        dlg.m_aBlocks = Blocks(c.blocks);
        bool open = false, focused = false;
        dlgtest::RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_CIS_START_CODE, c.code);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            // Must be read inside the callback, straight after OK: once RunModal returns, the
            // dialog is over whether it was refused or not.
            open = CDialog::GetInnermostModal() == &d;
            focused = CWnd::GetFocus() == d.GetDlgItem(IDC_CIS_START_CODE);
        });
        EXPECT_TRUE(open);
        EXPECT_TRUE(focused);
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(m_store->GetCustomIndexCount(), 1);
    }
    // The existing index was added to the store in memory and never saved, so the folder must be
    // entirely empty here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_install.BlockFolder()), {}), 0) << "no file written";
}

TEST_F(CreateCIsDlgTest, AValueOutsideItsRangeIsRefusedByTheFieldsCheck)
{
    // One value below the range and one above it. Each must give one message and leave the dialog
    // open, which Run reports as IDCANCEL.
    for (const char* value : {"0", "100001"}) {
        SCOPED_TRACE(value);
        CCreateCIsDlg dlg(&m_frame);
        dlg.m_aBlocks = Blocks(1);
        GetRecordingUiSink().Clear();
        EXPECT_EQ(Run(dlg, "AA01", [&](CDialog& d) { d.SetDlgItemText(IDC_CIS_BASE_VALUE, value); }), IDCANCEL);
        EXPECT_EQ(ShownMessages().size(), 1u) << "the range message";
        EXPECT_EQ(m_store->GetCustomIndexCount(), 0);
    }
    CCreateCIsDlg dlg(&m_frame);
    dlg.m_aBlocks = Blocks(1);
    EXPECT_EQ(Run(dlg, "AA01", [](CDialog& d) { d.SetDlgItemText(IDC_CIS_LIST_DELAY, "21"); }), IDCANCEL);
    EXPECT_EQ(m_store->GetCustomIndexCount(), 0);
}

TEST_F(CreateCIsDlgTest, EveryWeightingRadioGivesItsWeightKind)
{
    // Radio controls in group order; custom weights (kind 3) are not offered.
    const struct {
        int radio;
        int kind;
    } cases[] = {{1851, 0}, {1852, 1}, {1853, 2}, {1855, 4}, {1856, 5}, {1857, 6}, {1858, 7}};
    int n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        CCreateCIsDlg dlg(&m_frame);
        dlg.m_aBlocks = Blocks(1);
        // The indices of earlier rounds stay in the store, so each round needs its own code, WK01
        // to WK07; a repeated one would be refused as a duplicate.
        const std::string code = "WK0" + std::to_string(n++);
        // Checks one button and clears the others from 1851 to 1858, including the one the dialog
        // had checked at the start.
        ASSERT_EQ(Run(dlg, code, [&](CDialog& d) { d.CheckRadioButton(1851, 1858, c.radio); }), IDOK);
        ASSERT_NE(Index(code), nullptr);
        EXPECT_EQ(Index(code)->m_nWeightKind, c.kind);
    }
}

// The cut counts two bytes for a Chinese character and one for a Latin letter. With "A" and seven
// characters the fourteenth byte is the first half of the seventh character, so that character
// goes too and 13 bytes remain before the suffix.
TEST_F(CreateCIsDlgTest, TheNameIsTheBlockNameCutAtFourteenBytesOnACharacterThenIndex)
{
    const struct {
        const char* block;
        const char* name;
    } cases[] = {
        {"水泥", "水泥指數"},
        {"一二三四五六七八", "一二三四五六七指數"},     // 16 bytes: the first 14
        {"A一二三四五六七", "A一二三四五六指數"},       // 15 bytes: no half character
        {"一二三四五六七", "一二三四五六七指數"},       // 14 bytes: whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        // Blocks(1) takes the first block, so the fixture's own blocks have to go before the
        // case's block is added.
        m_blocks.clear();
        AddBlock(c.block, {m_stks[0]});
        CCreateCIsDlg dlg(&m_frame);
        dlg.m_aBlocks = Blocks(1);
        std::vector<std::string> preview;
        dlgtest::RunModal(dlg, [&](CDialog& d) {
            // Read before any code is typed, so the expected line starts with the dialog's initial
            // code, AA01.
            preview = PreviewOf(d);
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(preview, std::vector<std::string>{std::string("AA01  ") + c.name});
    }
}

TEST_F(CreateCIsDlgTest, ThePreviewFollowsTheStartCodeOnceItHasFourCharacters)
{
    CCreateCIsDlg dlg(&m_frame);
    dlg.m_aBlocks = Blocks(3);
    std::vector<std::vector<std::string>> seen;
    dlgtest::RunModal(dlg, [&](CDialog& d) {
        seen.push_back(PreviewOf(d));
        // One character and three characters leave the list as it was. The fourth renumbers it
        // from 07 to 09 for the three blocks, giving four snapshots with the one taken at the
        // start.
        for (const char* typed : {"X", "XY0", "XY07"}) {
            d.SetDlgItemText(IDC_CIS_START_CODE, typed);
            seen.push_back(PreviewOf(d));
        }
        d.EndDialog(IDCANCEL);
    });
    const std::vector<std::string> first = {"AA01  半導體指數", "AA02  水泥指數", "AA03  電子指數"};
    const std::vector<std::vector<std::string>> expected = {
        first, first, first, {"XY07  半導體指數", "XY08  水泥指數", "XY09  電子指數"}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
