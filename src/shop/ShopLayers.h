#pragma once

// The layers by which the shop's cameras and rays tell its nodes apart. Everything else is on layer 0.

namespace mg::ShopLayer {

// The collider under the whole world, which turns a touch into a cell.
inline constexpr int kFloor = 8;
// The object in the player's hand. While it is being placed or dragged, nothing hides it.
inline constexpr int kPreview = 12;
// Marks that are always drawn over the shop.
inline constexpr int kOverlay = 13;

}  // namespace mg::ShopLayer
