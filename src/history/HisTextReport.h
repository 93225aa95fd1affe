// tagHIS_TEXT_REPORT: what a bar text import did with the lines of its texts: how many data lines
// it read and, for every line or file it did not take, where and why (reasons in Chinese, for the
// user). Blank and header lines are not data lines. Filled by one import on one thread.
#pragma once

#include <string>
#include <vector>

struct tagHIS_TEXT_REFUSAL {
    std::string strFile;    // the text's file name
    int nLine = 0;          // from 1; 0: the whole file or security
    std::string strReason;
};

struct tagHIS_TEXT_REPORT {
    static constexpr size_t kMaxKept = 10000;  // refusals kept; the count goes on

    int nLines = 0;         // data lines read
    int nRefusedLines = 0;  // of them, refused
    int nRefused = 0;       // refusals, lines and whole files
    std::vector<tagHIS_TEXT_REFUSAL> refusals;  // the first kMaxKept, in the order found

    void Refuse(const std::string& file, int line, const std::string& reason)
    {
        ++nRefused;
        if (line > 0)
            ++nRefusedLines;
        if (refusals.size() < kMaxKept)
            refusals.push_back({file, line, reason});
    }
};
