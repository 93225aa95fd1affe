// Prices of markets that quote in fractions (FMTPRICED, FMTPRICEI, FMTPRICEU): the class record
// that gives a security its fraction, and the integer and numerator parts of a price. Pure
// functions over the security's configuration.
#pragma once

class CMktClassCfg;
class CStk;

// The security's class record when its market quotes in fractions; null otherwise.
const CMktClassCfg* GetFractionClass(const CStk& stk);
// The sign of the price times the integer part of its absolute value (rounded to three
// decimals first), or for other markets trunc(price + a tenth of the last decimal).
float FractionInteger(const CStk* stk, float price);
// The numerator of the fractional part in the class's denominator, with the price's sign, or
// for other markets what follows the integer part.
float FractionNumerator(const CStk* stk, float price);
