/*
 * Checks the candidate list of the keyboard wizard: which rows a typed text brings up, how they
 * are ordered and cut, and where their records live. Opening a wizard, or changing its text to a
 * single character, builds the candidates for that first character; longer texts then narrow and
 * reorder what is shown. Most tests compare rows written as label, kind and value, sorted when the
 * order is not the point. Candidates come from one shared pool, so a list to compare with is built
 * before a second wizard is opened. Options such as fuzzy matching are set before the wizard is
 * made.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "KeyboardTestSupport.h"
#include "analysis/market/KeyboardText.h"

using namespace kbdtest;

namespace {

using Rows = std::vector<std::string>;

// Each row is written as label|kind|value. These come for "." whatever kinds the caller accepts,
// which is why several cases share the list.
const Rows kDotRows = {
    ".1 交易訊息|128|104",        ".2 所屬板塊|128|32975",      ".10  取消標記|128|33402",
    ".11  品種標記１|128|33403",  ".12  品種標記２|128|33404",  ".13  品種標記３|128|33405",
    ".14  品種標記４|128|33406",  ".15  品種標記５|128|33407",  ".16  品種標記６|128|33408",
    ".17  品種標記７|128|33409",  ".18  品種標記８|128|33410",  ".19  品種標記９|128|33411",
};
// The part of the "0" rows that a caller asking for nothing but securities gets as well. 03 and 04
// carry the same command value, so the label is needed to tell them apart.
const Rows kZeroCommands = {
    "00 多圖同列|128|32804",      "01 成交明細|128|33142", "02 分價分量|128|33143", "03 加權指數|128|32797",
    "04 櫃買指數|128|32797",      "05 切換即時/日線|128|32865", "08 切換週期/板塊|128|32867",
    "09 畫線分析|128|32788",
};
// Offered for "9" even with no accepted kind, unlike "9   年線" and "9 中小企業報價分析", which are
// therefore listed apart.
const Rows kNineCommands = {
    "91 熱點聚焦|128|33072", "92 異動雷達|128|33071", "93 火眼監盤|128|33081",
    "94 太陽風暴|128|33104", "95 強弱跟蹤|128|33313", "96 熱點板塊|128|173",
    "97 板塊訊息|128|174",   "98 指數分析|128|33162", "99 全螢幕顯示|128|32892",
};

// Strings lists end to end. The order of the parts is of no account, since the results are sorted
// before they are compared.
Rows Join(std::initializer_list<Rows> parts)
{
    Rows all;
    for (const Rows& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

// Every first character the wizard tells apart, with every kind accepted and fuzzy matching off.
TEST_F(CKeyboardTest, EachFirstCharacterOffersItsRows)
{
    struct Case {
        const char* typed;
        Rows rows;
    };
    // One security can turn up by code, by shortcut or by name, with a label to match: 2330 is
    // "2330  台積電" under "2" and "台", but "TJD  台積電(2330)" under "T". The indices also answer to
    // the letter after their "$", so $TWI is found under "J", "$" and "T". Different labels may
    // stand for one command: "1   1分鐘" and "M1   1分鐘" both carry 32873.
    const Case cases[] = {
        {".", kDotRows},
        {"0", Join({{"0   分筆成交|4|32872"}, kZeroCommands,
                    {"06 自選股|16|0", "01  看盤|2048|6200", "0050  元大台灣50|1|0", "0300A1  台積電購01|1|0"}})},
        {"1", {"1   1分鐘|4|32873", "1 上市A股報價分析|1024|1", "10 基本資料|128|32863", "19 權息校正|128|32806",
               "1101  台　泥|1|0"}},
        {"2", {"2   5分鐘|4|32874", "2 上市B股報價分析|1024|2", "2RZ  2日漲|2|0", "2130  二一三|1|0",
               "2303  聯電|1|0", "2330  台積電|1|0", "23301  台積一|1|0", "2530  二五三|1|0"}},
        {"3", {"3   15分鐘|4|32875", "3 上櫃A股報價分析|1024|3", "30 漲幅排名|64|11", "31 漲速排名|64|12",
               "32 量比排名|64|13", "33 成交額排名|64|14", "34 換手率排名|64|15"}},
        {"4", {"4   30分鐘|4|32876", "4 上櫃B股報價分析|1024|4"}},
        {"5", {"5   60分鐘|4|32877", "5 上市基金報價分析|1024|5", "51  上市A股|16|0", "52  上櫃基金|16|0"}},
        {"6", {"6   日線|4|32878", "6 上櫃基金報價分析|1024|6", "61 上市A股漲幅排名|64|1", "62 上市B股漲幅排名|64|2",
               "63 上櫃A股漲幅排名|64|3", "64 上櫃B股漲幅排名|64|4", "6488  環球晶|1|0"}},
        {"7", {"7   周線|4|32879", "7 上市債券報價分析|1024|7"}},
        {"8", {"8   月線|4|32880", "8 上櫃債券報價分析|1024|8", "81 上市A股綜合排名|32|1", "82 上市B股綜合排名|32|2",
               "83 上櫃A股綜合排名|32|3", "84 上櫃B股綜合排名|32|4"}},
        {"9", Join({{"9   年線|4|32881", "9 中小企業報價分析|1024|9"}, kNineCommands})},
        {"D", {"D   多日線(可帶數量)|4|32882"}},
        {"J", {"J   節氣線|4|32882", "JB 切換到基本行情|128|32921", "JX  均線|2|0", "JQZS  加權指數($TWI)|1|0"}},
        {"M", {"M   多分鐘線(可帶數量)|4|32883", "M1   1分鐘|4|32873", "M5   5分鐘|4|32874", "M15  15分鐘|4|32875",
               "MACD  平滑異同移動平均線|2|0"}},
        {"N", {"N   半年線|4|32882"}},
        {"Q", {"Q   季度線|4|32882"}},
        {"R", {"R   即時|4|32871", "RXZH  日線組合|512|3000"}},
        {"S", {"S   多秒線(可帶數量)|4|32884", "SA  上市A股|16|0"}},
        {"G", {"GANN  江恩圖|128|33101", "GBL  鬼變臉|8|34085", "GX  分析|2048|6201", "GMZS  櫃買指數($OTC)|1|0"}},
        {"O", {"OX  點數圖|8|34090", "GMZS  $OTC(櫃買指數)|1|0"}},
        {"T", {"TP RuzoZide圖|128|33310", "TPO  市場輪廓圖|8|34091", "TWR  寶塔線|8|34083", "TJD  台積電(2330)|1|0",
               "TJY  台積一(23301)|1|0", "TN  台　泥(1101)|1|0", "TJDG  台積電購01(0300A1)|1|0",
               "JQZS  $TWI(加權指數)|1|0"}},
        {"B", {"BAR  美國線|8|34081"}},
        {"C", {"CNDEQV  壓縮線|8|34084", "CNP  成交堆積|8|34070"}},
        {"K", {"K  蠟燭線|8|34080"}},
        {"L", {"LCNP  線性成交堆積|8|34071", "LD  聯電(2303)|1|0"}},
        {"P", {"PRICE  價位線|8|34082"}},
        {"W", {"WCNP  加權成交堆積|8|34072"}},
        {"Z", {"ZS 切換到自設指標|128|32927"}},
        {"H", {"HQJ  環球晶(6488)|1|0"}},
        {"$", {"$TWI  加權指數|1|0", "$OTC  櫃買指數|1|0"}},
        {"a", {"ABC1  小寫|1|0"}},
        {"台", {"1101  台　泥|1|0", "2330  台積電|1|0", "23301  台積一|1|0", "0050  元大台灣50|1|0",
                "0300A1  台積電購01|1|0"}},
        {"均", {"均線  移動平均|2|0"}},
        {"X", {}},
    };
    // Sorted on both sides, because this test is about which rows come; their order has tests of
    // its own.
    for (const Case& c : cases) EXPECT_EQ(Sorted(Built(c.typed)), Sorted(c.rows)) << c.typed;
}

// What each caller's kinds let through: some rows come whatever the caller accepts.
TEST_F(CKeyboardTest, TheAcceptedKindsChooseTheRows)
{
    struct Case {
        const char* typed;
        int kinds;
        Rows rows;
    };
    // Accepted kinds are bits that add up: 1137 is 1024 + 64 + 32 + 16 + 1, so for "2" the rows of
    // kinds 4 and 2 ("2   5分鐘", "2RZ  2日漲") drop out. The filter also depends on the character:
    // the block row "06 自選股" needs its kind accepted under "0", while the blocks 51 and 52 come
    // under "5" with no kind at all.
    const Case cases[] = {
        {".", 0, kDotRows},
        {".", KBD_STK, kDotRows},
        {"0", KBD_STK, Join({kZeroCommands, {"01  看盤|2048|6200", "0050  元大台灣50|1|0", "0300A1  台積電購01|1|0"}})},
        {"G", KBD_COMMAND, {"GANN  江恩圖|128|33101", "GBL  鬼變臉|8|34085", "GX  分析|2048|6201"}},
        {"T", 0, {"TP RuzoZide圖|128|33310", "TPO  市場輪廓圖|8|34091"}},
        {"O", 0, {"OX  點數圖|8|34090"}},
        {"5", 0, {"51  上市A股|16|0", "52  上櫃基金|16|0"}},
        {"9", 0, kNineCommands},
        {"3", KBD_STK, {}},
        {"8", KBD_RANKING_TYPE, {}},
        {"6", KBD_RANKING, {}},
        {"R", KBD_PERIOD, {"R   即時|4|32871"}},
        {"H", KBD_PERIOD, {}},
        {"M", KBD_PERIOD, {"M   多分鐘線(可帶數量)|4|32883", "M1   1分鐘|4|32873", "M5   5分鐘|4|32874", "M15  15分鐘|4|32875"}},
        {"2", 1137, {"2 上市B股報價分析|1024|2", "2130  二一三|1|0", "2303  聯電|1|0", "2330  台積電|1|0",
                     "23301  台積一|1|0", "2530  二五三|1|0"}},
        {"S", KBD_STK, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sorted(Built(c.typed, c.kinds)), Sorted(c.rows)) << c.typed << " " << c.kinds;
}

TEST_F(CKeyboardTest, FuzzyMatchingOffersWhatHoldsTheCharacterAnywhere)
{
    // With the option on, "3" need not stand first: 2130 holds it in the third place and is
    // offered, although no security's code here begins with 3.
    SetOptionValue(EOption::WizardFuzzyMatch, 1);
    EXPECT_EQ(Sorted(Built("3", KBD_STK)), Sorted({"2130  二一三|1|0", "2303  聯電|1|0", "2330  台積電|1|0",
                                                  "23301  台積一|1|0", "2530  二五三|1|0", "0300A1  台積電購01|1|0"}));
    // Block and formula shortcuts too; layouts only by their first character.
    EXPECT_EQ(Sorted(Built("A")), Sorted({"SA  上市A股|16|0", "MACD  平滑異同移動平均線|2|0", "ABC1  小寫|1|0",
                                         "0300A1  台積電購01|1|0"}));
    // The layout "01  看盤" holds a 1 as well but stays out, because its shortcut begins with 0. The
    // two command rows come although just layouts were asked for.
    EXPECT_EQ(Built("1", KBD_LAYOUT), (Rows{"10 基本資料|128|32863", "19 權息校正|128|32806"}));
}

TEST_F(CKeyboardTest, TheWarrantOptionLeavesWarrantsOut)
{
    SetOptionValue(EOption::WizardNoWarrants, 1);
    // The three texts reach the warrant by code, by shortcut and by name. Its code is part of the
    // label in each form, so one search covers them all.
    for (const char* typed : {"0", "T", "台"})
        for (const std::string& row : Built(typed, KBD_STK))
            EXPECT_EQ(row.find("0300A1"), std::string::npos) << typed;
    // Guards against passing with an empty list: of the five securities "台" normally finds, the
    // other four must remain.
    EXPECT_EQ(Built("台", KBD_STK).size(), 4u);
}

TEST_F(CKeyboardTest, ADoubleByteFirstCharacterTurnsFuzzyMatchingOnUntilTheWizardCloses)
{
    CKeyboardCandidates wizard(kAllKinds);
    EXPECT_FALSE(wizard.IsFuzzy());
    // The wizard switches fuzzy matching on for itself; the option stays off.
    wizard.Open("台");
    EXPECT_TRUE(wizard.IsFuzzy());
    // A single character rebuilds the rows, and this is where the switch could get lost. 2130 does
    // not begin with 3, so its being shown proves that matching is still fuzzy.
    ASSERT_TRUE(wizard.OnTextChanged("3"));
    EXPECT_TRUE(wizard.IsFuzzy());
    const Rows shown = ShownTexts(wizard);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "2130  二一三"), shown.end());
    // A new wizard starts from the option again, which shows that the switch was kept in the first
    // wizard and not written to the settings.
    EXPECT_FALSE(CKeyboardCandidates(kAllKinds).IsFuzzy());
}

// Names are matched without their full-width blanks: "台泥" finds "台　泥".
TEST_F(CKeyboardTest, TypedNamesFindTheSecuritiesWhoseNamesHoldThem)
{
    EXPECT_EQ(Built("台泥", KBD_STK), Rows{"1101  台　泥|1|0"});
    // Built against the text it opens on, never the one before.
    CKeyboardCandidates wizard(KBD_STK);
    // "環" brings 環球晶. If the second Open matched against the text still held from the first, it
    // would offer that security, or none, instead of 1101.
    wizard.Open("環");
    wizard.Open("台泥");
    EXPECT_EQ(CandidateTexts(wizard), Rows{"1101  台　泥|1|0"});
    // Formulas alone are accepted here, so securities whose names begin with the text are not
    // offered.
    EXPECT_EQ(Built("台積", KBD_FORMULA), Rows{});
}

TEST_F(CKeyboardTest, LabelsSplitIntoCodeAndName)
{
    CKeyboardCandidates wizard(kAllKinds);
    wizard.Open("T");
    struct Case {
        const char* label;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"TN  台　泥(1101)", "TN", "台泥(1101)"},     // a security's name loses every blank
        {"TP RuzoZide圖", "TP", "RuzoZide圖"},
        {"TPO  市場輪廓圖", "TPO", "市場輪廓圖"},
        {"JQZS  $TWI(加權指數)", "JQZS", "$TWI(加權指數)"},
    };
    for (const Case& c : cases) {
        const tagKEYBD_ITEM* row = nullptr;
        // Looks through the candidates and not the shown rows, so neither sorting nor the limit on
        // shown rows can hide a label.
        for (int i = 0; i < wizard.GetCandidateCount(); ++i)
            if (wizard.GetCandidate(i)->strText == c.label) row = wizard.GetCandidate(i);
        ASSERT_NE(row, nullptr) << c.label;
        // The split parts are held in code page 950 while the label is UTF-8, so the expected
        // texts are converted before they are compared.
        EXPECT_EQ(row->strCode, ToKbd950(c.code)) << c.label;
        EXPECT_EQ(row->strName, ToKbd950(c.name)) << c.label;
    }
    wizard.Open("9");
    // This label has three blanks after the code; none of them may end up in the name.
    EXPECT_EQ(wizard.GetCandidate(0)->strName, ToKbd950("年線"));
}

TEST_F(CKeyboardTest, ATypedCodePutsTheExactCodeFirstThenTheLongerCodesInCodeOrder)
{
    CKeyboardCandidates wizard(kAllKinds);
    // Opening with a longer text still offers all rows of its first character: 2130 is shown
    // though it doesn't match "2330". The text decides the order, with the exact code first, then
    // the longer code it begins, then the rest.
    wizard.Open("2330");
    EXPECT_EQ(ShownTexts(wizard), (Rows{"2330  台積電", "23301  台積一", "2   5分鐘", "2 上市B股報價分析", "2130  二一三",
                                        "2303  聯電", "2530  二五三", "2RZ  2日漲"}));
    struct Step {
        const char* text;
        Rows shown;
    };
    // A changed text filters as well as sorts. "2" brings the two rows whose whole code is 2 to
    // the front; each further character leaves fewer rows, and 2330 is gone once "23301" is typed.
    const Step steps[] = {
        {"2", {"2   5分鐘", "2 上市B股報價分析", "2130  二一三", "2303  聯電", "2330  台積電", "23301  台積一",
               "2530  二五三", "2RZ  2日漲"}},
        {"23", {"2303  聯電", "2330  台積電", "23301  台積一"}},
        {"233", {"2330  台積電", "23301  台積一"}},
        {"2330", {"2330  台積電", "23301  台積一"}},
        {"23301", {"23301  台積一"}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(wizard.OnTextChanged(step.text));
        EXPECT_EQ(ShownTexts(wizard), step.shown) << step.text;
    }
}

TEST_F(CKeyboardTest, NamesOrderAnExactNameFirstThenTheNamesItBegins)
{
    CKeyboardCandidates wizard(KBD_STK);
    wizard.Open("台");
    // The four names that begin with the character come first, among themselves in code order.
    // 0050 has the lowest code but holds the character in the middle of its name, so it comes
    // last.
    EXPECT_EQ(ShownTexts(wizard),
              (Rows{"0300A1  台積電購01", "1101  台　泥", "2330  台積電", "23301  台積一", "0050  元大台灣50"}));
    ASSERT_TRUE(wizard.OnTextChanged("台積電"));
    // The exact name wins over the lower code: 0300A1 would come first by code, but its name is
    // longer than the text.
    EXPECT_EQ(ShownTexts(wizard), (Rows{"2330  台積電", "0300A1  台積電購01"}));
}

// The "$" forms: "TW" finds the index $TWI by the name of its shortcut row.
TEST_F(CKeyboardTest, TheTypedTextAfterADollarMatchesToo)
{
    CKeyboardCandidates wizard(kAllKinds);
    wizard.Open("T");
    // TWR matches by its code. The index row's code is JQZS, so it is found through its name
    // "$TWI(加權指數)" with the dollar sign skipped, and it follows the row found by code.
    ASSERT_TRUE(wizard.OnTextChanged("TW"));
    EXPECT_EQ(ShownTexts(wizard), (Rows{"TWR  寶塔線", "JQZS  $TWI(加權指數)"}));
}

// Rows a (code B, name X, made first), b (A, X, third) and c (A, Y, fourth) would each come
// before the next by one rule or another of a pairwise comparison; the order must be one.
TEST_F(CKeyboardTest, TheOrderIsTheSameFromEveryStartingOrder)
{
    CKeyboardCandidates wizard(kAllKinds);
    // No code or name here begins with Z, so the typed text favours none of the rows and the order
    // must come from the rows themselves.
    wizard.SetText("Z");
    auto row = [](const char* code, const char* name, int order) {
        tagKEYBD_ITEM item;
        item.strText = std::string(code) + "  " + name;
        item.strCode = code;
        item.strName = name;
        item.nOrder = order;
        return item;
    };
    const tagKEYBD_ITEM a = row("B", "X", 0);
    const tagKEYBD_ITEM b = row("A", "X", 2);
    const tagKEYBD_ITEM c = row("A", "Y", 3);
    std::vector<const tagKEYBD_ITEM*> rows = {&a, &b, &c};
    // next_permutation runs through all orders only when it starts from the smallest, so the
    // pointers are sorted first; the loop then sees all six.
    std::sort(rows.begin(), rows.end());
    do {
        std::vector<const tagKEYBD_ITEM*> sorted = rows;
        // std::sort needs a strict weak ordering. With a comparison that goes round in a circle
        // the result would depend on the starting order, and the fixed expectation below would
        // fail for some permutation.
        std::sort(sorted.begin(), sorted.end(),
                  [&](const tagKEYBD_ITEM* x, const tagKEYBD_ITEM* y) { return wizard.CompareKeyboardItems(*x, *y) < 0; });
        // Code decides before name, and name before the order of making: A/X, A/Y, then B/X,
        // although B/X was made first.
        EXPECT_EQ(sorted, (std::vector<const tagKEYBD_ITEM*>{&b, &c, &a}));
    } while (std::next_permutation(rows.begin(), rows.end()));
    EXPECT_EQ(wizard.CompareKeyboardItems(a, a), 0);
}

TEST_F(CKeyboardTest, MatchTextComparesBytesOrHoldsThePatternWhenFuzzy)
{
    struct Case {
        bool fuzzy;
        std::string str;
        std::string pattern;
        int len;
        bool match;
    };
    // Without fuzzy matching the pattern is compared from the start and "?" stands for one byte,
    // so "2?3" fits 2130 and 2530 but not 2103. With it the pattern is searched for anywhere and
    // "?" is an ordinary character: "12?34" holds "2?3", 2130 does not. A length of zero or less
    // matches nothing, and neither does a text shorter than the pattern.
    const Case cases[] = {
        {false, "2130", "2?3", 3, true},
        {false, "2530", "2?3", 3, true},
        {false, "2103", "2?3", 3, false},
        {false, "12?3", "2?3", 3, false},
        {false, "2330", "2", 1, true},
        {false, "2330", "", 0, false},
        {false, "2330", "2", -1, false},
        {false, "23", "233", 3, false},
        {true, "2130", "2?3", 3, false},
        {true, "12?34", "2?3", 3, true},
        {true, "2330", "", 0, false},
        {true, "23", "233", 3, false},
        {true, ToKbd950("乙"), "A", 1, true},  // 950 bytes: the character's second byte is 'A'
    };
    for (const Case& c : cases) {
        // Set before the wizard is made, and set in each pass, so that no case inherits the mode
        // of the one before.
        SetOptionValue(EOption::WizardFuzzyMatch, c.fuzzy ? 1 : 0);
        const CKeyboardCandidates wizard(kAllKinds);
        EXPECT_EQ(wizard.MatchText(c.str, c.pattern, c.len), c.match) << c.str << " " << c.pattern << " " << c.fuzzy;
    }
}

TEST_F(CKeyboardTest, MoreThanAHundredMatchesShowTheFirstHundredOfTheOrder)
{
    // Added from 70149 down to 70000, the reverse of code order. Cutting to a hundred before
    // sorting would leave 70149 to 70050; the expected rows start at 70000.
    for (int i = 149; i >= 0; --i) AddStk(*m_store.GetMarket(0), std::to_string(70000 + i), "多", "");
    CKeyboardCandidates wizard(KBD_STK);
    EXPECT_EQ(wizard.Open("7"), CKeyboardCandidates::kMaxShown);
    ASSERT_TRUE(wizard.OnTextChanged("70"));
    ASSERT_EQ(wizard.GetShownCount(), CKeyboardCandidates::kMaxShown);
    for (int i = 0; i < wizard.GetShownCount(); ++i)
        EXPECT_EQ(wizard.GetShown(i)->strText, std::to_string(70000 + i) + "  多");
    // The limit applies to what is shown. The candidates are all kept, so a longer text can still
    // find those beyond the first hundred.
    EXPECT_EQ(wizard.GetCandidateCount(), 150);
}

TEST_F(CKeyboardTest, ClearingTheTextClosesAndOneCharacterBuildsItsRowsAnew)
{
    const Rows g = Built("G");  // before: one wizard takes pool records at a time
    CKeyboardCandidates wizard(kAllKinds);
    wizard.Open("23");
    // The list was built for "2" and holds no row for "G"; filtering it would leave nothing. A
    // text of one character therefore starts a new build, equal to opening with it.
    ASSERT_TRUE(wizard.OnTextChanged("G"));
    EXPECT_EQ(CandidateTexts(wizard), g);
    // A double-byte character typed over the text is one character as well.
    ASSERT_TRUE(wizard.OnTextChanged("均"));
    EXPECT_EQ(CandidateTexts(wizard), Rows{"均線  移動平均|2|0"});
    // False tells the caller that the text is gone and the wizard should close; the changes above
    // return true.
    EXPECT_FALSE(wizard.OnTextChanged(""));
}

TEST_F(CKeyboardTest, TextsAreCutOnCharacterBoundaries)
{
    // Fifty characters take 100 bytes in code page 950, well over what a label holds.
    std::string name;
    for (int i = 0; i < 50; ++i) name += "長";
    AddTemplate(name, "LONG");
    CKeyboardCandidates wizard(KBD_COMMAND_ALT);
    // The fixture's own template has the shortcut RXZH, so "L" finds just the long one.
    wizard.Open("L");
    ASSERT_EQ(wizard.GetCandidateCount(), 1);
    const std::string& label = wizard.GetCandidate(0)->strText;
    EXPECT_EQ(ToKbd950(label).size(), 78u);  // 6 bytes and 36 characters: the 37th would need 80
    // rfind with position 0 is a test for a prefix. A label cut in the middle of a character would
    // not come back as the beginning of the full text.
    EXPECT_EQ(("LONG  " + name).rfind(label, 0), 0u);

    // Sixteen double-byte characters make 32 bytes. The seventeenth has to be dropped whole, not
    // kept by half.
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "台";
    wizard.SetText(sixteen + "積");
    EXPECT_EQ(wizard.GetText(), sixteen);
}

// Commands 3000 + 200 and on bind templates, 6400 and on are no layout's: such rows would
// do something else.
TEST_F(CKeyboardTest, OnlyTemplatesAndLayoutsWithACommandOfTheirOwnAreOffered)
{
    // Typing "X" finds no row in the fixture's own data, so the rows counted below are the ones
    // added here. Together with those already there, both lists run past their 200 places.
    for (int i = 0; i < 210; ++i) {
        AddTemplate("模組" + std::to_string(i), "X" + std::to_string(i));
        AddLayout("版面" + std::to_string(i), "X" + std::to_string(i));
    }
    CKeyboardCandidates wizard(kAllKinds);
    wizard.Open("X");
    int templates = 0;
    int layouts = 0;
    // Counted over the candidates, since the shown rows stop at a hundred and would hide the
    // surplus.
    for (int i = 0; i < wizard.GetCandidateCount(); ++i) {
        const tagKEYBD_ITEM& row = *wizard.GetCandidate(i);
        if (row.nKind == KBD_COMMAND_ALT) {
            ++templates;
            // Template commands are 3000 plus the position, so 199 is the last position with a
            // command below 3200.
            EXPECT_LT(row.nValue, 3200);
        } else if (row.nKind == KBD_LAYOUT) {
            ++layouts;
            EXPECT_LE(row.nValue, static_cast<int>(ID_LAYOUT_LAST));
        }
    }
    EXPECT_EQ(templates, 198);  // positions 2 to 199: the fixture's two come first
    EXPECT_EQ(layouts, 197);    // positions 3 to 199
}

TEST_F(CKeyboardTest, RowsComeFromThePoolAndLetTheirSecuritiesGo)
{
    const StkHandle stk = m_store.FindStk("2330", false);
    ASSERT_TRUE(stk);
    // Taken before any wizard exists; it includes the store's reference and the handle held here.
    const long before = stk.use_count();
    std::vector<const tagKEYBD_ITEM*> first;
    {
        // The inner block ends this wizard's life before the count is compared again, so its
        // destructor has to release what the rows hold.
        CKeyboardCandidates wizard(KBD_STK);
        wizard.Open("2");
        for (int i = 0; i < wizard.GetCandidateCount(); ++i) first.push_back(wizard.GetCandidate(i));
        // A candidate row keeps its security alive by holding a handle of its own.
        EXPECT_GT(stk.use_count(), before);
        // While one wizard lives, a rebuild must not reuse the records of the earlier list, so a
        // pointer obtained before the change does not suddenly show another row.
        ASSERT_TRUE(wizard.OnTextChanged("1"));  // a rebuild takes further records
        ASSERT_GT(wizard.GetCandidateCount(), 0);
        for (int i = 0; i < wizard.GetCandidateCount(); ++i)
            EXPECT_EQ(std::find(first.begin(), first.end(), wizard.GetCandidate(i)), first.end());
        // The pool has grown by both lists together, which follows from their having no record in
        // common.
        EXPECT_GE(GetKeyboardItemPoolSize(), static_cast<int>(first.size()) + wizard.GetCandidateCount());
    }
    EXPECT_EQ(stk.use_count(), before);
    CKeyboardCandidates next(KBD_STK);
    next.Open("2");
    ASSERT_EQ(next.GetCandidateCount(), static_cast<int>(first.size()));
    // With the first wizard gone its records are free again, and the next one takes them from the
    // beginning in the same order instead of growing the pool.
    for (int i = 0; i < next.GetCandidateCount(); ++i) EXPECT_EQ(next.GetCandidate(i), first[static_cast<size_t>(i)]);
    // The candidates point into the pool, so they are dropped before the pool is freed; the other
    // way round they would be left pointing at freed records.
    next.ClearCandidates();
    FreeKeyboardItems();
    EXPECT_EQ(GetKeyboardItemPoolSize(), 0);
}
