#include <IntegerText.h>
#include <QTest>

using namespace kazoru::storage;

class IntegerTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbersThatConvert_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("leading blanks") << QByteArray("   1464") << 1464;
        QTest::newRow("plus sign") << QByteArray("+1464") << 1464;
        QTest::newRow("minus sign") << QByteArray("-1464") << -1464;
        QTest::newRow("leading zeros") << QByteArray("000198198") << 198198;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("smallest") << QByteArray("-2147483648") << -2147483647 - 1;
        QTest::newRow("dollar hex") << QByteArray("$5B8") << 1464;
        QTest::newRow("x hex") << QByteArray("x5b8") << 1464;
        QTest::newRow("0x hex") << QByteArray("0x505B8") << 329144;
        QTest::newRow("0X hex") << QByteArray("0X505b8") << 329144;
        QTest::newRow("blanks before hex") << QByteArray("  $10") << 16;
        QTest::newRow("largest hex") << QByteArray("$7FFFFFFF") << 2147483647;
    }

    void numbersThatConvert()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        const std::optional<std::int32_t> parsed = ParseInteger(text.toStdString());
        QVERIFY(parsed);
        QCOMPARE(*parsed, value);
    }

    void textsThatFail_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("only blanks") << QByteArray("   ");
        QTest::newRow("trailing blank") << QByteArray("1464 ");
        QTest::newRow("inner blank") << QByteArray("14 64");
        QTest::newRow("tab is no blank") << QByteArray("\t1464");
        QTest::newRow("overflow") << QByteArray("2147483648");
        QTest::newRow("underflow") << QByteArray("-2147483649");
        QTest::newRow("hex overflow") << QByteArray("$80000000");
        QTest::newRow("sign before hex") << QByteArray("-$10");
        QTest::newRow("plus before hex") << QByteArray("+0x10");
        QTest::newRow("sign after hex prefix") << QByteArray("$-10");
        QTest::newRow("two signs") << QByteArray("+-5");
        QTest::newRow("doubled minus") << QByteArray("--5");
        QTest::newRow("blank after sign") << QByteArray("- 5");
        QTest::newRow("lone sign") << QByteArray("-");
        QTest::newRow("prefix without digits") << QByteArray("0x");
        QTest::newRow("dollar without digits") << QByteArray("$");
        QTest::newRow("decimal point") << QByteArray("1.0");
        QTest::newRow("hex digits without prefix") << QByteArray("5B8");
        QTest::newRow("full-width digits") << QByteArray("１４６４");
        QTest::newRow("section title") << QByteArray("[Waku data]");
    }

    void textsThatFail()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!ParseInteger(text.toStdString()));
    }
};

QTEST_GUILESS_MAIN(IntegerTextTest)
#include "IntegerTextTest.moc"
