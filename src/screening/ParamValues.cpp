#include "screening/ParamValues.h"

#include <algorithm>

#include "platform/base/Archive.h"

int ReadParamValues(CArchive& ar, int storedCount, float* values, int capacity)
{
    const int kept = std::clamp(storedCount, 0, capacity);
    for (int i = 0; i < storedCount; ++i) {
        float value = 0;
        ar >> value;
        if (i < kept)
            values[i] = value;
    }
    return kept;
}

void WriteParamValues(CArchive& ar, int count, const float* values, int capacity)
{
    count = std::clamp(count, 0, capacity);
    ar << count;
    for (int i = 0; i < count; ++i)
        ar << values[i];
}

int ReadCountedParamValues(CArchive& ar, float* values, int capacity)
{
    int count = 0;
    ar >> count;
    return ReadParamValues(ar, count, values, capacity);
}
