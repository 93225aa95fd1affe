/*
 * Builds the one object on the first call, its function entries still empty.
 */
#include "quotelist/QuoteListTools.h"

CQuoteListTools& CQuoteListTools::Get()
{
    static CQuoteListTools tools;
    return tools;
}
