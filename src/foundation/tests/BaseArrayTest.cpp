#include "foundation/BaseArray.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/RuntimeClass.h"

namespace {

// Counts its live instances, so that the tests see which elements were deleted.
class CCountedItem : public CBaseObject {
public:
    CCountedItem() { ++s_live; }
    ~CCountedItem() override { --s_live; }
    static int s_live;
};
int CCountedItem::s_live = 0;

class BaseArrayTest : public ::testing::Test {
protected:
    void SetUp() override { CCountedItem::s_live = 0; }
};

TEST_F(BaseArrayTest, DestroyingTheArrayDeletesItsElements)
{
    {
        CBaseArray items;
        items.Add(new CCountedItem);
        items.Add(nullptr);
        items.Add(new CCountedItem);
        EXPECT_EQ(CCountedItem::s_live, 2);
    }
    EXPECT_EQ(CCountedItem::s_live, 0);
}

TEST_F(BaseArrayTest, RemoveAllGivesUpOwnership)
{
    auto kept = std::make_unique<CCountedItem>();
    {
        CBaseArray items;
        items.Add(kept.get());
        items.RemoveAll();
    }
    EXPECT_EQ(CCountedItem::s_live, 1);
}

TEST_F(BaseArrayTest, IndexOperationsStayInsideTheArray)
{
    CBaseArray items;
    auto* first = new CCountedItem;
    auto* second = new CCountedItem;
    items.Add(first);
    items.Add(second);
    CCountedItem outside;

    EXPECT_EQ(items.GetAt(-1), nullptr);
    EXPECT_EQ(items.GetAt(2), nullptr);
    EXPECT_EQ(items.DeleteAt(-1), 0);
    EXPECT_EQ(items.DeleteAt(2), 0);
    EXPECT_EQ(items.Delete(&outside), 0);
    EXPECT_EQ(items.Remove(&outside), 0);
    EXPECT_EQ(items.IndexOf(&outside), -1);
    EXPECT_EQ(items.GetSize(), 2);
    EXPECT_EQ(CCountedItem::s_live, 3);

    EXPECT_EQ(items.IndexOf(second), 1);
    EXPECT_EQ(items.Delete(first), 1);
    EXPECT_EQ(items.GetAt(0), second);
    EXPECT_EQ(CCountedItem::s_live, 2);
}

TEST_F(BaseArrayTest, InsertAtPlacesAndPads)
{
    CBaseArray items;
    auto* a = new CCountedItem;
    auto* b = new CCountedItem;
    auto* c = new CCountedItem;
    EXPECT_EQ(items.Add(a), 0);
    EXPECT_EQ(items.InsertAt(0, b), 0);
    EXPECT_EQ(items.InsertAt(4, c), 4);
    EXPECT_EQ(items.GetSize(), 5);
    EXPECT_EQ(items.GetAt(0), b);
    EXPECT_EQ(items.GetAt(1), a);
    EXPECT_EQ(items.GetAt(2), nullptr);
    EXPECT_EQ(items.GetAt(4), c);
    CCountedItem refused;
    EXPECT_EQ(items.InsertAt(-1, &refused), -1);
    items.DeleteAll();
    EXPECT_EQ(items.GetSize(), 0);
    EXPECT_EQ(CCountedItem::s_live, 1);
}

TEST(BaseObjectClasses, AreCreatableByName)
{
    for (const char* name : {"CBaseObject", "CBaseArray"}) {
        const CRuntimeClass* runtime = CRuntimeClass::FromName(name);
        ASSERT_NE(runtime, nullptr) << name;
        EXPECT_EQ(runtime->m_wSchema, 1u);
        std::unique_ptr<CObject> object(runtime->CreateObject());
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CBaseObject)));
    }
}

}  // namespace
