// CRadarOptionDlg: the rules of both radar sets: which of the sixteen events are watched, the
// measure and threshold of each rule, the blocks the market radar monitors, and the start-up and
// pop-up switches; a tab chooses the set. Saving applies the values, when every one is within
// its range, and writes the system options at once; the dialog stays open until "關閉".
// Starting or stopping a set from here is not stored. The tab it opens on is shared by every
// opening and set only by a hit window's command. User-interface thread only.
#pragma once

#include <array>
#include <string>

#include "alerts/RadarKinds.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "settings/OptionRecords.h"

class CRadarArray;

class CRadarOptionDlg : public CDialog {
public:
    explicit CRadarOptionDlg(CWnd* pParent);

    // The tab the next opening shows: 0 market radar, 1 watch-list radar.
    static int& RememberedTab();

    // 0: the edited set into the controls; 1: the controls (range-checked) into the set, then
    // the options saved. FALSE when a value was refused (nothing applied).
    BOOL Exchange(int nDirection);
    CRadarArray* GetEditedSet() const { return m_pSet; }
    // The block list's first item whose name holds the text after the item (-1: from the start).
    int FindBlock(const std::string& text, int nAfter) const;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBlockChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStartStop();
    void OnModeClicked();
    void OnFindChange();
    void OnFindNext();

private:
    DECLARE_MESSAGE_MAP()

    void FillBlocks();
    void ShowTab(int nTab);
    void UpdateEditStates();
    void NameButtons();
    void TakeValues();
    void ApplyValues();
    void ApplyBlocks();
    void SelectBlock(int nItem);

    CRadarArray* m_pSet;
    int m_nTab = 0;
    bool m_bFilling = false;
    std::array<int, kRadarKinds> m_bKinds{};
    int m_nPriceChangeType = 0;
    int m_nBigVolType = 0;
    int m_nBigOrderType = 0;
    int m_bAutoRun = 0;
    int m_bPopup = 0;
    float m_fParams[tagRADAR_OPTIONS::kFloatParams] = {};
    int m_nParams[tagRADAR_OPTIONS::kIntParams] = {};
    CTabCtrl m_tab;
    CListCtrl m_blocks;
    CFont m_noteFont;
};
