#include "formulas/editor/FncEditDlg.h"

#include <gtest/gtest.h>
