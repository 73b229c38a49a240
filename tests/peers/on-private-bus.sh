#!/bin/sh
# Runs a test on a private D-Bus of its own that stands in for both the session and the
# system bus, so a mock bluetoothd can own org.bluez without touching the machine's bus.
exec dbus-run-session -- sh -c 'DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" exec "$@"' sh "$@"
