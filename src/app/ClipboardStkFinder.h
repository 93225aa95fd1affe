// CClipboardStkFinder: the securities whose codes or names appear in a copied text, for the
// stock-code input dialog. Codes shorter than four characters and names shorter than four
// code page 950 bytes would match almost any text, so they are never tried. A code stands alone
// only in a text without "-" or "/" (dates and quotes such as "2330-1" would match otherwise);
// there it must appear in brackets, "(2330)". Names match with their spaces and ideographic
// spaces removed, on a copy of the text likewise stripped and with the full-width "Ｇ" read as
// "G". The text is UTF-8; nothing of it is kept.
#pragma once

#include <string>
#include <string_view>

#include "BaseObject/StkArray.h"

class CClipboardStkFinder {
public:
    // Texts of this many UTF-16 units or more are ignored (a copied document, not a list).
    static constexpr size_t kMaxTextUnits = 64000;

    // The code pass first, then the name pass, each in the list's order; a security found by
    // both passes is in the result twice (the dialog lists it once).
    static StkArray Find(std::string_view text, const StkArray& stks, bool byCode, bool byName);

    // The length of a UTF-8 text in UTF-16 units.
    static size_t Utf16Units(std::string_view utf8);
    // The text with "Ｇ" read as "G " and every space and ideographic space removed.
    static std::string NormaliseForNames(std::string_view utf8);
};
