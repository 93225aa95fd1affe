// CDocExtDataRecall: the extended-data computation's recall walk over the shared document's
// history recall: its recorded days, stepped back one at a time from the latest, and left
// (no day counting as recalled) when the walk ends. The document must outlive it.
// User-interface thread only.
#pragma once

#include "datamanager/ExtDataRecall.h"

class CExtDataDefine;
class CStkDoc;

class CDocExtDataRecall : public CExtDataRecall {
public:
    explicit CDocExtDataRecall(CStkDoc& doc) : m_doc(doc) {}

    // The quote list's document, which lasts as long as the main window; null without one.
    static CStkDoc* SharedDocument();
    // The item computed in full, walking the shared document's recall days where it has one.
    static bool ComputeItem(CExtDataDefine& item);

    int GetDayCount() override;
    bool StepBack() override;
    time32_t GetRecallTime() override;
    void Leave() override;

private:
    CStkDoc& m_doc;
};
