/*
 * Checks which class records RegisterSerialClasses accepts. Each record is passed in a table of
 * its own, so a refusal belongs to that record alone. Lookups by name afterwards show that a
 * refused record neither replaced the registered one nor became findable.
 */
#include "foundation/SerialClasses.h"

#include <gtest/gtest.h>

#include "foundation/BaseArray.h"
#include "foundation/BaseObject.h"

namespace {

// Gives the made-up records a factory that is not null, so that a refusal comes from their name or
// schema.
CObject* MakeNothing()
{
    return nullptr;
}

TEST(SerialClasses, RefusesWhatAnArchiveCouldNotReadBack)
{
    // A second record under a registered name, one of another schema, one without a factory.
    static const CRuntimeClass impostor = {"CBaseObject", sizeof(CBaseObject), 1, &MakeNothing,
                                           RUNTIME_CLASS(CObject)};
    static const CRuntimeClass schemaTwo = {"CSerialClassesSchemaTwo", 8, 2, &MakeNothing, RUNTIME_CLASS(CObject)};
    // Schema 1 and an unused name leave the null factory as the only thing to refuse.
    static const CRuntimeClass fixed = {"CSerialClassesFixed", 8, 1, nullptr, RUNTIME_CLASS(CObject)};
    struct Case { const CRuntimeClass* pClass; bool registered; };
    const Case cases[] = {
        {RUNTIME_CLASS(CBaseObject), true}, {RUNTIME_CLASS(CBaseArray), true},
        {&impostor, false}, {&schemaTwo, false}, {&fixed, false},
    };
    for (const Case& c : cases) {
        const CRuntimeClass* const table[] = {c.pClass};
        EXPECT_EQ(RegisterSerialClasses(table, 1), c.registered) << c.pClass->m_lpszClassName;
    }
    EXPECT_EQ(CRuntimeClass::FromName("CBaseObject"), RUNTIME_CLASS(CBaseObject));
    EXPECT_EQ(CRuntimeClass::FromName("CSerialClassesSchemaTwo"), nullptr);
}

}  // namespace
