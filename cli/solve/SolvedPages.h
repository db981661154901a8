#pragma once

// What a page of kazoru-solve --export shows of a solved puzzle:
//
//   Puzzle    the givens; footer: the level of the rating search
//   Answer    what "解" fills in; footer: the level
//   Solution  a complete solution; footer: the level, and that it is one of several where there
//             are several; the givens alone and that there is none where there is none

#include "PuzzleSolve.h"
#include "SolveOptions.h"

#include <PageContent.h>
#include <string_view>

namespace kazoru::cli {

inline constexpr std::string_view FooterSeparator = "  "; // as the status line sets the level apart

// Solved as the pages ask: counted when a page shows a solution, graded when a label shows the
// grade.
SolvedPuzzle SolveForPages(const NamedPuzzle& puzzle, bool showsSolution, bool graded = false);

// The page of that kind, without a title. A Solution page needs the count of SolveForPages.
PageContent PageOf(const SolvedPuzzle& solved, PageKind kind);

} // namespace kazoru::cli
