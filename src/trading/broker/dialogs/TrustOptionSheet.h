// CTrustOptionSheet: the modal order settings sheet ("委託選項") the order pane's "設定" opens:
// the per-contract order defaults, the general page and the password change.
#pragma once

#include <vector>

#include "platform/ui/PropertySheet.h"
#include "trading/broker/dialogs/TrustSetting.h"
#include "trading/broker/dialogs/TrustSettingPageGen.h"
#include "trading/broker/dialogs/TrustSettingPagePass.h"

class CTrustOptionSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CTrustOptionSheet)

public:
    static constexpr const char* kCaption = "委託選項";

    // nSlot: the order pane's account, whose passwords the password page changes.
    CTrustOptionSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, CTrustOrderSettings& live,
                      CRegInterface& store, std::vector<tagPRICE_STEP> steps, int nSlot);

    CTrustSetting& GetContractPage() { return m_pageContract; }
    CTrustSettingPageGen& GetGeneralPage() { return m_pageGen; }
    CTrustSettingPagePass& GetPasswordPage() { return m_pagePass; }

private:
    CTrustSetting m_pageContract;
    CTrustSettingPageGen m_pageGen;
    CTrustSettingPagePass m_pagePass;
};
