// The model's result and optimisation files, and the staged load that every file shares.
#include <cstring>

#include "BaseObject/Stk.h"
#include "app/AppPaths.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"
#include "platform/ui/FileDialog.h"
#include "screening/ConditionLookups.h"
#include "screening/backtest/BackTestPaths.h"
#include "screening/backtest/OptParamDlg.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestEvlTbl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

// Stores a finished back-test or optimisation in a file and reads it back. Both loads hand
// LoadFile a callback for the part behind the settings; LoadFile fills a tagSTAGED, binds the
// condition, applies its checks and lets TakeOver move the parts into the model. Both writes go
// through WriteFile, which stores the settings and then calls the member that appends the records.
// Reader and writer of a kind must keep the same order: settings, counts, records.
constexpr UINT IDS_RESULT_FILE_NAME = 64986;  // "%s%s_%s等%d個品種.%s"
constexpr int kMaxOptimisationRecords = 999999;
constexpr UINT kTradeGap = 4;  // of records 24 bytes apart, the unused tail
constexpr UINT kReadChunk = 65536;

// Every byte the archive has left.
std::vector<BYTE> ReadRest(CArchive& ar)
{
    // A read shorter than the chunk ends the loop. With exactly 65536 bytes left a second read is
    // made, returns 0 and adds nothing.
    std::vector<BYTE> rest;
    std::vector<BYTE> chunk(kReadChunk);
    for (UINT got = kReadChunk; got == kReadChunk;) {
        got = ar.ReadSome(chunk.data(), kReadChunk);
        rest.insert(rest.end(), chunk.begin(), chunk.begin() + got);
    }
    return rest;
}

// The distance of count records of size bytes that fill the rest exactly, without or with the
// four unused bytes each; a rest of any other length is damage.
size_t RecordStride(const std::vector<BYTE>& rest, int count, size_t size)
{
    if (count < 0) throw CArchiveException(CArchiveException::genericException);
    // The product is formed in 64 bits so that a huge count cannot wrap round to a matching
    // length. With a size of 20 and a count of 3, 60 bytes give 20, 72 give 24 and 61 throw; a
    // count of 0 accepts an empty rest only.
    const auto n = static_cast<unsigned long long>(count);
    if (rest.size() == n * size) return size;
    if (rest.size() == n * (size + kTradeGap)) return size + kTradeGap;
    throw CArchiveException(CArchiveException::endOfFile);
}

int ReadCount(CArchive& ar)
{
    int count = 0;
    ar >> count;
    if (count < 0) throw CArchiveException(CArchiveException::genericException);
    return count;
}

}  // namespace

// Holds all that a load has read until it is accepted. The evaluations are owned here, so a
// refused load frees them on return.
struct CTradeTestModel::tagSTAGED {
    CTradeTestSettings settings;
    std::vector<std::unique_ptr<CTradeTestEvl>> evls;
    std::vector<SYSTRADE_ITEM> trades;
    std::vector<SYSTRADE_EVL_ABS> optimisation;
};

int CTradeTestModel::LoadFile(const std::string& path, const tagFILE_TYPE& type, const char* versionName,
                              void (*readRest)(CArchive&, tagSTAGED&), bool needFormula)
{
    tagSTAGED staged;
    // Starts from the model's present settings, so a value that the file's settings do not set
    // keeps its current state.
    staged.settings = *this;
    CUserDataFile& file = FileFor(path, type, versionName);
    const auto read = [&](CArchive& ar) {
        staged.settings.Load(ar);
        if (readRest != nullptr) readRest(ar, staged);
    };
    if (file.Load(read, [] {}) != CUserDataFile::LoadResult::Loaded) return 0;
    // Binding comes before the checks because the formula test below looks at the pointer that
    // binding fills in.
    staged.settings.Bind(ProgramLookups());
    if (TooManyOptimised(staged.settings)) return 0;
    if (needFormula && staged.settings.m_Condition.m_pFormula == nullptr) return 0;
    TakeOver(staged, type);
    return 1;
}

