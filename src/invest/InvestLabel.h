// The security label of an account record as the record versions store it, and the security a
// label names. Labels are code page 950 bytes (a market code and a code), zero-terminated.
#pragma once

#include "BaseObject/StkArray.h"
#include "invest/InvestTypes.h"

class CArchive;

// Raises badSchema for a record version this code does not read.
void CheckInvestRecordVersion(const CArchive& ar, UINT version);
// Reads the label of a record of that version into label (kInvestLabelSize bytes, always
// terminated): two strings (256), 12 bytes (257, 258) or 18 bytes (259).
void ReadInvestLabel(CArchive& ar, UINT version, char* label);
// The 18 bytes version 259 writes: the label's first bytes, zero-padded.
void WriteInvestLabel(CArchive& ar, const char* label);
// The label of a security, zero-padded; all zero for none.
void SetInvestLabel(char* label, const StkHandle& stk);
// The security of the market data model with that label; empty when the model has none.
StkHandle FindInvestLabelStk(const char* label);
