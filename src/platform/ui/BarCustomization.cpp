/*
 * Turns toolbar arrangements and hidden menu commands into comma-separated profile text and back.
 * Loading a toolbar reads the text, falls back to the defaults if it is empty or malformed, and
 * then reconciles it with the commands the defaults have now. Saving writes an empty text for an
 * unchanged toolbar, which loading takes as nothing kept. No state is held between calls, so load
 * and save meet only through the section and the entry name.
 */
#include "platform/ui/BarCustomization.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/sys/ProfileStore.h"

namespace {

// A toolbar is "33232,-33233,0,...": the commands in order, "-" before one that is hidden.
std::string ToolBarEntry(UINT nBarID)
{
    return "ToolBar-" + std::to_string(nBarID);
}

// The title is used exactly as given, so loading and saving must pass the same string. The prefix
// keeps pop-ups apart from toolbars in the shared section.
std::string MenuEntry(const std::string& strMenuTitle)
{
    return "Menu-" + strMenuTitle;
}

// Empty parts are kept: "5,,7" gives "5", "" and "7", and "5," gives "5" and "".
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The test is <= so that a trailing comma still yields its empty last part; without a further
    // comma, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

// The whole text must be one unsigned number: "12x", "-5", an empty text and a value too large for
// UINT give nullopt.
std::optional<UINT> ReadCommand(const std::string& text)
{
    UINT value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// One unreadable part rejects the whole text, since a partly read order would be misleading. "-"
// alone and "--5" fail because what follows the first "-" is not a number.
std::optional<std::vector<tagBAR_SLOT>> ReadArrangement(const std::string& text)
{
    std::vector<tagBAR_SLOT> arrangement;
    for (const std::string& part : Split(text)) {
        const bool hidden = !part.empty() && part.front() == '-';
        const std::optional<UINT> nID = ReadCommand(hidden ? part.substr(1) : part);
        if (!nID)
            return std::nullopt;
        arrangement.push_back({*nID, !hidden});
    }
    return arrangement;
}

}  // namespace

std::vector<tagBAR_SLOT> CBarCustomization::DefaultArrangement(const std::vector<UINT>& defaults)
{
    std::vector<tagBAR_SLOT> arrangement;
    for (const UINT nID : defaults)
        arrangement.push_back({nID, true});
    return arrangement;
}

std::vector<tagBAR_SLOT> CBarCustomization::LoadToolBar(UINT nBarID, const std::vector<UINT>& defaults)
{
    const std::string text = GetProfileString(kSection, ToolBarEntry(nBarID));
    const std::optional<std::vector<tagBAR_SLOT>> kept = text.empty() ? std::nullopt : ReadArrangement(text);
    if (!kept)
        return DefaultArrangement(defaults);
    const auto isDefault = [&defaults](UINT nID) {
        return std::find(defaults.begin(), defaults.end(), nID) != defaults.end();
    };
    std::vector<tagBAR_SLOT> arrangement;
    // With defaults 33232,0,33233 the kept text "-33233,0,99999,33233" leaves 33233 hidden and a
    // separator; 99999 is no default and the second 33233 is a repeat. The loop below then adds
    // 33232, shown.
    for (const tagBAR_SLOT& slot : *kept) {
        const bool seen = std::any_of(arrangement.begin(), arrangement.end(), [&slot](const tagBAR_SLOT& s) { return s.nID == slot.nID; });
        // Separators share the command 0, so they skip the duplicate test and may occur several
        // times.
        if (slot.nID == 0 || (isDefault(slot.nID) && !seen))
            arrangement.push_back(slot);
    }
    for (const UINT nID : defaults) {
        const bool placed = std::any_of(arrangement.begin(), arrangement.end(), [nID](const tagBAR_SLOT& s) { return s.nID == nID; });
        // Default separators are not put back, so one the user removed stays removed.
        if (nID != 0 && !placed)
            arrangement.push_back({nID, true});
    }
    return arrangement;
}

void CBarCustomization::SaveToolBar(UINT nBarID, const std::vector<UINT>& defaults, const std::vector<tagBAR_SLOT>& arrangement)
{
    std::string text;
    // The comparison covers order and visibility, so moving or hiding a single button is enough to
    // store the full list.
    if (arrangement != DefaultArrangement(defaults)) {
        for (const tagBAR_SLOT& slot : arrangement)
            text += (text.empty() ? "" : ",") + std::string(slot.bShown ? "" : "-") + std::to_string(slot.nID);
    }
    WriteProfileString(kSection, ToolBarEntry(nBarID), text);
}

std::set<UINT> CBarCustomization::LoadHiddenCommands(const std::string& strMenuTitle)
{
    std::set<UINT> hidden;
    const std::string text = GetProfileString(kSection, MenuEntry(strMenuTitle));
    if (text.empty())
        return hidden;
    // Unlike a toolbar, a bad part is skipped and the rest still counts: "33232,x,0,33233" hides
    // 33232 and 33233.
    for (const std::string& part : Split(text)) {
        if (const std::optional<UINT> nID = ReadCommand(part); nID && *nID != 0)
            hidden.insert(*nID);
    }
    return hidden;
}

// The set gives ascending commands without repeats, so equal sets write equal text. An empty set
// writes an empty text, which loads as nothing hidden.
void CBarCustomization::SaveHiddenCommands(const std::string& strMenuTitle, const std::set<UINT>& hidden)
{
    std::string text;
    for (const UINT nID : hidden)
        text += (text.empty() ? "" : ",") + std::to_string(nID);
    WriteProfileString(kSection, MenuEntry(strMenuTitle), text);
}
