// The cells and the text colour of a fired alert's row, computed whenever the row is drawn so
// that the current price follows the quotes: code and name (the name alone in analysis mode),
// the condition with its order type, the alert time and price, the current price with the
// change since the alert, and in analysis mode the 5-, 10- and 20-day results. Prices take the
// security's own decimals.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CAlertRecord;

constexpr int kAlertRecordColumns = 4;
constexpr int kAlertRecordAnalysisColumns = 7;

std::string AlertRecordCellText(const CAlertRecord& record, int column, bool analysis);
// Red above the alert price, green below, black at it.
COLORREF AlertRecordTextColour(const CAlertRecord& record);
