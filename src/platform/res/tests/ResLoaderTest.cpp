/*
 * Checks the lookup order of strings and dialogs across the added, built-in and layer tables. The
 * fixture installs a small program module and dialog table before each of its tests and puts back
 * what was there afterwards, which the final test, run without the fixture, depends on.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/res/DialogRes.h"
#include "platform/res/LoadString.h"
#include "platform/res/ResModule.h"

namespace {

constexpr UINT IDD_ONE = 300;
constexpr int IDC_ONE = 1711;

// Sorted by id, as the binary search needs.
constexpr auto kStrings = std::to_array<tagRES_STRING>({{100, "第一"}, {200, "第二"}});
const tagRES_MODULE kProgram{"test program", kStrings, {}, {}, {}, {}, {}, {}};

constexpr std::array<tagDLGITEM_RES, 1> kOneItem{{{"Edit", IDC_ONE, "x", 1, 2, 30, 12, 0, 0}}};
constexpr std::array<tagDIALOG_RES, 1> kOneDialog{{{IDD_ONE, "一", 9, "細明體", 0, 0, 40, 20, 0, 0, kOneItem}}};

// Both tables use the id of the built-in dialog, so the caption tells which one was found.
constexpr std::array<tagDIALOG_RES, 1> kFirst{{{IDD_ONE, "first", 9, "細明體", 0, 0, 10, 10, 0, 0, {}}}};
constexpr std::array<tagDIALOG_RES, 1> kSecond{{{IDD_ONE, "second", 9, "細明體", 0, 0, 10, 10, 0, 0, {}}}};

// Registers the tables as the program's own for the lifetime of the fixture.
class ResLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The setters return what they replace; it is kept for TearDown.
        m_module = SetBuiltInResources(&kProgram);
        m_dialogs = SetBuiltInDialogs(kOneDialog);
    }
    void TearDown() override
    {
        SetBuiltInResources(m_module);
        SetBuiltInDialogs(m_dialogs);
    }

private:
    const tagRES_MODULE* m_module = nullptr;
    std::span<const tagDIALOG_RES> m_dialogs;
};

TEST_F(ResLoaderTest, RegisteredStringsAndDialogsLoadThroughThePublicCalls)
{
    EXPECT_EQ(LoadString(100), "第一");
    EXPECT_EQ(LoadResString(200), "第二");
    EXPECT_TRUE(HasResString(100));
    const tagDIALOG_RES* dlg = FindDialogResource(IDD_ONE);
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->caption, "一");
    ASSERT_EQ(dlg->items.size(), 1u);
    EXPECT_EQ(dlg->items[0].id, IDC_ONE);
    EXPECT_STREQ(dlg->items[0].className, "Edit");
}

TEST_F(ResLoaderTest, AnIdNoModuleHoldsFindsNothing)
{
    // 150 lies between the ids 100 and 200, so the binary search stops at a real entry and has to
    // reject it.
    constexpr UINT kNobody = 150;
    EXPECT_EQ(LoadString(kNobody), "");
    EXPECT_EQ(LoadResString(kNobody), "");
    EXPECT_FALSE(HasResString(kNobody));
    // The finders return different pointer types; converting each to const void* lets one loop
    // check them all. A failure prints the index of the finder.
    const std::array<std::function<const void*(UINT)>, 8> finds{
        FindDialogResource, FindMenuResource, FindAcceleratorResource, FindToolBarResource,
        FindBitmapResource, FindIconResource, FindCursorResource, FindModuleString,
    };
    for (size_t kind = 0; kind < finds.size(); ++kind)
        EXPECT_EQ(finds[kind](kNobody), nullptr) << kind;
}

TEST_F(ResLoaderTest, LayerTextsComeAfterTheProgramsAndAddedModulesComeFirst)
{
    EXPECT_EQ(LoadString(0xE001), "就緒");
    // One id overrides a text of the program, the other a text of the layer.
    constexpr auto kOverride = std::to_array<tagRES_STRING>({{100, "覆蓋"}, {0xE001, "等待"}});
    const tagRES_MODULE added{"added", kOverride, {}, {}, {}, {}, {}, {}};
    AddResourceModule(&added);
    EXPECT_EQ(LoadString(100), "覆蓋");
    EXPECT_EQ(LoadString(0xE001), "等待");
    EXPECT_EQ(LoadResString(100), "第一");  // the program's table alone
    // The list holds the address of a local object, so the module must be removed before the test
    // ends.
    RemoveResourceModule(&added);
    EXPECT_EQ(LoadString(100), "第一");
}

TEST_F(ResLoaderTest, AddedDialogTablesComeFirstNewestFirstAndLeaveAgain)
{
    const tagDIALOG_RES* builtIn = FindDialogResource(IDD_ONE);
    AddDialogResources(kFirst);
    AddDialogResources(kSecond);
    // Both added tables and the built-in one now hold this id, and the one added last wins.
    EXPECT_STREQ(FindDialogResource(IDD_ONE)->caption, "second");
    RemoveDialogResources(kSecond);
    EXPECT_STREQ(FindDialogResource(IDD_ONE)->caption, "first");
    RemoveDialogResources(kFirst);
    // Compares pointers, so the very same template must be found again, not just an equal one.
    EXPECT_EQ(FindDialogResource(IDD_ONE), builtIn);
}

// Needs a process in which nothing else has registered resources.
TEST(ResLoader, NothingRegisteredLoadsOnlyTheLayerTexts)
{
    EXPECT_TRUE(GetBuiltInResources().strings.empty());
    EXPECT_EQ(FindDialogResource(IDD_ONE), nullptr);
    EXPECT_EQ(LoadString(100), "");
    EXPECT_EQ(LoadString(0xE001), "就緒");
}

}  // namespace
