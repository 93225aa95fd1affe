// CSelfDataNewDlg: "新建自定義數據" (dialog 1506): the name, description, kind and indicator link of
// a new self-defined set, which the caller made and keeps. "指標" defines the link on the set in
// the extended-data definition dialog. OK stores the fields into the set once the name is
// usable (CheckName) and a ticked link has a formula. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ComboBox.h"
#include "widgets/OkCancelDlg.h"

class CSelfDataDefine;
class CSelfDataManage;

class CSelfDataNewDlg : public COkCancelDlg {
public:
    static constexpr int kNameBytes = 31;

    CSelfDataNewDlg(CSelfDataDefine& set, CSelfDataManage& sets, CWnd* pParentWnd = nullptr);

    // The kind's short text ("單值數值"...) and its description; empty outside 0..3.
    static const char* KindName(int kind);
    static const char* KindDescription(int kind);
    // What keeps the name from naming a set besides self: the message, empty when none. New
    // names and renames both go through it.
    static std::string CheckName(const std::string& name, const CSelfDataManage& sets,
                                 const CSelfDataDefine* self = nullptr);
    // The extended-data kind a linked set of that kind computes with.
    static int LinkKind(int kind);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnKindChanged();
    void OnLinkClicked();
    void OnIndicator();

private:
    DECLARE_MESSAGE_MAP()

    void ApplyKind();
    void Refuse(const std::string& message);

    CSelfDataDefine& m_set;
    CSelfDataManage& m_sets;
    std::string m_strName;
    std::string m_strDescription;
    int m_nKind = 0;
    int m_bLink = 0;
    CComboBox m_kinds;
};
