/*
 * Fills the market table from two stores and writes it back: the registry serves the main markets
 * and the packed split flags, the user's XML file the other markets. Loading must take the
 * registry first, because the main markets occupy the first rows and MainMarketCount later marks
 * where the others begin. While loading, MarketCount is the next free row; at the end it drops by
 * one, which leaves the custom index market in the row just past the count. Reads and writes act
 * on the key last opened in a store, so the order of the OpenSettingsKey calls matters.
 */
#include "app/MarketSettings.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/AppPaths.h"
#include "app/MarketInfos.h"
#include "app/MarketTables.h"
#include "app/SettingsKeys.h"
#include "foundation/TextHelpers.h"
#include "foundation/XMLRegistry.h"
#include "platform/base/File.h"

namespace {

constexpr const char* kMarketListValue = "Markets";
constexpr const char* kNumOtherMarketsValue = "NumOtherMarkets";
constexpr const char* kNewsPathValue = "NewsPath";
constexpr const char* kSplitParamsValue = "SplitMinsByHourParams";
constexpr const char* kSplitValue = "SplitMinsByHour";
constexpr const char* kMainListEnd = "$$";
constexpr int kMaxListedMarkets = 59;
constexpr int kMaxSessions = 6;

// Pairs a stored value's name with the member it fills, so that LoadOtherMarket can treat the
// fields in a loop. WriteOtherMarket writes the same names one by one, so a field added to a table
// needs a line there too.
struct tagTEXT_FIELD {
    const char* name;
    std::string tagMARKET_INFO::*member;
};
struct tagNUMBER_FIELD {
    const char* name;
    LONG tagMARKET_INFO::*member;
};

// Read with the built-in definition as the default, in this order.
constexpr tagTEXT_FIELD kTextFields[] = {
    {"Name", &tagMARKET_INFO::strName},         {"ShortName", &tagMARKET_INFO::strShortName},
    {"SubType", &tagMARKET_INFO::strSubType},   {"TypeMask", &tagMARKET_INFO::strTypeMask},
    {"MainIndex", &tagMARKET_INFO::strMainIndex}, {"Forbiden", &tagMARKET_INFO::strForbiden},
};
constexpr tagNUMBER_FIELD kNumberFields[] = {
    {"LabelLen", &tagMARKET_INFO::nLabelLen},
    {"NameLen", &tagMARKET_INFO::nNameLen},
    {"BidCallNum", &tagMARKET_INFO::nBidCallNum},
};

std::string UpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool SameCodeIgnoringCase(const std::string& a, const std::string& b)
{
    return UpperCase(a) == UpperCase(b);
}

// Sessions are numbered from 1 in the stores and from 0 in the arrays: "OpenTime1" belongs to
// nOpenTime[0].
std::string SessionName(const char* prefix, int k)
{
    return prefix + std::to_string(k);
}

std::string MarketKey(const std::string& code)
{
    return std::string(kMarketsKey) + "\\" + code;
}

// Packs a code and a digit for each market: TW with a non-zero flag and TO with 0 give "TW1;TO0".
// LoadSplitMinsByHour accepts only items of three characters, which relies on two-letter codes.
std::string SplitParamsText(const CMarketInfos& markets)
{
    std::string text;
    for (int i = 0; i < markets.MarketCount; ++i) {
        if (!text.empty())
            text += ';';
        text += markets.Infos[i].strCode + (markets.Infos[i].nSplitMinsByHour ? "1" : "0");
    }
    return text;
}

// The custom index market of the default document, for a store that names no market at all.
tagMARKET_INFO DefaultCustomIndexMarket(const CAppPaths& paths)
{
    tagMARKET_INFO info;
    SetDefaultMarketInfo(info);
    info.strCode = kCustomIndexCode;
    info.strName = "自定義指數";
    info.strShortName = "自";
    info.nTimeZone = 8;
    info.nSessionCount = 2;
    // Times are plain hhmm numbers: 900 is 09:00 and 1330 is 13:30. The second session is counted,
    // with both its times at 0.
    info.nOpenTime[0] = 900;
    info.nCloseTime[0] = 1330;
    info.nOpenTime[1] = info.nCloseTime[1] = 0;
    info.nLabelLen = 4;
    info.nNameLen = 19;
    info.strSubType = kCustomIndexSubTypes;
    info.strMainIndex = "II01";
    info.strDayDataPath = paths.DataDir + kCustomIndexCode;
    return info;
}

}  // namespace

