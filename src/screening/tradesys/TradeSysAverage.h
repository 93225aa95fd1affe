// The averages of one formula's sweeps over several securities, combination by combination.
#pragma once

#include <memory>
#include <vector>

class CTradeSysTest;

// A new test with one series per combination of the first test (every test holds the same
// combinations in the same order; a shorter test adds nothing to the combinations it lacks),
// carrying the formula and criterion of the first test. Its series have no history.
std::unique_ptr<CTradeSysTest> BuildAverageTest(const std::vector<CTradeSysTest*>& tests);
