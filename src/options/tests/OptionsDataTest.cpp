/*
 * Exercises COptionsData, which keeps option contracts sorted by code, files them into series by
 * product, month and adjusted mark, and sums volumes and open interest per series. Contracts come
 * in by hand through AddStk or from a store, which reaches the data through the installed option
 * list link; totals follow only when UpdateTotals is called with the changed contracts. The rates,
 * the board list and the previous volumes are loaded from files, and a load that fails has to keep
 * what an earlier one brought. The file tests write into a temporary install and read the
 * recording sink to count the messages shown.
 */
#include "options/OptionsData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "BaseObject/tests/MarketTestSupport.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/FixedClock.h"
#include "foundation/tests/TestFolder.h"
#include "options/OptionMessages.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/RecordingUiSink.h"

namespace {

// Counts the rates notices it gets.
class CBoardWnd : public CMsgWnd {
public:
    // The window is created at once, so GetSafeHwnd has a handle to register as soon as the object
    // exists.
    CBoardWnd() { CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, 0); }
    int notices = 0;

protected:
    // The tests read the count straight after a load without running a message loop, so they rely
    // on the notice being delivered before the load returns.
    LRESULT OnRatesLoaded(WPARAM, LPARAM)
    {
        ++notices;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBoardWnd, CMsgWnd)
    ON_MESSAGE(WM_OPTION_RATES_LOADED, OnRatesLoaded)
END_MESSAGE_MAP()

StkHandle MakeStk(const std::string& code)
{
    // A contract with nothing but a code and outside any store, so a test decides itself when the
    // option data gets to know it.
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    return stk;
}

std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(LANWISP_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A series as text: "TXO 202312: 16800 -/P 17000 C/P" (C a call, P a put, - none), with a
// mark for a contract that does not sit at the strike and side of its code.
std::string Describe(const COptionSeries& series)
{
    // The plus after the month keeps an adjusted series apart from the plain one of the same
    // month: "TXO 202312+:" against "TXO 202312:".
    std::string text = series.GetProduct() + " " + std::to_string(series.GetMonth()) + (series.IsAdjusted() ? "+" : "") + ":";
    for (const tagOPTION_STRIKE& strike : series.GetStrikes()) {
        text += " " + std::to_string(strike.nStrike) + " " + (strike.call ? "C" : "-") + "/" + (strike.put ? "P" : "-");
        // Parses the contract's own code again and compares it with the place where it was found.
        // Comparing the handle with strike.call tells which side is being looked at, and an empty
        // side is passed over. The year 2024 suits the codes used here: X3 is 2023, A4 is 2024.
        for (const StkHandle& stk : {strike.call, strike.put}) {
            tagOPTION_CODE code;
            if (stk && (!ParseOptionCode(stk->GetCode(), 2024, code) || code.nStrike != strike.nStrike ||
                        code.bCall != (stk == strike.call) || !series.Holds(code)))
                text += "(misfiled " + stk->GetCode() + ")";
        }
    }
    return text;
}

std::vector<std::string> DescribeAll(const COptionsData& options)
{
    std::vector<std::string> all;
    for (const COptionSeries& series : options.GetSeries()) all.push_back(Describe(series));
    return all;
}

// Both comparisons are strict, so a series or strike listed twice fails as well as one out of
// order. A series left without contracts fails too, since removing the last contract must remove
// its series.
bool IsOrdered(const COptionsData& options)
{
    const auto& series = options.GetSeries();
    for (std::size_t i = 1; i < series.size(); ++i)
        if (!(series[i - 1] < series[i])) return false;
    for (const COptionSeries& one : series) {
        if (one.IsEmpty()) return false;
        const auto& strikes = one.GetStrikes();
        for (std::size_t i = 1; i < strikes.size(); ++i)
            if (strikes[i - 1].nStrike >= strikes[i].nStrike) return false;
    }
    return true;
}

class OptionsDataTest : public ::testing::Test {
protected:
    // Codes carry one year digit, so the tests need a fixed current year: in March 2024, C4 is
    // expected as 202403.
    OptionsDataTest() { m_clock.SetLocal(2024, 3, 15, 10, 0, 0); }
    std::string Path(const std::string& name) const { return m_install.Path() + "/" + name; }
    void Put(const std::string& name, const std::string& bytes) const { WriteBytes(Path(name), bytes); }

    // Declared before the install, so the fixed clock is constructed first and destroyed last.
    CFixedClock m_clock;
    CTempInstall m_install;
};

TEST_F(OptionsDataTest, ContractsAddedAndRemovedInAnyOrderKeepTheirSeriesSorted)
{
    // The set has two sides of one strike, strikes with one side only, a second month, an adjusted
    // twin of a plain contract, and a code that names no contract.
    const std::vector<std::string> codes = {"TXO17000X3", "TXO16900L3", "TXO17000L3", "TXO16800X3",
                                            "TXO17000A4", "TXO17000L3+", "TXO17000Z3"};
    std::vector<StkHandle> stks;
    for (const std::string& code : codes) stks.push_back(MakeStk(code));
    // The seventh code, TXO17000Z3, appears in no line: it belongs to no series and counts only
    // among the contracts.
    const std::vector<std::string> whole = {"TXO 202312: 16800 -/P 16900 C/- 17000 C/P", "TXO 202312+: 17000 C/-",
                                            "TXO 202401: 17000 C/-"};
    std::vector<std::size_t> order(stks.size());
    // next_permutation reaches every order only when it starts from the ascending one, which iota
    // provides.
    std::iota(order.begin(), order.end(), 0);
    int permutations = 0;
    do {
        // Each order starts with empty option data, while the contracts themselves are shared by
        // all the rounds.
        COptionsData options;
        for (std::size_t i : order) options.AddStk(stks[i]);
        ASSERT_EQ(DescribeAll(options), whole);
        ASSERT_EQ(options.GetContracts().size(), stks.size());
        ASSERT_TRUE(std::is_sorted(options.GetContracts().begin(), options.GetContracts().end(),
                                   [](const StkHandle& a, const StkHandle& b) {
                                       return CompareStkCode(a->GetCode(), b->GetCode()) < 0;
                                   }));
        // Removed in the order they came, every step stays in order and filed right.
        for (std::size_t i : order) {
            options.RemoveStk(stks[i]);
            ASSERT_TRUE(IsOrdered(options));
            // Only ASSERTs are used within the permutations, so the first order that goes wrong
            // ends the test instead of repeating the failure thousands of times.
            for (const std::string& line : DescribeAll(options)) ASSERT_EQ(line.find("misfiled"), std::string::npos);
        }
        ASSERT_TRUE(options.GetSeries().empty());
        ASSERT_TRUE(options.GetContracts().empty());
        ++permutations;
    } while (std::next_permutation(order.begin(), order.end()));
    // Seven contracts have 7! = 5040 orders; a smaller count would mean that some were never
    // tried.
    EXPECT_EQ(permutations, 5040);
}

TEST_F(OptionsDataTest, QuotesBringTheTotalsAndClearTotalsZeroesEverySeriesSums)
{
    COptionsData options;
    // C and O are the call and the put of March, D is the call of April. TXF1 is never added, so
    // its large figures must not show up anywhere.
    const StkHandle call = MakeStk("TXO17000C4"), put = MakeStk("TXO17000O4"), put2 = MakeStk("TXO16900O4");
    const StkHandle later = MakeStk("TXO17000D4"), stranger = MakeStk("TXF1");
    for (const StkHandle& stk : {call, put, put2, later}) options.AddStk(stk);
    options.AddStk(call);  // once only
    const struct {
        StkHandle stk;
        float volume;
        float openInterest;
    } quotes[] = {{call, 200, 1000}, {put, 300, 1500}, {put2, 100, 500}, {later, 7, 70}, {stranger, 9999, 9999}};
    StkArray changed;
    for (const auto& q : quotes) {
        q.stk->GetReport().fVolume = q.volume;
        // The report's fAmount is the field the totals take as open interest.
        q.stk->GetReport().fAmount = q.openInterest;
        changed.push_back(q.stk);
    }
    // Changing a report alone moves no sum; this call carries the figures of the listed contracts
    // into the totals.
    options.UpdateTotals(changed);

    const COptionSeries* march = options.FindSeries("TXO", 202403);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(march, nullptr);
    // The March puts add up to 300 + 100 = 400 in volume and 1500 + 500 = 2000 in open interest.
    // Over calls of 200 and 1000 both ratios are 2. Had the call added twice been counted twice,
    // its volume would be 400 and the first ratio 1.
    const tagOPTION_SERIES_SUMS sums = options.SumSeries(*march);
    EXPECT_EQ(sums.dCallVolume, 200);
    EXPECT_EQ(sums.dPutVolume, 400);
    EXPECT_EQ(sums.dCallOpenInterest, 1000);
    EXPECT_EQ(sums.dPutOpenInterest, 2000);
    EXPECT_EQ(sums.VolumeRatio(), 2);
    EXPECT_EQ(sums.OpenInterestRatio(), 2);
    EXPECT_EQ(options.SumSeries(*options.FindSeries("TXO", 202404)).dCallVolume, 7);
    EXPECT_EQ(options.GetTotals(stranger), std::nullopt);

    // Clearing sets the figures to zero but leaves contracts and series in place, so put2 still
    // has totals afterwards, while the removed put has none.
    options.ClearTotals();
    for (const COptionSeries& series : options.GetSeries()) {
        const tagOPTION_SERIES_SUMS cleared = options.SumSeries(series);
        EXPECT_EQ(cleared.dCallVolume + cleared.dPutVolume + cleared.dCallOpenInterest + cleared.dPutOpenInterest, 0);
        EXPECT_EQ(cleared.VolumeRatio(), 0) << "no calls, no ratio";
    }
    options.RemoveStk(put);
    EXPECT_EQ(options.GetTotals(put), std::nullopt);
    EXPECT_NE(options.GetTotals(put2), std::nullopt);
}

TEST_F(OptionsDataTest, AContractOfNoSeriesIsKeptButFiledNowhere)
{
    COptionsData options;
    const StkHandle odd = MakeStk("TXO17000Z3");
    options.AddStk(odd);
    // Contracts are told apart by handle, not by code: this second object with the same code is a
    // contract of its own, whereas adding one handle twice keeps it once.
    options.AddStk(MakeStk("TXO17000Z3"));  // its look-alike, logged no more
    EXPECT_EQ(options.GetContracts().size(), 2u);
    EXPECT_TRUE(options.GetSeries().empty());
    // Totals belong to the contract rather than to a series, so even one that is filed nowhere has
    // them.
    EXPECT_NE(options.GetTotals(odd), std::nullopt);
    options.RemoveStk(odd);
    EXPECT_EQ(options.GetContracts().size(), 1u);
}

TEST_F(OptionsDataTest, TheRatesFileFillsTheProductsAndADamagedOneKeepsThemAndTellsNoBoard)
{
    COptionsData options;
    CBoardWnd board, closed;
    options.AddBoardWindow(board.GetSafeHwnd());
    // A window registered twice must still get one notice per load, which the count of 1 below
    // shows.
    options.AddBoardWindow(board.GetSafeHwnd());
    options.AddBoardWindow(closed.GetSafeHwnd());
    options.RemoveBoardWindow(closed.GetSafeHwnd());

    EXPECT_FALSE(options.LoadOptionRates(Path("rates.xml")));  // no file: nothing told
    EXPECT_TRUE(options.GetProductRates()->empty());
    Put("rates.xml", Fixture("rates.xml"));
    ASSERT_TRUE(options.LoadOptionRates(Path("rates.xml")));
    EXPECT_EQ(board.notices, 1);
    EXPECT_EQ(closed.notices, 0);
    ASSERT_EQ(options.GetProductRates()->size(), 1u);
    const tagOPTION_PRODUCT_RATES& txo = options.GetProductRates()->front();
    double volatility = 0;
    // The volatility is looked up by exact month: 202406 is in the file, and for 202407 the
    // function returns false rather than the value of a neighbouring month.
    ASSERT_TRUE(txo.FindVolatility(202406, volatility));
    EXPECT_EQ(volatility, 17);
    EXPECT_FALSE(txo.FindVolatility(202407, volatility));
    EXPECT_EQ(txo.settlementDates.size(), 3u);

    const std::string fixture = Fixture("rates.xml");
    // Three texts without the closing root tag, and a well-formed one that has a board but no rate
    // products. All four must fail and leave the rate of 1.5 and the notice count as they were.
    const std::string damaged[] = {"", "<rates><product code=\"TXO\" rate=\"9\">", fixture.substr(0, 200),
                                   "<rates><board><product code=\"TXO\"/></board></rates>"};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // Messages and the .err copy are cleared in each round, so what is found below was made by
        // this round's load; remove does not mind when there is no such file.
        GetRecordingUiSink().Clear();
        std::filesystem::remove(Path("rates.xml.err"));
        Put("rates.xml", bytes);
        EXPECT_FALSE(options.LoadOptionRates(Path("rates.xml")));
        ASSERT_EQ(options.GetProductRates()->size(), 1u);
        EXPECT_EQ(options.GetProductRates()->front().dRate, 1.5);
        EXPECT_EQ(board.notices, 1);
        // Empty or no XML: set aside with one message; a document of its own kind stays, unused.
        const bool damagedFile = bytes.find("</rates>") == std::string::npos;
        // The bytes must survive unchanged under one name or the other, so that nothing of the
        // user's file is lost.
        EXPECT_EQ(ReadBytes(Path(damagedFile ? "rates.xml.err" : "rates.xml")), bytes);
        EXPECT_EQ(GetRecordingUiSink().Calls().size(), damagedFile ? 1u : 0u);
    }

    // A negative volatility goes alone: the rest of the product is taken.
    std::string negative = fixture;
    // The searched text value="18" is 10 characters long, quotes included.
    negative.replace(negative.find("value=\"18\""), 10, "value=\"-18\"");
    Put("rates.xml", negative);
    ASSERT_TRUE(options.LoadOptionRates(Path("rates.xml")));
    EXPECT_EQ(board.notices, 2);
    // Fetched again after the successful load, since that load replaces the rates.
    const tagOPTION_PRODUCT_RATES& taken = options.GetProductRates()->front();
    EXPECT_FALSE(taken.FindVolatility(202405, volatility));
    EXPECT_TRUE(taken.FindVolatility(202406, volatility));
    EXPECT_EQ(taken.dRate, 1.5);
    EXPECT_EQ(taken.settlementDates.size(), 3u);
}

TEST_F(OptionsDataTest, TheBoardListComesFromTheSameFileAndAFileWithoutOneKeepsIt)
{
    COptionsData options;
    Put("rates.xml", Fixture("rates.xml"));
    // The board list and the rates are two loads of one file, and neither fills the other's data.
    ASSERT_TRUE(options.LoadOptionListSettings(Path("rates.xml")));
    ASSERT_EQ(options.GetBoardProducts().size(), 1u);
    EXPECT_EQ(options.GetBoardProducts()[0].strName, "臺指選擇權");
    EXPECT_TRUE(options.GetProductRates()->empty()) << "the rates load on their own";
    Put("rates.xml", "<rates><product code=\"TXO\"/></rates>");
    // The file is well formed but has no board, so the load reports failure and the list read
    // before stays.
    EXPECT_FALSE(options.LoadOptionListSettings(Path("rates.xml")));
    EXPECT_EQ(options.GetBoardProducts().size(), 1u);
}

TEST_F(OptionsDataTest, PreviousVolumesByCodeWithBadLinesSkipped)
{
    COptionsData options;
    EXPECT_FALSE(options.LoadOptionPrevVolume(Path("prevol.txt")));
    Put("prevol.txt", Fixture("prevol.txt"));
    ASSERT_TRUE(options.LoadOptionPrevVolume(Path("prevol.txt")));
    EXPECT_EQ(options.GetPrevVolume("TXO21200E4"), 301);
    EXPECT_EQ(options.GetPrevVolume("TXO21200Q4"), 2254);
    // A code that the file does not name reads as 0, the same as a volume of 0.
    EXPECT_EQ(options.GetPrevVolume("TXO21300E4"), 0);

    // Two lines end up with volumes above 0: 5 for the first, and 7 for the one padded with blanks
    // and a tab. Those without a volume, with a negative or fractional one, or with a third word
    // are skipped, as is the second TXO100A4. Bare line feeds are accepted beside CR LF.
    Put("prevol.txt", "TXO100A4 5\r\nTXO200A4\r\n\r\n  TXO300A4\t 7  \r\nTXO400A4 -1\r\nTXO500A4 1.5\r\nTXO600A4 3 x\r\n"
                      "TXO100A4 6\nTXO700A4 0\n");
    ASSERT_TRUE(options.LoadOptionPrevVolume(Path("prevol.txt")));
    EXPECT_EQ(options.GetPrevVolume("TXO100A4"), 5) << "a code named again is skipped";
    EXPECT_EQ(options.GetPrevVolume("TXO300A4"), 7);
    EXPECT_EQ(options.GetPrevVolume("TXO700A4"), 0);
    EXPECT_EQ(options.GetPrevVolume("TXO21200E4"), 0) << "the file replaces the volumes before";
    for (const char* code : {"TXO200A4", "TXO400A4", "TXO500A4", "TXO600A4"}) EXPECT_EQ(options.GetPrevVolume(code), 0) << code;

    // Nothing usable, or a last line cut off before its end, keeps what was read; the file is
    // set aside with one message.
    for (const char* bytes : {"", "\r\n \r\n", "TXO100A4\r\nvolume\r\n", "TXO100A4 5\r\nTXO200A4 1"}) {
        SCOPED_TRACE(bytes);
        GetRecordingUiSink().Clear();
        std::filesystem::remove(Path("prevol.txt.err"));
        Put("prevol.txt", bytes);
        EXPECT_FALSE(options.LoadOptionPrevVolume(Path("prevol.txt")));
        // The 7 comes from the load before the loop. In the last case the first line is good by
        // itself, but the missing line end marks the file as cut off, so its volumes are not
        // taken.
        EXPECT_EQ(options.GetPrevVolume("TXO300A4"), 7);
        EXPECT_EQ(ReadBytes(Path("prevol.txt.err")), bytes);
        ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
        EXPECT_EQ(GetRecordingUiSink().Calls()[0].text,
                  "prevol.txt 檔案損壞，選擇權前一日成交量未能讀入，原檔已另存為 prevol.txt.err");
    }
}

TEST_F(OptionsDataTest, TheStoreFilesAndDropsItsOptionContractsAndTheyAreResolvedAgainFromIt)
{
    CFuturesInstall install;
    CTestStore store(install);
    // The contracts are added to a real store here, so the option data has to learn of them
    // through its link and not through AddStk.
    CStkMarket& tf = store.Market("TF");
    // Filed before the option data exists: only resolving finds it.
    const StkHandle early = store->AddStkEx(&tf, "TXO17900O4", "台指選", "TXO", {});
    // Constructing the option data installs it as the link, so contracts added to the store from
    // here on reach it by themselves.
    COptionsData options;
    const StkHandle option = store->AddStkEx(&tf, "TXO18000C4", "台指選", "TXO", {});
    const StkHandle future = store->AddStkEx(&tf, "TXF1", "台指期", "TX", {});
    ASSERT_NE(early, nullptr);
    ASSERT_NE(option, nullptr);
    ASSERT_NE(future, nullptr);
    EXPECT_NE(store->AddStkEx(&tf, "TXO18100C4", "x", {}, {}), nullptr);  // a transient look is not filed
    EXPECT_EQ(options.GetContracts(), StkArray{option});
    option->GetReport().fVolume = 12;
    options.UpdateTotals({option});

    // Goes through the store again and picks up the early contract. The one already known must not
    // start afresh: its volume of 12, taken over before this call, is checked below.
    options.ResolveContracts();
    EXPECT_EQ(options.GetContracts(), (StkArray{early, option}));
    ASSERT_EQ(options.GetSeries().size(), 1u);
    EXPECT_EQ(Describe(options.GetSeries()[0]), "TXO 202403: 17900 -/P 18000 C/-");
    EXPECT_EQ(options.GetTotals(option)->dVolume, 12) << "a contract that stays keeps its totals";

    // A future leaves the store without touching the option contracts; removing an option takes it
    // out of the list, and its series goes with the last one.
    store->RemoveStk(future);
    store->RemoveStk(option);
    EXPECT_EQ(options.GetContracts(), StkArray{early});
    store->RemoveStk(early);
    EXPECT_TRUE(options.GetContracts().empty());
    EXPECT_TRUE(options.GetSeries().empty());
}

TEST_F(OptionsDataTest, OnlyTheInstalledDataIsRemovedAsTheLink)
{
    // Held by pointer so that it can be destroyed while the second still lives.
    auto first = std::make_unique<COptionsData>();
    COptionsData second;
    EXPECT_EQ(GetOptionListLink(), &second);
    EXPECT_EQ(CProgramObject<COptionsData>::Get(), &second);
    // The second took over the link when it was constructed. The first must clear the link on its
    // way out only if it still holds it, or the living data would be cut off.
    first.reset();
    EXPECT_EQ(GetOptionListLink(), &second);
    EXPECT_EQ(CProgramObject<COptionsData>::Get(), &second);
}

}  // namespace
