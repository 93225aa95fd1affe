// Exports of a security list's bars and extended day data.
#include <ctime>
#include <memory>
#include <string>

#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "foundation/ExportFile.h"
#include "foundation/FileTypes.h"
#include "foundation/PlainNumber.h"
#include "history/DailyTableRecords.h"
#include "history/HisDataBuf.h"
#include "history/HisExchange.h"
#include "history/HisExchangeFields.h"
#include "history/HisExchangeProgress.h"
#include "history/HisExchangeRecords.h"
#include "history/HisTextFormat.h"

namespace {

constexpr int kFirstDayKind = 8;
constexpr int kExtDayKind = 20;
constexpr int kIndexDecimals = 3;
constexpr int kValueDecimals = 2;
// One day in seconds: a bar timed below it counts as undated and gets no text line.
constexpr time32_t kFirstDatedTime = 86400;
// Indexed by the layout's nDateFormat, 0 to 3; DateText uses the first form for a value outside
// that range.
constexpr const char* kDateForms[] = {"%Y/%m/%d", "%m/%d/%Y", "%d/%m/%Y", "%Y%m%d"};

std::string DateText(time32_t t, const tagHIS_TEXT_LAYOUT& layout)
{
    // A time that cannot be converted gives an empty date; FormatHisTextLine still writes the
    // other fields and their separators.
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return {};
    char text[32];
    const int form = layout.nDateFormat >= 0 && layout.nDateFormat <= 3 ? layout.nDateFormat : 0;
    std::string date(text, std::strftime(text, sizeof text, kDateForms[form], &tm));
    // The buffer can be used again because date already holds its own copy of the day.
    if (layout.bTime)
        date += layout.separator + std::string(text, std::strftime(text, sizeof text, "%H:%M", &tm));
    return date;
}

// A security's block of the bar file; its bars in the range. Returns the bars written.
int WriteBarBlock(CExportFile& file, CStk& stk, int kind, time32_t from, time32_t to)
{
    const std::unique_ptr<CStkHisData> bars = LoadExchangeBars(stk, kind);
    int first = 0, last = 0;
    tagHIS_EXCHANGE_BLOCK block{};
    // Every reason to leave the security out is tested before the first write, so a skipped one
    // leaves no partial block behind. The null test must stay first, as the range is taken from
    // *bars.
    if (!bars || !SelectBarRange(*bars, kind, from, to, first, last)
        || !WriteStkKey(block.szLabel, sizeof block.szLabel, stk))
        return 0;
    WriteNameField(block.szName, sizeof block.szName, stk.GetName());
    // Both ends are included: first 3 and last 7 make 5 bars.
    block.nCount = last - first + 1;
    file.WriteValue(block);
    // The bars go out as loaded, in wall-clock time; only the text exports shift them.
    file.Write(bars->GetData() + first, static_cast<size_t>(block.nCount) * sizeof(tagHISDATA));
    return block.nCount;
}

// The bars of a text export, in true time (the texts show the wall clock); null when none lie
// in the range.
std::unique_ptr<CStkHisData> TextBars(CStk& stk, int kind, time32_t from, time32_t to, bool adjustRights,
                                      int& first, int& last)
{
    std::unique_ptr<CStkHisData> bars = LoadExchangeBars(stk, kind);
    if (!bars)
        return nullptr;
    // Must come before the range is chosen and the lines are formatted: DateText converts to local
    // time itself, so bars left in wall-clock time would print off by the zone.
    ShiftRecordTimes(bars->GetData(), sizeof(tagHISDATA), bars->GetCount(), GetTimeZoneHours(), false, false);
    // Applied to the whole loaded series before the range is cut out of it, so the adjustment
    // works on bars outside from .. to as well.
    if (adjustRights)
        stk.ApplyExRights(*bars, 1);
    // The move is needed: a conditional expression does not move a local by itself, and a
    // unique_ptr cannot be copied. first and last mean something only when the result is not null.
    return SelectBarRange(*bars, kind, from, to, first, last) ? std::move(bars) : nullptr;
}

// Returns the lines written, which is less than count when undated bars were skipped.
int WriteTextLines(CExportFile& file, const CStk& stk, const tagHISDATA* bars, int count,
                   const tagHIS_TEXT_LAYOUT& layout)
{
    int lines = 0;
    for (int i = 0; i < count; ++i) {
        if (bars[i].time < kFirstDatedTime)
            continue;
        file.WriteText(FormatHisTextLine(stk, bars[i], layout));
        ++lines;
    }
    return lines;
}

int ExportOneText(const StkArray& stks, int kind, const std::string& path, time32_t from, time32_t to,
                  bool adjustRights, bool append, const tagHIS_TEXT_LAYOUT& layout)
{
    // The open mode applies once to the whole list: truncating clears the old text even when no
    // security has a bar in the range.
    return RunExport(path, append ? CExportFile::EOpen::append : CExportFile::EOpen::truncate, [&](CExportFile& file) {
        int lines = 0;
        CHisExchangeProgress progress(static_cast<int>(stks.size()));
        for (const StkHandle& stk : stks) {
            int first = 0, last = 0;
            // The bars live only inside this statement, so one security's series is released
            // before Step lets messages through and the next is loaded.
            if (const auto bars = TextBars(*stk, kind, from, to, adjustRights, first, last))
                lines += WriteTextLines(file, *stk, bars->GetData() + first, last - first + 1, layout);
            if (!progress.Step())
                break;
        }
        return lines;
    });
}

// Each security gets its own file, opened only when it has bars in the range. One without bars is
// passed over, and a text file it already has stays as it is, even when not appending.
int ExportTextFiles(const StkArray& stks, int kind, const std::string& folder, time32_t from, time32_t to,
                    bool adjustRights, bool append, const tagHIS_TEXT_LAYOUT& layout, const std::string& ext)
{
    int lines = 0;
    CHisExchangeProgress progress(static_cast<int>(stks.size()));
    for (const StkHandle& stk : stks) {
        int first = 0, last = 0;
        const auto bars = TextBars(*stk, kind, from, to, adjustRights, first, last);
        const std::string path = bars ? HisTextFilePath(folder, stk->GetStkLabel(), ext) : std::string();
        // An empty path for a security with bars means that its label gave no file name; it is
        // noted in the debug output and the run goes on.
        if (bars && path.empty())
            OutputDebugLine(stk->GetStkLabel() + "." + ext + ": no text file of that name is written");
        else if (bars)
            lines += WriteHisTextFile(path, *stk, bars->GetData() + first, last - first + 1, append, layout);
        // Skipped securities step too, so the bar's position keeps up with the list.
        if (!progress.Step())
            break;
    }
    return lines;
}

int WriteExtBlock(CExportFile& file, CStk& stk, int values, time32_t from, time32_t to)
{
    CHisDataBuf records;
    int first = 0, last = 0;
    char label[kExchangeLabelBytes];
    // A label that cannot be written leaves the security out before anything reaches the file, as
    // in WriteBarBlock.
    if (LoadDailyTableRecords(stk, kExtDayKind, records, true) < 1 || !SelectRecordRange(records, from, to, first, last)
        || !WriteStkKey(label, sizeof label, stk))
        return 0;
    const int n = last - first + 1;
    file.Write(label, sizeof label);
    file.WriteValue(n);
    // Records go out one by one because each is cut to its time and first values: 5 values take 4
    // + 5 * 4 = 24 of the 56 stored bytes. The caller has limited values to 13, which is the whole
    // record.
    for (int i = first; i <= last; ++i)
        file.Write(records.GetAt(i), sizeof(time32_t) + sizeof(float) * static_cast<size_t>(values));
    return n;
}

}  // namespace

