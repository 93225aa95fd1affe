// COptionsMMPView: the options board's price pane: above, the product's underlyings (its three
// reference securities and the security it is priced on when that is none of them), each with
// its last price, change and volume and a small chart of its day, the ones that exist sharing the
// width; below, three option lists with their own column sets (the default layouts when made),
// one shown at a time. The option data, the chain values and what
// the finder returns must outlive the pane. User-interface thread only.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "BaseObject/StkArray.h"
#include "options/dialogs/OptionListCtrl.h"
#include "options/dialogs/OptionUnderlyingChart.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"
#include "widgets/ColorStatic.h"

class COptionsMMPView : public CWnd {
    DECLARE_DYNAMIC(COptionsMMPView)

public:
    using UnderlyingFinder = std::function<StkHandle(const std::string& label)>;

    static constexpr int kListCount = 3;
    static constexpr int kUnderlyingCount = 4;  // three references and the fourth instrument
    static constexpr int kFieldsHeight = 20;
    static constexpr int kChartHeight = 110;
    static constexpr UINT kFirstListId = 1801;

    COptionsMMPView();

    BOOL CreatePane(const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetChain(const COptionsData* pOptions, COptionChainCalc* pCalc, UnderlyingFinder find);
    void SetProduct(const std::string& product);
    // Every list shows the product's series of that month; false when it has none.
    bool ShowSeries(int month, bool adjusted);
    const std::string& GetProduct() const { return m_strProduct; }

    // 0 to 2: the reference securities' labels, 3: the fourth instrument's; empty for none.
    std::string GetUnderlyingLabel(int index) const;
    StkArray GetUnderlyings() const;

    COptionListCtrl& GetList(int index) { return m_lists[static_cast<size_t>(index)]; }
    const COptionListCtrl& GetList(int index) const { return m_lists[static_cast<size_t>(index)]; }
    int GetCurrentList() const { return m_nCurrentList; }
    void SetCurrentList(int index);
    // Gives the current list the column set, as the column chooser leaves it.
    void ApplyColumns(const OptionListColumns& columns);
    // The column chooser over the current list's set; applied on OK.
    void EditColumns();

    // The list menu's popup with the current list checked, the calculator's item grey without
    // a contract under the click.
    void PrepareListMenu(CMenu& popup) const;
    // Opens or brings up the option calculator with the contract's inputs (a double click on a
    // cell, the list menu's "期權小算盤").
    void PickContract(const StkHandle& contract);

    // The current list's rows that changed and the underlyings' fields.
    void Refresh();
    std::string GetFieldText(int underlying, int field) const;
    const COptionUnderlyingChart& GetChart(int underlying) const { return m_charts[static_cast<size_t>(underlying)]; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnListChoice(UINT nID);
    void OnListDblClk(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    void OnCalcContract();
    DECLARE_MESSAGE_MAP()

private:
    enum { kNameField, kLastField, kChangeField, kVolumeField, kFieldCount };

    using Slots = std::array<bool, kUnderlyingCount>;

    void Layout();
    // The slots whose label names a security.
    Slots ShownSlots() const;
    void FillFields(int underlying);

    std::array<COptionListCtrl, kListCount> m_lists;
    std::array<std::array<CColorStatic, kFieldCount>, kUnderlyingCount> m_fields;
    std::array<COptionUnderlyingChart, kUnderlyingCount> m_charts;
    int m_nCurrentList = 0;
    const COptionsData* m_pOptions = nullptr;
    UnderlyingFinder m_find;
    std::string m_strProduct;
    std::array<std::string, kUnderlyingCount> m_labels;
    Slots m_shown{};
    StkHandle m_pMenuContract;  // under the click that opened the list menu
};
