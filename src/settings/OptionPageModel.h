// COptionPageModel: the values one page of the option sheet edits, without a window. Load takes
// them from the option blocks and the multi-period record as the program reads them (range
// corrections applied); Store writes back only those the user changed and notes them in the
// sheet's changes. Values are what the controls exchange: 0 or 1 for check boxes, the index for
// radio groups and lists (-1 for none), the number for edits. User-interface thread only.
#pragma once

#include <span>
#include <vector>

#include "settings/OptionChanges.h"
#include "settings/OptionField.h"

class COptionPageModel {
public:
    explicit COptionPageModel(std::span<const tagOPTION_FIELD> fields);

    void Load();
    void Store(tagOPTION_CHANGES& changes);

    std::span<const tagOPTION_FIELD> Fields() const { return m_fields; }
    float GetValue(size_t field) const { return m_values[field]; }
    void SetValue(size_t field, float value) { m_values[field] = value; }
    // The field of that option, or -1.
    int FindField(EOption id) const;

private:
    std::span<const tagOPTION_FIELD> m_fields;
    std::vector<float> m_values;
};
