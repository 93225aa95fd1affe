// Every callable row of the built-in function table, run through the compiler and the runner on
// a 30-bar fixture: the first valid index and the first values of the line (or of the drawing
// record's first series). A callable row without a case fails the table, so no group of
// functions can go missing from the dispatch again. Rows whose owner the program has not
// installed here expect no value and name that owner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "Wfl/FormulaIdentity.h"
#include "Wfl/InnerFncInfo.h"
#include "Wfl/RunErrors.h"
#include "Wfl/TwoSeriesKernel.h"
#include "history/HisDataBuf.h"
#include "platform/base/Clock.h"

using namespace wfltest;

namespace {

// Which security and bars a case runs on.
enum class On {
    // The cases read its first bars as closes 100, 100.5, 101 against opens 101, 100.5, 100. C-O
    // is therefore -1, 0, 1, and C>O, the condition many rows use, first holds on bar 2, which is
    // why those rows expect 0, 0, 1.
    Stock,         // TW2330: 30 day bars from 2024-01-02 with order-book extensions
    Index,         // the market's index: 30 day bars with advancing and declining counts
    Future,        // a future of "TF": the stock's bars, the amount word holding open interest
    // A separate security with its own bars, because the HOUR, MINUTE, TIME and order statistics
    // rows need values that change within one day.
    IndexMinutes,  // the index bound to a 09:00-13:30 session: 30 one-minute bars with order statistics
};

// Rows fill this struct by position, so the order of the fields is part of every row. A row that
// sets a late field must also spell out the ones before it: the SPLIT row writes nullptr,
// On::Stock and 0 just to reach `at` = 9.
struct tagFNC_CASE {
    // Must equal the word in the function table, since the coverage test looks rows up by this
    // text. It may appear once only, and the formula is not compared with it.
    const char* name;       // the row's word
    // Checked reads the last result item of the run, so the line under test has to come last. SORT
    // shows this: M and N are working steps and X:M is what gets compared.
    const char* source;     // the formula; its first line is checked
    // Compared exactly, with no tolerance. It also serves as the start of the value check when
    // `at` is left at -1.
    int first;              // expected first valid index, -1 for no value
    // Compared within a tolerance that grows with the expected value. The numbers can be worked
    // out from the bars: SMA(C,3,1) starts on bar 1 with (100.5*1 + 100*2)/3 = 100.166667. The
    // list may be empty only when `first` is -1.
    std::vector<float> values;  // items from `at` (the first valid index when -1)
    // Goes into the failure message and changes nothing in the comparison. Some rows with an owner
    // still expect a result, such as FREEMARGIN and SENDMAIL, which give 0 from index 0.
    const char* owner = nullptr;  // no value because this service is not installed
    On on = On::Stock;
    // With 0 the result must be a plain line, and a drawing in its place counts as no line. With
    // another number the result must be a drawing.
    int drawKind = 0;       // the line is a drawing record of this kind: its first series is checked
    // Moves the value check to a later bar than the first valid index. SPLIT is valid from bar 0,
    // but its change comes at bar 10, so `at` = 9 checks bars 9, 10 and 11 against 1, 0.5 and 0.5.
    // With ten new shares per ten held, the factor is 10/20.
    int at = -1;
};

// Formula positions count from 1, while `first` and `at` count from 0: SETLBOUND(M,5) leaves first
// valid index 4, and LBOUND(REF(C,2)) gives 3 for a line that starts at index 2. Dates drop 1900
// from the year, so 2024-01-02 is 124*10000 + 102 = 1240102. A Chinese character counts as two in
// the text functions: STRLEN of three gives 6, and STRLEFT with 3 returns the first character
// alone, because the second would be cut in half.
const tagFNC_CASE kCases[] = {
    // Bars and quotes.
    {"OPEN", "X:OPEN;", 0, {101, 100.5f, 100}},
    {"HIGH", "X:HIGH;", 0, {102, 101.5f, 102}},
    {"LOW", "X:LOW;", 0, {99, 99.5f, 99}},
    {"CLOSE", "X:CLOSE;", 0, {100, 100.5f, 101}},
    {"VOL", "X:VOL;", 0, {1000, 1010, 1020}},
    {"AMOUNT", "X:AMOUNT;", 0, {10000, 10100, 10200}},
    {"OPENINT", "X:OPENINT;", 0, {10000, 10100, 10200}, nullptr, On::Future},
    {"QT", "X:QT;", 0, {50, 51, 52}},
    {"ADVANCE", "X:ADVANCE;", 0, {300, 301, 302}, nullptr, On::Index},
    {"DECLINE", "X:DECLINE;", 0, {200, 199, 198}, nullptr, On::Index},
    {"PINGPAN", "X:PINGPAN;", 29, {12}, nullptr, On::Index},
    {"KONGPAN", "X:KONGPAN;", 29, {3}, nullptr, On::Index},
    {"BUYVOL", "X:BUYVOL;", 0, {0, 1010, 0}},
    {"SELLVOL", "X:SELLVOL;", 0, {1000, 0, 1020}},
    {"ISBUYORDER", "X:ISBUYORDER;", 0, {0, 1, 0}},
    {"BIDPRICE", "X:BIDPRICE(2);", 0, {99, 99.5f, 100}},
    {"BIDVOL", "X:BIDVOL(1);", 0, {10, 11, 12}},
    {"ASKPRICE", "X:ASKPRICE(1);", 0, {100.5f, 101, 101.5f}},
    {"ASKVOL", "X:ASKVOL(1);", 0, {20, 21, 22}},
    {"INDEXO", "X:INDEXO;", 0, {9990, 10010, 10030}},
    {"INDEXH", "X:INDEXH;", 0, {10015, 10035, 10055}},
    {"INDEXL", "X:INDEXL;", 0, {9975, 9995, 10015}},
    {"INDEXC", "X:INDEXC;", 0, {10000, 10020, 10040}},
    {"INDEXV", "X:INDEXV;", 0, {5000, 5100, 5200}},
    {"INDEXA", "X:INDEXA;", 0, {500000, 510000, 520000}},
    {"INDEXADV", "X:INDEXADV;", 0, {300, 301, 302}},
    {"INDEXDEC", "X:INDEXDEC;", 0, {200, 199, 198}},
    // A ten-for-ten stock dividend on bar 10 and a cash dividend of 2 on bar 20.
    {"SPLIT", "X:SPLIT(0);", 0, {1, 0.5f, 0.5f}, nullptr, On::Stock, 0, 9},
    {"SPLITBARS", "X:SPLITBARS(0);", 10, {0, 1, 2}},
    {"DIVIDEND", "X:DIVIDEND(0);", 0, {0, 2, 2}, nullptr, On::Stock, 0, 19},
    {"DIVIDBARS", "X:DIVIDBARS(0);", 20, {0, 1, 2}},
    {"SPLITDATA", "X:SPLITDATA(1);", 0, {0, 10, 0}, nullptr, On::Stock, 0, 9},
    {"FMTPRICED", "X:FMTPRICED;", 0, {1, 1, 1}},
    {"FMTPRICEU", "X:FMTPRICEU(C);", 0, {0, 0.5f, 0}},
    {"FMTPRICEI", "X:FMTPRICEI(C);", 0, {100, 100, 101}},
    {"DYNAINFO", "X:DYNAINFO(7);", 0, {114.5f, 114.5f}},
    {"DYNAINFO2", "X:DYNAINFO2(7,'TW2330');", 0, {114.5f}},
    {"FINANCE", "X:FINANCE(1);", 0, {25000}},
    {"FINANCE2", "X:FINANCE2(1,'TW2330');", 0, {25000}},
    // Extended data.
    {"FBSTDAT", "X:FBSTDAT('TXF',1);", -1, {}, "futures first-minute data"},
    {"EXTDATA", "X:EXTDATA(1);", -1, {}, "user data manager"},
    {"ESTDATA", "X:ESTDATA(1);", -1, {}, "user data manager"},
    {"SELFDATA", "X:SELFDATA('MINE');", -1, {}, "user data manager"},
    // Stored tables: margin column 14 on bars 5 and 6 (carried), institutional column 1 on bars
    // 5 and 7 (not carried), foreign column 1 on bar 5 (carried), main-force column 1 on bar 0.
    {"LONDATA", "X:LONDATA(14);", 5, {7, 8, 8}},
    {"GALDATA", "X:GALDATA(1);", 5, {3, 0, 4}},
    {"FGNDATA", "X:FGNDATA(1);", 5, {6, 6, 6}},
    {"TOPDATA", "X:TOPDATA(1);", 0, {9, 0, 0}},
    {"EXTDATALDATE", "X:EXTDATALDATE('TXF','sdfr');", -1, {}, "supplementary table functions"},
    {"SEQDATA", "X:SEQDATA('','MONREV',0,'LAST');", -1, {}, "supplementary table functions"},
    {"TWECON", "X:TWECON('PMI','PMI','201809');", -1, {}, "economic series"},
    {"USECON", "X:USECON('PMI','PMI','201809');", -1, {}, "economic series"},
    {"GRTSCH", "X:GRTSCH('','除權',0);", -1, {}, "corporate events"},
    {"STKHANDLE", "X:STKHANDLE('','停止融券',0);", -1, {}, "corporate events"},
    {"EVTHANDLE", "X:EVTHANDLE('','2018','股東會','EventId');", -1, {}, "corporate events"},
    {"DIVDISX", "X:DIVDISX('','CshDivDate',1);", -1, {}, "dividend table"},
    {"STKBASC", "X:STRLEN(STKBASC('','StockName'));", 0, {0}, "basic data table"},
    {"SDFR", "X:SDFR('TXF',1);", -1, {}, "futures institutional table"},
    {"DEJYR", "X:DEJYR('TXF',1);", -1, {}, "large-trader table"},
    {"BUYSHARES", "X:BUYSHARES;", 0, {1, 2, 3}, nullptr, On::IndexMinutes},
    {"SELLSHARES", "X:SELLSHARES;", 0, {101, 102, 103}, nullptr, On::IndexMinutes},
    {"TRADESHARES", "X:TRADESHARES;", 0, {201, 202, 203}, nullptr, On::IndexMinutes},
    {"BUYORDERS", "X:BUYORDERS;", 0, {301, 302, 303}, nullptr, On::IndexMinutes},
    {"SELLORDERS", "X:SELLORDERS;", 0, {401, 402, 403}, nullptr, On::IndexMinutes},
    {"TRADEORDERS", "X:TRADEORDERS;", 0, {501, 502, 503}, nullptr, On::IndexMinutes},
    {"BTRADEORDERS", "X:BTRADEORDERS;", 0, {601, 602, 603}, nullptr, On::IndexMinutes},
    {"STRADEORDERS", "X:STRADEORDERS;", 0, {701, 702, 703}, nullptr, On::IndexMinutes},
    // Time.
    {"DAY", "X:DAY;", 0, {2, 3, 4}},
    {"WEEKDAY", "X:WEEKDAY;", 0, {2, 3, 4}},
    {"MONTH", "X:MONTH;", 0, {1, 1, 1}},
    {"YEAR", "X:YEAR;", 0, {2024, 2024}},
    {"DATE", "X:DATE;", 0, {1240102, 1240103, 1240104}},
    {"TRADEDATE", "X:TRADEDATE;", 0, {1240102, 1240103, 1240104}},
    {"TRADEDATESECONDS", "X:TRADEDATESECONDS;", 0, {0, 0, 0}},
    {"TIMEADD", "X:TIMEADD(93000,300);", 0, {93500, 93500}},
    {"HOUR", "X:HOUR;", 0, {9, 9, 9}, nullptr, On::IndexMinutes},
    {"MINUTE", "X:MINUTE;", 0, {0, 1, 2}, nullptr, On::IndexMinutes},
    {"TIME", "X:TIME;", 0, {90000, 90100, 90200}, nullptr, On::IndexMinutes},
    {"LYEAR", "X:LYEAR;", -1, {}, "lunar-day table"},
    {"LMONTH", "X:LMONTH;", -1, {}, "lunar-day table"},
    {"LDAY", "X:LDAY;", -1, {}, "lunar-day table"},
    {"LSOLARTERM", "X:LSOLARTERM(DATE);", -1, {}, "lunar-day table"},
    {"LSOLARTERMDAY", "X:LSOLARTERMDAY(DATE);", -1, {}, "lunar-day table"},
    {"LSOLARTERMDATE", "X:LSOLARTERMDATE(1);", -1, {}, "lunar-day table"},
    {"DATEDIFF", "X:DATEDIFF(1240101,DATE);", 0, {1, 2, 3}},
    {"OPENMINUTES", "X:OPENMINUTES(DATE,TIME);", 0, {42, 42}},
    {"BARPOS", "X:BARPOS;", 0, {1, 2, 3}},
    {"BARSTATUS", "X:BARSTATUS;", 0, {1, 0, 0}},
    {"DAYS1970", "X:DAYS1970;", 0, {19724, 19725, 19726}},
    {"TIME0", "X:TIME0;", 0, {0, 0}},
    {"D1970TODATE", "X:D1970TODATE(19724);", 0, {1240102}},
    {"DATETOD1970", "X:DATETOD1970(1240102);", 0, {19724}},
    {"T0TOTIME", "X:T0TOTIME(3725);", 0, {10205}},
    {"TIMETOT0", "X:TIMETOT0(10205);", 0, {3725}},
    {"CURRENTDATE", "X:CURRENTDATE;", 0, {1240305}},
    {"CURRENTTIME", "X:CURRENTTIME;", 0, {102030}},
    // References to earlier bars.
    {"COUNT", "X:COUNT(C>O,3);", 2, {1, 1, 1}},
    {"SUM", "X:SUM(C,3);", 2, {301.5f, 303, 304.5f}},
    {"REF", "X:REF(C,1);", 1, {100, 100.5f, 101}},
    {"REFX", "X:REFX(C,1);", 0, {100.5f, 101, 101.5f}},
    {"BACKSET", "X:BACKSET(C>O,2);", 0, {0, 1, 1, 0, 1, 1}},
    {"HHV", "X:HHV(H,3);", 0, {102, 102, 102, 103.5f}},
    {"LLV", "X:LLV(L,3);", 0, {99, 99, 99, 99}},
    {"MA", "X:MA(C,3);", 2, {100.5f, 101, 101.5f}},
    {"EMA", "X:EMA(C,3);", 0, {100, 100.25f, 100.625f}},
    {"SMA", "X:SMA(C,3,1);", 1, {100.166667f, 100.444444f}},
    {"TMA", "X:TMA(C,0.5,0.5);", 0, {50, 75.25f, 88.125f}},
    {"DMA", "X:DMA(C,0.5);", 0, {100, 100.25f, 100.625f}},
    {"WMA", "X:WMA(C,3);", 2, {100.666667f, 101.166667f}},
    {"MD", "X:MD(C,3);", 3, {101.222222f, 101.567901f}},
    {"TR", "X:TR;", 1, {2, 3, 3}},
    {"BARSCOUNT", "X:BARSCOUNT(C);", 0, {1, 2, 3}},
    {"BARSSINCE", "X:BARSSINCE(C>O);", 2, {0, 1, 2}},
    {"BARSLAST", "X:BARSLAST(C>O);", 2, {0, 1, 2, 0}},
    {"HHVBARS", "X:HHVBARS(H,3);", 2, {2, 0, 1}},
    {"LLVBARS", "X:LLVBARS(L,3);", 2, {2, 1, 2}},
    {"SUMBARS", "X:SUMBARS(V,3000);", 2, {3, 3, 3}},
    {"FILTER", "X:FILTER(C>O,3);", 0, {0, 0, 1, 0, 0, 0}},
    {"FILTERX", "X:FILTERX(C>O,3);", 0, {0, 0, 1}, nullptr, On::Stock, 0, 27},
    {"ALTFILTER", "X:ALTFILTER(C>O,C<O);", 0, {0, 0, 1}},
    {"HOD", "X:HOD(C,3);", 2, {1, 1, 1}},
    {"LOD", "X:LOD(C,3);", 2, {3, 3, 3}},
    {"SETVAL", "X:SETVAL(C>O,C,2,C-O);", 0, {100, 100.5f, 101, 1}},
    // Logic.
    {"IF", "X:IF(C>O,H,L);", 0, {99, 99.5f, 102}},
    {"VALUEWHEN", "X:VALUEWHEN(C>O,C);", 0, {0, 0, 101, 101}},
    {"NOT", "X:NOT(C>O);", 0, {1, 1, 0}},
    {"ISUP", "X:ISUP;", 0, {0, 0, 1}},
    {"ISEQUAL", "X:ISEQUAL;", 0, {0, 1, 0}},
    {"ISDOWN", "X:ISDOWN;", 0, {1, 0, 0}},
    {"CROSS", "X:CROSS(C,101);", 0, {0, 0, 1, 0}},
    {"LONGCROSS", "X:LONGCROSS(C,101,2);", 0, {0, 0, 1, 0}},
    {"BETWEEN", "X:BETWEEN(C,100.5,101.5);", 0, {0, 0, 1, 0}},
    {"RANGE", "X:RANGE(C,100.5,101.5);", 0, {0, 0, 1, 0}},
    {"ISLASTBAR", "X:ISLASTBAR;", 0, {0, 0, 0}},
    {"ISREGULARFBAR", "X:ISREGULARFBAR;", 0, {0, 0, 0}, nullptr, On::IndexMinutes},
    {"ANY", "X:ANY(C>O,3);", 0, {0, 0, 1, 1}},
    {"ALL", "X:ALL(C>=O,2);", 0, {0, 0, 1, 0}},
    {"LAST", "X:LAST(C>=O,1,0);", 0, {0, 0, 1, 0}},
    // Mathematics.
    {"REVERSE", "X:REVERSE(C);", 0, {-100, -100.5f}},
    {"MOD", "X:MOD(C,7);", 0, {2, 2, 3}},
    {"MAX", "X:MAX(O,C);", 0, {101, 100.5f, 101}},
    {"MIN", "X:MIN(O,C);", 0, {100, 100.5f, 100}},
    {"ABS", "X:ABS(O-C);", 0, {1, 0, 1}},
    {"SGN", "X:SGN(C-O);", 0, {-1, 0, 1}},
    {"CEILING", "X:CEILING(C);", 0, {100, 101, 101}},
    {"FLOOR", "X:FLOOR(C);", 0, {100, 100, 101}},
    {"INTPART", "X:INTPART(C);", 0, {100, 100, 101}},
    {"FRACPART", "X:FRACPART(C);", 0, {0, 0.5f, 0}},
    {"ROUND", "X:ROUND(C);", 0, {100, 101, 101}},
    {"SIN", "X:SIN(0);", 0, {0}},
    {"COS", "X:COS(0);", 0, {1}},
    {"TAN", "X:TAN(0);", 0, {0}},
    {"ASIN", "X:ASIN(2);", 0, {1.5707964f}},
    {"ACOS", "X:ACOS(1);", 0, {0}},
    {"ATAN", "X:ATAN(1);", 0, {0.78539819f}},
    {"LOG", "X:LOG(100);", 0, {2}},
    {"LN", "X:LN(1);", 0, {0}},
    {"POW", "X:POW(2,10);", 0, {1024}},
    {"EXP", "X:EXP(0);", 0, {1}},
    {"SQRT", "X:SQRT(16);", 0, {4}},
    {"RAND", "X:RAND(0);", 0, {1}},
    // Statistics over the closes 100, 100.5, 101.
    {"STD", "X:STD(C,3);", 2, {0.5f}},
    {"STDP", "X:STDP(C,3);", 2, {0.408248f}},
    {"VAR", "X:VAR(C,3);", 2, {0.25f}},
    {"VARP", "X:VARP(C,3);", 2, {0.166667f}},
    {"AVEDEV", "X:AVEDEV(C,3);", 2, {0.333333f}},
    {"DEVSQ", "X:DEVSQ(C,3);", 2, {0.5f}},
    {"FORCAST", "X:FORCAST(C,3);", 2, {101, 101.5f}},
    {"SLOPE", "X:SLOPE(C,3);", 2, {0.5f, 0.5f}},
    // Options.
    {"VOLO", "X:VOLO(C,5,250);", 5, {0.060943f, 0.060351f}},
    {"OPTION", "X:OPTION(0,100,22,20,6,15,0);", 0, {2.3870825f}},
    {"DELTA", "X:DELTA(0,100,22,20,6,15,0);", 0, {0.9275486f}},
    {"GAMMA", "X:GAMMA(0,100,22,20,6,15,0);", 0, {0.0794184f}},
    {"THETA", "X:THETA(0,100,22,20,6,15,0);", 0, {-0.0041468f}},
    {"VEGA", "X:VEGA(0,100,22,20,6,15,0);", 0, {0.0177273f}},
    {"RHO", "X:RHO(0,100,22,20,6,15,0);", 0, {0.0136605f}},
    {"IMV", "X:ROUND(IMV(0,60,110,100,6,OPTION(0,60,110,100,6,20,0),0)*100)/100;", 0, {20}},
    // Settlement days of the fixture's calendar: 2024-01-17, 2024-02-21, 2024-03-20.
    {"OPTIONLASTDAY", "X:OPTIONLASTDAY('');", 0, {1240117, 1240221}, nullptr, On::Stock, 0, 11},
    {"SGXMSCILASTDAY", "X:SGXMSCILASTDAY('');", 0, {1240117, 1240117}},
    // Indicators.
    {"ZIG", "X:ZIG(3,1);", 0, {100, 100.5f, 101}},
    {"PEAK", "X:PEAK(2,1,1);", 28, {113, 113}},
    {"PEAKBARS", "X:PEAKBARS(2,1,1);", 28, {0, 1}},
    {"TROUGH", "X:TROUGH(2,0.4,1);", 2, {99, 99, 99}},
    {"TROUGHBARS", "X:TROUGHBARS(2,0.4,1);", 2, {0, 1, 2}},
    {"FLATZIG", "X:FLATZIG(3,1);", 0, {0, 0.034483f, 0.068966f}},
    {"FLATZIGA", "X:FLATZIGA(C,1);", 0, {0, 0.034483f, 0.068966f}},
    {"ZIGA", "X:ZIGA(C,1);", 0, {100, 100.5f, 101}},
    {"PEAKA", "X:PEAKA(C-O,1,1);", 2, {1, 1, 1}},
    {"PEAKBARSA", "X:PEAKBARSA(C-O,1,1);", 2, {0, 1, 2}},
    {"TROUGHA", "X:TROUGHA(C-O,1,1);", 3, {-1, -1, -1}},
    {"TROUGHBARSA", "X:TROUGHBARSA(C-O,1,1);", 3, {0, 1, 2}},
    {"SAR", "X:SAR(4,2,20);", 4, {103.5f, 103.41f, 99}},
    {"SARTURN", "X:SARTURN(4,2,20);", 4, {-1, 0, 1}},
    {"COST", "X:COST(50);", 0, {100.471443f, 100.491318f, 100.485573f}},
    {"WINNER", "X:WINNER(C);", 0, {0.340659f}},
    {"PPART", "X:PPART(5);", 5, {0.997942f, 0.997922f, 0.997902f}},
    {"LWINNER", "X:LWINNER(1,C);", 1, {0.491803f, 0.670330f, 0.329670f}},
    {"PWINNER", "X:PWINNER(10,C);", 10, {1, 1, 1}},
    // Constants of the security and the run.
    {"CAPITAL", "X:CAPITAL;", 0, {25000}},
    {"STKTYPE", "X:STKTYPE;", 0, {5}},
    {"DATATYPE", "X:DATATYPE;", 0, {6}},
    {"DATATYPEM", "X:DATATYPEM;", 0, {0}},
    {"VOLUNIT", "X:VOLUNIT;", 0, {1000}},
    {"MINDIFF", "X:MINDIFF;", 0, {0.01f}},
    {"DATACOUNT", "X:DATACOUNT;", 0, {30}},
    {"UBOUND", "X:UBOUND(C);", 0, {30}},
    {"LBOUND", "X:LBOUND(REF(C,2));", 0, {3}},
    {"FINDINDEXBYTIME", "X:FINDINDEXBYTIME('20240103 000000');", 0, {2}},
    {"ISSPLIT", "X:ISSPLIT;", 0, {0}},
    // Names and texts (compared where the function gives a text).
    {"FMLNAME", "X:STRCMP(FMLNAME,'TEST')=0;", 0, {1}},
    {"MARKETLABEL", "X:STRCMP(MARKETLABEL,'TW')=0;", 0, {1}},
    {"MARKETNAME", "X:STRCMP(MARKETNAME,'TW market')=0;", 0, {1}},
    {"STKLABEL", "X:STRCMP(STKLABEL,'2330')=0;", 0, {1}},
    {"STKNAME", "X:STRCMP(STKNAME,'台積電')=0;", 0, {1}},
    {"STKNAMEEX", "X:STRCMP(STKNAMEEX('TW2330'),'台積電')=0;", 0, {1}},
    {"STKLABELN", "X:STRCMP(STKLABELN('台積電'),'2330')=0;", 0, {1}},
    {"BLKNAME", "X:STRCMP(BLKNAME,'半導體')=0;", 0, {1}},
    {"INBLOCK", "X:INBLOCK('半導體');", 0, {1}},
    {"STKINBLOCK", "X:STKINBLOCK('TWTWII','半導體');", 0, {0}},
    {"STKFROMBLK", "X:STRCMP(STKFROMBLK('半導體',2),'TW2303')=0;", 0, {1}},
    {"STKCOUNT", "X:STKCOUNT('半導體');", 0, {2}},
    {"TPLDATACOUNT", "X:TPLDATACOUNT('UP');", 0, {0}, "pattern library"},
    {"STRCMP", "X:STRCMP('A','B');", 0, {-1}},
    {"STRLEN", "X:STRLEN('台積電');", 0, {6}},
    {"STRNCMP", "X:STRNCMP('ABC','ABD',2);", 0, {0}},
    {"LTRIM", "X:STRLEN(LTRIM('  A '));", 0, {2}},
    {"RTRIM", "X:STRLEN(RTRIM('  A '));", 0, {3}},
    {"LOWERSTR", "X:STRCMP(LOWERSTR('AbC'),'abc')=0;", 0, {1}},
    {"UPPERSTR", "X:STRCMP(UPPERSTR('AbC'),'ABC')=0;", 0, {1}},
    {"STRLEFT", "X:STRCMP(STRLEFT('台積電',3),'台')=0;", 0, {1}},
    {"STRRIGHT", "X:STRCMP(STRRIGHT('ABCDEF',2),'EF')=0;", 0, {1}},
    {"STRMID", "X:STRCMP(STRMID('ABCDEF',2,3),'BCD')=0;", 0, {1}},
    {"NUMTOSTR", "X:STRCMP(NUMTOSTR(3.5,2),'3.50')=0;", 0, {1}},
    {"STRTONUM", "X:STRTONUM('1,234.5');", 0, {1234.5f}},
    {"STRFIND", "X:STRFIND('ABCABC','C',4);", 0, {6}},
    {"SELFSTRING", "X:STRLEN(SELFSTRING('MINE'));", 0, {0}, "user data manager"},
    // Covariance.
    {"RELATE", "X:RELATE(C,V,5);", 4, {1, 1}},
    {"CORRTPL", "X:CORRTPL('UP',C,3,2);", -1, {}, "pattern library"},
    {"COVAR", "X:COVAR(C,V,3);", 2, {3.333333f, 3.333333f}},
    {"BETA", "X:BETA(5);", 5, {6.176424f, 6.140144f}},
    {"BETA2", "X:BETA2(C,INDEXC,5);", 4, {0.025f, 0.025f}},
    {"BETAUP", "X:BETAUP(5);", 5, {6.176424f, 6.140144f}},
    {"BETADOWN", "X:BETADOWN(5);", 5, {0, 0}},
    // Calendar and five elements.
    {"ZQDMNUM", "X:ZQDMNUM;", 0, {2330}},
    {"ZQDMSUM", "X:ZQDMSUM;", 0, {8}},
    {"NUMBERSUM", "X:NUMBERSUM(9.53,2);", 0, {16}},
    {"KGUA", "X:KGUA(0,0);", 2, {5, 2, 3}},
    {"GANZHI", "X:GANZHI(DATE,TIME,0);", -1, {}, "lunar-day table"},
    {"WUXING", "X:WUXING(0,0);", 0, {2}},
    {"WXGX", "X:WXGX(0,1);", 0, {1}},
    {"WXLD", "X:WXLD(0,0);", 0, {4}},
    {"WXSS", "X:WXSS(0,0);", 0, {2}},
    {"DZGX", "X:DZGX(0,6);", 0, {3}},
    {"DZXH", "X:DZXH(8,0,4,-1);", 0, {1}},
    // Drawings: the record's kind and its first series.
    {"DRAWICON", "X:DRAWICON(C>O,L,1);", 0, {0, 0, 1}, nullptr, On::Stock, 1},
    {"DRAWLINE", "X:DRAWLINE(C>O,H,C<O,L,0);", 0, {0, 0, 1}, nullptr, On::Stock, 2},
    {"POLYLINE", "X:POLYLINE(C>O,C);", 0, {0, 0, 1}, nullptr, On::Stock, 3},
    {"STICKLINE", "X:STICKLINE(C>O,O,C,0.8,0);", 0, {0, 0, 1}, nullptr, On::Stock, 4},
    {"DRAWTEXT", "X:DRAWTEXT(C>O,L,'Up');", 0, {0, 0, 1}, nullptr, On::Stock, 5},
    {"DRAWTEXTEX", "X:DRAWTEXTEX(C>O,1,2,3,'Up');", 0, {0, 0, 1}, nullptr, On::Stock, 6},
    {"PLAYSOUND", "X:PLAYSOUND(C>O,0,'ding');", 0, {0, 0, 1}, nullptr, On::Stock, 10},
    {"DRAWYITEXT", "X:DRAWYITEXT(C>O,L,1,0);", 0, {0, 0, 1}, nullptr, On::Stock, 11},
    {"DRAWNUMBER", "X:DRAWNUMBER(C>O,L,C,2);", 0, {0, 0, 1}, nullptr, On::Stock, 12},
    {"VERTLINE", "X:VERTLINE(C>O);", 0, {0, 0, 1}, nullptr, On::Stock, 13},
    {"PARTLINE", "X:PARTLINE(C,C>O);", 0, {100, 100.5f}, nullptr, On::Stock, 14},
    {"FILLRGN", "X:FILLRGN(C>O,H,L);", 0, {0, 0, 1}, nullptr, On::Stock, 15},
    {"EXPLAIN", "X:EXPLAIN(C>O,'Up');", 0, {0, 0, 1}, nullptr, On::Stock, 16},
    {"EXPLAINEX", "X:EXPLAINEX(C>O,'Up',C,1,2);", 0, {0, 0, 1}, nullptr, On::Stock, 17},
    {"EXPLAINICON", "X:EXPLAINICON(C>O,7);", 0, {0, 0, 1}, nullptr, On::Stock, 18},
    {"KLINE", "X:KLINE(O,H,L,C,1);", 0, {101, 100.5f, 100}, nullptr, On::Stock, 19},
    {"DRAWGBK", "X:DRAWGBK(C>O,1,2,0);", 0, {0, 0, 1}, nullptr, On::Stock, 20},
    {"DRAWBKBMP", "X:DRAWBKBMP(C>O,'sky.bmp');", 0, {0, 0, 1}, nullptr, On::Stock, 21},
    {"DRAWSL", "X:DRAWSL(C>O,C,1,1,0);", 0, {0, 0, 1}, nullptr, On::Stock, 22},
    {"STICKLINEUD", "X:STICKLINEUD(C>O,O,C,0.8,0);", 0, {0, 0, 1}, nullptr, On::Stock, 25},
    {"STICKLINEPY", "X:STICKLINEPY(C>O,O,C,0.8,0);", 0, {0, 0, 1}, nullptr, On::Stock, 26},
    {"PLANELINEEX", "X:PLANELINEEX(C>O,C,10,0);", 0, {0, 0, 1}, nullptr, On::Stock, 27},
    {"TBUYK", "X:TBUYK(C>O,1,C,0);", 0, {0, 0, 1}, nullptr, On::Stock, 31},
    {"TSELLP", "X:TSELLP(C>O,1,C,0);", 0, {0, 0, 1}, nullptr, On::Stock, 32},
    {"TSELLK", "X:TSELLK(C>O,1,C,0);", 0, {0, 0, 1}, nullptr, On::Stock, 33},
    {"TBUYP", "X:TBUYP(C>O,1,C,0);", 0, {0, 0, 1}, nullptr, On::Stock, 34},
    // Other functions.
    {"STKINDI", "X:STKINDI('','ma.ma2(2,3)',0,-1);", 2, {100.5f, 101}},
    {"SORT", "M:=C; N:=SORT(M,1,1,3); X:M;", 0, {101, 100.5f, 100, 101.5f}},
    {"SORTPOS", "M:=C; N:=SORTPOS(M,1,1,3); X:M;", 0, {3, 2, 1, 4}},
    {"LINEVALUE", "X:LINEVALUE(C>O,C,C<O,C,0,0);", 26, {113, 113.5f, 114}},
    {"FFT", "X:FFT(C,8);", 0, {104.403717f, 102.939751f, 102.015366f}},
    {"ISRUNINCHART", "X:ISRUNINCHART;", 0, {0}},
    {"USERNAME", "X:STRCMP(USERNAME,'林先生')=0;", 0, {1}},
    {"LOGINID", "X:STRCMP(LOGINID,'lin')=0;", 0, {1}},
    {"GETAPPSUBNAME", "X:STRCMP(GETAPPSUBNAME,'專業版')=0;", 0, {1}},
    {"GETAPPMAINDIR", "X:STRCMP(GETAPPMAINDIR,'/opt/lanwisp')=0;", 0, {1}},
    {"COLORRGB", "X:COLORRGB(255,0,0);", 0, {255}},
    {"SENDMAIL", "X:SENDMAIL(1,'subject','content');", 0, {0}, "mailer"},
    {"SYSPARAM", "X:SYSPARAM(1);", 0, {30}},
    // Line styles are words of the line, not values.
    {"STICK", "X:C,STICK;", 0, {100, 100.5f}},
    {"COLORSTICK", "X:C,COLORSTICK;", 0, {100, 100.5f}},
    {"LINESTICK", "X:C,LINESTICK;", 0, {100, 100.5f}},
    {"VOLSTICK", "X:C,VOLSTICK;", 0, {100, 100.5f}},
    {"CROSSDOT", "X:C,CROSSDOT;", 0, {100, 100.5f}},
    {"CIRCLEDOT", "X:C,CIRCLEDOT;", 0, {100, 100.5f}},
    {"POINTDOT", "X:C,POINTDOT;", 0, {100, 100.5f}},
    {"LINEDASH", "X:C,LINEDASH;", 0, {100, 100.5f}},
    {"LINEDOT", "X:C,LINEDOT;", 0, {100, 100.5f}},
    {"LINEDASHDOT", "X:C,LINEDASHDOT;", 0, {100, 100.5f}},
    {"SCRIPTTYPE", "X:SCRIPTTYPE(1);", 0, {1}},
    {"SETLBOUND", "M:=C; N:=SETLBOUND(M,5); X:M;", 4, {102, 102.5f}},
    // Investment accounts and program trading.
    {"IVSBS", "X:IVSBS('A1','',0);", -1, {}, "investment account book"},
    {"IVSPRICE", "X:IVSPRICE('A1','',0);", -1, {}, "investment account book"},
    {"IVSVOL", "X:IVSVOL('A1','',0);", -1, {}, "investment account book"},
    {"FREEMARGIN", "X:FREEMARGIN('A1');", 0, {0}, "investment account book"},
    {"TCASH", "X:TCASH;", 0, {0}},
    {"TEQUITY", "X:TEQUITY;", 0, {0}},
    {"TTOTALPROFIT", "X:TTOTALPROFIT;", 0, {0}},
    {"TBUYHOLD", "X:TBUYHOLD;", 0, {0}},
    {"TBUYPRICE", "X:TBUYPRICE;", 0, {0}},
    {"TSELLHOLD", "X:TSELLHOLD;", 0, {0}},
    {"TSELLPRICE", "X:TSELLPRICE;", 0, {0}},
    {"TOPENPROFIT", "X:TOPENPROFIT;", 0, {0}},
    {"TMARGIN", "X:TMARGIN;", 0, {0}},
    {"TMPL", "X:TMPL;", 0, {0}},
    {"TCANCEL", "X:TCANCEL(C>O,1,'A1',0);", 0, {0, 0, 1}},
    {"TCONFIRM", "X:TCONFIRM(1);", 0, {1}},
    {"TDPRICE", "X:TDPRICE(1,'A1','TXF');", -1, {}, "order server"},
    {"TDVOL", "X:TDVOL(1,'A1','TXF');", -1, {}, "order server"},
};

// Midnight of a day written as yyyymmdd, the form the settlement calendar takes here.
time32_t LocalDay(int ymd) { return MakeTime(ymd, 0); }

// The wall clock in milliseconds. The cast comes before the multiplication because seconds for
// 2024 times 1000 do not fit in 32 bits. CURRENTDATE and CURRENTTIME expect exactly this moment:
// 1240305 and 102030.
LONGLONG FixedClock() { return static_cast<LONGLONG>(MakeTime(20240305, 102030)) * 1000; }

// Builds four pairs of security and bars, plus the tables, calendar and services the cases read.
// Bind then points the runner at one pair for each case. The open-minutes, wall-clock and identity
// services are set through free functions, so they are put back in the destructor.
class FunctionTableTest : public CRunnerTest {
protected:
    // BuildStock has to run first: the index takes its bar times, the future reuses its bars, and
    // the tables date their records from them. With stockBars still empty, those steps would index
    // past its end.
    FunctionTableTest()
    {
        // The STKTYPE and VOLUNIT rows read the first two numbers back as 5 and 1000.
        markets.Get("TW").category = tagSTK_CATEGORY{5, 1000, 2};
        BuildStock();
        BuildIndex();
        BuildFuture();
        BuildIndexMinutes();
        BuildTables();
        peer = NewStock("TW", "2303", "聯電");
        // The order inside the block matters: STKFROMBLK with position 2 must give TW2303, so the
        // peer comes second. STKCOUNT expects these two members, and STKINBLOCK expects 0 for the
        // index because it is not listed.
        data.blocks["半導體"] = {stk, peer};
        // The OPTIONLASTDAY row checks the change from one date to the next. Bar 11 is 2024-01-17
        // and still gives that day, while bar 12 already gives 2024-02-21.
        data.settlementDays = {LocalDay(20240117), LocalDay(20240221), LocalDay(20240320)};
        // Returns 42 whatever it is asked, so the OPENMINUTES row shows that the call reaches the
        // service and its answer comes back, not how minutes are counted.
        SetOpenMinutesService([](CStk&, int, int, int) { return 42; });
        // Without a fixed clock, the CURRENTDATE and CURRENTTIME rows would expect a different
        // value on each run.
        SetWallClockSource(FixedClock);
        // The four texts are, in order, what the USERNAME, LOGINID, GETAPPSUBNAME and
        // GETAPPMAINDIR rows compare with.
        SetFormulaIdentity({"林先生", "lin", "專業版", "/opt/lanwisp"});
        // The STKINDI row calls this formula as 'ma.ma2(2,3)'. MA2 uses the second parameter, 3,
        // so its first value is (100 + 100.5 + 101)/3 = 100.5 on bar 2. EXPECT is used because the
        // ASSERT macros return from the function and cannot be used in a constructor.
        EXPECT_EQ(library.Add("MA", 0, "INPUT: P1(5,1,100,1), P2(10,1,100,1); MA1:MA(C,P1); MA2:MA(C,P2);"), 0);
    }
    ~FunctionTableTest() override
    {
        // These settings do not belong to the fixture object. Left in place, the constant 42, the
        // fixed time and the test user could reach a later test in the same process.
        SetOpenMinutesService(nullptr);
        SetWallClockSource(nullptr);
        SetFormulaIdentity({});
    }

