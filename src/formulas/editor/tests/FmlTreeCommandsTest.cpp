// The formula tree's commands offscreen over the small program library in a temporary
// installation, with the program's own dialogs installed; commands are sent as WM_COMMAND and
// keys as WM_KEYDOWN, the dialogs they open are answered by the modal hook and the questions
// by the recording sink.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "analysis/stats/PatternTree.h"
#include "formulas/FmlManageDlg.h"
#include "formulas/FmlModifyDlg.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaTree.h"
#include "formulas/editor/FormulaTreeDialogs.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "foundation/FileTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "screening/ConditionTree.h"
#include "res/FormulaDialogRes.h"
#include "res/SettingsDialogRes.h"
#include "res/StatsDialogRes.h"

namespace fs = std::filesystem;
using dlgtest::Click;

namespace {

// Command sends these as WM_COMMAND ids, and the context menu test looks up menu items by the same
// numbers.
constexpr UINT ID_NEW = 34011;
constexpr UINT ID_REMOVE = 34013;
constexpr UINT ID_RENAME = 1059;
constexpr UINT ID_MODIFY = 1631;
constexpr UINT ID_HOT = 34008;
constexpr UINT ID_MOVE = 33243;
constexpr UINT ID_EXPORT = 32938;

// Gives the texts of the message boxes in the order they were asked, leaving out the other kinds
// of recorded calls. The sink collects across steps, so a test clears it before the step whose
// messages it checks.
std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.text);
    return texts;
}

// Each test has its own temporary installation. m_dir is declared before the two paths built from
// it, and the library's folders are pointed there, so what the commands save can be read back from
// disk without touching a real library.
class FmlTreeCommandsTest : public ::testing::Test {
protected:
    FmlTreeCommandsTest()
    {
        fs::create_directories(m_system);
        fs::create_directories(m_user);
        m_library.Library().SetFolders(m_system.string() + "/", m_user.string() + "/");
        GetRecordingUiSink().Clear();
        // The callback captures this, so the destructor removes the dialogs again before the
        // fixture is gone.
        InstallFormulaTreeDialogs([this] { ++m_broadcasts; });
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 500), nullptr, 0);
    }
    ~FmlTreeCommandsTest() override
    {
        RemoveFormulaTreeDialogs();
        // The sink is shared by all tests of the program; an answer left at IDYES would silently
        // confirm questions in a later one.
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        m_host.DestroyWindow();
    }

    // A manager tree (type 1) or a formula manager's tree (type 2).
    CFmlTreeWnd& Tree(WORD type = 1)
    {
        // Each call replaces the tree, so references and item handles from an earlier call are no
        // longer valid. A test that wants another type or a fresh view calls this again and looks
        // its items up anew.
        m_tree = std::make_unique<CFmlTreeWnd>();
        m_tree->Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS, CRect(0, 0, 300, 500), &m_host, 1589);
        m_tree->InitTree(type);
        return *m_tree;
    }

    // The first item, depth first, whose text starts with text (under hUnder when given).
    HTREEITEM Item(const std::string& text, HTREEITEM hUnder = nullptr)
    {
        // The lambda calls itself, which is why it is held in a std::function. An item is tested
        // before its children, and its children before its next sibling, so the match returned is
        // the topmost one in display order.
        std::function<HTREEITEM(HTREEITEM)> walk = [&](HTREEITEM h) -> HTREEITEM {
            for (; h != nullptr; h = m_tree->GetNextSiblingItem(h)) {
                // rfind with position 0 matches only at the start of the text. Formula items show
                // more than the name, so "KDJ" finds its item without the description being
                // spelled out.
                if (m_tree->GetItemText(h).rfind(text, 0) == 0)
                    return h;
                if (HTREEITEM found = walk(m_tree->GetChildItem(h)))
                    return found;
            }
            return nullptr;
        };
        // With hUnder the walk starts at its first child, so hUnder itself is never the result.
        return walk(hUnder != nullptr ? m_tree->GetChildItem(hUnder) : m_tree->GetRootItem());
    }

    void Command(UINT id, const std::function<void(CDialog&)>& modal = {})
    {
        // A modal dialog opens and closes inside SendMessage, so the hook that answers it has to
        // be set before the command. It is cleared afterwards, so that a dialog opened by a later
        // step is not answered by this handler.
        CDialog::SetModalHook(modal);
        m_tree->SendMessage(WM_COMMAND, id, 0);
        CDialog::SetModalHook({});
    }

    // The formulas of the kind stored in UserFml.fal (name → group).
    std::map<std::string, std::string> StoredUser(int kind = FML_INDICATOR)
    {
        // The file is read into a separate library, so the result shows what was really written
        // and not what the program holds in memory. A kind the file does not have gives an empty
        // map.
        CFormulaTree stored;
        stored.LoadFile((m_user / kFileUserFormula).string(), FALSE, FALSE);
        std::map<std::string, std::string> names;
        const CFormulaType* type = stored.GetType(kind);
        for (int i = 0; type != nullptr && i < type->GetSize(); ++i)
            names[type->GetFormula(i)->m_strName] = type->GetFormula(i)->m_strGroup;
        return names;
    }

    dlgtest::CTempDir m_dir;
    fs::path m_system = fs::path(m_dir.Path()) / "System";
    fs::path m_user = fs::path(m_dir.Path()) / "User";
    fmltest::CFormulaLibraryFixture m_library;
    CWnd m_host;
    std::unique_ptr<CFmlTreeWnd> m_tree;
    int m_broadcasts = 0;
};

}  // namespace

