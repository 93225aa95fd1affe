#include "settings/OptionSheet.h"

#include "app/GlobalSettings.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RegistryStore.h"
#include "settings/OptionHandOver.h"
#include "settings/SystemOptions.h"

namespace {

constexpr const char* kCaption = "選項";

}  // namespace

COptionSheet::COptionSheet(CWnd* pParentWnd)
    : CPropertySheet(kCaption, pParentWnd), m_pageOption(m_changes), m_pageOther(m_changes), m_pageAxis(m_changes),
      m_pageChart(m_changes), m_pageData(m_changes), m_pageLook(m_changes)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_pageOption);
    AddPage(&m_pageOther);
    AddPage(&m_pageAxis);
    AddPage(&m_pageChart);
    AddPage(&m_pageData);
    AddPage(&m_pageLook);
    AddPage(&m_pageEmail);
}

INT_PTR COptionSheet::DoModal()
{
    m_changes = {};
    const INT_PTR result = CPropertySheet::DoModal();
    if (result == IDOK) {
        ApplySystemOptions();
        SaveOptions();
    }
    return result;
}

void COptionSheet::SaveOptions()
{
    CRegistryStore& store = CRegistryStore::CurrentUser();
    CBCGPRegImpl registry(store);
    CProgramObject<CGlobalSettings>::Get()->SaveOptionValues(registry);
    store.Flush();
    SaveSystemOptions();
}
