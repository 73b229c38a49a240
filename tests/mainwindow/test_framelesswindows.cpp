// The frameless windows with rounded panels as a user sees them on an X desktop (Xvfb at
// 1366x768 with openbox): the program started as it starts, the window opened from the More
// menu, and the screen read back from the X server. Where no compositing manager runs, the
// window's corners show what lay behind it (never black) and its middle shows what it draws.
// Where one runs, the window stays translucent for it to composite, as it always was.
//
// The compositing manager is a stand-in: it holds the selection a compositor announces itself
// by, and composites nothing (there is no compositor on this machine; Xvfb shows an ARGB
// window's transparent pixels black). Under it only the kind of window is checked.
//
// Needs the X platform: run by userflows_xvfb.sh.
#include "../window/XScreenPlace.h"
#include "app/core/Application.h"
#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "app/core/TRText.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "common/Config.h"
#include "common/widgets/TranslucentWindow.h"
#include "tests/window/ModalDriver.h"
#include "ProgramRuns.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>
#include <xcb/xcb.h>

namespace {
// Holds _NET_WM_CM_S<screen>, as a compositing manager does while it runs.
class CompositorStandIn
{
public:
    CompositorStandIn()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        if (atom) {
            xcb_set_selection_owner(m_connection, m_window, atom->atom, XCB_CURRENT_TIME);
            free(atom);
        }
        xcb_flush(m_connection);
    }
    ~CompositorStandIn()
    {
        if (m_window)
            xcb_destroy_window(m_connection, m_window);
        xcb_disconnect(m_connection);
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
};

QAction *aboutAction(TQToolBar *toolbar)
{
    const QString about = TRText::instance()->text(QStringLiteral("k_about"));
    for (QAction *action : toolbar->moreMenu.actions())
        if (action->text() == about)
            return action;
    return nullptr;
}

// What the screen shows, as the X server holds it.
QImage screenNow()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

struct WindowSeen {
    bool translucent = false;
    bool alphaChannel = false;
    QRegion mask;
    QRect frame;       // on the screen
    QImage screen;     // once it has drawn itself
    QImage drawn;      // its own drawing, on its background
};
} // namespace

class TestFramelessWindows : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<MainWindow> window;

    // Opens the window from the More menu, notes how it is made and what the screen shows once
    // it has drawn itself, and closes it; false when it did not come up.
    bool openAndLook(QAction *entry, WindowSeen *seen)
    {
        ModalDriver driver;
        QElapsedTimer since;
        driver.add([seen, &since](QWidget *modal) {
            auto *dialog = qobject_cast<QDialog *>(modal);
            if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                return false;
            if (!since.isValid())
                since.start();
            // The window manager places it and the first frames reach the screen.
            if (since.elapsed() < 800)
                return false;
            seen->translucent = dialog->testAttribute(Qt::WA_TranslucentBackground);
            seen->alphaChannel = dialog->windowHandle()->format().hasAlpha();
            seen->mask = dialog->mask();
            seen->frame = QRect(placeOnScreen(dialog->winId()), dialog->size());
            seen->screen = screenNow();
            seen->drawn = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
            dialog->reject();
            return true;
        });
        // The window runs its own event loop until the step closes it.
        entry->trigger();
        return driver.done() && driver.unexpected() == 0;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X platform (run by userflows_xvfb.sh)");
        Config::load();
        CommonHelper::instance()->initProjectsPath();
        startBlockIdeServices();
        window.reset(new MainWindow);
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(500);
    }

    void cleanupTestCase() { window.reset(); }

    void panelsLookRightWithAndWithoutACompositor_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("compositor");
        QTest::newRow("controller selector, no compositor") << "controller" << false;
        QTest::newRow("about box, no compositor") << "about" << false;
        QTest::newRow("controller selector, compositor") << "controller" << true;
        QTest::newRow("about box, compositor") << "about" << true;
    }
    void panelsLookRightWithAndWithoutACompositor()
    {
        QFETCH(QString, entry);
        QFETCH(bool, compositor);
        program_runs::HangBreaker breaker;
        std::unique_ptr<CompositorStandIn> standIn;
        if (compositor)
            standIn.reset(new CompositorStandIn);
        // The platform follows the selection's owner as the X server reports it.
        QTRY_COMPARE(TranslucentWindow::available(window.get()), compositor);
        QAction *action = entry == QLatin1String("about") ? aboutAction(window->toolBar())
                                                         : window->toolBar()->controllerAction;
        QVERIFY(action);
        const QImage behind = screenNow();
        WindowSeen seen;
        QVERIFY(openAndLook(action, &seen));
        QVERIFY(!seen.frame.isEmpty());
        if (compositor) {
            // Composited: the whole rectangle, drawn with its alpha, shadows and all.
            QVERIFY(seen.translucent);
            QVERIFY(seen.alphaChannel);
            QVERIFY(seen.mask.isEmpty());
            return;
        }
        // Opaque and shaped: the corners let the desktop through, the middle is the window.
        const QRect local(QPoint(0, 0), seen.frame.size());
        const QPoint corners[] = {local.topLeft() + QPoint(1, 1), local.topRight() + QPoint(-1, 1),
                                  local.bottomLeft() + QPoint(1, -1), local.bottomRight() + QPoint(-1, -1)};
        for (const QPoint &corner : corners) {
            const QPoint onScreen = seen.frame.topLeft() + corner;
            QCOMPARE(QColor(seen.screen.pixel(onScreen)).name(), QColor(behind.pixel(onScreen)).name());
            QVERIFY(!seen.mask.contains(corner));
        }
        const QPoint middle = local.center();
        QVERIFY(seen.mask.contains(middle));
        QCOMPARE(QColor(seen.screen.pixel(seen.frame.topLeft() + middle)).name(), QColor(seen.drawn.pixel(middle)).name());
        // Nothing of the window shows black that it does not draw black itself.
        int black = 0;
        for (int y = 0; y < local.height(); ++y)
            for (int x = 0; x < local.width(); ++x)
                if (seen.screen.pixel(seen.frame.topLeft() + QPoint(x, y)) == qRgb(0, 0, 0) &&
                    seen.drawn.pixel(x, y) != qRgb(0, 0, 0))
                    ++black;
        QCOMPARE(black, 0);
        QVERIFY(!seen.translucent);
        QVERIFY(!seen.alphaChannel);
    }
};

// The program's own application object.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFramelessWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_framelesswindows.moc"
