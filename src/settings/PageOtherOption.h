// CPageOtherOption: the "選項" page of the option sheet: the quote lists' switches, the keyboard
// wizard, alerts and start-up, with the driver's automatic start (a registry setting) and the
// outside F10 viewer, a program the user picks. User-interface thread only.
#pragma once

#include <string>

#include "settings/OptionPage.h"

class CPageOtherOption : public COptionPage {
public:
    explicit CPageOtherOption(tagOPTION_CHANGES& changes);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnLoad() override;
    void OnStored(tagOPTION_CHANGES& written) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnBrowseF10();

    int m_bAutoDriver = 0;
    int m_bOtherF10 = 0;
    std::string m_strOtherF10;
};
