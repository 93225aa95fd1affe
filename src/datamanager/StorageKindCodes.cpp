#include "datamanager/StorageKindCodes.h"

namespace {

struct tagKIND_CODE {
    int nKind;
    const char* pszCode;
};

constexpr tagKIND_CODE kKindCodes[] = {
    {1, "TICK"},  {2, "MIN1"},  {3, "MIN5"},  {4, "DAY"},   {5, "FIN"},   {6, "SPT"},   {7, "ENT"},
    {8, "LON"},   {9, "GAL"},   {10, "FGN"},  {11, "TOP"},  {12, "FMIT"}, {13, "FLGT"}, {14, "DEP"},
    {15, "DTRA"}, {20, "MREV"}, {21, "OPRF"}, {22, "GSCH"}, {23, "SBAS"}, {24, "DIVX"}, {25, "DRTM"},
    {26, "LEND"}, {27, "CCHG"}, {50, "SGRP"}, {51, "TWEC"}, {52, "USEC"}, {80, "TOP1"}, {81, "TOP2"},
};

constexpr const char* kUnknownCode = "UNKN";

}  // namespace

std::string StorageKindToCode(int kind)
{
    for (const tagKIND_CODE& entry : kKindCodes)
        if (entry.nKind == (kind & 0xFF)) return entry.pszCode;
    return kUnknownCode;
}

int CodeToStorageKind(std::string_view code)
{
    for (const tagKIND_CODE& entry : kKindCodes)
        if (code == entry.pszCode) return entry.nKind;
    return 0;
}
