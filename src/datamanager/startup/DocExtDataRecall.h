// CDocExtDataRecall: the extended-data computation's recall walk over the shared document's
// history recall: its recorded days, stepped back one at a time from the latest, and left
// (no day counting as recalled) when the walk ends. The document must outlive it.
// User-interface thread only.
#pragma once

#include "datamanager/ExtDataRecall.h"

class CStkDoc;

class CDocExtDataRecall : public CExtDataRecall {
public:
    explicit CDocExtDataRecall(CStkDoc& doc) : m_doc(doc) {}

    int GetDayCount() override;
    bool StepBack() override;
    time32_t GetRecallTime() override;
    void Leave() override;

private:
    CStkDoc& m_doc;
};
