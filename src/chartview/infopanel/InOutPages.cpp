/*
 * Builds the texts of the broker table: a notice page around a given body, the query for a period
 * kind, the date it carries, and the access test by market. The functions share no state, and an
 * unsupported period or a failed date conversion gives an empty string.
 */
#include "chartview/infopanel/InOutPages.h"

#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "app/BigTraderMenuManage.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"

std::string InOutNoticePage(const char* body)
{
    std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">";
    page += "<html>";
    page += "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\"></head>";
    page += Utf8ToCp950(body);
    page += "</html>";
    return page;
}

bool IsInOutGranted(const std::string& market, const CBigTraderMenuManage& access)
{
    // A TO security without its entry goes on to the TW test, which its market fails, so the
    // result is false.
    if (market == "TO" && access.HasEntryValue(kInOutAccessTO, "-1"))
        return true;
    return market == "TW" && access.HasEntryValue(kInOutAccessTW, "-1");
}

std::string InOutRequestPath(int period, const std::string& code, const std::string& date)
{
    const char* page = nullptr;
    switch (period) {
    case PERIOD_DAY: page = "/TOP.jsp"; break;
    case PERIOD_WEEK: page = "/TOP_WEK.jsp"; break;
    case PERIOD_MONTH: page = "/TOP_MON.jsp"; break;
    default: return std::string();
    }
    return std::string(page) + "?StockId=" + UrlEscapeQueryValue(code) + "&TradeDate=" + UrlEscapeQueryValue(date);
}

std::string InOutDateText(time32_t t)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return std::string();
    char text[16];
    // tm_mon counts from 0 and tm_year from 1900: 124, 2, 5 gives "20240305".
    std::snprintf(text, sizeof text, "%d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return text;
}