TEST_F(FmlTreeCommandsTest, CreateUnderAGroupAndRemoveWithTheQuestion)
{
    CFmlTreeWnd& tree = Tree();
    // The selected item decides where the new formula goes: with a group selected it is created in
    // that group, and the checks below expect the group in memory, in the file and in the tree.
    tree.SelectItem(Item("趨勢"));
    Command(ID_NEW, [](CDialog& d) {
        d.SetDlgItemText(IDC_EDIT_NAME, "NEWF");
        d.SetDlgItemText(IDC_EDIT_SOURCE, "X:C;");
        Click(d, IDOK);
    });
    CFormula* added = m_library.Formula("NEWF");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_strGroup, "趨勢");
    EXPECT_EQ(StoredUser()["NEWF"], "趨勢");
    const HTREEITEM hNew = tree.FindFormulaItem(added);
    ASSERT_NE(hNew, nullptr);
    EXPECT_EQ(tree.GetItemText(tree.GetParentItem(hNew)), "趨勢");

    // Cancel in the editor adds nothing.
    Command(ID_NEW, [](CDialog& d) { Click(d, IDCANCEL); });
    // The five are the four indicators of the fixture (KDJ, MA, MACD, PWD) and NEWF; a sixth would
    // mean that the cancelled editor still added one.
    EXPECT_EQ(m_library.Library().GetType(FML_INDICATOR)->GetSize(), 5);

    tree.SelectItem(hNew);
    // IDNO comes first because the formula must survive that round to be removed in the next. The
    // selection is not renewed, so it also has to stay on the item after a refusal.
    for (int answer : {IDNO, IDYES}) {
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        Command(ID_REMOVE);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "是否確認移除公式[NEWF]?");
        EXPECT_EQ(m_library.Formula("NEWF") != nullptr, answer == IDNO);
        EXPECT_EQ(StoredUser().count("NEWF"), answer == IDNO ? 1u : 0u);
    }
    EXPECT_EQ(tree.FindFormulaItem(added), nullptr);

    // The Delete key on a group removes the group's formulas.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    tree.SelectItem(Item("趨勢"));
    // The key goes to the tree window itself and not through WM_COMMAND, which covers the
    // keyboard's way to the same removal.
    tree.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(m_library.Formula("MACD"), nullptr);
    EXPECT_EQ(m_library.Formula("PWD"), nullptr);
    EXPECT_EQ(Item("趨勢"), nullptr);
    EXPECT_EQ(StoredUser().count("PWD"), 0u);
    // KDJ belongs to another group, so it shows that the removal stops at the selected one.
    EXPECT_NE(m_library.Formula("KDJ"), nullptr);
}

