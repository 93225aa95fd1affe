// Imports of bar texts in the import text format: one file of many securities converted into a
// bar exchange file, or one file per security.
#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "foundation/DebugOutput.h"
#include "foundation/ExportFile.h"
#include "foundation/FileTypes.h"
#include "foundation/ImportFile.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"
#include "history/HisBarStore.h"
#include "history/HisExchange.h"
#include "history/HisExchangeFields.h"
#include "history/HisExchangeProgress.h"
#include "history/HisExchangeRecords.h"
#include "history/HisTextFormat.h"
#include "history/HisTextParser.h"
#include "history/HisTextReport.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RuntimeDir.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kConvertFailed = "數據有誤，匯入中止";
constexpr const char* kTextImportFile = "quote-%lu.tmp";  // of the process: the folder is the user's
constexpr size_t kMinTextFields = 5;
constexpr const char* kTooFewFields = "欄位少於5個";
constexpr const char* kRepeated = "日期與第%d行重複";
constexpr const char* kTooManyBars = "超過一檔股票%d筆數據的上限";
constexpr const char* kOnlyLastBars = "只匯入最後%d筆數據，較早的%d筆未匯入";
constexpr const char* kNoFile = "找不到數據檔案";
constexpr const char* kCannotOpen = "無法開啟數據檔案";
constexpr const char* kReadError = "讀取數據檔案時發生錯誤，其後的數據未匯入";
constexpr const char* kNoFileName = "代碼不能用作檔名";

// A data line of a text in the import format: its number, its fields, and its bar or why it
// gives none.
struct TextLine {
    int nLine = 0;
    std::vector<std::string> fields;
    tagHISDATA bar{};
    std::string strRefusal;  // empty: the bar is good
};

// The data lines of a text in the import format; header and blank lines are passed over.
class CTextLines {
public:
    // The file is held by reference and has to outlive the reader. One reader serves one file from
    // its start, because the line count and what the parser learns from its first line carry over
    // from call to call.
    CTextLines(CImportFile& file, int kind, const tagTXTDATA_FORMAT& format)
        : m_file(file), m_format(format), m_separator(TxtSeparator(format)), m_parser(kind, format)
    {
    }
    // False at the end of the file.
    bool Next(TextLine& line)
    {
        std::string text;
        while (m_file.ReadTextLine(text)) {
            if (++m_nLine <= m_format.nSkipLines || text.find_first_not_of(" \t") == std::string::npos)
                continue;
            line.nLine = m_nLine;
            line.strRefusal.clear();
            SplitString(text, line.fields, m_separator);
            // A short line does not reach the parser, so it cannot decide the date layout, and
            // line.bar keeps what an earlier call left there. The bar is valid only while
            // strRefusal is empty.
            if (line.fields.size() < kMinTextFields)
                line.strRefusal = kTooFewFields;
            else
                m_parser.ParseHisTextLine(line.fields, line.bar, &line.strRefusal);
            return true;
        }
        return false;
    }

private:
    CImportFile& m_file;
    tagTXTDATA_FORMAT m_format;
    std::string m_separator;
    CHisTextParser m_parser;
    int m_nLine = 0;
};

// The first line of each bar time: a later line of a time already given repeats it.
class CFirstLines {
public:
    // Empty for the first line of the time, else why the line is refused.
    std::string Take(const TextLine& line)
    {
        const auto [at, added] = m_lines.emplace(line.bar.time, line.nLine);
        return added ? std::string() : FormatStdString(kRepeated, at->second);
    }

private:
    std::unordered_map<time32_t, int> m_lines;
};

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The head of a security's block of the converted file, as the text's code and name give it.
tagHIS_EXCHANGE_BLOCK TextBlockHead(const std::string& code, const std::string& name, bool marketLabel)
{
    tagHIS_EXCHANGE_BLOCK block{};
    if (marketLabel)
        WriteCp950Field(block.szLabel, code);
    else  // two zero bytes: the code of any market
        WriteCp950Field(block.szLabel + kExchangeMarketBytes, sizeof block.szLabel - kExchangeMarketBytes, code);
    WriteNameField(block.szName, sizeof block.szName, name);
    return block;
}

// One security's block of the converted file; its times move to the wall clock as stored.
int WriteTextBlock(CExportFile& out, const std::string& code, const std::string& name, std::vector<tagHISDATA>& bars,
                   bool marketLabel)
{
    // No bars, no block: this covers the call before the first security and a security whose lines
    // were all refused. The result is added to the block count.
    if (bars.empty())
        return 0;
    // The bars are shifted in place, so the caller must not write the same list again; ConvertText
    // clears it before it gathers the next security.
    ShiftRecordTimes(bars.data(), sizeof(tagHISDATA), static_cast<int>(bars.size()), GetTimeZoneHours(), true, false);
    tagHIS_EXCHANGE_BLOCK block = TextBlockHead(code, name, marketLabel);
    block.nCount = static_cast<int>(bars.size());
    out.WriteValue(block);
    out.Write(bars.data(), bars.size() * sizeof(tagHISDATA));
    return 1;
}

