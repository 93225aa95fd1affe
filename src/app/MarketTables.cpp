#include "app/MarketTables.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "app/MarketInfos.h"
#include "foundation/TextHelpers.h"

int g_nTimeZoneHours = 8;

namespace {

struct tagBUILTIN_MARKET {
    const char* code;
    const char* name;
    const char* shortName;
    int timeZone;
    int sessionCount;
    std::initializer_list<int> sessions;  // open, close, ...
    int labelLen;
    int nameLen;
    int bidCallNum;
    const char* mainIndex;
    const char* subType;
    const char* typeMask;
};

constexpr const char* kAnyCode = "******,0";

const tagBUILTIN_MARKET kBuiltinMarkets[] = {
    {"SH", "上海證交所", "滬", 8, 6, {930, 1130, 1300, 1500}, 6, 8, 5, "1A0001",
     "上海指數,100,0,2,0;上海A股,100,0,2,1,10,10;上海B股,100,1,3,2,10,10;上海基金,100,0,3,3,10,10;"
     "上海債券,1000,0,2,4;上海權證,1000,0,3,11,0,0;上海其它,100,0,2,5,0,0",
     "#@####,0;0000##,0;000300,0;0001##,0;0009##,0;8#####,0;9#####,2;580###,5;58####,6;5#####,3;"
     "0#####,4;1#####,4;7#####,6;2#####,6;6#####,1;"},
    {"SZ", "深圳證交所", "深", 8, 6, {930, 1130, 1300, 1500}, 6, 8, 5, "399001",
     "深圳指數,100,0,2,0;深圳A股,100,0,2,1,10,10;深圳B股,100,2,2,2,10,10;深圳基金,100,0,3,3,10,10;"
     "深圳債券,1000,0,2,4;深圳創業,100,0,2,1;中小企業,100,0,2,1,10,10;深圳權證,1000,0,3,11,0,0;"
     "深圳其它,100,0,2,5,0,0;",
     "399###,0;002###,6;03####,7;00####,1;20####,2;160105,3;161607,3;18####,3;1#####,4;30####,5;######,8"},
    {"SQ", "上海期交所", "上", 8, 6, {900, 1015, 1030, 1130, 1330, 1410, 1420, 1500}, 6, 8, 1, "",
     "上海期貨,1,0,0,7;黃金,1,0,2,7,0,0;", "au****,1;******,0"},
    {"DL", "大連期交所", "大", 8, 6, {900, 1015, 1030, 1130, 1330, 1500}, 6, 8, 5, "", "大連期貨,1,0,0,7", kAnyCode},
    {"ZZ", "鄭州期交所", "鄭", 8, 6, {900, 1015, 1030, 1130, 1330, 1500}, 6, 8, 1, "", "鄭州期貨,1,0,0,7", kAnyCode},
    {"ZJ", "中國金融期貨交易所", "金", 8, 6, {915, 1130, 1300, 1515}, 6, 8, 5, "", "中金期貨,1,0,2,7", kAnyCode},
    {"WP", "外盤市場", "WP", 0, 6, {0, 24}, 8, 12, 3, "", "外盤期貨,100,0,2,0,0,0;", "********,1"},
    {"HK", "香港聯交所", "港", 8, 6, {930, 1200, 1300, 1600}, 7, 19, 5, "HSI",
     "香港指數,1,2,2,0,0,0;普通港股,1000,2,3,8,0,0;香港創業板,1000,2,3,8,0,0;香港試驗股票,1000,2,3,8,0,0;"
     "香港認股權證,1000,2,3,4,0,0;香港債券,1000,2,3,4,0,0;香港互惠基金,1000,2,3,3,0,0;",
     "@@@****,0;0###,1;10##,1;11##,1;12##,1;18##,1;23##,1;26##,1;28##,1;8###,2;25##,3;29##,4;9###,4;"
     "14##,5;15##,5;16##,5;40##,6;41##,6;43##,6;******,1"},
    {"WH", "匯市", "匯", 8, 6, {500, 500}, 6, 18, 1, "", "外匯行情,1,1,4,6,0,0;", "US**,0;@@US,0;******,1"},
    {"ID", "國際指數", "ID", 8, 6, {600, 600}, 6, 18, 1, "", "國際指數,1,3,2,0,0,0;", kAnyCode},
    {"CB", "CBOT芝加哥期貨交易所", "CB", -6, 1, {0, 0}, 6, 18, 1, "", "CBOT期貨,1,0,2,7,0,0;", kAnyCode},
    {"CX", "CME", "CME", -5, 1, {600, 600}, 6, 18, 1, "", "外匯期貨,1,3,2,0,0,0;", kAnyCode},
    {"CM", "COMEX美銅", "CM", -5, 1, {0, 0}, 6, 18, 1, "", "COMEX美銅,1,0,2,7,0,0;", kAnyCode},
    {"NM", "GOLD國際金價", "NM", 8, 1, {800, 800}, 6, 18, 0, "", "國際金價,1,0,2,7,0,0;", kAnyCode},
    {"IP", "IPE國際石油", "IP", 0, 1, {0, 0}, 6, 18, 1, "", "IPE石油,1,0,0,7,0,0;", kAnyCode},
    {"LM", "LME倫敦金屬", "LM", 0, 1, {0, 2200}, 6, 18, 1, "", "倫敦金屬,1,0,2,7,0,0;", kAnyCode},
    {"JP", "TOCOM日本期貨", "JP", 9, 2, {900, 1100, 1230, 1530}, 6, 18, 1, "", "日本橡膠,1,0,2,7,0,0;", kAnyCode},
    {"MY", "MDEX馬來期貨", "MY", 8, 2, {1030, 1230, 1500, 1800}, 6, 18, 1, "", "馬來棕櫚油,1,0,2,7,0,0;", kAnyCode},
    {"NB", "NYBOT棉花咖啡可可糖", "NB", -5, 1, {0, 0}, 6, 18, 1, "", "NYBOT農產品,1,0,2,7,0,0;", kAnyCode},
    {"NY", "NYMEX紐約石油", "NY", -5, 1, {0, 0}, 6, 18, 0, "", "紐約石油,1,3,2,7,0,0;", kAnyCode},
    {"SG", "SGX新加坡期貨", "SG", 8, 1, {0, 0}, 6, 18, 0, "", "SGX期貨,1,0,2,7,0,0;", kAnyCode},
};

tagMARKET_INFO MakeBuiltinMarket(const tagBUILTIN_MARKET& b)
{
    tagMARKET_INFO info;  // numbers 0, strings empty
    info.strCode = b.code;
    info.strName = b.name;
    info.strShortName = b.shortName;
    info.nTimeZone = b.timeZone;
    info.nSessionCount = b.sessionCount;
    int session = 0;
    for (auto it = b.sessions.begin(); it + 1 < b.sessions.end() && session < 6; it += 2, ++session) {
        info.nOpenTime[session] = it[0];
        info.nCloseTime[session] = it[1];
    }
    info.nLabelLen = b.labelLen;
    info.nNameLen = b.nameLen;
    info.nBidCallNum = b.bidCallNum;
    info.strMainIndex = b.mainIndex;
    info.strSubType = b.subType;
    info.strTypeMask = b.typeMask;
    return info;
}

}  // namespace

