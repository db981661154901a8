#pragma once

// The arguments of kazoru-solve (its --help says what each does):
//
//   kazoru-solve [--summary | --json] [--count[=N]] [--grade] [--steps] [--stats] [-j N]
//                [--shape NAME] FILE...
//   kazoru-solve --check [--json] [--count=N] [-j N] [--shape NAME] FILE...
//   kazoru-solve --text [--answer | --solution] [-j N] [--shape NAME] FILE...
//   kazoru-solve --export OUT.pdf|OUT.svg|OUT.png [--answer | --solution] [--title TEXT]
//                [--dpi N] [--shape NAME] FILE
//   kazoru-solve --help | --version

#include <OptionReader.h>
#include <PageExport.h>
#include <TextPuzzle.h>
#include <optional>
#include <string>
#include <vector>

namespace kazoru::cli {

enum class PageKind {
    Puzzle, // the givens
    Answer, // what "解" shows: the rating search's fill
    Solution, // a complete solution
};

struct ExportOptions {
    std::string Target; // its extension gives the format
    PageKind Kind = PageKind::Puzzle;
    std::optional<std::string> Title; // default: the file's base name
    int Dpi = DefaultExportDpi;
};

struct SolveOptions {
    bool Help = false;
    bool Version = false;
    bool Summary = false; // one line per puzzle instead of the full report
    bool Json = false; // one JSON object per puzzle
    bool Stats = false; // the search's work and time on standard error
    int CountLimit = 0; // count the solutions up to this limit; 0: no count
    bool Grade = false; // the logic solver's grade
    bool Steps = false; // the logic solver's whole path
    bool Check = false; // only the count, without the rating search nor a grade
    std::optional<PageKind> Text; // each puzzle in the text form instead of a report
    int Threads = 1;
    // Every file is a text puzzle file of this shape. Without it a file that starts with the
    // puzzle file's header is a puzzle file and any other a text of puzzles in any form.
    const storage::PuzzleShape* Shape = nullptr;
    std::optional<ExportOptions> Export;
    std::vector<std::string> Files;
};

// Throws UsageError for arguments that make no sense. With --help or --version the other
// arguments only have to be well formed.
SolveOptions ReadSolveOptions(int argc, char** argv);

// The usage and what every option does, for --help.
std::string SolveHelpText();

} // namespace kazoru::cli
