/*
 * Composes a security's profile page from its stored company record. BuildCompanyProfile first
 * asks the driver for newer data, then reads the record, decides whether its kind has a profile
 * and writes the lines. Nothing here waits for the driver, so the page shows what storage holds at
 * that moment and newer data can appear only in a later call.
 */
#include "news/CompanyProfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "foundation/IndustryTable.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "history/CompanyData.h"
#include "history/HisDataBuf.h"
#include "history/HisStorageKinds.h"
#include "history/MarketStorage.h"
#include "history/StkStreamDecode.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "quotedriver/STKDRV.h"

namespace {

void RequestCompanyData(const StkHandle& stk)
{
    std::map<int, time32_t>& times = stk->GetRequestTimes();
    const time32_t now = Time32Now();
    const auto last = times.find(kKindStkBasic);
    // A security without an entry is asked for at once. With the interval of 300 seconds, a call
    // after exactly 300 is still held back and one after 301 goes out.
    if (last != times.end() && now - last->second <= kCompanyDataRequestInterval)
        return;
    times[kKindStkBasic] = now;
    CSTKDRV* link = CProgramObject<CSTKDRV>::Get();
    // Without a driver link or a market no request is sent; the profile is still built from what
    // is stored.
    if (link && stk->GetMarket())
        link->RequestMktExtHist_V6(stk->GetMarket()->GetMarketCode(), stk->GetCode(), kCompanyDataRequest, stk);
}

// The first stored record; a shorter one reads as its bytes with empty fields after them.
bool ReadCompanyData(const CStk& stk, tagCOMPANY_DATA& record)
{
    std::unique_ptr<CHisDataBuf> buffer;
    if (DecodeStkStream(GetStkMarketOf(stk), stk.GetCode(), kKindStkBasic, buffer, 0, nullptr) <= 0 || !buffer)
        return false;
    record = {};
    // The smaller size bounds the copy on both sides: a longer stored record is cut at the
    // structure's end, and a shorter one leaves the zeros set above.
    const size_t size = std::min(sizeof record, static_cast<size_t>(buffer->GetRecordSize()));
    std::memcpy(&record, buffer->GetAt(0), size);
    return true;
}

// Whether the record describes a security that has a profile, and its industry line.
bool DecideMarket(const tagCOMPANY_DATA& record, std::string& industryLine)
{
    const std::string type = ReadCp950Field(record.szTypeCode);
    const bool fourCharacterCode = ReadCp950Field(record.szCode).size() == 4;
    // With flag '0', type "01" needs a four-character code while type "10" takes a code of any
    // length; with flag '1', only type "20" with four characters passes. So '0', "01" and "1234"
    // has a profile, but '0', "01" and "12345" has none.
    switch (record.szMarketFlag[0]) {
    case '0':
        if (!((type == "01" && fourCharacterCode) || type == "10"))
            return false;
        break;
    case '1':
        if (type != "20" || !fourCharacterCode)
            return false;
        break;
    // Other flags pass whatever their type and leave the industry line as the caller gave it,
    // which is empty.
    default: return true;
    }
    industryLine = FormatIndustryLine(ReadCp950Field(record.szIndustryCode));
    return true;
}

// "yyyy/mm/dd" for eight decimal digits; empty for anything else.
std::string FormatDate(const std::string& digits)
{
    // Exactly eight digits also keep the number within an int.
    if (digits.size() != 8 || digits.find_first_not_of("0123456789") != std::string::npos)
        return {};
    const int date = std::atoi(digits.c_str());
    // 19940905 splits into 1994, 905 / 100 = 9 and 5, giving "1994/09/05". Month and day are not
    // checked against the calendar.
    return FormatStdString("%d/%02d/%02d", date / 10000, date % 10000 / 100, date % 100);
}

void AppendLine(std::string& text, const char* label, const std::string& value)
{
    if (!value.empty())
        text += label + value + "\r\n";
}

void AppendPair(std::string& text, const char* first, const std::string& value, const char* second,
                const std::string& value2)
{
    // The first value decides for the whole line: when it is empty the second is left out too,
    // while an empty second value still shows its label.
    if (!value.empty())
        text += first + value + second + value2 + "\r\n";
}

void WriteProfile(const tagCOMPANY_DATA& record, const std::string& industryLine, std::string& text)
{
    text += record.szMarketFlag[0] == '0' ? "上市公司：" : "上櫃公司：";
    text += ReadCp950Field(record.szShortName) + "(" + ReadCp950Field(record.szCode) + ")\r\n";
    // Added as it came, with no line break supplied here.
    text += industryLine;
    AppendLine(text, "公司名稱：", ReadCp950Field(record.szCompanyName));
    AppendLine(text, "英文全稱：", ReadCp950Field(record.szEnglishName));
    AppendLine(text, "公司地址：", ReadCp950Field(record.szAddress));
    AppendLine(text, "公司網址：", ReadCp950Field(record.szWebSite));
    AppendPair(text, "董事長：", ReadCp950Field(record.szChairman), "  \t總經理：", ReadCp950Field(record.szGeneralManager));
    AppendPair(text, "發言人：", ReadCp950Field(record.szSpokesman), "  \t代理發言人：", ReadCp950Field(record.szDeputySpokesman));
    AppendPair(text, "電話：", ReadCp950Field(record.szPhone), "  傳真：", ReadCp950Field(record.szFax));
    // A date that is not eight digits comes back empty, so AppendLine drops its line.
    AppendLine(text, "掛牌日期：", FormatDate(ReadCp950Field(record.szListedDate)));
    AppendLine(text, "轉掛日期：", FormatDate(ReadCp950Field(record.szTransferDate)));
    const std::string business = ReadCp950Field(record.szBusiness);
    if (!business.empty())
        text += "\r\n經營業務：\r\n" + business + "\r\n";
}

}  // namespace

BOOL BuildCompanyProfile(const StkHandle& stk, std::string& text)
{
    text.clear();
    if (!stk)
        return FALSE;
    // Comes before the reading, so a security with no record yet is asked for as well, and a later
    // call may find one.
    RequestCompanyData(stk);
    tagCOMPANY_DATA record;
    std::string industryLine;
    if (!ReadCompanyData(*stk, record) || !DecideMarket(record, industryLine))
        return FALSE;
    // The first write to the text after it was cleared, so neither failure above can leave half a
    // page.
    WriteProfile(record, industryLine, text);
    return TRUE;
}
