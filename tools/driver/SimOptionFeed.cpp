/*
 * Puts the modelled options market into wire records and two text files, keeping nothing between
 * calls. The security list, the reports and the volume file walk the contracts of one date, so
 * they share one order. Reports turns the clock into a second of the future's session, looks each
 * future up once and hands its quote to Report, which prices the contract and builds the book. The
 * rates file is composed as UTF-8 and converted as a whole at the end.
 */
#include "SimOptionFeed.h"

#include <cstdio>
#include <map>

#include "SimCalendar.h"
#include "SimRandom.h"
#include "SimSecurities.h"
#include "SimTradeFields.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kBookVolume = 20;  // most lots at one level of the book
constexpr const char* kLineEnd = "\r\n";

// Counts months from year 0 so that a negative step borrows from the year: 202401 with -1 gives
// index 24287, which is year 2023 and remainder 11, so 202312.
int AddMonths(int yyyymm, int months)
{
    const int index = yyyymm / 100 * 12 + yyyymm % 100 - 1 + months;
    return index / 12 * 100 + index % 12 + 1;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

const tagSIM_OPTION_PRODUCT& ProductOf(const tagSIM_CONTRACT& contract)
{
    return GetSimOptionProducts()[static_cast<std::size_t>(contract.nProduct)];
}

}  // namespace

tagV6_STK_INFO CSimOptionFeed::StkInfo(const tagSIM_CONTRACT& contract, int date) const
{
    const tagSIM_OPTION_PRODUCT& product = ProductOf(contract);
    tagV6_STK_INFO info {};
    WriteCp950Field(info.szMarket, product.market);
    WriteCp950Field(info.szClass, product.classText);
    WriteCp950Field(info.szName, contract.strName);
    WriteCp950Field(info.szCode, contract.strCode);
    info.nOpenDate = date;
    info.nOpenTime = CSimMarket::OpenTime(m_market.Security(m_options.UnderlyingOf(contract)));
    info.nTradeDate = date;
    info.nFlags = V6_INFO_PREV_CLOSE | V6_INFO_FORMAT | V6_INFO_PREV_OPEN_INT;
    info.nPrevClose = m_options.PrevClose(contract, date);
    info.nFormat = kPriceFormat;
    info.nPrevOpenInt = m_options.OpenInterest(contract, CSimCalendar::PreviousTradingDay(date));
    return info;
}

std::vector<tagV6_STK_INFO> CSimOptionFeed::StkList(int date) const
{
    std::vector<tagV6_STK_INFO> list;
    for (const tagSIM_CONTRACT& contract : m_options.Contracts(date)) list.push_back(StkInfo(contract, date));
    return list;
}

std::vector<tagV6_REPORT> CSimOptionFeed::Reports(const tagSIM_TIME& time) const
{
    std::vector<tagV6_REPORT> reports;
    std::map<int, tagSIM_QUOTE> futures;  // by row: each future's quote once a time
    for (const tagSIM_CONTRACT& contract : m_options.Contracts(time.nDate)) {
        const int row = m_options.UnderlyingOf(contract);
        // Negative before the open and beyond the session's length after the close;
        // CSimOptions::QuoteAt clamps it, and Report raises it to 0 for the book.
        const int second = time.nClock - CSimCalendar::SecondsOf(CSimMarket::OpenTime(m_market.Security(row)));
        // try_emplace adds an empty quote only for a row not seen yet, so contracts on the same
        // future are priced from one and the same quote.
        auto [at, added] = futures.try_emplace(row);
        if (added) at->second = m_market.QuoteAt(row, time.nDate, second);
        reports.push_back(Report(contract, time, second, at->second));
    }
    return reports;
}

