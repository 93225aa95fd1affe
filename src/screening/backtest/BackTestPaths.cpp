#include "screening/backtest/BackTestPaths.h"

#include <string_view>

std::string FileNameWithUnderscores(const std::string& text)
{
    constexpr std::string_view kRefused = "\"*/:<>?\\|";
    std::string name = text;
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || kRefused.find(c) != std::string_view::npos) c = '_';
    return name;
}
