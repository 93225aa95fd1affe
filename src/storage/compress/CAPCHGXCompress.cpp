/*
 * Lays out eleven 8-byte values for the shared table codec, the first nine of them in two flag
 * groups.
 */
#include "storage/compress/CAPCHGXCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

// A flag step of 0 gives a whole run one bit: if only DeAmt is nonzero, bit 1 is set and all five
// values of its run are written.
constexpr auto kValues = JoinValues(JoinValues(ValueRun<4>(offsetof(struCAPCHGX, CashIncrease), 8, false, 0, 0),
                                               ValueRun<5>(offsetof(struCAPCHGX, DeAmt), 8, false, 1, 0)),
                                    JoinValues(ValueRun<1>(offsetof(struCAPCHGX, Capital), 8, true),
                                               ValueRun<1>(offsetof(struCAPCHGX, NewListDate), 8, false)));

}  // namespace

const tagCODECLAYOUT kCAPCHGXLayout{sizeof(struCAPCHGX), 1, 1, kValues};

}  // namespace stg
