// kazoru-solve: rebuilds and solves puzzle files and text puzzle files headless, one report
// per puzzle on standard output. A damaged file is reported on standard error and makes the
// exit status 2; the other files are still solved. Arguments that make no sense: status 1.

#include "CommandLine.h"
#include "PuzzleInput.h"
#include "SolveOutput.h"

#include <PuzzleFile.h>
#include <chrono>
#include <iostream>
#include <optional>

using namespace kazoru;

namespace {

constexpr int UsageStatus = 1;
constexpr int DamagedFileStatus = 2;

class SolveCommand {
public:
    explicit SolveCommand(const cli::Options& options)
        : options_(options)
    {
    }

    void SolveAndPrint(const cli::NamedPuzzle& puzzle)
    {
        BoardModel model(picture_);
        model.LoadPosition(puzzle.Lists.Frames, puzzle.Lists.Pieces);
        const int piecesBefore = model.PiecesTop - 1;
        const auto start = std::chrono::steady_clock::now();
        const SolveReport report = kazoru::Solve(model);
        const auto time = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        Print({ puzzle.Name, model, piecesBefore, report, time });
    }

private:
    void Print(const cli::SolvedPuzzle& solved)
    {
        if (options_.Summary) {
            std::cout << cli::SummaryLine(solved);
        } else {
            std::cout << (firstReport_ ? "" : "\n") << cli::FullReport(solved);
            firstReport_ = false;
        }
        if (options_.Stats)
            std::cerr << cli::StatsLine(solved);
    }

    const cli::Options& options_;
    NullPictureSink picture_;
    bool firstReport_ = true;
};

} // namespace

int main(int argc, char** argv)
{
    const std::optional<cli::Options> options = cli::ParseCommandLine(argc, argv);
    if (!options)
        return UsageStatus;
    SolveCommand command(*options);
    int status = 0;
    for (const std::string& file : options->Files) {
        try {
            for (const cli::NamedPuzzle& puzzle : cli::ReadPuzzles(file, options->Shape))
                command.SolveAndPrint(puzzle);
        } catch (const storage::TextPuzzleError& error) { // names the file itself
            std::cerr << error.what() << '\n';
            status = DamagedFileStatus;
        } catch (const storage::PuzzleFileError& error) {
            std::cerr << file << ": " << error.what() << '\n';
            status = DamagedFileStatus;
        }
    }
    return status;
}
