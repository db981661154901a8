#pragma once

// What kazoru-solve prints for one solved puzzle. The full report, one "key value" line each:
//
//   frames <number of frames>
//   pieces <pieces after the rebuild, before solving>
//   error <1 if ErrorCount is non-zero after the solve, else 0>
//   level <displayed level>
//   raw <raw score>
//   empty <EmptyCount after the solve>
//   status <status text>
//   grid <first row> <first column> <rows> <columns>     box of the covered cells
//   <one line per row of the box: '#' uncovered, '.' empty, else the digit>
//   pieces_after <PiecesTop after the solve>
//   <Pieces[1 .. PiecesTop - 1], one space apart, EndMark as E>
//
// With no frame the grid line reads "grid 0 0 0 0" and no row lines follow. When the solutions
// were counted, then:
//
//   solutions <the exact count below the limit, else the limit and "+">
//   solution <the grid's box>                     only when there is a solution
//   <the grid's rows with one solution's digits>

#include "PuzzleSolve.h"

#include <string>

namespace kazoru::cli {

// With grade, the grade lines follow (LogicReport.h).
std::string FullReport(const SolvedPuzzle& puzzle, bool grade = false);
// "<name> level <level> error <0|1> empty <count> micros <solve time>" and, when the solutions
// were counted, " solutions <count>"; with grade then the grade (LogicReport.h).
std::string SummaryLine(const SolvedPuzzle& puzzle, bool grade = false);
// "<name> solutions <count>", for a puzzle counted alone.
std::string CheckLine(const CheckedPuzzle& puzzle);
// "<name> setcell <calls> trials <count> eliminations <count> micros <solve time>"
std::string StatsLine(const SolvedPuzzle& puzzle);

} // namespace kazoru::cli
