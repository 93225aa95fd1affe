/*
 * Keeps the registered contracts in three forms that change together: the array, the totals keyed
 * by security pointer, and the sorted series. Contracts enter through AddStk or all at once
 * through ResolveContracts; quote batches then only refresh totals that already have an entry. The
 * loaders parse into locals and replace a member only when the file proved usable. One mutex
 * guards the totals and another the rates pointer; the other members have no lock and belong to
 * the user-interface thread.
 */
#include "options/OptionsData.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "foundation/DebugOutput.h"
#include "foundation/ProgramObject.h"
#include "foundation/SetAsideFile.h"
#include "foundation/TimeHelpers.h"
#include "foundation/WholeFile.h"
#include "options/OptionMessages.h"
#include "options/OptionPrevVolumes.h"
#include "platform/base/File.h"
#include "platform/sys/MessageApi.h"

namespace {

constexpr std::size_t kLoggedProblems = 10;
constexpr const char* kRatesLost = "選擇權利率與結算日設定";
constexpr const char* kPrevVolumesLost = "選擇權前一日成交量";

int CurrentYear()
{
    // The date is a yyyymmdd number, so 20240619 / 10000 leaves 2024.
    return TimeToDateInt(Time32Now(), 1) / 10000;
}

void Log(const std::string& file, const std::string& text)
{
    OutputDebugLine(file + ": " + text);
}

// The first problems of a load on one line.
std::string JoinProblems(const std::vector<std::string>& problems)
{
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < kLoggedProblems; ++i) text += (i ? "; " : "") + problems[i];
    // Twelve problems give the first ten, then "; and 2 more".
    if (problems.size() > kLoggedProblems) text += "; and " + std::to_string(problems.size() - kLoggedProblems) + " more";
    return text;
}

}  // namespace

// The rates start as an empty list instead of a null pointer, so FindRatesOf can search them
// before any load.
COptionsData::COptionsData() : m_pRates(std::make_shared<OptionProductRates>())
{
    SetOptionListLink(this);
    CProgramObject<COptionsData>::Install(this);
}

COptionsData::~COptionsData()
{
    CProgramObject<COptionsData>::Remove(this);
    // The link is cleared only while it still names this object; one set to another object since
    // then stays.
    if (GetOptionListLink() == this) SetOptionListLink(nullptr);
}

void COptionsData::AddStk(const StkHandle& stk)
{
    // A repeated contract stops here, before its totals or its series are touched.
    if (!stk || FindStkInArray(m_contracts, stk) >= 0) return;
    AddStkToArray(m_contracts, stk, false);
    {
        // The lock covers the totals alone and is released before filing, which works on the
        // unlocked series.
        std::lock_guard<std::mutex> guard(m_csTotals);
        m_totals.try_emplace(stk.get());
    }
    FileInSeries(stk);
}

void COptionsData::RemoveStk(const StkHandle& stk)
{
    // A contract that was not registered has no totals and no series place to drop.
    if (RemoveStkFromArray(m_contracts, stk) < 0) return;
    {
        std::lock_guard<std::mutex> guard(m_csTotals);
        m_totals.erase(stk.get());
    }
    DropFromSeries(stk.get());
}

// Finds the contract's series by its parsed code, or creates it in its sorted place. The current
// year goes to the parser because the code itself carries only a year digit.
void COptionsData::FileInSeries(const StkHandle& stk)
{
    tagOPTION_CODE code;
    if (!ParseOptionCode(stk->GetCode(), CurrentYear(), code)) {
        // The insert reports true only for a code not seen before, so ResolveContracts can file
        // everything again without repeating the log line.
        if (m_unfiledCodes.insert(stk->GetCode()).second)
            Log(stk->GetStkLabel(), "an option code of no series (product, strike, month letter, year digit)");
        return;
    }
    auto at = std::find_if(m_series.begin(), m_series.end(), [&](const COptionSeries& s) { return s.Holds(code); });
    if (at == m_series.end()) {
        COptionSeries series(code.strProduct, code.nMonth, code.bAdjusted);
        // Inserting at the upper bound keeps m_series sorted, which GetSeries promises its
        // callers.
        at = m_series.insert(std::upper_bound(m_series.begin(), m_series.end(), series), std::move(series));
    }
    at->Add(code, stk);
}

