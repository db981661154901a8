#pragma once

// Every text of kazoru's command-line tools, in one place (UTF-8). The messages they share with
// the window (a damaged puzzle file, a page that cannot be written, the page footers) are those
// of texts/Texts.h. "%s" and "%d" mark where texts::Format puts its arguments, in order.

#include <string_view>

namespace kazoru::cli::tooltexts {

// A usage error on standard error: the problem, the tool's synopsis and where to read more
inline constexpr std::string_view UsageProblem = "%s: %s\n";
inline constexpr std::string_view MoreHelp = "Try '%s --help' for more.\n";

// Problems found by the option reader
inline constexpr std::string_view UnknownOption = "unknown option %s";
inline constexpr std::string_view MissingValue = "%s needs a value";
inline constexpr std::string_view UnexpectedValue = "%s takes no value";
inline constexpr std::string_view IntegerOutOfRange = "%s takes a whole number from %d to %d";
inline constexpr std::string_view UnknownShape = "--shape takes one of: %s";

// kazoru-solve
inline constexpr std::string_view SolveTool = "kazoru-solve";
inline constexpr std::string_view SolveSynopsis
    = "usage: kazoru-solve [--summary | --json] [--count[=N]] [--grade] [--steps] [--stats] "
      "[-j N]\n"
      "                    [--shape NAME] FILE...\n"
      "       kazoru-solve --check [--json] [--count=N] [-j N] [--shape NAME] FILE...\n"
      "       kazoru-solve --text [--answer | --solution] [-j N] [--shape NAME] FILE...\n"
      "       kazoru-solve --export OUT.pdf|OUT.svg|OUT.png [--answer | --solution] "
      "[--title TEXT]\n"
      "                    [--dpi N] [--shape NAME] FILE\n";
// After the synopsis; the arguments: the smallest, largest and default PNG resolution, and the
// shapes' names.
inline constexpr std::string_view SolveHelp
    = "\n"
      "Solves and rates puzzle files (Kazoru.KZX) and text puzzle files: one report per puzzle\n"
      "on standard output. Or draws the puzzles of one file as pages. FILE - is standard input.\n"
      "\n"
      "Reports:\n"
      "  --summary      one line per puzzle instead of the full report\n"
      "  --json         one JSON object per puzzle per line\n"
      "  --count[=N]    also count the solutions, up to N (2 or more; 2 when left out)\n"
      "  --grade        also grade the puzzle by the hardest step a person needs: the grade,\n"
      "                 the technique and the number of steps (grade - where the puzzle has\n"
      "                 no solution or several, and stop none or stop several says which)\n"
      "  --steps        also print every step of that solution path, one a line:\n"
      "                 step K TECHNIQUE DIFFICULTY dDIGITS [CELLS] [UNITS] => EFFECTS\n"
      "                 cells rRcC, units fFrR fFcC (frame F's row or column) and bR,C (the box\n"
      "                 at rRcC), placements rRcC=D, eliminations rRcC<>D\n"
      "  --stats        the search's work and time for every puzzle, on standard error\n"
      "  --check        only count the solutions (up to 2, or N with --count=N), without\n"
      "                 solving as \"解\" does: one line per puzzle, NAME solutions X\n"
      "  -j N           solve on N threads (default: one per core); the output keeps the\n"
      "                 order of the input\n"
      "  --text         print each puzzle as text instead: a line frames R,C ... (each\n"
      "                 frame's top-left cell, unless the layout is one of the shapes) and\n"
      "                 the block of its frames; with --answer or --solution filled in\n"
      "  --shape NAME   every file is a text puzzle file of this shape; without it a file\n"
      "                 that is no puzzle file holds puzzles as text: the form of --text,\n"
      "                 the collections' blocks of any shape, 81-character lines or 9-line\n"
      "                 grids with or without | - + separators and # comments\n"
      "\n"
      "Pages (nothing on standard output):\n"
      "  --export OUT   the puzzles as pages: a PDF with one page each, or an SVG or PNG\n"
      "                 file each (OUT-1.svg, OUT-2.svg, ... when there are several)\n"
      "  --answer       the page shows the solver's answer, as \"解\" does\n"
      "  --solution     the page shows a complete solution (one of them, if several)\n"
      "  --title TEXT   the page's title (default: the file's name without its extension);\n"
      "                 with several puzzles the puzzle's number follows it\n"
      "  --dpi N        the resolution of a PNG, %d to %d (default %d)\n"
      "\n"
      "  --help         this help\n"
      "  --version      the version\n"
      "\n"
      "Shapes: %s\n"
      "Exit status: 0 done; 1 usage error, nothing done; 2 a file could not be read or\n"
      "written, the other files done.\n";
inline constexpr std::string_view NoFile = "no file given";
inline constexpr std::string_view ExcludeEachOther = "%s and %s exclude each other";
inline constexpr std::string_view OnlyWithExport = "%s goes only with --export";
inline constexpr std::string_view NotWithExport = "%s does not go with --export";
inline constexpr std::string_view ExportOneFile = "--export takes exactly one FILE";
inline constexpr std::string_view TextNoSolution = "%s: no solution; its givens are printed\n";

// kazoru-make
inline constexpr std::string_view MakeTool = "kazoru-make";
inline constexpr std::string_view MakeSynopsis
    = "usage: kazoru-make (--shape NAME | --layout FILE.KZX) (--level N | --grade MIN[-MAX])...\n"
      "                   [--number K] [--seed S] [--symmetric] [--tries T] [-j N] --out DIR\n";
// After the synopsis; the arguments: the shapes' names and the default tries.
inline constexpr std::string_view MakeHelp
    = "\n"
      "Makes puzzles with exactly one solution that the solver rates at the level asked for,\n"
      "graded in the range asked for, or both, each minimal for it: no given can go without a\n"
      "second solution, another level or a grade above the range. Writes them as puzzle files\n"
      "DIR/NAME-LEVEL-SEED-I.KZX (LEVEL gMIN-MAX with --grade alone; I from 1; files of the\n"
      "same name are replaced) and prints for each:\n"
      "  FILE givens G level L tries T millis M [partly-filled] [grade G hardest TECHNIQUE]\n"
      "\n"
      "  --shape NAME     the frames of a shape, placed as its text puzzles are: %s\n"
      "  --layout FILE    the frames of a puzzle file (its digits are ignored); every frame\n"
      "                   must lie on the 3-cell raster\n"
      "  --level N        0 to 3: the solver's level, as \"解\" shows it\n"
      "  --grade MIN[-MAX]  the grade by the hardest step a person needs, e.g. 3.2 or 6.5-7.2\n"
      "                   (kazoru-solve --grade; MIN alone: at least MIN)\n"
      "  --number K       how many puzzles (default 1)\n"
      "  --seed S         the random seed (default 1): the same seed makes the same puzzles\n"
      "  --symmetric      givens in point symmetry through the layout's centre\n"
      "  --tries T        tries per puzzle before giving up (default %s)\n"
      "  -j N             threads (default: one per core); the puzzles stay the same\n"
      "  --out DIR        where the files go; created when missing\n"
      "\n"
      "  --help           this help\n"
      "  --version        the version\n"
      "\n"
      "Exit status: 0 all made; 1 usage error, nothing done; 2 the layout refused or a file\n"
      "not written; 3 some puzzles not made within their tries (the others are written).\n";
inline constexpr std::string_view UnexpectedArgument = "unexpected argument %s";
inline constexpr std::string_view ShapeOrLayout = "give either --shape or --layout";
inline constexpr std::string_view MissingOption = "%s is missing";
inline constexpr std::string_view LevelOrGrade = "give --level, --grade or both";
inline constexpr std::string_view BadGrade
    = "--grade takes MIN or MIN-MAX, grades like 6.5 with MIN not above MAX: %s";

} // namespace kazoru::cli::tooltexts