tagV6_REPORT CSimOptionFeed::Report(const tagSIM_CONTRACT& contract, const tagSIM_TIME& time, int second,
                                    const tagSIM_QUOTE& future) const
{
    const tagSIM_OPTION_PRODUCT& product = ProductOf(contract);
    const tagSIM_QUOTE quote = m_options.QuoteAt(contract, time.nDate, second, future);
    const int prevClose = m_options.PrevClose(contract, time.nDate);
    tagV6_REPORT report {};
    WriteCp950Field(report.szMarket, product.market);
    WriteCp950Field(report.szCode, contract.strCode);
    report.nQuoteDate = time.nDate;
    report.nQuoteTime = CSimCalendar::HhmmssOf(time.nClock);
    report.nOpenInterest = quote.nOpenInterest;
    report.nReference = prevClose;
    // Before the first trade the book stands around the previous close, which is then the bid
    // because bBuy is false.
    const int price = quote.bTraded ? quote.nLast : prevClose;
    WriteSimTrade(quote, time.nDate,
                  CSimCalendar::SecondsOf(CSimMarket::OpenTime(m_market.Security(m_options.UnderlyingOf(contract)))),
                  report);
    // The book: the latest trade at the ask or the bid, then a step a level.
    const std::uint64_t id = CSimRandom::HashText(contract.strCode);
    int ask = quote.bBuy ? price : price + CSimOptions::Tick(price);
    // The step below a price is that of the price less a cent, since steps change at the band
    // edges: under 1000 cents it is Tick(999) = 10, giving 990, while Tick(1000) is 50.
    int bid = quote.bBuy ? price - CSimOptions::Tick(price - 1) : price;
    for (int i = 0; i < 5; ++i) {
        // Ten numbers a second: asks use 0 to 4 and bids 5 to 9, so no two levels or seconds share
        // a number. Second 7 gives its third ask 72 and its third bid 77.
        const auto step = static_cast<std::uint64_t>(std::max(second, 0)) * 10 + static_cast<std::uint64_t>(i);
        const auto lots = [&](std::uint64_t s) {
            return 1 + static_cast<std::int32_t>(
                           CSimRandom::Uniform(CSimRandom::Key(id, 0, static_cast<std::uint64_t>(time.nDate),
                                                               CSimRandom::bookVolume, s)) * kBookVolume);
        };
        report.asks[i] = {ask, lots(step)};
        // A bid has to stay above zero: from 20 cents the levels are 20 and 10, and the rest
        // remain as the empty record left them.
        if (bid > 0) report.bids[i] = {bid, lots(step + 5)};
        ask += CSimOptions::Tick(ask);
        bid -= CSimOptions::Tick(bid - 1);
    }
    return report;
}

std::string CSimOptionFeed::RatesFile(int date) const
{
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"big5\"?>") + kLineEnd + "<rates>" + kLineEnd;
    const std::vector<tagSIM_OPTION_PRODUCT>& products = GetSimOptionProducts();
    for (std::size_t p = 0; p < products.size(); ++p) {
        const tagSIM_OPTION_PRODUCT& product = products[p];
        xml += std::string("  <product code=\"") + product.code + "\" underlying=\"" + product.underlying +
               "\" pricing=\"futures\" rate=\"" + Number(product.fRate) + "\" dividend=\"0\" spotdays=\"0\">" + kLineEnd;
        const std::vector<int> months = CSimOptions::ListedMonths(date, product.nMonths);
        // fMoneyness stays 0, so the smile adds nothing and the file carries each month's
        // volatility at the money.
        tagSIM_CONTRACT atTheMoney;
        atTheMoney.nProduct = static_cast<int>(p);
        for (std::size_t m = 0; m < months.size(); ++m) {
            atTheMoney.nMonthIndex = static_cast<int>(m);
            xml += "    <volatility month=\"" + std::to_string(months[m]) + "\" value=\"" +
                   Number(m_options.Volatility(atTheMoney)) + "\"/>" + kLineEnd;
        }
        // Both ends count, so 37 dates are written around the nearest listed month. The product
        // must list at least one month for front() to be valid.
        for (int m = -kSettlementMonthsBack; m <= kSettlementMonthsAhead; ++m)
            xml += "    <settlement date=\"" + std::to_string(CSimOptions::SettlementDate(AddMonths(months.front(), m))) +
                   "\"/>" + kLineEnd;
        xml += std::string("  </product>") + kLineEnd;
    }
    xml += std::string("  <board>") + kLineEnd;
    for (const tagSIM_OPTION_PRODUCT& product : products) {
        xml += std::string("    <product code=\"") + product.code + "\" name=\"" + product.name + "\"";
        for (std::size_t i = 0; i < product.references.size(); ++i)
            xml += " ref" + std::to_string(i + 1) + "=\"" + product.references[i] + "\"";
        xml += std::string("/>") + kLineEnd;
    }
    xml += std::string("  </board>") + kLineEnd + "</rates>" + kLineEnd;
    return Utf8ToCp950(xml);
}

// The contracts are those of the date itself, with its moneyness and month index; the day before
// supplies only the random draw. A contract first listed today has a line as well.
std::string CSimOptionFeed::PrevVolumeFile(int date) const
{
    const int before = CSimCalendar::PreviousTradingDay(date);
    std::string text;
    for (const tagSIM_CONTRACT& contract : m_options.Contracts(date))
        text += contract.strCode + " " + std::to_string(m_options.DayVolume(contract, before)) + kLineEnd;
    return text;
}
