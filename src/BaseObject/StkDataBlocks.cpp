// The store's block set-up: the system and custom nodes, the ten security marks.
#include <sstream>

#include <pugixml.hpp>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType_V6.h"
#include "foundation/SetAsideFile.h"
#include "foundation/TextHelpers.h"
#include "foundation/WholeFile.h"

namespace {

// Marks run from 1 to this number; other values, such as 0, are not saved.
constexpr int kTickMarkCount = 10;

}  // namespace

void CStkData::CreateSystemTypes()
{
    m_pSystemType = AddType(std::make_unique<CStkType_V6>(kSystemTypeName, STK_TYPE_SYSTEM));
    // The append order makes a block's position equal to its kind, and AddToSystemBlock relies on
    // that when it passes a block number to GetBlock.
    for (int kind = 0; kind < kSystemBlockCount; ++kind) {
        auto block = std::make_unique<CStkBlock>(kSystemBlockNames[kind], kind);
        block->DeriveShortCode();
        m_pSystemType->AppendBlock(std::move(block));
    }
    m_pCustomType = AddType(std::make_unique<CStkType_V6>(kCustomBlockName, STK_TYPE_CUSTOM));
}

void CStkData::LoadSystemBlocks()
{
    // The cast of a null pointer gives null, so a type that has not been created is skipped.
    if (auto* system = dynamic_cast<CStkType_V6*>(m_pSystemType)) system->Load();
    if (auto* custom = dynamic_cast<CStkType_V6*>(m_pCustomType)) custom->Load();
}

void CStkData::ResolveBlockStks()
{
    for (CStkType* type : {m_pSystemType, m_pCustomType})
        if (type)
            for (int i = 0; i < type->GetBlockCount(); ++i) type->GetBlock(i)->ResolvePending();
}

std::string CStkData::TickLabelPath() const
{
    return m_strInstallFolder + "\\User\\ticked.xml";
}

void CStkData::LoadTickLabels()
{
    std::string bytes;
    pugi::xml_document doc;
    if (!ReadWholeFile(TickLabelPath(), bytes)) return;
    // Empty or not XML: the marks are lost from it, which is told once as it goes aside.
    if (bytes.empty() || !doc.load_buffer(bytes.data(), bytes.size())) {
        SetAsideDamagedFile(TickLabelPath(), "商品標記");
        return;
    }
    const pugi::xml_node root = doc.child("root");
    if (!root) return;
    // The search moves forward only, so the elements must stand in ascending order. One that is
    // absent does not move the start: with tick_1 and tick_3 present, mark 2 finds nothing and
    // mark 3 still finds its element.
    pugi::xml_node from = root.first_child();
    for (int mark = 1; mark <= kTickMarkCount; ++mark) {
        const std::string name = "tick_" + std::to_string(mark);
        pugi::xml_node element = from;
        while (element && name != element.name()) element = element.next_sibling();
        if (!element) continue;
        from = element.next_sibling();
        std::vector<std::string> labels;
        SplitString(element.attribute("labelList").as_string(), labels, ";");
        for (const std::string& label : labels) {
            const StkHandle stk = label.empty() ? nullptr : FindStkById(label);
            // Skipping an unchanged mark avoids flagging the market's files as changed. A label
            // listed under both tick_2 and tick_5 ends with mark 5, because the later list
            // overwrites.
            if (!stk || stk->GetMark() == mark) continue;
            stk->SetMark(mark);
            if (CStkMarket* market = GetMarket(stk->GetMarketIndex())) market->SetFilesChanged();
        }
    }
}

bool CStkData::SaveTickLabels() const
{
    // With no securities the lists would all be empty, and writing them would wipe the marks
    // already on disk.
    if (m_stks.empty()) return false;
    // One slot more than there are marks, so a mark is its own index and slot 0 stays unused. Each
    // label ends in ";", and the loader skips the empty piece this leaves.
    std::string texts[kTickMarkCount + 1];
    for (const StkHandle& stk : m_stks)
        if (const int mark = stk->GetMark(); mark >= 1 && mark <= kTickMarkCount) texts[mark] += stk->GetStkLabel() + ";";
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("root");
    // All ten elements are written in ascending order, even the empty ones, which is the order
    // LoadTickLabels searches in.
    for (int mark = 1; mark <= kTickMarkCount; ++mark)
        root.append_child(("tick_" + std::to_string(mark)).c_str()).append_attribute("labelList") = texts[mark].c_str();
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return WriteWholeFile(TickLabelPath(), out.str());
}
