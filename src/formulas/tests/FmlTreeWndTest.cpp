// The formula tree over a fixture library of the four kinds, offscreen: item texts and pictures,
// the view modes, tree types and show masks, expansion, look-ups, selection notices, the colours
// drawn, and a demonstration of the workspace tree beside a picker tree.
#include "formulas/FmlTreeWnd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FormulaLibraryFixture.h"
#include "formulas/FormulaMessages.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "widgets/tests/WidgetTestSupport.h"

using namespace fmltest;

namespace {

// Buttons and lines are part of the style, and the selection stays visible in a tree without the
// focus.
constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_SHOWSELALWAYS;

// Gives each test a fresh library and a visible host window. The trees are locals of the tests, so
// they are gone before the destructor destroys their host.
class FmlTreeWndTest : public ::testing::Test {
protected:
    FmlTreeWndTest()
    {
        // Wide enough for two trees side by side: one at left 0 covers 0 to 300, one at left 320
        // covers 320 to 620.
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
    }
    ~FmlTreeWndTest() override { m_host.DestroyWindow(); }

    // A tree of the type in the host, at the left or beside it.
    std::unique_ptr<CFmlTreeWnd> MakeTree(WORD type, int left = 0, WORD mask = 0)
    {
        auto tree = std::make_unique<CFmlTreeWnd>();
        EXPECT_TRUE(tree->Create(kTreeStyle, CRect(left, 0, left + 300, 460), &m_host, 1589));
        // A mask of 0 means the type's own mask stays in force. Another mask is set before
        // InitTree, which fills the tree. Note the order of the arguments: a second argument of
        // 320 is the left edge, not a mask.
        if (mask != 0)
            tree->SetShowMask(mask);
        tree->InitTree(type);
        return tree;
    }

    // Compares the full item text. A null parent searches the top level, and a text that is not
    // there gives null.
    static HTREEITEM Child(const CFmlTreeWnd& tree, HTREEITEM parent, const std::string& text)
    {
        for (HTREEITEM h = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); h; h = tree.GetNextSiblingItem(h))
            if (tree.GetItemText(h) == text)
                return h;
        return nullptr;
    }
    static std::vector<std::string> Children(const CFmlTreeWnd& tree, HTREEITEM parent)
    {
        std::vector<std::string> texts;
        for (HTREEITEM h = tree.GetChildItem(parent); h; h = tree.GetNextSiblingItem(h))
            texts.push_back(tree.GetItemText(h));
        return texts;
    }
    // The indicators' part: "group/item" lines, or the items alone without groups.
    static std::vector<std::string> IndicatorOutline(const CFmlTreeWnd& tree)
    {
        // An item without children gives its own name, an item with children one line for each
        // child. So "均線" holding MA gives "均線/MA", and a flat mode gives just "MA". The heading is
        // kept whole because those of the time mode contain spaces; formula texts are cut at the
        // first space.
        std::vector<std::string> lines;
        const HTREEITEM hType = Child(tree, tree.GetRootItem(), "技術指標");
        for (HTREEITEM h = tree.GetChildItem(hType); h; h = tree.GetNextSiblingItem(h)) {
            const std::string text = tree.GetItemText(h);
            if (tree.GetChildItem(h) == nullptr)
                lines.push_back(text.substr(0, text.find(' ')));
            for (HTREEITEM c = tree.GetChildItem(h); c; c = tree.GetNextSiblingItem(c))
                lines.push_back(text + "/" + tree.GetItemText(c).substr(0, tree.GetItemText(c).find(' ')));
        }
        return lines;
    }
    // The state is masked again because only the expansion bit matters here.
    static bool Expanded(const CFmlTreeWnd& tree, HTREEITEM h) { return (tree.GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }

    CFormulaLibraryFixture m_fixture;
    CWnd m_host;
};

}  // namespace

