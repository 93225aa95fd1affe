// The broker in/out table's fixed texts: the pages the panel writes itself, the access test and
// the vendor's request addresses.
#pragma once

#include <string>

#include "platform/base/Clock.h"

class CBigTraderMenuManage;

inline constexpr const char* kInOutWaitingBody = "<body>資料下載中...</body>";
inline constexpr const char* kInOutNoRightBody = "<body>您未登入或無此資料權限...</body>";
inline constexpr const char* kInOutOfflineBody = "<body>請先連上網際網路</body>";
inline constexpr const char* kInOutFileName = "inout.html";
inline constexpr int kInOutAccessTW = 203;
inline constexpr int kInOutAccessTO = 204;

// The whole page around a body, in Big5 bytes as the page declares, without a terminator.
std::string InOutNoticePage(const char* body);
// Whether the user may see the table of a security of that market.
bool IsInOutGranted(const std::string& market, const CBigTraderMenuManage& access);
// Path and query of a request for period 8, 9 or 10 (code percent-encoded); empty for another.
std::string InOutRequestPath(int period, const std::string& code, const std::string& date);
// "yyyymmdd" of the local date of t.
std::string InOutDateText(time32_t t);
