/*
 * Sets up the work folder for the Python-to-C translators and runs them by id. The manager creates
 * two of them, under ids 1 and 2, and passes on their endSignal; errorText and resultText then
 * read from the translator of the id last given to translate.
 */
#include "editors/TranslatorBase.h"
#include "editors/AstTranslator.h"
#include "editors/pythonToC.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString TranslatorBase::workFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/python");
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

TranslatorMgr::TranslatorMgr(QObject *parent) : QObject(parent)
{
    auto *lines = new pythonToC;
    connect(lines, &TranslatorBase::endSignal, this, &TranslatorMgr::endSignal);
    m_translators.insert(1, lines);
    auto *script = new AstTranslator(this);
    connect(script, &TranslatorBase::endSignal, this, &TranslatorMgr::endSignal);
    m_translators.insert(2, script);
}

TranslatorMgr::~TranslatorMgr()
{
    qDeleteAll(m_translators);
    m_translators.clear();
}

void TranslatorMgr::translate(const QString &source, int id)
{
    // Stored before the lookup, so after an unknown id errorText and resultText are empty instead
    // of showing the previous run.
    m_currentId = id;
    TranslatorBase *t = m_translators.value(id);
    if (!t)
        return;
    t->setText(source);
    t->translate();
}

QString TranslatorMgr::errorText()
{
    TranslatorBase *t = m_translators.value(m_currentId);
    return t ? t->errorText() : QString();
}

QString TranslatorMgr::resultText()
{
    TranslatorBase *t = m_translators.value(m_currentId);
    return t ? t->resultText() : QString();
}
