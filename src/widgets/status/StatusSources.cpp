/*
 * Holds the single set of callbacks, which owners install through the returned reference.
 */
#include "widgets/status/StatusSources.h"

tagSTATUS_SOURCES& StatusSources()
{
    static tagSTATUS_SOURCES sources;
    return sources;
}
