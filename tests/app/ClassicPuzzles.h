#pragma once

// Classic text puzzles for the window tests, each a line of 81 cells.

#include <QByteArray>

namespace kazoru::testing {

// One solution, which singles find.
inline const QByteArray EasyClassic
    = "4829.356..1.5...2.9..672...3..154.............41.869.5...46..1829.73...4.....5..3\n";
// No solution: the top row leaves cell (8, 0) no candidate.
inline const QByteArray ClassicContradiction
    = "12345678." + QByteArray(26, '.') + "9" + QByteArray(45, '.') + "\n";
// Two solutions: the solved easy grid without the four cells (4, 0), (8, 0), (4, 2), (8, 2),
// whose two digits can swap.
inline const QByteArray TwoSolutionClassic
    = "4829.356.6175483299356.248.329154876856397142741286935573469218298731654164825793\n";

} // namespace kazoru::testing
