// tagOPTION_LIST_COLUMN: one column of an options list: its column kind (the column id of the
// options list's column set; 0 has no title) and its width. The default layouts and the lists'
// column sets share it.
#pragma once

struct tagOPTION_LIST_COLUMN {
    int nId;
    int nWidth;  // pixels
};
