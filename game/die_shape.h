// The die as every front end draws it: a cube seen from the front and above on a 64 x 64 design
// grid, its right side receding, with the pips' centres on the unit square of its top face (to be
// mapped onto the top face with a projective transform, so they foreshorten).
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace pilvo::die_shape {

struct Point {
    double x = 0;
    double y = 0;
};

inline constexpr double kDesign = 64.0;

inline constexpr Point kTopBackLeft{20, 5}, kTopBackRight{60, 5}, kTopFrontRight{46, 37},
    kTopFrontLeft{3, 37}, kBottomFrontLeft{3, 61}, kBottomFrontRight{46, 61},
    kBottomBackRight{60, 28};

// The faces as polygons, the top one starting at its back-left corner.
inline constexpr std::array<Point, 4> kFront{kTopFrontLeft, kTopFrontRight, kBottomFrontRight, kBottomFrontLeft};
inline constexpr std::array<Point, 4> kSide{kTopFrontRight, kTopBackRight, kBottomBackRight, kBottomFrontRight};
inline constexpr std::array<Point, 4> kTop{kTopBackLeft, kTopBackRight, kTopFrontRight, kTopFrontLeft};

inline constexpr double kPipRadius = 0.115;

// Face n shows n pips: the first n of its row.
inline constexpr std::array<std::array<Point, 6>, 6> kPipRows{{
    {{{0.5, 0.5}}},
    {{{0.25, 0.25}, {0.75, 0.75}}},
    {{{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}}},
    {{{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}},
    {{{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}}},
    {{{0.25, 0.22}, {0.75, 0.22}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.78}, {0.75, 0.78}}},
}};

// The pips' centres of a face (1..6).
constexpr std::span<const Point> pips(int face) {
    return std::span(kPipRows[static_cast<std::size_t>(face - 1)]).first(static_cast<std::size_t>(face));
}

}  // namespace pilvo::die_shape
