// CPageDataExport: the data manager's page "匯出": the stored bars (or extended-data records) of
// the ticked markets and securities, all of them or one period, into one exchange file of the
// system's format or as text in the export layout (one file for all securities or one per
// security in a folder). The writing is the history store's; the page picks the target and
// asks before replacing a file. User-interface thread only.
#pragma once

#include <string>
#include <utility>

#include "datamanager/dialogs/DataWorkPage.h"

class CPageDataExport : public CDataWorkPage {
public:
    enum EFormat { kSystemFormat, kTextFormat };

    explicit CPageDataExport(CStkData* pStore = nullptr);

    BOOL OnInitDialog() override;
    // The target proposed: "Quote.<ext>" of the kind for the system's format, the folder of the
    // kind's texts for text (a file in it when one file takes all securities); home folder.
    static std::string DefaultTarget(int kind, int format, bool multiStk);
    // The markets ticked at the last run, for the rest of the program's run.
    static std::string& RememberedMarkets();
    // The written count; -1 when the run stopped before writing (the user was told why).
    int Export(const StkArray& targets);

    // 0 all stored data, 1 the period of the pickers.
    int m_nRange = 1;
    std::string m_strTarget;
    int m_bSplit = 0;
    int m_bAppend = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRun() override;
    void OnKindChanged() override;

private:
    DECLARE_MESSAGE_MAP()

    // The kind and format rows the page last proposed a path for (none before it is shown).
    std::pair<int, int> m_shownRows{-1, -1};

    void OnRangeClicked();
    void OnChooseTarget();
    void OnTextFormat();
    void EnableControls();
    bool IsOneFilePerStk() const;
    // The target folder made, or the file's replacement agreed; false after the message.
    bool PrepareTarget();
    // 1 .. 13 values per extended record; 0 when the user cancelled or gave a bad count.
    int AskExtValues();
    void StoreOptions();
};
