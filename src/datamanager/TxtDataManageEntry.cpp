#include "datamanager/TxtDataManageEntry.h"

#include <utility>

namespace {

TxtDataManageOpener& Installed()
{
    static TxtDataManageOpener opener;
    return opener;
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
