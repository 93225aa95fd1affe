// Small questions about a security that the quote lists and the add-on indicator library ask:
// the volume ratio of an index and the security's kind, decimals and category block terms.
// Stateless apart from the installed predictor; thread-safe as far as the security is.
#pragma once

#include <memory>

class CStk;

// The amount an index is predicted to have traded after its first `minutes` trading minutes.
using VolumePredictor = float (*)(const std::shared_ptr<CStk>& stk, int minutes);
// Installs the formula engine's predictor (null: none, the ratio then scales the day linearly).
void SetVolumePredictor(VolumePredictor predictor);

// An index's amount against the amount predicted for the minutes traded so far; 0 for other
// securities, before the second minute and for an amount of 0.5 or less.
float CalcIndexVolRatio(const std::shared_ptr<CStk>& stk);

// Each output that is given receives the kind, the price decimals, and the index unit and index
// parameter of the category block (1 and 0 without one). Always 1.
int GetStkInfoCallback(const CStk* stk, int* kind, int* decimals, int* unit, int* parameter);
