/*
 * Checks the run-time class system and how CArchive stores objects on top of it. Small classes
 * with different levels of support (dynamic, creatable, serializable) are registered by the
 * IMPLEMENT macros, looked up by name and created from it. The archive tests then write objects to
 * a CMemFile, compare the exact bytes, and read them back through the same registry. The last two
 * feed hand-made bytes to the loading side and expect an exception for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace {

class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    void Serialize(CArchive& ar) override
    {
        CObject::Serialize(ar);
        if (ar.IsStoring()) {
            ar << m_value;
        } else {
            // Taken while this object is being loaded, so that the test can check the schema
            // number the archive passed on.
            m_schemaSeen = ar.GetObjectSchema();
            ar >> m_value;
        }
    }
    int m_value = 0;
    UINT m_schemaSeen = 0;
};
IMPLEMENT_SERIAL(CTestItem, CObject, 1)

class CTestSubItem : public CTestItem {
    // Adds no data and inherits Serialize, so its stored form differs from that of CTestItem only
    // in the class name.
    DECLARE_SERIAL(CTestSubItem)
};
IMPLEMENT_SERIAL(CTestSubItem, CTestItem, 1)

class CTestCreatable : public CObject {
    DECLARE_DYNCREATE(CTestCreatable)
};
IMPLEMENT_DYNCREATE(CTestCreatable, CObject)

class CTestDynamicOnly : public CObject {
    DECLARE_DYNAMIC(CTestDynamicOnly)
};
IMPLEMENT_DYNAMIC(CTestDynamicOnly, CObject)

using Bytes = std::vector<BYTE>;

}  // namespace

TEST(ObjectTest, ClassesAreFoundAndCreatedByName)
{
    EXPECT_EQ(CRuntimeClass::FromName("CTestSubItem"), RUNTIME_CLASS(CTestSubItem));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
    // Class names are matched with their case, unlike file names.
    EXPECT_EQ(CRuntimeClass::FromName("ctestsubitem"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);

    const std::unique_ptr<CObject> created(CRuntimeClass::CreateObject("CTestSubItem"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetRuntimeClass(), RUNTIME_CLASS(CTestSubItem));
    EXPECT_NE(dynamic_cast<CTestSubItem*>(created.get()), nullptr);

    const std::unique_ptr<CObject> plain(RUNTIME_CLASS(CTestCreatable)->CreateObject());
    EXPECT_NE(plain, nullptr);
    // The class is registered but has no way to create an object, which gives null just as an
    // unknown name does.
    EXPECT_EQ(CRuntimeClass::CreateObject("CTestDynamicOnly"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
}

TEST(ObjectTest, RunTimeInformation)
{
    const CTestSubItem sub;
    EXPECT_TRUE(sub.IsKindOf(RUNTIME_CLASS(CTestSubItem)));
    EXPECT_TRUE(sub.IsKindOf(RUNTIME_CLASS(CTestItem)));
    EXPECT_TRUE(sub.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(sub.IsKindOf(RUNTIME_CLASS(CTestCreatable)));
    EXPECT_STREQ(sub.GetRuntimeClass()->m_lpszClassName, "CTestSubItem");
    EXPECT_EQ(sub.GetRuntimeClass()->m_wSchema, 1u);
    EXPECT_TRUE(sub.IsSerializable());
    EXPECT_FALSE(CTestDynamicOnly().IsSerializable());
    EXPECT_EQ(RUNTIME_CLASS(CTestItem)->m_pBaseClass, RUNTIME_CLASS(CObject));
    EXPECT_FALSE(CRuntimeClass::Register(RUNTIME_CLASS(CTestItem)));  // a name is taken once
}

TEST(ObjectTest, ObjectsAreStoredWithClassTagsAndReadBackAsTheirClass)
{
    CTestItem a;
    a.m_value = 5;
    CTestSubItem b;
    b.m_value = 6;
    CTestItem c;
    c.m_value = 7;

    CMemFile file;
    {
        // The inner scope ends the archive before the file is measured, because bytes still in its
        // buffer would be missing from the length.
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&c);        // a known class: its reference only
        ar.WriteObject(&a);        // a known object: its reference only
        ar.WriteObject(nullptr);
    }
    // A new class is FFFF, its schema, the length of its name and the name, with words stored low
    // byte first. Classes and objects draw numbers from one sequence: CTestItem is 1, a is 2,
    // CTestSubItem is 3, b is 4 and c is 5. A known class is written as 8000 plus its number, so c
    // starts with 8001 (01 80), while the second a is just 0002 and null is 0000.
    const Bytes expected = {
        0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'I', 't', 'e', 'm',  // class 1
        0x05, 0x00, 0x00, 0x00,                                                           // object 2
        0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00, 'C', 'T', 'e', 's', 't', 'S', 'u', 'b', 'I', 't', 'e', 'm',  // class 3
        0x06, 0x00, 0x00, 0x00,                                                           // object 4
        0x01, 0x80, 0x07, 0x00, 0x00, 0x00,                                               // class 1, object 5
        0x02, 0x00,                                                                       // object 2 again
        0x00, 0x00,                                                                       // null
    };
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    ASSERT_EQ(bytes, expected);

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> ra(ar.ReadObject(RUNTIME_CLASS(CTestItem)));
    // The stored class is CTestSubItem; a request for its base class accepts it.
    std::unique_ptr<CObject> rb(ar.ReadObject(RUNTIME_CLASS(CTestItem)));
    std::unique_ptr<CObject> rc(ar.ReadObject(nullptr));
    // A plain pointer, since this is the object ra already owns and a second unique_ptr would
    // delete it twice.
    CObject* again = ar.ReadObject(nullptr);
    EXPECT_EQ(ar.ReadObject(nullptr), nullptr);

    ASSERT_TRUE(ra && rb && rc);
    EXPECT_EQ(ra->GetRuntimeClass(), RUNTIME_CLASS(CTestItem));
    EXPECT_EQ(rb->GetRuntimeClass(), RUNTIME_CLASS(CTestSubItem));
    EXPECT_EQ(static_cast<CTestItem*>(ra.get())->m_value, 5);
    EXPECT_EQ(static_cast<CTestItem*>(ra.get())->m_schemaSeen, 1u);
    EXPECT_EQ(static_cast<CTestItem*>(rb.get())->m_value, 6);
    EXPECT_EQ(static_cast<CTestItem*>(rc.get())->m_value, 7);
    EXPECT_EQ(again, ra.get());
}

TEST(ObjectTest, UnknownClassWrongSchemaAndUnexpectedClassAreRefused)
{
    struct Case {
        const char* what;
        Bytes bytes;
        const CRuntimeClass* requested;
        int cause;
    };
    // The third row stores the base class where the derived one is requested, the reverse of what
    // is accepted above. The last two refer to object 5 and class 3 in an archive that has loaded
    // nothing yet.
    const Case cases[] = {
        {"unknown class", {0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00, 'C', 'X'}, nullptr, CArchiveException::badClass},
        {"other schema", {0xFF, 0xFF, 0x02, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'I', 't', 'e', 'm'}, nullptr,
         CArchiveException::badSchema},
        {"not the requested class", {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'I', 't', 'e', 'm'},
         RUNTIME_CLASS(CTestSubItem), CArchiveException::badClass},
        {"undefined reference", {0x05, 0x00}, nullptr, CArchiveException::badIndex},
        {"undefined class reference", {0x03, 0x80}, nullptr, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMemFile file;
        file.Write(c.bytes.data(), static_cast<UINT>(c.bytes.size()));
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        try {
            // If the read succeeds against expectation, the object is freed before the test fails.
            delete ar.ReadObject(c.requested);
            FAIL() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
    }
}

TEST(ObjectTest, AnObjectCutShortIsDeletedAndRaises)
{
    // The 15 bytes that name the class are complete, but only one of the four bytes of m_value
    // follows. The object therefore exists already when reading fails, and the archive has to
    // delete it.
    const Bytes bytes = {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'T', 'e', 's', 't', 'I', 't', 'e', 'm', 0x05};
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);  // leak-checked under ASan
}