// Why the bars of the security a block names cannot be stored; empty when they can.
using BlockFilter = std::function<std::string(const tagHIS_EXCHANGE_BLOCK&)>;

// The state of the one-file text's securities: the refusal of each code and its bar times.
struct TextCode {
    std::string strRefusal;
    CFirstLines lines;
};

// Gathers the bars of consecutive lines with one code and writes them as a block when the code
// changes. Returns 1 once the whole text is converted, 0 when a file cannot be opened or fails on
// the way; refused lines alone do not make it fail.
int ConvertText(int kind, const std::string& textPath, const std::string& binaryPath, const BlockFilter& filter,
                tagHIS_TEXT_REPORT& report)
{
    const tagTXTDATA_FORMAT format = GetTxtImportFormat();
    CImportFile text;
    CExportFile out;
    if (!text.Open(textPath) || !out.Create(binaryPath, CExportFile::EOpen::createNew))
        return 0;
    const std::string file = FileNameOf(textPath);
    try {
        out.WriteValue(*BarFileType(kind == 4 || kind == 3 ? kind : 8));
        // Holds the place of the block count, which is known when the text has been read and is
        // then written over at kHisExchangeCountAt.
        out.WriteValue(0);
        CTextLines lines(text, kind, format);
        std::unordered_map<std::string, TextCode> codes;
        // Points into codes; an unordered_map keeps its elements in place when it grows, so the
        // pointer stays good as codes are added.
        TextCode* current = nullptr;
        std::vector<tagHISDATA> bars;
        std::string code, name;
        int blocks = 0;
        TextLine line;
        while (lines.Next(line)) {
            ++report.nLines;
            // A line with too few fields stays with the security before it, while a full line with
            // a bad date or value still changes the security. Good lines for codes A, A, B, A give
            // blocks for A, B and A again.
            if (line.fields.size() >= kMinTextFields && (!current || line.fields[0] != code)) {
                blocks += WriteTextBlock(out, code, name, bars, format.bMarketLabel);
                bars.clear();
                code = line.fields[0];
                name = format.bStkName ? line.fields[1] : std::string();
                // The entry of a code outlives its block: when A comes back after B, the filter is
                // not asked again and a time A already gave is still refused.
                const auto [at, added] = codes.try_emplace(code);
                current = &at->second;
                if (added && filter)
                    current->strRefusal = filter(TextBlockHead(code, name, format.bMarketLabel));
            }
            // current is null until a line has enough fields, but the lines before that carry a
            // refusal of their own, so it is not read for them.
            std::string why = line.strRefusal.empty() ? current->strRefusal : line.strRefusal;
            // Take comes after these two refusals, so a line refused by them does not claim its
            // time and a later good line of that time can still be taken.
            if (why.empty())
                why = current->lines.Take(line);
            if (why.empty() && bars.size() >= static_cast<size_t>(kMaxExchangeBars))
                why = FormatStdString(kTooManyBars, kMaxExchangeBars);
            if (why.empty())
                bars.push_back(line.bar);
            else
                report.Refuse(file, line.nLine, why);
        }
        // No change of code follows the last security, so its bars are written here.
        blocks += WriteTextBlock(out, code, name, bars, format.bMarketLabel);
        out.WriteValueAt(kHisExchangeCountAt, blocks);
        out.Close();
        return 1;
    } catch (const CFileException&) {
        return 0;
    }
}

int StoreTextBars(CStk& stk, CStkHisData& bars, int kind, int mode, time32_t from, time32_t to,
                  tagHIS_TEXT_REPORT& report, const std::string& file)
{
    // The range and the cut to the last bars work on positions, so the bars must be in time order
    // first.
    SortHisBars(bars);
    int first = 0, last = bars.GetCount() - 1;
    if (mode == 2 && !SelectBarRange(bars, kind, from, to, first, last))
        return 0;
    // Keeps the newest bars of the selection. With a limit of 1000, say, and first 100, last 1299,
    // dropped is 1299 + 1 - 1000 - 100 = 200 and first becomes 300.
    if (const int dropped = last + 1 - kMaxExchangeBars - first; dropped > 0) {
        report.Refuse(file, 0, FormatStdString(kOnlyLastBars, kMaxExchangeBars, dropped));
        first += dropped;
    }
    const int n = last - first + 1;
    // The shift follows the selection, which therefore works on the times as the text gave them.
    ShiftRecordTimes(bars.GetData() + first, sizeof(tagHISDATA), n, GetTimeZoneHours(), true, false);
    const int taken = SaveHisData(stk, bars.GetData() + first, n, kind,
                                  mode == HIS_SAVE_ADD_MISSING ? HIS_SAVE_ADD_MISSING : HIS_SAVE_REPLACE_OVERLAP,
                                  sizeof(tagHISDATA), 0, 0, 0);
    if (taken > 0)
        stk.FreePeriodData(kind);
    return taken;
}

