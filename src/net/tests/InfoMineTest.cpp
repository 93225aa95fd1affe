// The information-mine store: its 129-byte items and the reference count of the shared stores.
#include <gtest/gtest.h>

#include <cstring>

#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/CodePage.h"

namespace {

TEST(InfoMineItem, TheItemsBytesAreInTheirPlaces)
{
    tagINFO_MINE_ITEM item{};
    item.nCategory = MINE_USER_NOTE;
    item.tCreated = 0x01020304;
    item.nTextLength = 9;
    item.tTime = 0x65930A70;
    WriteCp950Field(item.szSource, "用戶備註");
    WriteCp950Field(item.szLabel, "TW2330");
    BYTE bytes[sizeof item];
    std::memcpy(bytes, &item, sizeof item);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0x04);
    EXPECT_EQ(bytes[4], 0x01);
    EXPECT_EQ(bytes[9], 9);
    const BYTE time[] = {0x70, 0x0A, 0x93, 0x65};
    EXPECT_EQ(std::memcmp(bytes + 13, time, 4), 0) << "the item's time at byte 13";
    const std::string source = Utf8ToCp950("用戶備註");
    EXPECT_EQ(std::memcmp(bytes + 17, source.data(), source.size()), 0);
    EXPECT_EQ(std::memcmp(bytes + 113, "TW2330", 7), 0);
}

TEST(InfoMineManage, OneCountedStorePerLabel)
{
    const int open = CInfoMineManage::GetOpenCount();
    EXPECT_EQ(CInfoMineManage::OpenMine("", 3, 1), nullptr);
    CInfoMine* pFirst = CInfoMineManage::OpenMine("TW2330", 3, 1);
    ASSERT_NE(pFirst, nullptr);
    pFirst->AddItem(tagINFO_MINE_ITEM{MINE_INFO, 0, 0, 0, 1700000000, {}, {}, {}, {}});
    CInfoMine* pSecond = CInfoMineManage::OpenMine("TW2330", 3, 1);
    EXPECT_EQ(pSecond, pFirst);
    EXPECT_EQ(pSecond->GetCount(), 1);
    EXPECT_NE(CInfoMineManage::OpenMine("TW2303", 3, 1), pFirst);
    EXPECT_EQ(CInfoMineManage::GetOpenCount(), open + 2);
    CInfoMineManage::ReleaseMine(pFirst);
    EXPECT_EQ(CInfoMineManage::GetOpenCount(), open + 2) << "one reference is left";
    CInfoMineManage::ReleaseMine(pSecond);
    EXPECT_EQ(CInfoMineManage::GetOpenCount(), open + 1);
    CInfoMineManage::ReleaseMine(nullptr);
    CInfoMine* pOther = CInfoMineManage::OpenMine("TW2303", 3, 1);
    CInfoMineManage::ReleaseMine(pOther);
    CInfoMineManage::ReleaseMine(pOther);
    EXPECT_EQ(CInfoMineManage::GetOpenCount(), open);
    // A store opened again starts empty.
    CInfoMine* pAgain = CInfoMineManage::OpenMine("TW2330", 3, 1);
    EXPECT_EQ(pAgain->GetCount(), 0);
    CInfoMineManage::ReleaseMine(pAgain);
}

TEST(InfoMineManage, KeepsTheTwoRoots)
{
    CInfoMineManage::SetRoots("C:\\a", "D:\\b");
    EXPECT_EQ(CInfoMineManage::GetRoot(0), "C:\\a");
    EXPECT_EQ(CInfoMineManage::GetRoot(1), "D:\\b");
}

}  // namespace
