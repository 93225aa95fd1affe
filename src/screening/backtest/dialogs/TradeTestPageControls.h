// Small control helpers the wizard's setting pages share. User-interface thread only.
#pragma once

#include <span>

class CDialog;
class CWnd;

// The drop-down list's entries become the texts.
void FillChoiceList(CWnd& page, int id, std::span<const char* const> texts);
void ShowPageItem(CWnd& page, int id, bool show);
void EnablePageItem(CWnd& page, int id, bool enable);
// The list's selection, 0 without one.
int ChoiceOf(const CWnd& page, int id);
bool IsPageItemChecked(const CDialog& page, int id);