TEST_F(FmlTreeCommandsTest, ANewGroupIsShownAndListedButNotSaved)
{
    CFmlTreeWnd& tree = Tree();
    const HTREEITEM hType = Item("技術指標");
    // The rounds build on each other in one tree: the first adds a group, the second must not list
    // an existing one twice, and the third must add nothing.
    for (const char* name : {"新組A", "趨勢", ""}) {  // a new name, one in use, none
        SCOPED_TRACE(name);
        tree.SelectItem(hType);
        Command(ID_NEW, [&](CDialog& d) {
            EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_PROMPT), "在 [技術指標] 下新建公式組:");
            EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_TEXT), "新組");
            d.SetDlgItemText(IDC_INPUT_TEXT, name);
            Click(d, IDOK);
        });
    }
    int groups = 0;
    // Counts the children of the type that have one of the three texts. A second item for either
    // name, or an item with an empty text, would raise the sum above 2.
    for (HTREEITEM h = tree.GetChildItem(hType); h != nullptr; h = tree.GetNextSiblingItem(h))
        groups += tree.GetItemText(h) == "新組A" || tree.GetItemText(h) == "趨勢" || tree.GetItemText(h).empty() ? 1 : 0;
    EXPECT_EQ(groups, 2);  // 新組A once, 趨勢 once, no empty group
    const auto& list = m_library.Library().GetType(FML_INDICATOR)->m_aGroups;
    EXPECT_EQ(std::count(list.begin(), list.end(), "新組A"), 1);
    // The new group lives only in the group list of its type. As no formula uses it, nothing is
    // written and the user file does not come into being.
    EXPECT_FALSE(fs::exists(m_user / kFileUserFormula));
}

TEST_F(FmlTreeCommandsTest, DraggingMovesOnlyOntoAnotherGroupOfItsType)
{
    struct {
        const char* name;
        const char* target;  // item text; nullptr: the formula's own group
        int viewMode;
        bool moves;
    } cases[] = {
        {"another group of its type", "均線", FML_VIEW_GROUPS, true},
        {"its own group", "趨勢", FML_VIEW_GROUPS, false},
        {"a group of another type", "交易", FML_VIEW_GROUPS, false},
        {"a formula", "KDJ", FML_VIEW_GROUPS, false},
        {"a flat view", "技術指標", FML_VIEW_ALL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful move changes the group of PWD, so each case starts from a fresh library. It
        // hides nothing of the folders: they are set again to the same temporary ones.
        fmltest::CFormulaLibraryFixture library;
        library.Library().SetFolders(m_system.string() + "/", m_user.string() + "/");
        // With the file of an earlier case gone, its existence below tells whether this very drop
        // saved something.
        fs::remove(m_user / kFileUserFormula);
        CFmlTreeWnd& tree = Tree();
        tree.SetViewMode(c.viewMode);
        CFormula* pwd = library.Formula("PWD");
        const HTREEITEM hDragged = tree.FindFormulaItem(pwd);
        const HTREEITEM hTarget = Item(c.target);
        ASSERT_NE(hTarget, nullptr);
        // The target is tested before the drop, because a drop that succeeds makes the target the
        // formula's own group, which is then refused. Both calls must agree, so that what is
        // marked during a drag is also what is accepted.
        EXPECT_EQ(tree.IsDropTarget(hDragged, hTarget), c.moves);
        EXPECT_EQ(tree.DropOnItem(hDragged, hTarget), c.moves);
        EXPECT_EQ(pwd->m_strGroup, c.moves ? "均線" : "趨勢");
        EXPECT_EQ(fs::exists(m_user / kFileUserFormula), c.moves);
        if (c.moves) {
            EXPECT_EQ(StoredUser()["PWD"], "均線");
            // The parent is compared with the handle taken before the drop, so the group's item
            // has to survive the move.
            EXPECT_EQ(tree.GetParentItem(tree.FindFormulaItem(pwd)), hTarget);
        }
    }
}

TEST_F(FmlTreeCommandsTest, DraggingWithTheMouseMovesAFormula)
{
    CFmlTreeWnd& tree = Tree();
    CFormula* pwd = m_library.Formula("PWD");
    // GetItemRect with TRUE gives the rectangle of the text alone, so a point 4 pixels in from its
    // left edge, at half its height, lies on the label and not on the button or the lines.
    auto centre = [&](HTREEITEM h) {
        CRect rc;
        tree.GetItemRect(h, &rc, TRUE);
        return MAKELPARAM(rc.left + 4, (rc.top + rc.bottom) / 2);
    };
    // Plays a whole drag from one item to another and returns the item that was marked as the
    // target, null if none was.
    auto drag = [&](HTREEITEM hFrom, HTREEITEM hTo) {
        tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, centre(hFrom));
        tree.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, centre(hTo));  // starts the drag
        tree.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, centre(hTo));  // marks the target
        // The mark is read while the button is still down, since the release clears it, as the
        // next check demands.
        const HTREEITEM hMarked = tree.GetDropHilightItem();
        tree.SendMessage(WM_LBUTTONUP, 0, centre(hTo));
        EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
        return hMarked;
    };
    // Onto its own group: no target, nothing moves.
    const HTREEITEM hOwn = Item("趨勢");
    // An item inside a collapsed group has no rectangle, so the group is expanded before the
    // position of PWD is asked for.
    tree.Expand(hOwn, TVE_EXPAND);
    EXPECT_EQ(drag(tree.FindFormulaItem(pwd), hOwn), nullptr);
    EXPECT_EQ(pwd->m_strGroup, "趨勢");
    EXPECT_FALSE(fs::exists(m_user / kFileUserFormula));
    // Onto another group of its type: marked, moved and saved.
    const HTREEITEM hOther = Item("均線");
    EXPECT_EQ(drag(tree.FindFormulaItem(pwd), hOther), hOther);
    EXPECT_EQ(pwd->m_strGroup, "均線");
    EXPECT_EQ(tree.GetParentItem(tree.FindFormulaItem(pwd)), hOther);
    EXPECT_EQ(StoredUser()["PWD"], "均線");
}

