#include "settings/PageOption.h"

#include "res/OptionSheetRes.h"
#include "settings/CachedBars.h"
#include "settings/OptionPageFields.h"

namespace {

std::function<void(UINT)>& AlertIntervalHook()
{
    static std::function<void(UINT)> hook;
    return hook;
}

}  // namespace

CPageOption::CPageOption(tagOPTION_CHANGES& changes) : COptionPage(IDD_PAGE_OPTION, ParamPageFields(), changes) {}

void CPageOption::OnStored(tagOPTION_CHANGES& written)
{
    if (written.Has(EOption::AlertSeconds) && AlertIntervalHook())
        AlertIntervalHook()(AlertTimerPeriod(GetOptionInt(EOption::AlertSeconds)));
    if (written.Has(EOption::BatchMinuteBars))
        ReleaseCachedMin5Bars();
}

void SetAlertIntervalHook(std::function<void(UINT milliseconds)> hook)
{
    AlertIntervalHook() = std::move(hook);
}

UINT AlertTimerPeriod(int seconds)
{
    return seconds > 0 ? static_cast<UINT>(seconds) * 1000 : 100;
}
