// CEntrustLink: the order-book part of the history link, over CEntrust: the books it makes
// carry their buffer of 36-byte records. Every link of the program (and of its tests) derives
// from it for the one behaviour of books; no state of its own, so as thread-safe as the books.
#pragma once

#include "BaseObject/StkHisLink.h"

class CEntrustLink : public CStkHisLink {
public:
    // Null for records of another size than the book's.
    std::shared_ptr<CEntrust> CreateEntrust(int recordBytes, int initialBytes) override;
    bool ResetEntrust(CEntrust& entrust) override;
    int GetEntrustCount(const CEntrust& entrust) const override;
    const BYTE* GetEntrustRecords(const CEntrust& entrust) const override;
    bool IsEntrustChanged(const CEntrust& entrust) const override;
    bool SetEntrustRecords(CEntrust& entrust, const BYTE* records, int count) override;
    BYTE* GetEntrustSnapshot(CEntrust& entrust) override;
    bool IsEntrustPreOpen(const CEntrust& entrust) const override;
    void SetEntrustPreOpen(CEntrust& entrust, bool preOpen) override;
    void SetEntrustChanged(CEntrust& entrust) override;
};
