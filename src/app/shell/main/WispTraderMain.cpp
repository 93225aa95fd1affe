// The program: the Qt application first, then the application context, then the application
// object, so that each outlives what it made; AfxWinMain runs start-up, the loop and the exit.
#include "app/AppContext.h"
#include "app/shell/WispTraderApp.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WinApp.h"

int main(int argc, char** argv)
{
    CUiApplication ui(argc, argv);
    CAppContext context;
    CWispTraderApp app;
    return AfxWinMain(argc, argv);
}
