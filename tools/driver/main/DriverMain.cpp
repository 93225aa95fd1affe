// The market-data driver program: serves a simulated market (or a recording) to the program
// whose process id it is given, over that program's channel.
#include <iostream>
#include <string>
#include <vector>

#include "DriverOptions.h"
#include "DriverSession.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    tagDRIVER_OPTIONS options;
    std::string error;
    if (!CDriverOptions::Parse(args, options, error)) {
        std::cerr << "lwdriver: " << error << "\n" << CDriverOptions::Usage();
        return 64;
    }
    if (options.bVersion) {
        std::cout << kDriverVersion << std::endl;
        return 0;
    }
    if (options.bHelp) {
        std::cout << CDriverOptions::Usage();
        return 0;
    }
    CDriverSession session(options);
    return session.Run();
}
