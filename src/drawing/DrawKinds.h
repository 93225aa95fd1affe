// The 65 drawing-tool kinds: what each stores and offers (anchors, ratio tables, option
// switches, period count) and its name. A kind is the tool's command id less kDrawToolBase.
// Constant tables; thread-safe.
#pragma once

#include <span>
#include <string>

constexpr int kDrawToolBase = 33830;  // this command leaves drawing mode; + kind chooses a tool
constexpr int kDrawKinds = 65;
constexpr int kDrawUseCounts = 80;    // use counts kept per kind (index = kind)
constexpr int kMaxDrawPoints = 9;
constexpr int kMaxDrawParams = 20;
constexpr int kMaxDrawIntParams = 20;
constexpr int kDrawSwitches = 2;      // int parameters 0 and 1; ratio i is enabled by 2 + i

// Kinds the program refers to by number.
enum : int {
    DRAW_SEGMENT = 3,
    DRAW_LINE = 4,           // the one kind that carries a trend-line alert
    DRAW_GOLDEN_A = 6,
    DRAW_EQUAL_CYCLES = 12,  // the one kind with a period count
    DRAW_TEXT = 14,
    DRAW_UP_ARROW = 18,
    DRAW_DOWN_ARROW = 19,
    DRAW_HORIZONTAL = 20,    // spans the whole plot, whatever its anchors' times
    DRAW_BOX = 21,
    DRAW_VERTICAL = 25,
    DRAW_SYMBOL = 34,
    DRAW_STDDEV_CHANNEL = 39,
    DRAW_TIME_RULER = 40,
};

// Anchors a new drawing of the kind stores.
int GetNewPointCount(int kind);
// Anchors in use of a drawing with `points` stored.
int GetUsedPointCount(int kind, int points);
bool IsRatioDrawKind(int kind);
bool HasDrawOptions(int kind);
bool HasDrawCycles(int kind);
// Kinds 14 and 34 store a font.
bool HasDrawFont(int kind);
// The default ratio table of a ratio kind; empty for the others.
std::span<const float> GetDefaultRatios(int kind);
// Kinds whose anchors stop at the last bar instead of running into future bars.
bool StopsAtLastBar(int kind);
// The tool's name ("線段"); empty outside 1..65.
std::string GetDrawToolName(int kind);
