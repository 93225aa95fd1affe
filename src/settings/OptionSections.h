// The keys of each section of "Option.ini": one exchange per record, naming every key with its
// correction (see COptionExchange). The caller sets the section first.
#pragma once

#include "settings/OptionRecords.h"

class COptionExchange;

void Exchange(COptionExchange& x, tagSYSTEM_OPTIONS& o);
void Exchange(COptionExchange& x, tagEXT_SPLIT_OPTIONS& o);
void Exchange(COptionExchange& x, tagTXT_FORMAT_OPTIONS& o);
void Exchange(COptionExchange& x, tagDATA_ARCHIVE_OPTIONS& o);
void Exchange(COptionExchange& x, tagSORTED_LISTS_OPTIONS& o);
void Exchange(COptionExchange& x, tagSCROLL_MSG_OPTIONS& o);
void Exchange(COptionExchange& x, tagHOT_FOCUS_OPTIONS& o);
void Exchange(COptionExchange& x, tagOTHER_OPTIONS& o);
void Exchange(COptionExchange& x, tagDATA_MANAGE_OPTIONS& o);
void Exchange(COptionExchange& x, tagINFO_MINE_OPTIONS& o);
void Exchange(COptionExchange& x, tagMCI_OPTIONS& o);
void Exchange(COptionExchange& x, tagORDER_PLUGIN_OPTIONS& o);
void Exchange(COptionExchange& x, tagTRADE_PLUGIN_OPTIONS& o);
void Exchange(COptionExchange& x, tagSAVE_CHART_OPTIONS& o);
void Exchange(COptionExchange& x, tagINVEST_VIEW_OPTIONS& o);
// The passwords are not exchanged: they live in the registry store (COptionSecrets).
void Exchange(COptionExchange& x, tagEMAIL_OPTIONS& o);
void Exchange(COptionExchange& x, tagSMS_OPTIONS& o);
// A stored section with fewer than 7 values is skipped whole; in a section that is read, a
// missing single value reads as 0.
void Exchange(COptionExchange& x, tagRADAR_OPTIONS& o);
void Exchange(COptionExchange& x, tagINDI_TMPL_OPTIONS& o);
void Exchange(COptionExchange& x, tagCALC_MC_OPTIONS& o);
void Exchange(COptionExchange& x, tagDISPLAY_OPTIONS& o);
void Exchange(COptionExchange& x, tagTEXT_VIEW_OPTIONS& o);
