#pragma once

// kazoru-solve --export: the puzzles of one file drawn as pages and written to the target (see
// PageExport.h), or with --per-page the puzzles of every file as one booklet (Booklet.h);
// nothing on standard output. Works without a display: unless QT_QPA_PLATFORM
// says otherwise, Qt's offscreen platform draws.
//
//   title   --title, else the file's name without its extension (none for standard input); with
//           several puzzles, followed by the puzzle's number: "classic 2"
//   footer  as SolvedPages.h says

#include "SolveOptions.h"

namespace kazoru::cli {

// options.Export is set. Returns the exit status: ExitRefused, after the message on standard
// error, for a file that cannot be read or is damaged (nothing written) and for a page file that
// cannot be written (the files written before it stay).
int RunExport(const SolveOptions& options);

} // namespace kazoru::cli
