/*
 * Tests the lookup of dialog templates by id. Tables added at run time must hide a built-in dialog
 * of the same id, the newest first, and removing them must bring the earlier one back. A second
 * test guards the gallery template against duplicate control ids.
 */
#include <gtest/gtest.h>

#include <array>

#include "res/DialogRes.h"
#include "res/GalleryDialogRes.h"

namespace {

constexpr std::array<tagDLGITEM_RES, 1> kItems{{{"Edit", 1711, "x", 1, 2, 30, 12, 0, 0}}};
// Both tables reuse the gallery's id on purpose, so each one hides whatever was found before it;
// the captions tell them apart.
constexpr std::array<tagDIALOG_RES, 1> kFirst{{{IDD_CONTROL_GALLERY, "first", 9, "細明體", 0, 0, 10, 10, 0, 0, kItems}}};
constexpr std::array<tagDIALOG_RES, 1> kSecond{{{IDD_CONTROL_GALLERY, "second", 9, "細明體", 0, 0, 10, 10, 0, 0, {}}}};

TEST(DialogRes, AddedTablesComeFirstNewestFirstAndLeaveAgain)
{
    const tagDIALOG_RES* builtIn = FindDialogResource(IDD_CONTROL_GALLERY);
    ASSERT_NE(builtIn, nullptr);
    EXPECT_GT(builtIn->items.size(), 20u);

    AddDialogResources(kFirst);
    AddDialogResources(kSecond);
    EXPECT_STREQ(FindDialogResource(IDD_CONTROL_GALLERY)->caption, "second");
    RemoveDialogResources(kSecond);
    EXPECT_STREQ(FindDialogResource(IDD_CONTROL_GALLERY)->caption, "first");
    EXPECT_EQ(FindDialogResource(IDD_CONTROL_GALLERY)->items[0].id, 1711);
    RemoveDialogResources(kFirst);
    // Comparing pointers proves that the built-in template itself is found again, not a copy of
    // it.
    EXPECT_EQ(FindDialogResource(IDD_CONTROL_GALLERY), builtIn);
    EXPECT_EQ(FindDialogResource(1), nullptr);
}

TEST(DialogRes, GalleryIdsAreUnique)
{
    const tagDIALOG_RES* gallery = FindDialogResource(IDD_CONTROL_GALLERY);
    ASSERT_NE(gallery, nullptr);
    for (size_t i = 0; i < gallery->items.size(); ++i) {
        for (size_t j = i + 1; j < gallery->items.size(); ++j) {
            // Several items may share -1, the usual id of controls that code never addresses.
            if (gallery->items[i].id != -1) {
                EXPECT_NE(gallery->items[i].id, gallery->items[j].id) << i << " " << j;
            }
        }
    }
}

}  // namespace