void SetDefaultMarketInfo(tagMARKET_INFO& info)
{
    info = tagMARKET_INFO();
    info.nTimeZone = g_nTimeZoneHours;
    info.nSessionCount = 6;
    info.nOpenTime[0] = 930;
    info.nCloseTime[0] = 1130;
    info.nOpenTime[1] = 1300;
    info.nCloseTime[1] = 1500;
    info.nLabelLen = 6;
    info.nNameLen = 18;
    info.strName = "未知市場";
    info.strShortName = "未";
    info.nBidCallNum = 3;
}

void InitMarketTables(CMarketInfos& markets)
{
    tagMARKET_INFO defaults;
    SetDefaultMarketInfo(defaults);
    markets.Infos.assign(kMaxMarkets, defaults);
    markets.BuiltinMarkets.clear();
    for (const tagBUILTIN_MARKET& b : kBuiltinMarkets)
        markets.BuiltinMarkets[b.code] = MakeBuiltinMarket(b);
}

void InitMarketCodeList(CMarketInfos& markets)
{
    markets.MainMarketCodes = kInitialMainMarketCodes;
    SplitString(markets.MainMarketCodes, markets.MainMarketCodeArray, ";");
}

int GetBuiltinSessionLimit(const std::string& code, int builtinSessionCount)
{
    for (const char* two : {"SH", "SZ", "ZJ", "HK", "UI"})
        if (code == two)
            return 2;
    if (code == "SQ")
        return 4;
    if (code == "DL" || code == "ZZ")
        return 3;
    return builtinSessionCount;
}

int GetTypeMaskSubType(const std::string& typeMask, std::string_view code, int subTypeCount)
{
    std::vector<std::string> items;
    SplitString(typeMask, items, ";");
    for (const std::string& item : items) {
        const size_t comma = item.find(',');
        const std::string pattern = item.substr(0, comma);
        if (!MatchTypeMask(pattern, code))
            continue;
        const int index = comma == std::string::npos ? 0 : std::atoi(item.c_str() + comma + 1);
        return index >= 0 && index < subTypeCount ? index : 0;
    }
    return -1;
}
