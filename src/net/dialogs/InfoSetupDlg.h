// CInfoSetupDlg: the modal information-mine settings "訊息地雷設定": which markers the charts
// draw (the marker option's bits 0 to 5), which kinds they mark (the kind filter's bits 0 and
// 1) and the information folder, which must exist. OK writes all three to the options; the
// folder lasts until the program ends. User-interface thread only.
#pragma once

#include <array>
#include <string>

#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CInfoSetupDlg : public CDialog {
public:
    static constexpr int kShowBits = 6;
    static constexpr int kKindBits = 2;

    explicit CInfoSetupDlg(CWnd* pParent = nullptr);

    const std::string& GetFolder() const { return m_strFolder; }

    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowse();

private:
    DECLARE_MESSAGE_MAP()

    // The folder the edit holds is one the stores can use; else it is shown why.
    bool CheckFolder(const std::string& folder) const;

    std::array<int, kShowBits> m_show{};
    std::array<int, kKindBits> m_kinds{};
    std::string m_strFolder;
    CMyButton m_btnOk;
};
