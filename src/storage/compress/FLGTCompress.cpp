/*
 * Builds the compile-time table, twenty adjacent 4-byte differences, that drives the generic table
 * codec.
 */
#include "storage/compress/FLGTCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<20>(offsetof(struFLGT, value), 4, true);

}  // namespace

const tagCODECLAYOUT kFLGTLayout{sizeof(struFLGT), 1, 1, kValues};

}  // namespace stg
