// CToolBoxBar: the toolbox pane ("工具箱") with its two pages of the program's commands,
// "投資管理" and "基本工具". The frame turns a button click into the button's command.
#pragma once

#include "app/shell/MyToolBox.h"

class CToolBoxBar : public CMyToolBox {
    DECLARE_DYNAMIC(CToolBoxBar)

public:
    static constexpr UINT kInvestBitmap = 418;
    static constexpr UINT kToolsBitmap = 417;

    // The command of a page's button: page 0 the account-book page, every other page the tools;
    // 0 for a button outside the table.
    static UINT CommandOf(int page, int button);
    static int ButtonCount(int page);

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    DECLARE_MESSAGE_MAP()
};
