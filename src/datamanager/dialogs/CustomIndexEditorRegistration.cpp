// The custom index editor in the program: the block tree's "新建板塊指數" finds it as the
// program's CCustomIndexEditor, the quote list's "修改指數定義" through its tools. The program
// keeps this object through the symbol below (this folder's CMakeLists.txt).
#include "datamanager/dialogs/CustomIndexOpener.h"
#include "foundation/ProgramObject.h"
#include "quotelist/QuoteListTools.h"

namespace {

CCustomIndexOpener g_CustomIndexOpener;

}  // namespace

extern "C" const bool lanwisp_custom_index_editor_registration = [] {
    CProgramObject<CCustomIndexEditor>::Install(&g_CustomIndexOpener);
    CQuoteListTools::Get().editCustomIndex = CCustomIndexOpener::EditIndex;
    return true;
}();
