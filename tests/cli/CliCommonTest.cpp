// The pieces that kazoru's command-line tools share: the option reader, JSON text and the
// ordered batch.

#include <JsonLine.h>
#include <OptionReader.h>
#include <OrderedBatch.h>
#include <QTest>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace kazoru::cli;
using namespace Qt::StringLiterals;

// The tests call the shared parts directly and start no tool. They have no state in common.
class CliCommonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What each form of argument gives: "name=value" for every option applied, "[operand]" for
    // an operand, or the usage error's message.
    void argumentsAreReadInEveryForm_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("read");
        const auto row = [](const char* name, QStringList arguments, QStringList read) {
            QTest::newRow(name) << arguments << read;
        };
        row("flag and operands", { u"a"_s, u"--flag"_s, u"b"_s },
            { u"[a]"_s, u"--flag"_s, u"[b]"_s });
        row("value apart", { u"--value"_s, u"v"_s }, { u"--value=v"_s });
        // Only the first equals sign separates name and value, so the value keeps the second one.
        row("value joined", { u"--value=v=w"_s }, { u"--value=v=w"_s });
        // An option that requires a value takes the next argument whatever it looks like, so
        // --flag is not applied here.
        row("value that looks like an option", { u"--value"_s, u"--flag"_s },
            { u"--value=--flag"_s });
        // An optional value counts only when joined with an equals sign. A separate 3 is left as
        // an operand.
        row("optional left out", { u"--optional"_s, u"3"_s }, { u"--optional"_s, u"[3]"_s });
        row("optional given", { u"--optional=3"_s }, { u"--optional=3"_s });
        row("short value apart", { u"-j"_s, u"4"_s }, { u"-j=4"_s });
        // A short option may carry its value without an equals sign.
        row("short value joined", { u"-j4"_s }, { u"-j=4"_s });
        row("standard input", { u"-"_s }, { u"[-]"_s });
        // Everything after the bare -- is an operand, and the -- itself yields nothing.
        row("end of options", { u"--"_s, u"--flag"_s, u"-"_s }, { u"[--flag]"_s, u"[-]"_s });
        // Names must match in full: --flags is not taken for --flag with something added.
        row("unknown", { u"--flags"_s }, { u"unknown option --flags"_s });
        row("unknown short", { u"-x"_s }, { u"unknown option -x"_s });
        row("flag with a value", { u"--flag=1"_s }, { u"--flag takes no value"_s });
        // The option is the last argument, so there is nothing left to take as its value.
        row("value missing", { u"--value"_s }, { u"--value needs a value"_s });
    }
    void argumentsAreReadInEveryForm()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, read);
        QStringList applied;
        // Makes the handler for one option. The name is copied into the handler and refers to a
        // string literal, so it stays valid after record returns, while applied is shared by all
        // handlers.
        const auto record = [&](std::string_view name) {
            return [&applied, name](std::optional<std::string_view> value) {
                applied << QString::fromUtf8(name)
                        + (value ? u'=' + QString::fromUtf8(value->data(), value->size())
                                 : QString());
            };
        };
        const Option options[] { { "--flag", ValueForm::None, record("--flag") },
            { "--value", ValueForm::Required, record("--value") },
            { "--optional", ValueForm::Optional, record("--optional") },
            { "-j", ValueForm::Required, record("-j") } };
        std::vector<QByteArray> bytes;
        // These arrays own the bytes argv points to, so they must outlive the call. argv is filled
        // only once this vector has stopped growing.
        for (const QString& argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        // A usage error ends the reading with an exception, so a row expects either the applied
        // arguments or a single message. A row that expects a message also fails when nothing is
        // thrown, because the lists then differ.
        try {
            // Operands are recorded after the options; interleave them as they came.
            const std::vector<std::string> operands = ReadArguments(argv, options);
            // Options come first here and operands after them, so the position in the list says
            // nothing. For a, --flag, b it holds --flag, [a], [b]. Equal sizes and the presence of
            // each expected item make the comparison.
            QStringList all = applied;
            for (const std::string& operand : operands)
                all << u'[' + QString::fromStdString(operand) + u']';
            QCOMPARE(all.size(), read.size());
            for (const QString& item : read)
                QVERIFY2(all.contains(item), qPrintable(item));
        } catch (const UsageError& error) {
            QCOMPARE(QStringList { QString::fromUtf8(error.what()) }, read);
        }
    }

    void jsonStringsAreEscaped_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("plain") << QByteArray("a.txt:1") << QByteArray("\"a.txt:1\"");
        QTest::newRow("quote and backslash")
            << QByteArray("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("line breaks and tab")
            << QByteArray("a\nb\r\tc") << QByteArray("\"a\\nb\\r\\tc\"");
        QTest::newRow("other control")
            << QByteArray("a\x01\x1f") << QByteArray("\"a\\u0001\\u001f\"");
        QTest::newRow("UTF-8 as it is") << QByteArray("レベル") << QByteArray("\"レベル\"");
        // The byte 0xff cannot occur in UTF-8. It is replaced by U+FFFD, whose UTF-8 bytes are ef
        // bf bd, so the output stays valid JSON.
        QTest::newRow("no UTF-8") << QByteArray("a\xff") << QByteArray("\"a\xef\xbf\xbd\"");
    }
    void jsonStringsAreEscaped()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, json);
        QCOMPARE(QByteArray::fromStdString(JsonString(text.toStdString())), json);
    }

    // Jobs that end in the reverse order still come out in the order added, and no more than the
    // window is ever under way.
    void batchKeepsTheOrderInItsWindow()
    {
        constexpr int Threads = 3;
        constexpr int Jobs = 40;
        std::atomic<int> started = 0;
        std::atomic<int> handedOver = 0;
        std::mutex mostMutex;
        int mostUnderWay = 0;
        std::string order;
        OrderedBatch batch(Threads, [&](const JobOutput& output) {
            // The string has no lock, so the handler relies on the batch passing on one output at
            // a time.
            order += output.Out;
            ++handedOver;
        });
        for (int job = 0; job < Jobs; ++job) {
            // The job number is captured by value, because the loop moves on before the job runs.
            batch.Add([&, job] {
                // Counts jobs that have started but whose output has not been handed over, so
                // finished jobs waiting for an earlier one are included.
                const int underWay = ++started - handedOver;
                {
                    const std::lock_guard lock(mostMutex);
                    mostUnderWay = std::max(mostUnderWay, underWay);
                }
                // Job 0 sleeps 40 % 7 = 5 ms, job 1 sleeps 4 ms and job 5 not at all, so later
                // jobs often finish before earlier ones.
                std::this_thread::sleep_for(std::chrono::milliseconds((Jobs - job) % 7));
                // The comma keeps neighbouring numbers apart, so 1 followed by 2 cannot pass for
                // 12.
                return JobOutput { std::to_string(job) + ',', {} };
            });
        }
        // The order and the maximum are read only after this call, when the jobs must be over and
        // their outputs handed on.
        batch.Finish();
        std::string expected;
        for (int job = 0; job < Jobs; ++job)
            expected += std::to_string(job) + ',';
        QCOMPARE(QByteArray::fromStdString(order), QByteArray::fromStdString(expected));
        QVERIFY(mostUnderWay <= OrderedBatch::JobsPerThread * Threads);
    }
};

QTEST_GUILESS_MAIN(CliCommonTest)
#include "CliCommonTest.moc"
