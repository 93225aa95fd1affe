/*
 * Lays out three consecutive 8-byte values, starting at AccRealHoldings, for the shared table
 * codec.
 */
#include "storage/compress/DRTHDMCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<3>(offsetof(struDRTHDM, AccRealHoldings), 8, true);

}  // namespace

const tagCODECLAYOUT kDRTHDMLayout{sizeof(struDRTHDM), 1, 0, kValues};

}  // namespace stg
