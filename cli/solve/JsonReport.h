#pragma once

// kazoru-solve's report of one solved puzzle as one JSON object on one line (UTF-8), with the
// text report's values under its keys (ReportFields.h):
//
//   {"name":"a.txt:1","frames":1,"pieces":35,"error":0,"level":0,"raw":1,"empty":0,
//    "status":"...","solutions":"1","solution":"8643..."}
//
// error, level and the other counts are numbers; solutions (the text report's count, e.g.
// "2+") and solution (the digits of every covered cell in row-major order, absent when there
// is no solution) only when the solutions were counted.

#include "PuzzleSolve.h"

#include <string>

namespace kazoru::cli {

// With the logic solver's path: its grade members (LogicReport.h) and, with steps, the path.
std::string JsonReport(const SolvedPuzzle& puzzle, bool steps = false);
// {"name":...,"solutions":"1","solution":"..."}: a puzzle counted alone.
std::string JsonReport(const CheckedPuzzle& puzzle);

} // namespace kazoru::cli
