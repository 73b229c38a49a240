#pragma once
// The sensor value steps' dialogs, one chooser row each: the port grid, the prompt, the places
// of the variable list and its bank. The button dialog is the same chooser with the
// controller's three buttons in the place of the ports.

#include "flow/dialogs/SensorDialog.h"

namespace flow {

class ambientlightdialog : public SensorDialog
{
public:
    explicit ambientlightdialog(int typeId);
};

class graydialog : public SensorDialog
{
public:
    explicit graydialog(int typeId);
};

class flamedialog : public SensorDialog
{
public:
    explicit flamedialog(int typeId);
};

class microphonedialog : public SensorDialog
{
public:
    explicit microphonedialog(int typeId);
};

class infraReddialog : public SensorDialog
{
public:
    explicit infraReddialog(int typeId);
};

class mathInputdialog : public SensorDialog
{
public:
    explicit mathInputdialog(int typeId);
};

class analogInputdialog : public SensorDialog
{
public:
    explicit analogInputdialog(int typeId);
};

class temperaturedialog : public SensorDialog
{
public:
    explicit temperaturedialog(int typeId);
};

class touchdialog : public SensorDialog
{
public:
    explicit touchdialog(int typeId);
};

class sen_electromagnetdialog : public SensorDialog
{
public:
    explicit sen_electromagnetdialog(int typeId);
};

class potentiometerDialog : public SensorDialog
{
public:
    explicit potentiometerDialog(int typeId);
};

class ultrasonicDialog : public SensorDialog
{
public:
    explicit ultrasonicDialog(int typeId);
};

class humidityDialog : public SensorDialog
{
public:
    explicit humidityDialog(int typeId);
};

class buttondialog : public SensorDialog
{
public:
    explicit buttondialog(int typeId);
};

} // namespace flow