TEST_F(FmlTreeWndTest, FormulaItemsShowTheirProtectionAndKind)
{
    // P1 to P4 vary the protection flags. With both marks, P3 has the picture of P1, 2, and not
    // the 3 of P2. P4 differs from P3 in the first flag alone and loses the mark in its text, but
    // keeps the picture. The last three show that the other kinds have pictures of their own.
    struct {
        tagFORMULA_SPEC spec;
        const char* text;
        int image;
    } const cases[] = {
        {{FML_INDICATOR, "P1", "", false, false, false, true, false}, "P1  P1說明( 加密)", 2},
        {{FML_INDICATOR, "P2", "", false, false, false, false, true, true}, "P2  P2說明( 完全)", 3},
        {{FML_INDICATOR, "P3", "", false, false, false, true, true}, "P3  P3說明( 加密 完全)", 2},
        {{FML_INDICATOR, "P4", "", true, false, false, true, true}, "P4  P4說明", 2},
        {{FML_EXPLORATION, "P5", "", false}, "P5  P5說明", 4},
        {{FML_TRADESYSTEM, "P6", "", false}, "P6  P6說明", 5},
        {{FML_CANDLESFORM, "P7", "", false}, "P7  P7說明", 6},
    };
    for (const auto& c : cases)
        m_fixture.Add(c.spec);
    // Created after the formulas were added, since the tree is filled from the library at this
    // point.
    const auto tree = MakeTree(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const HTREEITEM h = tree->FindFormulaItem(m_fixture.Formula(c.spec.name, c.spec.kind));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(tree->GetItemText(h), c.text);
        // Starting at -1, a value that GetItemImage leaves untouched cannot pass for a picture.
        int image = -1, selected = -1;
        tree->GetItemImage(h, image, selected);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(selected, c.image);
    }
}

TEST_F(FmlTreeWndTest, EachViewModeShowsItsFormulas)
{
    const auto tree = MakeTree(2);
    // KDJ is in each of the five lists, MA is missing from modes 2 and 3, and PWD from mode 3.
    // Mode 4 has headings by date although IsGrouped() is false for it; the leading space puts the
    // heading of earlier imports ahead of the quoted dates.
    struct {
        int mode;
        const char* root;
        bool grouped;
        std::vector<std::string> indicators;
    } const cases[] = {
        {0, "指標系統(公式組)", true, {"其它/KDJ", "均線/MA", "趨勢/MACD", "趨勢/PWD"}},
        {1, "指標系統(全部)", false, {"KDJ", "MA", "MACD", "PWD"}},
        {2, "指標系統(自編)", false, {"KDJ", "PWD"}},
        {3, "指標系統(常用)", false, {"KDJ"}},
        {4, "指標系統(時間)", false,
         {" 以前匯入/MACD", "\"2024/01/02修改或匯入\"/MA", "\"2024/01/05修改或匯入\"/KDJ", "\"2024/01/05修改或匯入\"/PWD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // One tree goes through all modes, so each change has to clear away what the mode before
        // it had filled in.
        tree->SetViewMode(c.mode);
        EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), c.root);
        EXPECT_EQ(tree->IsGrouped(), c.grouped);
        EXPECT_EQ(IndicatorOutline(*tree), c.indicators);
    }
}

TEST_F(FmlTreeWndTest, TreeTypesChooseWhatIsShown)
{
    struct {
        WORD type;
        WORD mask;
    } const masks[] = {{1, 95}, {4, 127}, {8, 47}, {16, 7}, {32, 1}, {64, 1}, {128, 1}, {1024, 1}, {2048, 1},
                       {256, 15}, {512, 22}, {4096, 3}, {8192, 11}, {2, 31}};
    for (const auto& m : masks) {
        // No window is created here: the type alone settles the mask.
        CFmlTreeWnd tree;
        tree.SetTreeType(m.type);
        EXPECT_EQ(tree.GetShowMask(), m.mask) << m.type;
    }

    // The mask of this type is 22, which is 2 + 4 + 16: three bits, and three parts under the
    // root.
    const auto alerts = MakeTree(512);
    EXPECT_EQ(Children(*alerts, alerts->GetRootItem()), (std::vector<std::string>{"條件選股", "交易系統", "組合條件"}));
    // KDJ and PWD, the two formulas that view mode 2 lists, do not appear in a tree of this type.
    const auto coded = MakeTree(2048, 320);
    EXPECT_EQ(IndicatorOutline(*coded), (std::vector<std::string>{"均線/MA", "趨勢/MACD"}));
}

TEST_F(FmlTreeWndTest, TwoPatternsOfOneNameShareTheLatersItem)
{
    // The store has a second pattern named "型態A" at index 2. The tree shows that name once, and
    // the item answers with the later pattern.
    const auto tree = MakeTree(1);
    const HTREEITEM hRoot = Child(*tree, tree->GetRootItem(), "模式匹配");
    EXPECT_EQ(Children(*tree, hRoot), (std::vector<std::string>{"型態A", "型態B"}));
    tree->SelectItem(tree->FindPatternItem("型態A"));
    EXPECT_EQ(tree->GetSelPattern(), m_fixture.Patterns().GetAt(2));
    EXPECT_EQ(Children(*tree, Child(*tree, tree->GetRootItem(), "組合條件")),
              (std::vector<std::string>{"乙組合", "甲組合"}));
}

