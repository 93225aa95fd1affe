/*
 * Answers what a formula call may look like and what type its value has. FindFncArgs and
 * FindFncOmit look up constant rows by function id: the argument codes, and the rule for an
 * argument that may be left out. GetCallResultType does not read those rows; it works from the
 * argument types and from sets of ids that are built once out of function names in
 * g_InnerFncTable. Functions without arguments carry a result code in the last field of their row,
 * which is 0 in the rows with arguments. A new function therefore needs a row in id order and,
 * unless its result is a series, a place in the sets or the rows.
 */
#include "Wfl/CallCheck.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <set>

#include "Wfl/InnerFncTable.h"
#include "Wfl/ValueType.h"

namespace {

// Sorted by id.
// clang-format off
const tagFNC_ARGS kArgRows[] = {
    {2, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // OPEN
    {3, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // HIGH
    {4, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // LOW
    {5, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // CLOSE
    {6, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // VOL
    {7, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // AMOUNT
    {8, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // ADVANCE
    {9, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // DECLINE
    {11, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // DAY
    {12, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // WEEKDAY
    {13, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // MONTH
    {14, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // YEAR
    {15, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // MINUTE
    {16, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // HOUR
    {18, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // COUNT
    {19, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // SUM
    {20, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // REF
    {21, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // HHV
    {22, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // LLV
    {23, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // MA
    {24, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // EMA
    {25, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // MD
    {26, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // ISUP
    {27, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // ISEQUAL
    {28, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // ISDOWN
    {29, 3, {6, 14, 14, 0, 0, 0, 0}, 0},  // IF
    {30, 2, {6, 14, 0, 0, 0, 0, 0}, 0},  // VALUEWHEN
    {35, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // MOD
    {36, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // MAX
    {37, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // MIN
    {38, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // CROSS
    {47, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // REVERSE
    {48, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // ABS
    {49, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // SGN
    {50, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // NOT
    {52, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // LOG
    {53, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // LN
    {54, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // POW
    {55, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // EXP
    {56, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // SQRT
    {58, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // STD
    {59, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // STDP
    {60, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // VAR
    {61, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // VARP
    {62, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // AVEDEV
    {63, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // DEVSQ
    {73, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // SAR
    {74, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // SARTURN
    {75, 2, {6, 2, 0, 0, 0, 0, 0}, 0},  // ZIG
    {76, 3, {6, 2, 2, 0, 0, 0, 0}, 0},  // PEAK
    {77, 3, {6, 2, 2, 0, 0, 0, 0}, 0},  // PEAKBARS
    {78, 3, {6, 2, 2, 0, 0, 0, 0}, 0},  // TROUGH
    {79, 3, {6, 2, 2, 0, 0, 0, 0}, 0},  // TROUGHBARS
    {80, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // COST
    {81, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // WINNER
    {201, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXO
    {202, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXH
    {203, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXL
    {204, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXC
    {205, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXV
    {206, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXA
    {207, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXADV
    {208, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // INDEXDEC
    {211, 3, {4, 2, 2, 0, 0, 0, 0}, 0},  // SMA
    {212, 1, {36, 0, 0, 0, 0, 0, 0}, 0},  // BARSSINCE
    {213, 1, {36, 0, 0, 0, 0, 0, 0}, 0},  // BARSLAST
    {214, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // HHVBARS
    {215, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // LLVBARS
    {216, 1, {36, 0, 0, 0, 0, 0, 0}, 0},  // BARSCOUNT
    {217, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // DMA
    {218, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // BACKSET
    {219, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // SUMBARS
    {220, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // FILTER
    {221, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // FILTERX
    {222, 2, {4, 4, 0, 0, 0, 0, 0}, 0},  // ALTFILTER
    {231, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // SIN
    {232, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // COS
    {233, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // TAN
    {234, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // ASIN
    {235, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // ACOS
    {236, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // ATAN
    {241, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // BUYVOL
    {242, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // SELLVOL
    {243, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // ISBUYORDER
    {244, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // BIDPRICE
    {245, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // BIDVOL
    {246, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // ASKPRICE
    {247, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // ASKVOL
    {248, 1, {10, 0, 0, 0, 0, 0, 0}, 0},  // EXTDATA
    {249, 1, {10, 0, 0, 0, 0, 0, 0}, 0},  // ESTDATA
    {251, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // VOLUNIT
    {252, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // DYNAINFO
    {253, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // FINANCE
    {254, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // CAPITAL
    {271, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // FORCAST
    {272, 2, {4, 6, 0, 0, 0, 0, 0}, 0},  // SLOPE
    {291, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // DATE
    {292, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // TIME
    {293, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // TRADEDATE
    {294, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // TRADEDATESECONDS
    {295, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // TIMEADD
    {296, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // FMTPRICED
    {297, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // FMTPRICEU
    {298, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // FMTPRICEI
    {311, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // LONGCROSS
    {312, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // BETWEEN
    {313, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // RANGE
    {314, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // CEILING
    {315, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // FLOOR
    {316, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // INTPART
    {317, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // FRACPART
    {331, 3, {6, 6, 10, 0, 0, 0, 0}, 0},  // DRAWICON
    {332, 5, {6, 6, 4, 6, 2, 0, 0}, 0},  // DRAWLINE
    {333, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // POLYLINE
    {334, 5, {6, 6, 6, 6, 2, 0, 0}, 0},  // STICKLINE
    {335, 3, {6, 6, 8, 0, 0, 0, 0}, 0},  // DRAWTEXT
    {336, 5, {6, 2, 2, 2, 8, 0, 0}, 0},  // DRAWTEXTEX
    {340, 3, {6, 2, 8, 0, 0, 0, 0}, 0},  // PLAYSOUND
    {1024, 2, {2, 8, 0, 0, 0, 0, 0}, 0},  // DYNAINFO2
    {1025, 2, {2, 8, 0, 0, 0, 0, 0}, 0},  // FINANCE2
    {40961, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // PPART
    {40962, 2, {2, 6, 0, 0, 0, 0, 0}, 0},  // LWINNER
    {40963, 2, {2, 6, 0, 0, 0, 0, 0}, 0},  // PWINNER
    {41215, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // BARSTATUS
    {41216, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // BARPOS
    {41217, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // ISLASTBAR
    {41218, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // DATATYPE
    {41219, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // STKTYPE
    {41220, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // MINDIFF
    {41221, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // CURRENTDATE
    {41222, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // CURRENTTIME
    {41223, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // DATACOUNT
    {41224, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // ISSPLIT
    {41225, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // DATATYPEM
    {41226, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // ISREGULARFBAR
    {41473, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // ANY
    {41474, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // ALL
    {41475, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // LAST
    {44801, 1, {36, 0, 0, 0, 0, 0, 0}, 0},  // UBOUND
    {44802, 1, {36, 0, 0, 0, 0, 0, 0}, 0},  // LBOUND
    {44803, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // FINDINDEXBYTIME
    {45056, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // ROUND
    {45057, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // FFT
    {45058, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // WMA
    {45059, 6, {4, 6, 4, 6, 2, 2, 0}, 0},  // LINEVALUE
    {45061, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // REFX
    {45064, 4, {8, 8, 2, 2, 0, 0, 0}, 0},  // STKINDI
    {45065, 3, {4, 4, 2, 0, 0, 0, 0}, 0},  // RELATE
    {45066, 4, {8, 4, 2, 2, 0, 0, 0}, 0},  // CORRTPL
    {45067, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // TMA
    {45072, 3, {4, 4, 2, 0, 0, 0, 0}, 0},  // COVAR
    {45073, 3, {4, 4, 2, 0, 0, 0, 0}, 0},  // BETA2
    {45074, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // BETA
    {45075, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // BETAUP
    {45076, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // BETADOWN
    {45077, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // OPENMINUTES
    {45105, 3, {4, 2, 2, 0, 0, 0, 0}, 0},  // VOLO
    {45106, 7, {2, 6, 6, 6, 2, 6, 2}, 0},  // OPTION
    {45107, 7, {2, 6, 6, 6, 2, 6, 2}, 0},  // DELTA
    {45108, 7, {2, 6, 6, 6, 2, 6, 2}, 0},  // GAMMA
    {45109, 7, {2, 6, 6, 6, 2, 6, 2}, 0},  // THETA
    {45110, 7, {2, 6, 6, 6, 2, 6, 2}, 0},  // VEGA
    {45111, 7, {2, 6, 6, 6, 2, 6, 2}, 0},  // RHO
    {45112, 7, {2, 6, 6, 6, 2, 6, 2}, 0},  // IMV
    {45125, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // OPTIONLASTDAY
    {45126, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // SGXMSCILASTDAY
    {45129, 2, {6, 2, 0, 0, 0, 0, 0}, 0},  // FLATZIG
    {45130, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // FLATZIGA
    {45131, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // ZIGA
    {45132, 3, {4, 2, 2, 0, 0, 0, 0}, 0},  // PEAKA
    {45133, 3, {4, 2, 2, 0, 0, 0, 0}, 0},  // PEAKBARSA
    {45134, 3, {4, 2, 2, 0, 0, 0, 0}, 0},  // TROUGHA
    {45135, 3, {4, 2, 2, 0, 0, 0, 0}, 0},  // TROUGHBARSA
    {45152, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // HOD
    {45153, 2, {4, 2, 0, 0, 0, 0, 0}, 0},  // LOD
    {45154, 4, {6, 6, 6, 6, 0, 0, 0}, 0},  // SETVAL
    {45184, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // TR
    {45310, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // FMLNAME
    {45311, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // STKLABELN
    {45312, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // MARKETLABEL
    {45313, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // STKLABEL
    {45314, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // STKNAME
    {45315, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // INBLOCK
    {45316, 2, {8, 8, 0, 0, 0, 0, 0}, 0},  // STRCMP
    {45317, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // STRNCMP
    {45318, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // STRLEN
    {45319, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // STKCOUNT
    {45320, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // TPLDATACOUNT
    {45321, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // BLKNAME
    {45322, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // MARKETNAME
    {45323, 2, {8, 8, 0, 0, 0, 0, 0}, 0},  // STKINBLOCK
    {45324, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // STKNAMEEX
    {45325, 2, {8, 2, 0, 0, 0, 0, 0}, 0},  // STKFROMBLK
    {45326, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // LTRIM
    {45327, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // RTRIM
    {45328, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // LOWERSTR
    {45329, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // UPPERSTR
    {45330, 2, {8, 2, 0, 0, 0, 0, 0}, 0},  // STRLEFT
    {45331, 2, {8, 2, 0, 0, 0, 0, 0}, 0},  // STRRIGHT
    {45332, 3, {8, 2, 2, 0, 0, 0, 0}, 0},  // STRMID
    {45333, 2, {6, 2, 0, 0, 0, 0, 0}, 0},  // NUMTOSTR
    {45334, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // STRTONUM
    {45335, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // STRFIND
    {45360, 1, {8, 0, 0, 0, 0, 0, 0}, 0},  // SELFSTRING
    {45569, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // IVSBS
    {45570, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // IVSPRICE
    {45571, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // IVSVOL
    {45572, 1, {10, 0, 0, 0, 0, 0, 0}, 0},  // FREEMARGIN
    {49409, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // DATEDIFF
    {49410, 1, {36, 0, 0, 0, 0, 0, 0}, 0},  // LSOLARTERMDAY
    {49411, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // LSOLARTERMDATE
    {49665, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // BUYSHARES
    {49666, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // SELLSHARES
    {49667, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // TRADESHARES
    {49668, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // BUYORDERS
    {49669, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // SELLORDERS
    {49670, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // TRADEORDERS
    {49671, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // BTRADEORDERS
    {49672, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // STRADEORDERS
    {52481, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // SPLIT
    {52482, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // SPLITBARS
    {52483, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // DIVIDEND
    {52484, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // DIVIDBARS
    {52737, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // SPLITDATA
    {52738, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // LONDATA
    {52739, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // GALDATA
    {52740, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // FGNDATA
    {52741, 1, {10, 0, 0, 0, 0, 0, 0}, 0},  // SELFDATA
    {52742, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // TOPDATA
    {52744, 2, {8, 2, 0, 0, 0, 0, 0}, 0},  // SDFR
    {52745, 2, {8, 2, 0, 0, 0, 0, 0}, 0},  // DEJYR
    {52752, 2, {8, 2, 0, 0, 0, 0, 0}, 0},  // FBSTDAT
    {52785, 2, {8, 8, 0, 0, 0, 0, 0}, 0},  // EXTDATALDATE
    {52786, 4, {8, 8, 10, 8, 0, 0, 0}, 0},  // SEQDATA
    {52787, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // GRTSCH
    {52788, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // STKHANDLE
    {52789, 4, {8, 8, 10, 8, 0, 0, 0}, 0},  // EVTHANDLE
    {52790, 3, {8, 8, 2, 0, 0, 0, 0}, 0},  // DIVDISX
    {52791, 2, {8, 8, 0, 0, 0, 0, 0}, 0},  // STKBASC
    {52816, 3, {8, 8, 8, 0, 0, 0, 0}, 0},  // TWECON
    {52817, 3, {8, 8, 8, 0, 0, 0, 0}, 0},  // USECON
    {52864, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // QT
    {52865, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // OPENINT
    {52866, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // PINGPAN
    {52867, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // KONGPAN
    {52892, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // D1970TODATE
    {52893, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // DATETOD1970
    {52894, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // T0TOTIME
    {52895, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // TIMETOT0
    {52993, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // LYEAR
    {52994, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // LMONTH
    {52995, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // LDAY
    {52996, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // LSOLARTERM
    {52997, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // DAYS1970
    {52998, 0, {0, 0, 0, 0, 0, 0, 0}, 4},  // TIME0
    {52999, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // ZQDMNUM
    {53000, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // ZQDMSUM
    {53008, 2, {6, 2, 0, 0, 0, 0, 0}, 0},  // NUMBERSUM
    {53013, 2, {2, 2, 0, 0, 0, 0, 0}, 0},  // KGUA
    {53024, 3, {6, 6, 2, 0, 0, 0, 0}, 0},  // GANZHI
    {53025, 2, {6, 2, 0, 0, 0, 0, 0}, 0},  // WUXING
    {53026, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // WXGX
    {53027, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // WXLD
    {53028, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // WXSS
    {53029, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // DZGX
    {53056, 4, {6, 6, 6, 6, 0, 0, 0}, 0},  // DZXH
    {53104, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // SYSPARAM
    {53109, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // RAND
    {53113, 3, {2, 2, 2, 0, 0, 0, 0}, 0},  // COLORRGB
    {53120, 4, {6, 6, 6, 2, 0, 0, 0}, 0},  // DRAWYITEXT
    {53121, 4, {6, 6, 6, 2, 0, 0, 0}, 0},  // DRAWNUMBER
    {53122, 1, {6, 0, 0, 0, 0, 0, 0}, 0},  // VERTLINE
    {53123, 2, {6, 6, 0, 0, 0, 0, 0}, 0},  // PARTLINE
    {53124, 3, {6, 6, 6, 0, 0, 0, 0}, 0},  // FILLRGN
    {53125, 2, {6, 8, 0, 0, 0, 0, 0}, 0},  // EXPLAIN
    {53126, 5, {6, 8, 6, 2, 2, 0, 0}, 0},  // EXPLAINEX
    {53127, 2, {6, 10, 0, 0, 0, 0, 0}, 0},  // EXPLAINICON
    {53128, 5, {4, 4, 4, 4, 2, 0, 0}, 0},  // KLINE
    {53129, 4, {6, 2, 2, 2, 0, 0, 0}, 0},  // DRAWGBK
    {53130, 2, {6, 8, 0, 0, 0, 0, 0}, 0},  // DRAWBKBMP
    {53131, 5, {6, 6, 6, 6, 2, 0, 0}, 0},  // DRAWSL
    {53134, 5, {6, 6, 6, 6, 2, 0, 0}, 0},  // STICKLINEUD
    {53135, 5, {6, 6, 6, 6, 2, 0, 0}, 0},  // STICKLINEPY
    {53136, 4, {6, 6, 6, 2, 0, 0, 0}, 0},  // PLANELINEEX
    {57601, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TCASH
    {57602, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TEQUITY
    {57603, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TTOTALPROFIT
    {57617, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TBUYHOLD
    {57618, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TBUYPRICE
    {57619, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TSELLHOLD
    {57620, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TSELLPRICE
    {57621, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TOPENPROFIT
    {57622, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TMARGIN
    {57623, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // TMPL
    {57633, 4, {6, 22, 6, 10, 0, 0, 0}, 0},  // TBUYK
    {57634, 4, {6, 22, 6, 10, 0, 0, 0}, 0},  // TSELLP
    {57635, 4, {6, 22, 6, 10, 0, 0, 0}, 0},  // TSELLK
    {57636, 4, {6, 22, 6, 10, 0, 0, 0}, 0},  // TBUYP
    {57637, 4, {6, 2, 10, 2, 0, 0, 0}, 0},  // TCANCEL
    {57641, 1, {10, 0, 0, 0, 0, 0, 0}, 0},  // TCONFIRM
    {57642, 3, {2, 8, 8, 0, 0, 0, 0}, 0},  // TDPRICE
    {57643, 3, {2, 8, 8, 0, 0, 0, 0}, 0},  // TDVOL
    {65285, 1, {2, 0, 0, 0, 0, 0, 0}, 0},  // SCRIPTTYPE
    {65287, 4, {4, 2, 2, 2, 0, 0, 0}, 0},  // SORTPOS
    {65288, 2, {6, 2, 0, 0, 0, 0, 0}, 0},  // SETLBOUND
    {65289, 4, {4, 2, 2, 2, 0, 0, 0}, 0},  // SORT
    {65297, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // USERNAME
    {65300, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // LOGINID
    {65301, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // GETAPPSUBNAME
    {65302, 0, {0, 0, 0, 0, 0, 0, 0}, 8},  // GETAPPMAINDIR
    {65303, 3, {6, 8, 8, 0, 0, 0, 0}, 0},  // SENDMAIL
    {65304, 0, {0, 0, 0, 0, 0, 0, 0}, 2},  // ISRUNINCHART
};
// clang-format on

const tagFNC_OMIT kOmitRules[] = {
    {45077, 2, OMIT_DATE, VT_SERIES},   // OPENMINUTES
    {52786, 4, OMIT_ONE, VT_SERIES},    // SEQDATA
    {52787, 3, OMIT_ZERO, VT_SERIES},   // GRTSCH
    {52788, 3, OMIT_ZERO, VT_SERIES},   // STKHANDLE
    {52789, 3, OMIT_TWO, VT_NUMBER},    // EVTHANDLE
    {52790, 2, OMIT_TWO, VT_NUMBER},    // DIVDISX
    {52816, 3, OMIT_ONE, VT_SERIES},    // TWECON
    {52817, 3, OMIT_ONE, VT_SERIES},    // USECON
};

// Searches the function table by exact, case-sensitive name and returns the id of the first
// callable row that matches. The table is scanned from the start for each name, which is
// acceptable because the rules below are built once.
int IdOf(const char* name)
{
    // The table has no stored length here; a row with a null name ends it.
    for (const tagINNER_FNC* row = g_InnerFncTable; row->pszName; ++row)
        if (IsCallableFnc(*row) && std::strcmp(row->pszName, name) == 0)
            return row->nId;
    // -1 tells the caller that no callable row has this name. It is not an id in the argument
    // table, whose ids start at 2.
    return -1;
}

// Turns names into ids, so the rules can be written with names and checked by number. Names that
// lead to the same id leave one entry.
std::set<int> IdsOf(std::initializer_list<const char*> names)
{
    std::set<int> ids;
    // An unknown name adds -1 and raises no error. A misspelled name therefore leaves its function
    // out of the set, and its calls go on to the later rules, in the end VT_SERIES.
    for (const char* name : names)
        ids.insert(IdOf(name));
    return ids;
}

// Both limits belong to the range, so a block of ids is given by its first and last member.
bool InRange(int id, int lo, int hi)
{
    return id >= lo && id <= hi;
}

// Compares the first count entries for exact equality, so one differing argument is enough for
// false. It does not know the length of the array; callers compare their argument count first. A
// count of 0 would give true.
bool AllOf(const int* types, int count, int type)
{
    return std::all_of(types, types + count, [type](int t) { return t == type; });
}

// The result rules by function, one set for each kind of rule. No name stands in two sets, so a
// function follows one rule. The member initialisers search the function table by name, which
// makes creating an object costly; TypeRules keeps a single one.
struct tagTYPE_RULES {
    // These give a single number whatever the types of their arguments are, so a call with a
    // series argument is still a number.
    std::set<int> number = IdsOf({"INBLOCK", "STRCMP", "STRNCMP", "STRLEN", "STKCOUNT", "TPLDATACOUNT",
        "STKINBLOCK", "COLORRGB", "FINANCE", "DYNAINFO", "DYNAINFO2", "FINANCE2", "SYSPARAM",
        "EXTDATALDATE", "UBOUND", "LBOUND", "FINDINDEXBYTIME", "STRTONUM", "STRFIND", "SORTPOS",
        "SETLBOUND", "SORT", "FREEMARGIN", "RAND"});
    // These work value by value: a number goes in and a number comes out, while a series gives a
    // series. ABS of a number is a number, ABS of a series falls through to VT_SERIES. The first
    // argument alone decides, also for OPENMINUTES, which has two.
    std::set<int> numberOfNumber = IdsOf({"ROUND", "SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN",
        "REVERSE", "ABS", "SGN", "NOT", "LOG", "LN", "EXP", "SQRT", "CEILING", "FLOOR", "INTPART",
        "FRACPART", "OPENMINUTES", "D1970TODATE", "DATETOD1970", "T0TOTIME", "TIMETOT0"});
    // The same idea for two operands. MAX of two numbers is a number; with a series on either side
    // the result changes from bar to bar and is a series.
    std::set<int> numberOfTwo = IdsOf({"POW", "NUMBERSUM", "DATEDIFF", "MOD", "MAX", "MIN", "TIMEADD",
        "WUXING", "WXGX", "WXLD", "WXSS", "DZGX"});
    // Here all three arguments have to be numbers for a number to result.
    std::set<int> numberOfThree = IdsOf({"BETWEEN", "RANGE"});
    // These give text whatever their arguments are. NUMTOSTR belongs here because its result
    // counts, not the number it starts from; its counterpart STRTONUM is in the first set.
    std::set<int> text = IdsOf({"STKLABELN", "STKNAMEEX", "STKFROMBLK", "LTRIM", "RTRIM", "LOWERSTR",
        "UPPERSTR", "STRLEFT", "STRRIGHT", "STRMID", "NUMTOSTR", "SELFSTRING", "STKBASC"});
    // The option functions share one argument layout, so a single test on argument positions
    // serves all seven.
    std::set<int> option = IdsOf({"OPTION", "DELTA", "GAMMA", "THETA", "VEGA", "RHO", "IMV"});
    // Orders are called for their effect and leave no value behind, so they get VT_NONE without a
    // type error.
    std::set<int> order = IdsOf({"TBUYK", "TSELLP", "TSELLK", "TBUYP", "TCANCEL", "TCONFIRM"});
    // These give a number for any arguments, like the first set, but are tested near the end.
    std::set<int> extended = IdsOf({"SEQDATA", "EVTHANDLE", "DIVDISX", "TWECON", "USECON"});
    // A single id instead of a set, since this function has a rule of its own that can also report
    // a type error.
    int valueWhen = IdOf("VALUEWHEN");
};

// Gives access to the one shared set of rules. The reference stays valid until the program ends,
// and the object is const, so callers cannot change it.
const tagTYPE_RULES& TypeRules()
{
    // Built on the first call and not at program start, so it does not depend on the order in
    // which global objects are initialised. The language makes this first construction
    // thread-safe. Rows that enter the function table later are not picked up.
    static const tagTYPE_RULES rules;
    return rules;
}

// Finds the type of IF from the condition in types[0] and the two branches in types[1] and
// types[2]. The caller has already cleared typeError, so it is written just for the failing case.
int IfResultType(const int* types, int count, bool* typeError)
{
    // With fewer than three arguments there are no two branches to compare. The result is the
    // general type and no type error, and types is not read.
    if (count < 3)
        return VT_SERIES;
    // The condition counts as well: with a series as condition the choice can differ from bar to
    // bar, so two number branches then make a series.
    if (AllOf(types, 3, VT_NUMBER))
        return VT_NUMBER;
    // Two texts give a text whatever the condition is; a series condition does not turn it into a
    // series.
    if (types[1] == VT_TEXT && types[2] == VT_TEXT)
        return VT_TEXT;
    // Reached when the branches are not both text, so this finds exactly one text. A text and a
    // number or series have no common type, and the call is rejected.
    if (types[1] == VT_TEXT || types[2] == VT_TEXT) {
        *typeError = true;
        return VT_NONE;
    }
    // What remains has no text branch and at least one argument that is not a number, for example
    // a number condition with one number and one series.
    return VT_SERIES;
}

} // namespace

// Finds the argument row of a function by binary search, so the rows must stay sorted by id; a row
// out of order could make itself or others impossible to find. The result points into the constant
// table, must not be freed and is null for an id without a row.
const tagFNC_ARGS* FindFncArgs(int id)
{
    const tagFNC_ARGS* end = std::end(kArgRows);
    // Gives the first row whose id is not below the wanted one, which need not be an exact match:
    // id 10 has no row and lands on 11.
    const tagFNC_ARGS* it =
        std::lower_bound(std::begin(kArgRows), end, id, [](const tagFNC_ARGS& row, int key) { return row.nId < key; });
    // The end has to be tested first, because an id above the last row leaves no row to read. The
    // comparison of ids then sorts out the near misses.
    return it != end && it->nId == id ? it : nullptr;
}

// Looks for the rule that applies when an argument is left out. Id and position must both match:
// 52786 has a rule at 4, so asking for its position 3 gives null. Positions must be counted as in
// the rows, where the rule for the two-argument OPENMINUTES stands at 2.
const tagFNC_OMIT* FindFncOmit(int id, int argIndex)
{
    // A plain scan, so unlike the argument rows these need no particular order.
    for (const tagFNC_OMIT& rule : kOmitRules)
        if (rule.nId == id && rule.nAt == argIndex)
            return &rule;
    // Null means that this argument has no rule for being left out; callers must test for it
    // before they use the result.
    return nullptr;
}

int GetFncArgRowCount()
{
    // Taken from the array type at compile time, so it follows when rows are added. The table has
    // no closing row that would have to be subtracted.
    return static_cast<int>(std::size(kArgRows));
}

// Tests the rules from top to bottom and returns at the first that fits. types must hold count
// entries, and typeError must point to a bool, as it is cleared on every call. VT_NONE has two
// meanings: with typeError set the argument types do not fit, without it the call is valid but has
// no value.
int GetCallResultType(int id, const int* types, int count, bool* typeError)
{
    const tagTYPE_RULES& r = TypeRules();
    *typeError = false;
    // Drawing functions come first and are known by their id range, so they need no entry in the
    // sets, and their argument types are not looked at.
    if (IsDrawingFnc(id))
        return VT_NONE;
    if (r.number.count(id))
        return VT_NUMBER;
    // The count is compared before types[0] is read, so a call without arguments does not touch
    // the array. If the test fails the call is not an error; it goes on to the last line and
    // becomes a series.
    if (r.numberOfNumber.count(id) && count >= 1 && types[0] == VT_NUMBER)
        return VT_NUMBER;
    // Further arguments beyond the first two play no part, and fewer than two leave the call to
    // the later rules.
    if (r.numberOfTwo.count(id) && count >= 2 && AllOf(types, 2, VT_NUMBER))
        return VT_NUMBER;
    if (r.numberOfThree.count(id) && count >= 3 && AllOf(types, 3, VT_NUMBER))
        return VT_NUMBER;
    // IF has to look at its branches, as it is the one function here whose result can be a number,
    // a series or a text.
    if (id == FNC_IF)
        return IfResultType(types, count, typeError);
    // VALUEWHEN accepts just two series. A number in either place, or fewer than two arguments, is
    // a type error, where most other rules would fall back to a series.
    if (id == r.valueWhen) {
        *typeError = !(count >= 2 && AllOf(types, 2, VT_SERIES));
        return *typeError ? VT_NONE : VT_SERIES;
    }
    if (r.text.count(id))
        return VT_TEXT;
    // Position 5 is read, so at least six arguments are needed before the types are looked at.
    // With series in positions 1, 2 and 5 the test fails, and the result is a series.
    if (r.option.count(id) && count >= 6 &&
        (types[1] == VT_NUMBER || types[2] == VT_NUMBER || types[5] == VT_NUMBER))
        return VT_NUMBER;
    if (r.order.count(id))
        return VT_NONE;
    if (r.extended.count(id))
        return VT_NUMBER;
    // The default for functions without a rule of their own, such as MA or REF. It also answers
    // for ids that exist nowhere, so whether a function exists has to be settled separately, for
    // example with FindFncArgs.
    return VT_SERIES;
}

// Covers DRAWICON to DRAWTEXTEX, PLAYSOUND, and DRAWYITEXT to PLANELINEEX. PLAYSOUND draws nothing
// but leaves no value either, which is what GetCallResultType needs to know. A new function with
// an id inside these ranges is treated as drawing without further change, so ids of functions with
// a value must stay outside, as COLORRGB with 53113 does.
bool IsDrawingFnc(int id)
{
    return InRange(id, 331, 336) || id == 340 || InRange(id, 53120, 53136);
}

// The ids from BUYVOL to ASKVOL. The next one, 248 for EXTDATA, no longer belongs to the group.
bool IsTickFnc(int id)
{
    return InRange(id, 241, 247);
}

// ADVANCE and DECLINE have the low ids 8 and 9; the block from BUYSHARES to STRADEORDERS follows
// much later in the table. INDEXADV and INDEXDEC, 207 and 208, are not included.
bool IsBreadthFnc(int id)
{
    return id == 8 || id == 9 || InRange(id, 49665, 49672);
}
