/*
 * Turns a window class name into a new control object owned by the caller: a linear search through
 * a constant table finds the maker function paired with the name, and a name without a match gets
 * a plain CWnd.
 */
#include "platform/ui/CtrlFactory.h"

#include <strings.h>


#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"

namespace {

// Returning the base pointer gives every instantiation the same signature, so kClasses can hold
// them as plain function pointers.
template <class T>
std::unique_ptr<CWnd> Make()
{
    return std::make_unique<T>();
}

struct ClassEntry {
    const char* name;
    std::unique_ptr<CWnd> (*make)();
};

// The search takes the first match, so a repeated name would never be reached; several names may
// share one maker.
const ClassEntry kClasses[] = {
    {WC_BUTTON, &Make<CButton>},
    {WC_EDIT, &Make<CEdit>},
    {WC_STATIC, &Make<CStatic>},
    {WC_LISTBOX, &Make<CListBox>},
    {WC_COMBOBOX, &Make<CComboBox>},
    {WC_SCROLLBAR, &Make<CScrollBar>},
    {WC_LISTVIEW, &Make<CListCtrl>},
    {WC_HEADER, &Make<CHeaderCtrl>},
    {WC_TREEVIEW, &Make<CTreeCtrl>},
    {WC_TABCONTROL, &Make<CTabCtrl>},
    {UPDOWN_CLASS, &Make<CSpinButtonCtrl>},
    {PROGRESS_CLASS, &Make<CProgressCtrl>},
    {TRACKBAR_CLASS, &Make<CSliderCtrl>},
    {DATETIMEPICK_CLASS, &Make<CDateTimeCtrl>},
    {RICHEDIT_CLASS, &Make<CRichEditCtrl>},
    {"RichEdit20W", &Make<CRichEditCtrl>},
    {"RICHEDIT50W", &Make<CRichEditCtrl>},
    {"RichEdit", &Make<CRichEditCtrl>},
};

}  // namespace

std::unique_ptr<CWnd> AfxMakeControlOfClass(const char* lpszClassName)
{
    if (lpszClassName != nullptr) {
        for (const ClassEntry& entry : kClasses) {
            // strcasecmp gives 0 for equal names, so "BUTTON" finds the WC_BUTTON entry and yields
            // a CButton.
            if (strcasecmp(entry.name, lpszClassName) == 0)
                return entry.make();
        }
    }
    // A null name also ends here, so the caller does not get a null pointer.
    return std::make_unique<CWnd>();
}
