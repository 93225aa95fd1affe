#include "datamanager/dialogs/F10FinanceImport.h"

#include <ctime>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "datamanager/F10FinanceTemplate.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/sys/UiService.h"
#include "settings/QueryDlg.h"

namespace {

constexpr const char* kIntroduction =
    "系統按 安裝目錄\\System\\F10FIT.TXT 模版檔案匯入F10資料中的財務數據\r\n請先檢查模版檔案是否符合F10資料格式\r\n"
    "是否繼續?\r\n\r\n模版檔案說明： \r\n1. 花括號括起來的是註解,花括號放在不同的行，包在花括號中的若干行內容就註解掉了； \r\n"
    "2. 兩個*號括起來的數字表示是第幾個財務數據，對應的財務指標名稱在該行後的註解裡； \r\n"
    "3. 兩個*號括起來的前面的字串是該指標F10文本中的特徵字符串，換成你的F10文本的相應的特徵字串； \r\n"
    "4. 模組中提取指標的順序,應與F10資料中出現的順序相同，一行F10文本只能提取一個指標。";
constexpr const char* kProgressText = "正在匯入上市公司資料財務數據,\n\n請稍等...或取消.";
constexpr const char* kNoTemplate = "模版檔案不存在,無法匯入!";
constexpr const char* kCancelled = "操作取消";
constexpr const char* kQuestion =
    "品種代碼:%7s  品種名稱:%9s\r\n總股本:  %7.0f 流通股:  %7.0f\r\n每股收益:%6.2f  每股淨資產:%6.2f\r\n是否匯入以上數據?";
constexpr int kSharesItem = 1;
constexpr int kEpsItem = 33;
constexpr int kNetAssetItem = 34;

// Now; in January and February the year before's last day, as the reports then are the last year's.
time32_t ReportDate()
{
    const time32_t now = Time32Now();
    std::tm tm{};
    if (!LocalTime32(now, &tm) || tm.tm_mon > 1) return now;
    std::tm end{};
    end.tm_year = tm.tm_year - 1;
    end.tm_mon = 11;
    end.tm_mday = 31;
    end.tm_isdst = -1;
    return MkTime32(&end);
}

enum class EAnswer { store, pass, stop };

EAnswer Ask(const CStk& stk, const tagFINANCE_DATA& record, bool& askEach)
{
    if (!askEach) return EAnswer::store;
    CQueryDlg question;
    question.SetText(FormatStdString(kQuestion, stk.GetCode().c_str(), stk.GetName().c_str(),
                                     double{record.fValue[kSharesItem - 1]}, double{stk.GetFinanceValue(kSharesItem)},
                                     double{record.fValue[kEpsItem - 1]}, double{record.fValue[kNetAssetItem - 1]}));
    if (question.DoModal() != IDOK) return EAnswer::stop;
    if (question.GetResult() == CQueryDlg::kNo) return EAnswer::pass;
    if (question.GetResult() == CQueryDlg::kYesToAll) askEach = false;
    return EAnswer::store;
}

void Store(CStk& stk, CStkMarket& market, tagFINANCE_DATA record, time32_t reportDate)
{
    record.time = reportDate;
    stk.SetFinance(record);
    stk.CalcVolRatio();
    market.SetModified();
}

}  // namespace

int ExtractF10Finance(const StkArray& stks)
{
    CStkData* store = GetStkData();
    if (!store || AfxMessageBox(kIntroduction, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
    const time32_t reportDate = ReportDate();
    CF10FinanceTemplate fit;
    if (!fit.Load(store->GetInstallFolder() + "\\System\\" + CF10FinanceTemplate::kFileName)) {
        AfxMessageBox(kNoTemplate, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    BeginProgress(kProgressText, 0, static_cast<int>(stks.size()));
    bool askEach = true;
    int stored = 0;
    for (const StkHandle& stk : stks) {
        StepProgress();
        CStkMarket* market = stk ? store->GetMarket(stk->GetMarketIndex()) : nullptr;
        const std::string path = market ? FindF10TextFile(*market, *stk, store->GetInstallFolder()) : std::string();
        std::vector<std::string> text;
        if (!path.empty() && ReadCp950Lines(path, text)) {
            tagFINANCE_DATA record = stk->CopyFinance();
            fit.Apply(text, record);
            const EAnswer answer = Ask(*stk, record, askEach);
            if (answer == EAnswer::stop) break;
            if (answer == EAnswer::store) {
                Store(*stk, *market, record, reportDate);
                ++stored;
            }
        }
        if (IsProgressCancelled()) {
            AfxMessageBox(kCancelled, MB_OK | MB_ICONINFORMATION);
            break;
        }
    }
    EndProgress();
    return stored;
}
