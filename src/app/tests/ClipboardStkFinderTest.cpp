// What the clipboard watch recognises in a copied text: codes alone only in a text without "-"
// or "/", otherwise in brackets; names across spaces, ideographic spaces and the full-width "Ｇ";
// nothing of short codes and names, and nothing in an overlong text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "app/ClipboardStkFinder.h"

namespace {

StkHandle MakeStk(const char* code, const char* name)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(name);
    return stk;
}

std::vector<std::string> Codes(const StkArray& found)
{
    std::vector<std::string> codes;
    for (const StkHandle& stk : found) codes.push_back(stk->GetCode());
    return codes;
}

}  // namespace

TEST(ClipboardStkFinder, RecognisesCodesAndNamesAsTheWatchShould)
{
    const StkArray stks = {MakeStk("2330", "台積電"), MakeStk("2317", "鴻海"), MakeStk("050", "元大"),
                           MakeStk("3481", "群創"), MakeStk("9999", "TSMC G股"), MakeStk("6666", "台")};
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        bool byCode, byName;
        V found;
    } const cases[] = {
        {"2330", true, false, {"2330"}},
        {"2330-1", true, false, {}},                         // a separator: bare codes do not count
        {"(2330)-1", true, false, {"2330"}},                 // ... bracketed ones do
        {"2023/05/01 (2317)", true, false, {"2317"}},
        {"050 0050", true, false, {}},                       // three characters: never
        {"台　積 電", false, true, {"2330"}},                // ideographic and plain spaces
        {"TSMC Ｇ股", false, true, {"9999"}},                // full-width G, spaces in the name
        {"台 積電 2330", true, true, {"2330", "2330"}},      // both passes: the dialog lists it once
        {"鴻海 群創", false, true, {"2317", "3481"}},        // in the list's order
        {"台", false, true, {}},                             // a one-character name: never
        {"2330 台積電", false, false, {}},                   // nothing chosen
        {"", true, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Codes(CClipboardStkFinder::Find(c.text, stks, c.byCode, c.byName)), c.found) << c.text;
}

TEST(ClipboardStkFinder, AnOverlongTextIsIgnored)
{
    const StkArray stks = {MakeStk("2330", "台積電")};
    const std::string justShort = "2330" + std::string(CClipboardStkFinder::kMaxTextUnits - 5, 'x');
    EXPECT_EQ(CClipboardStkFinder::Find(justShort, stks, true, true).size(), 1u);
    EXPECT_TRUE(CClipboardStkFinder::Find(justShort + "x", stks, true, true).empty());
    // UTF-16 units, not bytes: 21,000 ideographs are 63,000 bytes but short enough.
    std::string ideographs = "2330";
    for (int i = 0; i < 21000; ++i) ideographs += "台";
    EXPECT_EQ(CClipboardStkFinder::Find(ideographs, stks, true, false).size(), 1u);
    EXPECT_EQ(CClipboardStkFinder::Utf16Units("a台\xF0\x9F\x98\x80"), 4u);  // a surrogate pair counts twice
}
