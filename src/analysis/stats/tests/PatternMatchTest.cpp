// Where a pattern recurs in hand-made bars: exact copies, mirror images, a degree between two
// thresholds, ranges too short for the pattern and flat patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/stats/Pattern.h"
#include "analysis/stats/PatternMatch.h"

namespace {

// A straight rise. Matching goes by correlation, so any four evenly rising closes score 1 against
// it and any evenly falling ones -1, whatever their level or scale.
const std::vector<float> kShape = {1, 2, 3, 4};
// Zero mean and orthogonal to the shape: the shape plus t times it correlates 1/sqrt(1 + 0.8 t²).
const std::vector<float> kAcross = {1, -1, -1, 1};

// Only the time and the close of a bar are set, the other fields stay zero, so a degree found in
// these tests can come from the closes alone.
CStkHisData BarsOf(const std::vector<float>& closes)
{
    CStkHisData bars(static_cast<int>(closes.size()), 8);
    for (int i = 0; i < bars.GetCount(); ++i) {
        bars[i] = tagHISDATA{};
        bars[i].time = 1704182400 + 86400 * i;
        bars[i].fClose = closes[static_cast<size_t>(i)];
    }
    return bars;
}

// Fills the pattern's bars directly, without a security or a range, so a shape of one close or of
// none can be made too.
CPattern PatternOf(const std::vector<float>& closes)
{
    CPattern pattern;
    const CStkHisData bars = BarsOf(closes);
    pattern.m_bars.CopyFrom(&bars);
    return pattern;
}

// Filler, then window at the end.
std::vector<float> EndingWith(const std::vector<float>& window)
{
    // Six flat bars put a window of four at bars 6 to 9. A stretch wholly in the filler has no
    // variation, and one reaching from the filler into a window used here drops from 7 and
    // correlates negatively with the shape, so only bar 9 can match.
    std::vector<float> closes = {7, 7, 7, 7, 7, 7};
    closes.insert(closes.end(), window.begin(), window.end());
    return closes;
}

// Solves degree = 1/sqrt(1 + 0.8 t²) for t; the 0.8 is the squared length of kAcross, 4, over that
// of the shape about its mean, 5. For 0.93, t is about 0.44 and the window about 1.44, 1.56, 2.56,
// 4.44. The degree must be above 0 and at most 1.
std::vector<float> AtDegree(float degree)
{
    const float t = std::sqrt((1.0f / (degree * degree) - 1.0f) / 0.8f);
    std::vector<float> window;
    for (size_t i = 0; i < kShape.size(); ++i)
        window.push_back(kShape[i] + t * kAcross[i]);
    return window;
}

}  // namespace

// The returned degree is the correlation at the last bar, from -1 to 1, and is given even when it
// is too low for a mark. The required value is in percent: 0.93 passes 90 and fails 95.
TEST(MatchPattern, MarksTheBarsWhoseStretchIsAlikeEnough)
{
    struct Case {
        const char* name;
        std::vector<float> closes;
        float required;
        int first, last;
        float degree;   // at the last bar
        bool marked;    // the last bar
    };
    const std::vector<float> copy = EndingWith(kShape);
    // The pattern must fit inside the range: 7..9 has three bars and gives 0, although bar 6
    // exists, while 6..9 just fits. The range -5..40 is cut to 0..9.
    const Case cases[] = {
        {"a copy", copy, 80, 0, 9, 1.0f, true},
        {"a copy, shifted and scaled", EndingWith({-10, -5, 0, 5}), 80, 0, 9, 1.0f, true},
        {"its mirror image", EndingWith({4, 3, 2, 1}), 80, 0, 9, -1.0f, false},
        {"0.93 against 90", EndingWith(AtDegree(0.93f)), 90, 0, 9, 0.93f, true},
        {"0.93 against 95", EndingWith(AtDegree(0.93f)), 95, 0, 9, 0.93f, false},
        {"a range shorter than the pattern", copy, 80, 7, 9, 0.0f, false},
        {"a range just as long", copy, 80, 6, 9, 1.0f, true},
        {"a flat stretch", EndingWith({5, 5, 5, 5}), 80, 0, 9, 0.0f, false},
        {"a range beyond the bars", copy, 80, -5, 40, 1.0f, true},
    };
    for (const Case& c : cases) {
        const CPattern pattern = PatternOf(kShape);
        const CStkHisData bars = BarsOf(c.closes);
        const float values[CPattern::kValueCount] = {c.required, 0, 0};
        std::vector<std::uint8_t> marks(c.closes.size(), 0);
        // Starts at a value no pattern can have, which shows that the length is set even where
        // nothing can match.
        int length = -1;
        const float degree = MatchPattern(pattern, bars, values, marks, c.first, c.last, length);
        EXPECT_NEAR(degree, c.degree, 1e-4) << c.name;
        EXPECT_EQ(marks.back() != 0, c.marked) << c.name;
        EXPECT_EQ(length, 4) << c.name;
        for (size_t i = 0; i + 1 < marks.size(); ++i)
            EXPECT_EQ(marks[i], 0) << c.name << ": the flat filler at " << i;
    }
}

TEST(MatchPattern, MarksOnlyWithinTheRangeAndLeavesOtherMarks)
{
    // The shape ends at bars 3 and 9.
    const CStkHisData bars = BarsOf({1, 2, 3, 4, 7, 7, 1, 2, 3, 4});
    // The threshold has to be this high because the stretch ending at bar 4, closes 2, 3, 4, 7,
    // still correlates about 0.96 and the one ending at bar 5 about 0.94.
    const float values[CPattern::kValueCount] = {99, 0, 0};
    std::vector<std::uint8_t> marks(10, 0);
    // A mark of another value on a bar that does not match: it must survive, since matching sets
    // marks and clears none.
    marks[5] = 2;
    int length = 0;
    MatchPattern(PatternOf(kShape), bars, values, marks, 0, 9, length);
    EXPECT_EQ(marks, (std::vector<std::uint8_t>{0, 0, 0, 1, 0, 2, 0, 0, 0, 1}));

    std::vector<std::uint8_t> later(10, 0);
    MatchPattern(PatternOf(kShape), bars, values, later, 4, 9, length);
    EXPECT_EQ(later, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_NO_FATAL_FAILURE(MatchPattern(PatternOf(kShape), bars, values, {}, 0, 9, length)) << "no marks";
}

TEST(MatchPattern, AFlatOrTooShortPatternMatchesNothing)
{
    const CStkHisData bars = BarsOf(EndingWith({3, 3, 3, 3}));
    // A threshold of 0 would be met by a degree of 0, so the empty marks below show that such
    // patterns are turned away before any comparison.
    const float values[CPattern::kValueCount] = {0, 0, 0};
    for (const std::vector<float>& shape : {std::vector<float>{3, 3, 3, 3}, std::vector<float>{3}, std::vector<float>{}}) {
        std::vector<std::uint8_t> marks(bars.GetCount(), 0);
        int length = -1;
        EXPECT_EQ(MatchPattern(PatternOf(shape), bars, values, marks, 0, 9, length), 0.0f) << shape.size();
        EXPECT_EQ(length, static_cast<int>(shape.size()));
        EXPECT_EQ(marks, std::vector<std::uint8_t>(bars.GetCount(), 0)) << shape.size();
    }
}
