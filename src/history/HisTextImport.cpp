// Imports of bar texts in the import text format: one file of many securities converted into a
// bar exchange file, or one file per security.
#include <algorithm>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "foundation/ExportFile.h"
#include "foundation/FileTypes.h"
#include "foundation/ImportFile.h"
#include "foundation/TextHelpers.h"
#include "history/HisBarStore.h"
#include "history/HisExchange.h"
#include "history/HisExchangeFields.h"
#include "history/HisExchangeProgress.h"
#include "history/HisExchangeRecords.h"
#include "history/HisTextFormat.h"
#include "history/HisTextParser.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RuntimeDir.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kConvertFailed = "數據有誤，匯入中止";
constexpr const char* kTextImportFile = "quote.tmp";
constexpr size_t kMinTextFields = 5;

// The lines of a text in the import format that give bars, in the order of the file, with the
// fields of each; the header lines are passed over.
class CTextLines {
public:
    CTextLines(CImportFile& file, int kind, const tagTXTDATA_FORMAT& format)
        : m_file(file), m_format(format), m_separator(TxtSeparator(format)), m_parser(kind, format)
    {
    }
    // The next line's fields and its bar (parsed when ok); false at the end of the file.
    bool Next(std::vector<std::string>& fields, tagHISDATA& bar, bool& ok)
    {
        std::string line;
        while (m_file.ReadTextLine(line)) {
            if (++m_nLine <= m_format.nSkipLines)
                continue;
            SplitString(line, fields, m_separator);
            if (fields.size() < kMinTextFields)
                continue;
            ok = m_parser.ParseHisTextLine(fields, bar) != 0;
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

// One security's block of the converted file; its times move to the wall clock as stored.
int WriteTextBlock(CExportFile& out, const std::string& code, const std::string& name, std::vector<tagHISDATA>& bars,
                   bool marketLabel)
{
    if (bars.empty())
        return 0;
    ShiftRecordTimes(bars.data(), sizeof(tagHISDATA), static_cast<int>(bars.size()), GetTimeZoneHours(), true, false);
    tagHIS_EXCHANGE_BLOCK block{};
    if (marketLabel)
        WriteCp950Field(block.szLabel, code);
    else  // two zero bytes: the code of any market
        WriteCp950Field(block.szLabel + kExchangeMarketBytes, sizeof block.szLabel - kExchangeMarketBytes, code);
    WriteNameField(block.szName, sizeof block.szName, name);
    block.nCount = static_cast<int>(bars.size());
    out.WriteValue(block);
    out.Write(bars.data(), bars.size() * sizeof(tagHISDATA));
    return 1;
}

int StoreTextBars(CStk& stk, CStkHisData& bars, int kind, int mode, time32_t from, time32_t to)
{
    SortHisBars(bars);
    int first = 0, last = bars.GetCount() - 1;
    if (mode == 2 && !SelectBarRange(bars, kind, from, to, first, last))
        return 0;
    first = std::max(first, last + 1 - kMaxExchangeBars);
    const int n = last - first + 1;
    ShiftRecordTimes(bars.GetData() + first, sizeof(tagHISDATA), n, GetTimeZoneHours(), true, false);
    const int taken = SaveHisData(stk, bars.GetData() + first, n, kind,
                                  mode == HIS_SAVE_ADD_MISSING ? HIS_SAVE_ADD_MISSING : HIS_SAVE_REPLACE_OVERLAP,
                                  sizeof(tagHISDATA), 0, 0, 0);
    if (taken > 0)
        stk.FreePeriodData(kind);
    return taken;
}

}  // namespace

int ConvertHisTextToFile(int kind, const std::string& textPath, const std::string& binaryPath)
{
    const tagTXTDATA_FORMAT format = GetTxtImportFormat();
    CImportFile text;
    CExportFile out;
    if (!text.Open(textPath) || !out.Create(binaryPath, CExportFile::EOpen::createNew))
        return 0;
    try {
        out.WriteValue(*BarFileType(kind == 4 || kind == 3 ? kind : 8));
        out.WriteValue(0);
        CTextLines lines(text, kind, format);
        std::vector<std::string> fields;
        std::vector<tagHISDATA> bars;
        std::string code, name;
        int blocks = 0;
        tagHISDATA bar{};
        bool ok = false;
        while (lines.Next(fields, bar, ok)) {
            if (fields[0] != code) {
                blocks += WriteTextBlock(out, code, name, bars, format.bMarketLabel);
                bars.clear();
                code = fields[0];
                name = format.bStkName ? fields[1] : std::string();
            }
            if (ok && bars.size() < static_cast<size_t>(kMaxExchangeBars))
                bars.push_back(bar);
        }
        blocks += WriteTextBlock(out, code, name, bars, format.bMarketLabel);
        out.WriteValueAt(kHisExchangeCountAt, blocks);
        out.Close();
        return 1;
    } catch (const CFileException&) {
        return 0;
    }
}

int ImportMultiStkText(int kind, const std::string& textPath, int mode, time32_t from, time32_t to)
{
    const std::string folder = CRuntimeDir::Path();
    const std::string temporary = folder + "/" + kTextImportFile;
    int taken = 0;
    if (!folder.empty()) {
        CFile::Remove(temporary);  // left by a run that did not end
        if (ConvertHisTextToFile(kind, textPath, temporary))
            taken = ImportHisDataFile(temporary, mode, from, to, true);
        else
            AfxMessageBox(kConvertFailed);
        CFile::Remove(temporary);
    } else {
        AfxMessageBox(kConvertFailed);
    }
    return taken;
}

int ReadHisTextFile(int kind, CStkHisData& bars, const std::string& path)
{
    bars.SetCount(0);
    bars.SetKind(kind);
    CImportFile file;
    if (!file.Open(path))
        return 0;
    std::vector<tagHISDATA> read;
    try {
        CTextLines lines(file, kind, GetTxtImportFormat());
        std::vector<std::string> fields;
        tagHISDATA bar{};
        bool ok = false;
        while (lines.Next(fields, bar, ok))
            if (ok && (read.empty() || read.back().time != bar.time))
                read.push_back(bar);
    } catch (const CFileException&) {
        OutputDebugLine(path + ": reading stopped by a file error");
    }
    if (!read.empty() && bars.SetSize(static_cast<int>(read.size()), false))
        bars.Append(read.data(), static_cast<int>(read.size()));
    return bars.GetCount();
}

int ImportHisTextFiles(const StkArray& stks, int kind, const std::string& folder, int mode, time32_t from,
                       time32_t to, int enabled)
{
    if (enabled != 1)
        return 0;
    const std::string ext = GetTxtImportFormat().strFileExt;
    int taken = 0;
    CHisExchangeProgress progress(static_cast<int>(stks.size()));
    for (const StkHandle& stk : stks) {
        const std::string path = HisTextFilePath(folder, stk->GetStkLabel(), ext);
        CStkHisData bars;
        if (path.empty())
            OutputDebugLine(stk->GetStkLabel() + "." + ext + ": no text file of that name is read");
        else if (ReadHisTextFile(kind, bars, path) > 0)
            taken += StoreTextBars(*stk, bars, kind, mode, from, to);
        if (!progress.Step())
            break;
    }
    return taken;
}
