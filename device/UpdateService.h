#pragma once
// Updates: the firmware upgrade over Bluetooth and the application update.

#include "device/ServiceSlot.h"

class QString;

namespace device {

class UpdateService
{
public:
    static constexpr const char *kName = "update";
    virtual ~UpdateService() = default;

    // Shows the firmware upgrade dialog and starts the Bluetooth upgrade of the model.
    virtual void startFirmwareUpgrade(int controllerType, const QString &modelCode) = 0;
    // Shows the application update dialog and checks again, unless it is already visible.
    virtual void showAppUpgrade() = 0;

    static UpdateService *installed() { return ServiceSlot<UpdateService>::installed(); }
    static UpdateService *install(UpdateService *service) { return ServiceSlot<UpdateService>::install(service); }
};

// The installed one; ends the program when start-up installed none.
inline UpdateService &updateService()
{
    return ServiceSlot<UpdateService>::get();
}

} // namespace device
