/*
 * Builds a package's keys from its market, kind and stamp.
 */
#include "datamanager/ImportRequest.h"

#include <cstring>

#include "datamanager/StorageKindCodes.h"

std::string tagIMPORT_REQUEST::Market() const
{
    return std::string(szMarket, strnlen(szMarket, sizeof szMarket));
}

std::string tagIMPORT_REQUEST::RequestKey() const
{
    return TableKey() + (bUpdate ? "-" : "-A") + std::to_string(nStamp);
}

std::string tagIMPORT_REQUEST::TableKey() const
{
    // The mask makes kinds 0x105 and 0x05 share one table key.
    return Market() + "-" + StorageKindToCode(nKind & 0xFF);
}
