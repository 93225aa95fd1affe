/*
 * Turns a market's XML text into sessions, groups, blocks and classes, and answers lookups from
 * them. Load starts from an empty record and reads the lists in turn; ReadBlock calls ReadClass
 * for the classes and files the block's position in the commodity map. FindClass gives a block
 * position and class id, which GetClass resolves to the class itself. MakeCategoryBlocks needs the
 * loaded blocks and rebuilds the position map from them. Bindings and returned pointers refer to
 * the record's own vectors, so they must not be kept across another Load.
 */
#include "BaseObject/MktCfgV6.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <pugixml.hpp>

#include "BaseObject/ClockText.h"
#include "app/MarketInfo.h"
#include "foundation/DebugOutput.h"
#include "foundation/TextHelpers.h"
#include "foundation/XmlEncoding.h"
#include "platform/base/CodePage.h"

namespace {

// A missing node or attribute reads as empty text, because pugixml's null handles answer with
// defaults; callers need no check.
std::string Text(const pugi::xml_node& node, const char* name)
{
    return node.attribute(name).as_string();
}

int Int(const pugi::xml_node& node, const char* name, int fallback = 0)
{
    return node.attribute(name).as_int(fallback);
}

// Keeps the low eight bits of the number: 300 is stored as 44.
BYTE Byte(const pugi::xml_node& node, const char* name, int fallback = 0)
{
    return static_cast<BYTE>(Int(node, name, fallback));
}

std::vector<CTradeSession::Span> ParseTradeList(const std::string& text)
{
    std::string items = text;
    // Semicolons and commas separate spans alike, and blank pieces are dropped below, so a
    // trailing separator adds no span.
    std::replace(items.begin(), items.end(), ';', ',');
    std::vector<std::string> pieces;
    SplitString(items, pieces, ",");
    std::vector<CTradeSession::Span> spans;
    for (const std::string& piece : pieces)
        if (piece.find_first_not_of(" \t") != std::string::npos)
            spans.push_back(ParseClockRange(piece));
    return spans;
}

BYTE DstFromText(const std::string& text)
{
    // The match is exact and case-sensitive; other text, the empty one included, gives 0.
    return text == "USA" ? 1 : text == "EUR" ? 2 : 0;
}

CTradeSession ReadSession(const pugi::xml_node& node)
{
    CTradeSession session;
    session.m_id = Byte(node, "id");
    const std::string first = Text(node, "trade_t0");
    // List 0 exists even when trade_t0 is empty.
    session.m_lists.resize(1);
    session.m_lists[0].definitions = ParseTradeList(first);
    // A second list counts only beside a first one. Without it t1_openclose is not read and
    // m_t1OpenClose keeps its default.
    const std::string second = first.empty() ? std::string() : Text(node, "trade_t1");
    if (!second.empty()) {
        session.m_lists.emplace_back().definitions = ParseTradeList(second);
        session.m_t1OpenClose = static_cast<std::int8_t>(Int(node, "t1_openclose"));
    }
    session.m_clearJob = ParseClockTime(Text(node, "clearjob"));
    session.m_closeJob = ParseClockTime(Text(node, "closejob"));
    session.m_timeZone = static_cast<std::int8_t>(Int(node, "timezone"));
    session.m_dst = DstFromText(Text(node, "dst"));
    session.m_dstAdj = static_cast<std::int8_t>(Int(node, "dst_adj"));
    session.m_dstOpenShiftExtra = Int(node, "dst_open_shift_extra");
    return session;
}

// "s@d1,d2,...": the special session s on the weekdays d1, d2, ...; without a weekday there
// is no special session.
void ReadSpecialSession(CMktClassCfg& cls, const std::string& text)
{
    std::vector<std::string> parts;
    SplitString(text, parts, "@");
    if (parts.size() == 2) {
        cls.m_specialSessionId = static_cast<BYTE>(std::atoi(parts[0].c_str()));
        std::vector<std::string> days;
        SplitString(parts[1], days, ",");
        for (const std::string& day : days)
            if (!day.empty())
                cls.m_specialWeekdays.insert(static_cast<BYTE>(std::atoi(day.c_str())));
    }
    // A new class starts with special session id 1, so it has to be zeroed here; otherwise
    // ReadClass would record session 1 as used by a class that has no special weekdays.
    if (cls.m_specialWeekdays.empty())
        cls.m_specialSessionId = 0;
}

}  // namespace

