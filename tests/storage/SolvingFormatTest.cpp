#include <BoardModel.h>
#include <PictureSink.h>
#include <PuzzleLists.h>
#include <QTest>
#include <SolvingFormat.h>
#include <Templates.h>

using namespace kazoru;
using namespace kazoru::storage;

namespace {

constexpr int FirstCell = CellIndexOf(0, 0);
constexpr int SecondCell = CellIndexOf(1, 0);
constexpr int EmptyCell = CellIndexOf(2, 0);

} // namespace

class SolvingFormatTest : public QObject {
    Q_OBJECT

    NullPictureSink picture_;
    BoardModel model_ { picture_ };

    // One frame at the corner with two givens; an answer, marks and struck candidates.
    SolvingState Solving()
    {
        const std::int32_t frames[] = { 0 };
        const std::int32_t pieces[] = { EncodePiece(1, FirstCell), EncodePiece(2, SecondCell) };
        model_.LoadPosition(frames, pieces);
        SolvingState state;
        state.Start(model_);
        state.Notes[EmptyCell] = DigitBitOf(3) | DigitBitOf(9);
        state.Struck[EmptyCell] = DigitBitOf(4);
        return state;
    }

private Q_SLOTS:
    void roundTrip()
    {
        const SolvingState state = Solving();
        const PuzzleLists lists = PuzzleListsOf(model_);
        const std::string text = FormatSolving(state, lists);
        QVERIFY(text.starts_with("kazoru-solving 1\nposition "));
        QVERIFY(text.find("\ngiven 1\n") != std::string::npos);
        QVERIFY(text.find("\nnote 2 39\nstruck 2 4\n") != std::string::npos);
        const std::optional<SolvingState> read = ParseSolving(text, lists, model_);
        QVERIFY(read.has_value());
        QVERIFY(*read == state);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("header") << QByteArray("kazoru-solving 1") << QByteArray("kazoru-solving 2");
        QTest::newRow("fingerprint") << QByteArray("position ") << QByteArray("position 1");
        QTest::newRow("given off the board")
            << QByteArray("given 1\n") << QByteArray("given 3600\n");
        QTest::newRow("given on an empty cell")
            << QByteArray("given 1\n") << QByteArray("given 2\n");
        QTest::newRow("digit 0") << QByteArray("note 2 39") << QByteArray("note 2 30");
        QTest::newRow("no digits") << QByteArray("note 2 39") << QByteArray("note 2");
        QTest::newRow("unknown line") << QByteArray("struck") << QByteArray("stuck");
        QTest::newRow("number") << QByteArray("note 2 ") << QByteArray("note 2x ");
    }

    // A companion that is not the format, or not of this position, is ignored whole.
    void refused()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const SolvingState state = Solving();
        const PuzzleLists lists = PuzzleListsOf(model_);
        QByteArray text = QByteArray::fromStdString(FormatSolving(state, lists));
        QVERIFY(text.contains(from));
        text.replace(from, to);
        QVERIFY(!ParseSolving(text.toStdString(), lists, model_).has_value());
    }

    void anotherPositionIsRefused()
    {
        const SolvingState state = Solving();
        const std::string text = FormatSolving(state, PuzzleListsOf(model_));
        model_.SetCell(ColumnOf(EmptyCell), RowOf(EmptyCell), 3);
        QVERIFY(!ParseSolving(text, PuzzleListsOf(model_), model_).has_value());
    }
};

QTEST_MAIN(SolvingFormatTest)
#include "SolvingFormatTest.moc"
