// The F10 data gathering's entries: the company text view's "F10數據採集(&L)" opens the
// gathering window through the function its owner installs here (while none is installed the
// command is grey), and the gathering reads each security's company profile text through the
// builder the company texts' owner installs (while none is, no security has a text); the
// source editor's tests read and select the company text view's text through its entries.
// User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"

using TxtDataManageOpener = std::function<void()>;
// The security's company profile text (UTF-8); false when it has none.
using CompanyTextBuilder = std::function<bool(const StkHandle& stk, std::string& text)>;

// The open company text view; every entry is empty while its owner installed none.
struct tagCOMPANY_TEXT_VIEW {
    std::function<bool(std::string& text)> shownText;          // false: no view is open
    std::function<void(size_t byteStart, size_t bytes)> select;  // of the shown UTF-8 text
    std::function<void()> showNext;                             // the list's next security, wrapping
};

// Installs the opener (empty: none); returns the previous one.
TxtDataManageOpener SetTxtDataManageOpener(TxtDataManageOpener opener);
const TxtDataManageOpener& GetTxtDataManageOpener();

// Installs the builder (empty: none); returns the previous one.
CompanyTextBuilder SetCompanyTextBuilder(CompanyTextBuilder builder);
const CompanyTextBuilder& GetCompanyTextBuilder();

tagCOMPANY_TEXT_VIEW SetCompanyTextView(tagCOMPANY_TEXT_VIEW view);
const tagCOMPANY_TEXT_VIEW& GetCompanyTextView();
