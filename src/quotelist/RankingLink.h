// CRankingLink: the ranking window as the quote table refreshes it on its list tick. The ranking
// window installs itself while it exists; null until then. User-interface thread.
#pragma once

class CRankingLink {
public:
    virtual ~CRankingLink() = default;
    virtual bool HasWindow() const = 0;
    virtual void Refresh(bool keepSelection) = 0;
};

CRankingLink* GetRankingLink();
void SetRankingLink(CRankingLink* link);
