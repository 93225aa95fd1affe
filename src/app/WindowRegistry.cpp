#include "app/WindowRegistry.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace {

struct tagREGISTRY {
    std::array<const CRuntimeClass*, static_cast<size_t>(EViewSlot::options) + 1> views{};
    std::map<UINT, tagREGISTERED_COMMAND> commands;
    CWindowRegistry::OptionSheet optionSheet;
    CWindowRegistry::BrokerQueueWindow brokerQueue;
    CWindowRegistry::PositionChart positionChart;
    std::vector<CWindowRegistry::QuoteWindow> quoteWindows;
    CWindowRegistry::ChartLayoutDefaults chartLayoutDefaults;
    std::array<CWindowRegistry::WorkspaceWindow, static_cast<size_t>(EWorkspaceTree::count)> workspaceTrees;
    tagQUOTE_LIST_ACCESS quoteList;
    std::array<CWindowRegistry::FramePane, static_cast<size_t>(EFramePane::count)> framePanes;
    std::array<CDockablePane*, static_cast<size_t>(EFramePane::count)> madeFramePanes{};
};

// Made on first use, so that registrations from other files' static initialisation find it.
tagREGISTRY& Registry()
{
    static tagREGISTRY registry;
    return registry;
}

}  // namespace

void CWindowRegistry::RegisterView(EViewSlot slot, const CRuntimeClass* viewClass)
{
    Registry().views[static_cast<size_t>(slot)] = viewClass;
}

const CRuntimeClass* CWindowRegistry::FindView(EViewSlot slot)
{
    return Registry().views[static_cast<size_t>(slot)];
}

void CWindowRegistry::RegisterCommand(UINT id, tagREGISTERED_COMMAND command)
{
    Registry().commands[id] = std::move(command);
}

const tagREGISTERED_COMMAND* CWindowRegistry::FindCommand(UINT id)
{
    const auto found = Registry().commands.find(id);
    return found == Registry().commands.end() ? nullptr : &found->second;
}

std::vector<UINT> CWindowRegistry::RegisteredCommands()
{
    std::vector<UINT> ids;
    for (const auto& [id, command] : Registry().commands) ids.push_back(id);
    return ids;
}

const tagREGISTERED_COMMAND* CWindowRegistry::FindRunnableCommand(UINT id)
{
    const tagREGISTERED_COMMAND* command = FindCommand(id);
    return command && command->run && (!command->enabled || command->enabled()) ? command : nullptr;
}

void CWindowRegistry::ReleaseCommandWindows()
{
    for (auto& [id, command] : Registry().commands) {
        if (command.release) command.release();
    }
}

void CWindowRegistry::RegisterQuoteWindow(QuoteWindow refresh)
{
    Registry().quoteWindows.push_back(std::move(refresh));
}

void CWindowRegistry::RefreshQuoteWindows(const StkArray& changed)
{
    for (const QuoteWindow& refresh : Registry().quoteWindows)
        if (refresh) refresh(changed);
}

void CWindowRegistry::SetBrokerQueueWindow(BrokerQueueWindow show)
{
    Registry().brokerQueue = std::move(show);
}

const CWindowRegistry::BrokerQueueWindow& CWindowRegistry::GetBrokerQueueWindow()
{
    return Registry().brokerQueue;
}

void CWindowRegistry::SetPositionChart(PositionChart show)
{
    Registry().positionChart = std::move(show);
}

const CWindowRegistry::PositionChart& CWindowRegistry::GetPositionChart()
{
    return Registry().positionChart;
}

void CWindowRegistry::SetOptionSheet(OptionSheet sheet)
{
    Registry().optionSheet = std::move(sheet);
}

const CWindowRegistry::OptionSheet& CWindowRegistry::GetOptionSheet()
{
    return Registry().optionSheet;
}

void CWindowRegistry::SetChartLayoutDefaults(ChartLayoutDefaults defaults)
{
    Registry().chartLayoutDefaults = std::move(defaults);
}

const CWindowRegistry::ChartLayoutDefaults& CWindowRegistry::GetChartLayoutDefaults()
{
    return Registry().chartLayoutDefaults;
}

void CWindowRegistry::RegisterWorkspaceTree(EWorkspaceTree tree, WorkspaceWindow create)
{
    Registry().workspaceTrees[static_cast<size_t>(tree)] = std::move(create);
}

const CWindowRegistry::WorkspaceWindow& CWindowRegistry::FindWorkspaceTree(EWorkspaceTree tree)
{
    return Registry().workspaceTrees[static_cast<size_t>(tree)];
}

void CWindowRegistry::SetQuoteListAccess(tagQUOTE_LIST_ACCESS access)
{
    Registry().quoteList = std::move(access);
}

const tagQUOTE_LIST_ACCESS& CWindowRegistry::GetQuoteListAccess()
{
    return Registry().quoteList;
}

void CWindowRegistry::RegisterFramePane(EFramePane pane, FramePane create)
{
    Registry().framePanes[static_cast<size_t>(pane)] = std::move(create);
}

const CWindowRegistry::FramePane& CWindowRegistry::FindFramePane(EFramePane pane)
{
    return Registry().framePanes[static_cast<size_t>(pane)];
}

void CWindowRegistry::SetMadeFramePane(EFramePane pane, CDockablePane* pPane)
{
    Registry().madeFramePanes[static_cast<size_t>(pane)] = pPane;
}

CDockablePane* CWindowRegistry::GetMadeFramePane(EFramePane pane)
{
    return Registry().madeFramePanes[static_cast<size_t>(pane)];
}
