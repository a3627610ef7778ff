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
        // A span of one gives `low` whatever the bits, so the draw only moves on.
        if (span == 1) {
            Skip();
            return low;
        }
        return static_cast<int>(low + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
    }
    // Any value from `low` to `high`, both included.
    float Range(float low, float high) { return low + (high - low) * (static_cast<float>(Next() >> 40) / 0xFFFFFF); }

    // Whether Range(0, kSpan) would give at most `most`, with a bound on the high half of the bits found once, so that
    // each draw is one comparison. A span of 1 or more, where Range draws.
    template <int kSpan>
    class AtMost {
        static_assert(kSpan > 0);

    public:
        constexpr explicit AtMost(int most) {
            if (most >= kSpan - 1) {
                m_Below = kAll;
            } else if (most >= 0) {
                // Range gives at most `most` while the high half times the span stays below (most + 1) << 32.
                m_Below = ((static_cast<std::uint64_t>(most + 1) << 32) + kSpan - 1) / kSpan;
            }
        }

        // Whether a draw whose bits have this high half comes up.
        constexpr bool Includes(std::uint64_t high) const { return high < m_Below; }

    private:
        static constexpr std::uint64_t kAll = std::uint64_t{1} << 32;
        std::uint64_t m_Below = 0;
    };
    template <int kSpan>
    bool Draw(AtMost<kSpan> chance) {
        return chance.Includes(Next() >> 32);
    }

    // Moves on as one draw does, for a draw whose outcome is known beforehand.
    void Skip() { m_State += kIncrement; }

private:
    static constexpr std::uint64_t kIncrement = 0x9E3779B97F4A7C15;

    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t bits = m_State += kIncrement;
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
    template <int kSpan>
    static bool Draw(Generator::AtMost<kSpan> chance) {
        return s_Generator.Draw(chance);
    }
    static void Skip() { s_Generator.Skip(); }

private:
    static inline Generator s_Generator{0};
};

}  // namespace mg
