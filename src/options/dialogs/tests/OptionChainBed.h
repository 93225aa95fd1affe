// What the chain tests share: an option data with the rates of a few products, their
// underlyings and contracts, and the chain values over them, at a fixed day and tick.
#pragma once

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "options/dialogs/OptionChainCalc.h"
#include "options/dialogs/OptionPricingModel.h"
#include "settings/OptionSlots.h"

namespace chainbed {

inline constexpr int kRefreshMs = 400;

// The tick clock of a test: it stands where the test puts it.
inline ULONGLONG s_tick = 1000000;
inline ULONGLONG TestTick() { return s_tick; }

struct tagPRODUCT {
    std::string code = "TXO";
    std::string underlying = "TFTXF1";
    bool futures = false;
    double rate = 1.5;
    double dividend = 0;
    double volatility = 0;  // 0: the file gives none for the month
};

inline std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A month's option code: letters A to L are the calls of January to December, M to X the puts.
inline std::string CodeOf(const std::string& product, int strike, bool call, int month)
{
    const char letter = static_cast<char>((call ? 'A' : 'M') + month % 100 - 1);
    return product + std::to_string(strike) + letter + std::to_string(month / 100 % 10);
}

// One option data with the rates of a few products, their underlyings and contracts, at a fixed
// day and tick.
class CChainBed {
public:
    explicit CChainBed(const COptionPricingModel& model = s_model)
        : clock(LocalTime(2026, 11, 2, 10)), calc(*options, model, [this](const std::string& label) {
              const auto found = underlyings.find(label);
              return found == underlyings.end() ? StkHandle() : found->second;
          })
    {
        SetTickSource(TestTick);
        SetOptionValue(EOption::ListRefreshMs, kRefreshMs);
    }
    ~CChainBed() { SetTickSource(nullptr); }

    // The products' rates with one settlement day days ahead of today; the month it falls in.
    int WriteRates(const std::vector<tagPRODUCT>& products, int days)
    {
        const time32_t settle = LocalTime(2026, 11, 2 + days);
        std::tm tm{};
        LocalTime32(settle, &tm);
        const int date = (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rates>\n";
        for (const tagPRODUCT& p : products) {
            xml += "<product code=\"" + p.code + "\" underlying=\"" + p.underlying + "\" pricing=\"" +
                   (p.futures ? "futures" : "spot") + "\" rate=\"" + Number(p.rate) + "\" dividend=\"" +
                   Number(p.dividend) + "\">\n";
            if (p.volatility > 0)
                xml += "<volatility month=\"" + std::to_string(date / 100) + "\" value=\"" + Number(p.volatility) + "\"/>\n";
            xml += "<settlement date=\"" + std::to_string(date) + "\"/>\n</product>\n";
        }
        xml += "</rates>\n";
        std::ofstream(folder / "rates.xml", std::ios::binary) << xml;
        EXPECT_TRUE(options->LoadOptionRates(folder / "rates.xml"));
        return date / 100;
    }
    StkHandle Underlying(const std::string& label, float last, float prevClose)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(label.substr(2));
        Quote(*stk, last, prevClose);
        underlyings[label] = stk;
        return stk;
    }
    StkHandle Contract(const std::string& product, int strike, bool call, int month, float last, float prevClose = 0)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(CodeOf(product, strike, call, month));
        stk->SetOwnDecimals(1);
        Quote(*stk, last, prevClose);
        options->AddStk(stk);
        return stk;
    }
    static void Quote(CStk& stk, float last, float prevClose)
    {
        tagSTK_REPORT& report = stk.GetReport();
        report.time = Time32Now();
        report.fLast = last;
        report.fPrevClose = prevClose;
    }
    // The cell, or NaN for an empty one.
    double Cell(const StkHandle& stk, int kind) const { return calc.GetCellValue(*stk, kind).value_or(NAN); }

    static inline const COptionPricingModel s_model;
    CInstalledObject<CGlobalSettings> settings;  // the board refresh period
    CFixedClock clock;
    CInstalledObject<COptionsData> options;  // the settlement days read the program's
    CTestFolder folder;
    std::map<std::string, StkHandle> underlyings;
    COptionChainCalc calc;
};

}  // namespace chainbed
