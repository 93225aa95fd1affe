#include "trading/orderlink/WtBoxTabs.h"

#include <algorithm>
#include <iterator>

#include "foundation/ProgramObject.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/WtBoxTabStrip.h"

namespace {

constexpr const char* kFirstUserBox = "下單匣1";

// The one-key tabs left to right: their labels, kinds and what their orders do.
struct tagONE_KEY_TAB {
    const char* label;
    int kind;
    int bs;
    int openClose;
};

constexpr tagONE_KEY_TAB kOneKeyLayout[CWtBoxTabs::kOneKeyTabs] = {
    {"買開(Ctrl+Insert)", WTBOX_BUY_OPEN, 0, 0},
    {"買平(Ctrl+PageDown)", WTBOX_BUY_CLOSE, 0, 1},
    {"賣開(Ctrl+PageUp)", WTBOX_SELL_OPEN, 1, 0},
    {"賣平(Ctrl+Delete)", WTBOX_SELL_CLOSE, 1, 1},
};

constexpr const char* kOneKeyWords[] = {"買開", "買平", "賣平", "賣開"};

// The place of the kind among the one-key tabs, -1 for another number.
int OneKeyPlace(int kind)
{
    auto found = std::find_if(std::begin(kOneKeyLayout), std::end(kOneKeyLayout),
                              [&](const tagONE_KEY_TAB& tab) { return tab.kind == kind; });
    return found == std::end(kOneKeyLayout) ? -1 : static_cast<int>(found - std::begin(kOneKeyLayout));
}

}  // namespace

CWtBoxTabs::CWtBoxTabs(CWtBoxTabStrip& strip) : m_strip(strip) {}

void CWtBoxTabs::Init(const std::string& companyID, const std::string& clientID)
{
    AddTab(kFirstUserBox);
    for (const tagONE_KEY_TAB& tab : kOneKeyLayout)
        AddTab(tab.label);
    m_strip.SelectTab(0);
    SetAccount(companyID, clientID);
}

void CWtBoxTabs::SetAccount(const std::string& companyID, const std::string& clientID)
{
    m_companyID = companyID;
    m_clientID = clientID;
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    for (const tagONE_KEY_TAB& tab : kOneKeyLayout) {
        CEntryList* list = GetList(GetKindTab(tab.kind));
        if (!list)
            continue;
        // Another account's entries never stay, even when the load fails.
        list->clear();
        if (manager)
            manager->LoadOneKeyOrders(companyID, clientID, tab.bs, tab.openClose, *list);
    }
}

int CWtBoxTabs::AddTab(const std::string& label)
{
    const bool oneKey = std::any_of(std::begin(kOneKeyWords), std::end(kOneKeyWords),
                                    [&](const char* word) { return label.find(word) != std::string::npos; });
    const int at = oneKey ? GetCount() : std::max(GetCount() - kOneKeyTabs, 0);
    m_lists.insert(m_lists.begin() + at, CEntryList());
    return m_strip.InsertTab(at, label);
}

CWtBoxTabs::CEntryList* CWtBoxTabs::GetList(int tab)
{
    return tab >= 0 && tab < GetCount() ? &m_lists[tab] : nullptr;
}

CWtBoxTabs::CEntryList* CWtBoxTabs::GetCurList()
{
    return GetList(m_strip.GetSelectedTab());
}

int CWtBoxTabs::GetCurCount() const
{
    const int tab = m_strip.GetSelectedTab();
    return tab >= 0 && tab < GetCount() ? static_cast<int>(m_lists[tab].size()) : 0;
}

bool CWtBoxTabs::IsUserTab(int tab) const
{
    return tab >= 0 && tab < GetCount() - kOneKeyTabs;
}

bool CWtBoxTabs::IsCurUserTab() const
{
    return IsUserTab(m_strip.GetSelectedTab());
}

int CWtBoxTabs::GetKindTab(int kind) const
{
    const int place = OneKeyPlace(kind);
    return place < 0 || GetCount() < kOneKeyTabs ? -1 : GetCount() - kOneKeyTabs + place;
}

int CWtBoxTabs::GetCurKind() const
{
    const int tab = m_strip.GetSelectedTab();
    const int place = tab - (GetCount() - kOneKeyTabs);
    return IsUserTab(tab) || place < 0 || place >= kOneKeyTabs ? -1 : kOneKeyLayout[place].kind;
}

bool CWtBoxTabs::GetKindSide(int kind, int& bs, int& openClose)
{
    const int place = OneKeyPlace(kind);
    if (place < 0)
        return false;
    bs = kOneKeyLayout[place].bs;
    openClose = kOneKeyLayout[place].openClose;
    return true;
}

bool CWtBoxTabs::AddToCurTab(const CWtInfo& entry)
{
    CEntryList* list = GetCurList();
    if (!list)
        return false;
    list->push_back(entry);
    return true;
}

void CWtBoxTabs::DeleteItem(int tab, int n)
{
    CEntryList* list = GetList(tab);
    if (list && n >= 0 && n < static_cast<int>(list->size()))
        list->erase(list->begin() + n);
}

void CWtBoxTabs::DeleteCurItem(int n)
{
    DeleteItem(m_strip.GetSelectedTab(), n);
}

void CWtBoxTabs::ClearCurTab()
{
    if (CEntryList* list = GetCurList())
        ClearList(*list);
}

void CWtBoxTabs::ClearList(CEntryList& list)
{
    list.clear();
}