void MKTCFG_V6::ReportError(const std::string& text)
{
    // m_code is still empty while Load has not reached the label, so the two document errors are
    // printed without a market code.
    m_loadErrors.push_back(text);
    OutputDebugLine("error market configuration " + m_code + ": " + text);
}

bool MKTCFG_V6::Load(const std::string& text)
{
    *this = MKTCFG_V6();
    // The bytes are converted first and the parser is told UTF-8 outright, so that an encoding
    // named in the declaration is not applied a second time.
    const std::string utf8 = XmlFileToUtf8(text);
    pugi::xml_document doc;
    if (!doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8)) {
        ReportError("not an XML document");
        return false;
    }
    const pugi::xml_node root = doc.child("root");
    if (!root) {
        ReportError("no root element \"root\"");
        return false;
    }
    m_version = root.child("version").text().as_string();
    const pugi::xml_node general = root.child("general");
    // Read before the blocks, so that errors reported by ReadClass name the market.
    m_code = CutToCp950Length(Text(general, "label"), 2);
    m_shortName = Text(general, "shortname");
    m_name = Text(general, "name");
    m_mainIndex = Text(general, "main_index");
    m_custom = general.attribute("custom").as_bool() ? 1 : 0;
    m_static = general.attribute("static").as_bool() ? 1 : 0;
    m_settlePrice = Text(general, "KLineLastPx") == "SETTLE" ? 1 : 0;
    m_classify = Text(general, "classify");
    m_depth = Int(general, "depth", 5);

    for (const pugi::xml_node node : root.child("openclose_list").children("openclose"))
        m_sessions.push_back(ReadSession(node));
    for (const pugi::xml_node node : root.child("group_list").children("group"))
        m_groups.push_back({Int(node, "id"), Text(node, "name")});
    // Each block must be appended directly after it is read: ReadBlock takes the current size of
    // m_blocks as the new block's position.
    for (const pugi::xml_node node : root.child("block_list").children("block"))
        m_blocks.push_back(ReadBlock(node));
    return true;
}

CMktBlockCfg MKTCFG_V6::ReadBlock(const pugi::xml_node& node)
{
    CMktBlockCfg block;
    block.m_idText = Text(node, "id");
    block.m_id = Byte(node, "id");
    block.m_name = Text(node, "name");
    block.m_commo = Text(node, "commo");
    block.m_typeClassify = Text(node, "type_classify");
    block.m_sector = Byte(node, "sector");
    block.m_group = Byte(node, "group");
    block.m_defaultStrikeDecimal = Byte(node, "default_strike_decimal");
    block.m_hotContractDist = Byte(node, "hot_contract_dist");
    for (const pugi::xml_node child : node.children("class")) {
        CMktClassCfg cls;
        if (ReadClass(child, block, cls))
            block.m_classes.push_back(std::move(cls));
    }
    const int position = static_cast<int>(m_blocks.size());
    if (block.m_id != 0 && !block.m_commo.empty())
        m_sectorMap[block.m_id] = block.m_commo;
    // A repeated key moves to the later block: if blocks 0 and 3 share a commodity code, the map
    // holds 3 and a lookup by that code searches block 3 alone.
    m_commoMap[block.m_commo.empty() ? block.m_idText : block.m_commo] = position;
    return block;
}

