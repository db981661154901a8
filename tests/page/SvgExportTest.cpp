#include "PageFixtures.h"

#include <PageExport.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace kazoru;
using namespace kazoru::testing;

namespace {

// What an SVG document holds, as far as the tests care.
struct SvgSummary {
    QString Width;
    QString Height;
    int Strokes = 0; // polyline, path, rect, line, polygon
    int Images = 0;
    QString Title; // the document's title
    QStringList Digits; // text elements that are one digit
    QString Text; // every text element's content, joined
    QString Error;
};

SvgSummary Summarise(const QByteArray& document)
{
    static const QStringList strokes { QStringLiteral("polyline"), QStringLiteral("path"),
        QStringLiteral("rect"), QStringLiteral("line"), QStringLiteral("polygon") };
    SvgSummary summary;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        if (name == u"svg") {
            summary.Width = reader.attributes().value(QStringLiteral("width")).toString();
            summary.Height = reader.attributes().value(QStringLiteral("height")).toString();
        }
        summary.Strokes += strokes.contains(name) ? 1 : 0;
        summary.Images += name == u"image" ? 1 : 0;
        if (name == u"title")
            summary.Title = reader.readElementText();
        if (name == u"text") {
            const QString text = reader.readElementText();
            summary.Text += text;
            if (text.size() == 1 && text.front().isDigit())
                summary.Digits.append(text);
        }
    }
    summary.Error = reader.hasError() ? reader.errorString() : QString();
    return summary;
}

int DigitsOn(const PageContent& page)
{
    const CellSet covered = CoveredCells(page.Frames);
    int count = 0;
    for (int index = 0; index < CellCount; ++index)
        count += covered.test(index) && page.Values[index] >= 1 && page.Values[index] <= 9;
    return count;
}

} // namespace

class SvgExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private Q_SLOTS:
    void svgHoldsStrokesAndTextAndNoImage_data()
    {
        QTest::addColumn<PageContent>("page");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");

        QTest::newRow("solved classic")
            << SolvedClassicPage() << QStringLiteral("210mm") << QStringLiteral("297mm");
        PageContent free = EmptyPage(FreeFrames, QStringLiteral("自由配置"));
        PutDigit(free, 12, 22, 5, true);
        free.Footer = ToQString(texts::SeveralSolutionsFooter);
        QTest::newRow("free layout, landscape")
            << free << QStringLiteral("297mm") << QStringLiteral("210mm");
        PageContent markup = SolvedClassicPage();
        markup.Title = QStringLiteral("R&D <1> \"a\" 'b' ]]>");
        markup.Footer = QStringLiteral("<footer> & \"more\"");
        QTest::newRow("markup characters in the texts")
            << markup << QStringLiteral("210mm") << QStringLiteral("297mm");
    }
    void svgHoldsStrokesAndTextAndNoImage()
    {
        QFETCH(PageContent, page);
        QFETCH(QString, width);
        QFETCH(QString, height);

        const QString path = directory_.filePath(QStringLiteral("page.svg"));
        ExportPages(path, std::span(&page, 1));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const SvgSummary svg = Summarise(file.readAll());

        QVERIFY2(svg.Error.isEmpty(), qPrintable(svg.Error));
        QCOMPARE(svg.Width, width);
        QCOMPARE(svg.Height, height);
        QVERIFY(svg.Strokes > 0);
        QCOMPARE(svg.Images, 0);
        QCOMPARE(svg.Digits.size(), DigitsOn(page));
        QVERIFY2(QString(svg.Text).remove(u' ').contains(QString(page.Title).remove(u' ')),
            qPrintable(svg.Text));
        QVERIFY(svg.Text.contains(page.Footer));
        QCOMPARE(svg.Title, page.Title);
    }
};

QTEST_MAIN(SvgExportTest)
#include "SvgExportTest.moc"