TEST_F(FmlTreeWndTest, APatternReplacedByOneOfTheSameNameTakesOverItsItem)
{
    const auto tree = MakeTree(1);
    const HTREEITEM hRoot = Child(*tree, tree->GetRootItem(), "模式匹配");
    const HTREEITEM hOld = tree->FindPatternItem("型態B");
    ASSERT_NE(hOld, nullptr);
    ASSERT_EQ(m_fixture.Patterns().GetAt(1)->m_strName, "型態B");
    m_fixture.Patterns().Remove(m_fixture.Patterns().GetAt(1).get());  // the tree's handle expires
    // The replacement is never put into the store. This local pointer keeps it alive while the
    // tree refers to it.
    auto replacement = std::make_shared<CPattern>();
    replacement->m_strName = "型態B";
    // The item is found by its name, so the old one is used again and the list does not grow.
    // Selecting it must then give the new pattern and not the removed one.
    EXPECT_EQ(tree->FindOrInsertItem(replacement), hOld);
    EXPECT_EQ(Children(*tree, hRoot), (std::vector<std::string>{"型態A", "型態B"}));
    tree->SelectItem(hOld);
    EXPECT_EQ(tree->GetSelPattern(), replacement);
}

TEST_F(FmlTreeWndTest, WhatIsExpandedAfterFilling)
{
    const auto oneType = MakeTree(1, 0, 4);  // the manager's tree showing the trading systems only
    const HTREEITEM hRoot = oneType->GetRootItem();
    EXPECT_TRUE(Expanded(*oneType, hRoot));
    EXPECT_TRUE(Expanded(*oneType, Child(*oneType, hRoot, "交易系統")));
    EXPECT_FALSE(Expanded(*oneType, Child(*oneType, hRoot, "模式匹配")));
    EXPECT_FALSE(Expanded(*oneType, Child(*oneType, Child(*oneType, hRoot, "交易系統"), "交易")));

    // A tree that shows only the indicators opens them at once. The picker has many parts and
    // leaves the indicators closed, but opens the combined conditions.
    const auto indicators = MakeTree(32, 320);
    EXPECT_TRUE(Expanded(*indicators, Child(*indicators, indicators->GetRootItem(), "技術指標")));
    const auto picker = MakeTree(4);
    EXPECT_FALSE(Expanded(*picker, Child(*picker, picker->GetRootItem(), "技術指標")));
    EXPECT_TRUE(Expanded(*picker, Child(*picker, picker->GetRootItem(), "組合條件")));
}

TEST_F(FmlTreeWndTest, FindFormulaItemInEveryViewMode)
{
    const auto tree = MakeTree(2);
    CFormula* ma = m_fixture.Formula("MA");
    CFormula* kdj = m_fixture.Formula("KDJ");
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        tree->SetViewMode(mode);
        // Looked up anew in each mode, because changing the mode fills the tree again and earlier
        // item handles no longer count.
        const HTREEITEM h = tree->FindFormulaItem(kdj);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(tree->GetItemFormula(h), kdj);
        EXPECT_EQ(tree->FindFormulaItem(ma) != nullptr, mode != 2 && mode != 3);  // a system formula, not hot
        // The second argument alternates between 0 and 1 over the modes; the selection succeeds
        // with both.
        EXPECT_EQ(tree->SelectFormula(kdj, mode % 2), 1);
        EXPECT_EQ(tree->GetSelFormula(), kdj);
    }
    const auto indicators = MakeTree(32, 320);
    // This type's mask covers the indicators alone, so an exploration formula has no item and the
    // look-up gives null.
    EXPECT_EQ(indicators->FindFormulaItem(m_fixture.Formula("E1", FML_EXPLORATION)), nullptr);
}

