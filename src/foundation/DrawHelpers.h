// Small drawing helpers of the user-interface code: rubber bands in exclusive-or mode (drawn again,
// they restore the picture), dotted lines, frames, expand boxes and the program's caption in a
// chart corner. Each restores the pen, font, mix mode and background mode it changes.
#pragma once

#include "platform/base/WinTypes.h"

class CDC;

// Seven rows of six pixels from (x - 3, y - 3), in the white rubber-band pen.
void DrawXorSquare(CDC* pDC, int x, int y);
// The outline through the four corners, in the white rubber-band pen.
void DrawXorFrame(CDC* pDC, int left, int top, int right, int bottom);
// The same outline, and a line, in exclusive-or mode with a pen of the given kind.
void DrawXorRect(CDC* pDC, int left, int top, int right, int bottom, COLORREF colour, int penStyle, int penWidth);
void DrawXorLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF colour, int penStyle, int penWidth);

// A pixel every step pixels from (x, y) to `to` along the row (horizontal) or the column, both
// ends included when they fall on the step. A step below 1 draws nothing.
void DrawDottedLine(CDC* pDC, int x, int y, int to, int step, BOOL horizontal, COLORREF colour);
// With the selected pen: filled with vertical lines from left to right inclusive, or the outline
// of the rectangle with its right and bottom edges inside.
void DrawRectFrame(CDC* pDC, int left, int top, int right, int bottom, BOOL fill);
// The shape of a box: its outline, or an ellipse with the selected pen and brush.
void DrawBoxShape(CDC* pDC, int left, int top, int right, int bottom, BOOL outlineOnly);
// An expand box: the box shape with a minus, or a plus withVertical.
void DrawPlusMinusBox(CDC* pDC, int left, int top, int right, int bottom, BOOL withVertical, BOOL outlineOnly);
// The program's caption with its bottom two pixels above y, in the chart font and the chart's text
// colour over its background colour (both stay set). Nothing without a chart look provider.
void DrawWatermark(CDC* pDC, int x, int y);
