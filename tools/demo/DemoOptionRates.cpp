/*
 * Writes the option rates file for the played day, with its content taken from a simulated feed
 * built on the default seed.
 */
#include "DemoOptionRates.h"

#include <filesystem>

#include "DriverOptions.h"
#include "SimMarket.h"
#include "SimOptionFeed.h"
#include "SimOptions.h"
#include "foundation/WholeFile.h"
#include "options/OptionFiles.h"

bool WriteDemoOptionRates(const std::string& dataFolder, int played, std::string& error)
{
    // Each object is built on those before it, and both seeded ones take the same seed.
    const CSimMarket market(kDefaultSimSeed);
    const CSimOptions options(market, kDefaultSimSeed);
    const CSimOptionFeed feed(market, options);
    std::error_code made;
    std::filesystem::create_directories(dataFolder, made);
    const std::string path = dataFolder + kOptionRatesFile;
    if (made || !WriteWholeFile(path, feed.RatesFile(played))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
