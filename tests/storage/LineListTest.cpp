/*
 * Checks how LineList splits bytes into lines and joins them again. A table of inputs goes through
 * Load, and the count and entries are compared with the expected lines; further tests read beyond
 * the last line and send added lines through Text and back through Load. Together they fix the
 * rule that a break ends a line rather than separating two.
 */
#include <LineList.h>
#include <QTest>

using namespace kazoru::storage;

namespace {

// The view borrows the array's bytes, so the array must outlive it.
std::string_view View(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), bytes.size());
}

} // namespace

class LineListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadingEndsLinesAtEveryKindOfBreak_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("empty") << QByteArray() << QByteArrayList {};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArrayList { "a", "b" };
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QByteArrayList { "a", "b" };
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArrayList { "a", "b" };
        // The breaks here are LF, CR, CR and CR LF, which gives a, empty, b, empty, and then c
        // without a break.
        QTest::newRow("LF CR is two breaks")
            << QByteArray("a\n\rb\r\r\nc") << QByteArrayList { "a", "", "b", "", "c" };
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QByteArrayList { "a", "b" };
        QTest::newRow("two final breaks") << QByteArray("a\r\n\r\n") << QByteArrayList { "a", "" };
        QTest::newRow("only a break") << QByteArray("\n") << QByteArrayList { "" };
    }

    void loadingEndsLinesAtEveryKindOfBreak()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, lines);
        const LineList list = LineList::Load(View(bytes));
        QCOMPARE(list.Count(), lines.size());
        for (int i = 0; i < list.Count(); ++i)
            QCOMPARE(list[i], View(lines[i]));
    }

    void readingAtOrPastTheEndGivesEmptyText()
    {
        const LineList list = LineList::Load("a\r\nb");
        QCOMPARE(list[2], std::string_view());
        QCOMPARE(list[100], std::string_view());
    }

    void savedLinesReadBackUnchanged()
    {
        LineList list;
        // The empty last line survives the round trip because Text ends the final line with CR LF
        // too.
        for (const char* line : { "[Kazorix data]", "", "1464", "" })
            list.Add(line);
        const std::string text = list.Text();
        QCOMPARE(text, std::string("[Kazorix data]\r\n\r\n1464\r\n\r\n"));
        const LineList reread = LineList::Load(text);
        QCOMPARE(reread.Count(), list.Count());
        for (int i = 0; i < list.Count(); ++i)
            QCOMPARE(reread[i], list[i]);
    }
};

QTEST_GUILESS_MAIN(LineListTest)
#include "LineListTest.moc"
