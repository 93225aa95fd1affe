// CDownloadItem: one data package of the after-hours download list: its zip file's name, where
// it goes, what it holds and how far its transfer got. The list is kept in memory for the run.
#pragma once

#include <string>

#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"

// What a package holds: the tree's categories and the list's "檔案內容".
enum EDownloadKind : int {
    kDownloadSplits = 0,
    kDownloadFinance = 1,
    kDownloadBlocks = 2,
    kDownloadDayBars = 3,  // the first kind named by its trading day
    kDownloadNews = 6,
    kDownloadKindCount = 12,
};
constexpr const char* kDownloadKindNames[kDownloadKindCount] = {
    "除權數據", "財務數據", "分類板塊", "日線數據", "5分鐘數據", "1分鐘數據",
    "新聞公告", "分價分量", "融資融券", "法人買賣", "外資持股", "主力庫存"};
// The packages of the kinds before kDownloadDayBars; the dated ones end with these suffixes.
constexpr const char* kDownloadFixedNames[kDownloadDayBars] = {"zvsplit.zip", "zvfin.zip", "stkblock.zip"};
constexpr const char* kDownloadSuffixes[kDownloadKindCount] = {"", "", "", "", "m", "m1", "n", "j", "l", "g", "f", "t"};

constexpr int kDownloadStateCount = 11;
constexpr const char* kDownloadStateNames[kDownloadStateCount] = {
    "準備狀態", "正在連接", "電傳失敗", "暫停電傳", "正在電傳", "電傳完畢",
    "寫檔案失敗", "解壓失敗", "正在安裝", "安裝失敗", "安裝完成"};

// A package's file name: the fixed name of kinds 0 to 2, else the base name (a trading day as
// "%Y%m%d") with the kind's suffix and ".zip"; empty for a kind outside the table.
std::string MakeDownloadPackageName(int kind, const std::string& baseName);

class CDownloadItem : public CBaseObject {
    DECLARE_SERIAL(CDownloadItem)
public:
    CDownloadItem() = default;
    CDownloadItem(int kind, std::string fileName, std::string localPath);
    ~CDownloadItem() override = default;

    std::string m_strFileName;
    std::string m_strRemoteName;
    std::string m_strLocalPath;
    int m_nKind = kDownloadSplits;
    int m_nSource = 1;  // made by the download dialog
    int m_nSize = 0;
    int m_nDone = 0;    // bytes transferred
    int m_nState = 0;
    int m_nSpare = 0;
    time32_t m_date = 0;  // the working day it was added for; 0 for fixed and picked packages
};
