// COptionPage: a page of the option sheet over its COptionPageModel. The model loads when the
// page is first shown; the controls exchange its values, a typed number outside its field's
// range is refused with the layer's range message and the page keeps the focus on it; OK stores
// what changed into the sheet's changes. Pages that edit more derive, exchange and store their
// own values after the base's. User-interface thread only.
#pragma once

#include <span>

#include "platform/ui/PropertyPage.h"
#include "settings/OptionPageModel.h"

class COptionPage : public CPropertyPage {
public:
    COptionPage(UINT nIDTemplate, std::span<const tagOPTION_FIELD> fields, tagOPTION_CHANGES& changes);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    const COptionPageModel& GetModel() const { return m_model; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // After the model loaded, before the controls are filled: derived pages take their own values.
    virtual void OnLoad() {}
    // After the model stored; written holds what this page changed, which then joins the
    // sheet's changes. Derived pages store their own values here.
    virtual void OnStored(tagOPTION_CHANGES& written) { (void)written; }

    tagOPTION_CHANGES& m_changes;

private:
    void FillChoices();
    void ExchangeField(CDataExchange* pDX, size_t field);

    COptionPageModel m_model;
};
