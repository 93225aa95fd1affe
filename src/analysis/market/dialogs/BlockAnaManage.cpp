/*
 * Keeps the formula columns of the block comparison in a user data file and prepares them for
 * calculation. Load replaces the columns in memory with those read and falls back on a built-in
 * set when none are left, while Save writes them in the layout ReadList expects. Both go through
 * File, which follows the current folder. CompileAll then turns each column's formula text into an
 * indicator.
 */
#include "analysis/market/dialogs/BlockAnaManage.h"

#include "Wfl/FncRunner.h"
#include "app/AppPaths.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

// Error code 3, for example, shows the string with number 64103.
constexpr UINT kFirstFormulaError = 64100;  // + the compile error code

struct tagDEFAULT_COLUMN {
    const char* name;
    int statistic;
    // 0 in the columns that take no top group; 5 in the one that averages the five best.
    int topCount;
    const char* formula;
};

constexpr tagDEFAULT_COLUMN kDefaults[] = {
    {"平均漲幅", BLKANA_MEAN, 0, "{當日該板塊漲幅算術平均}\r\nDYNAINFO(14)*100"},
    {"前5均漲幅", BLKANA_MEAN, 5, "{當日該板塊漲幅前5名的平均漲幅}\r\nDYNAINFO(14)*100"},
    {"加權均價", BLKANA_FLOAT_WEIGHTED, 0, "{動態行情最新價流通股加權平均}\r\nDYNAINFO(7)"},
    {"均換手", BLKANA_MEAN, 0, "{當日該板塊的平均換手率}\r\nDYNAINFO(8)/capital*100; "},
    {"總流通市值", BLKANA_SUM, 0, "{該板塊的總流通市值，單位為億元}\r\nDYNAINFO(7)*capital*volunit/100000000"},
    {"均本益比(預估)", BLKANA_MEAN, 0,
     "{該板塊的個股的平均本益比(預估)}\r\niif(finance(50)<=0, 0, iif(dynainfo(7)>0, dynainfo(7), dynainfo(3)) / "
     "finance(50))"},
};
// Taken by position, so this index must follow when kDefaults is reordered.
constexpr const tagDEFAULT_COLUMN& kPeColumn = kDefaults[5];

}  // namespace

CBlockAnaManage::CBlockAnaManage() = default;

CBlockAnaManage::~CBlockAnaManage() = default;

// Dropping the file object makes the next File call build one for the new folder. Columns already
// in memory stay until Load.
void CBlockAnaManage::SetFolder(const std::string& userFolder)
{
    m_strFolder = userFolder;
    m_file.reset();
}

// A folder that was set wins over the program's user directory. The result is empty when there is
// neither. No separator is added between folder and file name.
std::string CBlockAnaManage::GetFilePath() const
{
    if (!m_strFolder.empty())
        return m_strFolder + kFileBlockAnalysis;
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths != nullptr ? paths->UserDir + kFileBlockAnalysis : std::string();
}

CUserDataFile& CBlockAnaManage::File()
{
    const std::string path = GetFilePath();
    // The path can change between calls, so the cached object is used only while its path still
    // matches.
    if (m_file == nullptr || m_file->GetPath() != path)
        m_file = std::make_unique<CUserDataFile>(path, kFileTypeBlockAnalysis,
                                                 CUserDataFile::Options{.versionName = kVersionName});
    return *m_file;
}

// Reads into the caller's list and not into the table, so a read that breaks off leaves the
// present columns untouched.
void CBlockAnaManage::ReadList(CArchive& ar, std::vector<std::unique_ptr<CBlockAnaDefine>>& read) const
{
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; ++i) {
        auto define = std::make_unique<CBlockAnaDefine>();
        define->Serialize(ar);
        // The column of that name was renamed; its old formula no longer serves.
        if (define->m_strName == kOldPeName) {
            define->m_strName = kPeColumn.name;
            define->m_strFormula = kPeColumn.formula;
        }
        read.push_back(std::move(define));
    }
}

// A missing file keeps the columns in memory. Any other failure empties the table and returns 0
// without the defaults. A file that loads but holds no columns gets the defaults, like a missing
// file with an empty table.
int CBlockAnaManage::Load()
{
    std::vector<std::unique_ptr<CBlockAnaDefine>> read;
    // The second callback discards whatever was read so far, so no partial list reaches the table.
    const auto result = File().Load([&](CArchive& ar) { ReadList(ar, read); }, [&] { read.clear(); });
    if (result != CUserDataFile::LoadResult::Missing) {
        DeleteAll();
        if (result != CUserDataFile::LoadResult::Loaded)
            return 0;
        for (auto& define : read)
            Add(define.release());
    }
    if (GetSize() == 0)
        BuildDefaults();
    return 1;
}

int CBlockAnaManage::Save()
{
    return File().Save([this](CArchive& ar) {
        // The count comes first, as an int, because ReadList uses it to know how many definitions
        // follow.
        ar << GetSize();
        for (int i = 0; i < GetSize(); ++i)
            GetDefine(i)->Serialize(ar);
    }) ? 1 : 0;
}

void CBlockAnaManage::BuildDefaults()
{
    for (const tagDEFAULT_COLUMN& column : kDefaults) {
        auto* define = new CBlockAnaDefine(column.name, column.statistic);
        define->m_nTopCount = column.topCount;
        define->m_strFormula = column.formula;
        Add(define);
    }
}

// Returns the first match when several columns share a name, and null when there is none.
CBlockAnaDefine* CBlockAnaManage::FindByName(const std::string& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetDefine(i) != nullptr && GetDefine(i)->m_strName == name)
            return GetDefine(i);
    return nullptr;
}

int CBlockAnaManage::CompileAll()
{
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    for (int i = 0; i < GetSize(); ++i) {
        CBlockAnaDefine& define = *GetDefine(i);
        if (define.m_pIndicator == nullptr)
            define.m_pIndicator = std::make_unique<CIndicator>();
        // Copied on each call, so a formula edited since the last compilation takes effect even
        // though the indicator object is reused.
        define.m_pIndicator->m_strSource = define.m_strFormula;
        // A formula that fails is reported and the loop goes on, so the remaining columns are
        // still compiled. The return value is 1 either way and does not tell of errors.
        if (const int error = CompileFormula(*define.m_pIndicator, library); error != 0)
            AfxMessageBox(LoadResString(kFirstFormulaError + static_cast<UINT>(error)));
    }
    return 1;
}
