#pragma once

// Seedable chance that gives the same draws on every machine. Not for secrets.

#include <cstdint>

namespace mg {

class Generator {
public:
    explicit constexpr Generator(std::uint64_t seed = 0) : m_State(seed) {}

    // A whole number from `low` to `high` - 1; `low` when there is none.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
    }
    // Any value from `low` to `high`, both included.
    float Range(float low, float high) { return low + (high - low) * (static_cast<float>(Next() >> 40) / 0xFFFFFF); }

private:
    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t m_State;
};

// The game's one generator.
class Random {
public:
    static void Seed(std::uint64_t seed) { s_Generator = Generator(seed); }
    static int Range(int low, int high) { return s_Generator.Range(low, high); }
    static float Range(float low, float high) { return s_Generator.Range(low, high); }

private:
    static inline Generator s_Generator{0};
};

}  // namespace mg