    // Fills the bars twice: stockBars, which the other builders read, and stockHis, which the
    // runner is bound to. Both must hold the same numbers.
    void BuildStock()
    {
        stockBars = MakeDayBars(30);
        stockHis = std::make_unique<CStkHisData>();
        tagHISDATA* out = stockHis->SetSize(30, true);
        for (int i = 0; i < 30; ++i) {
            // A reference, not a copy, so the amount and trade count set below also land in
            // stockBars. The future and the stored history then get them too.
            tagHISDATA& bar = stockBars[static_cast<size_t>(i)];
            // Ten times the volume: 1000 on bar 0 gives 10000. The AMOUNT row reads this word on
            // the stock, and the OPENINT row reads the same numbers on the future.
            bar.fAmount = bar.fVolume * 10;
            bar.counts.nTrades = 50 + i;
            out[i] = bar;
            tagHISDATA_EXT& ext = stockHis->GetExtData()[i];
            // Clears the whole extension first, so a field not set below is zero rather than left
            // over from the buffer.
            ext = tagHISDATA_EXT{};
            // Five price levels on each side, 0.5 apart around the close. Formulas count levels
            // from 1 and k counts from 0, so BIDPRICE(2) on bar 0 is k = 1: 100 - 0.5*2 = 99.
            // BIDVOL(1) there is 10*1 + 0 = 10, and ASKVOL(1) is 20.
            for (int k = 0; k < 5; ++k) {
                ext.fBuyPrice[k] = bar.fClose - 0.5f * static_cast<float>(k + 1);
                ext.fBuyVolume[k] = static_cast<float>(10 * (k + 1) + i);
                ext.fSellPrice[k] = bar.fClose + 0.5f * static_cast<float>(k + 1);
                ext.fSellVolume[k] = static_cast<float>(20 * (k + 1) + i);
            }
            // Even bars count as sells and odd bars as buys. BUYVOL therefore expects 0, 1010, 0
            // and SELLVOL 1000, 0, 1020: each bar's volume falls wholly on one side.
            ext.nSide = i % 2;
        }
        // The bars were written through a raw pointer, so the number in use is stated here.
        stockHis->SetCount(30);
        // The same 8 is the second half of the key under which day bars are stored in
        // data.histories. The minute bars are built with 3.
        stockHis->SetKind(8);
        tagFINANCE_DATA finance{};
        // Column 1 for a formula is index 0 here. FINANCE(1), FINANCE2(1,...) and CAPITAL all
        // expect this 25000.
        finance.fValue[0] = 25000;
        stk->SetFinance(finance);
        // Field 7 is the one the DYNAINFO and DYNAINFO2 rows ask for.
        SetReportFloat(stk->GetReport(), 7, 114.5f);
        // Newest first: a cash dividend of 2 on bar 20, ten new shares per ten on bar 10.
        stk->SetSplits({{stockBars[20].time, 0, 0, 0, 2}, {stockBars[10].time, 1, 0, 0, 0}});
        // Has to follow the loop, so that the stored history carries the amounts and trade counts
        // as well.
        data.histories[{stk->GetStkLabel(), 8}] = stockBars;
    }

