/*
 * Lays out 51 consecutive 8-byte values, 408 bytes from level on, for the shared table codec.
 */
#include "storage/compress/DEPSTKCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<51>(offsetof(struDEPSTK, level), 8, true);

}  // namespace

const tagCODECLAYOUT kDEPSTKLayout{sizeof(struDEPSTK), 0, 0, kValues};

}  // namespace stg
