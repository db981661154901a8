#include "ClassicPuzzles.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <SolvingPath.h>
#include <SolvingState.h>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

// Cells of the easy classic, by their place in its frame: a given, an empty cell whose answer
// is 6 (7 is allowed there but wrong), and an empty cell of the same row.
constexpr QPoint Given { 0, 0 };
constexpr QPoint Open { 0, 1 };
constexpr int RightDigit = 6;
constexpr int WrongDigit = 7;
constexpr QPoint SameRow { 2, 1 };

} // namespace

class SolvingTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    TForm1& Form() { return *window_.Form; }
    const BoardModel& Model() const { return window_.Model(); }
    const SolvingState& Solving() { return Form().SolvingKept(); }
    const BoardOverlay& Overlay() { return Form().Overlay(); }

    QAction* Command(const char* name) { return window_.Menu().Command(name); }

    // The field cell of a cell of the imported frame.
    QPoint Field(QPoint inFrame) const
    {
        const int frame = window_.Frames().at(0);
        return { ColumnOf(frame) + inFrame.x(), RowOf(frame) + inFrame.y() };
    }
    int CellOf(QPoint inFrame) const { return CellIndexOf(Field(inFrame).x(), Field(inFrame).y()); }
    int ValueAt(QPoint inFrame) const { return Model().Board[CellOf(inFrame)].Value; }

    void ImportAndSolve(const QByteArray& puzzle = testing::EasyClassic)
    {
        window_.Import(window_.WriteFile(u"classic.txt"_s, puzzle));
        Command("StartSolving")->trigger();
        QVERIFY(Solving().Active);
    }

    static int CountEmpty(const std::vector<std::int32_t>& pieces)
    {
        return FrameSize * FrameSize - static_cast<int>(pieces.size());
    }

    void Click(QPoint inFrame, int digit) { window_.Place(digit, { Field(inFrame) }); }

    // The cursor onto the cell, as the pointer puts it there.
    void PointAt(QPoint inFrame)
    {
        window_.MoveTo(window_.CellCentre(Field(inFrame).x(), Field(inFrame).y()));
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void givensAreLockedAndAnswersErasable()
    {
        ImportAndSolve();
        const int given = ValueAt(Given);
        Click(Given, 0);
        PointAt(Given);
        window_.Key(Qt::Key_Delete);
        QCOMPARE(ValueAt(Given), given);

        Click(Open, RightDigit);
        QCOMPARE(ValueAt(Open), RightDigit);
        QVERIFY(Overlay().Answers[CellOf(Open)]);
        QVERIFY(!Overlay().Answers[CellOf(Given)]);
        Click(Open, 0);
        QCOMPARE(ValueAt(Open), 0);

        // Back in editing, a given is a digit like any other.
        Command("BackToEditing")->trigger();
        QVERIFY(Overlay().Empty());
        Click(Given, 0);
        QCOMPARE(ValueAt(Given), 0);
    }

    void whatReplacesThePositionEndsSolving_data()
    {
        QTest::addColumn<QString>("how");
        for (const char* how : { "back", "reset", "frames", "template", "resume" })
            QTest::newRow(how) << QString::fromLatin1(how);
    }

    void whatReplacesThePositionEndsSolving()
    {
        QFETCH(QString, how);
        ImportAndSolve();
        Form().BSave->click();
        if (how == u"back")
            Command("BackToEditing")->trigger();
        else if (how == u"reset")
            Form().BInit->click();
        else if (how == u"frames")
            Form().BWaku->click();
        else if (how == u"template")
            Form().SBWaku1->click();
        else
            Form().BLoad->click();
        QVERIFY(!Solving().Active);
        QVERIFY(Overlay().Empty());
        QVERIFY(!Command("Hint")->isEnabled());
    }

    void checkMarksWrongAnswersUntilTheNextChange()
    {
        ImportAndSolve();
        Click(Open, WrongDigit);
        Command("Verify")->trigger();
        QCOMPARE(window_.Status(), ToQString(texts::HasMistakes));
        QVERIFY(Overlay().Wrong[CellOf(Open)]);
        QCOMPARE(Overlay().Wrong.count(), 1u);

        Click(Open, 0);
        QVERIFY(Overlay().Wrong.none());
        Click(Open, RightDigit);
        Command("Verify")->trigger();
        QCOMPARE(window_.Dialogs.Shown.back().Text, ToQString(texts::NoMistakes));
    }

    void checkNeedsOneSolution()
    {
        ImportAndSolve(testing::TwoSolutionClassic);
        Command("Verify")->trigger();
        QCOMPARE(window_.Dialogs.Shown.back().Text, ToQString(texts::CannotVerifySeveral));
    }

    void automaticMarksFollowTheBoard()
    {
        ImportAndSolve();
        window_.Key(Qt::Key_C);
        QCOMPARE(Overlay().Notes.size(), std::size_t(CellCount));
        const DigitBits open = Overlay().Notes[CellOf(Open)];
        QCOMPARE(open, DigitBits(DigitBitOf(RightDigit) | DigitBitOf(WrongDigit)));
        QCOMPARE(Overlay().Notes[CellOf(Given)], DigitBits(0));
        Click(SameRow, RightDigit);
        QCOMPARE(Overlay().Notes[CellOf(Open)], DigitBits(DigitBitOf(WrongDigit)));
        window_.Key(Qt::Key_C);
        QVERIFY(Overlay().Notes.empty());
    }

    void ownMarksAreStepsAndLeaveWithTheDigit()
    {
        ImportAndSolve();
        PointAt(Open);
        window_.Key(Qt::Key_N);
        window_.Key(Qt::Key_6);
        QCOMPARE(ValueAt(Open), 0);
        window_.Key(Qt::Key_Escape);
        window_.Key(Qt::Key_7, Qt::ShiftModifier);
        const DigitBits both = DigitBitOf(RightDigit) | DigitBitOf(WrongDigit);
        QCOMPARE(Solving().Notes[CellOf(Open)], both);
        QCOMPARE(Overlay().Notes[CellOf(Open)], both);

        Command("Undo")->trigger();
        QCOMPARE(Solving().Notes[CellOf(Open)], DigitBits(DigitBitOf(RightDigit)));
        Command("Redo")->trigger();
        // Out of note entry, the digit key enters the digit, and the unit's marks of it go.
        window_.Key(Qt::Key_6);
        QCOMPARE(ValueAt(Open), RightDigit);
        QCOMPARE(Solving().Notes[CellOf(Open)], DigitBits(0));
    }

    void savedAndReopenedWithTheCompanionFile()
    {
        ImportAndSolve();
        Click(Open, RightDigit);
        PointAt(SameRow);
        window_.Key(Qt::Key_4, Qt::ShiftModifier);
        const SolvingState kept = Solving();
        const QString path = window_.ProgramDirectory->filePath(u"puzzle.kzx"_s);
        window_.Dialogs.SaveAnswer = path;
        Command("SaveAs")->trigger();
        QVERIFY(QFile::exists(window_.ProgramDirectory->filePath(u"puzzle.kzs"_s)));

        Form().BInit->click();
        window_.Dialogs.OpenAnswer = { path, 0 };
        Command("Open")->trigger();
        QVERIFY(Solving() == kept);
        QVERIFY(Overlay().Answers[CellOf(Open)]);
        Click(Given, 0);
        QVERIFY(ValueAt(Given) != 0);

        // A companion that does not belong to its puzzle file is ignored: here the file has
        // lost its last piece since.
        QByteArray bytes = testing::ReadBytes(path);
        bytes.chop(2);
        bytes.truncate(bytes.lastIndexOf("\r\n") + 2);
        QVERIFY(!window_.WriteFile(u"puzzle.kzx"_s, bytes).isEmpty());
        Form().BInit->click();
        Command("Open")->trigger();
        QVERIFY(!Solving().Active);
    }

    void hintPressesAndOneAppliedStep()
    {
        ImportAndSolve();
        window_.Key(Qt::Key_C);
        window_.Key(Qt::Key_H);
        QVERIFY(window_.Status().startsWith(u"ヒント: "_s));
        QVERIFY(!Overlay().HintUnits.empty() || Overlay().HintCells.empty());
        QVERIFY(Overlay().HintCells.empty());
        window_.Key(Qt::Key_H);
        QVERIFY(!Overlay().HintCells.empty());
        QVERIFY(!Overlay().Placements.empty() || !Overlay().Eliminations.empty());

        const std::vector<std::int32_t> before = window_.Pieces();
        const SolvingState beforeState = Solving();
        const std::vector<CellDigit> placements = Overlay().Placements;
        window_.Key(Qt::Key_Right, Qt::ControlModifier);
        for (const CellDigit& placed : placements) {
            QCOMPARE(Model().Board[placed.Cell].Value, placed.Digit);
            QVERIFY(Overlay().Answers[placed.Cell]);
        }
        QVERIFY(window_.Pieces() != before || !(Solving() == beforeState));
        QVERIFY(Overlay().HintUnits.empty() && Overlay().HintCells.empty());

        Command("Undo")->trigger();
        QCOMPARE(window_.Pieces(), before);
        QVERIFY(Solving() == beforeState);
    }

    void hintOnAWrongAnswerShowsTheMistake()
    {
        ImportAndSolve();
        Click(Open, WrongDigit);
        window_.Key(Qt::Key_H);
        QCOMPARE(window_.Status(), ToQString(texts::HasMistakes));
        QVERIFY(Overlay().Wrong[CellOf(Open)]);
        QVERIFY(Overlay().HintUnits.empty());
    }

    // A step chosen in the path shows the board before it; Escape brings the position back.
    void pathStepsShowTheBoardBeforeThem()
    {
        ImportAndSolve();
        const std::vector<std::int32_t> before = window_.Pieces();
        window_.Key(Qt::Key_L, Qt::ControlModifier);
        auto* path = Form().findChild<SolvingPath*>(u"SolvingPath"_s);
        QVERIFY(path != nullptr && path->isVisible());
        QCOMPARE(path->Path().Stop, logic::StopReason::Solved);
        QCOMPARE(path->Steps().count(), int(path->Path().Steps.size()));
        const int chosen = 3;
        path->Steps().setCurrentRow(chosen);
        QVERIFY(Model().Mode & AnswerViewMode);
        int placed = 0;
        for (int i = 0; i < chosen; ++i)
            placed += path->Path().Steps[i].Placed.Size();
        QCOMPARE(Model().EmptyCount, 0 + CountEmpty(before) - placed);
        QVERIFY(!Overlay().HintUnits.empty() || !Overlay().HintCells.empty());

        window_.Key(Qt::Key_Escape);
        QVERIFY(!(Model().Mode & AnswerViewMode));
        QCOMPARE(window_.Pieces(), before);
        window_.Key(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!path->isVisible());
    }

    void stepsToTheEndFinishTheClock()
    {
        ImportAndSolve();
        auto* clock = Form().findChild<QLabel*>(u"SolvingClock"_s);
        QVERIFY(clock != nullptr && clock->isVisible());
        for (int step = 0; step < CellCount && Model().EmptyCount != 0; ++step)
            window_.Key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(Model().EmptyCount, 0);
        QVERIFY(clock->text().startsWith(ToQString(texts::SolvedTime).left(5)));
        Command("BackToEditing")->trigger();
        QVERIFY(!clock->isVisible());
    }
};

QTEST_MAIN(SolvingTest)
#include "SolvingTest.moc"
