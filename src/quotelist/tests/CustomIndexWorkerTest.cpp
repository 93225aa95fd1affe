// The quote list's index update commands: the recalculations run on the wait dialog's worker,
// each index held meanwhile, and a stopped wait ends the run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "BaseObject/StkBlock.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "quotelist/CalcWaitDlg.h"
#include "quotelist/FormulaColumns.h"
#include "quotelist/tests/StkListViewFixture.h"
#include "res/QuoteListRes.h"

namespace {

// Notes where it was recalculated; a held one waits in its member steps until told to stop.
class CWorkerIndex : public CTestCustomIndex {
public:
    using CTestCustomIndex::CTestCustomIndex;
    // Called on the thread under test; what it notes here is read by the test's thread later.
    void Recalculate() override
    {
        thread = std::this_thread::get_id();
        heldDuringRun = !m_calcLock.try_lock();
        // A lock the probe did get is given back at once, so the probe leaves it as it found it.
        if (!heldDuringRun) m_calcLock.unlock();
        ++recalculations;
        // Set after the plain fields: a thread that sees this atomic flag true can also read the
        // thread id and the lock result written before it.
        started = true;
        while (hold && m_fnProgress && m_fnProgress()) std::this_thread::yield();
        // With hold still set, the loop can only have ended because the progress callback was
        // missing or answered false, which is how a stop reaches the index.
        if (hold) stopped = true;
    }
    std::thread::id thread;
    bool heldDuringRun = false;
    std::atomic<bool> hold{false}, started{false}, stopped{false};
};

class CustomIndexWorkerTest : public CStkListViewFixture {
protected:
    void SetUp() override
    {
        CStkListViewFixture::SetUp();
        for (const char* name : {"AA01", "AA02"}) {
            auto index = std::make_unique<CWorkerIndex>(name, std::string("指數") + name);
            // The store takes over the index on the next line, so the raw pointer is noted first.
            // It is valid only while the store keeps the index.
            indices.push_back(index.get());
            ASSERT_TRUE((*store)->AddCustomIndex(std::move(index)));
        }
    }
    CCalcWaitDlg& Wait() { return view->GetFormulaColumns()->GetWaitDlg(); }
    std::vector<CWorkerIndex*> indices;
};

TEST_F(CustomIndexWorkerTest, UpdatingAllIndicesRunsOnTheWorkerUnderTheWaitDialog)
{
    // The command is sent, not posted, so the wait dialog must already be up when the call
    // returns.
    view->GetListCtrl().SendMessage(WM_COMMAND, ID_LIST_UPDATE_ALL_INDICES, 0);
    EXPECT_TRUE(Wait().HasWindow());
    FinishCalc();
    for (CWorkerIndex* index : indices) {
        EXPECT_EQ(index->recalculations, 1) << index->m_strName;
        EXPECT_NE(index->thread, std::this_thread::get_id()) << index->m_strName;
        EXPECT_TRUE(index->heldDuringRun) << index->m_strName << ": the quote cycles skip it meanwhile";
    }
}

TEST_F(CustomIndexWorkerTest, AStoppedWaitStopsTheIndexInHandAndTheRun)
{
    // Set before the command, or the worker could be through with the first index before the test
    // gets to stop it.
    indices[0]->hold = true;
    view->GetListCtrl().SendMessage(WM_COMMAND, ID_LIST_UPDATE_ALL_INDICES, 0);
    ASSERT_TRUE(Wait().HasWindow());
    while (!indices[0]->started) std::this_thread::yield();
    // Sent only after the index has started. A stop that came earlier could end the run before
    // this index is in hand, and the wait for its stopped flag would then never finish.
    Wait().SendMessage(WM_CLOSE, 0, 0);  // the close box: the worker ends, the dialog stays up
    while (!indices[0]->stopped) std::this_thread::yield();
    Wait().SendMessage(WM_COMMAND, IDCANCEL, 0);
    FinishCalc();
    // Read after FinishCalc, when the worker is no longer there to change the count.
    EXPECT_EQ(indices[1]->recalculations, 0) << "the run ended with the stopped index";
}

TEST_F(CustomIndexWorkerTest, IndicesStayInTheStoreWhileTheWorkerRuns)
{
    CStkBlock* shown = StockBlock();
    // The index's own security joins the shown block, so that it has a row which can be selected
    // for the remove command.
    shown->AddStk(indices[0]->m_pStk, true);
    Table().ShowBlock(shown);
    Settle();
    const StkArray& rows = Table().GetRowStks();
    // The row is looked up because the table decides the order; the security need not be where it
    // was added.
    const auto row = std::find(rows.begin(), rows.end(), indices[0]->m_pStk);
    ASSERT_NE(row, rows.end());
    indices[0]->hold = true;
    view->GetListCtrl().SendMessage(WM_COMMAND, ID_LIST_UPDATE_ALL_INDICES, 0);
    while (!indices[0]->started) std::this_thread::yield();
    List().SetItemState(static_cast<int>(row - rows.begin()), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Cleared just before the command, so the last recorded call can only come from the refused
    // removal or later.
    GetRecordingUiSink().Clear();
    view->GetListCtrl().SendMessage(WM_COMMAND, ID_LIST_REMOVE_INDEX, 0);
    EXPECT_EQ((*store)->GetCustomIndexCount(), 2) << "refused while the worker runs";
    ASSERT_FALSE(GetRecordingUiSink().Calls().empty());
    EXPECT_EQ(GetRecordingUiSink().Calls().back().text, "正在計算,請稍等...");
    // The held index spins until the wait is stopped, so the run is ended here in the same three
    // steps as above: stop, wait for the index, close.
    Wait().SendMessage(WM_CLOSE, 0, 0);
    while (!indices[0]->stopped) std::this_thread::yield();
    Wait().SendMessage(WM_COMMAND, IDCANCEL, 0);
    FinishCalc();
}

}  // namespace
