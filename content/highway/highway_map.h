#pragma once

#include <array>
#include <string_view>

namespace Content::Highway {

/// The country along the three segments, north at the top, in the city map's notation. The top joins the bottom, and
/// beyond the sides the outermost land goes on.
///
///   On the land   _ left free   H a hill   T a wind turbine   B a balloon overhead
///
/// Every segment keeps its rows 12, 13, 23 and 24 free on the west for the monsters, and row 19 on the east for the
/// lay-by, counting from 0 at its rear. Rows 9 and 20 may come to lie against the city, so they are dry.
// clang-format off
inline constexpr auto kCountryText = std::to_array<std::string_view>({
    // The third: villages, a fair and the hills.
    "w. w. f. f. || f. f. w. w.",
    "wH w_ f. f. || f. f1 f. w.",
    "w_ w_ f. f_ || f. f. f. f.",
    "w. w. f. f_ || c. c. f. fT",
    "w. w. c. c. || c. c. c. f.",
    "w. c. c2 c. || c. c1 c. c.",
    "w. c. c. c. || p. c. c. c.",
    "w. c. c. c. || p_ p. c. w.",
    "w. w. p. p. || p. p. w. w.",
    "wH w_ p. p3 || p. p1 p. w.",
    "w_ w_ pB p. || p2 p. p. w.",
    "w. p. p. p2 || p. p. p. w.",
    "w. p. p1 p. || p3 p. pB w.",
    "w. p. p. p_ || p. p. p. w.",
    "w. w. p. p_ || p. p. w. w.",
    "w. w. c. c. || c. c. w. w.",
    "w. c. c. c. || c1 c. c. w.",
    "w. c. c1 c. || c. c. c. w.",
    "w. c. c. c. || c. c2 c. w.",
    "w. w. c. c. || c. c. w. w.",
    "w. w_ w. w. || w. w. w_ w.",
    "w_ wH w_ w. || w. w_ wH w_",
    "w. w_ wT w. || w. w. w_ w.",
    "w. w. w. w. || w. wT w. w.",
    "wH w_ wT w. || w. w. w_ wH",
    "w_ w_ w. w. || w. wB w_ w_",
    "w. w. w. w. || w. w. w. w.",
    // The second: the coast and the bridge over the bay.
    "w. w. w. b. || b. b. w. w.",
    "w. w. b. b. || b. b. b. b.",
    "w. b. b. b_ || b2 ~~ ~~ ~~",
    "w. b. b. b_ || b. ~2 ~~ ~~",
    "w. c. c. c. || b. ~~ ~2 ~~",
    "w. c. c. c. || b. b. b. b.",
    "w. c. c1 c. || b. b. b. b.",
    "w. c. c. c. || b_ b. b. b.",
    "b. b. b. b. || b. b1 b. b.",
    "~~ ~~ ~~ ~~ || ~~ ~~ ~~ ~~",
    "~~ ~2 ~~ ~~ || ~2 ~~ ~~ ~~",
    "~~ ~~ ~~ ~2 || ~~ ~B ~~ ~~",
    "~~ ~~ ~~ ~~ || ~~ ~~ ~2 ~~",
    "~~ ~~ b. b_ || b. ~~ ~~ ~~",
    "~~ ~~ b1 b_ || b. ~~ ~~ ~~",
    "~~ ~~ ~~ ~~ || ~~ ~~ ~~ ~~",
    "~~ ~~ ~2 ~~ || ~~ ~2 ~~ ~~",
    "b. b. b. b. || b. b. b. b.",
    "w. b. b. b. || b1 ~~ ~~ ~~",
    "w. w. b. b. || b. ~~ ~2 ~~",
    "w. w. w. b. || b. ~~ ~~ ~~",
    "w. w. c. c. || b. ~~ ~~ ~~",
    "w. c. c2 c. || b2 ~2 ~~ ~~",
    "w. c. c. c. || b. ~~ ~~ ~~",
    "w. w. c. c. || b. ~~ ~2 ~~",
    "wH w_ w. w. || b. ~~ ~~ ~~",
    "w_ w_ w. w. || b. b. b. b.",
    // The first: farmland.
    "w. w. w. w. || w. w. w. w.",
    "w. f. fT f. || f. f. w_ wH",
    "f. f. f. f_ || f. f. w_ w_",
    "f. f. f. f_ || f2 f. f. w.",
    "f. fT f. f. || f. f. f. f.",
    "f. f. f. f1 || f. fB f. f.",
    "w. f. f. f. || f. f. f. f.",
    "w. f. f. f. || f_ f. fT f.",
    "wH w_ f. f2 || f. f. f. f.",
    "w_ w_ f. f. || f. fT f. f.",
    "w. b. b. b. || b. b. b. w.",
    "~~ ~~ ~2 ~~ || ~~ ~~ ~~ ~~",
    "w. b. b. b. || b. b. b. w.",
    "w. f. f. f_ || f. f. f. w.",
    "f. f. fB f_ || f1 f. f. f.",
    "f. f. f. f. || f. f. fT f.",
    "w. f. fT f. || f. f. f. w.",
    "w. w. f. f. || f. f. w. w.",
    "w. w. w. w. || w. w. w. w.",
    "w_ w_ w. w. || w. w_ w_ w.",
    "w_ wH w_ f. || w. w_ wH w_",
    "w. w_ f. f. || f. f. w_ w.",
    "w. f. f. f2 || f. fT f. w.",
    "w. f. f. f. || f. f. f. f.",
    "f. fT f. f. || f. f. fB f.",
    "f. f. f. f. || f2 f. f. f.",
    "w. f. f. f. || f. f. f. w.",
});
// clang-format on

}  // namespace Content::Highway