TEST_F(FmlTreeCommandsTest, ClearingTheHotFlagRemovesTheItemOnlyInTheHotView)
{
    for (int mode : {FML_VIEW_HOT, FML_VIEW_GROUPS, FML_VIEW_ALL}) {
        SCOPED_TRACE(mode);
        CFormula* kdj = m_library.Formula("KDJ");
        // The flag is set before the tree is built, because the hot view lists only formulas that
        // have it. The command toggles, so from here it clears the flag in each mode.
        m_library.Library().SetHot(kdj, TRUE, FALSE);
        CFmlTreeWnd& tree = Tree();
        tree.SetViewMode(mode);
        tree.SelectItem(tree.FindFormulaItem(kdj));
        Command(ID_HOT);
        EXPECT_FALSE(kdj->m_bHot);
        // Compares two conditions: the item must be missing in the hot view and must still be
        // there in the other two.
        EXPECT_EQ(tree.FindFormulaItem(kdj) == nullptr, mode == FML_VIEW_HOT);
    }
}

TEST_F(FmlTreeCommandsTest, RenamingAGroupRenamesItInEveryFormulaAndTheList)
{
    // The second round renames what the first one left, so the group goes from 趨勢 to 新名 and then
    // to an empty name. An empty name is accepted here, while a new group with no name is not
    // added.
    for (const char* name : {"新名", ""}) {
        SCOPED_TRACE(name);
        CFmlTreeWnd& tree = Tree();
        // The current name is read from a member of the group, as it differs from round to round.
        const std::string old = m_library.Formula("MACD")->m_strGroup;
        tree.SelectItem(Item(old));
        Command(ID_RENAME, [&](CDialog& d) {
            EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_TEXT), old);
            d.SetDlgItemText(IDC_INPUT_TEXT, name);
            Click(d, IDOK);
        });
        EXPECT_EQ(m_library.Formula("MACD")->m_strGroup, name);
        // PWD was not selected and is checked because it shares the group with MACD: the new name
        // must reach each of the group's formulas.
        EXPECT_EQ(m_library.Formula("PWD")->m_strGroup, name);
        const auto& groups = m_library.Library().GetType(FML_INDICATOR)->m_aGroups;
        EXPECT_EQ(std::count(groups.begin(), groups.end(), old), 0);
        EXPECT_EQ(std::count(groups.begin(), groups.end(), name), 1);
        EXPECT_EQ(StoredUser()["PWD"], name);
    }
}