tagHIS_TEXT_LAYOUT MakeHisTextLayout(const tagTXTDATA_FORMAT& format, int kind, bool oneFile)
{
    tagHIS_TEXT_LAYOUT layout;
    layout.separator = TxtSeparator(format);
    layout.nDateFormat = format.nDateFormat;
    // Kinds 3 and 4 are minute bars and show their time; kind 8 shows the day alone.
    layout.bTime = kind < kFirstDayKind;
    layout.bPrefix = oneFile;
    layout.bName = oneFile && format.bStkName;
    layout.bMarketLabel = format.bMarketLabel;
    return layout;
}

// The fields run: code and name if the layout has them, date, time for minute bars, open, high,
// low, close, volume, amount. The separator stands between fields and not after the last.
std::string FormatHisTextLine(const CStk& stk, const tagHISDATA& bar, const tagHIS_TEXT_LAYOUT& layout)
{
    const std::string& s = layout.separator;
    std::string line;
    if (layout.bPrefix) {
        line = (layout.bMarketLabel ? stk.GetStkLabel() : stk.GetCode()) + s;
        if (layout.bName)
            line += stk.GetName() + s;
    }
    line += DateText(bar.time, layout);
    // An exchange's index keeps three decimals whatever its own; a custom index its own.
    const int decimals = stk.IsIndex() && !stk.IsCustomIndex() ? kIndexDecimals : stk.GetPriceDecimals();
    for (float price : {bar.fOpen, bar.fHigh, bar.fLow, bar.fClose})
        line += s + FormatFixedPlain(price, decimals);
    return line + s + FormatFixedPlain(bar.fVolume, kValueDecimals) + s + FormatFixedPlain(bar.fAmount, kValueDecimals)
           + "\r\n";
}

