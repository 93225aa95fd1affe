// The company text's profile page ("基本資料"): market and code, industry, names, address,
// officers, listing dates and business, from the security's stored company data record.
// User-interface thread (it reads and writes the security's request times).
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/WinTypes.h"

// The driver's extension-data number that delivers a security's company data.
constexpr int kCompanyDataRequest = 1014;
// Seconds within which a security's company data is not asked for again.
constexpr int kCompanyDataRequestInterval = 300;

// Asks the driver for fresh company data, at most once per interval per security, then writes
// the profile. TRUE when one was written; the text is emptied first, so it stays empty on FALSE
// (no record, or a listed or over-the-counter record of a kind that has no profile).
BOOL BuildCompanyProfile(const StkHandle& stk, std::string& text);