void CTradeTestModel::TakeOver(tagSTAGED& staged, const tagFILE_TYPE& type)
{
    // Assigns the settings base alone; the evaluations, trades and optimisation records change
    // only in the branches below. An optimisation file therefore leaves the evaluations and trades
    // of the last run in place.
    static_cast<CTradeTestSettings&>(*this) = staged.settings;
    if (type.nCode == kFileTypeTradeTestEvaluate.nCode) {
        DeleteAll();
        // Each evaluation passes from its unique_ptr to the array, which holds plain pointers.
        for (auto& evl : staged.evls)
            Add(evl.release());
        m_aTrades = std::move(staged.trades);
    } else if (type.nCode == kFileTypeTradeTestOptimize.nCode) {
        m_aOptimisationResults = std::move(staged.optimisation);
    }
    // The list of optimised parameters is derived from the settings, so it has to follow the ones
    // just taken over.
    if (m_bOptimise != 0) BuildOptimisedList();
}

int CTradeTestModel::LoadResults(const std::string& path)
{
    // The lambda captures nothing, because LoadFile takes a plain function pointer; its results
    // travel in staged.
    const auto readRest = [](CArchive& ar, tagSTAGED& staged) {
        for (int n = ReadCount(ar); n > 0; --n) {
            staged.evls.push_back(std::make_unique<CTradeTestEvl>());
            staged.evls.back()->Serialize(ar);
        }
        const int count = ReadCount(ar);
        // Takes everything up to the end of the archive, so it must come after the evaluations and
        // the trade count.
        const std::vector<BYTE> rest = ReadRest(ar);
        const size_t stride = RecordStride(rest, count, sizeof(tagTRADE_RECORD));
        // The trades' indices refer to the security list stored in the same file, hence the staged
        // list and not the model's.
        const StkArray& stks = staged.settings.m_aStks;
        for (size_t at = 0; at < rest.size(); at += stride) {
            SYSTRADE_ITEM trade;
            std::memcpy(static_cast<tagTRADE_RECORD*>(&trade), rest.data() + at, sizeof(tagTRADE_RECORD));
            // A trade that points outside the list is left out; the rest of the file still loads.
            if (trade.nSecurityIndex < 0 || trade.nSecurityIndex >= static_cast<int>(stks.size())) continue;
            trade.pStk = stks[trade.nSecurityIndex];
            staged.trades.push_back(std::move(trade));
        }
    };
    return LoadFile(path, kFileTypeTradeTestEvaluate, kResultsName, readRest, true);
}

int CTradeTestModel::LoadOptimisation(const std::string& path)
{
    const auto readRest = [](CArchive& ar, tagSTAGED& staged) {
        const int count = ReadCount(ar);
        const std::vector<BYTE> rest = ReadRest(ar);
        const size_t stride = RecordStride(rest, count, sizeof(tagEVL_ABS_RECORD));
        // A count of 999999 or more is no error: the load goes on with the settings and an empty
        // record list. The length has been checked by then, so a damaged rest still throws.
        if (count >= kMaxOptimisationRecords) return;
        for (size_t at = 0; at < rest.size(); at += stride) {
            SYSTRADE_EVL_ABS record;
            std::memcpy(static_cast<tagEVL_ABS_RECORD*>(&record), rest.data() + at, sizeof(tagEVL_ABS_RECORD));
            staged.optimisation.push_back(std::move(record));
        }
    };
    return LoadFile(path, kFileTypeTradeTestOptimize, kOptimisationName, readRest, true);
}

int CTradeTestModel::WriteFile(const std::string& path, const tagFILE_TYPE& type,
                               void (CTradeTestModel::*writeRest)(CArchive&))
{
    const char* name = type.nCode == kFileTypeTradeTestEvaluate.nCode ? kResultsName : kOptimisationName;
    const auto write = [&](CArchive& ar) {
        // The settings go first because LoadFile reads them before it calls the reader of the
        // rest.
        Store(ar, true);
        (this->*writeRest)(ar);
    };
    return FileFor(path, type, name).Save(write) ? 1 : 0;
}

