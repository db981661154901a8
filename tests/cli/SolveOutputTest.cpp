// kazoru-solve's output beside the text report: JSON lines with the report's values, the same
// output on several threads as on one, and puzzles read from standard input.

#include "ToolRun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kazoru::testing;
using namespace Qt::StringLiterals;

namespace {

const QStringList Files { u"contradiction.kzx"_s, u"classic.txt"_s, u"counts.txt"_s };
const QStringList Names { u"contradiction.kzx"_s, u"classic.txt:1"_s, u"counts.txt:1"_s,
    u"counts.txt:2"_s, u"counts.txt:3"_s };

// The values of a full report under the keys of the JSON object: its "key value" lines, and of
// the solution block the digits in row-major order.
QMap<QString, QString> ReportValues(const QList<QByteArray>& lines)
{
    static const QStringList keys { u"frames"_s, u"pieces"_s, u"error"_s, u"level"_s, u"raw"_s,
        u"empty"_s, u"status"_s, u"solutions"_s };
    QMap<QString, QString> values;
    bool inSolution = false;
    for (const QByteArray& line : lines) {
        const qsizetype space = line.indexOf(' ');
        const QString key = QString::fromUtf8(line.left(space));
        if (inSolution)
            values[QStringLiteral("solution")] += QString::fromUtf8(line).remove(u'#');
        else if (keys.contains(key))
            values[key] = QString::fromUtf8(line.mid(space + 1));
        inSolution = inSolution || key == u"solution";
    }
    return values;
}

QByteArray WithoutTimes(QByteArray text)
{
    static const QRegularExpression time(QStringLiteral("micros [0-9]+"));
    return QString::fromUtf8(text).replace(time, QStringLiteral("micros")).toUtf8();
}

} // namespace

class SolveOutputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One object per puzzle per line, with the values of the text report under its keys.
    void jsonCarriesTheReportsValues_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("report") << QStringList {};
        QTest::newRow("counted") << QStringList { u"--count=1000"_s };
    }
    void jsonCarriesTheReportsValues()
    {
        QFETCH(QStringList, options);
        const ToolRun json = RunSolve(QStringList { u"--json"_s } + options + Files);
        const QList<QList<QByteArray>> reports = Reports(RunSolve(options + Files).Out);
        const QList<QByteArray> lines = Lines(json.Out);
        QCOMPARE(json.Status, 0);
        QCOMPARE(lines.size(), Names.size());
        for (qsizetype index = 0; index < lines.size(); ++index) {
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(lines[index], &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError, lines[index]);
            QVERIFY(lines[index].startsWith("{\"name\":"));
            QMap<QString, QString> expected = ReportValues(reports[index]);
            expected.remove(QStringLiteral("pieces_after"));
            expected[QStringLiteral("name")] = Names[index];
            QMap<QString, QString> values;
            for (auto member = object.begin(); member != object.end(); ++member)
                values[member.key()] = member->isString() ? member->toString()
                                                          : QString::number(member->toInteger());
            QCOMPARE(values, expected);
        }
    }

    void jsonNamesAreEscaped()
    {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("\"quoted\" \\ ナンプレ.txt"));
        QVERIFY(QFile::copy(TestDataPath(QStringLiteral("classic.txt")), path));
        const ToolRun json = RunSolve({ u"--json"_s, path });
        QCOMPARE(Lines(json.Out).size(), 1);
        const QJsonObject object = QJsonDocument::fromJson(json.Out).object();
        QCOMPARE(object.value(u"name").toString(), path + u":1"_s);
        QCOMPARE(object.value(u"status").toString(), u"ボタンを押すと戻る  Level(0)");
    }

    // In input order and otherwise byte for byte as on one thread, the solve times aside: the
    // reports, the stats lines and the message of a damaged file in its place.
    void severalThreadsPrintAsOne_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("report") << QStringList { u"--count"_s };
        QTest::newRow("summary") << QStringList { u"--summary"_s, u"--count=1000"_s };
        QTest::newRow("json") << QStringList { u"--json"_s, u"--count"_s };
    }
    void severalThreadsPrintAsOne()
    {
        QFETCH(QStringList, options);
        QStringList files { u"contradiction.kzx"_s };
        for (int copy = 0; copy < 10; ++copy)
            files << u"counts.txt"_s << (copy == 5 ? u"damaged.kzx"_s : u"classic.txt"_s);
        const ToolRun one
            = RunSolve(options + QStringList { u"--stats"_s, u"-j"_s, u"1"_s } + files);
        const ToolRun three = RunSolve(options + QStringList { u"--stats"_s, u"-j3"_s } + files);
        QCOMPARE(one.Status, 2);
        QCOMPARE(three.Status, one.Status);
        QCOMPARE(WithoutTimes(three.Out), WithoutTimes(one.Out));
        QCOMPARE(WithoutTimes(three.Errors), WithoutTimes(one.Errors));
        QCOMPARE(Lines(one.Errors).size(), 1 + 10 * 4);
    }

    // "-" reads either kind of file and reports it as the file itself.
    void standardInputReadsEitherKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("puzzle file") << "contradiction.kzx"
                                     << "-";
        QTest::newRow("text puzzles") << "counts.txt"
                                      << "-:3";
    }
    void standardInputReadsEitherKind()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const ToolRun fromInput = RunSolve({ u"--count"_s, u"-"_s }, FileBytes(file));
        QCOMPARE(fromInput.Status, 0);
        QCOMPARE(fromInput.Out, RunSolve({ u"--count"_s, file }).Out);
        const ToolRun summary = RunSolve({ u"--summary"_s, u"-"_s }, FileBytes(file));
        QVERIFY2(Lines(summary.Out).constLast().startsWith(name.toUtf8() + ' '), summary.Out);
    }
};

QTEST_GUILESS_MAIN(SolveOutputTest)
#include "SolveOutputTest.moc"
