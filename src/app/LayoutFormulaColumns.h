// The quote lists' indicator-sort columns of a saved layout. The ".lyt" record has no room for
// their conditions, so they go into a side file beside it, "<title>.lfc" (docs/formats/layout.md,
// "Formula columns"), written and read with the layout; a list binds them to the formula library
// and computes them again. User-interface thread only.
#pragma once

#include <string>

class CLayout;

// The side file of a layout file: its path with the extension ".lfc".
std::string GetLayoutFormulaColumnsPath(const std::string& layoutPath);
// Writes the side file when a quote-list item holds formula columns and removes an old one when
// none does; false when it cannot be written.
bool SaveLayoutFormulaColumns(const CLayout& layout, const std::string& layoutPath);
// Gives the layout's quote-list items, in order, the columns of the side file. No file gives
// none; a damaged one is reported, set aside as ".err" and gives none.
void LoadLayoutFormulaColumns(CLayout& layout, const std::string& layoutPath);