    // The index is reached in two ways: directly through indexHis for the On::Index rows, and
    // through its market and stored history when INDEXC and its relatives run on the stock.
    void BuildIndex()
    {
        index = NewStock("TW", "TWII", "加權指數");
        index->AddFlags(STK_FLAG_INDEX);
        // The link from the stock to its index: both belong to market TW, so a formula running on
        // the stock can find the index there.
        markets.Get("TW").indexStk = index;
        for (int i = 0; i < 30; ++i) {
            // Rises 20 a bar while the stock rises 0.5. That fixes the BETA2(C,INDEXC,5) row at
            // 0.5/20 = 0.025.
            const float close = 10000.0f + 20.0f * static_cast<float>(i);
            // Takes the stock's bar times, so index and stock bars fall on the same days and
            // INDEXC on bar i is the close made here for i. On bar 0 the close of 10000 gives open
            // 9990, high 10015 and low 9975.
            tagHISDATA bar = MakeBar(stockBars[static_cast<size_t>(i)].time, close - 10, close + 15, close - 25, close,
                                     5000.0f + 100.0f * static_cast<float>(i), (5000.0f + 100.0f * static_cast<float>(i)) * 100);
            bar.counts.index.wAdvance = static_cast<WORD>(300 + i);
            bar.counts.index.wDecline = static_cast<WORD>(200 - i);
            indexBars.push_back(bar);
        }
        // This and the next value live in the quote report, not in the bars. PINGPAN and KONGPAN
        // therefore expect their first valid index on the last bar, 29, with 12 and 3.
        SetReportFloat(index->GetReport(), 27, 12);
        SetReportFloat(index->GetReport(), 33, 3);
        data.histories[{index->GetStkLabel(), 8}] = indexBars;
        indexHis = MakeHisData(indexBars, 8);
    }