CMarketSettings::CMarketSettings(CAppPaths& paths, CMarketInfos& markets, CRegInterface& registry)
    : m_paths(paths), m_markets(markets), m_registry(registry)
{
}

std::string CMarketSettings::UserMarketPath() const
{
    return m_paths.UserDir + kUserMarketFile;
}

// Gives the number of leading rows that belong to main markets; rows from there up to MarketCount
// go to the XML file. The minimum keeps the boundary inside the table when it holds fewer markets
// than the code list.
int CMarketSettings::MainMarketCount() const
{
    return std::min(static_cast<int>(m_markets.MainMarketCodeArray.size()), m_markets.MarketCount);
}

void CMarketSettings::LoadMarkets()
{
    // The loaders fill rows by index and do not grow the vector, so it needs its full size
    // beforehand. The test also catches a table that an earlier load trimmed at its end.
    if (m_markets.Infos.size() != static_cast<size_t>(kMaxMarkets))
        InitMarketTables(m_markets);
    const std::string xmlPath = UserMarketPath();
    // Taken before the version test can remove the file, so that a file replaced there is still
    // saved below.
    const bool existed = CFile::Exists(xmlPath);
    CXMLRegistry xml;
    xml.LoadFile(xmlPath.c_str());
    OpenSettingsKey(m_registry, kMarketsKey, true);
    OpenSettingsKey(xml, kMarketsKey, true);
    std::string version;
    // A file without the version value is discarded and the document loaded again, after which the
    // key has to be opened anew.
    if (!xml.ReadString(kXmlVersionValue, version)) {
        CFile::Remove(xmlPath);
        xml.LoadFile(xmlPath.c_str());
        OpenSettingsKey(xml, kMarketsKey, true);
    }
    std::string newsPath;
    if (m_registry.ReadString(kNewsPathValue, newsPath) && !newsPath.empty())
        m_paths.SetNewsDirOverride(newsPath);
    m_markets.NumOtherMarkets = 0;
    // The range check waits until the market count is known.
    m_registry.ReadInt(kNumOtherMarketsValue, m_markets.NumOtherMarkets);

    m_markets.MarketCount = 0;
    LoadMarketDefinitions(m_registry, kRegistryForm);
    LoadMarketDefinitions(xml, kXmlForm);
    if (existed)
        xml.Save(xmlPath.c_str());

    if (m_markets.MarketCount == 0) {  // not even a custom index market: the default document's one
        m_markets.Infos[0] = DefaultCustomIndexMarket(m_paths);
        m_markets.MarketCount = 1;
    }
    // Takes the custom index market out of the count. With two main markets and three listed ones,
    // 5 becomes 4: the markets are rows 0 to 3, the custom index market is row 4, and five rows
    // remain after the resize.
    --m_markets.MarketCount;
    // With four markets, 0 to 3 are kept, and 4 or -1 becomes 0.
    if (m_markets.NumOtherMarkets >= m_markets.MarketCount || m_markets.NumOtherMarkets < 0)
        m_markets.NumOtherMarkets = 0;
    // The custom index market's mask is set here whatever the store said.
    m_markets.Infos[m_markets.MarketCount].strTypeMask = kCustomIndexTypeMask;
    m_markets.Infos.resize(m_markets.MarketCount + 1);
}

void CMarketSettings::LoadMarketDefinitions(CRegInterface& store, int form)
{
    if (form == kRegistryForm) {
        // Must run before LoadSplitMinsByHour, which looks for its markets among the rows filled
        // here.
        LoadMainMarkets();
        LoadSplitMinsByHour(store);
    } else {
        LoadOtherMarkets(store);
    }
}