TEST_F(FmlTreeWndTest, EachSelectionIsClassifiedAndToldOnce)
{
    // Declared before the tree, so the window that receives the notices outlives the tree that
    // sends them.
    wtest::CRecordingWnd notified(WM_FMLTREE_NOTIFY);
    const auto tree = MakeTree(4);
    tree->SetNotifyWnd(notified.GetSafeHwnd());
    const HTREEITEM hRoot = tree->GetRootItem();
    const HTREEITEM hIndicators = Child(*tree, hRoot, "技術指標");
    const HTREEITEM hCombined = Child(*tree, hRoot, "組合條件");
    const HTREEITEM hPatterns = Child(*tree, hRoot, "模式匹配");
    // One item for each kind of row. The type is -1 for the root, 0 and 2 for the indicators and
    // trading systems, 4 for combined conditions, 5 for fundamentals and 6 for patterns. A heading
    // has the same type as the items below it.
    struct {
        HTREEITEM item;
        int kind;
        int type;
    } const cases[] = {
        {hRoot, FML_ITEM_ROOT, -1},
        {Child(*tree, hRoot, "交易系統"), FML_ITEM_TYPE, 2},
        {Child(*tree, hIndicators, "均線"), FML_ITEM_GROUP, 0},
        {tree->FindFormulaItem(m_fixture.Formula("MA")), FML_ITEM_FORMULA, 0},
        {hCombined, FML_ITEM_COMBINED_ROOT, 4},
        {tree->FindCombinedItem("甲組合"), FML_ITEM_COMBINED, 4},
        {hPatterns, FML_ITEM_PATTERN_ROOT, 6},
        {tree->FindPatternItem("型態B"), FML_ITEM_PATTERN, 6},
        {Child(*tree, hRoot, "基本面條件"), FML_ITEM_FUNDAMENTALS, 5},
    };
    // Before the first selection the previous kind is "other"; after that each round expects the
    // kind of the round before.
    int previous = FML_ITEM_OTHER;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(c.item, nullptr);
        const size_t before = notified.received.size();
        tree->SelectItem(c.item);
        // Exactly one more notice, and without running a message loop, so it has arrived by the
        // time SelectItem returns.
        EXPECT_EQ(notified.received.size(), before + 1);
        EXPECT_EQ(tree->GetSelKind(), c.kind);
        EXPECT_EQ(tree->GetPrevSelKind(), previous);
        EXPECT_EQ(tree->GetSelType(), c.type);
        // Each of these three getters answers for its own kind of item only and gives null for the
        // rest.
        EXPECT_EQ(tree->GetSelFormula() != nullptr, c.kind == FML_ITEM_FORMULA);
        EXPECT_EQ(tree->GetSelCombined() != nullptr, c.kind == FML_ITEM_COMBINED);
        EXPECT_EQ(tree->GetSelPattern() != nullptr, c.kind == FML_ITEM_PATTERN);
        previous = c.kind;
    }
    tree->SetViewMode(FML_VIEW_TIME);
    // The space at the start belongs to the heading's text, and Child compares the text exactly.
    tree->SelectItem(Child(*tree, Child(*tree, tree->GetRootItem(), "技術指標"), " 以前匯入"));
    EXPECT_EQ(tree->GetSelKind(), FML_ITEM_TIME_GROUP);
    EXPECT_EQ(tree->GetSelType(), 0);

    // What the stores remove is gone from the tree's answers, not left dangling.
    tree->SetViewMode(FML_VIEW_GROUPS);
    tree->SelectItem(tree->FindCombinedItem("甲組合"));
    ASSERT_NE(tree->GetSelCombined(), nullptr);
    // The removed condition's item is still the selected one. The tree has to notice that its
    // object is gone, both when asked for the selection and when searching by name.
    m_fixture.Conditions().Remove(tree->GetSelCombined().get());
    EXPECT_EQ(tree->GetSelCombined(), nullptr);
    EXPECT_EQ(tree->FindCombinedItem("甲組合"), nullptr);
    tree->SelectItem(tree->FindFormulaItem(m_fixture.Formula("KDJ")));
    CFormula* kdj = tree->GetSelFormula();
    ASSERT_NE(kdj, nullptr);
    m_fixture.Library().RemoveFormula(kdj, FML_INDICATOR);
    EXPECT_EQ(tree->GetSelFormula(), nullptr);
    // RemoveFormula hands the formula back without deleting it, so the test does so, after the
    // last question to the tree.
    delete kdj;
}

