// Formula exchange files: reading an export, library or older binary (".fnc") file into a
// tree, and writing chosen formulas as an export file (".alg"). User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CFormula;
class CFormulaTree;

constexpr DWORD kFncSignature = 0xC034CC7D;       // older binary formula files
constexpr DWORD kFncLaterSignature = 0xC034CC7B;  // the later release's files, which we cannot read
constexpr int kFncHeaderSize = 16;
constexpr int kFncMaxRecords = 501;               // records of a file that are read

// Reads a file into tree: library and export files give the number of formulas read, an older
// binary file 1 (0 when it is refused or damaged; formulas read before the damage stay).
// 0 without a message when the file cannot be opened.
int ImportFormulaFile(CFormulaTree& tree, const std::string& path);
// Whether the file begins as a file ImportFormulaFile reads (a library, an export or an older
// binary file); false also when it cannot be opened. Nothing is shown.
bool IsFormulaFileContent(const std::string& path);

// Writes the formulas as an export file: each persistent formula with source, with tag 1
// cleared and, with fullEncrypt, without its source (a code-only formula). Formulas without
// source are refused with a message. Returns the number written; 0 also when the file could
// not be written. The formulas are left as they were.
int ExportFormulas(const std::string& path, const std::vector<CFormula*>& formulas, BOOL fullEncrypt);
