// CExtDataDefineDlg: "擴展數據內容" (dialog 445), the formula page on which one extended-data item
// is defined: its name, formula with parameter values, output line and period, the ranking or
// statistics method, what a security without a value gives and the range of blocks. The
// extended mode serves the fixed items (and per-security self-defined sets), the horizontal
// mode the statistics items. The caller sets the mode, loads the item (Exchange), runs it
// modally and stores on IDOK. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"
#include "settings/pickers/SeleFormulaDlg.h"

class CExtDataDefine;
class CStkBlock;

class CExtDataDefineDlg : public CSeleFormulaDlg {
public:
    static constexpr int kIndicatorKinds = 64;

    explicit CExtDataDefineDlg(CWnd* pParent = nullptr);

    void SetExtendedMode(bool extended) { m_bExtended = extended; }
    void SetRemoveLink(bool show) { m_bRemoveLink = show; }
    // Load (store false) before DoModal; store after IDOK.
    void Exchange(CExtDataDefine& item, bool store);
    // The block "橫向分佈圖" shows: the range's first, else the first market's first block
    // holding securities; null without one.
    CStkBlock* DistributionBlock() const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { EndDialog(IDCANCEL); }
    BOOL PreTranslateMessage(MSG* pMsg) override { return CDialog::PreTranslateMessage(pMsg); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnFormulaChosen(WPARAM wParam, LPARAM lParam);
    void OnRanking();
    void OnNoDataMode(UINT id);
    void OnLineChanged();
    void OnSetRange();
    void OnDistribution();
    void OnRemoveLink();

private:
    DECLARE_MESSAGE_MAP()

    void FillMethods();
    void ShowOwnControls();
    void ShowBlockNames();
    void UpdateOkButton();
    void StoreItem(CExtDataDefine& item) const;

    bool m_bExtended = true;
    bool m_bRemoveLink = false;
    CExtDataDefine* m_pItem = nullptr;
    std::string m_strName;
    float m_fDefault = 0;
    int m_bAdjusted = 0;
    int m_bRanking = 0;
    int m_bMinuteUpdate = 0;
    int m_nMethod = 0;
    int m_nNoDataMode = 0;
    int m_bExcludeMax = 0;
    int m_bExcludeMin = 0;
    UINT m_dwExclude = 0;
    bool m_bLinkRemoved = false;
    std::vector<CStkBlock*> m_aBlocks;
    CComboBox m_method;
};
