// The workspace tree's context menus and commands on the block store's fixture, the input
// dialogs and questions answered through the modal hook and the recording sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/AutoBlockUpdater.h"
#include "BaseObject/BlockListLink.h"
#include "BaseObject/CustomIndexEditor.h"
#include "BaseObject/Stk.h"
#include "analysis/market/InputTextsDlg.h"
#include "BlockStoreFixture.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "res/BlockTreeRes.h"
#include "res/FormulaDialogRes.h"
#include "res/SettingsDialogRes.h"

namespace {

// Screening's updater as a script: which blocks are automatic, whether it is busy, what it was given.
class CScriptedUpdater : public CAutoBlockUpdater {
public:
    // Blocks are told apart by address, so two blocks of the same name in different categories
    // would count as two. The sets own nothing; the store keeps the blocks.
    std::set<const CStkBlock*> automatic;
    std::set<const CStkBlock*> withCondition;
    bool busy = false;
    std::vector<std::string> queued;
    int starts = 0;

    // Only zero against non-zero is scripted here: a block in the set gets 1, and a block outside
    // it gets 0 and so counts as not automatic.
    DWORD GetAutoUpdateFlags(const CStkBlock& block) const override { return automatic.count(&block) != 0 ? 1 : 0; }
    bool HasCondition(const CStkBlock& block) const override { return withCondition.count(&block) != 0; }
    bool IsBusy() const override { return busy; }
    // Names are kept in call order, so a test compares both which blocks were handed over and in
    // what sequence.
    void Queue(CStkBlock* block) override { queued.push_back(block->GetName()); }
    void StartAutoBlockUpdate() override { ++starts; }
};

// Stands in for the dialog that makes a custom index: keep is the answer it gives (false acts as a
// cancel), and runs shows that the command reached it at all.
class CScriptedIndexEditor : public CCustomIndexEditor {
public:
    bool keep = false;
    int runs = 0;
    bool EditNewIndex() override
    {
        ++runs;
        return keep;
    }
};

// An object installed as the program's T for the guard's life.
template <class T>
class CInstalledFor {
public:
    // The object must outlive the guard, because the destructor passes the same pointer to Remove.
    // Declaring the guard after the object gives that order, since locals are destroyed in
    // reverse.
    explicit CInstalledFor(T* object) : m_pObject(object) { CProgramObject<T>::Install(object); }
    ~CInstalledFor() { CProgramObject<T>::Remove(m_pObject); }

private:
    T* m_pObject;
};

// The quote list as far as the tree drives it: the block it was asked to show.
class CShownBlock : public CBlockListLink {
public:
    // Registers itself for its own lifetime. The destructor sets the link to null and does not
    // bring back an earlier one, so a test should have only one of these alive at a time.
    CShownBlock() { SetBlockListLink(this); }
    ~CShownBlock() override { SetBlockListLink(nullptr); }
    void OnBlockChanged(CStkBlock*) override {}
    // Only the last request is kept, so a test that wants to see one command's effect first sets
    // both pointers back to null.
    void SelectBlock(CStkType* node, CStkBlock* block) override
    {
        m_pType = node;
        m_pBlock = block;
    }
    void OnBlockRemoving(const CStkType*, const CStkBlock*) override {}
    CStkType* m_pType = nullptr;
    CStkBlock* m_pBlock = nullptr;
};

// Compares channel by channel: where the wanted colour has 255 the pixel must be above 150,
// otherwise below 100. For RGB(255, 0, 0) the pixel (200, 60, 60) passes, while white fails on
// green and blue and black fails on red. It suits only colours made of 0 and 255 channels.
bool Near(COLORREF pixel, COLORREF color)
{
    const auto close = [](int a, int b) { return (b == 255) ? a > 150 : a < 100; };
    return close(GetRValue(pixel), GetRValue(color)) && close(GetGValue(pixel), GetGValue(color)) &&
           close(GetBValue(pixel), GetBValue(color));
}

// Each test gets a freshly filled store and a workspace tree inside a hidden owner window. Tests
// send commands with Run, then look at the store, the tree's items, Messages() and prompts.
class StkTreeWndCommandsTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test's body from running, so the bodies can use both windows
    // without checking them.
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 400), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                                CRect(0, 0, 280, 380), &owner, 1589));
        // The store was already filled by its constructor, so the categories and blocks exist when
        // the tree reads them.
        tree.Init(CStkTreeWnd::kWorkspaceTree, 0);
    }
    void TearDown() override
    {
        // The hook and the answer outlive a single test. Run's hook captures this fixture, so
        // leaving it installed would let a later dialog call into a destroyed object.
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        // Destroying the owner takes its child tree window with it, while the tree object and the
        // store still exist.
        owner.DestroyWindow();
    }
    // The command on the item, each input dialog answered with the next text (its prompt kept).
    void Run(const char* path, UINT command, std::vector<std::string> answers = {})
    {
        // The command carries no item of its own; it works on the selection, so the item has to be
        // selected first.
        tree.SelectItem(FindTreeItem(tree, path));
        // The counter n lives in the hook and moves on with each dialog. A dialog beyond the given
        // answers makes at() throw, so calling Run without answers also states that the command
        // opens no input dialog.
        CDialog::SetModalHook([this, answers, n = size_t{0}](CDialog& d) mutable {
            std::string prompt;
            d.GetDlgItemText(IDC_INPUT_PROMPT, prompt);
            prompts.push_back(prompt);
            d.SetDlgItemText(IDC_INPUT_TEXT, answers.at(n++).c_str());
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        // Cleared after the selection and just before the command, so Messages() then returns only
        // what this command showed. The prompts are not cleared; they add up over the whole test.
        GetRecordingUiSink().Clear();
        // SendMessage returns after the command has finished, dialogs included, so results can be
        // checked right after Run.
        tree.SendMessage(WM_COMMAND, command, 0);
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }

    // Declared before the windows and so destroyed after them: the tree hands out pointers to this
    // store's blocks.
    CBlockStore store;
    CWnd owner;
    CStkTreeWnd tree;
    std::vector<std::string> prompts;
};

TEST_F(StkTreeWndCommandsTest, EachKindOfItemGetsItsMenuWithItsGreyItems)
{
    // One of the two blocks in the category is marked beforehand, so the table covers both texts
    // of the toggle: 半導體 offers to set the mark and 傳產 to take it away.
    store.Store().SetHotBlock(store.Block("觀察", "傳產"), true, false);
    struct Case {
        const char* path;
        std::vector<UINT> enabled;  // in menu order; separators left out
        std::vector<UINT> grey;
        const char* hotText;        // the text of 34008, when the menu has it
    };
    const std::vector<UINT> blockEditing = {ID_TREE_RENAME_BLOCK, ID_TREE_SHORT_CODE, ID_TREE_REMOVE_BLOCK, ID_TREE_TOGGLE_HOT,
                                            ID_TREE_BLOCK_MEMO, ID_TREE_CLEAR_BLOCK, ID_TREE_IMPORT_TEXT, ID_TREE_EXPORT_TEXT};
    // Grey while screening has installed no updater.
    const std::vector<UINT> autoUpdates = {ID_TREE_UPDATE_AUTO, ID_TREE_UPDATE_ALL_AUTO};
    // A user category's blocks (kind 35) are kept as the category file says: only marked and exported.
    const std::vector<UINT> userBlockGrey = {ID_TREE_RENAME_BLOCK, ID_TREE_SHORT_CODE, ID_TREE_REMOVE_BLOCK, ID_TREE_BLOCK_MEMO,
                                             ID_TREE_CLEAR_BLOCK, ID_TREE_IMPORT_TEXT, ID_TREE_UPDATE_AUTO, ID_TREE_UPDATE_ALL_AUTO};
    const Case cases[] = {
        {"上市/股票", {ID_TREE_TOGGLE_HOT}, {ID_TREE_REMOVE_BLOCK}, "設為常用"},
        {"板塊指數/板塊指數", {}, {ID_TREE_NEW_CUSTOM_INDEX}, nullptr},
        {"自選股", {ID_TREE_NEW_BLOCK}, {}, nullptr},
        {"分類板塊/觀察/半導體", {ID_TREE_TOGGLE_HOT, ID_TREE_EXPORT_TEXT}, userBlockGrey, "設為常用"},
        {"分類板塊/觀察/傳產", {ID_TREE_TOGGLE_HOT, ID_TREE_EXPORT_TEXT}, userBlockGrey, "取消常用"},
        {"自選股/自選一", blockEditing, autoUpdates, "設為常用"},
        {"分類板塊/觀察", {}, {ID_TREE_NEW_TYPE, ID_TREE_RENAME_TYPE, ID_TREE_REMOVE_TYPE, ID_TREE_NEW_BLOCK}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CMenu menu;
        // Builds the menu without showing it, so the state and text of its items can be read
        // without a popup waiting for the user.
        CMenu* popup = tree.PrepareItemMenu(menu, FindTreeItem(tree, c.path));
        ASSERT_NE(popup, nullptr);
        std::vector<UINT> enabled;
        std::vector<UINT> grey;
        for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
            const UINT id = popup->GetMenuItemID(i);
            if (id == 0) continue;
            ((popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0 ? grey : enabled).push_back(id);
        }
        // Grey items are sorted on both sides, so only their set counts. The enabled ones stay
        // unsorted and must match in menu order.
        std::sort(grey.begin(), grey.end());
        std::vector<UINT> expectedGrey = c.grey;
        std::sort(expectedGrey.begin(), expectedGrey.end());
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(grey, expectedGrey);
        if (c.hotText != nullptr) {
            std::string text;
            popup->GetMenuString(ID_TREE_TOGGLE_HOT, text, MF_BYCOMMAND);
            EXPECT_EQ(text, c.hotText);
        }
    }
    // Top items without commands give a null popup, which a caller has to check before using it.
    for (const char* path : {"上市", "分類板塊", "系統板塊"}) {
        CMenu menu;
        EXPECT_EQ(tree.PrepareItemMenu(menu, FindTreeItem(tree, path)), nullptr) << path;
    }
}

TEST_F(StkTreeWndCommandsTest, ThePickerTreesShowNoMenu)
{
    // Init is called again on the same tree, so the item is looked up after it and not kept from
    // before. This item does have a menu in the workspace tree, which leaves the mode as the
    // reason for the null.
    for (int mode : {CStkTreeWnd::kStockPickerTree, CStkTreeWnd::kBlockPickerTree}) {
        tree.Init(mode, 0);
        CMenu menu;
        EXPECT_EQ(tree.PrepareItemMenu(menu, FindTreeItem(tree, "自選股/自選一")), nullptr) << mode;
    }
}

TEST_F(StkTreeWndCommandsTest, ABlockUnderTheCustomCategoryMustBeginWith自選)
{
    // The refused name must leave no trace: a message is shown and the store has no such block.
    Run("自選股", ID_TREE_NEW_BLOCK, {"我的"});
    EXPECT_EQ(Messages(), std::vector<std::string>{"注意:自選股板塊名稱必須以\"自選\"開頭"});
    EXPECT_EQ(store.Block("自選股", "我的"), nullptr);
    Run("自選股", ID_TREE_NEW_BLOCK, {"自選二"});
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_NE(store.Block("自選股", "自選二"), nullptr);
    EXPECT_NE(FindTreeItem(tree, "自選股/自選二"), nullptr);
    // A user category has no rule about the beginning of the name, and its prompt names the
    // category. The command is sent straight to the window, so the greyed menu entry plays no
    // part.
    Run("分類板塊/觀察", ID_TREE_NEW_BLOCK, {"金融"});
    EXPECT_NE(FindTreeItem(tree, "分類板塊/觀察/金融"), nullptr);
    // All three runs are listed because prompts adds up. The first two are equal, as the custom
    // category shows its rule before a name is typed, whether or not the name then passes.
    EXPECT_EQ(prompts, (std::vector<std::string>{"注意:自選股板塊名稱必須以\"自選\"開頭", "注意:自選股板塊名稱必須以\"自選\"開頭",
                                                  "在[觀察]下建立新板塊:"}));
}

TEST_F(StkTreeWndCommandsTest, ABlockIsNotRenamedToTheNameOfAnotherBlock)
{
    // The first name is taken in the block's own category and the second in another one, so a
    // rename is checked against blocks of other categories too.
    for (const char* taken : {"半導體", "自選一"}) {
        Run("分類板塊/觀察/傳產", ID_TREE_RENAME_BLOCK, {taken});
        EXPECT_EQ(Messages(), std::vector<std::string>{"已存在同名板塊"}) << taken;
    }
    EXPECT_NE(FindTreeItem(tree, "分類板塊/觀察/傳產"), nullptr);
    Run("分類板塊/觀察/傳產", ID_TREE_RENAME_BLOCK, {"水泥"});
    // A successful rename has to reach both the tree's item text and the store.
    EXPECT_NE(FindTreeItem(tree, "分類板塊/觀察/水泥"), nullptr);
    EXPECT_NE(store.Block("觀察", "水泥"), nullptr);
    EXPECT_EQ(prompts.back(), "修改名稱[傳產]為:");
}

TEST_F(StkTreeWndCommandsTest, ExportWritesALabelAndCrLfAMemberAndImportReadsThemBack)
{
    CStkBlock* three = store.Block("觀察", "傳產");
    // The fixture leaves this block empty, so these three are its only members, and the order of
    // adding is the order expected in the file.
    for (const char* label : {"TW2330", "TW1101", "TW0050"}) three->AddStk(store.Stk(label), true);
    const std::string path = store.Store().GetBlockFolder() + "three.TXT";
    ASSERT_TRUE(CStkTreeWnd::ExportText(*three, path));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    // Each line is a six-character label and two bytes of line end, 24 bytes for three members.
    // The last line is ended too.
    EXPECT_EQ(bytes, "TW2330\r\nTW1101\r\nTW0050\r\n");
    CStkBlock* empty = store.Block("自選股", "自選一");
    const std::string emptyPath = store.Store().GetBlockFolder() + "empty.TXT";
    // An empty block is not an error: the export succeeds and leaves a file of zero bytes.
    ASSERT_TRUE(CStkTreeWnd::ExportText(*empty, emptyPath));
    // The buffer still holds the 24 bytes of the first file, so the empty result also depends on
    // the read replacing its content.
    ASSERT_TRUE(ReadWholeFile(emptyPath, bytes));
    EXPECT_EQ(bytes, "");
    // The target was empty, so the labels found afterwards come from the file alone, in file
    // order.
    ASSERT_TRUE(empty->ImportText(path));
    std::vector<std::string> labels;
    for (const StkHandle& stk : empty->GetStks()) labels.push_back(stk->GetStkLabel());
    EXPECT_EQ(labels, (std::vector<std::string>{"TW2330", "TW1101", "TW0050"}));
    GetRecordingUiSink().Clear();
    // The folder does not exist, so the file cannot be created. The export must return false and
    // show one message, whose wording is left open here.
    EXPECT_FALSE(CStkTreeWnd::ExportText(*three, store.Store().GetBlockFolder() + "no/such/folder.TXT"));
    ASSERT_EQ(Messages().size(), 1u);
}

TEST_F(StkTreeWndCommandsTest, RemovingACategoryAsksWithItsNameAndClearingABlockEmptiesIt)
{
    // The answer stays in force through the Clear() in Run, so it serves both questions below.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Run("分類板塊/觀察/半導體", ID_TREE_CLEAR_BLOCK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"是否清空 半導體 板塊?"});
    // Clearing takes the members out but keeps the block itself, which can still be found by name.
    EXPECT_EQ(store.Block("觀察", "半導體")->GetStkCount(), 0);
    Run("分類板塊/觀察", ID_TREE_REMOVE_TYPE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"是否真的要移除[觀察]分類及其下所有板塊?"});
    // From here on store.Block("觀察", ...) must not be called: Type() now gives null for that name
    // and Block() would use it unchecked.
    EXPECT_EQ(store.Type("觀察"), nullptr);
    EXPECT_EQ(FindTreeItem(tree, "分類板塊/觀察"), nullptr);
    std::string ini;
    // The removal is written to disk within the command, with no separate save.
    ASSERT_TRUE(ReadWholeFile(store.Store().GetBlockFolder() + "UserStkBlock.ini", ini));
    // The file holds CP950 text, so the name is converted before searching; its UTF-8 bytes would
    // not be found even if the category were still there.
    EXPECT_EQ(ini.find(Utf8ToCp950("觀察")), std::string::npos);
    // The other category must still be listed, which rules out an empty file as the reason for the
    // check above.
    EXPECT_NE(ini.find(Utf8ToCp950("空分類")), std::string::npos);
}

TEST_F(StkTreeWndCommandsTest, ScreeningBlocksAreBlueAndFrequentlyUsedOnesRed)
{
    store.Store().SetHotBlock(store.Block("觀察", "傳產"), true, false);
    // Items under a closed parent are not drawn and have no rectangle, so both parents are opened
    // before measuring.
    tree.Expand(FindTreeItem(tree, "系統板塊"), TVE_EXPAND);
    tree.Expand(FindTreeItem(tree, "分類板塊/觀察"), TVE_EXPAND);
    // The selection is moved to an item that is not measured, because highlighting would change
    // the text and background colours being counted.
    tree.SelectItem(FindTreeItem(tree, "上市"));
    // Text pixels of the colour: its own channel strong, the others weak (the glyphs are smoothed).
    const auto countIn = [&](const char* path, COLORREF color) {
        CRect rect;
        // TRUE asks for the rectangle of the text alone, which keeps the picture and the tree
        // lines out of the count.
        tree.GetItemRect(FindTreeItem(tree, path), &rect, TRUE);
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(tree);
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) n += Near(picture.At(x, y), color);
        return n;
    };
    // A lower bound and not an exact number, since the count of coloured pixels depends on the
    // font and its smoothing.
    EXPECT_GT(countIn("系統板塊/條件選股", RGB(0, 0, 255)), 10);
    EXPECT_GT(countIn("分類板塊/觀察/傳產", RGB(255, 0, 0)), 10);
    // The neighbour without a mark must show neither colour, so the counts above come from the
    // item's own state.
    EXPECT_EQ(countIn("分類板塊/觀察/半導體", RGB(255, 0, 0)), 0);
    EXPECT_EQ(countIn("分類板塊/觀察/半導體", RGB(0, 0, 255)), 0);
}

}  // namespace

