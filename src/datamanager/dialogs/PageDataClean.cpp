/*
 * Turns the ticked options into a rule mask and runs either a clean of stored records or a file
 * rebuild over the ticked rows. IsOffered decides which option fits which kind; the enabling of
 * the boxes and the building of the mask both ask it, so a tick left in a box the kind does not
 * offer cannot reach the run. OnRun reads the controls, asks before a full removal, then branches:
 * a rebuild walks the markets itself, while a clean collects its securities and hands them to the
 * history functions. After a clean that changed something, the quote driver is told market by
 * market.
 */
#include "datamanager/dialogs/PageDataClean.h"

#include <set>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisClean.h"
#include "history/HisRebuild.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "quotedriver/StkDrvData.h"
#include "res/DataManagerPageRes.h"

namespace {

// Control id minus this one is the option's index in EOption, so the ids must run without gaps in
// the enum's order; kSpan, index 7, is the eighth box.
constexpr int kFirstOption = IDC_CLEAN_BAD_TIME;
constexpr int kLastOption = IDC_CLEAN_REBUILD;
constexpr int kDayKind = 8;

// The rule bit of each option (none for remove-all and rebuild, which the run treats apart).
constexpr std::array<int, CPageDataClean::kOptionCount> kRuleBits = {
    HIS_CLEAN_BAD_TIME, HIS_CLEAN_DISORDER, HIS_CLEAN_REPEATS,     HIS_CLEAN_NEG_VOLUME,
    HIS_CLEAN_NO_PRICE, HIS_CLEAN_HIGH_LOW, HIS_CLEAN_ABOVE_PRICE, HIS_CLEAN_SPAN,
    HIS_CLEAN_AMOUNT,   HIS_CLEAN_ZERO_VOLUME, 0,                  0,
};

constexpr const char* kAskRemoveAll = "是否確認移除所選市場或個股的所有數據?";
constexpr const char* kCleaning = "正在清理數據,請稍侯...";

}  // namespace

BEGIN_MESSAGE_MAP(CPageDataClean, CDataWorkPage)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstOption, kLastOption, OnOptionClicked)
END_MESSAGE_MAP()

CPageDataClean::CPageDataClean(CStkData* pStore) : CDataWorkPage(IDD_PAGE_DATA_CLEAN, "執行清理", "取消清理", pStore)
{
    m_nOptions[kSpan] = 1;
}

bool CPageDataClean::IsOffered(int option, int kind)
{
    // Bars take every option, except that the zero-volume rule starts at kDayKind: kind 4 is
    // refused it, kind 8 gets it.
    if (kind != kExtDataKind) return option != kZeroVolume || kind >= kDayKind;
    return option == kBadTime || option == kDisorder || option == kSpan || option == kRebuild;
}

BOOL CPageDataClean::OnInitDialog()
{
    CDataWorkPage::OnInitDialog();
    // The ticks must be in the boxes first, because ApplyEnabling reads the boxes and not
    // m_nOptions.
    UpdateData(FALSE);
    ApplyEnabling();
    return TRUE;
}

void CPageDataClean::DoDataExchange(CDataExchange* pDX)
{
    CDataWorkPage::DoDataExchange(pDX);
    for (int option = 0; option < kOptionCount; ++option)
        DDX_Check(pDX, kFirstOption + option, m_nOptions[static_cast<size_t>(option)]);
    DDX_Text(pDX, IDC_CLEAN_PRICE, m_fPriceLimit);
}

void CPageDataClean::OnOptionClicked(UINT)
{
    ApplyEnabling();
}

void CPageDataClean::OnKindChanged()
{
    ApplyEnabling();
}

