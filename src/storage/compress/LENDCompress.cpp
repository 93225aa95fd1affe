/*
 * Flag bits 0-2 belong to the three values from LendSellShares on, bits 3-4 to the two from
 * LendShares on.
 */
#include "storage/compress/LENDCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = JoinValues(ValueRun<3>(offsetof(struLEND, LendSellShares), 8, false, 0),
                                    ValueRun<2>(offsetof(struLEND, LendShares), 8, true, 3));

}  // namespace

const tagCODECLAYOUT kLENDLayout{sizeof(struLEND), 1, 1, kValues};

}  // namespace stg
