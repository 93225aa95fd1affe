// "設定" of the order pane: the order settings sheet over the running settings.
#include "foundation/BCGPRegImpl.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RegistryStore.h"
#include "trading/broker/dialogs/TrustOptionSheet.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/TrustData.h"

void CTrustDlg::OnSettings()
{
    CTrustOrderSettings* live = CProgramObject<CTrustOrderSettings>::Get();
    // Without live settings there is nothing to edit, so the command ends before a sheet is built.
    if (live == nullptr)
        return;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    CTrustOptionSheet sheet(CTrustOptionSheet::kCaption, this, 0, *live, registry, m_prices.GetPriceSteps(),
                            m_curAccount);
    // The contracts go in before DoModal, which returns only once the sheet is closed; without
    // trading data the sheet still opens, with no contracts handed to it.
    if (const CTrustData* data = CProgramObject<CTrustData>::Get())
        sheet.GetContractPage().SetContracts(data->GetContracts());
    sheet.DoModal();
}
