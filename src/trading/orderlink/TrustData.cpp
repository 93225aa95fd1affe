/*
 * Keeps a vector of contracts sorted by quote label beside a hash map from broker code to quote
 * label; AddContract updates both. Server rows enter through OnVarieties, get their fallback
 * figure and quote label in ReadVariety, and are then handed to the CTCManager store, from which
 * LoadVarieties fills the same two containers. Searches by quote label are binary and depend on
 * the sorting, while exchange lookups scan the vector. Calls that name a slot go through
 * GetAccount, which checks the range, and on to that CTrustAccount.
 */
#include "trading/orderlink/TrustData.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstdlib>

#include "BaseObject/StkData.h"
#include "app/AppPaths.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "platform/base/Clock.h"
#include "platform/base/PathMap.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/TCManager.h"

namespace {

bool IsDigit(char c)
{
    // The cast matters because std::isdigit is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The letters that begin a contract code: everything before its first digit.
std::string LetterPrefix(const std::string& label)
{
    // "cu2405" gives "cu". A code without digits comes back whole, and one that begins with a
    // digit gives an empty text.
    return label.substr(0, static_cast<std::size_t>(
                               std::find_if(label.begin(), label.end(), IsDigit) - label.begin()));
}

// A figure under the smallest normal float counts as none (zero, negative or missing).
double WithFallbackTouji(double touji, const std::string& label)
{
    // The given figure comes first, then the one in leve.xml, then kDefaultTouji. A figure of 0
    // with 12 in the file gives 12, and without an entry 10, so the result is never under FLT_MIN
    // and can be divided by.
    if (touji >= FLT_MIN)
        return touji;
    const double leve = static_cast<float>(CTrustData::ReadLeveValue(label));
    return leve >= FLT_MIN ? leve : CTrustData::kDefaultTouji;
}

std::string DataFolder()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    // The file name is appended directly to this text, so DataDir has to end with a separator, as
    // the fallback does.
    return paths != nullptr && !paths->DataDir.empty() ? paths->DataDir : GetAppDir() + "\\DATA\\";
}

}  // namespace

CTrustData::CTrustData() : m_months(LastYearMonths(static_cast<std::time_t>(Time32Now())))
{
    // Each account is told its own slot number, which is also its index in the array.
    for (int slot = 0; slot < kAccountCount; ++slot)
        m_accounts[static_cast<std::size_t>(slot)] = std::make_unique<CTrustAccount>(slot);
}

// A link must not outlive the account it points to.
CTrustData::~CTrustData()
{
    // Runs before the members are destroyed, so the accounts still exist while the links go.
    ReleaseOrderLinks();
}

const CVarietyInfo* CTrustData::FindInstalledContract(const std::string& quoteLabel)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->FindContractByQuoteLabel(quoteLabel) : nullptr;
}

CTrustAccount* CTrustData::GetAccount(int nSlot) const
{
    if (nSlot < 0 || nSlot >= kAccountCount)
        return nullptr;
    return m_accounts[static_cast<std::size_t>(nSlot)].get();
}

void CTrustData::NotifyFill(int nSlot, const std::string& htxh) const
{
    // Calling an empty std::function throws, so a fill that comes before a listener is set is
    // passed over.
    if (m_fillListener)
        m_fillListener(nSlot, htxh);
}

void CTrustData::SetObservers(CTrustPaneObserver* pPane, CTrustLoginObserver* pLogin, CTrustHisObserver* pHis)
{
    // The pointers are borrowed and never deleted here. All three are replaced together, so a
    // caller that changes one must pass the other two again.
    m_pPane = pPane;
    m_pLogin = pLogin;
    m_pHis = pHis;
}

