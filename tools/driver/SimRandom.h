// CSimRandom: the simulator's random numbers as pure functions of a seed and a key, so that
// every simulated value can be computed again, in any order, by anyone holding the seed.
// Stateless and thread-safe.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

class CSimRandom {
public:
    // What a number is drawn for; part of its key.
    enum Stream : std::uint64_t {
        dayClose = 1, dayGap, minuteWalk, minuteHigh, minuteLow, minuteVolume, minuteTurns,
        bookVolume, basis, openInterest, optionVolume, optionOpenInterest, dayVolume,
    };

    static std::uint64_t Mix(std::uint64_t x)
    {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

    static std::uint64_t HashText(std::string_view text)
    {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (unsigned char c : text)
            h = (h ^ c) * 0x100000001B3ull;
        return h;
    }

    static std::uint64_t Key(std::uint64_t seed, std::uint64_t security, std::uint64_t day, Stream stream,
                             std::uint64_t step)
    {
        return Mix(Mix(Mix(Mix(Mix(seed) ^ security) ^ day) ^ stream) ^ step);
    }

    // Uniform in [0, 1).
    static double Uniform(std::uint64_t key) { return static_cast<double>(key >> 11) * 0x1.0p-53; }

    // Standard normal (Box-Muller over two uniforms of the key).
    static double Normal(std::uint64_t key)
    {
        const double u1 = 1.0 - Uniform(Mix(key ^ 1));
        const double u2 = Uniform(Mix(key ^ 2));
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }
};