void COptionsData::DropFromSeries(const CStk* stk)
{
    for (auto it = m_series.begin(); it != m_series.end(); ++it) {
        // A contract is filed in one series at most, so the first series that gives it up ends the
        // search; the iterator is not used again after the erase.
        if (!it->Remove(stk)) continue;
        if (it->IsEmpty()) m_series.erase(it);
        return;
    }
}

// Builds the new contract array and totals aside and swaps them in, then files the series from
// scratch. The order matters: the series are filled from m_contracts, which must already hold the
// new array.
void COptionsData::ResolveContracts()
{
    const CStkData* store = GetStkData();
    if (store == nullptr) return;
    StkArray contracts;
    for (const StkHandle& stk : store->GetAllStks())
        if (stk && stk->GetKind() == STK_KIND_OPTION) AddStkToArray(contracts, stk, false);
    {
        std::lock_guard<std::mutex> guard(m_csTotals);
        std::map<const CStk*, tagOPTION_TOTALS> totals;
        for (const StkHandle& stk : contracts) {
            const auto kept = m_totals.find(stk.get());
            // A contract already known carries its totals over and a new one starts at zero; those
            // of contracts gone from the store are lost with the old map at the swap.
            totals[stk.get()] = kept == m_totals.end() ? tagOPTION_TOTALS() : kept->second;
        }
        m_totals.swap(totals);
    }
    m_contracts.swap(contracts);
    m_series.clear();
    for (const StkHandle& stk : m_contracts) FileInSeries(stk);
}

void COptionsData::ClearTotals()
{
    std::lock_guard<std::mutex> guard(m_csTotals);
    // The entries are zeroed and not erased, because an entry is what marks a contract as
    // registered for UpdateTotals and GetTotals.
    for (auto& [stk, totals] : m_totals) totals = {};
}

void COptionsData::UpdateTotals(const StkArray& changed)
{
    std::lock_guard<std::mutex> guard(m_csTotals);
    for (const StkHandle& stk : changed) {
        // A batch may hold securities of other kinds or empty handles; both are passed over.
        const auto found = stk ? m_totals.find(stk.get()) : m_totals.end();
        if (found == m_totals.end()) continue;
        const tagSTK_REPORT report = stk->CopyReport();
        // The quote's figures replace the stored ones and are not added to them, so taking the
        // same report twice changes nothing.
        found->second = {report.fVolume, report.fAmount};  // futures-like: word 10 is the open interest
    }
}

std::optional<tagOPTION_TOTALS> COptionsData::GetTotals(const StkHandle& stk) const
{
    std::lock_guard<std::mutex> guard(m_csTotals);
    const auto found = m_totals.find(stk.get());
    if (found == m_totals.end()) return std::nullopt;
    return found->second;
}

tagOPTION_SERIES_SUMS COptionsData::SumSeries(const COptionSeries& series) const
{
    tagOPTION_SERIES_SUMS sums;
    // One lock spans the whole sum, so no quote batch can fall between the calls and the puts and
    // skew the ratios.
    std::lock_guard<std::mutex> guard(m_csTotals);
    auto add = [&](const StkHandle& stk, double& volume, double& openInterest) {
        const auto found = stk ? m_totals.find(stk.get()) : m_totals.end();
        if (found == m_totals.end()) return;
        volume += found->second.dVolume;
        openInterest += found->second.dOpenInterest;
    };
    for (const tagOPTION_STRIKE& strike : series.GetStrikes()) {
        add(strike.call, sums.dCallVolume, sums.dCallOpenInterest);
        add(strike.put, sums.dPutVolume, sums.dPutOpenInterest);
    }
    return sums;
}

// The result points into m_series, so it must not be kept across a call that adds, drops or
// rebuilds series.
const COptionSeries* COptionsData::FindSeries(const std::string& product, int month, bool adjusted) const
{
    for (const COptionSeries& series : m_series)
        if (series.GetProduct() == product && series.GetMonth() == month && series.IsAdjusted() == adjusted) return &series;
    return nullptr;
}

bool COptionsData::ReadRatesFile(const std::string& path, COptionRatesFile& file)
{
    if (!CFile::Exists(path)) return false;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        Log(path, "cannot be read; the settings read before stay");
        return false;
    }
    if (!file.Parse(bytes)) {
        Log(path, file.GetError() + "; the settings read before stay");
        // Only a file the parser calls damaged is set aside; after another parse error it stays
        // where it is.
        if (file.IsDamaged()) SetAsideDamagedFile(path, kRatesLost);
        return false;
    }
    return true;
}

