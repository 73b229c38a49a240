// Copy and paste of blocks between two running instances through the system clipboard. The
// test starts a private X server and two clipboard_peer processes on it: one copies a stack
// and keeps owning the clipboard, the other pastes into a fresh canvas. Both print the stack
// as block JSON, which must match.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {
// What a peer printed: the stacks (JSON with ids by position), comments, the real ids.
struct PeerOutput {
    QStringList stacks;
    QStringList comments;
    QStringList ids;
    QStringList notes;
    QStringList other;
};

PeerOutput parse(const QByteArray &bytes)
{
    PeerOutput o;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("stack"))
            o.stacks << rest;
        else if (word == QLatin1String("comment"))
            o.comments << rest;
        else if (word == QLatin1String("ids"))
            o.ids << rest.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (word == QLatin1String("note"))
            o.notes << rest;
        else
            o.other << line;
    }
    return o;
}
} // namespace

// Ends the test function when a helper has recorded a failure.
#define STOP_ON_FAILURE()                                                                            \
    do {                                                                                           \
        if (QTest::currentTestFailed())                                                           \
            return;                                                                                \
    } while (false)

class ClipboardPeersTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_peer = qEnvironmentVariable("KT_CLIPBOARD_PEER");
        QVERIFY2(!m_peer.isEmpty(), "KT_CLIPBOARD_PEER names the peer program");
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        // A server of our own, so that no desktop clipboard takes part; it names its display.
        m_server.reset(new QProcess);
        m_server->setProcessChannelMode(QProcess::SeparateChannels);
        m_server->start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        QVERIFY2(m_server->waitForStarted(10000), qPrintable(m_server->errorString()));
        QByteArray number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains('\n') && clock.elapsed() < 20000) {
            m_server->waitForReadyRead(500);
            number += m_server->readAllStandardOutput();
            QVERIFY2(m_server->state() == QProcess::Running, m_server->readAllStandardError().constData());
        }
        QVERIFY2(number.contains('\n'), "Xvfb did not name its display");
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    void cleanupTestCase()
    {
        if (!m_server)
            return;
        m_server->terminate();
        if (!m_server->waitForFinished(5000))
            m_server->kill();
        m_server->waitForFinished(2000);
    }

    void cleanup()
    {
        if (m_owner) {
            stopOwner();
            m_owner.reset();
        }
    }

    // A stack copied in one instance comes out of a paste in the other with the same blocks,
    // arguments, nested stacks and comments, under fresh ids and as one undo step.
    void copyInOnePasteInOther_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("comments");
        QTest::newRow("single block") << "single" << 1 << 0;
        // Also carries a non-ASCII variable name: the bytes must arrive as UTF-8.
        QTest::newRow("nested stacks and reporters") << "nested" << 7 << 0;
        QTest::newRow("with an attached comment") << "commented" << 2 << 1;
    }
    void copyInOnePasteInOther()
    {
        QFETCH(QString, stack);
        QFETCH(int, blocks);
        QFETCH(int, comments);
        const PeerOutput copied = startOwner(stack);
        STOP_ON_FAILURE();
        QCOMPARE(copied.stacks.size(), 1);
        QCOMPARE(copied.ids.size(), blocks);
        QCOMPARE(copied.comments.size(), comments);

        const PeerOutput pasted = paste();
        STOP_ON_FAILURE();
        QVERIFY2(pasted.notes.isEmpty(), qPrintable(pasted.notes.join("; ")));
        QCOMPARE(pasted.stacks, copied.stacks);
        QCOMPARE(pasted.comments, copied.comments);
        QVERIFY(pasted.other.contains("undo-steps 1"));
        QCOMPARE(pasted.ids.size(), blocks);
        // Fresh ids: none of the copied ones, none twice.
        const QSet<QString> fresh(pasted.ids.begin(), pasted.ids.end());
        QCOMPARE(fresh.size(), blocks);
        for (const QString &id : copied.ids)
            QVERIFY2(!fresh.contains(id), qPrintable(id));
    }

    // The copying instance serves every paste while it runs; once it has quit the clipboard
    // is empty (no clipboard manager holds the data) and a paste adds nothing.
    void ownerServesUntilItQuits()
    {
        const PeerOutput copied = startOwner(QStringLiteral("nested"));
        STOP_ON_FAILURE();
        QCOMPARE(copied.stacks.size(), 1);
        for (int i = 0; i < 2; ++i) {
            const PeerOutput pasted = paste();
            STOP_ON_FAILURE();
            QCOMPARE(pasted.stacks, copied.stacks);
        }
        stopOwner();
        m_owner.reset();
        STOP_ON_FAILURE();
        const PeerOutput after = paste(500);
        STOP_ON_FAILURE();
        QVERIFY(after.stacks.isEmpty());
        QVERIFY(after.notes.isEmpty());
        QVERIFY(after.other.contains("no-data"));
        QVERIFY(after.other.contains("undo-steps 0"));
    }

private:
    QProcessEnvironment peerEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", m_display);
        env.remove("WAYLAND_DISPLAY");
        env.remove("XAUTHORITY");
        return env;
    }

    PeerOutput startOwner(const QString &stack)
    {
        m_owner.reset(new QProcess);
        m_owner->setProcessEnvironment(peerEnvironment());
        m_owner->start(m_peer, {"copy", stack, "60000"});
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (!got.contains("\nready\n") && !got.startsWith("ready\n") && clock.elapsed() < 30000 &&
               m_owner->state() != QProcess::NotRunning) {
            m_owner->waitForReadyRead(200);
            got += m_owner->readAllStandardOutput();
        }
        got += m_owner->readAllStandardOutput();
        if (!got.contains("ready\n"))
            qWarning("copy peer: %s\n%s", got.constData(), m_owner->readAllStandardError().constData());
        [&] { QVERIFY(got.contains("ready\n")); }();
        return parse(got);
    }

    void stopOwner()
    {
        m_owner->closeWriteChannel();
        if (!m_owner->waitForFinished(10000)) {
            m_owner->kill();
            m_owner->waitForFinished(2000);
            QFAIL("the copy peer did not quit when its input closed");
        }
        const QByteArray rest = m_owner->readAllStandardOutput();
        QVERIFY2(m_owner->exitStatus() == QProcess::NormalExit && m_owner->exitCode() == 0,
                 qPrintable(QString::fromUtf8(rest + m_owner->readAllStandardError())));
    }

    PeerOutput paste(int waitMs = 5000)
    {
        QProcess p;
        p.setProcessEnvironment(peerEnvironment());
        p.start(m_peer, {"paste", QString::number(waitMs)});
        const bool finished = p.waitForFinished(30000);
        if (!finished)
            p.kill();
        const QByteArray got = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        [&] {
            QVERIFY2(finished, "the paste peer hung");
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     qPrintable(QString::fromUtf8(got + err)));
            QVERIFY2(got.endsWith("done\n"), qPrintable(QString::fromUtf8(got + err)));
        }();
        return parse(got);
    }

    QString m_peer;
    QString m_display;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_owner;
};

QTEST_GUILESS_MAIN(ClipboardPeersTest)

#include "test_clipboard_peers.moc"