bool MKTCFG_V6::ReadClass(const pugi::xml_node& node, const CMktBlockCfg& block, CMktClassCfg& cls)
{
    const std::string where = "block \"" + block.m_name + "\" class \"" + Text(node, "name") + "\": ";
    // Tested before anything else is read, so that a rejected class adds no id to m_sessionIds.
    if (!cls.SetRegex(Text(node, "regex"))) {
        ReportError(where + "regular expression \"" + cls.m_regexText + "\" is not valid; class skipped");
        return false;
    }
    cls.m_id = static_cast<BYTE>(std::atoi(Text(node, "id").c_str()));
    cls.m_name = Text(node, "name");
    cls.m_typeText = Text(node, "type");
    cls.m_kind = CMktClassCfg::KindFromTypeText(cls.m_typeText);
    cls.m_sessionId = Byte(node, "openclose");
    cls.m_decimals = Byte(node, "decimal");
    cls.m_strikeEnlarge = Byte(node, "strike_enlarge", 1);
    // Tested after the narrowing to a byte, so the stored factor is never 0.
    if (cls.m_strikeEnlarge == 0)
        cls.m_strikeEnlarge = 1;
    ReadSpecialSession(cls, Text(node, "special_oc"));
    // Id 0 means no special session and is not recorded, while the normal session id below is
    // recorded whatever its value.
    if (cls.m_specialSessionId != 0)
        m_sessionIds.insert(cls.m_specialSessionId);
    m_sessionIds.insert(cls.m_sessionId);
    // A refused format does not drop the class: SetFormat has already reset the fraction fields,
    // so the class stays usable with plain decimals.
    if (!cls.SetFormat(Text(node, "format")))
        ReportError(where + "price format \"" + cls.m_formatText + "\" is refused; the class is not fractional");
    return true;
}

// File order decides between classes that match the same code, so moving a block or class in the
// file can change the binding.
ClassBinding MKTCFG_V6::FindClass(const std::string& code, const std::string& commo) const
{
    if (!commo.empty()) {
        const auto found = m_commoMap.find(commo);
        // The map and the blocks are separate public members, so the position is checked before it
        // is used as an index.
        if (found == m_commoMap.end() || found->second < 0 || found->second >= static_cast<int>(m_blocks.size()))
            return kNoClass;
        for (const CMktClassCfg& cls : m_blocks[found->second].m_classes)
            if (cls.Matches(code))
                return {found->second, cls.m_id};
        // A known commodity code without a matching class ends the search; the other blocks are
        // not tried.
        return kNoClass;
    }
    for (size_t position = 0; position < m_blocks.size(); ++position) {
        const CMktBlockCfg& block = m_blocks[position];
        for (const CMktClassCfg& cls : block.m_classes) {
            // Such an expression fits any ordinary code, so without the skip a commodity block
            // would take codes that belong to later blocks. The text is compared exactly.
            if (cls.m_regexText == ".+" && !block.m_commo.empty())
                continue;
            if (cls.Matches(code))
                return {static_cast<int>(position), cls.m_id};
        }
    }
    return kNoClass;
}

const CMktClassCfg* MKTCFG_V6::GetClass(const ClassBinding& binding) const
{
    // The negative position of kNoClass ends here, so a failed FindClass result can be passed in
    // directly.
    if (binding.first < 0 || binding.first >= static_cast<int>(m_blocks.size()))
        return nullptr;
    for (const CMktClassCfg& cls : m_blocks[binding.first].m_classes)
        if (cls.m_id == binding.second)
            return &cls;
    return nullptr;
}

// Null when no session has the id; of several with one id the first is returned. The pointer goes
// into m_sessions.
const CTradeSession* MKTCFG_V6::FindSession(BYTE id) const
{
    for (const CTradeSession& session : m_sessions)
        if (session.m_id == id)
            return &session;
    return nullptr;
}

std::vector<int> MKTCFG_V6::MakeCategoryBlocks()
{
    std::map<int, int> byKey;  // a later block with the same key takes the earlier one's place
    // Example: block 0 in sector 2 with id 1 has key 66049, and block 2 in sector 1 with id 5 has
    // key 65797, both in group 1. The map sorts by key, so the order is {2, 0} and the position
    // map holds 2 -> 0 and 0 -> 1.
    for (size_t position = 0; position < m_blocks.size(); ++position)
        if (m_blocks[position].m_group == 1)
            byKey[m_blocks[position].GetSortKey()] = static_cast<int>(position);
    std::vector<int> order;
    // Cleared so that a repeated call keeps no entry of an earlier result.
    m_positionMap.clear();
    for (const auto& [key, position] : byKey) {
        m_positionMap[position] = static_cast<int>(order.size());
        order.push_back(position);
    }
    return order;
}

void MKTCFG_V6::CopyToMarketInfo(tagMARKET_INFO& row) const
{
    row.strCode = m_code;
    row.strName = m_name;
    row.strShortName = m_shortName;
    row.strMainIndex = m_mainIndex;
    row.nBidCallNum = m_depth;
}