TEST_F(FmlTreeCommandsTest, FindNextWalksFormulaItemsAndWraps)
{
    CFmlTreeWnd& tree = Tree();
    tree.SetViewMode(FML_VIEW_ALL);
    std::vector<std::string> found;
    std::string button;
    // The whole search runs inside the handler, since the dialog stays open between clicks and the
    // tree's selection moves behind it.
    Command(33263, [&](CDialog& d) {
        // Texts hold the descriptions: "說明" matches every formula, in tree order, then wraps.
        d.SetDlgItemText(IDC_FML_SEARCH_TEXT, "說明");
        // There are seven formulas, so nine clicks give each one once and then the first two
        // again, which shows the wrap.
        for (int i = 0; i < 9; ++i) {
            Click(d, IDOK);
            // Four characters are enough to tell the formulas apart; shorter names are followed by
            // blanks, as in "MA  ".
            found.push_back(tree.GetItemText(tree.GetSelectedItem()).substr(0, 4));
        }
        button = dlgtest::Text(d, IDOK);
        // Typed in lower case, searched upper-cased; nothing matches.
        GetRecordingUiSink().Clear();
        d.SetDlgItemText(IDC_FML_SEARCH_TEXT, "zzz");
        Click(d, IDOK);
        EXPECT_EQ(Messages(), std::vector<std::string>{"未找到"});
        // The text is typed in lower case and still has to find MACD, whose item is then left
        // selected after the dialog closes.
        d.SetDlgItemText(IDC_FML_SEARCH_TEXT, "macd");
        Click(d, IDOK);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(found, (std::vector<std::string>{"KDJ ", "MA  ", "MACD", "PWD ", "E1  ", "T1  ", "K1  ", "KDJ ",
                                               "MA  "}));
    EXPECT_EQ(button, "下一個");
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()).substr(0, 4), "MACD");
}

TEST_F(FmlTreeCommandsTest, ContextMenusGreyByKindAndMode)
{
    // Each row names an item, the tree type and the view, with the ids that must be grey and those
    // that must not. The same item appears in several rows, so that only the view or the tree type
    // changes: 技術指標 allows a new group in the group view of type 1 but neither in the flat view
    // nor in type 2.
    struct {
        const char* item;
        WORD treeType;
        int viewMode;
        std::vector<UINT> greyed;
        std::vector<UINT> enabled;
    } cases[] = {
        {"技術指標", 1, FML_VIEW_GROUPS, {}, {ID_NEW, 1127, 1128}},
        {"技術指標", 1, FML_VIEW_ALL, {ID_NEW}, {1127}},
        {"技術指標", 2, FML_VIEW_GROUPS, {ID_NEW}, {1127}},
        {"趨勢", 1, FML_VIEW_GROUPS, {}, {ID_NEW, ID_REMOVE, ID_RENAME}},
        {"趨勢", 2, FML_VIEW_GROUPS, {ID_REMOVE, ID_RENAME}, {ID_NEW}},
        // KDJ: an indicator without usage notes; the screening and sort hooks are not installed.
        {"KDJ", 1, FML_VIEW_GROUPS, {32946, 32976, 33098}, {ID_NEW, ID_MODIFY, ID_REMOVE, ID_HOT, 33020, ID_MOVE}},
        {"KDJ", 1, FML_VIEW_ALL, {ID_MOVE}, {ID_HOT}},
        {"E1", 2, FML_VIEW_GROUPS, {33098, 32976}, {ID_MOVE, 32946}},
    };
    // With usage notes set, E1 has 32946 enabled, while KDJ, which has none, has it grey.
    m_library.Formula("E1", FML_EXPLORATION)->m_strUsage = "用法";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " type " + std::to_string(c.treeType) + " mode " + std::to_string(c.viewMode));
        CFmlTreeWnd& tree = Tree(c.treeType);
        tree.SetViewMode(c.viewMode);
        const HTREEITEM hItem = Item(c.item);
        ASSERT_NE(hItem, nullptr);
        tree.SelectItem(hItem);
        // The popup is reached through this menu object, so it is used only while the object
        // lives; a fresh one is loaded for each case, as the states are worked out on loading.
        CMenu menu;
        CMenu* popup = tree.LoadContextMenu(hItem, menu);
        ASSERT_NE(popup, nullptr);
        for (UINT id : c.greyed)
            EXPECT_TRUE(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) << id;
        for (UINT id : c.enabled)
            EXPECT_FALSE(popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) << id;
        // In the group view the menus of type and group items carry a check mark at 32940. The two
        // formulas are left out of this check, as their menu is another one.
        if (c.viewMode == FML_VIEW_GROUPS && std::string(c.item) != "KDJ" && std::string(c.item) != "E1")
            EXPECT_TRUE(popup->GetMenuState(32940, MF_BYCOMMAND) & MF_CHECKED);
    }
    // The hot command names what it will do.
    CFmlTreeWnd& tree = Tree();
    // The flag is written directly, without the command, and the menu is loaded again each time:
    // the text must follow the state of the formula at that moment.
    for (BOOL hot : {TRUE, FALSE}) {
        m_library.Formula("KDJ")->m_bHot = hot;
        CMenu menu;
        std::string text;
        tree.LoadContextMenu(Item("KDJ"), menu)->GetMenuString(ID_HOT, text, MF_BYCOMMAND);
        EXPECT_EQ(text, hot ? "取消常用" : "設為常用");
    }
    // Kinds without a menu: the time groups and the fundamentals.
    tree.SetViewMode(FML_VIEW_TIME);
    CMenu menu;
    // The label of this time group begins with a blank, and Item compares from the first
    // character, so the blank is part of the search text. Null means that there is no menu to
    // show.
    EXPECT_EQ(tree.LoadContextMenu(Item(" 以前匯入"), menu), nullptr);
}

