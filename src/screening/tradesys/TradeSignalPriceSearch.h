// CTradeSignalPriceSearch: the prices at which a trading system would give each of its four
// signals on a chart's current bar or on the next one: the bar's close is moved from a reference
// price down, then up, by the price step within a range, and the system is run at every price.
// The signal-price window holds one and runs it on the user-interface thread, letting waiting
// messages through after each step so that its stop button works.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CStk;
class CStkHisData;
class CTradeSystem;

class CTradeSignalPriceSearch {
public:
    enum : int { kNextBar = 0, kCurrentBar = 1 };
    static constexpr int kSignals = 4;  // ENTERLONG, EXITLONG, ENTERSHORT, EXITSHORT

    CTradeSignalPriceSearch();
    ~CTradeSignalPriceSearch();

    // The security and the price step that fits it.
    void SetStock(std::shared_ptr<CStk> spStk);
    // A copy of the history's bars with room for one more.
    void SetHisData(const CStkHisData& bars);
    // pParams (the formula's parameter count of values) may be null; neither is owned.
    void SetFormula(CTradeSystem* pFormula, const float* pParams);

    // The step: 1 at 0 decimals, else 10^-decimals (at most 4 places); a commodity market ("SQ",
    // "DL", "ZZ") by the code's letters ("al", "cu" 10; "ru", "CF" 5), else by the last price
    // (above 20,000 10, above 10,000 5).
    static float PriceStepOf(int decimals, std::string_view marketCode, std::string_view code, float lastPrice);

    // The number of prices a pass may evaluate (the progress bar's range).
    int GetStepCount() const;
    // Runs the search; onStep gets every price evaluated and returns false to stop. The bars are
    // as they were afterwards. Nothing runs without a formula or with fewer than two bars.
    void Search(const std::function<bool(float)>& onStep);
    // One line per signal found, in signal order, or "無交易信號".
    std::string GetResultText() const;

    int m_nForecast = kNextBar;
    unsigned m_nRange = 5;      // per cent of the reference price each way
    float m_fPriceStep = 1.0f;
    float m_fFound[kSignals] = {};  // 0: not found

private:
    float ReferencePrice() const;
    void Evaluate(class CFncRunner& runner, int working, float price);

    std::shared_ptr<CStk> m_spStk;
    std::unique_ptr<CStkHisData> m_pBars;
    CTradeSystem* m_pFormula = nullptr;
    const float* m_pParams = nullptr;
};
