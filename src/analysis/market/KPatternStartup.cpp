// The K-line pattern marker joins the start-up beside the pattern templates, so the charts' pattern
// marks find it; the exit takes it away again. It keeps nothing to store.
#include "analysis/market/KPatternMarker.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

CKPatternMarker& Marker()
{
    static CKPatternMarker marker;
    return marker;
}

bool JoinStartup()
{
    return AddStartupStep(
        "K-line patterns: marker", EStartupPlace::kUserStorePatterns + 2,
        [] { CProgramObject<CKPattern>::Install(&Marker()); }, [] { CProgramObject<CKPattern>::Remove(&Marker()); });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_kpattern_startup = JoinStartup();
