/*
 * Builds a throwaway SDK folder for tests and puts a generated Makefile in it for a chosen
 * controller type. Each add method supplies its own recipe, and writeMakefile puts the shared
 * definitions in front and saves the file. A test adds a Makefile first and then has make run in
 * build/gcc. The recipe leaves arguments.txt there, which lastArguments reads back.
 */
#include "SdkTree.h"
#include "common/ControllerModel.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

SdkTree::SdkTree() = default;

QString SdkTree::exampleFolder(int controllerType) const
{
    // The two parts are joined without a separator, so the model's folder must begin with a slash
    // to land inside the temporary directory.
    return m_dir.path() + ControllerModel::of(controllerType).sdkExampleDir();
}

bool SdkTree::armToolchainReady(QString *why)
{
    if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty()) {
        *why = QStringLiteral("arm-none-eabi-gcc is not installed");
        return false;
    }
    if (!QFile::exists(QStringLiteral(KT_FIRMWARE_ARM_DIR "/libvolturn.a"))) {
        *why = QStringLiteral("the runtime library was not built");
        return false;
    }
    return true;
}

bool SdkTree::writeMakefile(int controllerType, const QByteArray &text)
{
    const QString gcc = exampleFolder(controllerType) + QStringLiteral("/build/gcc");
    // The recipes write into objects/ and do not create it themselves. An existing folder counts
    // as success.
    if (!QDir().mkpath(gcc + QStringLiteral("/objects")))
        return false;
    QFile file(gcc + QStringLiteral("/Makefile"));
    // WriteOnly empties an existing file, so a second add call for the same type replaces the
    // first Makefile.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Every run records its variables, so tests see what the dialog passed.
    QByteArray head = "record = printf '%s\\n' '$(TARGET_NAME)' '$(USER_TASK_NUMBER)' > arguments.txt\n";
    // The head only defines variables, so "all" stays the first target and thus make's default.
    head += "SUFFIX := " + QByteArray(ControllerModel::of(controllerType).imageSuffix) + "\n";
    return file.write(head + text) > 0;
}

bool SdkTree::addArmMakefile(int controllerType)
{
    // Recording comes first, so the arguments survive a failed compile. The whole-archive pair
    // links every member of libvolturn.a, even those nothing refers to, while the other archives
    // give only what is needed.
    const QByteArray text =
        "ARM := " KT_FIRMWARE_ARM_DIR "\n"
        "FW := " KT_FIRMWARE_SOURCE_DIR "\n"
        "CC := arm-none-eabi-gcc\n"
        "OBJCOPY := arm-none-eabi-objcopy\n"
        "CFLAGS := -mcpu=cortex-m3 -mthumb -std=gnu99 -Os -fdiagnostics-color=never -I$(FW)/include\n"
        "all:\n"
        "\t@$(record)\n"
        "\t$(CC) $(CFLAGS) -DUSER_TASK_NUMBER=$(USER_TASK_NUMBER) -c ../../user_main.c -o objects/user_main.o\n"
        "\t$(CC) $(CFLAGS) --specs=nano.specs --specs=nosys.specs -Wl,--gc-sections -T$(FW)/platform/volturn.ld "
        "-L$(FW)/platform objects/user_main.o $(FW)/platform/startup.c $(FW)/platform/syscalls.c "
        "-Wl,--whole-archive $(ARM)/libvolturn.a -Wl,--no-whole-archive $(ARM)/libkv_hal.a $(ARM)/libkv_rtos.a -lm "
        "-o objects/$(TARGET_NAME).elf\n"
        "\t$(OBJCOPY) -O binary objects/$(TARGET_NAME).elf objects/$(TARGET_NAME).$(SUFFIX)\n"
        "\t$(OBJCOPY) -O ihex objects/$(TARGET_NAME).elf objects/$(TARGET_NAME).hex\n";
    return writeMakefile(controllerType, text);
}

bool SdkTree::addSizedMakefile(int controllerType, int bytes)
{
    // Octal 245 is 0xA5 (2*64 + 4*8 + 5 = 165), so tr turns each zero byte into that value.
    const QByteArray text = "all:\n\t@$(record)\n\thead -c " + QByteArray::number(bytes)
                            + " /dev/zero | tr '\\000' '\\245' > objects/$(TARGET_NAME).$(SUFFIX)\n";
    return writeMakefile(controllerType, text);
}

bool SdkTree::addSilentMakefile(int controllerType)
{
    return writeMakefile(controllerType, "all:\n\t@$(record)\n");
}

QString SdkTree::lastArguments(int controllerType) const
{
    // Without a recorded run there is no file to open, and the result is a null string.
    QFile file(exampleFolder(controllerType) + QStringLiteral("/build/gcc/arguments.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