TEST_F(FmlTreeWndTest, TextColoursByLevelAndTheBackgroundOfChangedFormulas)
{
    const auto tree = MakeTree(2);
    tree->SetViewMode(FML_VIEW_GROUPS);
    const HTREEITEM hIndicators = Child(*tree, tree->GetRootItem(), "技術指標");
    // Rows inside closed parents are not drawn and have no place to measure, so the type and its
    // groups are opened before the picture is taken.
    tree->Expand(hIndicators, TVE_EXPAND);
    for (HTREEITEM h = tree->GetChildItem(hIndicators); h; h = tree->GetNextSiblingItem(h))
        tree->Expand(h, TVE_EXPAND);
    const wtest::CPicture picture(*tree, wtest::CPicture::Painted{});
    picture.Keep("formula-tree-colours");
    // TRUE limits the rectangle to the item's text, which keeps the colours of the pictures beside
    // it out of the counts.
    const auto rowOf = [&](HTREEITEM h) {
        CRect rect;
        tree->GetItemRect(h, &rect, TRUE);
        return rect;
    };
    // Accepts a difference below 40 in each channel, so pixels blended at the edges of letters
    // count as text too.
    const auto near = [](COLORREF want) {
        return [want](COLORREF c) {
            return std::abs(GetRValue(c) - GetRValue(want)) < 40 && std::abs(GetGValue(c) - GetGValue(want)) < 40
                && std::abs(GetBValue(c) - GetBValue(want)) < 40;
        };
    };
    // Types and groups share one colour. KDJ is both one of the user's formulas and a hot one, and
    // it is drawn in the red of the hot ones, not in blue.
    struct {
        const char* name;
        HTREEITEM item;
        COLORREF text;
    } const cases[] = {
        {"root", tree->GetRootItem(), RGB(165, 42, 0)},
        {"type", hIndicators, RGB(0, 64, 128)},
        {"group", Child(*tree, hIndicators, "均線"), RGB(0, 64, 128)},
        {"hot", tree->FindFormulaItem(m_fixture.Formula("KDJ")), RGB(255, 0, 0)},
        {"user", tree->FindFormulaItem(m_fixture.Formula("PWD")), RGB(0, 0, 255)},
    };
    for (const auto& c : cases)
        EXPECT_GT(picture.CountIf(near(c.text), rowOf(c.item)), 10) << c.name;
    const COLORREF changed = RGB(224, 255, 255);
    // The background is compared exactly, without the tolerance used for text.
    const auto isChanged = [&](COLORREF c) { return c == changed; };
    EXPECT_GT(picture.CountIf(isChanged, rowOf(tree->FindFormulaItem(m_fixture.Formula("PWD")))), 50);
    EXPECT_GT(picture.CountIf(isChanged, rowOf(Child(*tree, hIndicators, "趨勢"))), 50);  // holds PWD
    // MA is neither changed nor the user's own, so its row must show no changed background and no
    // blue at all.
    EXPECT_EQ(picture.CountIf(isChanged, rowOf(tree->FindFormulaItem(m_fixture.Formula("MA")))), 0);
    EXPECT_EQ(picture.CountIf(near(RGB(0, 0, 255)), rowOf(tree->FindFormulaItem(m_fixture.Formula("MA")))), 0);
}

TEST_F(FmlTreeWndTest, ADemonstrationShowsTheWorkspaceTreeBesideAPickerTree)
{
    const auto workspace = MakeTree(1);
    // The pointer is static and does not own the tree, so it is set back to null at the end,
    // before the workspace tree is destroyed.
    CFmlTreeWnd::SetMainTree(workspace.get());
    const auto picker = MakeTree(4, 320);
    picker->SelectFormula(m_fixture.Formula("MACD"), 0);
    EXPECT_EQ(CFmlTreeWnd::GetMainTree(), workspace.get());
    // A change made through the picker refreshes the workspace tree too.
    m_fixture.Add({FML_INDICATOR, "NEW", "均線", false});
    // Only the picker is told to reload. The workspace tree learns of it as the registered main
    // tree, so NEW can be found there without a call of its own.
    picker->Reload();
    EXPECT_NE(workspace->FindFormulaItem(m_fixture.Formula("NEW")), nullptr);

    // Has the host paint now, before the pictures of the two trees are taken.
    m_host.UpdateWindow();
    const wtest::CPicture left(*workspace, wtest::CPicture::Painted{});
    const wtest::CPicture right(*picker, wtest::CPicture::Painted{});
    left.Keep("formula-tree-workspace");
    right.Keep("formula-tree-picker");
    // Both pictures go through the same two counts, each for an exact colour and more than 20
    // pixels.
    for (const wtest::CPicture* shown : {&left, &right}) {
        // The root's tree picture and the types' drawers are drawn beside their texts.
        EXPECT_GT(shown->CountIf([](COLORREF c) { return c == RGB(0x20, 0xA0, 0x40); }), 20);
        EXPECT_GT(shown->CountIf([](COLORREF c) { return c == RGB(0xF0, 0x80, 0x20); }), 20);
    }
    CFmlTreeWnd::SetMainTree(nullptr);
}
