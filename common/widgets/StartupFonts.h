#pragma once
// The system's fonts, read on a worker thread while a program starts. Reading the font
// configuration (its files, the font lists of every folder) takes longer than anything else
// before the first window and needs nothing of the program, not even the application object:
// the worker starts before it. Once the application object is there, the worker also fills
// Qt's font database and works out the default font. The main thread meanwhile does its own
// work and waits for the worker only before it first asks for a font. The fonts found are the
// ones Qt would have found on the main thread, from the same configuration.

#include <condition_variable>
#include <mutex>
#include <thread>

class StartupFonts
{
public:
    // Starts reading the font configuration at once.
    StartupFonts();
    // Waits for the worker when ready() was never called.
    ~StartupFonts();
    StartupFonts(const StartupFonts &) = delete;
    StartupFonts &operator=(const StartupFonts &) = delete;

    // From the GUI thread, once the GUI application object is made: the worker may fill Qt's
    // font database.
    void applicationMade();
    // From the GUI thread, before its first font: waits for the worker. Without the
    // application object made, the worker only reads the configuration.
    void ready();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_applicationMade = false;
    bool m_waiting = false;
    std::thread m_worker;
};
