/*
 * Writes a security as a fixed-size key and finds it again in the program's store by the label
 * read back.
 */
#include "alerts/AlertStkKey.h"

#include <cstring>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

void WriteAlertStkKey(CArchive& ar, const StkHandle& stk)
{
    // Zeroed first, so that a missing security still fills the key's full length and the fields
    // after it stay in place.
    char key[kStkKeyBytes] = {};
    if (stk) WriteStkKey(key, sizeof(key), *stk);
    ar.Write(key, sizeof(key));
}

StkHandle ReadAlertStkKey(CArchive& ar, int keyBytes)
{
    std::string label;
    if (keyBytes == 0) {
        std::string market, code;
        ar >> market >> code;
        label = market + code;
    } else {
        char key[kStkKeyBytes] = {};
        // keyBytes must not exceed the buffer's 18 bytes.
        ar.Read(key, static_cast<UINT>(keyBytes));
        label = ReadCp950Field(key, static_cast<size_t>(keyBytes));
    }
    const CStkData* store = GetStkData();
    return store != nullptr && !label.empty() ? store->FindStkById(label) : nullptr;
}
