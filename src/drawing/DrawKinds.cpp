/*
 * Answers what each drawing kind stores and offers, from constant lists and one ratio table. A
 * kind that is in no list gets the plain answer: two anchors, no ratios, no options. Having a row
 * in the ratio table is what makes a kind a ratio kind, because the yes/no question and the
 * default ratios share one lookup.
 */
#include "drawing/DrawKinds.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/res/LoadString.h"

namespace {

struct tagRATIO_TABLE {
    int nKind;
    std::vector<float> ratios;
};

// CDrawObject::InitRatios copies a whole row into an array of 20 and then keeps at most 18, so a
// row must not be longer than 18. The longest here, kind 54, has 17.
const tagRATIO_TABLE kRatioTables[] = {
    {2, {8, 4, 3, 2, 0.5f, 0.333f, 0.25f, 0.125f}},
    {6, {0.191f, 0.382f, 0.5f, 0.618f, 0.809f, 1.191f, 1.382f, 1.5f, 1.618f, 1.809f, 2, 2.382f, 2.618f}},
    {7, {0.236f, 0.382f, 0.5f, 0.618f, 1.382f, 1.5f, 1.618f, 2, 2.382f, 2.618f, 4.236f, 6.853f, 11.088f, 17.941f,
         29.029f}},
    {8, {0.125f, 0.25f, 0.333f, 0.375f, 0.5f, 0.625f, 0.667f, 0.75f, 0.875f}},
    {17, {0.333f, 0.375f, 0.5f, 0.625f, 0.667f}},
    {24, {0.191f, 0.382f, 0.5f, 0.618f, 0.809f}},
    {26, {0.382f, 0.618f, 1, 1.382f, 1.618f, 2, 2.382f, 2.618f, 4.236f, 6.853f, 11.088f}},
    {28, {4, 2, 0.5f, 0.25f}},
    {29, {0.382f, 0.618f, 1, 1.382f, 1.618f, 2, 2.382f, 2.618f, 4.236f, 6.853f, 11.088f}},
    {30, {0.5f, 1.5f, 2}},
    {33, {0.25f, 0.5f, 0.75f}},
    {35, {0, 0.382f, 0.618f, 1, 1.382f, 1.618f, 2, 2.382f, 2.618f}},
    {40, {1.382f, 1.618f, 2, 2.382f, 2.618f}},
    {52, {1, 2}},
    {54, {4, 9, 16, 25, 36, 49, 64, 81, 100, 121, 144, 169, 196, 225, 256, 289, 324}},
    {55, {0.333f, 0.618f, 0.809f}},
    {56, {0.333f, 0.618f, 0.809f, 1.382f}},
    {58, {0.382f, 0.618f, 1, 1.382f, 1.618f, 2, 2.382f, 2.618f}},
};

bool IsOneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

const tagRATIO_TABLE* FindRatios(int kind)
{
    for (const tagRATIO_TABLE& table : kRatioTables)
        if (table.nKind == kind)
            return &table;
    return nullptr;
}

}  // namespace

int GetNewPointCount(int kind)
{
    if (IsOneOf(kind, {23, 30, 33, 35, 37, 47, 58, 61, 62}))
        return 3;
    if (kind == 44 || kind == 63)
        return 4;
    // The CDrawObject constructor fills this many entries of its nine-entry anchor arrays, so no
    // kind may exceed kMaxDrawPoints.
    switch (kind) {
    case 50: return 5;
    case 45: return 6;
    case 57: return 7;
    case 51: return 9;
    default: return 2;
    }
}

int GetUsedPointCount(int kind, int points)
{
    // New drawings of these kinds still store two anchors, since GetNewPointCount gives them its
    // default of 2.
    return IsOneOf(kind, {5, 6, 13, 18, 19, 20, 25, 54}) ? 1 : points;
}

bool IsRatioDrawKind(int kind)
{
    return FindRatios(kind) != nullptr;
}

bool HasDrawOptions(int kind)
{
    return IsOneOf(kind, {3, 4, 6, 7, 8, 12, 13, 15, 22, 24, 28, 31, 35, 36, 39, 40, 44, 45, 48, 51, 52, 54, 64});
}

bool HasDrawCycles(int kind)
{
    return kind == DRAW_EQUAL_CYCLES;
}

bool HasDrawFont(int kind)
{
    return kind == DRAW_TEXT || kind == DRAW_SYMBOL;
}

std::span<const float> GetDefaultRatios(int kind)
{
    const tagRATIO_TABLE* table = FindRatios(kind);
    // The span points into the constant table, so callers may keep it but must copy the ratios
    // before changing them.
    return table ? std::span<const float>(table->ratios) : std::span<const float>();
}

bool StopsAtLastBar(int kind)
{
    return IsOneOf(kind, {9, 10, 11, DRAW_VERTICAL});
}

std::string GetDrawToolName(int kind)
{
    if (kind < 1 || kind > kDrawKinds)
        return {};
    // The command's text starts with a line break (an empty prompt before the tool tip).
    const std::string text = LoadString(static_cast<UINT>(kDrawToolBase + kind));
    const size_t cut = text.find('\n');
    // Everything after the first line break is the name; a text without one is returned whole.
    return cut == std::string::npos ? text : text.substr(cut + 1);
}
