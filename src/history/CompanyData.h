// tagCOMPANY_DATA: a security's company data, the one 992-byte record of data kind 23
// ("stkbasc.qdb"). Every field is a zero-terminated code page 950 text of its width (one byte
// for the terminator included); dates are eight decimal digits, yyyymmdd.
#pragma once

#include <cstddef>

#include "storage/RawLayout.h"

#pragma pack(push, 1)
struct tagCOMPANY_DATA {
    char szUniqueId[7];
    char szCode[7];
    char szShortName[17];
    char szMarketFlag[2];  // '0' listed, '1' over the counter
    char szSysId[6];
    char szSector[3];
    char szTypeCode[3];
    char szCompanyName[41];
    char szIsinCode[11];
    char szOtherListedCode[21];
    char szBusiness[181];
    char szPhone[14];
    char szFax[14];
    char szWebSite[51];
    char szEmail[61];
    char szAddress[61];
    char szChairman[21];
    char szGeneralManager[21];
    char szSpokesman[21];
    char szDeputySpokesman[21];
    char szRegisterOrg[31];
    char szRegisterTel[14];
    char szRegisterAddress[61];
    char szEnglishName[46];
    char szEnglishShortName[16];
    char szEnglishAddress1[79];
    char szEnglishAddress2[41];
    char szFormerName[31];
    char szCapital[16];
    char szOrdinaryShares[16];
    char szPreferredShares[16];
    char szListedDate[9];
    char szTransferDate[9];  // to the main board
    char szDelistedDate[9];
    char szSpecialDelivery[9];
    char szIndustryKind[2];
    char szIndustryCode[3];  // key of the industry table
};
#pragma pack(pop)

static_assert(sizeof(tagCOMPANY_DATA) == stg::kRawBasicDataSize);
static_assert(offsetof(tagCOMPANY_DATA, szCode) == 7 && offsetof(tagCOMPANY_DATA, szShortName) == 14);
static_assert(offsetof(tagCOMPANY_DATA, szMarketFlag) == 31 && offsetof(tagCOMPANY_DATA, szTypeCode) == 42);
static_assert(offsetof(tagCOMPANY_DATA, szCompanyName) == 45 && offsetof(tagCOMPANY_DATA, szBusiness) == 118);
static_assert(offsetof(tagCOMPANY_DATA, szPhone) == 299 && offsetof(tagCOMPANY_DATA, szFax) == 313);
static_assert(offsetof(tagCOMPANY_DATA, szWebSite) == 327 && offsetof(tagCOMPANY_DATA, szAddress) == 439);
static_assert(offsetof(tagCOMPANY_DATA, szChairman) == 500 && offsetof(tagCOMPANY_DATA, szGeneralManager) == 521);
static_assert(offsetof(tagCOMPANY_DATA, szSpokesman) == 542 &&
              offsetof(tagCOMPANY_DATA, szDeputySpokesman) == 563);
static_assert(offsetof(tagCOMPANY_DATA, szEnglishName) == 690 && offsetof(tagCOMPANY_DATA, szListedDate) == 951);
static_assert(offsetof(tagCOMPANY_DATA, szTransferDate) == 960 &&
              offsetof(tagCOMPANY_DATA, szIndustryCode) == 989);
