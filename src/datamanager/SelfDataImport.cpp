/*
 * Fills a self-defined set from a code page 950 text file that is read whole into memory. Run
 * picks one of three line loops by the set's kind and gives it the bytes. Each loop draws UTF-8
 * lines from CTextLines, cuts them with Split and passes over a line it cannot use instead of
 * failing the import. The loops return how many values they took. For numbers, texts and a plain
 * series that count decides whether Run sorts and saves, while the per-security loop saves each
 * security itself before it loads the next.
 */
#include "datamanager/SelfDataImport.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "datamanager/SelfDataDefine.h"
#include "foundation/TimeHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kImporting = "正在匯入自定義數據...";
constexpr size_t kProgressBlock = 1024;
// 0, negative times and times within 1 January 1970 UTC all lie below this, so the series loops
// skip them.
constexpr time32_t kFirstDay = 86400;  // an earlier date did not read

// The lines of a text file as its text mode reads them: split at LF, a CR before it dropped.
class CTextLines {
public:
    // Only a reference is kept, so the bytes must outlive this object.
    explicit CTextLines(const std::string& bytes) : m_bytes(bytes) {}
    bool Next(std::string& line)
    {
        // After a last line without LF the position is one past the size, hence >=. "a\nb" has
        // size 3 and leaves m_pos at 0, 2 and then 4. A file ending in LF gives no extra empty
        // line.
        if (m_pos >= m_bytes.size())
            return false;
        size_t end = m_bytes.find('\n', m_pos);
        if (end == std::string::npos)
            end = m_bytes.size();
        size_t cut = end;
        // On an empty first line cut is 0 and cut - 1 would wrap round, so the comparison has to
        // come first.
        if (cut > m_pos && m_bytes[cut - 1] == '\r')
            --cut;
        // Converting after the cut is sound because no second byte of a page 950 character equals
        // CR or LF.
        line = Cp950ToUtf8(std::string_view(m_bytes).substr(m_pos, cut - m_pos));
        m_pos = end + 1;
        return true;
    }
    // Counts bytes of the file, not of the converted text, so it can be set against bytes.size()
    // for progress.
    size_t Position() const { return m_pos; }

private:
    const std::string& m_bytes;
    size_t m_pos = 0;
};

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    size_t start = 0;
    // Empty fields are kept: "A\t\t5" gives "A", "" and "5". An empty line gives one empty field,
    // so fields[0] exists for every line.
    for (size_t at = line.find(separator); at != std::string::npos; at = line.find(separator, start)) {
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// A number and a market series take commas when a line holds no tab but a comma after its first
// character.
void DetectSeparator(const std::string& line, char& separator)
{
    // The separator only ever changes from tab to comma. "A,5" switches it; "A\t5,5" does not.
    if (line.find('\t', 1) == std::string::npos && line.find(',', 1) != std::string::npos)
        separator = ',';
}

// The leading decimal number of the text in the C locale; 0 when there is none.
float LeadingNumber(const std::string& text)
{
    // std::from_chars skips no blanks and accepts no plus sign, so both are stepped over here. "
    // +12.5x" reads as 12.5.
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    if (text[at] == '+')
        ++at;
    double value = 0;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
    return result.ec == std::errc() ? static_cast<float>(value) : 0.0f;
}

StkHandle FindLabel(const std::string& label)
{
    // The length is counted in UTF-8 bytes: a label of 13 is refused without a lookup.
    if (label.size() > CSelfDataImport::kMaxLabelChars)
        return nullptr;
    const CStkData* store = GetStkData();
    return store != nullptr ? store->FindStkById(label) : nullptr;
}

}  // namespace

std::string CSelfDataImport::Preview() const
{
    std::string bytes;
    if (!ReadWholeFile(m_strPath, bytes, kMaxFileBytes))
        return {};
    CTextLines lines(bytes);
    std::string preview, line;
    for (int n = 0; n < kPreviewLines && lines.Next(line); ++n) preview += line + "\r\n";
    return preview;
}

int CSelfDataImport::Run(int mode)
{
    // The file is read before the set is touched, which is what lets -1 mean that nothing changed.
    std::string bytes;
    if (!ReadWholeFile(m_strPath, bytes, kMaxFileBytes))
        return -1;
    const int kind = m_set.GetKind();
    // Stored values come in first, so that supplement can see what exists. A per-security series
    // is loaded label by label in its own loop.
    if (kind != CSelfDataDefine::kStkSeries)
        m_set.LoadData(nullptr);
    const int count = kind == CSelfDataDefine::kStkSeries ? ImportStkSeries(bytes, mode)
                      : kind == CSelfDataDefine::kSeries  ? ImportSeries(bytes, mode)
                                                          : ImportEntries(bytes, mode);
    // New entries were pushed at the end, so they are sorted before the save. With nothing taken,
    // no save is made.
    if (count > 0 && kind != CSelfDataDefine::kStkSeries) {
        m_set.SortByStock();
        m_set.SaveData(nullptr);
    }
    return count;
}

