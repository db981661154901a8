// The window's solve command against the headless solve of the same puzzle, the hardest
// five-grid puzzle of the corpus: the whole BAutoClick into the answer view (controls hidden,
// the wait text painted, the solve on its thread, the result taken over, the board repainted,
// the pending paint events handled) next to Solve on a bare board model. The window's solve
// runs on another thread, so it is timed by the clock on the wall. And a hint on that puzzle
// while solving it.
//
// The board at 300 % on the same puzzle, every empty cell with its candidates as pencil marks:
// the whole zoomed picture drawn afresh, and the paint of the view a large window shows.

#include <BoardDisplay.h>
#include <BoardDrawing.h>
#include <Dialogs.h>
#include <MainWindow.h>
#include <PuzzleFile.h>
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <Solver.h>
#include <TextPuzzle.h>
#include <benchmark/benchmark.h>
#include <string>

using namespace kazoru;

namespace {

constexpr const char* ExtremeSamurai = "samurai/yendoku_samurai_extreme.txt";
constexpr int HardestNumber = 15;
constexpr int BenchZoom = 300;
constexpr QSize LargeWindow { 1600, 1000 };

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
    int ChooseItem(const QString&, const QString&, const QStringList&) override { return -1; }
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

// The candidates of every empty cell as pencil marks, as solving shows them.
BoardOverlay CandidateMarks(const BoardModel& model)
{
    BoardOverlay overlay;
    overlay.Notes.assign(CellCount, 0);
    for (int cell = 0; cell < CellCount; ++cell) {
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (model.Board[cell].Value == 0 && model.Board[cell].Counter(digit) == 0)
                overlay.Notes[cell] |= static_cast<DigitBits>(1 << (digit - 1));
        }
    }
    return overlay;
}

// The drawing of area (all of the picture when empty) into an image of the picture's size;
// area lies in the middle of it.
void DrawZoomed(benchmark::State& state, QSize area)
{
    NullPictureSink picture;
    const BoardModel model = HardestPosition(picture);
    const BoardOverlay overlay = CandidateMarks(model);
    const BoardScene scene { model, {}, overlay };
    const double scale = static_cast<double>(BenchZoom) / PlainZoom;
    QImage image(BoardDrawing(scene, scale).Size(), QImage::Format_RGB32);
    QRect drawn = image.rect();
    if (!area.isEmpty())
        drawn = QRect(QPoint(), area)
                    .translated(image.rect().center() - QRect(QPoint(), area).center());
    // Made afresh for every paint, as the paint box does, so its digits are drawn anew.
    for (auto _ : state) {
        const BoardDrawing drawing(scene, scale);
        QPainter painter(&image);
        drawing.Draw(painter, drawn);
    }
}

void ZoomedRebuild(benchmark::State& state)
{
    DrawZoomed(state, {});
}

void ZoomedViewDraw(benchmark::State& state)
{
    DrawZoomed(state, LargeWindow);
}

// The window, large, at 300 % over the middle of the field; one whole repaint of its view.
void ZoomedViewPaint(benchmark::State& state)
{
    QTemporaryDir directory;
    NullPictureSink picture;
    const BoardModel position = HardestPosition(picture);
    storage::SavePuzzleFile(storage::PuzzleFilePath(directory.path()), position);
    QuietDialogs dialogs;
    TForm1 form(dialogs, directory.path());
    form.resize(LargeWindow);
    form.show();
    form.BLoad->click();
    form.PaintBox1->SetZoom(BenchZoom);
    QApplication::processEvents();
    form.ScrollBox1->ensureVisible(form.PaintBox1->width() / 2, form.PaintBox1->height() / 2,
        LargeWindow.width() / 2, LargeWindow.height() / 2);
    QApplication::processEvents();
    QWidget* viewport = form.ScrollBox1->viewport();
    const QRect view(form.PaintBox1->mapFrom(viewport, QPoint(0, 0)), viewport->size());
    for (auto _ : state)
        form.PaintBox1->repaint(view);
    state.counters["view_pixels"] = view.width() * view.height();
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

BENCHMARK(ZoomedRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomedViewDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(ZoomedViewPaint)->Unit(benchmark::kMillisecond);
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
