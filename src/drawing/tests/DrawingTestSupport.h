// Helpers of the drawing tests: a store of securities with the markets TW (loaded) and TO (no
// securities yet), a drawing store over a temporary user-data folder, and the drawing file
// built by hand from its layout.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "chart/DateTimeAxis.h"
#include "chart/tests/ChartTestSupport.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/tests/ByteWriter.h"
#include "foundation/tests/TestFolder.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

// Day bars from 2024-06-03 over x 0.. (`pixels` a bar) and prices 0..300 over y 300..0.
struct tagTEST_AXES {
    // Lays the bars out with the first at x = 0 and the last at (bars - 1) * pixels: 41 bars at 10
    // pixels are 400 wide, with bar 20 at x = 200. One unit of price is one pixel, so price 100 is
    // at y = 200.
    tagTEST_AXES(int bars, int pixels)
    {
        x.SetKind(AXIS_INDEX);
        // Without insets the first and last bars fall exactly on the edges, which keeps the
        // positions whole numbers.
        x.m_bBarInsets = FALSE;
        x.SetRect(0, 300, (bars - 1) * pixels, 320);
        x.MakeHisData().CopyFrom(MakeBars(8, LocalTime(2024, 6, 3, 15), bars).get());
        // The times come from the bars copied above, so this must follow the copy.
        x.LoadBarTimes();
        x.SetRangeF(0, static_cast<float>(bars - 1));
        y.SetKind(AXIS_RIGHT);
        y.SetRect(400, 0, 450, 300);
        y.SetMinMax(0, 300, TRUE);
    }
    // The drawing gets pointers to the members, so this object must outlive it and must not be
    // moved meanwhile.
    void Attach(CDrawObject& d) { d.m_pXAxis = &x, d.m_pYAxis = &y; }
    time32_t Bar(int i) { return x.GetBarTime(i); }

    CDateTimeAxis x;
    CChartAxis y;
};

// A drawing that keeps the texts it writes.
class CRecordingDrawing : public CDrawObject {
public:
    struct tagTEXT {
        int x, y;
        std::string text;
        // Lets a test compare a whole entry, position included.
        bool operator==(const tagTEXT&) const = default;
    };
    explicit CRecordingDrawing(int kind) : CDrawObject(kind) { m_crColor = RGB(255, 0, 0); }
    // Gives the texts without their positions, in the order written.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const tagTEXT& t : m_texts)
            texts.push_back(t.text);
        return texts;
    }
    // Mutable because TextAt is const. It grows with each draw; a test that draws twice clears it
    // in between.
    mutable std::vector<tagTEXT> m_texts;
    bool m_bWriteTexts = true;  // false: recorded only, so the picture holds only the lines

protected:
    void TextAt(tagDRAW_PASS& pass, int x, int y, const std::string& text) const override
    {
        // Recorded before the flag is looked at, so turning the painting off does not lose the
        // entry.
        m_texts.push_back({x, y, text});
        if (m_bWriteTexts)
            CDrawObject::TextAt(pass, x, y, text);
    }
};

