/*
 * Stores a short table of demo items through CInfoMine, each dated a number of weekdays before the
 * day the simulated market plays. WriteDemoInfoMine makes the folder, then turns each table row
 * into an entry with Item, which takes its time from TradingDayBefore, and adds it under the row's
 * label. HasDemoInfoItems answers from the same table, so a row added there counts for its answer
 * too.
 */
#include "DemoInfoMine.h"

#include <chrono>
#include <filesystem>

#include "net/InfoMine.h"
#include "platform/base/CodePage.h"
#include "platform/base/FileException.h"

namespace {

struct tagDEMO_ITEM {
    const char* label;
    int nDaysBack;  // trading days before the played one
    const char* type;
    const char* title;
    const char* text;
};

constexpr tagDEMO_ITEM kItems[] = {
    {"TW2330", 1, "營收", "台積電公布上月營收", "台積電公布上月合併營收，較去年同期成長百分之十二。"},
    {"TW2330", 4, "法說", "台積電召開法人說明會", "公司於法說會說明本季展望，先進製程需求持續強勁。"},
    {"TW2330", 9, "股利", "董事會決議配發現金股利", "董事會決議每股配發現金股利，除息日另行公告。"},
    {"TW2317", 2, "營收", "鴻海公布上月營收", "鴻海上月營收年增百分之五，雲端產品出貨成長。"},
    {"TW2317", 6, "公告", "鴻海取得子公司股權", "本公司董事會通過取得子公司股權案。"},
};

// 10:30 in Taipei (UTC+8 all year) of the trading day so many weekdays before the played one,
// whatever zone the installer runs in.
time32_t TradingDayBefore(int played, int days)
{
    using namespace std::chrono;
    sys_days day{year{played / 10000} / month{unsigned(played / 100 % 100)} / std::chrono::day{unsigned(played % 100)}};
    // Only a weekday uses up a step: one day before Monday 20260105 passes Sunday and Saturday and
    // ends on Friday 20260102.
    for (int left = days; left > 0;) {
        day -= std::chrono::days{1};
        const weekday wd{day};
        if (wd != Saturday && wd != Sunday) --left;
    }
    // sys_days counts from midnight UTC, so 10:30 at UTC+8 is added as 02:30.
    const seconds at = duration_cast<seconds>((day + hours{2} + minutes{30}).time_since_epoch());
    return static_cast<time32_t>(at.count());
}

tagINFOMINE_ENTRY Item(const tagDEMO_ITEM& item, int played)
{
    tagINFOMINE_ENTRY entry = CInfoMine::NewNote(TradingDayBefore(played, item.nDaysBack), item.title, item.label);
    entry.nKind = MINE_INFO;
    WriteCp950Field(entry.rec.szCategory, "訊息地雷");
    WriteCp950Field(entry.rec.szType, item.type);
    return entry;
}

}  // namespace

bool HasDemoInfoItems(const std::string& label)
{
    for (const tagDEMO_ITEM& item : kItems)
        if (label == item.label) return true;
    return false;
}

bool WriteDemoInfoMine(const std::string& infoFolder, int played, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(infoFolder, ec);
    // An existing folder makes create_directories return false without an error, so the error code
    // is tested and not the result.
    if (ec) {
        error = "cannot make " + infoFolder + ": " + ec.message();
        return false;
    }
    try {
        for (const tagDEMO_ITEM& item : kItems) {
            CInfoMine mine;
            mine.SetRoots(infoFolder.c_str(), nullptr);
            mine.Open(item.label, MINE_INFO);
            // The first failure ends the loop; items added before it are not taken back.
            if (!mine.AddItem(Item(item, played), item.text)) {
                error = "cannot write the information items of " + std::string(item.label);
                return false;
            }
        }
    } catch (const CFileException&) {
        error = "cannot write the information items in " + infoFolder;
        return false;
    }
    return true;
}
