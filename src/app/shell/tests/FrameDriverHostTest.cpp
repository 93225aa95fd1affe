// What the driver host hands on from the driver link to the rest of the program.
#include "app/shell/FrameDriverHost.h"

#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "drawing/StkDrawObjects.h"

namespace {

class FrameDriverHostTest : public FrameCoreTest {
protected:
    CFrameDriverHost m_host{m_core, *m_store};
};

}  // namespace

TEST_F(FrameDriverHostTest, SecuritiesTheDriverAddsReachTheDrawingsKeptForThem)
{
    CInstalledObject<CStkDrawObjects> drawings;
    drawings->SetStkData(&*m_store);
    CChartDrawObjects* pending = drawings->Add(nullptr, 8, "K");
    pending->SetKeyLabel("TW6488");
    pending->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));

    const StkHandle added = AddStk("TW", "6488");
    m_host.OnStksAdded({"TW6488"});
    EXPECT_EQ(pending->m_stk, added);
}
