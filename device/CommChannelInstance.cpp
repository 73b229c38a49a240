/*
 * Routes channel calls to the form chosen from the configuration and relays that form's signals as
 * its own. Each instance() call re-reads the configuration and may switch forms, while a pointer
 * kept by a caller stays on the form last chosen.
 */
#include "device/CommChannelInstance.h"
#include "common/ControllerModel.h"
#include "common/Setting.h"
#include "device/CommChannelTCP.h"
#include "device/DeviceHost.h"

#include <mutex>

CommChannelInstance *CommChannelInstance::instance()
{
    static CommChannelInstance *sInstance = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { sInstance = new CommChannelInstance; });
    sInstance->setChannelType(wantedType());
    return sInstance;
}

int CommChannelInstance::wantedType()
{
    // The TCP setting outranks the controller type.
    if (Setting::instance()->commTcp)
        return Tcp;
    if (ControllerModel::of(device::host().controllerType()).linkKind == LinkKind::Serial)
        return Serial;
    return Bluetooth;
}

void CommChannelInstance::setChannelType(int type)
{
    if (type == m_type.load())
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    // Checked again under the lock, as another thread may have made the same switch while this one
    // waited.
    if (type == m_type.load())
        return;
    CommChannel *form = m_forms.value(type);
    if (!form) {
        form = makeForm(type);
        m_forms.insert(type, form);
        // Only the current form speaks for the instance.
        connect(form, &CommChannel::received, this, [this, form](const QByteArray &data) {
            if (m_current.load() == form)
                emit received(data);
        }, Qt::DirectConnection);
        connect(form, &CommChannel::connectStateChanged, this, [this, form](bool state) {
            if (m_current.load() == form)
                emit connectStateChanged(state);
        }, Qt::DirectConnection);
    }
    // The form is published before its type, so a thread that passes the unlocked check above on
    // the new type also finds the new form.
    m_current = form;
    m_type = type;
}

CommChannel *CommChannelInstance::makeForm(int type)
{
    switch (type) {
    case Serial:
        return new CommChannelSerialPort;
    case Tcp:
        return new CommChannelTCP;
    // Takes Bluetooth and any number outside the enum.
    default:
        return new CommChannelBluetooth;
    }
}

void CommChannelInstance::link()
{
    // Reads the pointer once, so the null test and the call concern the same form even if another
    // thread switches in between.
    if (CommChannel *form = current())
        form->link();
}

void CommChannelInstance::unlink()
{
    if (CommChannel *form = current())
        form->unlink();
}

bool CommChannelInstance::isLinked()
{
    CommChannel *form = current();
    return form && form->isLinked();
}

bool CommChannelInstance::isAnswered()
{
    CommChannel *form = current();
    return form && form->isAnswered();
}

void CommChannelInstance::send(QByteArray data)
{
    if (CommChannel *form = current())
        form->send(data);
}