TEST_F(FmlTreeCommandsTest, MovingToAGroupRefusesTheFormulasOwnGroup)
{
    CFmlTreeWnd& tree = Tree();
    CFormula* pwd = m_library.Formula("PWD");
    tree.SelectItem(tree.FindFormulaItem(pwd));
    // Counts the dialogs the command opens. It must end at 1: the refusal happens inside the same
    // dialog, which then takes the second choice.
    int opened = 0;
    Command(ID_MOVE, [&](CDialog& d) {
        ++opened;
        auto* groups = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_FML_MODIFY_GROUP));
        ASSERT_NE(groups, nullptr);
        std::string text;
        // The list opens on the formula's present group, so pressing OK at once is a move to the
        // same group and leads to the refusal below.
        groups->GetLBText(groups->GetCurSel(), text);
        EXPECT_EQ(text, "趨勢");
        GetRecordingUiSink().Clear();
        Click(d, IDOK);  // its own group: refused, the dialog stays
        EXPECT_EQ(Messages(), std::vector<std::string>{"與原來同公式組"});
        // The search starts from -1, which covers the list from its first entry.
        groups->SetCurSel(groups->FindStringExact(-1, "均線"));
        Click(d, IDOK);
    });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pwd->m_strGroup, "均線");
    EXPECT_EQ(tree.GetItemText(tree.GetParentItem(tree.FindFormulaItem(pwd))), "均線");
    EXPECT_EQ(StoredUser()["PWD"], "均線");
}

