#pragma once

// The interface's colours, measures and layers. Lengths are canvas units; spacing comes in steps of 12.

#include "engine/base/Math.h"

namespace mg::kit {

namespace Palette {
inline constexpr Color Panel = Color::Hex(0xFFF8EC), Inset = Color::Hex(0xF1E4CC), Card = kWhite;
inline constexpr Color Text = Color::Hex(0x2E2A47), QuietText = Color::Hex(0x6B6588);
inline constexpr Color Brand = Color::Hex(0x5B4BC4);
inline constexpr Color Confirm = Color::Hex(0x2FA85A), Neutral = Color::Hex(0x2F8FE0);
inline constexpr Color Danger = Color::Hex(0xE5534B), Disabled = Color::Hex(0xA9A5B8);
inline constexpr Color Coins = Color::Hex(0xFFC233), Gems = Color::Hex(0x38D0E8), Fame = Color::Hex(0xFF6FA5);
// Over the shop: behind a pop-up, and behind a small label.
inline constexpr Color Dim = Color::Hex(0x1C1833, 0.62f), Smoke = Color::Hex(0x2E2A47, 0.78f);
}  // namespace Palette

inline constexpr float kPanelRadius = 40;
inline constexpr float kInsetRadius = 28;
inline constexpr float kRound = 1000;
inline constexpr float kMinPressable = 120;
// What the currencies and the page buttons take of the screen.
inline constexpr float kTopBarHeight = 168;
inline constexpr float kBottomBarHeight = 192;
// In a wide window the interface keeps to a column of this width.
inline constexpr float kMaxColumnWidth = 1440;

// From the back to the front.
enum class UILayer {
    OverShop,   // what floats above customers and vehicles
    Pages,      // the pager and its bottom bar
    ActionBar,  // the selected object's buttons
    Screen,     // tall screens: catalogue, research, refill
    Popup,      // what a screen opens: upgrade, confirm, information
    Notice,     // what comes by itself: upgrade complete, time away, shortage
    Currency,
    Reveal,   // pack opening and other full-screen moments
    Effects,  // flying rewards
    Tutorial,
    Prompt,  // name entry, quitting, the keyboard's field
    Busy,
    Loading,
    System,  // no connection, new version
};

enum class TextStyle {
    Title,    // 64
    Heading,  // 46
    Body,     // 38
    Quiet,    // 38, grey
    Small,    // 30, grey
};

enum class ButtonStyle { Confirm, Neutral, Danger, Disabled, Brand, Gold };

enum class Currency { Coins, Gems, Fame };

}  // namespace mg::kit
