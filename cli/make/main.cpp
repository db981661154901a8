// kazoru-make: makes puzzles for a shape or the frames of a puzzle file, at a wished level, and
// writes each as a puzzle file. Exit status: see ExitStatus.h.

#include "MadePuzzleFile.h"
#include "MakeCommandLine.h"
#include "MakeLayout.h"
#include "TerminalProgress.h"

#include <CliTexts.h>
#include <ExitStatus.h>
#include <LayoutCheck.h>
#include <PuzzleFileError.h>
#include <SystemCauses.h>
#include <Texts.h>
#include <ToolMain.h>

#include <filesystem>
#include <iostream>

namespace kazoru::cli {

namespace {

int Refuse(const std::string& source, std::string_view message)
{
    std::cerr << source << ": " << message << '\n';
    return ExitRefused;
}

class MakeCommand {
public:
    MakeCommand(const MakeOptions& options, const NamedLayout& layout)
        : options_(options)
        , layout_(layout)
        , progress_(options.Numbers.Last())
    {
    }

    // Makes and writes the puzzles; returns the exit status.
    int Run()
    {
        maker::MakeControl control;
        control.Threads = options_.Threads;
        control.Progress
            = [this](const maker::MakeProgress& progress) { progress_.Report(progress); };
        maker::MakePuzzles(layout_.Frames, options_.Settings, options_.Numbers, control,
            [this](const maker::MadePuzzle& made) { Deliver(made); });
        progress_.Clear();
        return status_;
    }

private:
    void Deliver(const maker::MadePuzzle& made)
    {
        progress_.Clear();
        const std::string path
            = MadePuzzlePath(options_.OutDirectory, layout_.Name, options_.Settings, made.Number);
        if (made.Status == maker::MakeStatus::Made) {
            WriteMadePuzzle(path, layout_.Frames, made.Givens);
            std::cout << MadePuzzleLine(path, made) << std::flush;
        } else if (made.Status == maker::MakeStatus::TriesUsedUp) {
            std::cerr << path << ": "
                      << texts::Format(texts::MakerTriesUsedUp, std::to_string(made.Tries)) << '\n';
            status_ = std::max(status_, ExitTriesUsedUp);
        } else {
            status_ = Refuse(
                layout_.Source, maker::LayoutProblemText(maker::LayoutProblem::NoSolution));
        }
    }

    const MakeOptions& options_;
    const NamedLayout& layout_;
    TerminalProgress progress_;
    int status_ = ExitSuccess;
};

// A message of the tool's own, not about the layout.
int Fail(std::string_view message)
{
    std::cerr << tooltexts::MakeTool << ": " << message << '\n';
    return ExitRefused;
}

int MakeAndWrite(const MakeOptions& options)
{
    NamedLayout layout;
    try {
        layout = ReadLayout(options);
    } catch (const storage::PuzzleFileError& error) {
        return Refuse(options.LayoutFile, error.Detail());
    }
    const maker::LayoutProblem problem
        = maker::CheckLayout(layout.Frames, options.Settings.Symmetric);
    if (problem != maker::LayoutProblem::None)
        return Refuse(layout.Source, maker::LayoutProblemText(problem));
    std::error_code error;
    std::filesystem::create_directories(options.OutDirectory, error);
    if (error)
        return Fail(texts::WithSystemCause(
            texts::Format(texts::CannotCreate, options.OutDirectory), error.value()));
    try {
        return MakeCommand(options, layout).Run();
    } catch (const storage::PuzzleFileError& writeError) {
        return Fail(writeError.Detail());
    }
}

} // namespace

} // namespace kazoru::cli

int main(int argc, char** argv)
{
    using namespace kazoru::cli;
    const ToolIdentity tool { tooltexts::MakeTool, tooltexts::MakeSynopsis, MakeHelpText };
    return ToolMain(argc, argv, tool, ReadMakeOptions, MakeAndWrite);
}
