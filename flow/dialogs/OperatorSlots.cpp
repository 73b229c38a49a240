/*
 * Defines which operators each kind of step accepts and turns text from a file into one of them.
 * Comparisons use the stored marker, while shownNoOperator gives its translation for display only.
 * readOperatorSlot tries the set's own operators first, then the marker's translations, and
 * finally falls back to the default, so its result is always a value the set can hold.
 */
#include "flow/dialogs/OperatorSlots.h"

#include <QCoreApplication>
#include <QDebug>

namespace flow {

namespace {

// The translations the marker had in the languages the program ships, for files saved
// under another interface language than the present one.
const char *const kMarkerTranslations[] = {kNoOperator, "invalid"};

// The marker is looked up under this context, so a translation filed under another one would not
// be found.
const char kMarkerContext[] = "flow::calculationdialog";

} // namespace

QStringList operatorsOf(OperatorSet set)
{
    switch (set) {
    case OperatorSet::Calculation:
        return {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")};
    case OperatorSet::Compare:
        return {QStringLiteral("=="), QStringLiteral("!="), QStringLiteral(">="),
                QStringLiteral(">"),  QStringLiteral("<"),  QStringLiteral("<=")};
    case OperatorSet::Logic:
        return {QStringLiteral("&&"), QStringLiteral("||")};
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return {};
}

QString defaultOperator(OperatorSet set)
{
    switch (set) {
    case OperatorSet::Calculation:
        return QString::fromUtf8(kNoOperator);
    case OperatorSet::Compare:
        return QStringLiteral("==");
    case OperatorSet::Logic:
        return QStringLiteral("&&");
    }
    return QString();
}

QString shownNoOperator()
{
    return QCoreApplication::translate(kMarkerContext, kNoOperator);
}

bool isNoOperator(const QString &slot)
{
    return slot == QString::fromUtf8(kNoOperator);
}

QString readOperatorSlot(const QString &text, OperatorSet set)
{
    if (operatorsOf(set).contains(text))
        return text;
    if (set == OperatorSet::Calculation) {
        // The present language is tried first, then the fixed list. "invalid" thus becomes the
        // marker under a Chinese interface too, whereas a compare slot holding it skips this block
        // and ends as "==".
        if (text == shownNoOperator())
            return QString::fromUtf8(kNoOperator);
        for (const char *marker : kMarkerTranslations)
            if (text == QString::fromUtf8(marker))
                return QString::fromUtf8(kNoOperator);
    }
    const QString fallback = defaultOperator(set);
    // A missing attribute is a slot never set, not a foreign one.
    if (text.isEmpty())
        return fallback;
    qInfo().noquote() << QStringLiteral("operator \"%1\" is none of the step's; \"%2\" taken instead")
                             .arg(text, fallback);
    return fallback;
}

} // namespace flow
