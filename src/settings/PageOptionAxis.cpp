#include "settings/PageOptionAxis.h"

#include "res/OptionSheetRes.h"
#include "settings/OptionPageFields.h"

CPageOptionAxis::CPageOptionAxis(tagOPTION_CHANGES& changes)
    : COptionPage(IDD_PAGE_OPTION_AXIS, AxisPageFields(), changes)
{
}
