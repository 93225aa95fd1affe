// CAlertLineDlg: the settings every trend-line alert shares (dialog 1501): the output block, the
// sound file and the sound, pop-up, keep-monitoring and output checks of the alert set's line
// template. OK writes them back and clears every other flag bit. Modal, user-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CAlertCondition;
class CStkBlock;

class CAlertLineDlg : public CDialog {
public:
    explicit CAlertLineDlg(CWnd* pParent = nullptr);

    void LoadSettings(CAlertCondition& settings);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOutputCheck();
    void OnSoundCheck();
    void OnPickSound();

private:
    DECLARE_MESSAGE_MAP()

    CAlertCondition* m_pSettings = nullptr;
    CStkBlock* m_pOutputBlock = nullptr;
    std::string m_strSoundFile;
    int m_bSound = 0;
    int m_bPopUp = 0;
    int m_bRepeat = 0;
    int m_bOutput = 0;
    CComboBox m_outputBox;
    CMyButton m_buttons[3];
};