bool COptionsData::LoadOptionRates(const std::string& path)
{
    COptionRatesFile file;
    if (!ReadRatesFile(path, file)) return false;
    if (!file.GetDropped().empty()) Log(path, "left out: " + JoinProblems(file.GetDropped()));
    if (file.GetProducts().empty()) {
        Log(path, "names no product; the settings read before stay");
        return false;
    }
    {
        // A fresh list replaces the pointer and the old list is never altered, so a thread still
        // holding it from GetProductRates reads on undisturbed.
        std::lock_guard<std::mutex> guard(m_csRates);
        m_pRates = std::make_shared<const OptionProductRates>(file.GetProducts());
    }
    // The loop runs over a copy because a board may add or remove windows while it handles the
    // message, which would invalidate iterators into m_boards. The rates lock is released by now:
    // SendMessage waits for the handler, and a handler asking for the rates would otherwise block
    // on the mutex.
    for (HWND board : std::vector<HWND>(m_boards)) SendMessage(board, WM_OPTION_RATES_LOADED, 0, 0);
    return true;
}

bool COptionsData::LoadOptionListSettings(const std::string& path)
{
    COptionRatesFile file;
    if (!ReadRatesFile(path, file)) return false;
    if (!file.GetBoardDropped().empty()) Log(path, "left out of the board: " + JoinProblems(file.GetBoardDropped()));
    if (file.GetBoardProducts().empty()) {
        Log(path, "lists no board product; the list read before stays");
        return false;
    }
    m_board = file.GetBoardProducts();
    return true;
}

bool COptionsData::LoadOptionPrevVolume(const std::string& path)
{
    if (!CFile::Exists(path)) return false;
    std::string bytes;
    std::map<std::string, double> volumes;
    std::vector<int> badLines;
    if (!ReadWholeFile(path, bytes)) {
        Log(path, "cannot be read; the volumes read before stay");
        return false;
    }
    // Every line the driver writes ends: a file without a usable line, or whose last line has
    // no end, is damaged.
    if (!ReadPrevVolumes(bytes, volumes, badLines) || bytes.back() != '\n') {
        Log(path, "damaged; the volumes read before stay");
        SetAsideDamagedFile(path, kPrevVolumesLost);
        return false;
    }
    // Single bad lines do not fail the load; their numbers are logged and the other volumes are
    // used.
    if (!badLines.empty()) {
        std::vector<std::string> lines;
        for (int line : badLines) lines.push_back(std::to_string(line));
        Log(path, "lines skipped: " + JoinProblems(lines));
    }
    // The whole map is exchanged, so a code absent from the new file reads as 0 even if the former
    // file had it.
    m_prevVolumes.swap(volumes);
    return true;
}

std::shared_ptr<const OptionProductRates> COptionsData::GetProductRates() const
{
    std::lock_guard<std::mutex> guard(m_csRates);
    return m_pRates;
}

// Looks first for the product named by the security's own option code, and only without one for a
// product whose underlying is the security's label. The local shared pointer keeps the list alive
// during the search even if a load replaces it; rates is written only on success.
bool COptionsData::FindRatesOf(const CStk& stk, tagOPTION_PRODUCT_RATES& rates) const
{
    const std::shared_ptr<const OptionProductRates> all = GetProductRates();
    tagOPTION_CODE code;
    const bool option = ParseOptionCode(stk.GetCode(), CurrentYear(), code);
    const std::string label = stk.GetStkLabel();
    const auto own = std::find_if(all->begin(), all->end(), [&](const auto& r) { return option && r.strProduct == code.strProduct; });
    const auto found = own != all->end() ? own : std::find_if(all->begin(), all->end(), [&](const auto& r) {
        // An empty underlying is ruled out first, or it would match a security whose label is
        // empty.
        return !r.strUnderlying.empty() && r.strUnderlying == label;
    });
    if (found == all->end()) return false;
    rates = *found;
    return true;
}

double COptionsData::GetPrevVolume(const std::string& code) const
{
    const auto found = m_prevVolumes.find(code);
    return found == m_prevVolumes.end() ? 0 : found->second;
}

void COptionsData::AddBoardWindow(HWND wnd)
{
    // A window is listed once, so that each load sends it a single message.
    if (wnd && std::find(m_boards.begin(), m_boards.end(), wnd) == m_boards.end()) m_boards.push_back(wnd);
}

void COptionsData::RemoveBoardWindow(HWND wnd)
{
    std::erase(m_boards, wnd);
}
