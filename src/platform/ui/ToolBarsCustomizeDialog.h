// CMFCToolBarsCustomizeDialog: the frame's customisation dialog "定制": which buttons each of
// the frame's customisable toolbars shows and in what order (a locked toolbar is not offered),
// and which commands each pop-up of its menu bar shows, each with a reset to the program's own
// and one for everything. A thin layer over CCustomizeModel: OK saves the model and hands the
// result to the frame's toolbars and menu bar; Cancel changes nothing. Modal; the frame must
// outlive it. User-interface thread.
#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/CustomizeModel.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CFrameWnd;
class CToolBar;

class CMFCToolBarsCustomizeDialog : public CDialog {
    DECLARE_DYNAMIC(CMFCToolBarsCustomizeDialog)

public:
    enum {
        IDC_CUSTOMIZE_TOOLBAR = 1001,
        IDC_CUSTOMIZE_BUTTONS,
        IDC_CUSTOMIZE_UP,
        IDC_CUSTOMIZE_DOWN,
        IDC_CUSTOMIZE_RESET_BAR,
        IDC_CUSTOMIZE_MENU,
        IDC_CUSTOMIZE_COMMANDS,
        IDC_CUSTOMIZE_RESET_MENU,
        IDC_CUSTOMIZE_RESET_ALL,
    };

    explicit CMFCToolBarsCustomizeDialog(CFrameWnd* pWndParentFrame);

    // The frame's toolbars and menus as the dialog found them, with the user's edits so far.
    const CCustomizeModel& GetModel() const { return m_model; }
    // The text a toolbar button is listed with: its tool tip, else its status text.
    static std::string ButtonText(UINT nID);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL BuildWindow(CWnd* pOwner) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnToolBarChange();
    void OnMenuChange();
    void OnButtonChecked(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCommandChecked(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUp();
    void OnDown();
    void OnResetToolBar();
    void OnResetMenu();
    void OnResetAll();
    DECLARE_MESSAGE_MAP()

private:
    void BuildModel();
    void FillButtons(int nSelect);
    void FillCommands();
    void Move(int nBy);
    CToolBar* FindToolBar(UINT nBarID) const;

    CFrameWnd* m_pFrame;
    CCustomizeModel m_model;
    CComboBox m_cbToolBars;
    CComboBox m_cbMenus;
    CListCtrl m_lstButtons;
    CListCtrl m_lstCommands;
    bool m_bFilling = false;  // the lists' own check changes are not the user's
};
