// The guarded edit of a library formula: the warning for a system formula, its password, the
// formula editor, then the main formula tree's item, the library's changed flag and (asked for)
// the library files, written by the library's own save (a failed save keeps the old files and
// the changed flag). User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CFormula;
class CWnd;

// TRUE when the editor ended with OK; the formula then holds the edit.
BOOL EditFormula(CFormula* formula, BOOL askForSystem, BOOL save, CWnd* pParent = nullptr);
