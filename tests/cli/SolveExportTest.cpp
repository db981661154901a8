// kazoru-solve --export, run without a display: the page files of each format, one per puzzle
// (or one PDF page each), what each kind of page shows, and failures that leave nothing behind.

#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <SystemCauses.h>
#include <Texts.h>
#include <optional>

using namespace kazoru::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double A4Width = 210; // millimetres
constexpr double A4Height = 297;

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct SvgPage {
    bool Valid = false; // an <svg> root sized in millimetres
    QString Title;
    QString Text; // of every <text>, in document order
};

SvgPage ReadSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    SvgPage page;
    xml.readNextStartElement();
    page.Valid = xml.name() == u"svg" && xml.attributes().value(u"width"_s).endsWith(u"mm");
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"title")
            page.Title = xml.readElementText();
        else if (xml.name() == u"text")
            page.Text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return xml.hasError() ? SvgPage() : page;
}

int PdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

} // namespace

class SolveExportTest : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> directory_;

    QString PathOf(const char* name) const { return directory_->filePath(QString::fromUtf8(name)); }
    QStringList Entries() const { return QDir(directory_->path()).entryList(QDir::Files); }

    // Exports and checks that nothing went to standard output.
    ToolRun Export(const char* target, const QStringList& arguments)
    {
        const ToolRun run = RunSolve(QStringList { u"--export"_s, PathOf(target) } + arguments);
        if (!run.Out.isEmpty())
            qWarning("standard output: %s", run.Out.constData());
        return run.Out.isEmpty() ? run : ToolRun();
    }