void CMarketSettings::LoadMainMarkets()
{
    std::vector<std::string> candidates;
    SplitString(kMainMarketCandidates, candidates, ";");
    m_markets.MainMarketCodes.clear();
    for (const std::string& code : candidates) {
        // A candidate becomes a main market only if its configuration file exists; the rows follow
        // the order of the candidate list.
        if (!CFile::Exists(m_paths.SystemDir + "cfg\\mkt_" + code + ".xml"))
            continue;
        tagMARKET_INFO& info = m_markets.Infos[m_markets.MarketCount];
        SetDefaultMarketInfo(info);
        info.strCode = code;
        info.nSessionCount = 0;  // the configuration file gives the sessions
        info.strDayDataPath = m_paths.DataDir + code;
        if (!m_markets.MainMarketCodes.empty())
            m_markets.MainMarketCodes += ';';
        m_markets.MainMarketCodes += code;
        ++m_markets.MarketCount;
    }
    SplitString(m_markets.MainMarketCodes, m_markets.MainMarketCodeArray, ";");
}

void CMarketSettings::LoadSplitMinsByHour(CRegInterface& registry)
{
    std::string params;
    OpenSettingsKey(registry, kSystemKey, true);
    registry.ReadString(kSplitParamsValue, params);
    // Without the packed value, the flags are gathered from the separate market keys and stored
    // packed, so that a later start can read them in one go.
    if (params.empty()) {
        for (int i = 0; i < m_markets.MarketCount; ++i) {
            tagMARKET_INFO& info = m_markets.Infos[i];
            // A market without a key keeps its flag and gets no item in the packed value.
            if (!OpenSettingsKey(registry, MarketKey(info.strCode), false))
                continue;
            int split = 0;
            if (registry.ReadInt(kSplitValue, split))
                info.nSplitMinsByHour = split;
            if (!params.empty())
                params += ';';
            params += info.strCode + (info.nSplitMinsByHour ? "1" : "0");
        }
        // The loop has moved the registry to the market keys, so the system key must be opened
        // again before the write.
        OpenSettingsKey(registry, kSystemKey, true);
        registry.WriteString(kSplitParamsValue, params.c_str());
        return;
    }
    std::vector<std::string> items;
    SplitString(params, items, ";");
    for (const std::string& item : items) {
        if (item.size() != 3)
            continue;
        // Only main markets are in the table at this point, so an item for another market finds no
        // row; LoadOtherMarket reads that market's flag from its own key.
        for (int i = 0; i < m_markets.MarketCount; ++i) {
            if (m_markets.Infos[i].strCode == item.substr(0, 2)) {
                m_markets.Infos[i].nSplitMinsByHour = item[2] == '1' ? 1 : 0;
                break;
            }
        }
    }
}

void CMarketSettings::LoadOtherMarkets(CRegInterface& store)
{
    OpenSettingsKey(store, kMarketsKey, true);
    std::string list;
    store.ReadString(kMarketListValue, list);
    std::vector<std::string> items;
    SplitString(list, items, ";");
    std::vector<std::string> codes;
    for (const std::string& item : items) {
        // The list ends at the first empty item, at "$$" or after 59 codes; whatever follows is
        // ignored.
        if (item.empty() || item == kMainListEnd || static_cast<int>(codes.size()) == kMaxListedMarkets)
            break;
        codes.push_back(item);
    }
    for (size_t i = 0; i < codes.size() && m_markets.MarketCount < kMaxMarkets; ++i) {
        // The last row is kept for the last code: the custom index market.
        if (m_markets.MarketCount == kMaxMarkets - 1 && i + 1 != codes.size())
            continue;
        // A refused code leaves the count alone, so the next code uses the same row.
        if (LoadOtherMarket(store, codes[i], m_markets.Infos[m_markets.MarketCount]))
            ++m_markets.MarketCount;
    }
}

