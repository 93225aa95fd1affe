#include "formulas/FormulaPort.h"

#include <memory>

#include "formulas/FncFileReader.h"
#include "formulas/FormulaCodeCheck.h"
#include "formulas/FormulaTree.h"
#include "foundation/FileTypes.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"

namespace {

constexpr const char* kLaterFncRefused = "不能讀取RARU4.01以上輸出的公式檔案";
constexpr const char* kReadError = "讀檔案錯誤";
constexpr const char* kCodeOnlyNotExported = "完全加密公式，不能匯出";
// Older binary files are small; a larger one is not such a file.
constexpr ULONGLONG kMaxFncFileSize = 64u << 20;

bool ReadWholeFile(CFile& file, std::vector<BYTE>& data)
{
    const ULONGLONG length = file.GetLength();
    if (length > kMaxFncFileSize)
        return false;
    data.resize(static_cast<size_t>(length));
    file.SeekToBegin();
    return data.empty() || file.Read(data.data(), static_cast<UINT>(data.size())) == data.size();
}

int ImportFncFile(CFormulaTree& tree, std::vector<BYTE> data)
{
    CFncFileReader reader(std::move(data));
    std::vector<int> offsets;
    if (!reader.ReadHead(offsets)) {
        AfxMessageBox(kReadError);
        return 0;
    }
    for (int offset : offsets) {
        std::unique_ptr<CFormula> f;
        const auto result = reader.ReadRecord(offset, f);
        if (result == CFncFileReader::Result::Damaged) {
            AfxMessageBox(kReadError);
            return 0;
        }
        if (result == CFncFileReader::Result::Skipped)
            continue;
        if (!CFormulaCodeCheck::Verify(*f))
            CFormulaCodeCheck::DropCode(*f);
        const int kind = f->m_nType;
        if (tree.AddFormula(f.get(), kind, FALSE) == f.get())
            f.release();
    }
    return 1;
}

// Undoes the export's changes to a formula when it goes out of scope.
class CExportChanges {
public:
    CExportChanges(CFormula& f, bool fullEncrypt) : m_f(f), m_tag1(f.m_dwTag1), m_source(f.m_strSource)
    {
        f.m_dwTag1 = 0;
        if (fullEncrypt)
            f.m_strSource.clear();
    }
    ~CExportChanges()
    {
        m_f.m_dwTag1 = m_tag1;
        m_f.m_strSource = std::move(m_source);
    }
    CExportChanges(const CExportChanges&) = delete;
    CExportChanges& operator=(const CExportChanges&) = delete;

private:
    CFormula& m_f;
    int m_tag1;
    std::string m_source;
};

}  // namespace

int ImportFormulaFile(CFormulaTree& tree, const std::string& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return 0;
    DWORD head[2] = {0, 0};
    const UINT got = file.Read(head, sizeof(head));
    const bool fnc = got == sizeof(head) && head[0] == static_cast<DWORD>(kFncHeaderSize)
        && (head[1] == kFncSignature || head[1] == kFncLaterSignature);
    if (!fnc) {
        file.Abort();
        return tree.LoadFile(path, TRUE, FALSE);
    }
    if (head[1] == kFncLaterSignature) {
        file.Abort();
        AfxMessageBox(kLaterFncRefused);
        return 0;
    }
    std::vector<BYTE> data;
    bool whole = false;
    try {
        whole = ReadWholeFile(file, data);
    } catch (const CFileException&) {
        whole = false;
    }
    file.Abort();
    if (!whole) {
        AfxMessageBox(kReadError);
        return 0;
    }
    return ImportFncFile(tree, std::move(data));
}

bool IsFormulaFileContent(const std::string& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    DWORD head[2] = {0, 0};
    UINT got = 0;
    try {
        got = file.Read(head, sizeof(head));
    } catch (const CFileException&) {
        got = 0;
    }
    file.Abort();
    if (got != sizeof(head))
        return false;
    const auto type = static_cast<int>(head[0]);
    return (head[0] == static_cast<DWORD>(kFncHeaderSize) && (head[1] == kFncSignature || head[1] == kFncLaterSignature))
        || type == kFileTypeFormulaLibrary.nCode || type == kFileTypeFormulaExport.nCode;
}

int ExportFormulas(const std::string& path, const std::vector<CFormula*>& formulas, BOOL fullEncrypt)
{
    std::vector<CFormula*> chosen;
    for (CFormula* f : formulas) {
        if (f == nullptr)
            continue;
        if (f->m_strSource.empty()) {
            AfxMessageBox(kCodeOnlyNotExported);
            continue;
        }
        if (f->m_bPersistent)
            chosen.push_back(f);
    }
    CUserDataFile::Options options;
    options.writeVersion = kFormulaFileVersion;
    CUserDataFile file(path, kFileTypeFormulaExport, options);
    std::vector<std::unique_ptr<CExportChanges>> changes;
    for (CFormula* f : chosen)
        changes.push_back(std::make_unique<CExportChanges>(*f, fullEncrypt != 0));
    const std::vector<const CFormula*> entries(chosen.begin(), chosen.end());
    const bool saved = file.Save([&](CArchive& ar) { CFormulaTree::WriteEntries(ar, std::string(), 0, entries); });
    return saved ? static_cast<int>(chosen.size()) : 0;
}