int WriteHisTextFile(const std::string& path, const CStk& stk, const tagHISDATA* bars, int count, bool append,
                     const tagHIS_TEXT_LAYOUT& layout)
{
    CExportFile file;
    // A file that cannot be created counts 0 lines, and the folder export carries on with the next
    // security.
    if (!file.Create(path, append ? CExportFile::EOpen::append : CExportFile::EOpen::truncate))
        return 0;
    int lines = 0;
    try {
        lines = WriteTextLines(file, stk, bars, count, layout);
        // Closed inside the try, so an error raised here is caught as well and does not end the
        // whole folder export.
        file.Close();
    } catch (const CFileException&) {
        OutputDebugLine(path + ": writing stopped by a file error");
    }
    return lines;
}

int ExportHisDataFile(const StkArray& stks, int kind, const std::string& path, time32_t from, time32_t to)
{
    const tagFILE_TYPE* type = BarFileType(kind);
    // Tested before the file is opened for truncation, so an unknown kind leaves an existing file
    // untouched.
    if (!type)
        return 0;
    return RunExport(path, CExportFile::EOpen::truncate, [&](CExportFile& file) {
        file.WriteValue(*type);
        // Holds the place of the block count at kHisExchangeCountAt, which ExportBlocks overwrites
        // once the number is known.
        file.WriteValue(0);
        return ExportBlocks(file, stks, kHisExchangeCountAt,
                            [&](CStk& stk) { return WriteBarBlock(file, stk, kind, from, to); });
    });
}

int ExportHisText(const StkArray& stks, int kind, const std::string& path, time32_t from, time32_t to,
                  bool adjustRights, bool append, int enabled)
{
    if (enabled != 1)
        return 0;
    // Read once for the run, so a settings change made while messages are let through does not mix
    // two layouts.
    const tagTXTDATA_FORMAT format = GetTxtExportFormat();
    const tagHIS_TEXT_LAYOUT layout = MakeHisTextLayout(format, kind, format.bMultiStk);
    if (format.bMultiStk)
        return ExportOneText(stks, kind, path, from, to, adjustRights, append, layout);
    return ExportTextFiles(stks, kind, path, from, to, adjustRights, append, layout, format.strFileExt);
}

int ExportExtDataFile(const StkArray& stks, const std::string& path, int values, time32_t from, time32_t to)
{
    // Also keeps WriteExtBlock inside the stored record: 13 values give 4 + 13 * 4 = 56 bytes.
    if (values < 1 || values > kExtExchangeMaxValues)
        return 0;
    return RunExport(path, CExportFile::EOpen::truncate, [&](CExportFile& file) {
        // The last field is the block count, 0 for now; it lies at offset 12, which is
        // kExtExchangeCountAt.
        file.WriteValue(tagEXT_EXCHANGE_HEAD{kFileTypeExportExtData.nCode, kFileTypeExportExtData.nVersion, values, 0});
        return ExportBlocks(file, stks, kExtExchangeCountAt,
                            [&](CStk& stk) { return WriteExtBlock(file, stk, values, from, to); });
    });
}
