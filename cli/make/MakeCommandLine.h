#pragma once

// The arguments of kazoru-make:
//
//   kazoru-make (--shape NAME | --layout FILE.KZX) --level N [--number K] [--seed S]
//               [--symmetric] [--tries T] [-j N] --out DIR
//
// An option's value follows it as the next argument or after '=' (--level=2, -j2 also).

#include <PuzzleMaker.h>
#include <TextPuzzle.h>

#include <stdexcept>
#include <string>

namespace kazoru::cli {

inline constexpr int MakeExitUsage = 1; // the arguments make no sense; nothing was done
inline constexpr int MakeExitBadLayout = 2; // the layout was refused, or a file not written
inline constexpr int MakeExitTriesUsedUp = 3; // some puzzles were not made; the others were

// Arguments that make no sense; what() says why, in one line.
class MakeUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MakeOptions {
    bool Help = false;
    bool Version = false;
    const storage::PuzzleShape* Shape = nullptr; // either this
    std::string LayoutFile; // or this
    std::string OutDirectory;
    int Count = 1;
    int Threads = 1;
    maker::MakeSettings Settings;
};

// Throws MakeUsageError.
MakeOptions ReadMakeOptions(int argc, char** argv);

// For --help, --version and a usage error.
std::string MakeHelpText();
std::string MakeVersionLine();
std::string MakeUsageText(const std::string& problem);

} // namespace kazoru::cli
