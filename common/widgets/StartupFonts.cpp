#include "common/widgets/StartupFonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

StartupFonts::StartupFonts()
{
    m_worker = std::thread([this] {
        // The configuration Qt's font database reads as it starts; it keeps it for the process.
        FcInit();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_applicationMade || m_waiting; });
        if (!m_applicationMade)
            return;
        lock.unlock();
        // The application's default font is worked out from that configuration; the database
        // lists the families the program picks its face from.
        QGuiApplication::font();
        QFontDatabase().families();
    });
}

StartupFonts::~StartupFonts()
{
    ready();
}

void StartupFonts::applicationMade()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_applicationMade = true;
    }
    m_changed.notify_one();
}

void StartupFonts::ready()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting = true;
    }
    m_changed.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}
