#include <gtest/gtest.h>

#include "PickerDriver.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkDlg.h"
#include "settings/pickers/SeleStkblksDlg.h"
#include "settings/pickers/SetStksDlg.h"

namespace {

TEST(Pickers, AcceptCancelAddAndRemoveAreThePicturedButtons)
{
    CBlockStore store;
    settest::ExpectPicturedButtons(
        {
            {[] { return std::make_unique<CSeleStkDlg>(); }, IDOK},
            {[] { return std::make_unique<CSeleStkBlkDlg>(); }, IDOK},
            {[] { return std::make_unique<CSeleStkblksDlg>(); }, IDOK},
            {[] { return std::make_unique<CSetStksDlg>(); }, IDOK},
        },
        {IDC_PICKER_ADD, IDC_PICKER_REMOVE});
}

}  // namespace
