// CWindowRegistry: the windows other subsystems give the shell. A subsystem registers, once,
// at static initialisation, the view classes that go into the document templates' child frames
// and the commands whose windows or dialogs it owns; the program links a subsystem's
// registering object through a symbol the subsystem asks the link to keep
// (target_link_options(<lib> INTERFACE "LINKER:--undefined=<symbol>")), as src/res does. The
// shell makes a registered view where its template wants it, runs a registered command, and
// greys a command nobody registered; a child frame whose views are missing is not made.
// Registration before main(); lookups on the user-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/WinTypes.h"

struct CRuntimeClass;
class CLayoutItem;
class CDockablePane;
class CKeepingInfo;
class CStkBlock;
class CWnd;

// The panes of the six child frames: the main view of each template and the views beside it.
enum class EViewSlot {
    quoteList,   // CStkListView (template 161)
    chart,       // CStkChartView (145)
    stkTxtTab,   // CStkTxtTabView above the company text (1777)
    stkTxt,      // CStkTxtView
    investView,  // CInvestView (1776)
    investTree,  // CInvestTreeView beside the memo
    investCaption,  // CInvestCaptionBar above the book's panes (a bar, made by the frame)
    memo,        // CMemoView
    newsDir,     // CNewsDirView above the news (1739)
    news,        // CNewsView
    options,     // COptionsView (433)
};

// The management pane's trees, in the order of their tabs.
enum class EWorkspaceTree {
    formulas,  // "公式": CFmlTreeWnd
    blocks,    // "板塊": CStkTreeWnd
    drawings,  // "畫線": CDrawTreeCtrl
    count
};

// The docking panes other subsystems give the frame, made and docked at its bottom, in this
// order, when the frame is created.
enum class EFramePane {
    orders,          // the order pane
    ordersAndFills,  // the orders-and-fills pane
    count
};

// A command a subsystem owns: what it does for the frame, whether it is enabled (empty: always),
// what goes when the frame is destroyed (the window it keeps for the run), and whether its menu
// item carries a check mark (empty: never).
struct tagREGISTERED_COMMAND {
    std::function<void(CWnd& frame)> run;
    std::function<bool()> enabled;
    std::function<void()> release;
    std::function<bool()> checked;
};

// What the option sheet reports after OK: the pages whose changes the data depends on, and the
// colour and font pages.
struct tagOPTION_SHEET_RESULT {
    bool bOk = false;
    bool bDataChanged = false;
    bool bLookChanged = false;
};

// What the frame asks of the quote list window; an entry is empty while the list has not
// registered, and does nothing while the list has no window.
struct tagQUOTE_LIST_ACCESS {
    std::function<StkHandle()> selectedStk;
    // Shows the block sorted by the column (descending, from the top).
    std::function<void(CStkBlock* block, int sortColumn)> showSortedBlock;
    // A command of the list control's own (its sort and page commands).
    std::function<void(UINT command)> postListCommand;
};

class CWindowRegistry {
public:
    using OptionSheet = std::function<tagOPTION_SHEET_RESULT(CWnd* parent)>;

    static void RegisterView(EViewSlot slot, const CRuntimeClass* viewClass);
    // Null while no subsystem registered the slot.
    static const CRuntimeClass* FindView(EViewSlot slot);

    static void RegisterCommand(UINT id, tagREGISTERED_COMMAND command);
    static const tagREGISTERED_COMMAND* FindCommand(UINT id);
    // The ids of every registered command, in order.
    static std::vector<UINT> RegisteredCommands();
    // The registered command when it can run now (it has a run action and is enabled); else null.
    static const tagREGISTERED_COMMAND* FindRunnableCommand(UINT id);
    // Every registered command's release (each frame's destruction); a release may run again.
    static void ReleaseCommandWindows();

    // Windows that follow securities through the quote batches (the tick list): each hears
    // every batch of changed securities the frame dispatches.
    using QuoteWindow = std::function<void(const StkArray& changed)>;
    static void RegisterQuoteWindow(QuoteWindow refresh);
    static void RefreshQuoteWindows(const StkArray& changed);

    static void SetQuoteListAccess(tagQUOTE_LIST_ACCESS access);
    static const tagQUOTE_LIST_ACCESS& GetQuoteListAccess();

    // The broker lookup's entry for a broker-queue text the driver link passes the frame (its
    // message 0x2F7); empty while the lookup has not registered.
    using BrokerQueueWindow = std::function<void(CWnd& frame, const std::string& xml)>;
    static void SetBrokerQueueWindow(BrokerQueueWindow show);
    static const BrokerQueueWindow& GetBrokerQueueWindow();

    // The futures position pie of an account's positions and dynamic equity ("Dnl"), run
    // modally; the market analysis dialogs register it, empty while none has.
    using PositionChart = std::function<void(const std::vector<CKeepingInfo>& positions, double funds)>;
    static void SetPositionChart(PositionChart show);
    static const PositionChart& GetPositionChart();

    // The system option sheet (command 32783).
    static void SetOptionSheet(OptionSheet sheet);
    static const OptionSheet& GetOptionSheet();

    // The chart views' creation defaults around a chart window opened from a layout item: given
    // the item before the window is made, null after it (the chart keeps the panel values and
    // puts the rest back).
    using ChartLayoutDefaults = std::function<void(const CLayoutItem* item)>;
    static void SetChartLayoutDefaults(ChartLayoutDefaults defaults);
    static const ChartLayoutDefaults& GetChartLayoutDefaults();

    // The management pane's trees, each made as a child of the pane when the pane
    // is created (null when it failed); the pane keeps them and shows one tab each, in the
    // order of EWorkspaceTree. A tree nobody registered has no tab.
    using WorkspaceWindow = std::function<std::unique_ptr<CWnd>(CWnd& parent)>;
    static void RegisterWorkspaceTree(EWorkspaceTree tree, WorkspaceWindow create);
    static const WorkspaceWindow& FindWorkspaceTree(EWorkspaceTree tree);

    // The frame's docking panes: made (created with the frame as parent; null when it failed)
    // when the frame is created; the frame keeps them and sets each while its window lives, so
    // that one pane can reach another. A pane nobody registered is not made.
    using FramePane = std::function<std::unique_ptr<CDockablePane>(CWnd& frame)>;
    static void RegisterFramePane(EFramePane pane, FramePane create);
    static const FramePane& FindFramePane(EFramePane pane);
    static void SetMadeFramePane(EFramePane pane, CDockablePane* pPane);
    // Null while the frame has no such pane.
    static CDockablePane* GetMadeFramePane(EFramePane pane);
};