    // Uses the stock's bars under another security marked as a future, so the OPENINT row differs
    // from the AMOUNT row in what it is bound to and not in its numbers.
    void BuildFuture()
    {
        future = NewStock("TF", "TXFB4", "台指期");
        future->AddFlags(STK_FLAG_FUTURES);
        futureHis = MakeHisData(stockBars, 8);
    }

    // Builds one bar and one order record for each of 30 minutes from 09:00. Prices and volume are
    // all 1, because the rows bound to these bars check times and order statistics.
    void BuildIndexMinutes()
    {
        minuteIndex = NewSessionStock("TO", "#001", {"9:00-13:30"}, 20240304, 20240304);
        minuteIndex->AddFlags(STK_FLAG_INDEX);
        markets.Get("TO").indexStk = minuteIndex;
        std::vector<tagHISDATA> minutes;
        for (int i = 0; i < 30; ++i) {
            // The time is written as hhmmss, so adding 100 moves on one minute. This works for up
            // to 60 bars in the hour; the last one here is 92900.
            const time32_t t = MakeTime(20240304, 90000 + 100 * i);
            minutes.push_back(MakeBar(t, 1, 1, 1, 1, 1));
            tagORDER_STAT record{};
            // The record carries the same time as its bar, which ties each set of statistics to
            // one minute.
            record.time = t;
            // Each column gets its own hundred, so reading the wrong column cannot pass. Column 0
            // starts 1, 2, 3 for BUYSHARES, column 1 starts at 101 for SELLSHARES, and column 7
            // starts at 701 for STRADEORDERS.
            for (int k = 0; k < 8; ++k)
                record.fValue[k] = static_cast<float>(100 * k + i + 1);
            data.storedStats.push_back(record);
        }
        data.storedRange.dwWord[0] = 1;
        data.settings.nOrderStatDays = 0;
        minuteHis = MakeHisData(minutes, 3);
    }

