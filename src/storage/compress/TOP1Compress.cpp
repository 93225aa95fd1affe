#include "storage/compress/TOP1Compress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = JoinValues(ValueRun<2>(offsetof(struTOP1, value), 8, false),
                                    ValueRun<6>(offsetof(struTOP1, value) + 16, 8, false, 6, -1));

}  // namespace

const tagCODECLAYOUT kTOP1Layout{sizeof(struTOP1), 1, 1, kValues};

}  // namespace stg
