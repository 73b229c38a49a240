#pragma once
/* The C interface of the Bluetooth LE bridge library: ten exports and four callbacks that
 * carry only C values. The host binds the library at run time by name; this header gives it
 * the function types and the export names. On 32-bit Windows the exports use the standard
 * call convention and carry its decorated names; elsewhere they are plain C names. */

#include <stdint.h>

#if defined(_WIN32)
#define AIRBRIDGE_CALL __stdcall
#define AIRBRIDGE_EXPORT __declspec(dllexport)
#else
#define AIRBRIDGE_CALL
#define AIRBRIDGE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Texts need not end with a zero; lengths are in bytes (8-bit texts) or code units (UTF-16). */
typedef void(AIRBRIDGE_CALL *airbridge_logger)(const char *text, uint16_t length);
typedef void(AIRBRIDGE_CALL *airbridge_advertisement)(const char *address, uint16_t addressLength,
                                                      const uint16_t *name, uint16_t nameLength,
                                                      int32_t rssiPlus100);
typedef void(AIRBRIDGE_CALL *airbridge_state)(int32_t state);
typedef void(AIRBRIDGE_CALL *airbridge_receive)(const uint8_t *data, uint16_t length);

typedef int32_t(AIRBRIDGE_CALL *airbridge_initialise_fn)(void);
typedef void(AIRBRIDGE_CALL *airbridge_uninitialize_fn)(void);
typedef void(AIRBRIDGE_CALL *airbridge_set_loger_fn)(airbridge_logger logger);
typedef void(AIRBRIDGE_CALL *airbridge_start_observer_fn)(airbridge_advertisement callback);
typedef void(AIRBRIDGE_CALL *airbridge_stop_observer_fn)(void);
typedef void(AIRBRIDGE_CALL *airbridge_connect_fn)(const char *address, uint16_t length,
                                                   airbridge_state state, airbridge_receive receive);
typedef void(AIRBRIDGE_CALL *airbridge_disconnect_fn)(void);
typedef uint8_t(AIRBRIDGE_CALL *airbridge_is_connected_fn)(void);
typedef void(AIRBRIDGE_CALL *airbridge_send_fn)(const uint8_t *data, uint16_t length);
typedef void(AIRBRIDGE_CALL *airbridge_read_fn)(void);

#ifdef AIRBRIDGE_BUILDING
AIRBRIDGE_EXPORT int32_t AIRBRIDGE_CALL initialise_impl(void);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL uninitialize_impl(void);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL set_loger(airbridge_logger logger);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL start_observer_impl(airbridge_advertisement callback);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL stop_observer_impl(void);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL connectToDevice(const char *address, uint16_t length,
                                                     airbridge_state state, airbridge_receive receive);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL disconnectToDevice(void);
AIRBRIDGE_EXPORT uint8_t AIRBRIDGE_CALL isConnected(void);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL sendMessage(const uint8_t *data, uint16_t length);
AIRBRIDGE_EXPORT void AIRBRIDGE_CALL readValue(void);
#endif

#ifdef __cplusplus
}
#endif

/* The names the host resolves, in its binding order. */
#if defined(_WIN32) && !defined(_WIN64)
#define AIRBRIDGE_NAME(plain, bytes) "_" #plain "@" #bytes
#else
#define AIRBRIDGE_NAME(plain, bytes) #plain
#endif
#define AIRBRIDGE_INITIALISE AIRBRIDGE_NAME(initialise_impl, 0)
#define AIRBRIDGE_UNINITIALIZE AIRBRIDGE_NAME(uninitialize_impl, 0)
#define AIRBRIDGE_START_OBSERVER AIRBRIDGE_NAME(start_observer_impl, 4)
#define AIRBRIDGE_STOP_OBSERVER AIRBRIDGE_NAME(stop_observer_impl, 0)
#define AIRBRIDGE_CONNECT AIRBRIDGE_NAME(connectToDevice, 16)
#define AIRBRIDGE_SEND AIRBRIDGE_NAME(sendMessage, 8)
#define AIRBRIDGE_DISCONNECT AIRBRIDGE_NAME(disconnectToDevice, 0)
#define AIRBRIDGE_IS_CONNECTED AIRBRIDGE_NAME(isConnected, 0)
#define AIRBRIDGE_SET_LOGER AIRBRIDGE_NAME(set_loger, 4)
#define AIRBRIDGE_READ AIRBRIDGE_NAME(readValue, 0)
