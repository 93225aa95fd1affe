// The formula menus: one pop-up per group in name order, one item per formula with its command.
#include <gtest/gtest.h>

#include "FormulaLibraryFixture.h"
#include "platform/ui/Menu.h"

using namespace fmltest;

TEST(FormulaTreeMenu, OnePopupPerGroupAndOneItemPerFormula)
{
    CFormulaLibraryFixture fixture;
    // The order of the groups, and of the names inside each group, is part of what is expected:
    // both are compared by position.
    struct {
        int kind;
        std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    } const cases[] = {
        {FML_INDICATOR, {{"其它", {"KDJ"}}, {"均線", {"MA"}}, {"趨勢", {"MACD", "PWD"}}}},
        {FML_TRADESYSTEM, {{"交易", {"T1"}}}},
        {FML_CANDLESFORM, {{"其它", {"K1"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        fixture.Library().BuildFormulaMenu(menu, c.kind);
        // This has to be an ASSERT: g indexes the expected groups below, and a menu with more
        // entries would run past their end. The item count further down guards the names in the
        // same way.
        ASSERT_EQ(menu.GetMenuItemCount(), static_cast<int>(c.groups.size()));
        for (int g = 0; g < menu.GetMenuItemCount(); ++g) {
            std::string group;
            menu.GetMenuString(g, group, MF_BYPOSITION);
            EXPECT_EQ(group, c.groups[static_cast<size_t>(g)].first);
            const CMenu* popup = menu.GetSubMenu(g);
            ASSERT_NE(popup, nullptr);
            const std::vector<std::string>& names = c.groups[static_cast<size_t>(g)].second;
            ASSERT_EQ(popup->GetMenuItemCount(), static_cast<int>(names.size()));
            for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
                const CFormula* f = fixture.Formula(names[static_cast<size_t>(i)].c_str(), c.kind);
                // The command is offset by 60000, so a formula with menu id 7 answers to command
                // 60007.
                EXPECT_EQ(popup->GetMenuItemID(i), static_cast<UINT>(60000 + f->m_nMenuId));
                std::string text;
                popup->GetMenuString(i, text, MF_BYPOSITION);
                // Two spaces part the name from the description.
                EXPECT_EQ(text, f->m_strName + "  " + f->m_strDescription);
            }
        }
    }
}
