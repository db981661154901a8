#pragma once

// A FIFO for the tests that read pipes as files.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kazoru::testing {

// Writes bytes into a FIFO for one reader, from a thread of its own, while run reads it.
class Fifo {
public:
    Fifo(const QString& path, const QByteArray& bytes)
        : path_(QFile::encodeName(path))
    {
        std::signal(SIGPIPE, SIG_IGN); // a reader that gave up must not end the test
        if (::mkfifo(path_.constData(), S_IRUSR | S_IWUSR) != 0)
            qFatal("mkfifo failed");
        writer_ = std::thread([this, bytes] {
            const int fd = ::open(path_.constData(), O_WRONLY);
            for (qsizetype done = 0; fd >= 0 && done < bytes.size();) {
                const ssize_t written = ::write(fd, bytes.constData() + done, bytes.size() - done);
                if (written <= 0)
                    break;
                done += written;
            }
            ::close(fd);
        });
    }

    // Frees a writer still waiting for its reader.
    ~Fifo()
    {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        ::close(fd);
    }

private:
    QByteArray path_;
    std::thread writer_;
};

} // namespace kazoru::testing
