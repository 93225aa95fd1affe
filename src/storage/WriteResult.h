// EWriteResult: the outcome of a write or change stream, where "nothing stored" is not a failure.
#pragma once

namespace stg {

enum class EWriteResult {
    failed,
    stored,  // the records are in the table (also when they were there already)
    tooOld,  // dropped: older than what the key's retention keeps
};

}  // namespace stg
