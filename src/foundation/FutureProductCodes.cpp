/*
 * Holds the table that ties product codes to product numbers and searches it by code. The number
 * is not stored: it follows from the position through FutureProductNumberAt.
 */
#include "foundation/FutureProductCodes.h"

// Order is data: an inserted entry renumbers those after it. "CPF" at position 90 is product 161
// (90 + 71). Too few entries would leave null pointers that the search below must not meet.
const char* const kFutureProductCodes[kFutureProductCodeCount] = {
    // products 1 to 30
    "A", "AAO", "AAOC", "AAOP", "EXF", "FXF", "GTF", "GTO", "GTOC", "GTOP",
    "MSF", "MSO", "MSOC", "MSOP", "MXF", "T5F", "TEO", "TEOC", "TEOP", "TFO",
    "TFOC", "TFOP", "TXF", "TXO", "TXOC", "TXOP", "XIF", "XIO", "XIOC", "XIOP",
    // products 101 to 160: the stock options' calls and puts
    "AFOC", "AFOP", "AGOC", "AGOP", "AHOC", "AHOP", "AIOC", "AIOP", "AJOC", "AJOP",
    "AKOC", "AKOP", "ALOC", "ALOP", "AMOC", "AMOP", "ANOC", "ANOP", "AOOC", "AOOP",
    "APOC", "APOP", "AQOC", "AQOP", "AROC", "AROP", "ASOC", "ASOP", "ATOC", "ATOP",
    "AUOC", "AUOP", "AVOC", "AVOP", "AWOC", "AWOP", "AXOC", "AXOP", "AYOC", "AYOP",
    "AZOC", "AZOP", "BAOC", "BAOP", "BBOC", "BBOP", "BCOC", "BCOP", "BDOC", "BDOP",
    "BEOC", "BEOP", "BFOC", "BFOP", "BGOC", "BGOP", "BHOC", "BHOP", "BIOC", "BIOP",
    // products 161 to 183
    "CPF", "EXF", "FXF", "GBF", "GDF", "GTF", "GTOC", "GTOP", "MSF", "MSOC",
    "MSOP", "T5F", "TEOC", "TEOP", "TFOC", "TFOP", "TGF", "TXF", "TXOC", "TXOP",
    "XIF", "XIOC", "XIOP",
};

int GetFutureProductNumber(std::string_view code)
{
    if (code.empty())
        code = kFutureProductCodes[0];
    // The ascending search makes the first of two equal codes win: "GTOC" gives 9, not 167. Letter
    // case counts.
    for (int position = 0; position < kFutureProductCodeCount; ++position)
        if (code == kFutureProductCodes[position])
            return FutureProductNumberAt(position);
    return -1;
}