    // Daily tables of the stock: records of the fixture's days with one value in a column.
    void AddTable(int kind, int recordSize, const std::vector<std::pair<int, float>>& dayValues, int column)
    {
        // Shared ownership: the table put into the provider below keeps the records alive after
        // this function returns.
        auto records = std::make_shared<CHisDataBuf>(recordSize, 0);
        records->Reserve(static_cast<int>(dayValues.size()), 1);
        for (const auto& [bar, value] : dayValues) {
            // Starts as all zeros, so every column except the chosen one reads 0.
            std::vector<BYTE> record(static_cast<size_t>(recordSize), 0);
            const time32_t t = stockBars[static_cast<size_t>(bar)].time;
            std::memcpy(record.data(), &t, 4);
            // A record is a 4-byte time followed by 4-byte columns counted from 0. Column 13
            // starts at byte 4 + 4*13 = 56, inside a record of 68. The caller must keep the column
            // below (recordSize - 4)/4, as nothing here checks it.
            std::memcpy(record.data() + 4 + 4 * column, &value, 4);
            // Appends at the end, so the records keep the order of dayValues. The callers list
            // their bars in rising order, which leaves the table sorted by time.
            records->InsertAt(records->GetCount(), record.data(), 1);
        }
        CFakeDataProvider::tagTABLE table;
        table.key.dwWord[0] = static_cast<std::uint32_t>(kind);
        table.records = records;
        // Keyed by stock and table kind, so a second table of the same kind would replace the
        // first.
        data.tables[{stk->GetStkLabel(), kind}] = table;
    }

