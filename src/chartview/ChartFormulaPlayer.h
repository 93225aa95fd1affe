// The program's one formula player window ("播放公式"), which chart views open: made on first use
// with the main window as its parent, its window made again when it was closed, shown restored.
// The frame's end releases it (ChartViewRegistration.cpp). User-interface thread only.
#pragma once

class CFmlPlayerDlg;
class CWnd;

void OpenFormulaPlayer(CWnd* pMainWnd);
// Null before the first opening and after the release.
CFmlPlayerDlg* GetFormulaPlayer();
void ReleaseFormulaPlayer();