void CTrustData::OnVarieties(CAdvMarkupMSXML& answer)
{
    m_contracts.clear();
    // AddContract raises it once more for each row, so 3 rows move it by 4. Holders of a copy
    // should test for a different number, not for the next one.
    ++m_nContractsVersion;
    if (!answer.FindRoot() || answer.GetChildText("bSuccess") != "Y")
        return;
    if (answer.IntoTable()) {
        do {
            AddContract(ReadVariety(answer));
        } while (answer.NextItem());
    }
    if (CTCManager* manager = CProgramObject<CTCManager>::Get())
        manager->SaveVarietyInfo(m_contracts);
}

CVarietyInfo CTrustData::ReadVariety(const CAdvMarkupMSXML& item) const
{
    CVarietyInfo contract;
    contract.Jysdm = item.GetChildText("Jysdm");
    contract.Jysmc = item.GetChildText("Jysmc");
    contract.Label = item.GetChildText("Label");
    contract.Name = item.GetChildText("Name");
    contract.Unit = item.GetChildInt("Unit");
    // Label must be read by now, because the fallback finds the figure in leve.xml by the code's
    // letters.
    contract.Touji = WithFallbackTouji(item.GetChildFloat("Touji"), contract.Label);
    contract.Baozhi = item.GetChildFloat("Baozhi");
    contract.LastDate = item.GetChildInt("LastDate");
    // Needs both the exchange name and the code set above; with an empty name MakeQuoteLabel would
    // search the listed contracts instead of building a label.
    contract.wispLabel = MakeQuoteLabel(contract.Jysmc, contract.Label);
    return contract;
}

// Stored contracts take the same fallback as answers: a stored 0 would be a leverage of 1/0.
void CTrustData::LoadVarieties()
{
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    // The store fills the list directly, without AddContract, so the order by quote label that the
    // binary search needs has to come from LoadVarietyInfo. If loading fails, the version stays as
    // it is.
    if (manager == nullptr || !manager->LoadVarietyInfo(m_contracts, m_labelMap))
        return;
    ++m_nContractsVersion;
    for (CVarietyInfo& contract : m_contracts)
        contract.Touji = WithFallbackTouji(contract.Touji, contract.Label);
}

void CTrustData::AddContract(const CVarietyInfo& contract)
{
    CVarietyInfo::InsertByQuoteLabel(m_contracts, contract);
    m_labelMap[contract.Label] = contract.wispLabel;
    ++m_nContractsVersion;
}

// The pointer leads into m_contracts, so the next AddContract, OnVarieties or LoadVarieties can
// leave it dangling; use it at once or copy the contract.
const CVarietyInfo* CTrustData::FindContractByQuoteLabel(const std::string& quoteLabel) const
{
    // Finds the first entry not below the label, which may be the end or a greater label, so both
    // are tested before it counts as a match.
    const auto at = std::lower_bound(
        m_contracts.begin(), m_contracts.end(), quoteLabel,
        [](const CVarietyInfo& held, const std::string& label) { return held.wispLabel < label; });
    return at != m_contracts.end() && at->wispLabel == quoteLabel ? &*at : nullptr;
}

std::string CTrustData::GetQuoteLabel(const std::string& label) const
{
    // The map comes first because it also knows codes that have left the list. The empty exchange
    // name makes MakeQuoteLabel search the list, and a code unknown to both gives an empty text.
    const auto it = m_labelMap.find(label);
    return it != m_labelMap.end() ? it->second : MakeQuoteLabel("", label);
}

// "a" and a digit (the soybean codes) carry the year's parity as X or Y; other codes keep their
// letters and the month. A code too short for the parity rule takes the other one.
std::string CTrustData::MakeQuoteLabel(const std::string& exchangeName, const std::string& label) const
{
    if (exchangeName.empty()) {
        const auto it = std::find_if(m_contracts.begin(), m_contracts.end(),
                                     [&](const CVarietyInfo& contract) { return contract.Label == label; });
        return it != m_contracts.end() ? it->wispLabel : "";
    }
    const std::size_t n = label.size();
    if (n < 2)
        return "";
    const std::string month = label.substr(n - 2);
    // "a2405" has the even year 24 and becomes "aX05"; "a2505" becomes "aY05". The length test
    // keeps n - 4 from wrapping below zero.
    if (label[0] == 'a' && IsDigit(label[1]) && n >= 4) {
        const int year = std::atoi(label.substr(n - 4, 2).c_str());
        return label.substr(0, n - 4) + (year % 2 != 0 ? "Y" : "X") + month;
    }
    // "cu2405" keeps "cu" and the month, giving "cu05"; the year is dropped.
    std::size_t firstDigit = label.find_first_of("0123456789");
    if (firstDigit == std::string::npos)
        firstDigit = n - 1;
    return label.substr(0, firstDigit) + month;
}

