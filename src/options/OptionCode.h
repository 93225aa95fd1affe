// The code of an option contract of the futures exchange: the product's three letters, the strike
// in whole points, the month letter ("A".."L" calls, "M".."X" puts, for months 1 to 12), the last
// digit of the year and a trailing "+" on a contract adjusted after a corporate action:
// "TXO17000X3" is the put of December 2023 at 17000. Pure functions.
#pragma once

#include <string>

struct tagOPTION_CODE {
    std::string strProduct;  // "TXO"
    int nStrike = 0;
    int nMonth = 0;          // contract month, yyyymm
    bool bCall = false;
    bool bAdjusted = false;  // the "+" contracts form series of their own
};

// The year a contract's year digit stands for: the digit within the current decade, the next
// decade's when the digit is 0 and the current year ends in 9.
int OptionContractYear(int digit, int currentYear);
// False, out untouched, when the code does not have the form above.
bool ParseOptionCode(const std::string& code, int currentYear, tagOPTION_CODE& out);
