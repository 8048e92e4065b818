/*
 * Runs a child process through QProcess. start turns the program name into an executable path,
 * gives the child the C locale and an empty standard input, and sends the chosen stream to the
 * read channel. read waits for data up to a timeout, and the destructor kills any child that is
 * still running and waits for it to end.
 */
#include "backends/qt_core/qt_process.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace kestrova {

namespace {

class QtChildProcess final : public ChildProcess {
public:
    // Because the object kills its child, a dropped ChildProcess never leaves the child running
    // behind it.
    ~QtChildProcess() override { kill(); }

    bool start(const std::string& program, const std::vector<std::string>& arguments,
               CapturedStreams streams) override
    {
        // A program that cannot be run is refused here: QProcess 6.4 keeps a pipe open after a failed start.
        const QString path = resolve(QString::fromStdString(program));
        // An empty path means the program was not found or cannot be run, so start returns false
        // before QProcess is used.
        if (path.isEmpty()) return false;
        QStringList list;
        for (const std::string& argument : arguments) list << QString::fromStdString(argument);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // insert replaces any LC_ALL the parent process had.
        environment.insert("LC_ALL", "C");
        m_process.setProcessEnvironment(environment);
        m_process.setStandardInputFile(QProcess::nullDevice());
        switch (streams) {
        case CapturedStreams::StandardOutput:
            m_process.setStandardErrorFile(QProcess::nullDevice());
            break;
        case CapturedStreams::StandardError:
            m_process.setStandardOutputFile(QProcess::nullDevice());
            // Standard output is thrown away, so standard error is made the read channel and
            // read() returns its bytes.
            m_process.setReadChannel(QProcess::StandardError);
            break;
        case CapturedStreams::Both:
            m_process.setProcessChannelMode(QProcess::MergedChannels);
            break;
        }
        m_process.start(path, list, QIODevice::ReadOnly);
        // The -1 means there is no time limit; the call returns false if the child fails to start.
        return m_process.waitForStarted(-1);
    }

    long read(char* buffer, std::size_t size, int milliseconds) override
    {
        // It waits only when nothing is buffered and the child is still alive. If the wait ends
        // with still nothing to read, the next step decides between a timeout and the end of
        // output.
        if (m_process.bytesAvailable() == 0 && m_process.state() != QProcess::NotRunning &&
            !m_process.waitForReadyRead(milliseconds) && m_process.bytesAvailable() == 0) {
            // A negative value means waiting forever, so only a nonnegative time can run out. For
            // example, read(buf, 4096, 100) on a quiet child returns -1 after 100 ms.
            if (m_process.state() == QProcess::Running && milliseconds >= 0) return -1; // the time ran out
            m_process.waitForFinished(-1); // the pipe closed: every last byte is in the buffer then
        }
        const qint64 got = m_process.read(buffer, static_cast<qint64>(size));
        return got > 0 ? static_cast<long>(got) : 0; // a closed device reads as the end of the pipe
    }

    void kill() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
    }

private:
    static QString resolve(const QString& program)
    {
        // A name that contains a slash is a path and is checked directly. A bare name is looked up
        // in the directories of PATH.
        if (program.contains('/')) {
            const QFileInfo file(program);
            return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
        }
        return QStandardPaths::findExecutable(program);
    }

    QProcess m_process;
};

} // namespace

std::unique_ptr<ChildProcess> QtProcessFactory::create()
{
    return std::make_unique<QtChildProcess>();
}

} // namespace kestrova