    // The gaps between records are deliberate: they show which functions carry a value forward.
    // LONDATA(14) gives 7, 8, 8 from bar 5, repeating the 8 on bar 7, while GALDATA(1) gives 3, 0,
    // 4 because bar 6 has no record.
    void BuildTables()
    {
        // Column 13 here is LONDATA's argument 14, as formulas count columns from 1. The 8 is a
        // table kind in data.tables and has nothing to do with the 8 that marks day bars in
        // data.histories.
        AddTable(8, 68, {{5, 7}, {6, 8}}, 13);
        AddTable(9, 52, {{5, 3}, {7, 4}}, 0);
        AddTable(10, 32, {{5, 6}}, 0);
        AddTable(11, 36, {{0, 9}}, 0);
    }

    // Sets the security and its bars together, since a formula may read both. It runs before every
    // case, so no row inherits the binding of the row before it. The runner gets plain pointers,
    // and the fixture keeps ownership of the bars.
    void Bind(On on)
    {
        switch (on) {
        case On::Stock: runner.SetStock(stk); runner.SetHisData(stockHis.get()); break;
        case On::Index: runner.SetStock(index); runner.SetHisData(indexHis.get()); break;
        case On::Future: runner.SetStock(future); runner.SetHisData(futureHis.get()); break;
        case On::IndexMinutes: runner.SetStock(minuteIndex); runner.SetHisData(minuteHis.get()); break;
        }
    }

