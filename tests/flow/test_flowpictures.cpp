// Every picture the flowchart IDE asks for is in its compiled-in resources, decodes, and has
// the size it is shown at. The pictures are drawn as SVG and rasterized at build time; a
// drawing left out of the resource lists, one drawn at the wrong size or a name the code
// spells differently would otherwise show as an empty square or a clipped button.
//
// The names come from where the program keeps them: the step, category and variable tables
// as the program fills them, the style sheets of the real main window's widgets, and every
// ":/" name written in the sources of the flowchart IDE and of the action image widgets it
// shares with the block IDE (read from the source tree when the test runs, so a new name is
// checked without a list to keep).

#include "flow/canvas/ModuleTypes.h"
#include "flow/core/VariableDatabase.h"
#include "flow/steps/StepClasses.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace flow;

namespace {

// The size a name promises ("tankuang-480x286.png", "setMotorId-140X40.png"); none otherwise.
QSize sizeInName(const QString &name)
{
    static const QRegularExpression size(QStringLiteral("(\\d+)[xX](\\d+)[^/\\d]*$"));
    const QRegularExpressionMatch match = size.match(name);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

// Every "url(:/...)" of a style sheet.
QStringList styleSheetPictures(const QString &sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    QStringList names;
    for (auto it = url.globalMatch(sheet); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// Every ":/name" with a picture's suffix in the sources under the folders; names built at
// run time ("%1") are left to the tables that fill them.
QMap<QString, QString> picturesNamedIn(const QStringList &folders)
{
    static const QRegularExpression ref(QStringLiteral("[\"(](:/[^\"()\\s]+\\.(?:png|jpg|gif|svg))[\")]"));
    QMap<QString, QString> names; // name -> the first file that asks for it
    for (const QString &folder : folders) {
        QDirIterator it(QStringLiteral(NV_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = ref.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                if (!name.contains(QLatin1Char('%')) && !names.contains(name))
                    names.insert(name, it.fileInfo().fileName());
            }
        }
    }
    return names;
}

} // namespace

class FlowPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        buildModuleTypeTables();
        buildVariableTables();
    }

    // The tables' pictures at the sizes their widgets draw them: a step's palette icon and
    // dialog icon 40 x 40, its body 140 x 40, a category button 170 x 60 (its widest, while
    // open), a variable type button 40 x 40.
    void tablePictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QSet<QString> rows;
        auto add = [&rows](const QString &name, QSize size) {
            if (!rows.contains(name)) {
                rows.insert(name);
                QTest::newRow(qPrintable(name)) << name << size;
            }
        };
        for (const PaletteCategory &category : qAsConst(kPaletteCategories)) {
            add(category.normalPicture, QSize(170, 60));
            add(category.selectedPicture, QSize(170, 60));
        }
        for (const QList<ModuleTypeEntry> *table : {&kModuleTypes, &kSubProgramTypes})
            for (const ModuleTypeEntry &entry : *table) {
                add(entry.iconPath, QSize(40, 40));
                add(entry.picturePath, QSize(140, 40));
            }
        for (const VariableTypeInfo &type : qAsConst(kVariableTypes)) {
            add(type.normalIcon, QSize(40, 40));
            add(type.selectedIcon, QSize(40, 40));
        }
        QVERIFY(rows.size() > kPaletteCategories.size() * 2 + kVariableTypes.size() * 2);
    }
    void tablePictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image(name);
        QVERIFY2(!image.isNull(), "not in the resources or not a picture");
        QCOMPARE(image.size(), size);
    }

    // The real window's style sheets: every picture they name decodes, and each toolbar
    // button's three pictures fill the button, 68 pixels wide and as high as the toolbar.
    void windowStyleSheets()
    {
        MainWindow window;
        QStringList failures;
        int checked = 0;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            for (const QString &name : styleSheetPictures(widget->styleSheet())) {
                ++checked;
                if (QImage(name).isNull())
                    failures << name + QStringLiteral(" (") + widget->metaObject()->className() + QLatin1Char(')');
            }
        }
        TQToolBar *bar = window.toolBar();
        const QList<QPushButton *> buttons{bar->fileButton(), bar->subProgramButton(), bar->codeButton(),
                                           bar->enlargeButton(), bar->zoomResetButton(), bar->shrinkButton(),
                                           bar->mainButton(), bar->actionEditorButton(), bar->downloadButton(),
                                           bar->blockIdeButton(), bar->moreButton()};
        for (QPushButton *button : buttons) {
            const QStringList names = styleSheetPictures(button->styleSheet());
            QCOMPARE(names.size(), 3);
            for (const QString &name : names) {
                const QSize size = QImage(name).size();
                if (size != QSize(button->maximumWidth(), bar->height()))
                    failures << QStringLiteral("%1 is %2 x %3").arg(name).arg(size.width()).arg(size.height());
            }
        }
        QVERIFY(checked > buttons.size() * 3);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // Every name written in the sources decodes; a name that carries a size has it.
    void sourcePictures()
    {
        const QMap<QString, QString> names =
            picturesNamedIn({QStringLiteral("flow"), QStringLiteral("actionimage")});
        QVERIFY(names.size() > 100);
        QStringList failures;
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            const QImage image(it.key());
            const QSize promised = sizeInName(it.key());
            if (image.isNull())
                failures << it.key() + QStringLiteral(" is missing (") + it.value() + QLatin1Char(')');
            else if (promised.isValid() && image.size() != promised)
                failures << QStringLiteral("%1 is %2 x %3 (%4)")
                                .arg(it.key()).arg(image.width()).arg(image.height()).arg(it.value());
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A picture for screens that scale by two is the same picture at exactly twice the size.
    void doubleSizePictures()
    {
        QStringList failures;
        int pairs = 0;
        for (QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories); it.hasNext();) {
            const QString name = it.next();
            // Qt's own pictures keep their own rules.
            if (!name.endsWith(QLatin1String("@2x.png")) || name.startsWith(QLatin1String(":/qt-project.org/")))
                continue;
            ++pairs;
            const QString single = name.left(name.size() - 7) + QStringLiteral(".png");
            const QImage one(single), two(name);
            if (one.isNull() || two.size() != one.size() * 2)
                failures << name;
        }
        // The toolbar, palette and dialog pictures at least are drawn with their "@2x" files.
        QVERIFY(pairs > 100);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    installStepClasses();
    FlowPicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_flowpictures.moc"
