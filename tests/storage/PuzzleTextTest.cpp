/*
 * Checks reading and writing puzzles as plain text. Positions from fixture files, random layouts
 * and known shapes go through FormatPuzzleText and back through ReadPuzzleText, and must come out
 * equal. One classic puzzle is also rewritten in many notations that must read alike, and
 * malformed texts must be refused with the right line, column and message. The helpers at the top
 * build those notations and pass positions through a board, so that what is compared is what a
 * board really keeps.
 */
#include <BoardModel.h>
#include <LayoutText.h>
#include <PictureSink.h>
#include <PuzzleFormat.h>
#include <PuzzleText.h>
#include <QDir>
#include <QTest>
#include <RandomLayout.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace kazoru;
using namespace kazoru::storage;

// Lets std::string serve as a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::string)

namespace {

// A classic puzzle, row by row.
const std::vector<std::string> ClassicRows { "4.....8.5", ".3.......", "...7.....", ".2.....6.",
    "....8.4..", "....1....", "...6.3.7.", "5..2.....", "1.4......" };

// The end follows the last row too. With an empty end, the nine classic rows become one line of 81
// characters.
std::string Joined(const std::vector<std::string>& rows, const std::string& end)
{
    std::string text;
    for (const std::string& row : rows)
        text += row + end;
    return text;
}

// Works on its own copy of the row, so ClassicRows stays unchanged.
std::string WithEmptyAs(std::string row, char empty)
{
    std::ranges::replace(row, '.', empty);
    return row;
}

// "4..|...|8.5", or with spaces between cells "4 . . | . . . | 8 . 5".
std::string BoxedRow(const std::string& row, bool spaced)
{
    std::string boxed;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // A bar goes before cells 3 and 6, never before cell 0, so nine cells make 11 characters
        // unspaced and 21 spaced.
        if (i > 0 && i % BoxSize == 0)
            boxed += spaced ? " | " : "|";
        else if (i > 0 && spaced)
            boxed += ' ';
        boxed += row[i];
    }
    return boxed;
}

std::string BoxedGrid(bool spaced, const std::string& rule)
{
    std::string text;
    for (std::size_t i = 0; i < ClassicRows.size(); ++i) {
        // The rule goes in before rows 3 and 6, which makes 11 lines in all.
        if (i > 0 && i % BoxSize == 0)
            text += rule + "\n";
        text += BoxedRow(ClassicRows[i], spaced) + "\n";
    }
    return text;
}

TextPuzzle OnlyPuzzle(const std::string& text)
{
    const std::vector<TextPuzzle> puzzles = ReadPuzzleText(text);
    // Throwing, rather than returning some puzzle, makes a text that splits into none or several
    // fail the calling test with the count in its message.
    if (puzzles.size() != 1)
        throw std::runtime_error(std::to_string(puzzles.size()) + " puzzles");
    return puzzles.front();
}

// The position that loading puzzle gives: its frames and the givens the board keeps.
TextPuzzle Loaded(const TextPuzzle& puzzle)
{
    NullPictureSink picture;
    BoardModel model(picture);
    // The board may drop pieces, such as one that no frame covers. Text has no place for those, so
    // a raw file position could not be expected to round trip.
    model.LoadPosition(puzzle.Frames, puzzle.Givens);
    return TextPuzzleOf(model);
}

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// Every puzzle file of the tests' fixtures that reads as one.
std::vector<std::filesystem::path> FixturePuzzleFiles()
{
    std::vector<std::filesystem::path> files;
    // Both folder names are macros that the build has to define as string literals.
    for (const char* folder : { FUZZ_CORPUS, CLI_TEST_DATA }) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".kzx")
                continue;
            try {
                // A file can fail in two ways: an empty result means that it holds no puzzle data,
                // and an exception means that its data is bad. Both are skipped.
                if (ParsePuzzleFile(FileBytes(entry.path())))
                    files.push_back(entry.path());
            } catch (const PuzzleFileError&) {
                // a refused file has no position to write
            }
        }
    }
    return files;
}

} // namespace

class PuzzleTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Written as text and read back, a position keeps its frames (in their order) and givens.
    void puzzleFilesRoundTrip()
    {
        const std::vector<std::filesystem::path> files = FixturePuzzleFiles();
        // Guards against a wrong or emptied fixture folder, with which the loop below would pass
        // without checking anything.
        QVERIFY(files.size() >= 10);
        for (const std::filesystem::path& file : files) {
            // Dereferenced without a check because FixturePuzzleFiles returns just those paths
            // whose parse gave a value.
            const PuzzleLists lists = *ParsePuzzleFile(FileBytes(file));
            const TextPuzzle position = Loaded({ lists.Frames, lists.Pieces });
            const std::string text = FormatPuzzleText(position);
            QVERIFY2(OnlyPuzzle(text) == position, file.filename().c_str());
        }
    }

    void freeLayoutsRoundTrip()
    {
        // The fixed seed starts the same number sequence on each run, so a failure can be
        // repeated.
        SplitMix64 random(24);
        for (int frames = 2; frames <= 8; ++frames) {
            for (const bool onRaster : { true, false }) {
                NullPictureSink picture;
                BoardModel model(picture);
                model.LoadPosition(testing::RandomFrames(random, frames, 6, onRaster), {});
                // The tries are spread over the whole field and many miss the frames; the position
                // is read back from the model, so what counts is what the board kept.
                for (int tries = 0; tries < 200; ++tries)
                    model.SetCell(testing::Uniform(random, 0, FieldSize - 1),
                        testing::Uniform(random, 0, FieldSize - 1), testing::Uniform(random, 1, 9));
                const TextPuzzle position = TextPuzzleOf(model);
                // Without this, a layout in which no digit landed would test the frames alone.
                QVERIFY(!position.Givens.empty());
                const std::string text = FormatPuzzleText(position);
                // Even frames on the raster must not happen to form a known shape, or the writer
                // would leave the frames line out.
                QVERIFY2(text.starts_with("frames "), text.c_str());
                QCOMPARE(OnlyPuzzle(text), position);
            }
        }
    }

    // A known shape at its place needs no frames line: its block alone tells which it is.
    void knownShapesNeedNoFramesLine()
    {
        for (const PuzzleShape& shape : PuzzleShapes()) {
            // A frame code is also the index of the frame's top left cell, so the 7 sits in the
            // first cell of the shape's last frame.
            const TextPuzzle puzzle { ShapeFramePositions(shape),
                { EncodePiece(7, ShapeFramePositions(shape).back()) } };
            const std::string text = FormatPuzzleText(puzzle);
            QVERIFY2(!text.starts_with("frames"), shape.Name.data());
            QCOMPARE(OnlyPuzzle(text), puzzle);
            // The same shape elsewhere on the field is a free layout.
            TextPuzzle moved = puzzle;
            // Adding 3 to a code moves the frame three columns to the right, as from 1464 to 1467.
            // The 7 stays where it was, so just the start of the text is checked here and not a
            // round trip.
            for (std::int32_t& code : moved.Frames)
                code += BoxSize;
            QVERIFY(FormatPuzzleText(moved).starts_with("frames "));
        }
    }

    void layoutTextIsAsDocumented()
    {
        // CellIndexOf takes column and row from 0, while the text gives row and column from 1: (1,
        // 0) becomes 1,2 and (4, 3) becomes 4,5. The 9 is in the last cell of the second frame, at
        // column 4 + 8 and row 3 + 8.
        const TextPuzzle puzzle { { CellIndexOf(1, 0), CellIndexOf(4, 3) },
            { EncodePiece(5, CellIndexOf(1, 0)), EncodePiece(9, CellIndexOf(12, 11)) } };
        const std::string text = FormatPuzzleText(puzzle);
        QCOMPARE(text.substr(0, text.find('\n')), std::string("frames 1,2 4,5"));
        // The block starts at the leftmost frame's column, not at the field's edge. This row with
        // its break is 10 characters, so the last check below picks the text up 11 characters
        // after the first break.
        QCOMPARE(text.substr(text.find('\n') + 1, 10), std::string("5........\n"));
        // Row 11 belongs to the second frame alone, which starts three columns to the right of the
        // first; cells outside the frames are written as spaces.
        QVERIFY(text.ends_with("\n   ........9\n"));
        // Trailing spaces and a CR before the line end do not matter.
        QCOMPARE(
            OnlyPuzzle("frames 1,2 4,5  \r\n5........   \r\n" + text.substr(text.find('\n') + 11)),
            puzzle);
    }

    void classicFormsReadTheSame_data()
    {
        QTest::addColumn<std::string>("text");
        const std::string line = Joined(ClassicRows, "");
        QTest::newRow("81 characters") << line + "\n";
        QTest::newRow("81 with 0") << WithEmptyAs(line, '0');
        // Also checks that trailing blanks and a CR do not count towards the 81 characters.
        QTest::newRow("81 with -") << WithEmptyAs(line, '-') + "  \r\n";
        // Lines that begin with # are comments, and the puzzle starts after them.
        QTest::newRow("9 lines (.sdk)")
            << "# from a collection\n#B someone\n" + Joined(ClassicRows, "\n");
        QTest::newRow("9 lines with 0") << WithEmptyAs(Joined(ClassicRows, "\n"), '0');
        QTest::newRow("separators (.ss)") << BoxedGrid(false, "-----------");
        // The extra breaks at the end must not be taken for another puzzle, since OnlyPuzzle
        // accepts exactly one.
        QTest::newRow("spaced with +") << BoxedGrid(true, "------+-------+------").append("\n\n");
        QTest::newRow("framed") << "+-------+-------+-------+\n"
                + FramedRows(BoxedGrid(true, "|-------+-------+-------|"))
                + "+-------+-------+-------+\n";
        // Row 25, column 25 counted from 1 is row 24, column 24 from 0, or 24 * 60 + 24 = 1464,
        // the place where the classic forms put their frame.
        QTest::newRow("layout form") << "frames 25,25\n" + Joined(ClassicRows, "\n");
    }

    void classicFormsReadTheSame()
    {
        QFETCH(std::string, text);
        const TextPuzzle puzzle = OnlyPuzzle(text);
        QCOMPARE(puzzle.Frames, std::vector<std::int32_t> { 1464 });
        // Whatever the input form, the writer gives nine rows with dots for empty cells. Comparing
        // that text also checks the givens.
        QCOMPARE(FormatPuzzleText(puzzle), Joined(ClassicRows, "\n"));
    }

    // .sdm: one puzzle a line; texts may mix the forms, one empty line between puzzles.
    void severalPuzzlesInOrder()
    {
        const std::string line = Joined(ClassicRows, "");
        // Two puzzles of 81 characters follow each other directly. BoxedGrid already ends its last
        // row, so the single break after it makes the empty line that separates it from the
        // layout.
        const std::string mixed = line + "\n" + WithEmptyAs(line, '0') + "\n\n"
            + BoxedGrid(false, "---+---+---") + "\n"
            + FormatPuzzleText({ { 0, 12 }, { EncodePiece(3, 20) } });
        const std::vector<TextPuzzle> puzzles = ReadPuzzleText(mixed);
        QCOMPARE(puzzles.size(), std::size_t(4));
        // The first three are the same puzzle in different notations.
        QCOMPARE(puzzles[1], puzzles[0]);
        QCOMPARE(puzzles[2], puzzles[0]);
        QCOMPARE(puzzles[3].Frames, (std::vector<std::int32_t> { 0, 12 }));
    }

    void badTextIsRefused_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("column"); // 0: the whole line
        const std::string line = Joined(ClassicRows, "");
        const std::string grid = Joined(ClassicRows, "\n");
        QTest::newRow("frame not a pair")
            << std::string("frames 1,1 x\n") << "line 1: column 12: 'x', expected ROW,COLUMN" << 12;
        // The column is where the faulty pair starts, after the 7 characters of "frames ", and not
        // where its missing number would be.
        QTest::newRow("frame without column")
            << std::string("frames 1,\n") << "line 1: column 8: '1,'" << 8;
        // A frame spans 9 of the 60 rows, so 52 is the last row it can start at.
        QTest::newRow("frame off the field")
            << std::string("frames 1,1 53,1\n")
            << "line 1: column 12: frame 53,1 does not lie inside the field" << 12;
        QTest::newRow("frame row 0")
            << std::string("frames 0,4\n") << "line 1: column 8: frame 0,4 does not lie" << 8;
        // The error is placed on the line where the second row should have been, one past the end
        // of the text.
        QTest::newRow("layout block ends early")
            << std::string("frames 1,1\n.........\n")
            << "line 3: the puzzle ends after 1 of 9 lines" << 0;
        QTest::newRow("letter in a layout block")
            << "frames 1,1\n" + Replaced(grid, "4....", "4...x")
            << "line 2: column 5: 'x' in a grid" << 5;
        // Column 12 lies within the second frame's columns, 4 to 12, but that frame starts at row
        // 4 and the 7 stands in row 1.
        QTest::newRow("given outside the frames")
            << "frames 1,1 4,4\n" + std::string(9, '.') + "  7\n"
            << "line 2: column 12: '7' outside the grids" << 12;
        QTest::newRow("layout row too long") << "frames 1,1\n" + std::string(10, '.') + "\n"
                                             << "line 2: 10 characters, expected at most 9" << 0;
        QTest::newRow("no empty line after a layout")
            << "frames 1,1\n" + grid + grid << "line 11: expected an empty line between puzzles"
            << 0;
        QTest::newRow("letter in a classic line")
            << Replaced(line, "4....", "4...x") << "line 1: column 5: 'x' in a grid" << 5;
        std::string badLine = line;
        // A # inside a line is a bad cell, not the start of a comment.
        badLine[8] = '#';
        QTest::newRow("second puzzle bad")
            << line + "\n" + badLine << "line 2: column 9: '#' in a grid" << 9;
        QTest::newRow("grid row of 8 cells")
            << Replaced(BoxedGrid(false, "---+---+---"), ".3.|", ".3|")
            << "line 2: 8 cells, expected 9" << 0;
        QTest::newRow("grid of 8 rows") << "# c\n" + BoxedGrid(false, "-----------").substr(12)
                                        << "line 12: the grid ends after 8 of 9 rows" << 0;
        QTest::newRow("grid of 10 rows") << grid + ClassicRows[0] + "|"
                                         << "line 10: a tenth row" << 0;
        QTest::newRow("block of no known shape")
            << std::string("..........\n").append("..........\n..........\n")
            << "line 1: the block is no known shape" << 0;
        // The refusal is expected at the 34th row itself, so 33 rows must still get past the
        // length check.
        QTest::newRow("block longer than any shape") <<
            [] {
                std::string text;
                for (int row = 0; row < 34; ++row)
                    text += ".........\n";
                return text;
            }() << "line 34: more lines than any known shape has"
                                                     << 0;
    }

    void badTextIsRefused()
    {
        QFETCH(std::string, text);
        QFETCH(QString, message);
        QFETCH(int, column);
        try {
            ReadPuzzleText(text);
            QFAIL("no error");
        } catch (const TextPuzzleError& error) {
            // The expected message is a prefix, so a row may leave out the end of the text.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
            QCOMPARE(QString::number(error.Line()), message.section(u' ', 1, 1).chopped(1));
            QCOMPARE(error.Column(), std::size_t(column));
        }
    }

    // A block that no shape fits says which shapes would have fitted: none here.
    void unknownBlockNamesNoCandidates()
    {
        try {
            ReadPuzzleText(std::string(12, '.') + "\n");
            QFAIL("no error");
        } catch (const ShapeMatchError& error) {
            QVERIFY(error.Candidates().empty());
        }
    }

    // The reader hands out each puzzle before it reads the next: streams of any size.
    void readerGoesPuzzleByPuzzle()
    {
        // The bad second line is already in the stream when the first puzzle is asked for. A
        // reader that parsed everything at once would throw on the first Next.
        std::istringstream text(Joined(ClassicRows, "") + "\nnot a puzzle\n");
        PuzzleTextReader reader(text);
        QVERIFY(reader.Next().has_value());
        QVERIFY_THROWS_EXCEPTION(TextPuzzleError, reader.Next());
    }

private:
    // The framed grid's inner lines: "| 4 . . | . . . | 8 . 5 |".
    static std::string FramedRows(const std::string& boxed)
    {
        std::string text;
        std::istringstream lines(boxed);
        // getline removes the break, so both branches put one back. Rules already start with a bar
        // and stay as they are; cell rows get a bar on each side.
        for (std::string line; std::getline(lines, line);)
            text += line.starts_with('|') ? line + "\n" : "| " + line + " |\n";
        return text;
    }

    static std::string Replaced(
        const std::string& text, const std::string& from, const std::string& to)
    {
        // Replaces the first occurrence alone. The caller has to pass a piece that occurs in the
        // text, because the result of find is used unchecked.
        const std::size_t at = text.find(from);
        return text.substr(0, at) + to + text.substr(at + from.size());
    }
};

// No application object is created, so tests added here must not depend on one.
QTEST_APPLESS_MAIN(PuzzleTextTest)
#include "PuzzleTextTest.moc"
