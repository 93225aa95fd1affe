// The frame's "開啟測評檔案" after its file dialog: a result file ("TTR") opens in the evaluation
// window, an optimisation file ("TTO") on the wizard's results page, whatever the case of the
// extension; other files do nothing. User-interface thread only.
#pragma once

#include <string>

class CWnd;

void OpenBackTestFile(CWnd& frame, const std::string& path);
