/*
 * Hands a factory for each of six settings dialogs, with the id of its accepting button, to a
 * shared check of the button pictures.
 */
#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "settings/CustomInfoMineDlg.h"
#include "settings/InputDlg.h"
#include "settings/ProxySettingDlg.h"
#include "settings/PwdEditDlg.h"
#include "settings/QueryDlg.h"
#include "settings/SetRemoteAlertDlg.h"

namespace {

TEST(SettingsDialogs, AcceptAndCancelShowTheirPictures)
{
    // Functions are passed instead of dialogs, so the helper decides when each one is created. The
    // query dialog accepts with IDYES.
    settest::ExpectPicturedButtons({
        {[] { return std::make_unique<CInputDlg>(); }, IDOK},
        {[] { return std::make_unique<CQueryDlg>(); }, IDYES},
        {[] { return std::make_unique<CPwdEditDlg>(TRUE); }, IDOK},
        {[] { return std::make_unique<CProxySettingDlg>(tagPROXY_SETTINGS{}); }, IDOK},
        {[] { return std::make_unique<CSetRemoteAlertDlg>(tagSMS_OPTIONS{}); }, IDOK},
        {[] { return std::make_unique<CCustomInfoMineDlg>(); }, IDOK},
    });
}

}  // namespace
