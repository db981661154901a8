#pragma once

// The four built-in frame layouts, on the 3-cell raster around the middle of the field.

#include <array>
#include <cstdint>
#include <span>

namespace kazoru {

namespace templates {

// Ring of four: top, left, right, bottom; the middle box belongs to none of them.
inline constexpr std::array<std::int32_t, 4> Ring { 1104, 1458, 1470, 1824 };
// Four corner frames and a centre frame that shares one corner box with each.
inline constexpr std::array<std::int32_t, 5> CornersAndCentre { 1098, 1110, 1464, 1818, 1830 };
// Chain from the top left down to the bottom right, each frame 3 rows and 3 columns on.
inline constexpr std::array<std::int32_t, 4> FallingChain { 1281, 1464, 1647, 1830 };
// Its mirror image: from the top right down to the bottom left.
inline constexpr std::array<std::int32_t, 4> RisingChain { 1290, 1467, 1644, 1821 };

} // namespace templates

// Template k (1..4) is element k - 1; each lists its frame positions in list order.
inline constexpr std::array<std::span<const std::int32_t>, 4> TemplateFrames {
    templates::Ring,
    templates::CornersAndCentre,
    templates::FallingChain,
    templates::RisingChain,
};

} // namespace kazoru
