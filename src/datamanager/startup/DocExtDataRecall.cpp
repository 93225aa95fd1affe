/*
 * Lets an extended-data computation walk the shared document's recall days, or run without a walk
 * when no such document is found. GetDayCount has the store's recorded days scanned before it
 * counts them; StepBack then moves one day, and GetRecallTime dates the position reached.
 */
#include "datamanager/startup/DocExtDataRecall.h"

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "datamanager/ExtDataManage.h"
#include "platform/ui/View.h"

CStkDoc* CDocExtDataRecall::SharedDocument()
{
    const CWindowOpeners* openers = CWindowOpeners::Get();
    CView* list = openers != nullptr ? openers->FindQuoteListView() : nullptr;
    // The cast gives null when the list view holds another kind of document.
    return list != nullptr ? dynamic_cast<CStkDoc*>(list->GetDocument()) : nullptr;
}

bool CDocExtDataRecall::ComputeItem(CExtDataDefine& item)
{
    CStkDoc* doc = SharedDocument();
    if (doc == nullptr)
        return GetExtDataManage().ComputeItem(item);
    CDocExtDataRecall recall(*doc);
    return GetExtDataManage().ComputeItem(item, &recall);
}

int CDocExtDataRecall::GetDayCount()
{
    if (const CStkData* store = GetStkData())
        m_doc.GetRecallDates().ScanOnce(*store);
    return m_doc.GetRecallDates().GetCount();
}

bool CDocExtDataRecall::StepBack()
{
    return m_doc.StepRecall(-1) == 1;
}

time32_t CDocExtDataRecall::GetRecallTime()
{
    const CRecallDateList& dates = m_doc.GetRecallDates();
    const int at = dates.GetCurIndex();
    // A position outside the list gives 0 instead of a time.
    return at >= 0 && at < dates.GetCount() ? MakeTime(dates.GetDay(at), 0) : 0;
}

void CDocExtDataRecall::Leave()
{
    m_doc.OnCloseRecall();
}