void CPageDataClean::ApplyEnabling()
{
    if (!GetSafeHwnd()) return;
    const int kind = GetPeriodKind();
    const bool rebuild = IsDlgButtonChecked(IDC_CLEAN_REBUILD) != 0;
    // The loop stops short of kRebuild, so that box stays usable and can be unticked to release
    // the others.
    for (int option = 0; option < kRebuild; ++option)
        if (CWnd* box = GetDlgItem(kFirstOption + option)) box->EnableWindow(!rebuild && IsOffered(option, kind));
    const auto enableWith = [&](int option, std::initializer_list<int> ids) {
        const bool on = !rebuild && IsOffered(option, kind) && IsDlgButtonChecked(kFirstOption + option) != 0;
        for (int id : ids)
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
    };
    enableWith(kAbovePrice, {IDC_CLEAN_PRICE});
    enableWith(kSpan, {IDC_DATA_FROM, IDC_DATA_TO});
}

int CPageDataClean::RuleMask(int kind) const
{
    int mask = 0;
    // Remove-all and rebuild carry 0 in kRuleBits, so they pass through the loop without setting a
    // bit.
    for (int option = 0; option < kOptionCount; ++option)
        if (m_nOptions[static_cast<size_t>(option)] != 0 && IsOffered(option, kind))
            mask |= kRuleBits[static_cast<size_t>(option)];
    return mask;
}

void CPageDataClean::OnRun()
{
    if (!UpdateData(TRUE) || IsEndBeforeStart()) return;
    const int kind = GetPeriodKind();
    int mask = RuleMask(kind);
    // Rebuild outranks remove-all: with both ticked no removal is asked about or done.
    if (m_nOptions[kRemoveAll] != 0 && IsOffered(kRemoveAll, kind) && m_nOptions[kRebuild] == 0) {
        mask |= HIS_CLEAN_ALL;
        if (AfxMessageBox(kAskRemoveAll, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }
    PublishProgressBar();
    if (m_nOptions[kRebuild] != 0) {
        RebuildFiles(kind);
        return;
    }
    time32_t from = 0;
    time32_t to = 0;
    if ((mask & HIS_CLEAN_SPAN) != 0) ReadDateRange(true, from, to);
    StkArray targets;
    // The early returns all stand before BeginRun, so each run begun here reaches its EndRun.
    if (!CollectTargets(targets)) return;
    BeginRun(kCleaning, true);
    const tagHIS_CLEAN_RESULT result = kind == kExtDataKind ? CleanHisRecords(targets, kind, mask, from, to)
                                                            : CleanHisBars(targets, kind, mask, m_fPriceLimit, from, to);
    std::string text = FormatStdString("共整理 %d 組數據", result.nChanged);
    if (result.nUnwritten > 0) text += FormatStdString(", %d 個股票的數據無法寫回", result.nUnwritten);
    EndRun(text, result.nChanged);
    if (result.nChanged > 0) TellDriverOfClearedMarkets(targets);
}

void CPageDataClean::TellDriverOfClearedMarkets(const StkArray& targets) const
{
    CStkDrvData* driver = CProgramObject<CStkDrvData>::Get();
    std::set<std::string> told;
    for (const StkHandle& stk : targets) {
        const CStkMarket* market = Store() ? Store()->GetMarket(stk->GetMarketIndex()) : nullptr;
        // The insert succeeds only for a code not yet seen, so three securities of one market
        // cause one message.
        if (driver && market && told.insert(market->GetMarketCode()).second) driver->SendMarketCleared(market->GetMarketCode());
    }
}

int CPageDataClean::RebuildFiles(int kind)
{
    EnableRun(false);
    int markets = 0;
    bool isStk = false;
    CMarketSeleListCtrl& list = GetTargetList();
    // Each call sets isStk for the row it returns; it must be looked at before the cast, since a
    // row value points to a security or to a market.
    for (DWORD_PTR row = list.GetFirstChecked(isStk); row != 0; row = list.GetNextChecked(isStk)) {
        if (isStk) continue;
        auto* market = reinterpret_cast<CStkMarket*>(row);
        ++markets;
        SetStatus(FormatStdString("正在重建[%s]數據檔案", market->GetName().c_str()));
        RebuildHisFile(*market, kind);
    }
    SetStatus(markets > 0 ? "數據檔案重建完畢" : "請選擇市場");
    EnableRun(true);
    return markets;
}
