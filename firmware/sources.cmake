# Source lists shared by the host build (tests) and the ARM build (runtime and images).
set(KV_FW_DIR ${CMAKE_CURRENT_LIST_DIR})

set(KV_FW_RTOS_SOURCES ${KV_FW_DIR}/rtos/kv_rtos.c)

# The co-processor link, below both board libraries; each library carries its objects, so a
# program links one board archive.
set(KV_FW_COLINK_SOURCES
  ${KV_FW_DIR}/colink/co_cpu_spi.c
  ${KV_FW_DIR}/colink/co_cpu_trans.c
  ${KV_FW_DIR}/colink/co_cpu_app.c
  ${KV_FW_DIR}/colink/co_cpu_proto.c
  ${KV_FW_DIR}/colink/co_cpu_hal.c
  ${KV_FW_DIR}/colink/co_per_spi2.c
  ${KV_FW_DIR}/colink/user_queue.c
)

# The Volturn board library, the same sources on both sides.
set(KV_FW_VOLTURN_SOURCES
  ${KV_FW_DIR}/volturn/bsp.c
  ${KV_FW_DIR}/volturn/volturn_main.c
  ${KV_FW_DIR}/volturn/motor.c
  ${KV_FW_DIR}/volturn/tick.c
  ${KV_FW_DIR}/volturn/lcd.c
  ${KV_FW_DIR}/volturn/spi_flash.c
  ${KV_FW_DIR}/volturn/servo.c
  ${KV_FW_DIR}/volturn/motion.c
  ${KV_FW_DIR}/volturn/eye.c
  ${KV_FW_DIR}/volturn/eye_tables.c
  ${KV_FW_DIR}/volturn/modules.c
  ${KV_FW_DIR}/volturn/voice.c
  ${KV_FW_DIR}/volturn/wav_decode.c
  ${KV_FW_DIR}/volturn/wav_sound_table.c
  ${KV_FW_DIR}/volturn/bt_link.c
  ${KV_FW_DIR}/volturn/sensor_stream.c
  ${KV_FW_DIR}/volturn/usb_desc.c
  ${KV_FW_DIR}/volturn/goline.c
  ${KV_FW_DIR}/volturn/korvanite.c
  ${KV_FW_DIR}/volturn/korvanite_sdk.c
  ${KV_FW_COLINK_SOURCES}
)

# The zelrig runtime: its objects, the program skeleton they run under, the eye animations
# of the Volturn board library and the co-processor link.
set(KV_FW_ZELRIG_SOURCES
  ${KV_FW_DIR}/zelrig/korvan_bsp.c
  ${KV_FW_DIR}/zelrig/korvan_sensor.c
  ${KV_FW_DIR}/zelrig/korvan_bsp_motor.c
  ${KV_FW_DIR}/zelrig/korvan_zelrig.c
  ${KV_FW_DIR}/zelrig/korvan_ym_flash.c
  ${KV_FW_DIR}/zelrig/korvan_gcc.c
  ${KV_FW_DIR}/zelrig/zel_hci_led.c
  ${KV_FW_DIR}/zelrig/zel_hci_energy.c
  ${KV_FW_DIR}/zelrig/zel_hci_key.c
  ${KV_FW_DIR}/zelrig/zel_hci_io.c
  ${KV_FW_DIR}/zelrig/korvanite.c
  ${KV_FW_DIR}/zelrig/korvanite_sdk.c
  ${KV_FW_DIR}/zelrig/zelrig_board.c
  ${KV_FW_DIR}/volturn/eye.c
  ${KV_FW_DIR}/volturn/eye_tables.c
  ${KV_FW_COLINK_SOURCES}
)

# Linked with the board library on the target only.
set(KV_FW_TARGET_SOURCES
  ${KV_FW_DIR}/platform/hal_target.c
  ${KV_FW_DIR}/platform/system_volturn.c
)

# Linked into every image (not members of the library: the reset entry must be kept).
set(KV_FW_ZELRIG_TARGET_SOURCES
  ${KV_FW_DIR}/platform/hal_target.c
  ${KV_FW_DIR}/platform/system_zelrig.c
)

set(KV_FW_IMAGE_SOURCES
  ${KV_FW_DIR}/platform/startup.c
  ${KV_FW_DIR}/platform/syscalls.c
)

set(KV_FW_HOST_SOURCES
  ${KV_FW_DIR}/platform/hal_host.c
  ${KV_FW_DIR}/rtos/kv_rtos_port_host.c
)
