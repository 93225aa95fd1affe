// Copying a text to the clipboard as the copy commands do: as Unicode text, telling the user the
// outcome ("數據已複製到剪貼板", or which step failed) in a message box. User-interface thread only.
#pragma once

#include <string>

// False when the clipboard could not be opened, emptied or given the text.
bool CopyTextToClipboard(const std::string& text);
