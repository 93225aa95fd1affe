// A readable listing of compiled code, one instruction a line ("3 STORE 2 A"), for tests,
// logs and diagnostics of stored formulas.
#pragma once

#include <string>

#include "Wfl/FncInstr.h"

std::string FormatInstr(const tagFNC_INSTR& instr);
// "index mnemonic operands" lines, each ending in "\n".
std::string ListCode(const tagFNC_INSTR* code, int count);
