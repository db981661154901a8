// The window's solve command against the headless solve of the same puzzle, the hardest
// five-grid puzzle of the corpus: the whole BAutoClick into the answer view (controls hidden,
// the wait text painted, the solve on its thread, the result taken over, the board repainted,
// the pending paint events handled) next to Solve on a bare board model. The window's solve
// runs on another thread, so it is timed by the clock on the wall. And a hint on that puzzle
// while solving it.

#include <Dialogs.h>
#include <MainWindow.h>
#include <PuzzleFile.h>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <Solver.h>
#include <TextPuzzle.h>
#include <benchmark/benchmark.h>
#include <string>

using namespace kazoru;

namespace {

constexpr const char* ExtremeSamurai = "samurai/yendoku_samurai_extreme.txt";
constexpr int HardestNumber = 15;

// Answers every question with OK, drops changes, shows nothing, chooses no file nor settings and
// prints nothing.
class QuietDialogs final : public Dialogs {
public:
    bool Confirm(const QString&, const QString&) override { return true; }
    void Inform(const QString&, const QString&) override { }
    void ShowError(const QString&, const QString&) override { }
    SaveChoice AskToSave(const QString&, const QString&) override { return SaveChoice::Discard; }
    void Beep() override { }
    FileChoice ChooseOpenFile(const QString&, const QStringList&) override { return {}; }
    QString ChooseSaveFile(const QString&, const QStringList&) override { return {}; }
    int ChooseNumber(const QString&, const QString&, int) override { return 0; }
    bool Print(const std::function<bool(QPrinter&)>&) override { return true; }
    bool ChooseMakeSettings(maker::MakeSettings&) override { return false; }
};

// The solve runs in the background; the window takes its result through the event loop.
void SolveInWindow(TForm1& form)
{
    form.BAuto->click();
    while (form.WorkRunning())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

BoardModel HardestPosition(PictureSink& picture)
{
    const std::string file = std::string(KAZORU_PUZZLE_DIR) + "/" + ExtremeSamurai;
    BoardModel model(picture);
    storage::LoadTextPuzzle(model, storage::ReadTextPuzzleFile(file).at(HardestNumber - 1));
    return model;
}

void HeadlessSolve(benchmark::State& state)
{
    NullPictureSink picture;
    const BoardModel position = HardestPosition(picture);
    for (auto _ : state) {
        state.PauseTiming();
        BoardModel model = position;
        state.ResumeTiming();
        Solve(model);
    }
}

// The window resumes the puzzle from its file, then enters and leaves the answer view; only
// entering it is timed.
void WindowSolve(benchmark::State& state)
{
    QTemporaryDir directory;
    NullPictureSink picture;
    storage::SavePuzzleFile(storage::PuzzleFilePath(directory.path()), HardestPosition(picture));
    QuietDialogs dialogs;
    TForm1 form(dialogs, directory.path());
    form.show();
    form.BLoad->click();
    QApplication::processEvents();
    for (auto _ : state) {
        SolveInWindow(form);
        state.PauseTiming();
        form.BAuto->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void Trigger(TForm1& form, const char* command)
{
    form.findChild<QAction*>(QString::fromLatin1(command))->trigger();
}

// A first hint while solving the same puzzle with the marks shown: the command that H runs
// (the solution counted, the logic solver compiled for the layout, the easiest step found, the
// overlay handed over), then the repaint and the pending paint events. Every iteration starts
// from a fresh window, so nothing is cached from the last one.
void WindowHint(benchmark::State& state)
{
    QTemporaryDir directory;
    NullPictureSink picture;
    storage::SavePuzzleFile(storage::PuzzleFilePath(directory.path()), HardestPosition(picture));
    QuietDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        TForm1 form(dialogs, directory.path());
        form.show();
        form.BLoad->click();
        Trigger(form, "StartSolving");
        Trigger(form, "Marks");
        QApplication::processEvents();
        state.ResumeTiming();
        Trigger(form, "Hint");
        form.repaint();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(HeadlessSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowSolve)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WindowHint)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
