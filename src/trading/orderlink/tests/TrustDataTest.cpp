// The trading data's contract list: look-up by quote label, of equal labels the one filed last,
// and the program's installed data.
#include "trading/orderlink/TrustData.h"

#include <gtest/gtest.h>

#include "foundation/ProgramObject.h"

namespace {

CVarietyInfo Contract(const char* label, const char* broker, int unit)
{
    CVarietyInfo contract;
    contract.wispLabel = label;
    contract.Label = broker;
    contract.Unit = unit;
    return contract;
}

TEST(TrustDataTest, ContractsAreFoundByTheirQuoteLabel)
{
    EXPECT_EQ(CTrustData::FindInstalledContract("IF09"), nullptr);
    CInstalledObject<CTrustData> data;
    for (const CVarietyInfo& c : {Contract("SR09", "SR109", 10), Contract("IF09", "IF1109", 300),
                                  Contract("IF09", "IF1209", 200), Contract("AU12", "AU1212", 1000)})
        data->AddContract(c);
    const struct {
        const char* label;
        const char* broker;
    } cases[] = {{"IF09", "IF1209"}, {"SR09", "SR109"}, {"AU12", "AU1212"}, {"IF0", nullptr}, {"ZZ", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        const CVarietyInfo* found = CTrustData::FindInstalledContract(c.label);
        if (c.broker == nullptr)
            EXPECT_EQ(found, nullptr) << c.label;
        else
            EXPECT_EQ(found != nullptr ? found->Label : "", c.broker) << c.label;
    }
}

}  // namespace
