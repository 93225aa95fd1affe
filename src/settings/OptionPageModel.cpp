#include "settings/OptionPageModel.h"

#include <cmath>

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"

namespace {

std::int32_t& PeriodWord(const tagOPTION_FIELD& field)
{
    return CProgramObject<CGlobalSettings>::Get()->MultiDayOption.*field.pPeriod;
}

float StoredValue(const tagOPTION_FIELD& field)
{
    return field.pPeriod != nullptr ? static_cast<float>(PeriodWord(field)) : GetRawOptionValue(field.option);
}

// The value as the program reads it.
float ReadValue(const tagOPTION_FIELD& field)
{
    if (field.pPeriod != nullptr) {
        const float value = StoredValue(field);
        return field.fFallback == 0 || (value >= field.fLow && value <= field.fHigh) ? value : field.fFallback;
    }
    return (field.flags & kFieldRawLoad) != 0 ? GetRawOptionValue(field.option) : GetOptionValue(field.option);
}

bool IsOn(float value)
{
    return std::trunc(value) != 0;
}

int Count(const tagOPTION_FIELD& field)
{
    return static_cast<int>(field.fHigh - field.fLow) + 1;
}

// The control's value of a stored value.
float ControlValue(const tagOPTION_FIELD& field, float value)
{
    switch (field.kind) {
    case EOptionControl::Check: return IsOn(value) ? 1.0f : 0.0f;
    case EOptionControl::CheckOff: return IsOn(value) ? 0.0f : 1.0f;
    case EOptionControl::Radio:
    case EOptionControl::Choice: {
        const int index = static_cast<int>(std::trunc(value) - field.fLow);
        return index >= 0 && index < Count(field) ? static_cast<float>(index) : -1.0f;
    }
    case EOptionControl::Int: return std::trunc(value);
    case EOptionControl::Real: return value;
    }
    return value;
}

// The value to store for the control's value; the stored one when that still means the same.
float StoreValue(const tagOPTION_FIELD& field, float control, float stored)
{
    if (ControlValue(field, stored) == control)
        return stored;
    switch (field.kind) {
    case EOptionControl::Check: return control != 0 ? 1.0f : 0.0f;
    case EOptionControl::CheckOff: return control != 0 ? 0.0f : 1.0f;
    case EOptionControl::Radio:
    case EOptionControl::Choice: return control < 0 ? stored : field.fLow + control;
    case EOptionControl::Int:
    case EOptionControl::Real: return control;
    }
    return control;
}

void Write(const tagOPTION_FIELD& field, float value)
{
    if (field.pPeriod != nullptr)
        PeriodWord(field) = static_cast<std::int32_t>(value);
    else
        SetOptionValue(field.option, value);
}

}  // namespace

COptionPageModel::COptionPageModel(std::span<const tagOPTION_FIELD> fields)
    : m_fields(fields), m_values(fields.size(), 0.0f)
{
}

void COptionPageModel::Load()
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_values[i] = ControlValue(m_fields[i], ReadValue(m_fields[i]));
}

void COptionPageModel::Store(tagOPTION_CHANGES& changes)
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const tagOPTION_FIELD& field = m_fields[i];
        const float stored = StoredValue(field);
        const float value = StoreValue(field, m_values[i], stored);
        if (value == stored)
            continue;
        Write(field, value);
        if ((field.flags & kFieldAffectsData) != 0)
            changes.bData = true;
        if (field.pPeriod == nullptr)
            changes.Add(field.option);
    }
}

int COptionPageModel::FindField(EOption id) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].pPeriod == nullptr && m_fields[i].option == id)
            return static_cast<int>(i);
    return -1;
}
