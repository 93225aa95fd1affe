/*
 * Turns a stored column set into the mirrored layout in two steps: Sanitize cuts and cleans the
 * set, then the constructor lays it out, taking the last entry as the middle one.
 */
#include "options/dialogs/OptionChainColumns.h"

namespace {

bool HasCaption(int id) { return !GetOptionColumnCaption(id).empty(); }

}  // namespace

OptionListColumns COptionChainColumns::Sanitize(const OptionListColumns& set)
{
    OptionListColumns kept;
    if (set.empty()) return kept;
    // One place is held back for the middle entry: of 40 captioned entries, 0 to 30 are kept and
    // entry 39 becomes the 32nd.
    for (size_t i = 0; i + 1 < set.size() && kept.size() + 1 < kMaxEntries; ++i)
        if (HasCaption(set[i].nId)) kept.push_back(set[i]);
    tagOPTION_LIST_COLUMN middle = set.back();
    if (!HasCaption(middle.nId)) middle.nId = 0;
    kept.push_back(middle);
    return kept;
}

COptionChainColumns::COptionChainColumns(const OptionListColumns& set)
{
    const size_t sides = set.empty() ? 0 : set.size() - 1;
    for (size_t i = 0; i < sides; ++i) m_columns.push_back({set[i].nId, set[i].nWidth, EChainSide::Call});
    m_columns.push_back({0, kOptionColumnWidth, EChainSide::Strike});
    if (!set.empty() && set.back().nId != 0) m_columns.push_back({set.back().nId, set.back().nWidth, EChainSide::Middle});
    for (size_t i = sides; i-- > 0;) m_columns.push_back({set[i].nId, set[i].nWidth, EChainSide::Put});
}

std::string COptionChainColumns::GetCaption(const tagCHAIN_COLUMN& column)
{
    return column.side == EChainSide::Strike ? kStrikeCaption : GetOptionColumnCaption(column.nId);
}