// Drawing-file bytes by the layout: the head, lists and drawing records of the current versions.
class CDrawFileBytes : public ByteWriter {
public:
    // Writes five 32-bit values, the last being the number of lists. As many List calls must
    // follow; nothing here checks that. Each call returns the writer, so a file can be written as
    // one chain.
    CDrawFileBytes& Head(int lists, DWORD version = 512, int reserved = 0)
    {
        I32(-15).U32(version).U32(256).I32(reserved).I32(lists);
        return *this;
    }
    // The label takes a fixed 22 bytes. The last value is the number of drawings, and as many
    // records must follow directly.
    CDrawFileBytes& List(const std::string& label, int period, const std::string& name, int drawings)
    {
        U32(258).Field(label, 22).I32(period).Str(name).I32(drawings);
        return *this;
    }
    // A version-261 drawing without a font: anchors as (position, time, price).
    struct tagANCHOR {
        float pos;
        int time;
        float price;
    };
    // The default colour 0xFF is pure red, since a COLORREF keeps red in its lowest byte. The two
    // zeros in `ints` are written with their count, so the defaults still give a complete record.
    CDrawFileBytes& Drawing(int kind, const std::vector<tagANCHOR>& anchors, const std::string& text = {},
                            const std::vector<float>& floats = {}, const std::vector<int>& ints = {0, 0},
                            COLORREF colour = 0xFF, int cycles = 0)
    {
        U32(261).I32(kind).U32(colour).I32(0).I32(1);
        // These two kinds carry one more integer before the anchors; leaving it out would shift
        // all that follows.
        if (kind == 14 || kind == 34)
            I32(0);
        return Tail(anchors, text, floats, ints, cycles);
    }
    // The part after the fixed fields: anchors, text, floats, integers and the cycle value. The
    // text is turned into code page 950 first, and the numbers are each preceded by their count,
    // written even when it is 0.
    CDrawFileBytes& Tail(const std::vector<tagANCHOR>& anchors, const std::string& text,
                         const std::vector<float>& floats, const std::vector<int>& ints, int cycles)
    {
        Anchors(anchors).Str(Utf8ToCp950(text));
        I32(static_cast<int>(floats.size()));
        for (float f : floats)
            F32(f);
        I32(static_cast<int>(ints.size()));
        for (int i : ints)
            I32(i);
        I32(cycles);
        return *this;
    }
    // A count and then 12 bytes for each anchor.
    CDrawFileBytes& Anchors(const std::vector<tagANCHOR>& anchors)
    {
        I32(static_cast<int>(anchors.size()));
        for (const tagANCHOR& a : anchors)
            F32(a.pos).I32(a.time).F32(a.price);
        return *this;
    }
    // Built from the range, so zero bytes inside the data are kept.
    std::string Text() const { return std::string(Data().begin(), Data().end()); }
};

// Gives each test its own folder, securities and store, with TW2330 already in place.
class DrawStoreTest : public ::testing::Test {
protected:
    DrawStoreTest()
    {
        // The sink is shared by the tests, so calls left by an earlier one are dropped first.
        GetRecordingUiSink().Clear();
        // The markets must come before the first security, because AddStk uses the market it finds
        // without checking it.
        AddMarket("TW");
        AddMarket("TO");
        m_tsmc = AddStk("TW2330", "台積電");
        m_drawings.SetFolder(m_dir.Path() + "/");
        m_drawings.SetStkData(&m_data);
    }

    // The first two characters of the label name the market and the rest is the code: "TW2330"
    // becomes code 2330 in TW. The market must already exist.
    StkHandle AddStk(const std::string& label, const std::string& name)
    {
        CStkMarket& market = *m_data.FindMarket(label);
        auto stk = std::make_shared<CStk>();
        stk->SetCode(label.substr(2));
        stk->SetName(name);
        stk->SetMarketIndex(market.GetMarketIndex());
        m_data.InsertStk(stk, market);
        return stk;
    }
    std::string DrawPath() const { return m_dir / "Draw.DRW"; }
    std::string ParamPath() const { return m_dir / "DrawParam.DPR"; }
    // A fresh store over the same folder and securities.
    std::unique_ptr<CStkDrawObjects> NewStore() const
    {
        auto store = std::make_unique<CStkDrawObjects>();
        store->SetFolder(m_dir.Path() + "/");
        store->SetStkData(&m_data);
        return store;
    }
    // Gives the message boxes since the last Clear, in order, and leaves out the sink's other
    // calls.
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        return texts;
    }

    // Members are destroyed in reverse order: the store goes before the securities it points to,
    // and the folder goes last.
    CTestFolder m_dir;
    CStkData m_data;
    StkHandle m_tsmc;
    CStkDrawObjects m_drawings;

private:
    void AddMarket(const char* code)
    {
        auto market = std::make_unique<CStkMarket>(m_data);
        market->SetCode(code);
        m_data.AddMarket(std::move(market));
    }
};
