#include "settings/OptionPage.h"

#include <string>

#include "platform/ui/ComboBox.h"

COptionPage::COptionPage(UINT nIDTemplate, std::span<const tagOPTION_FIELD> fields, tagOPTION_CHANGES& changes)
    : CPropertyPage(nIDTemplate), m_changes(changes), m_model(fields)
{
}

BOOL COptionPage::OnInitDialog()
{
    m_model.Load();
    OnLoad();
    FillChoices();
    return CPropertyPage::OnInitDialog();
}

void COptionPage::FillChoices()
{
    for (const tagOPTION_FIELD& field : m_model.Fields()) {
        auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(field.nID));
        if (field.kind != EOptionControl::Choice || pCombo == nullptr)
            continue;
        const std::string items = field.szChoices;
        for (size_t start = 0, end; (end = items.find('\n', start)) != std::string::npos; start = end + 1)
            pCombo->AddString(items.substr(start, end - start).c_str());
    }
}

void COptionPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_model.Fields().size(); ++i)
        ExchangeField(pDX, i);
}

void COptionPage::ExchangeField(CDataExchange* pDX, size_t i)
{
    const tagOPTION_FIELD& field = m_model.Fields()[i];
    if (field.kind == EOptionControl::Real) {
        float value = m_model.GetValue(i);
        DDX_Text(pDX, field.nID, value);
        DDV_MinMaxFloat(pDX, value, field.fLow, field.fHigh);
        m_model.SetValue(i, value);
        return;
    }
    int value = static_cast<int>(m_model.GetValue(i));
    switch (field.kind) {
    case EOptionControl::Check:
    case EOptionControl::CheckOff: DDX_Check(pDX, field.nID, value); break;
    case EOptionControl::Radio: DDX_Radio(pDX, field.nID, value); break;
    case EOptionControl::Choice: DDX_CBIndex(pDX, field.nID, value); break;
    case EOptionControl::Int:
        DDX_Text(pDX, field.nID, value);
        DDV_MinMaxInt(pDX, value, static_cast<int>(field.fLow), static_cast<int>(field.fHigh));
        break;
    case EOptionControl::Real: break;
    }
    m_model.SetValue(i, static_cast<float>(value));
}

BOOL COptionPage::OnApply()
{
    tagOPTION_CHANGES written;
    m_model.Store(written);
    OnStored(written);
    m_changes.Add(written);
    return TRUE;
}
