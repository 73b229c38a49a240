// Slot hints follow the interface language: built after the translator is installed, every
// hint reads in that language.
#include "args/ArgHintTable.h"
#include "app/core/Language.h"
#include "args/MenuTable.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

namespace {
// Shown as written in every language: the text table has no entry for it.
const QString kUntranslated = QString::fromUtf8("禁止拖入模块");

bool hasCjk(const QString &text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return cjk.match(text).hasMatch();
}

QStringList allHints()
{
    QStringList hints;
    for (const ArgHints &byIndex : ArgHintTable::table())
        hints += byIndex.values();
    return hints;
}
} // namespace

class TestHintLanguages : public QObject
{
    Q_OBJECT
private slots:
    void hintsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("simplified Chinese") << 1 << true;
        QTest::newRow("English") << 2 << false;
        QTest::newRow("French") << 4 << false;
    }
    void hintsFollowTheLanguage()
    {
        QFETCH(int, lang);
        QFETCH(bool, chinese);
        Language::instance()->loadTranslator(lang);
        TRText::instance()->init();
        MenuTable::init();
        ArgHintTable::init();
        const QStringList hints = allHints();
        QVERIFY(hints.size() > 300);
        int cjk = 0;
        for (const QString &hint : hints) {
            QVERIFY2(!hint.startsWith(QLatin1String("k_")), qPrintable(hint));  // no raw key shown
            if (hint != kUntranslated && hasCjk(hint))
                ++cjk;
        }
        if (chinese)
            QVERIFY(cjk > 0);
        else
            QVERIFY2(cjk == 0, qPrintable(QStringLiteral("%1 hints still in Chinese").arg(cjk)));
    }
};

QTEST_GUILESS_MAIN(TestHintLanguages)
#include "test_hintlanguages.moc"
