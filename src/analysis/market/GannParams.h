// The numbers a Gann chart is drawn from, as the Gann window edits them: which layout, how many
// rings, the value of the first cell and the step between neighbours, and whether (and in which
// unit from which date) the cells are labelled with dates instead of values.
#pragma once

#include "platform/base/Clock.h"

enum EGannKind {
    GANN_SQUARE = 0,  // "四方形": square spiral round a centre cell
    GANN_WHEEL,       // "輪中輪": wheel of 24 spokes
    GANN_HEXAGON,     // "六角形": hexagonal spiral
    GANN_QUARTER,     // "四分圖": square spiral without a centre cell
    GANN_TABLE,       // "數字表"
    GANN_EVEN_TABLE,  // "偶數表"
    GANN_KINDS
};

enum EGannDateUnit { GANN_DAYS = 0, GANN_WEEKS, GANN_MONTHS };

struct tagGANN_PARAMS {
    int nKind = GANN_SQUARE;
    int nRings = 9;  // 1 to 39
    int nStart = 1;
    int nStep = 1;  // never 0
    bool bDateLabels = false;
    time32_t tStartDate = 0;
    int nDateUnit = GANN_DAYS;
    bool bClockwise = false;
    int nSquareRings = 10;  // the wheel's square and triangle reach this ring
    int nRotation = 23;     // degrees the wheel's square and triangle are turned
};
