// Helpers shared by the evaluators of two to six arguments: reading stack slots as series or
// numbers, the kernel block of a call, and the answer for functions this build lacks.
#pragma once

#include "Wfl/FncCalc.h"
#include "Wfl/FncRunner.h"
#include "Wfl/StackSlot.h"

// The slot's series, a number slot turned into a constant series first; null for a text, an
// omitted argument or an array reference.
CDataArray* SlotSeries(CFncRunner& runner, tagSTACK_SLOT& slot);
// The slot read as one number: its number, or a series' item at the last bar (kNoValue when the
// series has no valid item); kNoValue for a text.
float SlotNumber(const tagSTACK_SLOT& slot, int barCount);
// A per-bar argument: a series of at least barCount items (its values and first valid index) or
// a number (its address); false for anything else.
bool PerBarArgument(const tagSTACK_SLOT& slot, int barCount, const float*& values, int& first);
// A kernel block for the runner's bars writing into its work series (sized to the bar count);
// the work series' first valid index is set to -1.
tagFNC_CALC KernelBlock(CFncRunner& runner, int funcId);
// Pops count slots and pushes the work series holding its result.
void PushKernelResult(CFncRunner& runner, int count, int first);
// A function whose owner the program has not installed: noted once on the diagnostic output.
void NoteUnavailable(int funcId);
// Noted, and its slots give way to a series without value.
void PushUnavailable(CFncRunner& runner, int funcId, int count);
