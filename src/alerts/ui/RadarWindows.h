// The two radar hit windows the program keeps from the main frame's start on (RadarWindows.cpp).
#pragma once

class CRadarDlg;

// The market (0) or watch-list (1) set's hit window; null before the frame's step and after
// the exit.
CRadarDlg* GetRadarHitWindow(int listKind);
