// CDataWorkPage: what the data manager's work pages (clean, import, export) share: the list of
// data kinds, the checklist of the user's own markets and of chosen securities ("加入個股"), the
// date range, the run button whose caption turns into the cancel caption while the page runs,
// the progress bar the history routines step and the status line. A page runs its routine in
// OnRun; a press during a run raises the routines' stop flag. The store outlives the page.
// User-interface thread only.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "BaseObject/StkArray.h"
#include "BaseObject/dialogs/MarketSeleListCtrl.h"
#include "platform/base/Clock.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PropertyPage.h"
#include "res/DataManagerPageRes.h"

class CStkData;

class CDataWorkPage : public CPropertyPage {
public:
    // The period kinds of the kind list's rows: day, five-minute, one-minute, extended data.
    static constexpr int kKindRows = 4;
    static constexpr int kExtDataKind = 20;
    static int KindOfRow(int row);

    CDataWorkPage(UINT nIDTemplate, std::string runCaption, std::string cancelCaption, CStkData* pStore = nullptr,
                  int nTargetsId = IDC_DATA_TARGETS);

    BOOL OnInitDialog() override;
    // The sheet stays open while a run is under way.
    BOOL OnApply() override;
    BOOL OnQueryCancel() override;

    CMarketSeleListCtrl& GetTargetList() { return m_targets; }
    // The ticked securities in row order, each once: a market row gives every security of the
    // market, a security row itself. False (message shown) when no row is ticked.
    bool CollectTargets(StkArray& targets);
    bool IsRunning() const { return m_bRunning; }
    // The chosen row's period kind (day when none is chosen).
    int GetPeriodKind() const;
    void SelectKind(int row);
    int GetKindRow() const;
    // The format list of the import and export pages (none on the clean page).
    int GetFormatRow() const;
    void SelectFormat(int row);
    // Ticks the securities as "加入個股" does after the picker's OK.
    void AddStks(const StkArray& stks);

protected:
    virtual void OnRun() = 0;
    // The kind or the format row changed.
    virtual void OnKindChanged() {}
    // Fills the format list (control IDC_DATA_FORMATS) with the rows.
    void FillFormats(std::initializer_list<const char*> rows);
    // True when the kind or format row differs from shown (then updated); false before the page
    // has shown any (shown first -1), so that the path restored at opening stays.
    bool IsNewChoice(std::pair<int, int>& shown) const;
    // The ticked market rows' codes, each followed by ";".
    std::string TickedMarketCodes();
    // Ticks the market rows whose codes occur in the text ("TW;TO;"); an empty text ticks none.
    void RestoreTickedMarkets(const std::string& codes);
    // The file or folder of that name in the user's home folder.
    static std::string HomePath(const std::string& name);
    // The home folder's folder of the kind's texts: "TXTDAY", "TXTMIN5" or "TXTMIN1".
    static std::string TextFolder(int kind);
    // The folder chooser, or the file chooser (open or save, with the overwrite question) for the
    // filter; path starts the choice and takes it; false when the user cancelled.
    bool ChooseFolder(const char* prompt, std::string& path);
    bool ChooseFile(bool open, const char* ext, const char* filter, std::string& path);
    // "文字格式設定": the import or the export layout.
    void RunTextFormatDlg(bool import);
    CStkData* Store() const;

    // True (message shown) when the end picker's date lies before the start picker's.
    bool IsEndBeforeStart();
    // 00:00:00 of the start date and 23:59:59 of the end date, as trading-day bounds; shifted
    // by the program's time zone when asked (the clean page compares stored wall-clock times).
    void ReadDateRange(bool zoneShift, time32_t& from, time32_t& to);
    // The progress bar becomes the routines', the running text shows and the caption turns to
    // cancel; keepDisabled leaves the button disabled until EndRun.
    void BeginRun(const std::string& runningText, bool keepDisabled);
    // The stop flag cleared, the caption turned back, the result shown; a count above 0 marks the
    // data changed for the sheet's opener.
    void EndRun(const std::string& result, int count);
    void SetStatus(const std::string& text);
    void PublishProgressBar();
    void EnableRun(bool enable);

private:
    DECLARE_MESSAGE_MAP()

    void OnRunClicked();
    void OnAddStksClicked();
    void OnKindItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void ToggleCaption();

    CStkData* m_pStore;
    std::string m_strRunCaption;
    std::string m_strCancelCaption;
    CListCtrl m_kinds;
    CListCtrl m_formats;
    int m_nTargetsId;
    CMarketSeleListCtrl m_targets;
    bool m_bRunning = false;
};
