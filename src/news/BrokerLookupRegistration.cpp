// The broker lookup's place in the shell: the frame hands it every broker-queue text the driver
// link passes on. The program keeps this object through the symbol below (this folder's
// CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "news/OrderDetailDlg.h"

extern "C" const bool lanwisp_broker_lookup_registration = [] {
    CWindowRegistry::SetBrokerQueueWindow([](CWnd& frame, const std::string& xml) { COrderDetailDlg::Show(frame, xml); });
    return true;
}();
