// CInvestVar: how the panes of the account book window find each other. The frame, the account
// tree and the memo view each record themselves here while they exist (and clear their entry
// when they go), so the tree can tell the memo view which account to show. One for the program,
// Get(); the pointers are not owned. User-interface thread only.
#pragma once

class CChildInvestFrame;
class CInvestTreeView;
class CMemoView;

class CInvestVar {
public:
    virtual ~CInvestVar() = default;

    static CInvestVar& Get();

    CChildInvestFrame* m_pFrame = nullptr;
    CInvestTreeView* m_pTreeView = nullptr;
    CMemoView* m_pMemoView = nullptr;
};
