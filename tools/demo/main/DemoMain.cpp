// lwdemo FOLDER DRIVER: makes the demo installation folder that scripts/run starts the program
// on (see CDemoInstall); a folder made before keeps everything but a changed driver.
#include <iostream>

#include "DemoInstall.h"
#include "app/AppContext.h"
#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: lwdemo FOLDER DRIVER\n";
        return 64;
    }
    CUiApplication ui(argc, argv, true);
    CAppContext context;
    CDemoInstall demo(argv[1], argv[2]);
    std::string error;
    if (!demo.Make(error)) {
        std::cerr << "lwdemo: " << error << "\n";
        return 1;
    }
    std::cout << (demo.WasMadeBefore() ? "demo folder kept: " : "demo folder made: ") << argv[1] << "\n";
    return 0;
}
