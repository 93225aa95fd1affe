// The columns of the order panes' owner-data lists, and the cell text a list asks for.
#pragma once

#include <span>
#include <string>

#include "platform/ui/ListCtrlDefs.h"

class CAdvListCtrl;

// A left-aligned header and its width in units of 20 pixels.
struct tagLIST_COLUMN {
    const char* header;
    double unit;
};

// Replaces the list's columns by these.
void InsertListColumns(CAdvListCtrl& list, std::span<const tagLIST_COLUMN> columns);
// Hands the list the text of the cell it asked for, cut at a character to fit its buffer; false
// when it asked for no text.
bool GiveCellText(NMLVDISPINFO& info, const std::string& text);
