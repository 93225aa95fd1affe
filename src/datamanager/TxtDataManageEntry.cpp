#include "datamanager/TxtDataManageEntry.h"

#include <utility>

namespace {

TxtDataManageOpener& Installed()
{
    static TxtDataManageOpener opener;
    return opener;
}

CompanyTextBuilder& InstalledBuilder()
{
    static CompanyTextBuilder builder;
    return builder;
}

}  // namespace

TxtDataManageOpener SetTxtDataManageOpener(TxtDataManageOpener opener)
{
    return std::exchange(Installed(), std::move(opener));
}

const TxtDataManageOpener& GetTxtDataManageOpener()
{
    return Installed();
}

CompanyTextBuilder SetCompanyTextBuilder(CompanyTextBuilder builder)
{
    return std::exchange(InstalledBuilder(), std::move(builder));
}

const CompanyTextBuilder& GetCompanyTextBuilder()
{
    return InstalledBuilder();
}
