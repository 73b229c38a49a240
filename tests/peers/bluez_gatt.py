'''BlueZ with GATT objects: python-dbusmock's bluez5 template plus the service and the
characteristics a robot's Bluetooth module offers, so the bridge library can be driven
through bluetoothd's D-Bus interface without an adapter.

Extra methods on org.bluez.Mock:
  AddGattService(device_path, uuid) -> service path
  AddGattCharacteristic(service_path, uuid, value) -> characteristic path
  GetWrites(characteristic_path) -> the values written, in order
  GetWriteTypes(characteristic_path) -> the "type" option of each write
  CallCount(object_path, method) -> how often the method was called
'''

import dbus

from dbusmock import mockobject
from dbusmock.templates.bluez5 import *  # noqa: F401,F403 (the template's methods and constants)
from dbusmock.templates import bluez5

SERVICE_IFACE = 'org.bluez.GattService1'
CHAR_IFACE = 'org.bluez.GattCharacteristic1'


def load(mock, parameters):
    bluez5.load(mock, parameters)


def ReadValue(char, options):
    value = char.props[CHAR_IFACE]['Value']
    # bluetoothd announces the value it read as a property change, as here.
    char.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [
        CHAR_IFACE, {'Value': dbus.Array(value, signature='y', variant_level=1)}, []])
    return dbus.Array(value, signature='y')


def WriteValue(char, value, options):
    char.writes.append(bytes(value))
    char.write_types.append(str(options.get('type', '')))


def StartNotify(char):
    char.props[CHAR_IFACE]['Notifying'] = dbus.Boolean(True, variant_level=1)


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='os', out_signature='o')
def AddGattService(self, device_path, uuid):
    index = len([p for p in mockobject.objects if p.startswith(device_path + '/service')])
    path = '%s/service%04x' % (device_path, index + 1)
    props = {
        'UUID': dbus.String(uuid, variant_level=1),
        'Device': dbus.ObjectPath(device_path, variant_level=1),
        'Primary': dbus.Boolean(True, variant_level=1),
    }
    self.AddObject(path, SERVICE_IFACE, props, [])
    mockobject.objects['/'].EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesAdded',
                                       'oa{sa{sv}}', [dbus.ObjectPath(path), {SERVICE_IFACE: props}])
    return dbus.ObjectPath(path)


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='osay', out_signature='o')
def AddGattCharacteristic(self, service_path, uuid, value):
    index = len([p for p in mockobject.objects if p.startswith(service_path + '/char')])
    path = '%s/char%04x' % (service_path, index + 1)
    props = {
        'UUID': dbus.String(uuid, variant_level=1),
        'Service': dbus.ObjectPath(service_path, variant_level=1),
        'Value': dbus.Array(value, signature='y', variant_level=1),
        'Flags': dbus.Array(['read', 'write-without-response', 'notify'], signature='s', variant_level=1),
        'Notifying': dbus.Boolean(False, variant_level=1),
    }
    self.AddObject(path, CHAR_IFACE, props, [
        ('ReadValue', 'a{sv}', 'ay', ReadValue),
        ('WriteValue', 'aya{sv}', '', WriteValue),
        ('StartNotify', '', '', StartNotify),
        ('StopNotify', '', '', ''),
    ])
    char = mockobject.objects[path]
    char.writes = []
    char.write_types = []
    mockobject.objects['/'].EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesAdded',
                                       'oa{sa{sv}}', [dbus.ObjectPath(path), {CHAR_IFACE: props}])
    return dbus.ObjectPath(path)


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='o', out_signature='aay')
def GetWrites(self, path):
    return dbus.Array([dbus.ByteArray(w) for w in mockobject.objects[path].writes], signature='ay')


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='o', out_signature='as')
def GetWriteTypes(self, path):
    return dbus.Array(mockobject.objects[path].write_types, signature='s')


@dbus.service.method(BLUEZ_MOCK_IFACE, in_signature='os', out_signature='u')
def CallCount(self, path, method):
    return dbus.UInt32(len([c for c in mockobject.objects[path].call_log if c[1] == method]))
