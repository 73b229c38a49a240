#include "liverun/SoundPlayer.h"
#include "liverun/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace liverun {

namespace {
SoundPlayer *sPlayer = nullptr;
FreeSoundPlayerFn sFree = nullptr;

// Beside the program first; the build's program folder serves the test programs.
QStringList moduleCandidates()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef KT_SOUND_MODULE_DIR
    folders << QStringLiteral(KT_SOUND_MODULE_DIR);
#endif
    QStringList files;
    for (const QString &folder : folders)
        files << QDir(folder).filePath(QLatin1String(kSoundModuleName));
    return files;
}
} // namespace

SoundPlayer *soundPlayer()
{
    return sPlayer;
}

bool loadSoundPlayer(QString *errorText)
{
    if (sPlayer)
        return true;
    QStringList reasons;
    for (const QString &file : moduleCandidates()) {
        QLibrary module(file);
        auto make = reinterpret_cast<MakeSoundPlayerFn>(module.resolve(kMakeSoundPlayerSymbol));
        auto free = reinterpret_cast<FreeSoundPlayerFn>(module.resolve(kFreeSoundPlayerSymbol));
        if (!make || !free) {
            reasons << module.errorString();
            continue;
        }
        sPlayer = make();
        sFree = free;
        return true;
    }
    if (errorText)
        *errorText = reasons.join(QStringLiteral("; "));
    return false;
}

void releaseSoundPlayer()
{
    if (sFree)
        sFree();
    sPlayer = nullptr;
    sFree = nullptr;
}

} // namespace liverun
