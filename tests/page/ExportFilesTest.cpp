#include "PageFixtures.h"

#include <PageExport.h>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <SheetMapping.h>
#include <SystemCauses.h>
#include <optional>
#include <vector>

using namespace kazoru;
using namespace Qt::StringLiterals;
using namespace kazoru::testing;

Q_DECLARE_METATYPE(std::optional<kazoru::ExportFormat>)

namespace {

std::vector<PageContent> Puzzles(int count)
{
    return std::vector<PageContent>(count, EmptyPage(ClassicFrames, QStringLiteral("classic")));
}

// The message pattern with "%1" where the path goes.
QString MessageFor(std::string_view pattern)
{
    return ToQString(texts::Format(pattern, "%1"));
}

// A file not written, for the system's reason error.
QString CannotWrite(int error)
{
    return ToQString(texts::WithSystemCause(texts::Format(texts::ExportCannotWrite, "%1"), error));
}

} // namespace

class ExportFilesTest : public QObject {
    Q_OBJECT

    std::optional<QTemporaryDir> directory_;

    QString PathOf(const QString& name) const { return directory_->filePath(name); }
    QStringList Entries() const
    {
        return QDir(directory_->path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Runs the export and returns its error message, empty when it succeeded.
    static QString ErrorOf(const QString& target, std::span<const PageContent> pages, int dpi)
    {
        try {
            ExportPages(target, pages, dpi);
        } catch (const ExportError& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

private Q_SLOTS:
    void init() { directory_.emplace(); }

    void formatComesFromTheExtensionInAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<ExportFormat>>("format");
        QTest::newRow("pdf") << QStringLiteral("out.pdf") << std::optional(ExportFormat::Pdf);
        QTest::newRow("SVG") << QStringLiteral("OUT.SVG") << std::optional(ExportFormat::Svg);
        QTest::newRow("Png in a dotted folder")
            << QStringLiteral("a.pdf/out.Png") << std::optional(ExportFormat::Png);
        QTest::newRow("other extension")
            << QStringLiteral("out.jpg") << std::optional<ExportFormat>();
        QTest::newRow("extension not last")
            << QStringLiteral("out.pdf.bak") << std::optional<ExportFormat>();
        QTest::newRow("no extension") << QStringLiteral("pdf") << std::optional<ExportFormat>();
    }
    void formatComesFromTheExtensionInAnyCase()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<ExportFormat>, format);
        QCOMPARE(ExportFormatOf(name), format);
    }

    void filesAreNumberedOnlyForSeveralImages_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("one svg") << QStringLiteral("out.svg") << 1 << QStringList { u"out.svg"_s };
        QTest::newRow("three svg") << QStringLiteral(
            "out.svg") << 3 << QStringList { u"out-1.svg"_s, u"out-2.svg"_s, u"out-3.svg"_s };
        QTest::newRow("pdf: one file")
            << QStringLiteral("out.pdf") << 3 << QStringList { u"out.pdf"_s };
        QTest::newRow("dots in folder and name") << QStringLiteral(
            "a.b/x.y.PNG") << 2 << QStringList { u"a.b/x.y-1.PNG"_s, u"a.b/x.y-2.PNG"_s };
        QTest::newRow("unknown format") << QStringLiteral("out.txt") << 2 << QStringList {};
    }
    void filesAreNumberedOnlyForSeveralImages()
    {
        QFETCH(QString, target);
        QFETCH(int, pages);
        QFETCH(QStringList, files);
        QCOMPARE(ExportFileNames(target, pages), files);
    }

    void severalPuzzlesWriteTheNumberedFiles()
    {
        const std::vector<PageContent> pages = Puzzles(2);
        ExportPages(PathOf(QStringLiteral("out.PNG")), pages, MinimumExportDpi);
        QCOMPARE(Entries(), (QStringList { u"out-1.PNG"_s, u"out-2.PNG"_s }));
        QCOMPARE(QImage(PathOf(QStringLiteral("out-2.PNG")), "PNG").width(),
            qRound(210 / MillimetresPerInch * MinimumExportDpi));
    }

    // Nothing is written, and the message names the file and the reason in the user's words.
    void refusedExportsWriteNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("message"); // "%1" stands for the target's path

        QTest::newRow("unknown format") << QStringLiteral("out.jpg") << DefaultExportDpi
                                        << MessageFor(texts::ExportUnknownFormat);
        QTest::newRow("missing folder")
            << QStringLiteral("missing/out.pdf") << DefaultExportDpi << CannotWrite(ENOENT);
        QTest::newRow("a folder of that name")
            << QStringLiteral("taken.svg") << DefaultExportDpi << CannotWrite(EISDIR);
        const QString resolution
            = QStringLiteral("解像度 %1 dpi では書き出せません（50～1200 dpi）");
        QTest::newRow("resolution too low") << QStringLiteral("out.png") << MinimumExportDpi - 1
                                            << resolution.arg(MinimumExportDpi - 1);
        QTest::newRow("resolution too high") << QStringLiteral("out.png") << MaximumExportDpi + 1
                                             << resolution.arg(MaximumExportDpi + 1);
    }
    void refusedExportsWriteNothing()
    {
        QFETCH(QString, name);
        QFETCH(int, dpi);
        QFETCH(QString, message);
        QVERIFY(QDir(directory_->path()).mkdir(QStringLiteral("taken.svg")));
        const QStringList before = Entries();
        const QString target = PathOf(name);

        QCOMPARE(ErrorOf(target, Puzzles(1), dpi),
            message.contains(u"%1") ? message.arg(QDir::toNativeSeparators(target)) : message);
        QCOMPARE(Entries(), before);
    }

    // The second of three files cannot be written: the first stays, the third is not tried,
    // and no temporary file is left behind.
    void failureKeepsTheFilesAlreadyWritten()
    {
        QVERIFY(QDir(directory_->path()).mkdir(QStringLiteral("out-2.svg")));
        const QString blocked = PathOf(QStringLiteral("out-2.svg"));
        QCOMPARE(ErrorOf(PathOf(QStringLiteral("out.svg")), Puzzles(3), DefaultExportDpi),
            CannotWrite(EISDIR).arg(QDir::toNativeSeparators(blocked)));
        QCOMPARE(Entries(), (QStringList { u"out-1.svg"_s, u"out-2.svg"_s }));
        QVERIFY(QFileInfo(PathOf(QStringLiteral("out-1.svg"))).size() > 0);
    }
};

QTEST_MAIN(ExportFilesTest)
#include "ExportFilesTest.moc"
