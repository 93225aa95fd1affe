// The counted parameter values that condition, parameter-set, template and report records store:
// an int32 count, then that many float32. A reader keeps room for a fixed number of values.
#pragma once

class CArchive;

constexpr int kParamValueSlots = 16;

// Reads storedCount floats, keeping the first `capacity` in values and skipping the rest, so the
// stream stays aligned whatever the count; a negative count reads nothing. Returns the kept count.
int ReadParamValues(CArchive& ar, int storedCount, float* values, int capacity = kParamValueSlots);
// The count (cut to 0..capacity) and then that many values.
void WriteParamValues(CArchive& ar, int count, const float* values, int capacity = kParamValueSlots);
// Reads the int32 count and then the values as ReadParamValues does.
int ReadCountedParamValues(CArchive& ar, float* values, int capacity = kParamValueSlots);
