#pragma once

// The arguments of kazoru-make (its --help says what each does):
//
//   kazoru-make (--shape NAME | --layout FILE.KZX) (--level N | --grade MIN[-MAX])...
//               [--first I] [--number K] [--seed S] [--symmetric] [--tries T] [-j N] --out DIR
//   kazoru-make --help | --version

#include <PuzzleMaker.h>
#include <TextPuzzle.h>

#include <string>

namespace kazoru::cli {

struct MakeOptions {
    bool Help = false;
    bool Version = false;
    const storage::PuzzleShape* Shape = nullptr; // either this
    std::string LayoutFile; // or this
    std::string OutDirectory;
    maker::PuzzleNumbers Numbers; // --first and --number
    int Threads = 1;
    maker::MakeSettings Settings;
};

// Throws UsageError for arguments that make no sense. With --help or --version the other
// arguments only have to be well formed.
MakeOptions ReadMakeOptions(int argc, char** argv);

// The usage and what every option does, for --help.
std::string MakeHelpText();

} // namespace kazoru::cli
