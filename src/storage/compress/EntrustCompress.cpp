/*
 * Lays out eight 4-byte values for the shared table codec.
 */
#include "storage/compress/EntrustCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

// The step of -1 numbers the flags downwards: value 4 has bit 3 and value 7 has bit 0.
constexpr auto kValues = JoinValues(ValueRun<4>(offsetof(struENTRUST, value), 4, true),
                                    ValueRun<4>(offsetof(struENTRUST, value) + 16, 4, true, 3, -1));

}  // namespace

const tagCODECLAYOUT kEntrustLayout{sizeof(struENTRUST), 1, 1, kValues};

}  // namespace stg
