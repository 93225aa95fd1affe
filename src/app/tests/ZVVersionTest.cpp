#include "app/ZVVersion.h"

#include <gtest/gtest.h>

namespace {

tagZVVersion Running(const char* version = "5.2", const char* build = "230612")
{
    tagZVVersion running = CZVVersion::RunningProgram();
    running.strVersion = version;
    running.strBuild = build;
    return running;
}

TEST(ZVVersion, RunningProgram)
{
    const tagZVVersion running = CZVVersion::RunningProgram();
    EXPECT_EQ(running.nProduct, 61);
    EXPECT_EQ(running.strName, "Lanwisp v5.2");
    EXPECT_EQ(running.strVersion, "5.2");
    EXPECT_EQ(running.strBuild, "230612");
    EXPECT_EQ(running.strText5 + running.strText6, "");
}

TEST(ZVVersion, ListsAgainstTheRunningProgram)
{
    struct Case {
        const char* body;
        const char* version;  // of the running program
        const char* build;
        bool parsed;
        bool newer;
        const char* name;     // the running record's name afterwards
    };
    const Case cases[] = {
        {"1|x|61,Lanwisp v5.3,5.3,230901,安裝,note", "5.2", "230612", true, true, "Lanwisp v5.3"},
        {"1|x|61,Lanwisp v5.2,5.2,230612,a,b", "5.2", "230612", true, false, "Lanwisp v5.2"},
        {"1|x|62,Other,9.9,1,a,b|61,Short,5.3,1,a", "5.2", "230612", true, false, "Lanwisp v5.2"},
        {"1|x|61,Extra,5.3,1,a,b,c,d", "5.2", "230612", true, true, "Extra"},
        {"2|x|61,Lanwisp v5.3,5.3,230901,a,b", "5.2", "230612", true, false, "Lanwisp v5.2"},
        {"0|x|61,Lanwisp v5.3,5.3,230901,a,b", "5.2", "230612", false, false, "Lanwisp v5.2"},
        {"list|x|61,Lanwisp v5.3,5.3,230901,a,b", "5.2", "230612", false, false, "Lanwisp v5.2"},
        {"", "5.2", "230612", false, false, "Lanwisp v5.2"},
        {"1", "5.2", "230612", true, false, "Lanwisp v5.2"},
        // numbers, not texts: 5.10 is newer than 5.9, build 99 older than 230612
        {"1|x|61,Lanwisp v5.10,5.10,1,a,b", "5.9", "230612", true, true, "Lanwisp v5.10"},
        {"1|x|61,Early,5.2,99,a,b", "5.2", "230612", true, false, "Lanwisp v5.2"},
        {"1|x|61,Later,5.2,1230612,a,b", "5.2", "230612", true, true, "Later"},
        // the highest pair wins, the first of equal ones
        {"1|x|61,A,5.3,1,a,b|61,B,5.4,1,a,b|61,C,5.4,1,a,b|61,D,5.3.9,9,a,b", "5.2", "230612", true, true, "B"},
    };
    for (const Case& c : cases) {
        CZVVersion versions;
        tagZVVersion running = Running(c.version, c.build);
        EXPECT_EQ(versions.ParseVersionList(c.body), c.parsed) << c.body;
        EXPECT_EQ(versions.FindNewer(running, 61), c.newer) << c.body;
        EXPECT_EQ(running.strName, c.name) << c.body;
        EXPECT_EQ(running.nProduct, 61) << c.body;
    }
}

TEST(ZVVersion, NewerRecordGivesAllItsTexts)
{
    CZVVersion versions;
    ASSERT_TRUE(versions.ParseVersionList("1|x|61,Lanwisp v5.3,5.3,230901,安裝,note"));
    tagZVVersion running = Running();
    ASSERT_TRUE(versions.FindNewer(running, 61));
    EXPECT_EQ(running.strVersion, "5.3");
    EXPECT_EQ(running.strBuild, "230901");
    EXPECT_EQ(running.strText5, "安裝");
    EXPECT_EQ(running.strText6, "note");
    EXPECT_FALSE(versions.FindNewer(running, 62));  // another product's running record
}

TEST(ZVVersion, ProductFilterMatchesTheNameExactly)
{
    CZVVersion versions;
    versions.SetProductFilter("Lanwisp v5.3");
    EXPECT_TRUE(versions.ParseVersionList("1|x|61,lanwisp V5.3,5.3,1,a,b|61,Lanwisp v5.4,5.4,1,a,b"));
    EXPECT_TRUE(versions.GetVersions().empty());
    // A second list adds to the first.
    EXPECT_TRUE(versions.ParseVersionList("1|x|61,Lanwisp v5.3,5.3,1,a,b"));
    EXPECT_TRUE(versions.ParseVersionList("1|x|61,Lanwisp v5.3,5.3,2,a,b"));
    ASSERT_EQ(versions.GetVersions().size(), 2u);
    EXPECT_EQ(versions.GetVersions()[1].strBuild, "2");
}

TEST(ZVVersion, SortsByNameThenVersionNumbers)
{
    CZVVersion versions;
    ASSERT_TRUE(versions.ParseVersionList(
        "1|x|61,B,5.9,1,a,b|61,A,5.10,1,a,b|61,B,5.10,1,a,b|61,B,5.10,230612,a,b|61,B,5.10,99,a,b"));
    auto order = [&] {
        std::string text;
        for (const tagZVVersion& v : versions.GetVersions())
            text += v.strName + v.strVersion + "/" + v.strBuild + " ";
        return text;
    };
    versions.SortVersions(true);
    EXPECT_EQ(order(), "B5.10/230612 B5.10/99 B5.10/1 B5.9/1 A5.10/1 ");
    versions.SortVersions(false);
    EXPECT_EQ(order(), "A5.10/1 B5.9/1 B5.10/1 B5.10/99 B5.10/230612 ");
}

}  // namespace
