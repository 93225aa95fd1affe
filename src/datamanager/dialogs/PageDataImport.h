// CPageDataImport: the data manager's page "匯入": bars of one kind from text files into the
// stored history of the ticked markets and securities, either from one file of many securities
// or from one file per security in a folder (at most 30 securities a run), overwriting, adding
// what is missing or overwriting one period; and "日線生成行情報價", which rebuilds the ticked
// markets' and securities' quotes from their day bars. The reading is the history store's; the
// page picks the source, kind, mode and period and reports the count and every line or file the
// run did not take; a security the store cannot write to stops a folder import before it starts.
// User-interface thread only.
#pragma once

#include <string>
#include <utility>

#include "datamanager/dialogs/DataWorkPage.h"

struct tagHIS_TEXT_REPORT;
class CPageDataImport : public CDataWorkPage {
public:
    static constexpr int kMaxFolderStks = 30;

    explicit CPageDataImport(CStkData* pStore = nullptr);

    BOOL OnInitDialog() override;
    // The source proposed for the kind: the folder of its texts in the home folder, a file in it
    // when one file holds many securities; empty for extended data.
    static std::string DefaultSource(int kind, bool multiStk);
    // The markets ticked at the last run or rebuild, for the rest of the program's run.
    static std::string& RememberedMarkets();

    // 0 overwrite, 1 add what is missing, 2 overwrite the period only.
    int m_nMode = 0;
    std::string m_strSource;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRun() override;
    void OnKindChanged() override;

private:
    DECLARE_MESSAGE_MAP()

    // The kind and format rows the page last proposed a path for (none before it is shown).
    std::pair<int, int> m_shownRows{-1, -1};

    void OnModeClicked();
    void OnChooseSource();
    void OnTextFormat();
    void OnDayToQuotes();
    void EnablePickers();
    int ImportFolder(int kind, time32_t from, time32_t to, tagHIS_TEXT_REPORT& report);
    // The lines and files the run did not take: a message box, or the list dialog for more.
    void ShowRefusals(const tagHIS_TEXT_REPORT& report, int count);
    void StoreRows();
};