// Why a security's text file is not read; empty when it is.
std::string TextFileRefusal(const CStk& stk, int kind, const std::string& path)
{
    if (std::string why = HisImportRefusal(stk, kind); !why.empty())
        return why;
    // An empty path stands for a code that cannot name a file; it is tested before Exists so that
    // the user gets this reason and not that of a missing file.
    if (path.empty())
        return kNoFileName;
    return CFile::Exists(path) ? std::string() : kNoFile;
}

}  // namespace

int ConvertHisTextToFile(int kind, const std::string& textPath, const std::string& binaryPath)
{
    tagHIS_TEXT_REPORT ignored;
    return ConvertText(kind, textPath, binaryPath, {}, ignored);
}

// Goes through a temporary bar exchange file: the text is converted first, with refused lines
// noted in the report, then ImportHisDataFile gets the mode and the range and stores the bars.
int ImportMultiStkText(int kind, const std::string& textPath, int mode, time32_t from, time32_t to,
                       tagHIS_TEXT_REPORT* report)
{
    tagHIS_TEXT_REPORT ignored;
    const std::string folder = CRuntimeDir::Path();
    const std::string temporary =
        folder + "/" + FormatStdString(kTextImportFile, static_cast<unsigned long>(GetCurrentProcessId()));
    const CStkData* store = GetStkData();
    const int fileKind = kind == 4 || kind == 3 ? kind : 8;
    const BlockFilter filter = [&](const tagHIS_EXCHANGE_BLOCK& block) {
        return store ? HisBlockRefusal(*store, block, fileKind) : std::string();
    };
    int taken = 0;
    if (!folder.empty()) {
        CFile::Remove(temporary);  // left by a run that did not end
        if (ConvertText(kind, textPath, temporary, filter, report ? *report : ignored))
            taken = ImportHisDataFile(temporary, mode, from, to, true);
        else
            AfxMessageBox(kConvertFailed);
        // Runs after success and failure alike, since a failed conversion can leave a partly
        // written file.
        CFile::Remove(temporary);
    } else {
        AfxMessageBox(kConvertFailed);
    }
    return taken;
}

// Replaces the contents of bars, also when the file cannot be opened. The bars come out in the
// order of the text with their times unshifted; StoreTextBars sorts and shifts them.
int ReadHisTextFile(int kind, CStkHisData& bars, const std::string& path, tagHIS_TEXT_REPORT* report)
{
    tagHIS_TEXT_REPORT ignored;
    tagHIS_TEXT_REPORT& r = report ? *report : ignored;
    const std::string file = FileNameOf(path);
    bars.SetCount(0);
    bars.SetKind(kind);
    CImportFile text;
    if (!text.Open(path)) {
        r.Refuse(file, 0, kCannotOpen);
        return 0;
    }
    std::vector<tagHISDATA> read;
    try {
        CTextLines lines(text, kind, GetTxtImportFormat());
        CFirstLines first;
        TextLine line;
        while (lines.Next(line)) {
            ++r.nLines;
            const std::string why = line.strRefusal.empty() ? first.Take(line) : line.strRefusal;
            if (why.empty())
                read.push_back(line.bar);
            else
                r.Refuse(file, line.nLine, why);
        }
    } catch (const CFileException&) {
        OutputDebugLine(path + ": reading stopped by a file error");
        r.Refuse(file, 0, kReadError);
    }
    if (!read.empty() && bars.SetSize(static_cast<int>(read.size()), false))
        bars.Append(read.data(), static_cast<int>(read.size()));
    return bars.GetCount();
}

int ImportHisTextFiles(const StkArray& stks, int kind, const std::string& folder, int mode, time32_t from,
                       time32_t to, int enabled, tagHIS_TEXT_REPORT* report)
{
    if (enabled != 1)
        return 0;
    tagHIS_TEXT_REPORT ignored;
    tagHIS_TEXT_REPORT& r = report ? *report : ignored;
    const std::string ext = GetTxtImportFormat().strFileExt;
    int taken = 0;
    CHisExchangeProgress progress(static_cast<int>(stks.size()));
    for (const StkHandle& stk : stks) {
        const std::string path = HisTextFilePath(folder, stk->GetStkLabel(), ext);
        // Built from the label and not from path, which may be empty.
        const std::string file = stk->GetStkLabel() + "." + ext;
        CStkHisData bars;
        if (const std::string why = TextFileRefusal(*stk, kind, path); !why.empty())
            r.Refuse(file, 0, why);
        else if (ReadHisTextFile(kind, bars, path, &r) > 0)
            taken += StoreTextBars(*stk, bars, kind, mode, from, to, r, file);
        // Stopping leaves the bars already stored in place, and taken still counts them.
        if (!progress.Step())
            break;
    }
    return taken;
}