private Q_SLOTS:
    void init() { directory_.emplace(); }

    void oneFilePerFormat()
    {
        QCOMPARE(Export("page.png", { u"--dpi"_s, u"100"_s, u"classic.txt"_s }).Status, 0);
        QCOMPARE(Export("page.svg", { u"classic.txt"_s }).Status, 0);
        QCOMPARE(Export("page.pdf", { u"classic.txt"_s }).Status, 0);
        QCOMPARE(Entries(), QStringList({ u"page.pdf"_s, u"page.png"_s, u"page.svg"_s }));
        const QSize a4(qRound(A4Width / MillimetresPerInch * 100),
            qRound(A4Height / MillimetresPerInch * 100));
        QCOMPARE(QImage(PathOf("page.png")).size(), a4);
        const SvgPage svg = ReadSvg(PathOf("page.svg"));
        QVERIFY(svg.Valid);
        QCOMPARE(svg.Title, u"classic");
        QVERIFY(
            svg.Text.contains(ToQString(kazoru::texts::Format(kazoru::texts::LevelFooter, "0"))));
        QCOMPARE(PdfPageCount(PathOf("page.pdf")), 1);
    }

    // counts.txt: a puzzle with one solution, one with several and one with none.
    void severalPuzzlesGiveNumberedFilesOrPages()
    {
        QCOMPARE(Export("page.svg", { u"--title"_s, u"Kazoru"_s, u"counts.txt"_s }).Status, 0);
        QCOMPARE(Export("page.pdf", { u"counts.txt"_s }).Status, 0);
        QCOMPARE(Entries(),
            QStringList({ u"page-1.svg"_s, u"page-2.svg"_s, u"page-3.svg"_s, u"page.pdf"_s }));
        QCOMPARE(ReadSvg(PathOf("page-3.svg")).Title, u"Kazoru 3");
        QCOMPARE(PdfPageCount(PathOf("page.pdf")), 3);
    }

    // Plain: the givens; --answer: the rating search's fill; --solution: a complete solution,
    // saying so when it is one of several, and that there is none when there is none.
    void eachKindDrawsWhatItNames()
    {
        QCOMPARE(Export("plain.png", { u"--dpi"_s, u"60"_s, u"classic.txt"_s }).Status, 0);
        QCOMPARE(
            Export("answer.png", { u"--dpi"_s, u"60"_s, u"--answer"_s, u"classic.txt"_s }).Status,
            0);
        QCOMPARE(Export("solution.png", { u"--dpi"_s, u"60"_s, u"--solution"_s, u"classic.txt"_s })
                     .Status,
            0);
        const QImage answer(PathOf("answer.png"));
        QVERIFY(QImage(PathOf("plain.png")) != answer);
        QCOMPARE(QImage(PathOf("solution.png")), answer); // the solver fills this one whole

        QCOMPARE(Export("page.svg", { u"--solution"_s, u"counts.txt"_s }).Status, 0);
        const QString several = ToQString(kazoru::texts::SeveralSolutionsFooter);
        QCOMPARE(ReadSvg(PathOf("page-1.svg")).Title, u"counts 1");
        QVERIFY(!ReadSvg(PathOf("page-1.svg")).Text.contains(several));
        QVERIFY(ReadSvg(PathOf("page-2.svg")).Text.contains(several));
        QVERIFY(ReadSvg(PathOf("page-3.svg"))
                    .Text.contains(ToQString(kazoru::texts::NoSolutionFooter)));
    }

    // The title is the user's text (or a file's name) and may hold markup characters.
    void titleWithMarkupCharactersGivesValidSvg()
    {
        const QString title = u"R&D <1> \"a\""_s;
        QCOMPARE(Export("page.svg", { u"--title"_s, title, u"classic.txt"_s }).Status, 0);
        const SvgPage svg = ReadSvg(PathOf("page.svg"));
        QVERIFY(svg.Valid);
        QCOMPARE(svg.Title, title);
        QVERIFY2(svg.Text.contains(title), qPrintable(svg.Text));
    }

    // The message names the file and the system's reason; nothing else reaches standard error,
    // not even Qt's notes on the environment.
    void failureMessagesNameFileAndCause_data()
    {
        QTest::addColumn<QString>("target"); // in the test's folder unless absolute
        QTest::addColumn<int>("cause"); // errno
        QTest::newRow("missing folder") << u"missing/page.png"_s << ENOENT;
        QTest::newRow("folder nobody may write in") << u"/sys/page.pdf"_s << EACCES;
        QTest::newRow("full disk") << u"full.pdf"_s << ENOSPC; // a link to /dev/full
        QTest::newRow("a folder in the file's place") << u"folder.svg"_s << EISDIR;
    }
    void failureMessagesNameFileAndCause()
    {
        QFETCH(QString, target);
        QFETCH(int, cause);
        QVERIFY(QFile::link(u"/dev/full"_s, PathOf("full.pdf")));
        QVERIFY(QDir(directory_->path()).mkdir(u"folder.svg"_s));
        const QString path = QDir(directory_->path()).filePath(target);
        const ToolRun run = RunSolve({ u"--export"_s, path, u"classic.txt"_s });
        QCOMPARE(run.Status, 2);
        const std::string message = kazoru::texts::Format(
            kazoru::texts::ExportCannotWrite, QDir::toNativeSeparators(path).toStdString());
        QCOMPARE(QString::fromUtf8(run.Errors),
            ToQString(kazoru::texts::WithSystemCause(message, cause)) + u'\n');
        QVERIFY(run.Out.isEmpty());
    }

    void successSaysNothing()
    {
        const ToolRun run = RunSolve({ u"--export"_s, PathOf("page.pdf"), u"classic.txt"_s });
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Errors, QByteArray());
        QCOMPARE(run.Out, QByteArray());
    }

    // No half-written file, and the files written before stay.
    void failuresLeaveNothingHalfWritten()
    {
        QCOMPARE(Export("page.svg", { u"damaged.kzx"_s }).Status, 2);

        QVERIFY(QDir(directory_->path()).mkdir(u"page-2.svg"_s)); // where the second file goes
        QCOMPARE(Export("page.svg", { u"counts.txt"_s }).Status, 2);
        QCOMPARE(Entries(), QStringList({ u"page-1.svg"_s }));
    }
};

QTEST_GUILESS_MAIN(SolveExportTest)
#include "SolveExportTest.moc"
