// MakePatternPanel: what the parameter panel (CParamDlg::SetPattern) shows of a K-line pattern:
// its length, whether it is a hand-drawn curve, its source security and period, its weights text
// and the match degree it asks for.
#pragma once

#include "screening/ParamDlg.h"

class CPattern;

tagPATTERN_PANEL MakePatternPanel(const CPattern& pattern);
