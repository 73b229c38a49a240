#pragma once
// The pictures a program's first window shows, decoded on a worker thread while the program
// starts its services. Before the window is built they go into the pixmap cache under the key a
// QPixmap read from the same file looks for, so that the window's style sheets and widgets find
// them there: the main thread then decodes none of them on its way to the first frame. What the
// user sees is the same picture, read by the same reader.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <thread>

class StartupPictures
{
public:
    // Starts decoding at once; needs the application object (the image readers' plugins are
    // looked up in its library paths). A file that is missing or holds no picture is left out.
    explicit StartupPictures(const QStringList &files);
    // Waits for the worker when the pictures were never installed.
    ~StartupPictures();
    StartupPictures(const StartupPictures &) = delete;
    StartupPictures &operator=(const StartupPictures &) = delete;

    // From the GUI thread: decodes what the worker has not begun, waits for the worker, then
    // puts each picture read into the pixmap cache. Returns how many went in; a second call
    // puts in none.
    int install();
    // Decodes the next picture not begun, on the calling thread (the GUI thread has one to do
    // while it waits for something else); false when every picture is begun.
    bool decodeNext();

    // The names of a program's constant table of pictures.
    template <size_t N>
    static QStringList fileList(const char *const (&files)[N])
    {
        return fileList(files, N);
    }

    // The key under which QPixmap::load(file) looks the picture up in the pixmap cache: Qt
    // makes it from the file's path, time and size (a test holds it to what Qt finds).
    static QString cacheKey(const QString &file);

private:
    struct Picture {
        QString key;
        QImage image;
    };

    static QStringList fileList(const char *const *files, size_t count);
    void wait();

    const QStringList m_files;
    // One place per file, in its order; each is written by the thread that took its file.
    QVector<Picture> m_pictures;
    std::atomic<int> m_next{0};
    std::thread m_worker;
    bool m_installed = false;
};
