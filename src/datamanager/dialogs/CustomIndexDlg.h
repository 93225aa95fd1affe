// CCustomIndexDlg: the modal editor of a user custom index ("自定義指數"), a thin layer over
// CCustomIndexModel: code and number spin, name, base date and value, listing delay, weight
// kind, flags, a followed block or hand-picked members with custom weights. OK writes the
// working copy back (and registers a new index); Cancel leaves the index as it was.
// User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "datamanager/dialogs/CustomIndexModel.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "widgets/OkCancelDlg.h"

class CCustomIndexDlg : public COkCancelDlg {
public:
    explicit CCustomIndexDlg(CWnd* pParentWnd = nullptr);

    // Before DoModal: an index to change, or a new one that OK registers with the store.
    void SetIndex(CCustomIndex& index) { m_model.SetIndex(index); }
    void SetNewIndex(std::unique_ptr<CCustomIndex> index) { m_model.SetNewIndex(std::move(index)); }
    CCustomIndexModel& GetModel() { return m_model; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnWeightKind(UINT nID);
    void OnFollowBlock();
    void OnBlockChosen();
    void OnAdd();
    void OnRemove();
    void OnChangeWeight();
    void OnCodeSpin(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    void InitMemberList();
    void FillBlocks();
    void EnableMemberButtons();
    void ShowWeightKind();
    void RecountMembers();
    int SelectedRow() const;

    CCustomIndexModel m_model;
    CListCtrl m_list;
    CComboBox m_blocks;
    CSpinButtonCtrl m_spin;
    CDateTimeCtrl m_baseDate;
    // The controls' values, exchanged with the model's draft.
    std::string m_strCode;
    std::string m_strName;
    float m_fBaseValue = 0;
    int m_nNewListDay = 2;
    int m_nWeightKind = 0;
    int m_nRealtime = 0;
    int m_nExRights = 0;
    int m_nExcludeSuspended = 0;
    int m_nBeforeBase = 0;
    int m_nHalveShadows = 0;
    int m_nFollowBlock = 0;
};
