#pragma once

#include <array>
#include <string_view>

#include "game/driving/roads/road_coordinates.h"

namespace Content {

/// The whole city, north at the top, two characters to a cell. Beyond its edges the outermost cells go on for ever.
///
///   Streets   == || ++   A tile is open to every street beside it and lies in the districts of the land round it.
///             --         A gate to the highway, closed at first.
///   Land      f farm   c cottages   b beach   p park   o old town   t business centre (towers)
///             i industry   s building site   h port (harbour)   w woods   ~ sea   : the highway's corridor
///   On it     .          Whatever is usual there; it faces the street if it has one.
///             1 2 3      The landmarks of that kind of land.
///             F          Left free for a house that can burn.
///             P          Left free for the bank and its plaza.
///             _          Nothing tall, so that a camera can look across the street from here.
// clang-format off
inline constexpr auto kMapText = std::to_array<std::string_view>({
    //  -2 -1 0  1  2  3  4  5  6  7  8  9  10 11 12 13 14 15 16 17 18 19
    "w. :: :: :: w. w. w. w. w. w. w. w. w. w. w. w. w. w. w. b. ~~ ~~ ~~",  // -1
    "w. :: :: :: w. f. f. f. f. f. c. c. c. c. c. c. b. b. b. b. ~~ ~~ ~~",  // 0
    "w. :: :: :: -- -- ++ == == == == == ++ == == ++ b. b. b. b. ~~ ~~ ~~",  // 1
    "w. :: :: :: w. f. || f1 f. f. c. c. || c. c. || b. b. b. b. ~~ ~~ ~~",  // 2
    "w. :: :: :: w. f2 || f. f. f. c. c1 || c. c. || b. b. b. b1 ~~ ~~ ~~",  // 3
    "w. :: :: :: w. f. || f. f. f. c. c. || c2 c. ++ == == ++ b. ~2 ~~ ~~",  // 4
    "w. :: :: :: w. f. || f. f. f. c. c. || c. c. c. c. b. || b. ~~ ~~ ~~",  // 5
    "w. :: :: :: w. f. || f. f. f. c. c. || c. c. c. c. b. || b2 ~~ ~~ ~~",  // 6
    "w. :: :: :: w. f1 || f2 f. fF c. c. || c1 c. c. c. b. || b. ~~ ~2 ~~",  // 7
    "w. :: :: :: w. f. ++ == == == == == ++ == == == == == ++ b. ~~ ~~ ~~",  // 8
    "w. :: :: :: w. f. || f. f1 f_ c. c2 || c. c. c. c. b. || b1 ~~ ~~ ~~",  // 9
    "w. :: :: :: w. f. || f2 f. f_ c. c. || c. c. c. c. b. || b. ~2 ~~ ~~",  // 10
    "w. :: :: :: w. f. || f. f. f. c_ c_ || cF c. c. c. bF || b_ ~~ ~~ ~~",  // 11
    "w. :: :: :: w. p. || p. p. o. o. o. || o. o. o. b. b. || b. ~~ ~2 ~~",  // 12
    "w. :: :: :: w. p. || p3 p. o. o. o. || o. o. o. b. b. || b2 ~~ ~~ ~~",  // 13
    "w. :: :: :: w. p2 || p. p. o. o. o3 || o. o. o. b. b. || b. ~2 ~~ ~~",  // 14
    "w. :: :: :: w. p. ++ == == == == == ++ == == == == == ++ t2 ~~ ~~ ~~",  // 15
    "w. :: :: :: w. p. || p1 p. o. o. o. || o1 o. o. t. t1 || t. ~~ ~~ ~~",  // 16
    "w. :: :: :: w. p3 || p2 p. o. o. o. || o2 o. o. t. t2 || t. ~~ ~~ ~~",  // 17
    "w. :: :: :: w. p. || p. p. o. o. o. || o3 o. o. t. t. || t. ~~ ~~ ~~",  // 18
    "w. :: :: :: w. p. || p. p. o. o. o. || o. o. o. t. tF || t_ ~~ ~2 ~~",  // 19
    "w. :: :: :: w. p2 || p. p. o. o. o3 || o. o. t_ t. t. || t. ~~ ~~ ~~",  // 20
    "w. :: :: :: w. p. || p3 p. oF o. o1 || o. t_ t_ t_ t2 || t1 ~~ ~~ ~~",  // 21
    "w. :: :: :: w. p1 ++ == == == == == ++ == == == == == ++ t_ ~2 ~~ ~~",  // 22
    "w. :: :: :: w. p. || p. p. o_ o. o2 || o. tP tP tP t_ || t. ~~ ~~ ~~",  // 23
    "w. :: :: :: w. p. || p3 p. o_ o. o. || o. tP tP tP t. || t. ~~ ~~ ~~",  // 24
    "w. :: :: :: w. p. || p. p. o. o. o. || o. o. o. t. t. || t. ~~ ~~ ~~",  // 25
    "w. :: :: :: w. i. || i. i. i. s. s2 || s. s. s. h. hF || h_ ~~ ~~ ~~",  // 26
    "w. :: :: :: w. i. || i2 i. i_ s. s. || s3 s. s. h. h. || h1 ~1 ~~ ~~",  // 27
    "w. :: :: :: w. i1 || i. i. i_ s. s. || s1 s. s. h. h. || h. ~~ ~~ ~~",  // 28
    "w. :: :: :: w. i. ++ == == == == == ++ == == == == == ++ h. ~~ ~~ ~~",  // 29
    "w. :: :: :: w. i. || i1 i. iF s. s. || s1 s. s3 h. h2 || h1 ~~ ~~ ~~",  // 30
    "w. :: :: :: w. i2 || i. i. i. s. s1 || s. s. s. h. h. || h. ~1 ~~ ~~",  // 31
    "w. :: :: :: w. i. || i. i. i. s. s3 || s. s. s. h. h. || h. ~~ ~~ ~~",  // 32
    "w. :: :: :: w. i. || i. i. i. s. s. || s3 s. s. h. h. || h2 ~~ ~~ ~~",  // 33
    "w. :: :: :: w. i. || i2 i. i. s. s2 || s. s. s. h. h. || h. ~1 ~~ ~~",  // 34
    "w. :: :: :: w. i1 || i. i. i. s3 s1 || s. s. s. h. h. || h1 ~~ ~~ ~~",  // 35
    "w. :: :: :: -- -- ++ == == == == == ++ == == == == == ++ h. ~~ ~~ ~~",  // 36
    "w. :: :: :: w. i. i. i. i. i. s. s. s. s. s. s. h. h. h. h. ~~ ~~ ~~",  // 37
    "w. :: :: :: w. w. w. w. w. w. w. w. w. w. w. w. w. w. w. b. ~~ ~~ ~~",  // 38
});
// clang-format on

inline constexpr RoadCoordinates kMapTextTopLeft{-3, -1};

}  // namespace Content
