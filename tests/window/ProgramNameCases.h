#pragma once
// The program-name rule as one table of cases, for every place that holds a name to it: the
// program-name field and the build.

#include <QString>
#include <QTest>

// Columns "name" (QString) and "valid" (bool).
inline void addProgramNameRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("one letter") << QStringLiteral("a") << true;
    QTest::newRow("default name") << QStringLiteral("RizI") << true;
    QTest::newRow("six letters and digits") << QStringLiteral("Ab3x9Z") << true;
    QTest::newRow("digits only") << QStringLiteral("123456") << true;
    QTest::newRow("a slot key") << QStringLiteral("P1") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("seven characters") << QStringLiteral("abcdefg") << false;
    QTest::newRow("32 characters") << QString(32, QLatin1Char('a')) << false;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << false;
    QTest::newRow("underscore alone") << QStringLiteral("_") << false;
    QTest::newRow("underscore inside") << QStringLiteral("a_b") << false;
    QTest::newRow("blank") << QStringLiteral("a b") << false;
    QTest::newRow("non-ASCII letters") << QStringLiteral("小车") << false;
    QTest::newRow("leaves the folder") << QStringLiteral("../x") << false;
    QTest::newRow("make function") << QStringLiteral("$(shell id)") << false;
}