namespace {

TEST_F(StkTreeWndCommandsTest, TheHotMarkTogglesAndAShortCodeIsStoredInUpperCase)
{
    CStkBlock* mine = store.Block("自選股", "自選一");
    // Run twice, since the same command both sets and clears the mark.
    Run("自選股/自選一", ID_TREE_TOGGLE_HOT);
    EXPECT_TRUE(mine->IsHot());
    Run("自選股/自選一", ID_TREE_TOGGLE_HOT);
    EXPECT_FALSE(mine->IsHot());
    Run("自選股/自選一", ID_TREE_SHORT_CODE, {"zx1"});
    EXPECT_EQ(mine->GetShortCode(), "ZX1");
    // Exactly one prompt: the two toggles asked for nothing.
    EXPECT_EQ(prompts, std::vector<std::string>{"修改板塊[自選一]快捷碼為:"});
}

TEST_F(StkTreeWndCommandsTest, AMemoIsEditedInItsDialogAndStoredWithTheCustomBlocks)
{
    CStkBlock* block = store.Block("自選股", "自選一");
    block->m_strMemo = "舊備忘";
    tree.SelectItem(FindTreeItem(tree, "自選股/自選一"));
    std::string title, shown;
    // Run's hook answers a different dialog, so this test installs its own. The cast to a
    // reference throws if another kind of dialog opens. The old text is read before it is
    // overwritten.
    CDialog::SetModalHook([&](CDialog& d) {
        auto& memo = dynamic_cast<CInputTextsDlg&>(d);
        title = memo.GetWindowText();
        d.GetDlgItemText(IDC_INPUT_TEXTS_EDIT, shown);
        d.SetDlgItemText(IDC_INPUT_TEXTS_EDIT, "逢低買進");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    tree.SendMessage(WM_COMMAND, ID_TREE_BLOCK_MEMO, 0);
    EXPECT_EQ(title, "板塊備忘錄");
    EXPECT_EQ(shown, "舊備忘");
    EXPECT_EQ(block->m_strMemo, "逢低買進");
    std::string file;
    // The memo must be in the file as soon as the command returns, in CP950 like the category
    // file.
    ASSERT_TRUE(ReadWholeFile(store.Store().GetBlockFolder() + "Custom.BLK", file));
    EXPECT_NE(file.find(Utf8ToCp950("逢低買進")), std::string::npos);
}

TEST_F(StkTreeWndCommandsTest, AutomaticBlocksAreQueuedForScreeningUnlessItIsBusy)
{
    CScriptedUpdater updater;
    // Installed under the base type, which is the type the program looks it up by.
    const CInstalledFor<CAutoBlockUpdater> installed(&updater);
    CStkBlock* mine = store.Block("自選股", "自選一");
    CStkBlock* chips = store.Block("觀察", "半導體");
    CStkBlock* noCondition = store.Block("觀察", "傳產");
    // All three blocks are flagged, but 傳產 has no condition, so it must not appear in any queue
    // below.
    updater.automatic = {mine, chips, noCondition};
    updater.withCondition = {mine, chips};
    struct Case {
        UINT command;
        bool busy;
        std::vector<std::string> queued;
        int starts;
    };
    // The single update takes only the selected block. The update of all takes 自選一 and then 半導體,
    // and starts once for both. While busy, nothing is queued or started.
    const Case cases[] = {
        {ID_TREE_UPDATE_AUTO, false, {"自選一"}, 1},
        {ID_TREE_UPDATE_AUTO, true, {}, 0},
        {ID_TREE_UPDATE_ALL_AUTO, false, {"自選一", "半導體"}, 1},
        {ID_TREE_UPDATE_ALL_AUTO, true, {}, 0},
    };
    tree.SelectItem(FindTreeItem(tree, "自選股/自選一"));
    for (const Case& c : cases) {
        // The updater is shared by all cases, so its records are reset each time and the counts
        // stay per command.
        updater.busy = c.busy;
        updater.queued.clear();
        updater.starts = 0;
        tree.SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(updater.queued, c.queued) << c.command << " busy " << c.busy;
        EXPECT_EQ(updater.starts, c.starts) << c.command << " busy " << c.busy;
    }
    // The blocks are still flagged as automatic, but none has a condition any more.
    updater.withCondition.clear();
    updater.busy = false;
    tree.SendMessage(WM_COMMAND, ID_TREE_UPDATE_ALL_AUTO, 0);
    EXPECT_EQ(updater.starts, 0);  // nothing to update: screening is not shown

    // "更新該自動板塊" follows the block's flags, "更新所有自動板塊" only the updater.
    for (const bool automatic : {true, false}) {
        // The conditions are still cleared here, so the enabled entry shows that the menu goes by
        // the flags and not by whether a condition exists.
        updater.automatic = automatic ? std::set<const CStkBlock*>{mine} : std::set<const CStkBlock*>{};
        CMenu menu;
        CMenu* popup = tree.PrepareItemMenu(menu, FindTreeItem(tree, "自選股/自選一"));
        EXPECT_EQ((popup->GetMenuState(ID_TREE_UPDATE_AUTO, MF_BYCOMMAND) & MF_GRAYED) == 0, automatic);
        EXPECT_EQ(popup->GetMenuState(ID_TREE_UPDATE_ALL_AUTO, MF_BYCOMMAND) & MF_GRAYED, 0u);
    }
}

TEST_F(StkTreeWndCommandsTest, AKeptCustomIndexShowsTheFirstBlockAfterTheMarkets)
{
    CScriptedIndexEditor editor;
    CShownBlock list;
    const char* path = "板塊指數/板塊指數";
    // Read before any editor is installed, when the entry must be grey. The second reading uses a
    // fresh menu, because the state is set when the menu is prepared.
    CMenu greyMenu;
    EXPECT_NE(tree.PrepareItemMenu(greyMenu, FindTreeItem(tree, path))->GetMenuState(ID_TREE_NEW_CUSTOM_INDEX, MF_BYCOMMAND) &
                  MF_GRAYED,
              0u);
    const CInstalledFor<CCustomIndexEditor> installed(&editor);
    CMenu menu;
    EXPECT_EQ(tree.PrepareItemMenu(menu, FindTreeItem(tree, path))->GetMenuState(ID_TREE_NEW_CUSTOM_INDEX, MF_BYCOMMAND) &
                  MF_GRAYED,
              0u);
    tree.SelectItem(FindTreeItem(tree, path));
    // Selecting an item may already have reached the list, so both pointers are reset and whatever
    // is found later comes from the command.
    list.m_pType = nullptr;
    list.m_pBlock = nullptr;
    tree.SendMessage(WM_COMMAND, ID_TREE_NEW_CUSTOM_INDEX, 0);
    EXPECT_EQ(editor.runs, 1);
    EXPECT_EQ(list.m_pBlock, nullptr);  // cancelled
    editor.keep = true;
    tree.SendMessage(WM_COMMAND, ID_TREE_NEW_CUSTOM_INDEX, 0);
    // Fatal on null, because the next lines use the pointer.
    ASSERT_NE(list.m_pType, nullptr);
    EXPECT_EQ(list.m_pType->GetName(), "板塊指數");  // where the new index is listed
    EXPECT_EQ(list.m_pBlock, list.m_pType->GetBlock(0));
}

}  // namespace
