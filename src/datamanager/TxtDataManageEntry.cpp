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

tagCOMPANY_TEXT_VIEW& InstalledView()
{
    static tagCOMPANY_TEXT_VIEW view;
    return view;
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

tagCOMPANY_TEXT_VIEW SetCompanyTextView(tagCOMPANY_TEXT_VIEW view)
{
    return std::exchange(InstalledView(), std::move(view));
}

const tagCOMPANY_TEXT_VIEW& GetCompanyTextView()
{
    return InstalledView();
}
