/*
 * Writes a small table of news texts as files in dated folders, with a subfolder for each source.
 * WriteDemoNews builds each path from DayBefore and the row, makes its folder and stops at the
 * first row that fails.
 */
#include "DemoNews.h"

#include <ctime>
#include <filesystem>

#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"

namespace {

struct tagDEMO_NEWS {
    int nDaysBack;
    const char* source;
    const char* file;
    const char* text;
};

constexpr tagDEMO_NEWS kNews[] = {
    {0, "券商", "台積電法說會.txt", "台積電今日召開法說會，預估下季營收季增一成。\n外資券商同步調高目標價。\n"},
    {0, "券商", "金融股展望.txt", "國泰金與富邦金上月獲利成長，券商看好金融股殖利率。\n"},
    {0, "上市", "除權息公告.txt", "中華電將於下月除息，每股配發現金股利。\n"},
    {1, "券商", "鴻海營收.txt", "鴻海公布上月營收，年增百分之五。\n"},
    {1, "上市", "交易時間公告.txt", "本交易所集中市場交易時間為上午九時至下午一時三十分。\n"},
};

// yyyymmdd of the day so many days before the played one.
std::string DayBefore(int played, int days)
{
    std::tm tm{};
    tm.tm_year = played / 10000 - 1900;
    tm.tm_mon = played / 100 % 100 - 1;
    // mktime brings a day outside the month back into range: 20260101 less one gives day 0, which
    // becomes 20251231.
    tm.tm_mday = played % 100 - days;
    // Noon keeps an hour's daylight-saving shift from changing the date.
    tm.tm_hour = 12;
    std::mktime(&tm);
    char name[16];
    std::strftime(name, sizeof name, "%Y%m%d", &tm);
    return name;
}

}  // namespace

bool WriteDemoNews(const std::string& newsFolder, int played, std::string& error)
{
    for (const tagDEMO_NEWS& news : kNews) {
        const std::string folder = newsFolder + DayBefore(played, news.nDaysBack) + "/" + news.source;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string path = folder + "/" + news.file;
        if (ec || !WriteWholeFile(path, Utf8ToCp950(news.text))) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
