// CSelfDataDefine: the values written as tab-separated text lines, one value a line, in code
// page 950 with CR LF ends as the Windows program's text files have them; the choice of a text
// file to import.
#include <charconv>
#include <cstring>
#include <initializer_list>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/SelfDataDefine.h"
#include "datamanager/SelfDataImporter.h"
#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "platform/sys/Shell.h"
#include "platform/sys/UiService.h"
#include "platform/ui/FileDialog.h"

namespace {

constexpr UINT IDS_EXPORTING = 64820;   // "正在匯出自定義數據[%s]..."
// The count is passed first and the path second, so any wording of this text must keep %d before
// %s.
constexpr UINT IDS_ASK_OPEN = 64821;    // "共匯出 %d 項數據\r\n是否開啟 %s 檔案?"
constexpr UINT IDS_EXPORTED = 64822;    // "共匯出 %d 項數據"
constexpr int kMaxLinesToOpen = 9999;   // a longer file is not offered for opening
constexpr const char* kTextFilter = "自定義數據文字檔案(*.TXT)|*.TXT|所有檔案(*.*)|*.*||";
constexpr const char* kLineEnd = "\r\n";

// "%.6f" whatever the program's locale.
std::string FixedText(float value)
{
    // Large enough for any finite float: a sign, 39 digits, the point and 6 decimals make 47
    // characters. std::to_chars adds no NUL, so the length comes from end.ptr.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 6);
    return std::string(text, end.ptr);
}

// The record's local date as "%Y-%m-%d".
std::string DateText(time32_t t)
{
    // DayTime gives the local day written as UTC, so it is taken apart as UTC; a local conversion
    // would shift it a second time. If that fails the date field is left empty and the line is
    // still written.
    std::tm tm{};
    if (!GmTime32(CExtDataManage::DayTime(t), &tm))
        return {};
    return FormatStdString("%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// Adds to the caller's count instead of starting anew, so one count runs across all securities of
// an export.
void AppendLine(std::string& lines, std::initializer_list<std::string> fields, int& count)
{
    bool first = true;
    for (const std::string& field : fields) {
        if (!first)
            lines += '\t';
        lines += field;
        first = false;
    }
    lines += kLineEnd;
    ++count;
}

}  // namespace

bool CSelfDataDefine::ExportText(const StkHandle& stk, time32_t from, time32_t to)
{
    const std::string name = m_strFolder + m_strName + ".TXT";
    CFileDialog dialog(FALSE, "TXT", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFilter);
    if (dialog.DoModal() != IDOK)
        return false;
    const std::string path = dialog.GetPathName();
    const int count = WriteText(path, stk, from, to);
    // Only a failed write is negative. An export of 0 lines still writes its empty file and is
    // reported as done.
    if (count < 0)
        return false;
    // 9999 lines still bring the question, 10000 only the count.
    if (count > kMaxLinesToOpen) {
        AfxMessageBox(FormatStdString(LoadResString(IDS_EXPORTED).c_str(), count));
    } else if (AfxMessageBox(FormatStdString(LoadResString(IDS_ASK_OPEN).c_str(), count, path.c_str()),
                             MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CShell::Open("open", path.c_str(), nullptr, nullptr);
    }
    return true;
}

bool CSelfDataDefine::ImportText()
{
    CFileDialog dialog(TRUE, "TXT", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kTextFilter);
    if (dialog.DoModal() != IDOK)
        return false;
    LoadData(nullptr);
    CSelfDataImporter* importer = CSelfDataImporter::Get();
    return importer != nullptr && importer->Import(dialog.GetPathName(), *this);
}

int CSelfDataDefine::WriteText(const std::string& path, const StkHandle& stk, time32_t from, time32_t to)
{
    int count = 0;
    // All lines are gathered before the file is written. A cancelled per-security export therefore
    // still writes the lines collected so far.
    const std::string lines = TextLines(stk, from, to, count);
    return WriteWholeFile(path, Utf8ToCp950(lines)) ? count : -1;
}

std::string CSelfDataDefine::TextLines(const StkHandle& stk, time32_t from, time32_t to, int& count)
{
    std::string lines;
    // Only a per-security series depends on stk; the other kinds load their single set of values.
    LoadData(GetKind() == kStkSeries ? stk : nullptr);
    // The from and to limits apply to the two series kinds; numbers and texts are written whole.
    switch (GetKind()) {
    case kNumber:
        // An entry without a security has no label to write, so it is left out and not counted.
        for (const tagSDZSZ_DATA& entry : m_aNumbers)
            if (entry.stk != nullptr)
                AppendLine(lines, {entry.stk->GetStkLabel(), FixedText(entry.value)}, count);
        break;
    case kText:
        for (const tagSDZSTR_DATA& entry : m_aTexts)
            if (entry.stk != nullptr)
                AppendLine(lines, {entry.stk->GetStkLabel(), entry.text}, count);
        break;
    // The empty label gives lines of date and value, the layout ImportSeries reads; with a label
    // they have the three fields of ImportStkSeries.
    case kSeries: AppendSeriesLines(lines, {}, from, to, count); break;
    case kStkSeries: {
        // The series of the given security was already loaded above.
        if (stk != nullptr) {
            AppendSeriesLines(lines, stk->GetStkLabel(), from, to, count);
            break;
        }
        // Without a security, each ADT file found is exported, its title being the label to look
        // up.
        const std::vector<std::string> titles = ListFileTitles(GetFilePath(nullptr), "ADT");
        const CStkData* store = GetStkData();
        // Leaves before BeginProgress, so there is no progress display to close.
        if (titles.empty() || store == nullptr)
            break;
        BeginProgress(FormatStdString(LoadResString(IDS_EXPORTING).c_str(), m_strName.c_str()), 0,
                      static_cast<int>(titles.size()));
        for (const std::string& title : titles) {
            PumpWaitingMessages();
            // Leaves only the loop, so EndProgress below still runs.
            if (IsProgressCancelled())
                break;
            StepProgress(1);
            const StkHandle each = store->FindStkById(title);
            if (each == nullptr)
                continue;
            SetProgressText(each->GetName());
            // Replaces the series in memory, so after the export the set holds the last security
            // loaded here.
            LoadData(each);
            AppendSeriesLines(lines, each->GetStkLabel(), from, to, count);
        }
        EndProgress();
        break;
    }
    default: break;
    }
    return lines;
}

// The records of the series in memory from the first on or after from to the last on or before
// to (the whole series unless both are above 0); a label leads each line when given.
void CSelfDataDefine::AppendSeriesLines(std::string& lines, const std::string& label, time32_t from, time32_t to,
                                        int& count) const
{
    // An empty series makes last -1, and the loop below does not run.
    int first = 0, last = m_Series.GetCount() - 1;
    if (from > 0 && to > 0) {
        // A range that falls between two records writes nothing: with records on days 1, 5 and 9
        // and a range of 6 to 8, first is 2 and last is 1.
        first = FindEntry(from, false);
        last = FindEntry(to, true);
        if (first < 0 || last < 0)
            return;
    }
    for (int i = first; i <= last; ++i) {
        tagESTDATA record;
        // Copied out instead of cast, so the buffer need not be aligned for the record type.
        std::memcpy(&record, m_Series.GetAt(i), sizeof record);
        if (label.empty())
            AppendLine(lines, {DateText(record.time), FixedText(record.value)}, count);
        else
            AppendLine(lines, {label, DateText(record.time), FixedText(record.value)}, count);
    }
}