std::string CTrustData::GetContractExchange(const std::string& label) const
{
    // A linear scan, since the list is sorted by quote label and not by broker code.
    const auto it = std::find_if(m_contracts.begin(), m_contracts.end(),
                                 [&](const CVarietyInfo& contract) { return contract.Label == label; });
    return it != m_contracts.end() ? it->Jysdm : "";
}

std::string CTrustData::GetExchangeName(const std::string& jysdm) const
{
    const auto it = std::find_if(m_contracts.begin(), m_contracts.end(),
                                 [&](const CVarietyInfo& contract) { return contract.Jysdm == jysdm; });
    return it != m_contracts.end() ? it->Jysmc : "";
}

std::string CTrustData::GetContractCode(const std::string& quoteLabel) const
{
    const CVarietyInfo* contract = FindContractByQuoteLabel(quoteLabel);
    return contract != nullptr ? contract->Label : "";
}

std::string CTrustData::GetExchangeCode(const std::string& quoteLabel) const
{
    const CVarietyInfo* contract = FindContractByQuoteLabel(quoteLabel);
    return contract != nullptr ? contract->Jysdm : "";
}

StkHandle CTrustData::FindQuoteSecurity(const std::string& quoteLabel)
{
    const CStkData* store = GetStkData();
    // An unknown contract's quote label is empty, so it ends here and no market is searched for
    // it.
    if (store == nullptr || quoteLabel.empty())
        return {};
    for (int market = 0; market < store->GetMarketArraySize(); ++market) {
        if (StkHandle stk = store->FindStkInMarket(quoteLabel, store->GetMarket(market)))
            return stk;
    }
    return {};
}

int CTrustData::FindAccountIndex(const std::string& clientID) const
{
    for (int slot = 0; slot < kAccountCount; ++slot) {
        // The constructor fills every slot, so GetAccount cannot give null within this range.
        if (GetAccount(slot)->clientID == clientID)
            return slot;
    }
    return -1;
}

CKeepingInfo* CTrustData::FindPosition(int nSlot, const std::string& jysdm, const std::string& label) const
{
    const CTrustAccount* account = GetAccount(nSlot);
    return account != nullptr ? account->FindPosition(jysdm, label) : nullptr;
}

bool CTrustData::FindOrder(int nSlot, const std::string& htxh, CWtInfo& rOrder) const
{
    const CTrustAccount* account = GetAccount(nSlot);
    // For a slot out of range rOrder is left untouched.
    return account != nullptr && account->FindOrder(htxh, rOrder);
}

double CTrustData::ReadLeveValue(const std::string& label)
{
    std::string text;
    CAdvMarkupMSXML document;
    // Tested in this order because each step needs the one before. Any failure gives 0, which
    // WithFallbackTouji takes as no figure. The file is read again on each call, so an edited one
    // counts from the next lookup.
    if (!ReadWholeFile(MapPath(DataFolder() + kLeveFileName), text, 1u << 20) || !document.SetDoc(text) ||
        !document.FindRoot())
        return 0;
    // The entry is shared by all months of a product: "cu2405" and "cu2409" both read "cu". A code
    // without leading letters has no element name to ask for and gives 0.
    const std::string product = LetterPrefix(label);
    return product.empty() ? 0 : document.GetChildFloat(product);
}