TEST_F(FmlTreeCommandsTest, ExportTakesTheLibraryOrTheShownExportableFormulas)
{
    // The count of -1 stands for a hook that was not called, which differs from the 0 of an export
    // with nothing in it, as for KDJ.
    struct tagSEEN {
        int count = -1;
        BOOL selection = FALSE;
        std::string fileName;
    } seen;
    // The installed hooks are copied and only the export one is replaced, so the other commands
    // keep their dialogs.
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    hooks.exportDialog = [&](CFormulaTree& source, const std::string& fileName, BOOL selection, int, CWnd*) {
        seen = {source.GetFormulaCount(), selection, fileName};
    };
    CFmlTreeWnd::SetHooks(hooks);
    m_library.Formula("KDJ")->m_bPersistent = 0;  // imported for this run only
    // With the type item selected, the flat and time views hand over the whole library: seven
    // formulas, no selection and no file name. The other rows hand over a selection with the
    // item's text as the file name, and there a formula that is not persistent is left out, so KDJ
    // alone gives 0.
    struct {
        const char* item;
        int viewMode;
        int count;
        BOOL selection;
        const char* fileName;
    } cases[] = {
        {"技術指標", FML_VIEW_ALL, 7, FALSE, ""},
        {"技術指標", FML_VIEW_TIME, 7, FALSE, ""},
        {"技術指標", FML_VIEW_USER, 1, TRUE, "技術指標"},  // PWD; KDJ is not persistent
        {"趨勢", FML_VIEW_GROUPS, 2, TRUE, "趨勢"},
        {"MACD", FML_VIEW_GROUPS, 1, TRUE, "MACD"},
        {"KDJ", FML_VIEW_GROUPS, 0, TRUE, "KDJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.viewMode));
        CFmlTreeWnd& tree = Tree();
        tree.SetViewMode(c.viewMode);
        tree.SelectItem(Item(c.item));
        // Back to the unset values, so that a result of the case before cannot pass for this one.
        seen = {};
        Command(ID_EXPORT);
        EXPECT_EQ(seen.count, c.count);
        EXPECT_EQ(seen.selection, c.selection);
        EXPECT_EQ(seen.fileName, c.fileName);
    }
    // The hook holds a reference to a local of this test, so it must not stay installed after the
    // test returns.
    CFmlTreeWnd::SetHooks({});
}

TEST_F(FmlTreeCommandsTest, ManagerButtonsForwardToTheTree)
{
    CFmlManageDlg manager;
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    dlgtest::RunModal(manager, [&](CDialog& d) {
        // The handler is called for every modal dialog that opens, also one opened from the
        // manager; only the manager itself is to be worked here.
        if (&d != &manager)
            return;
        CFmlTreeWnd& tree = manager.GetTree();
        EXPECT_EQ(tree.GetTreeType(), 2);
        tree.SelectItem(tree.FindFormulaItem(m_library.Formula("MACD")));
        // The button acts on the selection of the embedded tree, so the formula is selected first.
        // The question it raises is answered by the IDYES set above.
        Click(d, IDC_FML_MANAGE_REMOVE);
        EXPECT_EQ(m_library.Formula("MACD"), nullptr);
        Click(d, IDCANCEL);
    });
}

TEST_F(FmlTreeCommandsTest, PatternsAreDesignedEditedAndRemovedWithTheirFilesAndConditionsRemoved)
{
    const fs::path folder = fs::path(m_dir.Path()) / "Pattern";
    m_library.Patterns().LoadFolder(folder.string() + "/");
    // The combined condition has its file in the User folder.
    const fs::path user = fs::path(m_dir.Path()) / "User";
    fs::create_directories(user);
    m_library.Conditions().Load(user.string() + "/", {});
    CCombineCondition* combined = m_library.Conditions().Find("甲組合");
    ASSERT_NE(combined, nullptr);
    // The condition comes from the fixture; saving it here gives it a file, so that the removal
    // further down has one to delete.
    ASSERT_EQ(m_library.Conditions().SaveConditionFile(*combined), 1);
    CFmlTreeWnd& tree = Tree();
    const auto file = [&](const std::string& name) { return fs::exists(folder / (name + ".ptn")); };
    // Builds a handler that enters a name and confirms. The name is kept as a pointer, which is
    // fine for the string literals passed here.
    const auto named = [](const char* name) {
        return [name](CDialog& d) {
            d.SetDlgItemText(IDC_PATTERN_NAME, name);
            Click(d, IDOK);
        };
    };
    tree.SelectItem(Item("模式匹配"));
    Command(ID_NEW, named("頭肩頂"));
    ASSERT_NE(m_library.Patterns().FindByName("頭肩頂"), nullptr);
    EXPECT_TRUE(file("頭肩頂"));
    ASSERT_NE(tree.FindPatternItem("頭肩頂"), nullptr);

    // Edited again it may keep its name; renamed, its file follows the name.
    tree.SelectItem(tree.FindPatternItem("頭肩頂"));
    Command(ID_MODIFY, named("頭肩頂"));
    EXPECT_TRUE(file("頭肩頂"));
    // The selection is not renewed after the first edit, so the command also relies on the item
    // staying selected when its pattern is edited.
    Command(ID_MODIFY, named("頭肩底"));
    EXPECT_FALSE(file("頭肩頂"));
    EXPECT_TRUE(file("頭肩底"));
    const HTREEITEM hPattern = tree.FindPatternItem("頭肩底");
    ASSERT_NE(hPattern, nullptr);
    EXPECT_EQ(tree.GetItemText(hPattern), "頭肩底");
    // A double click on a pattern edits it too.
    CRect rect;
    tree.GetItemRect(hPattern, &rect, TRUE);
    CPoint point = rect.CenterPoint();
    tree.ClientToScreen(&point);
    // NMHDR carries no mouse position, so the real cursor is placed on the item, in screen
    // coordinates, before the notification is sent.
    SetCursorPos(point.x, point.y);
    int edits = 0;
    CDialog::SetModalHook([&](CDialog& d) {
        ++edits;
        // Cancelled, so the pattern keeps its name for the removals below.
        Click(d, IDCANCEL);
    });
    NMHDR notice{tree.GetSafeHwnd(), static_cast<UINT_PTR>(tree.GetDlgCtrlID()), NM_DBLCLK};
    // A control reports to its parent, so the notification goes to the host, from where it has to
    // get back to the tree.
    m_host.SendMessage(WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
    CDialog::SetModalHook({});
    EXPECT_EQ(edits, 1);

    // Each entry has its own test of what is still held, which asks for the object in the library
    // and for its file together. After IDNO both must be there.
    const struct {
        const char* item;
        const char* question;
        std::function<bool()> held;
    } removals[] = {
        {"頭肩底", "是否確認移除模式匹配[頭肩底]?", [&] { return m_library.Patterns().FindByName("頭肩底") != nullptr && file("頭肩底"); }},
        {"甲組合", "是否確認移除組合條件[甲組合]?", [&] {
             return m_library.Conditions().Find("甲組合") != nullptr && fs::exists(user / "甲組合.FCC");
         }},
    };
    for (const auto& r : removals) {
        SCOPED_TRACE(r.item);
        for (int answer : {IDNO, IDYES}) {
            // The item is looked up and selected again in each round, so the second one does not
            // depend on where the selection went after the refusal.
            tree.SelectItem(Item(r.item));
            GetRecordingUiSink().Clear();
            GetRecordingUiSink().SetMessageBoxAnswer(answer);
            Command(ID_REMOVE);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0], r.question);
            EXPECT_EQ(r.held(), answer == IDNO);
        }
        EXPECT_EQ(Item(r.item), nullptr);
    }
}

