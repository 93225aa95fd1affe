// The F10 data gathering window's entry: the company text view's "F10數據採集(&L)" opens it
// through the function its owner installs here; while none is installed the command is grey.
// User-interface thread only.
#pragma once

#include <functional>

using TxtDataManageOpener = std::function<void()>;

// Installs the opener (empty: none); returns the previous one.
TxtDataManageOpener SetTxtDataManageOpener(TxtDataManageOpener opener);
const TxtDataManageOpener& GetTxtDataManageOpener();
