/*
 * Checks the bytes that a board position turns into when saved. Positions are set up on a shared
 * model, PuzzleListsOf takes the frame and piece lists from it, and FormatPuzzleFile turns those
 * into text. The model is reset before each test, so no position leaks into the next.
 */
#include "PuzzleFixtures.h"

#include <PuzzleFormat.h>
#include <QTest>
#include <Templates.h>

using namespace kazoru;
using namespace kazoru::storage;

class PuzzleFormatTest : public QObject {
    Q_OBJECT

    NullPictureSink picture_;
    // Built with picture_, which therefore has to be declared first.
    BoardModel model_ { picture_ };

    QByteArray FormattedModel() const
    {
        return QByteArray::fromStdString(FormatPuzzleFile(PuzzleListsOf(model_)));
    }

private Q_SLOTS:
    void init() { model_.ResetPuzzle(); }

    void workedExampleIsSixLinesOf65Bytes()
    {
        testing::EnterWorkedExample(model_);
        const QByteArray bytes = FormattedModel();
        QCOMPARE(bytes, testing::WorkedExampleFile);
        QCOMPARE(bytes.size(), 65);
    }

    void framesWithoutDigitsEndWithThePieceTitle()
    {
        // A frame code is row * 60 + column of its top left cell, so 1104 is row 18, column 24.
        model_.LoadPosition(templates::Ring, {});
        QCOMPARE(FormattedModel(),
            QByteArray("[Kazorix data]\r\n[Waku data]\r\n1104\r\n1458\r\n1470\r\n1824\r\n"
                       "[Piece data]\r\n"));
    }

    void piecesEndAtTheFirstEndMarkOrTheTop_data()
    {
        QTest::addColumn<bool>("solverMark");
        QTest::addColumn<QList<int>>("pieces");
        // Above the checkpoint lie the solver's placements, not the entered position.
        QTest::newRow("solver's checkpoint") << true << QList<int> { 329144, 198198 };
        // Clearing the newest digit leaves its code in the slot above the top.
        QTest::newRow("stale slot above the top") << false << QList<int> { 329144 };
    }

    void piecesEndAtTheFirstEndMarkOrTheTop()
    {
        QFETCH(bool, solverMark);
        QFETCH(QList<int>, pieces);
        testing::EnterWorkedExample(model_);
        if (solverMark) {
            // The mark and the 7 go straight onto the piece stack, so the list must stop after the
            // two entered pieces.
            model_.PushPiece(EndMark);
            model_.PushPiece(EncodePiece(7, 1465));
        } else {
            model_.SetCell(30, 26, 0);
        }
        const PuzzleLists lists = PuzzleListsOf(model_);
        QCOMPARE(QList<int>(lists.Pieces.begin(), lists.Pieces.end()), pieces);
    }
};

QTEST_GUILESS_MAIN(PuzzleFormatTest)
#include "PuzzleFormatTest.moc"
