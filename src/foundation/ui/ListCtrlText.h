// A list control as text, as the copy commands put it on the clipboard: the column captions, then
// every row's cells, each followed by a tab, every line ended by CR LF; captions and cells are cut
// to 127 bytes (code page 950). And scrolling a row to the middle of the page. User-interface
// thread only.
#pragma once

#include <cstddef>
#include <string>

class CListCtrl;

std::string ListCtrlToText(const CListCtrl* pList);
// Appends the text to the zero-terminated text in the buffer of bufferSize bytes; false, the
// buffer unchanged, when the whole text does not fit.
bool ListCtrlToText(const CListCtrl* pList, char* buffer, size_t bufferSize);
// Appends the text.
void ListCtrlToTextEx(const CListCtrl* pList, std::string& text);

// Scrolls so that the row stands in the middle of the visible page.
void ListCtrlCenterItem(CListCtrl* pList, int nItem);
