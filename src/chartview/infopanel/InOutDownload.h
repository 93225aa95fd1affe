// CInOutDownload: one download of the broker in/out table on a worker thread. The worker has its
// own copies of everything it uses (address, files, security, window), so it may outlive the
// panel. Each download has an id; the worker gives up as soon as the shared current id is
// another's, writes the table through a temporary file of its own renamed over the table file,
// and only then records its id as ready and posts WM_STK_DATA_CHANGED (4, security).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

// What the panel and its workers share.
struct tagINOUT_STATE {
    std::atomic<unsigned> nCurrent{0};  // the id of the download the panel wants
    std::atomic<unsigned> nReady{0};    // the id whose result waits to be shown
    std::atomic<bool> bUnwritable{false};  // that result could not be written to the table file
    // Held while the table file is written and while the panel moves to a new id, so an older
    // worker cannot write after a newer request began.
    std::mutex writeLock;
};

struct tagINOUT_JOB {
    unsigned nId = 0;
    std::string strUrl;        // an http or https address; anything else ends the worker
    std::string strTablePath;
    StkHandle stk;
    HWND hNotify = nullptr;    // gets WM_STK_DATA_CHANGED with the result
    int nStartDelayMs = 500;   // lets a burst of clicks settle before anything goes out
};

class CInOutDownload {
public:
    // Runs on the calling thread.
    static void Run(const tagINOUT_JOB& job, const std::shared_ptr<tagINOUT_STATE>& state);

private:
    static void Finish(const tagINOUT_JOB& job, tagINOUT_STATE& state, bool written);
};