// Clear-first empties the values only when the first value is taken: a file without one
// leaves the set as it was, in memory too.
void CSelfDataImport::ClearBeforeFirst(int imported, int mode)
{
    if (mode == kClearFirst && imported == 0)
        m_set.ClearData();
}

int CSelfDataImport::ImportEntries(const std::string& bytes, int mode)
{
    const bool numbers = m_set.GetKind() == CSelfDataDefine::kNumber;
    CTextLines lines(bytes);
    char separator = '\t';
    int imported = 0;
    for (std::string line; lines.Next(line);) {
        // The separator is settled by the lines up to the first value taken and then stays. Text
        // sets keep the tab, since their text may hold commas.
        if (numbers && imported == 0)
            DetectSeparator(line, separator);
        const std::vector<std::string> fields = Split(line, separator);
        const StkHandle stk = fields.size() >= 2 ? FindLabel(fields[0]) : nullptr;
        if (stk == nullptr)
            continue;
        // Must stand before FindEntry: it may empty the set, and an index found earlier would no
        // longer hold.
        ClearBeforeFirst(imported, mode);
        const int i = m_set.FindEntry(*stk);
        if (i >= 0 && mode == kSupplement)
            continue;
        // For i = -1 this is a huge index; it is used only in the branches where i >= 0.
        const auto at = static_cast<size_t>(i);
        if (numbers) {
            const float value = LeadingNumber(fields[1]);
            if (i < 0)
                m_set.m_aNumbers.push_back({stk, value});
            else
                m_set.m_aNumbers[at].value = value;
        } else if (i < 0) {
            m_set.m_aTexts.push_back({stk, fields[1]});
        } else {
            m_set.m_aTexts[at].text = fields[1];
        }
        ++imported;
    }
    return imported;
}

int CSelfDataImport::ImportStkSeries(const std::string& bytes, int mode)
{
    // Rounded up to whole blocks: 1024 bytes make 1 step, 1025 make 2.
    BeginProgress(kImporting, 0, static_cast<int>((bytes.size() + kProgressBlock - 1) / kProgressBlock));
    CTextLines lines(bytes);
    std::string label;
    StkHandle current, pending;  // the label's security; the one whose values are not saved yet
    size_t block = 0;
    int imported = 0;
    for (std::string line; lines.Next(line);) {
        // The window is served once per block reached, not per line. A cancel drops the line just
        // read, but values already taken are still saved and counted.
        if (lines.Position() / kProgressBlock > block) {
            block = lines.Position() / kProgressBlock;
            SetProgressPos(static_cast<int>(block));
            PumpWaitingMessages();
            if (IsProgressCancelled())
                break;
        }
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() < 3 || fields[0].size() > kMaxLabelChars)
            continue;
        if (fields[0] != label) {
            label = fields[0];
            current = FindLabel(label);
            if (current != nullptr) {
                // The set holds one security's series at a time, so the old one is saved before
                // LoadData replaces it. An unknown label leaves pending alone; those values wait
                // for the next known label or the end.
                if (pending != nullptr)
                    m_set.SaveData(pending);
                pending = nullptr;
                m_set.LoadData(current);
            }
        }
        if (current == nullptr)
            continue;
        const time32_t t = ParseDateText(fields[1]);
        if (t < kFirstDay)
            continue;
        if (m_set.SetSeriesValue(t, LeadingNumber(fields[2]), mode != kSupplement, false) >= 0) {
            pending = current;
            ++imported;
        }
    }
    // The last security has no later label to trigger its save.
    if (pending != nullptr)
        m_set.SaveData(pending);
    EndProgress();
    return imported;
}

int CSelfDataImport::ImportSeries(const std::string& bytes, int mode)
{
    CTextLines lines(bytes);
    char separator = '\t';
    int imported = 0;
    for (std::string line; lines.Next(line);) {
        if (imported == 0)
            DetectSeparator(line, separator);
        const std::vector<std::string> fields = Split(line, separator);
        if (fields.size() < 2)
            continue;
        // Keeps the windows responsive; this loop shows no progress and cannot be cancelled.
        PumpWaitingMessages();
        const time32_t t = ParseDateText(fields[0]);
        if (t < kFirstDay)
            continue;
        ClearBeforeFirst(imported, mode);
        if (m_set.SetSeriesValue(t, LeadingNumber(fields[1]), mode != kSupplement, false) >= 0)
            ++imported;
    }
    return imported;
}