bool CMarketSettings::LoadOtherMarket(CRegInterface& store, const std::string& code, tagMARKET_INFO& info)
{
    const std::string upper = UpperCase(code);
    const auto builtin = m_markets.BuiltinMarkets.find(upper);
    // The source supplies values that the store lacks. It stays null for an unknown market whose
    // key is complete enough.
    const tagMARKET_INFO* source = builtin == m_markets.BuiltinMarkets.end() ? nullptr : &builtin->second;
    tagMARKET_INFO defaults;
    // An existing key is used with the built-in definition, or with general defaults if it is
    // incomplete and has none. A missing key is created only for a built-in market; an unknown
    // code without a key is refused before the row is touched.
    if (OpenSettingsKey(store, MarketKey(code), false)) {
        std::vector<std::string> values;
        store.ReadKeyValues(values);
        if (static_cast<int>(values.size()) < kCompleteMarketValues && source == nullptr) {
            SetDefaultMarketInfo(defaults);  // an incomplete key is completed, not dropped
            source = &defaults;
        }
    } else if (source == nullptr || !OpenSettingsKey(store, MarketKey(code), true)) {
        return false;
    }

    SetDefaultMarketInfo(info);
    // The key was opened under the spelling in the list, but the row holds the upper-case code,
    // which later comparisons and paths use.
    info.strCode = upper;
    for (const tagTEXT_FIELD& field : kTextFields) {
        std::string value;
        if (store.ReadString(field.name, value))
            info.*field.member = value;
        else if (source != nullptr) {
            // A value taken from the source is also written back, so the key is completed as it is
            // read. Without a source, the row keeps what SetDefaultMarketInfo gave it.
            info.*field.member = source->*field.member;
            store.WriteString(field.name, (info.*field.member).c_str());
        }
    }
    for (const tagNUMBER_FIELD& field : kNumberFields) {
        int value = 0;
        if (store.ReadInt(field.name, value))
            info.*field.member = value;
        else if (source != nullptr) {
            info.*field.member = source->*field.member;
            store.WriteInt(field.name, info.*field.member);
        }
    }
    int timeZone = 0;
    if (store.ReadInt("TimeZone", timeZone)) {
        info.nTimeZone = timeZone;
    } else {
        info.nTimeZone = source ? source->nTimeZone : 0;
        store.WriteInt("TimeZone", info.nTimeZone);
    }

    // With a source, its session count bounds the attempts; without one, up to six numbers are
    // tried and the first missing open time ends the loop.
    const int tries = source ? std::clamp<int>(source->nSessionCount, 0, kMaxSessions) : kMaxSessions;
    const int limit = source ? GetBuiltinSessionLimit(upper, source->nSessionCount) : kMaxSessions;
    int taken = 0;
    for (int k = 1; k <= tries; ++k) {
        int time = 0;
        if (store.ReadInt(SessionName("OpenTime", k).c_str(), time)) {
            info.nOpenTime[k - 1] = time;
        } else {
            if (source == nullptr)
                break;
            info.nOpenTime[k - 1] = source->nOpenTime[k - 1];
            info.nCloseTime[k - 1] = source->nCloseTime[k - 1];
            // Beyond the limit a missing session is neither stored nor counted. With three source
            // sessions, a limit of 2 and an empty key, sessions 1 and 2 are written, and the third
            // leaves the loop with taken at 2. A third open time present in the store would still
            // count.
            if (k > limit)
                break;
            store.WriteInt(SessionName("OpenTime", k).c_str(), info.nOpenTime[k - 1]);
        }
        if (store.ReadInt(SessionName("CloseTime", k).c_str(), time))
            info.nCloseTime[k - 1] = time;
        else
            store.WriteInt(SessionName("CloseTime", k).c_str(), info.nCloseTime[k - 1]);
        taken = k;
    }
    info.nSessionCount = taken;

    // Only the row changes; a 0 in the store stays there.
    if (info.nBidCallNum == 0)
        info.nBidCallNum = 3;
    int number = 0;
    if (store.ReadInt(kSplitValue, number))
        info.nSplitMinsByHour = number;
    if (store.ReadInt("DataType", number))
        info.nDataType = number;
    else
        store.WriteInt("DataType", info.nDataType);

    // The folders are derived from the data folder and the code and are not read from the store,
    // so they follow a data folder that moves.
    info.strDayDataPath = m_paths.DataDir + upper;
    info.strF10TxtPath = m_paths.DataDir + upper + "\\F10";
    info.strF10TxtName1 = "資料庫1";
    info.strF10TxtName2 = "資料庫2";
    info.strF10TxtName3 = "資料庫3";
    return true;
}

