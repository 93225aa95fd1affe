// COptionChainColumns: the columns an options list shows for one column set, as a T: the set's
// entries for the calls left to right, the strike, the set's last (middle) entry beside it unless
// its id is 0, and the entries again for the puts, mirrored. A set keeps at most 32 entries, and
// entries whose id has no caption are dropped, so a damaged set cannot make an empty header.
#pragma once

#include <string>
#include <vector>

#include "options/OptionListColumns.h"

enum class EChainSide { Call, Strike, Middle, Put };

struct tagCHAIN_COLUMN {
    int nId;  // the cell kind; 0 for the strike
    int nWidth;
    EChainSide side;
};

class COptionChainColumns {
public:
    static constexpr int kMaxEntries = 32;
    static constexpr const char* kStrikeCaption = "履約價";

    // The set as a list keeps it: captioned entries, at most 32 with the middle entry last (an
    // uncaptioned middle entry becomes id 0).
    static OptionListColumns Sanitize(const OptionListColumns& set);

    // set: as Sanitize leaves it.
    explicit COptionChainColumns(const OptionListColumns& set);

    const std::vector<tagCHAIN_COLUMN>& GetColumns() const { return m_columns; }
    static std::string GetCaption(const tagCHAIN_COLUMN& column);

private:
    std::vector<tagCHAIN_COLUMN> m_columns;
};
