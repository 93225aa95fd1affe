// Option contract codes: product, strike, month letter, year digit, the adjusted mark.
#include "options/OptionCode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every code is read with 2024 as the current year. In the first row X is the twelfth put letter
// and the digit 3 gives 2023, so the month is 202312 and call is false. L4 and M4 sit on either
// side of the boundary between the two letter ranges: the last call letter gives 202412, the first
// put letter 202401.
TEST(OptionCode, CodesOfEveryFormAndTheOnesThatNameNoContract)
{
    // The defaults let a row that must not parse stop after its second value.
    const struct {
        const char* code;
        bool parses;
        const char* product = "";
        int strike = 0;
        int month = 0;
        bool call = false;
        bool adjusted = false;
    } cases[] = {
        {"TXO17000X3", true, "TXO", 17000, 202312, false, false},
        {"TXO9500A4+", true, "TXO", 9500, 202401, true, true},
        {"TXO17000L4", true, "TXO", 17000, 202412, true, false},
        {"TXO17000M4", true, "TXO", 17000, 202401, false, false},
        {"TEO1A5", true, "TEO", 1, 202501, true, false},
        {"TXO17000Z3", false},   // no month letter
        {"TXO17000Y3", false},
        {"TXO", false},
        {"TXOA3", false},        // no strike
        {"TXO17000X", false},    // no year digit
        {"TXO17000XX", false},
        {"txo17000X3", false},   // the product is three capitals
        {"TX017000X3", false},
        {"TXO17 00X3", false},
        {"TXO1234567890A4", false},  // more strike digits than a strike has
        {"TXO17000X3++", false},
        {"", false},
        {"+", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        tagOPTION_CODE code;
        // A strike of -1 comes from no code, so finding it again after a refusal shows that the
        // parser did not write a half-read strike into the caller's struct.
        code.nStrike = -1;
        ASSERT_EQ(ParseOptionCode(c.code, 2024, code), c.parses);
        if (!c.parses) {
            EXPECT_EQ(code.nStrike, -1) << "untouched";
            continue;
        }
        EXPECT_EQ(code.strProduct, c.product);
        EXPECT_EQ(code.nStrike, c.strike);
        EXPECT_EQ(code.nMonth, c.month);
        EXPECT_EQ(code.bCall, c.call);
        EXPECT_EQ(code.bAdjusted, c.adjusted);
    }
}

TEST(OptionCode, EveryMonthLetterNamesItsMonthAndSide)
{
    const std::string calls = "ABCDEFGHIJKL", puts = "MNOPQRSTUVWX";
    for (int month = 1; month <= 12; ++month)
        for (const bool call : {true, false}) {
            // The letter's place in its string is the month less one: month 3 gives C for a call
            // and O for a put, so TXO17000O4 must read as 202403 with bCall false.
            const char letter = (call ? calls : puts)[static_cast<std::size_t>(month - 1)];
            SCOPED_TRACE(letter);
            tagOPTION_CODE code;
            ASSERT_TRUE(ParseOptionCode(std::string("TXO17000") + letter + "4", 2024, code));
            EXPECT_EQ(code.nMonth, 202400 + month);
            EXPECT_EQ(code.bCall, call);
        }
}

TEST(OptionCode, TheYearDigitIsReadInTheCurrentDecade)
{
    // A digit joins the decade of the current year even when that lies in the past or far ahead: 3
    // in 2024 is 2023, 9 in 2020 is 2029. The exception is 0 in a year ending in 9, which belongs
    // to the next decade, so 2029 gives 2030, while 1 in 2029 still gives 2021.
    const struct {
        int digit;
        int currentYear;
        int year;
    } cases[] = {
        {3, 2024, 2023}, {9, 2020, 2029}, {0, 2029, 2030}, {0, 2030, 2030}, {9, 2029, 2029}, {1, 2029, 2021},
    };
    for (const auto& c : cases) EXPECT_EQ(OptionContractYear(c.digit, c.currentYear), c.year) << c.digit << " " << c.currentYear;
}

}  // namespace