void CMarketSettings::WriteMarketDefinitions(CRegInterface& store, int form)
{
    OpenSettingsKey(store, kMarketsKey, true);
    // Splits the table between the stores: with two main markets out of four, rows 0 and 1 go to
    // the registry's list and rows 2 and 3 to the XML file.
    const int mainCount = MainMarketCount();
    std::string list;
    if (form == kRegistryForm) {
        for (int i = 0; i < mainCount; ++i)
            list += m_markets.Infos[i].strCode + ";";
        list += kMainListEnd;
    } else {
        for (int i = mainCount; i < m_markets.MarketCount; ++i)
            list += m_markets.Infos[i].strCode + ";";
        // The custom index code must come last, because loading treats the last market as the
        // custom index market. Its own values are not rewritten: the loop below stops before its
        // row.
        list += kCustomIndexCode;
    }
    store.WriteString(kMarketListValue, list.c_str());
    store.WriteInt(kNumOtherMarketsValue, m_markets.NumOtherMarkets);
    if (form == kRegistryForm) {
        SaveSplitMinsByHourParams(store);
        return;
    }
    for (int i = mainCount; i < m_markets.MarketCount; ++i)
        WriteOtherMarket(store, m_markets.Infos[i]);
}

void CMarketSettings::WriteOtherMarket(CRegInterface& store, const tagMARKET_INFO& info)
{
    if (!OpenSettingsKey(store, MarketKey(info.strCode), true))
        return;
    store.WriteInt("TimeZone", info.nTimeZone);
    // The clamp keeps the array index within the six slots.
    const int sessions = std::clamp<int>(info.nSessionCount, 0, kMaxSessions);
    for (int k = 1; k <= kMaxSessions; ++k) {
        if (k <= sessions) {
            store.WriteInt(SessionName("OpenTime", k).c_str(), info.nOpenTime[k - 1]);
            store.WriteInt(SessionName("CloseTime", k).c_str(), info.nCloseTime[k - 1]);
        } else {
            // Numbers past the session count are deleted, because loading would take a leftover
            // open time for another session. With two sessions, the values numbered 3 to 6 go.
            store.DeleteValue(SessionName("OpenTime", k).c_str());
            store.DeleteValue(SessionName("CloseTime", k).c_str());
        }
    }
    store.WriteInt("LabelLen", info.nLabelLen);
    store.WriteInt("NameLen", info.nNameLen);
    store.WriteString("Name", info.strName.c_str());
    store.WriteString("ShortName", info.strShortName.c_str());
    store.WriteString("SubType", info.strSubType.c_str());
    store.WriteString("TypeMask", info.strTypeMask.c_str());
    store.WriteString("MainIndex", info.strMainIndex.c_str());
    store.WriteString("Forbiden", info.strForbiden.c_str());
    store.WriteInt("BidCallNum", info.nBidCallNum);
    store.WriteInt(kSplitValue, info.nSplitMinsByHour);
    store.WriteInt("DataType", info.nDataType);
}

void CMarketSettings::SaveSplitMinsByHourParams(CRegInterface& registry)
{
    const std::string text = SplitParamsText(m_markets);
    OpenSettingsKey(registry, kSystemKey, true);
    std::string stored;
    // Writes only when the text is absent or differs, which spares the registry a needless write.
    if (!registry.ReadString(kSplitParamsValue, stored) || stored != text)
        registry.WriteString(kSplitParamsValue, text.c_str());
}

void CMarketSettings::SaveMarketDefinitions()
{
    const std::string xmlPath = UserMarketPath();
    const bool existed = CFile::Exists(xmlPath);
    CXMLRegistry xml;
    // The document is loaded before it is changed, so that values not written here, such as the
    // custom index market's, can be carried over.
    xml.LoadFile(xmlPath.c_str());
    WriteMarketDefinitions(m_registry, kRegistryForm);
    WriteMarketDefinitions(xml, kXmlForm);
    // The XML changes reach the disk only if the file was there at the start; the registry part is
    // written in either case.
    if (existed)
        xml.Save(xmlPath.c_str());
}

void CMarketSettings::ResetMainMarketKeys()
{
    if (!OpenSettingsKey(m_registry, kMarketsKey, false))
        return;
    std::vector<std::string> subKeys;
    // The names are collected before any key is deleted, so the deletions cannot disturb the
    // enumeration.
    m_registry.ReadSubKeys(subKeys);
    std::vector<std::string> codes;
    SplitString(m_markets.MainMarketCodes, codes, ";");
    for (const std::string& name : subKeys) {
        // Only keys of main markets go, matched without regard to case; the key is deleted under
        // the spelling found in the registry.
        if (std::any_of(codes.begin(), codes.end(), [&](const std::string& c) { return SameCodeIgnoringCase(c, name); }))
            m_registry.DeleteKey(MarketKey(name).c_str(), FALSE);
    }
}
