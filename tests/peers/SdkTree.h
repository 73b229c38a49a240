#pragma once
// A controller SDK tree beside a program folder, as the build dialog expects it: for each
// controller type its example folder with build/gcc/Makefile. The ARM kind builds user_main.c
// with the real cross-compiler against the runtime headers and libraries of this build into
// objects/<TARGET_NAME>.bin and .hex; the sized kind writes an image of a given size with no
// compiler, for tests of what happens after make.

#include <QString>
#include <QTemporaryDir>

class SdkTree
{
public:
    SdkTree();
    bool isValid() const { return m_dir.isValid(); }
    // The folder that stands for the program's own (holds Nerivo_GCC and firmwares).
    QString applicationFolder() const { return m_dir.path(); }
    // The example folder of the type (…/Nerivo_GCC/<sdk>/example).
    QString exampleFolder(int controllerType) const;

    // Whether the cross-compiler and the runtime libraries are there.
    static bool armToolchainReady(QString *why);
    bool addArmMakefile(int controllerType);
    // make writes an image of `bytes` bytes (0xA5) under the target name.
    bool addSizedMakefile(int controllerType, int bytes);
    // make ends with exit code 0 and leaves no image.
    bool addSilentMakefile(int controllerType);
    // The arguments of the last make run, one per line, as the makefile recorded them.
    QString lastArguments(int controllerType) const;

private:
    bool writeMakefile(int controllerType, const QByteArray &text);
    QTemporaryDir m_dir;
};
