/*
 * Declares the tables, the state record and the callbacks with which a USB control-transfer layer
 * can present the board as a HID device. Initialisation and bus reset fill Device_Info, and the
 * later address and configuration callbacks move its state on. Setup requests come in as
 * usb_setup_request and are answered with a usb_descriptor, which refers to static data, plus a
 * result code. The size macros fix the array lengths and also appear inside the descriptors, so a
 * table and its macro must change together.
 */
#ifndef VOLTURN_USB_DESC_H
#define VOLTURN_USB_DESC_H
/* Identity of the controller as a vendor HID device (64-byte reports, 0x2018:0x5750):
 * descriptors, endpoint layout and class-request callbacks. The image itself serves no
 * USB traffic: connecting a cable resets the board into the bootloader. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CUSTOMHID_SIZ_DEVICE_DESC 18
#define CUSTOMHID_SIZ_CONFIG_DESC 41
#define CUSTOMHID_SIZ_REPORT_DESC 33
#define CUSTOMHID_SIZ_HID_DESC 9
#define CUSTOMHID_OFF_HID_DESC 18
#define CUSTOMHID_SIZ_STRING_LANGID 4
/* String sizes are two header bytes plus two for each character: 2 + 2 * 9 here, 2 + 2 * 12 for
   the serial number. */
#define CUSTOMHID_SIZ_STRING_VENDOR 20
#define CUSTOMHID_SIZ_STRING_PRODUCT 18
#define CUSTOMHID_SIZ_STRING_SERIAL 26

/* Packet memory layout. */
#define BTABLE_ADDRESS 0x00
/* The first 0x18 bytes leave room for the buffer table, 8 bytes for each of three endpoints.
   Endpoint 0 then has 64 bytes each way: 0x18 to 0x57 and 0x58 to 0x97. */
#define ENDP0_RXADDR 0x18
#define ENDP0_TXADDR 0x58
#define ENDP1_RXADDR 0x98
#define ENDP2_TXADDR 0x118

typedef enum { UNCONNECTED, ATTACHED, POWERED, SUSPENDED, ADDRESSED, CONFIGURED } usb_device_state;
typedef enum { USB_SUCCESS = 0, USB_ERROR, USB_UNSUPPORT, USB_NOT_READY } usb_result;
typedef enum { EP_DISABLED, EP_STALL, EP_NAK, EP_VALID } usb_ep_status;
typedef enum { EP_CONTROL, EP_INTERRUPT } usb_ep_type;

/* Follows the field order of the 8-byte USB setup packet. */
typedef struct {
    uint8_t bmRequestType;
    uint8_t bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
} usb_setup_request;

/* Borrowed view of a descriptor; a null pointer with length 0 means there is none. */
typedef struct {
    const uint8_t *data;
    uint16_t length;
} usb_descriptor;

/* An unused direction is EP_DISABLED with address 0. */
typedef struct {
    usb_ep_type type;
    usb_ep_status tx, rx;
    uint16_t tx_address, rx_address;
    uint16_t rx_count;
} usb_endpoint;

typedef struct {
    usb_device_state state;
    uint8_t current_configuration;
    uint8_t current_interface;
    uint8_t current_feature;
    uint8_t protocol;
    uint8_t address;
    usb_endpoint endpoint[3];
} usb_device_info;

extern usb_device_info Device_Info;
extern const uint8_t CustomHID_DeviceDescriptor[CUSTOMHID_SIZ_DEVICE_DESC];
extern const uint8_t CustomHID_ConfigDescriptor[CUSTOMHID_SIZ_CONFIG_DESC];
extern const uint8_t CustomHID_ReportDescriptor[CUSTOMHID_SIZ_REPORT_DESC];
extern const uint8_t CustomHID_StringLangID[CUSTOMHID_SIZ_STRING_LANGID];
extern const uint8_t CustomHID_StringVendor[CUSTOMHID_SIZ_STRING_VENDOR];
extern const uint8_t CustomHID_StringProduct[CUSTOMHID_SIZ_STRING_PRODUCT];
extern uint8_t CustomHID_StringSerial[CUSTOMHID_SIZ_STRING_SERIAL];

void Set_USBClock(void);
void USB_Interrupts_Config(void);
void USB_Cable_Config(int state);
void Get_SerialNum(void);
void CustomHID_init(void);
void PowerOn(void);
void CustomHID_Reset(void);
void CustomHID_SetConfiguration(void);
void CustomHID_SetDeviceAddress(void);
void CustomHID_Status_In(void);
void CustomHID_Status_Out(void);
usb_result CustomHID_Data_Setup(const usb_setup_request *request, usb_descriptor *reply);
usb_result CustomHID_NoData_Setup(const usb_setup_request *request);
usb_descriptor CustomHID_GetDeviceDescriptor(void);
usb_descriptor CustomHID_GetConfigDescriptor(void);
usb_descriptor CustomHID_GetStringDescriptor(uint8_t index);
usb_descriptor CustomHID_GetReportDescriptor(void);
usb_descriptor CustomHID_GetHIDDescriptor(void);
usb_result CustomHID_Get_Interface_Setting(uint8_t interface, uint8_t alternate);

#ifdef __cplusplus
}
#endif

#endif /* VOLTURN_USB_DESC_H */
