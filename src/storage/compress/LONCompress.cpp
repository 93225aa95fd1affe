/*
 * Lists the 64-bit values first although their flag bits, 8-21, come after bits 0-5 of the byte
 * values.
 */
#include "storage/compress/LONCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = JoinValues(ValueRun<14>(offsetof(struLON, MarginBuyShares), 8, true, 8),
                                    ValueRun<6>(offsetof(struLON, byteValue), 1, true, 0));

}  // namespace

const tagCODECLAYOUT kLONLayout{sizeof(struLON), 1, 3, kValues};

}  // namespace stg
