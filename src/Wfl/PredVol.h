// CPredVol: the intraday volume profiles of the securities (CPredVolItem), one per security,
// built on first request and dropped when new minute history is stored for it. The program's
// table (CProgramObject<CPredVol>) is made by the application context; the market data model
// reaches it through its volume predictor and the history store through its saved-bars hook,
// both installed at start-up. Any thread.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Wfl/PredVolItem.h"

class CStk;

class CPredVol {
public:
    // The share of a normal day's amount traded by the 1-based minute (the caller divides the
    // amount so far by it); the security's profile is built first when the table has none.
    float GetPredictedVolume(const std::shared_ptr<CStk>& stk, int minute);
    // 1 when the security's profile was dropped, 0 when it had none.
    int RemoveStk(const CStk& stk);

private:
    const CPredVolItem* Find(const CStk* stk) const;

    std::mutex m_lock;
    std::vector<std::unique_ptr<CPredVolItem>> m_items;
};

// The hooks start-up installs: the model's predictor (0 without the program's table) and the
// history store's saved-bars notice (stored one-minute bars drop the security's profile).
float PredictVolumeShare(const std::shared_ptr<CStk>& stk, int minutes);
void DropVolumeProfile(const CStk& stk, int kind);
