// CPageDataClean: the data manager's page "清理": for the ticked markets and securities it
// removes faulty or unwanted stored bars (or extended-data records) of one kind by the ticked
// rules, recomputes implausible amounts, removes a kind's whole history, or rebuilds the ticked
// markets' data files. The work is the history store's; the page gathers the rule mask and
// reports the count. User-interface thread only.
#pragma once

#include <array>

#include "datamanager/dialogs/DataWorkPage.h"

class CPageDataClean : public CDataWorkPage {
public:
    // The options, in the order of their controls (1791 ..).
    enum EOption {
        kBadTime, kDisorder, kRepeats, kNegVolume, kNoPrice, kHighLow, kAbovePrice, kSpan, kAmount, kZeroVolume,
        kRemoveAll, kRebuild, kOptionCount
    };

    explicit CPageDataClean(CStkData* pStore = nullptr);

    BOOL OnInitDialog() override;
    // The rebuild of every ticked market's data file of the kind (security rows passed over);
    // the number of markets.
    int RebuildFiles(int kind);
    // Whether the option applies to the kind (extended data takes the time rules only).
    static bool IsOffered(int option, int kind);

    std::array<int, kOptionCount> m_nOptions{};
    float m_fPriceLimit = 10000.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRun() override;
    void OnKindChanged() override;

private:
    DECLARE_MESSAGE_MAP()

    void OnOptionClicked(UINT nID);
    void ApplyEnabling();
    // The rule bits of the ticked options that apply to the kind (remove-all and rebuild aside).
    int RuleMask(int kind) const;
    void TellDriverOfClearedMarkets(const StkArray& targets) const;
};
