#include "foundation/OptionListLayouts.h"

namespace {

constexpr tagOPTION_LIST_COLUMN Column(int kind)
{
    return {kind, kOptionListColumnWidth};
}

}  // namespace

const tagOPTION_LIST_COLUMN kOptionListLayouts[kOptionListCount][kOptionListColumns] = {
    // open interest, volume, implied volatility, change, intrinsic value, time value, price
    {Column(6), Column(7), Column(300), Column(5), Column(307), Column(308), Column(3), Column(0)},
    // Theta, Vega, Gamma, Delta, theoretical price, change, price
    {Column(304), Column(305), Column(303), Column(302), Column(301), Column(5), Column(3), Column(0)},
    // open interest, Delta, implied volatility, theoretical price, CRD, change, price
    {Column(6), Column(302), Column(300), Column(301), Column(310), Column(5), Column(3), Column(0)},
};
