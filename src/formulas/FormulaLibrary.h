// Operations on formulas of the library that are not members of a class.
#pragma once

#include <string>

#include "formulas/Formula.h"

class CFormulaTree;

// A copy of the same kind with the formula's content and hot flag, owned by the caller; null
// for a kind outside 0..3.
CFormula* CloneFormula(const CFormula* formula);

// Asks a formula's password before it is opened: 1 when it may be opened.
BOOL AskFormulaPassword(const CFormula* formula);
// Asks for a password with a caption and a prompt; false when the user cancels. The settings'
// one-line input dialog is installed here; without one every question is cancelled.
using PasswordPrompt = bool (*)(const std::string& caption, const std::string& prompt, std::string& answer);
void SetPasswordPrompt(PasswordPrompt prompt);
bool PromptPassword(const std::string& caption, const std::string& prompt, std::string& answer);

// Formulas delivered as a library-format block (by the data driver): read and merged into the
// program's library quietly (FALSE without one). Same-named user formulas are kept and
// "${DEL}$" entries ignored.
BOOL ImportFormulasFromMemory(const BYTE* block, size_t size, BOOL forThisRun);
