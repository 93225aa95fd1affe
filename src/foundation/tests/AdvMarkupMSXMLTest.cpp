#include "foundation/AdvMarkupMSXML.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> WalkTable(const std::string& xml, const std::string& field)
{
    CAdvMarkupMSXML doc;
    std::vector<std::string> values;
    if (!doc.SetDoc(xml) || !doc.FindRoot() || !doc.IntoTable())
        return values;
    do values.push_back(doc.GetChildText(field));
    while (doc.NextItem());
    return values;
}

TEST(AdvMarkupMSXML, IntoTableChoosesTheItemNameInOrder)
{
    struct Case { std::string xml; std::vector<std::string> values; };
    const Case cases[] = {
        {"<r><Table><v>t</v></Table><Item><v>1</v></Item><Item><v>2</v></Item></r>", {"1", "2"}},
        {"<r><Item><v>I</v></Item><item><v>i</v></item><x/><item><v>j</v></item></r>", {"i", "j"}},
        {"<r><ShortItem><v>s</v></ShortItem></r>", {"s"}},
        {"<r><row><v>1</v></row></r>", {}},
        {"<r><item><v>中文</v></item></r>", {"中文"}},
        {"not xml", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(WalkTable(c.xml, "v"), c.values) << c.xml;
}

TEST(AdvMarkupMSXML, ElementsOfANameAreWalkedInDocumentOrderAtAnyDepth)
{
    CAdvMarkupMSXML doc;
    ASSERT_TRUE(doc.SetDoc("<r><b id='1' name='甲'/><g><b id='2'>text</b><x><b id='3'/></x></g><b id='4'/></r>"));
    std::vector<std::string> ids;
    for (bool found = doc.FindElem("b"); found; found = doc.NextElem()) ids.push_back(doc.GetAttrib("id"));
    EXPECT_EQ(ids, (std::vector<std::string> {"1", "2", "3", "4"}));
    ASSERT_TRUE(doc.FindElem("b"));
    EXPECT_EQ(doc.GetAttrib("name"), "甲");
    EXPECT_EQ(doc.GetAttrib("missing"), "");
    ASSERT_TRUE(doc.NextElem());
    EXPECT_EQ(doc.GetData(), "text");
    EXPECT_FALSE(doc.FindElem("none"));
    EXPECT_FALSE(doc.NextElem());
}

TEST(AdvMarkupMSXML, TypedFields)
{
    CAdvMarkupMSXML doc;
    ASSERT_TRUE(doc.SetDoc("<r><item><a> 42</a><b>-5</b><c>S</c><d>AB</d><e>12x</e><f></f>"
                           "<p>3.25</p><q>abc</q></item></r>"));
    ASSERT_TRUE(doc.FindRoot());
    ASSERT_TRUE(doc.IntoTable());
    struct Case { const char* name; int value; };
    const Case cases[] = {{"a", 42}, {"b", 0}, {"c", 83}, {"d", 0}, {"e", 12}, {"f", 0}, {"missing", 0}};
    for (const auto& c : cases) EXPECT_EQ(doc.GetChildInt(c.name), c.value) << c.name;
    EXPECT_DOUBLE_EQ(doc.GetChildFloat("p"), 3.25);
    EXPECT_DOUBLE_EQ(doc.GetChildFloat("q"), 0);
    EXPECT_DOUBLE_EQ(doc.GetChildFloat("missing"), 0);
    EXPECT_EQ(doc.GetChildText("missing"), "");
}

TEST(AdvMarkupMSXML, SetChildTextAddsThenReplaces)
{
    CAdvMarkupMSXML doc;
    EXPECT_FALSE(doc.SetChildText("x", "1"));  // no current element yet
    ASSERT_TRUE(doc.SetDoc("<r><item><a>1</a></item></r>"));
    ASSERT_TRUE(doc.FindRoot());
    ASSERT_TRUE(doc.IntoTable());
    ASSERT_TRUE(doc.SetChildText("n", "first"));
    ASSERT_TRUE(doc.SetChildText("n", "second"));
    ASSERT_TRUE(doc.SetChildInt("a", -7));
    EXPECT_EQ(doc.GetChildText("n"), "second");
    EXPECT_EQ(doc.GetChildInt("a"), 0);  // a sign gives 0
    EXPECT_EQ(doc.GetChildText("a"), "-7");
    const std::string text = doc.GetDoc();
    EXPECT_NE(text.find("<n>second</n>"), std::string::npos) << text;
    EXPECT_EQ(text.find("first"), std::string::npos);
}

}  // namespace

TEST(AdvMarkupMSXML, HasChildSeesAnEmptyChildAndOnlyDirectOnes)
{
    CAdvMarkupMSXML doc;
    ASSERT_TRUE(doc.SetDoc("<r><bSuccess/><item><deep>1</deep></item></r>"));
    ASSERT_TRUE(doc.FindRoot());
    EXPECT_TRUE(doc.HasChild("bSuccess"));
    EXPECT_FALSE(doc.HasChild("deep"));
    EXPECT_FALSE(doc.HasChild("missing"));
}
