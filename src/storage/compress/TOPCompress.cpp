#include "storage/compress/TOPCompress.h"

#include "storage/compress/StgRecords.h"

namespace stg {
namespace {

constexpr auto kValues = ValueRun<8>(offsetof(struTOP, BuyShares_1), 8, true, 8);

}  // namespace

const tagCODECLAYOUT kTOPLayout{sizeof(struTOP), 1, 2, kValues};

}  // namespace stg
