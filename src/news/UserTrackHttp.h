// CUserTrackHttp: the program's usage-report downloader. It reports nothing: the program holds
// one from start-up to exit (CProgramObject<CUserTrackHttp>) and starts no download with it.
#pragma once

#include "news/VUzerurUdud.h"

class CUserTrackHttp : public VUzerurUdud {
protected:
    void OnFinished(int nResult) override { (void)nResult; }
};