int CTradeTestModel::WriteResults(const std::string& path)
{
    return WriteFile(path, kFileTypeTradeTestEvaluate, &CTradeTestModel::WriteEvaluationsAndTrades);
}

int CTradeTestModel::WriteOptimisation(const std::string& path)
{
    return WriteFile(path, kFileTypeTradeTestOptimize, &CTradeTestModel::WriteOptimisationRecords);
}

void CTradeTestModel::WriteEvaluationsAndTrades(CArchive& ar)
{
    ar << GetSize();
    for (int i = 0; i < GetSize(); ++i)
        GetEvl(i)->Serialize(ar);
    ar << static_cast<int>(m_aTrades.size());
    // Only the plain record part of a trade is written. Its security pointer means nothing in a
    // file and is found again from nSecurityIndex on loading. Written without gaps, the records
    // match RecordStride's first case.
    for (const SYSTRADE_ITEM& trade : m_aTrades)
        ar.Write(static_cast<const tagTRADE_RECORD*>(&trade), sizeof(tagTRADE_RECORD));
}

void CTradeTestModel::WriteOptimisationRecords(CArchive& ar)
{
    ar << static_cast<int>(m_aOptimisationResults.size());
    for (const SYSTRADE_EVL_ABS& record : m_aOptimisationResults)
        ar.Write(static_cast<const tagEVL_ABS_RECORD*>(&record), sizeof(tagEVL_ABS_RECORD));
}

std::string CTradeTestModel::GetDefaultResultName(const char* ext) const
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    const std::string first = m_aStks.empty() ? std::string() : m_aStks.front()->GetName();
    const std::string name = FormatStdString(LoadResString(IDS_RESULT_FILE_NAME).c_str(), "",
                                             m_Condition.GetShortName().c_str(), first.c_str(),
                                             static_cast<int>(m_aStks.size()), ext);
    // The folder is put in front after the name has been cleaned, so its separators stay as they
    // are. Without the paths object the bare name is returned.
    return (paths != nullptr ? paths->TradeTestDir : std::string()) + FileNameWithUnderscores(name);
}

int CTradeTestModel::AskAndWrite(const char* ext, const char* filter,
                                 int (CTradeTestModel::*write)(const std::string&))
{
    // Tested before the dialog opens, so the user is not asked for a name when there is nothing to
    // save.
    if (m_aStks.empty()) return 0;
    const std::string name = GetDefaultResultName(ext);
    CFileDialog dialog(FALSE, ext, name.c_str(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, filter);
    if (dialog.DoModal() != IDOK) return 0;
    return (this->*write)(dialog.GetPathName());
}

int CTradeTestModel::SaveResults()
{
    return AskAndWrite("TTR", "系統交易評測結果(*.TTR)|*.TTR||", &CTradeTestModel::WriteResults);
}

int CTradeTestModel::SaveOptimisation()
{
    return AskAndWrite("TTO", "系統交易評測參數優化(*.TTO)|*.TTO||", &CTradeTestModel::WriteOptimisation);
}

int CTradeTestModel::ShowParamGuide(CWnd* parent) const
{
    COptParamDlg guide(parent);
    // The guide gets its own table, built from the evaluations at this moment.
    guide.SetTable(BuildParamTable());
    guide.SetListMode(true);
    return static_cast<int>(guide.DoModal());
}

std::unique_ptr<CTradeTestEvlTbl> CTradeTestModel::BuildParamTable() const
{
    auto table = std::make_unique<CTradeTestEvlTbl>(m_Condition.m_pFormula);
    for (int i = 0; i < GetSize(); ++i) {
        const CTradeTestEvl* evl = GetEvl(i);
        SYSTRADE_EVL_ABS record;
        evl->GetSummary(record);
        // Empty for the combined evaluation, which PrepareRun creates without a security.
        record.pStk = evl->m_pStk;
        // One run has one set of parameters, so all records of the table carry the same values.
        std::copy(std::begin(m_fRunParams), std::end(m_fRunParams), record.fParams);
        table->m_aRecords.push_back(std::move(record));
    }
    return table;
}