// Combined conditions are made and edited through the screening's dialog (the hook): a new one
// starts with one empty group and joins the condition tree with its file; an edited one's file
// follows its name. Without the hook both commands are grey.
TEST_F(FmlTreeCommandsTest, CombinedConditionsAreMadeAndEditedThroughTheHookWithTheirFiles)
{
    const fs::path user = fs::path(m_dir.Path()) / "User";
    fs::create_directories(user);
    m_library.Conditions().Load(user.string() + "/", {});
    CFmlTreeWnd& tree = Tree();
    // Tells whether the command is grey in the menu of that item. The menu is loaded anew on each
    // call, so the answer follows the hooks installed at that moment.
    const auto greyed = [&](HTREEITEM hItem, UINT id) {
        tree.SelectItem(hItem);
        CMenu menu;
        return (tree.LoadContextMenu(hItem, menu)->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    // Kept to be put back at the end, because the hook below refers to locals of this test.
    const tagFMLTREE_HOOKS saved = CFmlTreeWnd::GetHooks();
    EXPECT_TRUE(greyed(Item("組合條件"), ID_NEW));
    EXPECT_TRUE(greyed(Item("甲組合"), ID_MODIFY));
    std::string name = "乙組合";
    int groups = -1;
    tagFMLTREE_HOOKS hooks = saved;
    hooks.editCombined = [&](CCombineCondition& condition, CWnd*) {
        // The size is taken as the condition arrives, before anything is changed; for a new
        // condition it must be 1. TRUE stands for a dialog closed with OK.
        groups = condition.GetSize();
        condition.m_strName = name;
        return TRUE;
    };
    CFmlTreeWnd::SetHooks(hooks);
    EXPECT_FALSE(greyed(Item("組合條件"), ID_NEW));
    EXPECT_FALSE(greyed(Item("甲組合"), ID_MODIFY));

    tree.SelectItem(Item("組合條件"));
    Command(ID_NEW);
    EXPECT_EQ(groups, 1);
    ASSERT_NE(m_library.Conditions().Find("乙組合"), nullptr);
    EXPECT_TRUE(fs::exists(user / "乙組合.FCC"));
    ASSERT_NE(tree.FindCombinedItem("乙組合"), nullptr);

    tree.SelectItem(tree.FindCombinedItem("乙組合"));
    // The hook reads this variable when it is called, so changing it here makes the same hook
    // rename the condition. The file of 乙組合 must then be gone and one for 丙組合 exist.
    name = "丙組合";
    Command(ID_MODIFY);
    EXPECT_FALSE(fs::exists(user / "乙組合.FCC"));
    EXPECT_TRUE(fs::exists(user / "丙組合.FCC"));
    EXPECT_NE(tree.FindCombinedItem("丙組合"), nullptr);
    CFmlTreeWnd::SetHooks(saved);
}
