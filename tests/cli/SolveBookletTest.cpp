// kazoru-solve --export OUT.pdf --per-page N: many puzzles on shared pages in input order, the
// solutions at the end, pages numbered. Counted with pdfinfo, read with pdftotext, and looked
// at as pdftoppm renders them: every grid is one connected drawing of black lines.

#include "ToolRun.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using namespace kazoru::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int RenderDpi = 50;
constexpr int DarkLevel = 128; // grey level below which a pixel is ink
// At RenderDpi a grid spans at least this many pixels each way; label and footer text, and a
// digit, less.
constexpr int SmallestGridPixels = 60;

QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput();
}

int PdfPages(const QString& path)
{
    static const QRegularExpression pages(
        u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(Run(u"pdfinfo"_s, { path }))).captured(1).toInt();
}

QString PageText(const QString& path, int page)
{
    const QString number = QString::number(page);
    return QString::fromUtf8(
        Run(u"pdftotext"_s, { u"-f"_s, number, u"-l"_s, number, path, u"-"_s }));
}

QImage RenderedPage(const QString& path, int page, const QString& directory)
{
    const QString number = QString::number(page);
    const QString prefix = directory + u"/page"_s;
    Run(u"pdftoppm"_s,
        { u"-r"_s, QString::number(RenderDpi), u"-f"_s, number, u"-l"_s, number, u"-gray"_s,
            u"-singlefile"_s, path, prefix });
    return QImage(prefix + u".pgm"_s).convertToFormat(QImage::Format_Grayscale8);
}

// The connected areas of ink (8-neighbours) at least SmallestGridPixels wide and high.
int GridsOn(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<bool> seen(static_cast<std::size_t>(width * height));
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && image.constScanLine(y)[x] < DarkLevel;
    };
    int grids = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !ink(start % width, start / width))
            continue;
        QRect bounds;
        std::vector<int> stack { start };
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const QPoint point(at % width, at / width);
            bounds |= QRect(point, QSize(1, 1));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int next = at + dy * width + dx;
                    if (ink(point.x() + dx, point.y() + dy) && !seen[next]) {
                        seen[next] = true;
                        stack.push_back(next);
                    }
                }
            }
        }
        grids += bounds.width() >= SmallestGridPixels && bounds.height() >= SmallestGridPixels;
    }
    return grids;
}

// The puzzle numbers of the labels on a page's text, "3  レベル 0" or "6  解がありません。",
// sorted: lines of a number and words (the grids' lines hold digits alone).
QList<int> LabelNumbers(const QString& text)
{
    static const QRegularExpression label(
        u"^(\\d+) +[^\\d\\s]"_s, QRegularExpression::MultilineOption);
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : label.globalMatch(text))
        numbers.append(match.captured(1).toInt());
    std::ranges::sort(numbers);
    return numbers;
}

} // namespace

class SolveBookletTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        for (const char* tool : { "pdfinfo", "pdftotext", "pdftoppm" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("poppler-utils are not installed (scripts/setup installs them)");
        }
    }

    // counts.txt holds 3 classic puzzles, classic.txt 1, contradiction.kzx 1 of another layout.
    void puzzlesShareNumberedPages_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // per page: the puzzle numbers, which are also its grids; answer pages last
        QTest::addColumn<QList<QList<int>>>("pages");
        QTest::newRow("one a page") << QStringList { u"--per-page=1"_s, u"classic.txt"_s,
            u"counts.txt"_s } << QList<QList<int>> { { 1 }, { 2 }, { 3 }, { 4 } };
        QTest::newRow("two a page, files in order") << QStringList {
            u"--per-page=2"_s, u"counts.txt"_s, u"contradiction.kzx"_s, u"classic.txt"_s
        } << QList<QList<int>> { { 1, 2 }, { 3, 4 }, { 5 } };
        QTest::newRow("four a page with answers")
            << QStringList { u"--per-page=4"_s, u"--answer-pages"_s, u"counts.txt"_s,
                   u"counts.txt"_s, u"classic.txt"_s }
            << QList<QList<int>> { { 1, 2, 3, 4 }, { 5, 6, 7 }, { 1, 2, 3, 4, 5, 6, 7 } };
        QTest::newRow("six a page with answers") << QStringList {
            u"--per-page"_s, u"6"_s, u"--answer-pages"_s, u"counts.txt"_s, u"classic.txt"_s
        } << QList<QList<int>> { { 1, 2, 3, 4 }, { 1, 2, 3, 4 } };
    }
    void puzzlesShareNumberedPages()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<QList<int>>, pages);
        QTemporaryDir directory;
        const QString pdf = directory.filePath(u"booklet.pdf"_s);
        const ToolRun run = RunSolve(QStringList { u"--export"_s, pdf } + arguments);
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Errors, QByteArray());
        QCOMPARE(PdfPages(pdf), pages.size());
        for (int page = 1; page <= pages.size(); ++page) {
            const QString text = PageText(pdf, page);
            QCOMPARE(LabelNumbers(text), pages[page - 1]);
            const QRegularExpression footer(u"\\b%1\\s*/\\s*%2\\b"_s.arg(page).arg(pages.size()));
            QVERIFY2(text.contains(footer), qPrintable(text));
            QCOMPARE(GridsOn(RenderedPage(pdf, page, directory.path())), pages[page - 1].size());
        }
    }

    // counts.txt: one solution, several, none; only the first has a grade.
    void labelsShowTheGradeWhereThereIsOne()
    {
        QTemporaryDir directory;
        const QString pdf = directory.filePath(u"graded.pdf"_s);
        const ToolRun run
            = RunSolve({ u"--export"_s, pdf, u"--per-page=4"_s, u"--grade"_s, u"counts.txt"_s });
        QCOMPARE(run.Status, 0);
        const QString text = PageText(pdf, 1);
        static const QRegularExpression grade(u"1\\s+レベル \\d+\\s+グレード \\d+\\.\\d"_s);
        QVERIFY2(text.contains(grade), qPrintable(text));
        QCOMPARE(text.count(u"グレード"_s), 1);
    }
};

QTEST_GUILESS_MAIN(SolveBookletTest)
#include "SolveBookletTest.moc"
