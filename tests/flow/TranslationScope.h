#pragma once
#include <QCoreApplication>
#include <QTranslator>

// Installs one of the program's compiled-in translations for the life of the scope.
class TranslationScope
{
public:
    explicit TranslationScope(const QString &resource)
    {
        m_loaded = m_translator.load(resource);
        QCoreApplication::installTranslator(&m_translator);
    }
    ~TranslationScope() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