    // The series the case checks: the first line, or the first series of its drawing record.
    const CDataArray* Checked(const tagFNC_CASE& c)
    {
        // A run can succeed and still leave no result. The null return lets the caller report that
        // row and go on to the next.
        if (runner.GetResultCount() < 1)
            return nullptr;
        const CFncResultItem& item = runner.GetResult(runner.GetResultCount() - 1);
        // A drawing where a plain line is expected gives null, so the row fails instead of having
        // its values compared with something else.
        if (c.drawKind == 0)
            return item.m_bDrawOutput ? nullptr : item.m_pData;
        if (!item.m_bDrawOutput || item.m_nDrawIndex < 0)
            return nullptr;
        // The result item holds only an index into the runner's draw list. The series returned
        // below belongs to that record, so the caller finishes with it before the next Run.
        const CFncDrawItem& record = *runner.GetDrawList().GetItem(item.m_nDrawIndex);
        // A wrong kind is reported, but the series is still returned, so one run shows both a
        // wrong kind and wrong values.
        EXPECT_EQ(record.m_nKind, c.drawKind) << c.name;
        return &record.Series(0);
    }

    std::vector<tagHISDATA> stockBars;
    std::vector<tagHISDATA> indexBars;
    // These own the bars that Bind hands to the runner as plain pointers, so they must stay alive
    // for as long as formulas run.
    std::unique_ptr<CStkHisData> stockHis, indexHis, futureHis, minuteHis;
    std::shared_ptr<CStk> index, future, minuteIndex, peer;
};

// The first valid index and the first three values of a series, for the failure messages.
std::string Describe(const CDataArray& line)
{
    std::string text = "first valid " + std::to_string(line.GetFirstValid()) + ":";
    // Both ends are clamped. A line with no value has first valid index -1, so the loop starts at
    // 0 and stops before 2, showing items 0 and 1. A line that starts near its end shows fewer
    // than three.
    for (int i = std::max(line.GetFirstValid(), 0); i < std::min(line.GetFirstValid() + 3, line.GetSize()); ++i)
        text += " " + std::to_string(line[i]);
    return text;
}

// All rows share one fixture and one runner. A run error, a missing line or a wrong value is
// recorded without stopping the loop, so one run can list many broken functions.
TEST_F(FunctionTableTest, EveryCallableRowRunsOnTheFixture)
{
    for (const tagFNC_CASE& c : kCases) {
        // Adds the row's word and formula to every failure raised in this pass, including the one
        // inside Checked.
        SCOPED_TRACE(std::string(c.name) + ": " + c.source);
        Bind(c.on);
        if (Run(c.source) != RUN_OK) {
            ADD_FAILURE() << "run error " << runner.GetRunError();
            continue;
        }
        const CDataArray* line = Checked(c);
        if (line == nullptr) {
            ADD_FAILURE() << "no line";
            continue;
        }
        // When an owner is named, the message says which service the expectation does without. A
        // mismatch then points to the service before the numbers.
        EXPECT_EQ(line->GetFirstValid(), c.first) << (c.owner != nullptr ? std::string("without the ") + c.owner + ", " : "")
                                                 << Describe(*line);
        // For a row with no value both numbers are -1, and the condition `at >= 0` keeps the loop
        // from starting.
        const int at = c.at >= 0 ? c.at : c.first;
        for (size_t k = 0; k < c.values.size() && at >= 0; ++k) {
            const int i = at + static_cast<int>(k);
            // Guards the read on the next line. Unlike the other checks it leaves the whole test,
            // so the rows after this one are not run.
            ASSERT_LT(i, line->GetSize());
            // The tolerance is 1e-4 of the expected value, but never below 1e-4. An expected 103.5
            // allows about 0.01, while values under 1, such as most of the option figures, allow
            // 0.0001.
            EXPECT_NEAR((*line)[i], c.values[k], 1e-4 * std::max(1.0f, std::fabs(c.values[k]))) << "at " << i;
        }
        // Catches a row that names a valid index but lists no values. It would otherwise pass on
        // the index alone, so the message prints what the line really holds, ready to be filled
        // in.
        EXPECT_FALSE(c.values.empty() && c.first >= 0) << Describe(*line);
    }
}

// Walks the function table and asks for a case by name, so a newly added callable function fails
// here until it gets a row in kCases.
TEST_F(FunctionTableTest, EveryCallableRowHasACase)
{
    std::set<std::string> covered;
    for (const tagFNC_CASE& c : kCases)
        EXPECT_TRUE(covered.insert(c.name).second) << c.name << " has two cases";
    int callable = 0;
    // Stops at the closing row, whose name is null, or at the end of the array, whichever comes
    // first.
    for (int i = 0; i < kInnerFncRows && g_InnerFncTable[i].pszName != nullptr; ++i) {
        const tagINNER_FNC& row = g_InnerFncTable[i];
        // Words of the language that are not functions have nothing to run, so they need no case.
        if (!IsCallableFnc(row))
            continue;
        ++callable;
        // A set holds a name at most once, so the count is 1 when a case exists and 0 when it does
        // not.
        EXPECT_EQ(covered.count(row.pszName), 1u) << row.pszName << " (" << row.nId << ") has no case";
    }
    // Guards against a table that has lost rows, which the loop alone would accept. Adding a
    // callable function means raising this number and the one in the RowCounts test.
    EXPECT_EQ(callable, 322);
}

}  // namespace
