// CStkData: the finance records of every security exported to and imported from a text or the
// binary ".CWD" form (older versions too); the ".FIN" form of another program is read too.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/SupplementFields.h"
#include "BaseObject/SupplementRecords.h"
#include "foundation/ExportFile.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/ImportFile.h"
#include "foundation/PlainNumber.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"

namespace {

constexpr const char* kFinanceVersionName = "基本財務補數";
constexpr const char* kFinanceTextHead = "股票代碼";
constexpr int kTextDecimals = 3;
constexpr time32_t kFirstValidTime = 86400;
constexpr size_t kMinTextColumns = 3;
constexpr size_t kWordBytes = sizeof(DWORD);

// How the entries of a binary file are laid out.
struct FinanceForm {
    bool otherProgram = false;  // ".FIN": market code and code fields, 38 words
    size_t keyBytes = kSupplementKeyBytes;
    int words = kFinanceWords;
};

void GiveFinance(CStk& stk, const tagFINANCE_DATA& finance)
{
    stk.SetFinance(finance);  // a security on the shared empty record gets its own here
    stk.CalcVolRatio();
    if (CStkMarketBase* market = stk.GetMarket()) market->SetModified();
}

std::string FinanceTextHead()
{
    std::string head = kFinanceTextHead;
    for (int word = 0; word < kFinanceWords; ++word)
        head += "\t" + LoadResString(kFinanceNameBase + static_cast<unsigned>(word));
    return head + "\r\n";
}

std::string FinanceTextLine(const std::string& label, const tagFINANCE_DATA& finance)
{
    std::string line = label + "\t" + FormatSupplementDate(finance.time);
    for (float value : finance.fValue) line += "\t" + FormatFixedPlain(value, kTextDecimals);
    return line + "\r\n";
}

int WriteFinanceText(CExportFile& file, const StkArray& stks)
{
    file.WriteText(FinanceTextHead());
    int written = 0;
    for (const StkHandle& stk : stks) {
        const tagFINANCE_DATA finance = stk->CopyFinance();
        if (finance.time <= 0) continue;
        file.WriteText(FinanceTextLine(stk->GetStkLabel(), finance));
        ++written;
    }
    return written;
}

int WriteFinanceBinary(CExportFile& file, const StkArray& stks)
{
    file.WriteValue(tagFILE_TYPE{kFileTypeFinanceSupplement.nCode, kFileTypeFinanceSupplement.nVersion});
    file.WriteValue(static_cast<int>(stks.size()));  // the store's securities, as readers expect
    int written = 0;
    for (const StkHandle& stk : stks) {
        tagFINANCE_SUPPLEMENT_ENTRY entry{{}, stk->CopyFinance()};
        if (entry.finance.time <= 0 || !WriteStkKey(entry.szLabel, sizeof entry.szLabel, *stk)) continue;
        file.WriteValue(entry);
        ++written;
    }
    return written;
}

// Words 1 to n - 1 from the columns after the date; n is at most the record's 57 words.
void ImportFinanceText(const CStkData& store, CImportFile& file, int& imported)
{
    std::string line;
    std::vector<std::string> columns;
    while (file.ReadTextLine(line)) {
        SplitString(line, columns, "\t");
        if (columns.size() < kMinTextColumns) continue;
        const StkHandle stk = store.FindStkById(columns[0]);
        const time32_t date = ParseSupplementDate(columns[1]);
        if (!stk || date <= kFirstValidTime) continue;
        tagFINANCE_DATA finance = stk->CopyFinance();
        finance.time = date;
        const size_t n = std::min(columns.size() - 1, static_cast<size_t>(kFinanceWords));
        for (size_t word = 1; word < n; ++word)
            finance.fValue[word - 1] = static_cast<float>(ParsePlainNumber(columns[word + 1]));
        GiveFinance(*stk, finance);
        ++imported;
    }
}

// false when the head names no finance form or a newer version (which the user is told).
bool ReadFinanceHead(CImportFile& file, FinanceForm& form)
{
    tagFILE_TYPE head{};
    if (!file.ReadValue(head)) return false;
    if (static_cast<DWORD>(head.nCode) == kFinFileCode) {
        form = FinanceForm{true, 0, kOldFinanceWords};
        return true;
    }
    if (head.nCode != kFileTypeFinanceSupplement.nCode) return false;
    if (head.nVersion > kFileTypeFinanceSupplement.nVersion) {
        ShowFileVersionError(kFinanceVersionName);
        return false;
    }
    form.keyBytes = head.nVersion > kSupplementShortKeyVersion ? kSupplementKeyBytes : kSupplementShortKeyBytes;
    form.words = head.nVersion >= kFinanceWideVersion ? kFinanceWords : kOldFinanceWords;
    return file.Skip(sizeof(int));
}

// The next whole entry's label and words; false at the end or before an incomplete entry.
bool ReadFinanceEntry(CImportFile& file, const FinanceForm& form, std::string& label, DWORD* words)
{
    if (form.otherProgram) {
        tagFIN_ENTRY entry;
        if (!file.ReadValue(entry)) return false;
        label = ReadCp950Field(entry.szMarket, 2) + ReadCp950Field(entry.szCode);
        std::memcpy(words, entry.words, sizeof entry.words);
        return true;
    }
    char key[kSupplementKeyBytes];
    if (file.Left() < form.keyBytes + form.words * kWordBytes) return false;
    file.Read(key, form.keyBytes);
    file.Read(words, form.words * kWordBytes);
    label = ReadCp950Field(key, form.keyBytes);
    return true;
}

void ImportFinanceBinary(const CStkData& store, CImportFile& file, int& imported)
{
    FinanceForm form;
    if (!ReadFinanceHead(file, form)) return;
    std::string label;
    DWORD words[kFinanceWords];
    while (ReadFinanceEntry(file, form, label, words)) {
        const StkHandle stk = store.FindStkById(label);
        if (!stk || stk->IsIndex()) continue;
        tagFINANCE_DATA finance = stk->CopyFinance();
        std::memcpy(&finance, words, form.words * kWordBytes);  // an older form's words first
        GiveFinance(*stk, finance);
        ++imported;
    }
}

}  // namespace

int CStkData::ExportFinanceSupplement(const std::string& path, int text)
{
    return RunExport(path, CExportFile::EOpen::truncate, [&](CExportFile& file) {
        return text ? WriteFinanceText(file, m_stks) : WriteFinanceBinary(file, m_stks);
    });
}

int CStkData::ImportFinanceSupplement(const std::string& path)
{
    return RunImport(path, [&](CImportFile& file, int& imported) {
        if (IsTextSupplementPath(path))
            ImportFinanceText(*this, file, imported);
        else
            ImportFinanceBinary(*this, file, imported);
    });
}
