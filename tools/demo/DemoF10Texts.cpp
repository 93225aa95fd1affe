/*
 * Writes the template first and then one text for each stock of market "TW", stopping at the first
 * file that fails. Write creates the folders and converts the UTF-8 text to code page 950.
 */
#include "DemoF10Texts.h"

#include <cstring>
#include <filesystem>

#include "SimSecurities.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"

namespace {

// The labels before the first star must stand in CompanyText too, in this same order, so a change
// to one needs the same change in the other.
constexpr const char* kTemplate =
    "{ 財務數據模版: 特徵字串*財務數據序號* 指標名稱\r\n"
    "  順序須與F10資料相同, 一行只取一個指標 }\r\n"
    "流通股數*1* 流通股數(張)\r\n"
    "普通股股本*2* 普通股(仟元)\r\n"
    "資產總額*12* 資產總額\r\n"
    "營業收入*24* 營業收入\r\n"
    "稅後淨利*33* 稅後淨利\r\n"
    "每股盈餘*34* 每股盈餘\r\n";

bool Write(const std::string& path, const std::string& utf8, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec || !WriteWholeFile(path, Utf8ToCp950(utf8))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Made-up figures that follow the stock's price, so every stock reads differently.
std::string CompanyText(const tagSIM_SECURITY& stock)
{
    const double scale = stock.nBasePrice / 100.0;
    // A base price of 30000 gives a scale of 300: assets 24000000, revenue 9000000 and 20.00 a
    // share. The inner strings are temporaries that last until the outer call returns.
    return FormatStdString("%s(%s) 公司基本資料\r\n財務摘要(單位:仟元)\r\n流通股數: %.0f 張\r\n普通股股本: %s 仟元\r\n"
                           "資產總額: %s\r\n營業收入: %s\r\n稅後淨利: %s\r\n每股盈餘: %.2f 元\r\n",
                           stock.name, stock.code, 1000000.0, "10,000,000", FormatStdString("%.0f", scale * 80000).c_str(),
                           FormatStdString("%.0f", scale * 30000).c_str(), FormatStdString("%.0f", scale * 6000).c_str(),
                           scale / 15);
}

}  // namespace

bool WriteDemoF10Texts(const std::string& installFolder, std::string& error)
{
    if (!Write(installFolder + "/System/F10FIT.TXT", kTemplate, error)) return false;
    for (const tagSIM_SECURITY& security : GetSimSecurities())
        if (security.kind == SIM_STOCK && std::strcmp(security.market, "TW") == 0 &&
            !Write(installFolder + "/DATA/TW/F10/" + security.code + ".txt", CompanyText(security), error))
            return false;
    return true;
}
