/* Descriptors and class callbacks of the controller's HID identity. */
#include "firmware/volturn/usb_desc.h"

#include "firmware/platform/hal.h"

/* Static storage starts it zeroed, which is the UNCONNECTED state with no configuration chosen. */
usb_device_info Device_Info;

const uint8_t CustomHID_DeviceDescriptor[CUSTOMHID_SIZ_DEVICE_DESC] = {
    0x12, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x40, 0x18, 0x20, 0x50, 0x57, 0x00, 0x03, 0x01, 0x02, 0x03, 0x01,
};

/* The total length field covers all five blocks: 9 + 9 + 9 + 7 + 7 = 41. The HID block starts at
   byte 18, which CUSTOMHID_OFF_HID_DESC must match; adding a block before it moves that offset. */
const uint8_t CustomHID_ConfigDescriptor[CUSTOMHID_SIZ_CONFIG_DESC] = {
    0x09, 0x02, CUSTOMHID_SIZ_CONFIG_DESC, 0x00, 0x01, 0x01, 0x00, 0xC0, 0x32, /* configuration */
    0x09, 0x04, 0x00, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00,                      /* interface 0: HID */
    0x09, 0x21, 0x10, 0x01, 0x00, 0x01, 0x22, CUSTOMHID_SIZ_REPORT_DESC, 0x00, /* HID 1.10 */
    0x07, 0x05, 0x82, 0x03, 0x40, 0x00, 0x01,                                  /* IN 2, interrupt */
    0x07, 0x05, 0x01, 0x03, 0x40, 0x00, 0x01,                                  /* OUT 1, interrupt */
};

/* The size of this table is also stated in the HID block of the configuration descriptor through
   CUSTOMHID_SIZ_REPORT_DESC, so an added or removed item means changing that macro. Each report is
   64 fields of 8 bits, matching the 64-byte endpoints. */
const uint8_t CustomHID_ReportDescriptor[CUSTOMHID_SIZ_REPORT_DESC] = {
    0x05, 0x8C,             /* usage page */
    0x09, 0x01,             /* usage 1 */
    0xA1, 0x01,             /* collection (application) */
    0x09, 0x03,             /* usage 3 */
    0x15, 0x00,             /* logical minimum 0 */
    0x26, 0x00, 0xFF,       /* logical maximum 0xFF00 */
    0x75, 0x08,             /* report size 8 */
    0x95, 0x40,             /* report count 64 */
    0x81, 0x02,             /* input (data, variable, absolute) */
    0x09, 0x04,             /* usage 4 */
    0x15, 0x00, 0x26, 0x00, 0xFF, 0x75, 0x08, 0x95, 0x40,
    0x91, 0x02,             /* output (data, variable, absolute) */
    0xC0,                   /* end collection */
};

const uint8_t CustomHID_StringLangID[CUSTOMHID_SIZ_STRING_LANGID] = {0x04, 0x03, 0x09, 0x04};

const uint8_t CustomHID_StringVendor[CUSTOMHID_SIZ_STRING_VENDOR] = {
    CUSTOMHID_SIZ_STRING_VENDOR, 0x03, 'R', 0, 'E', 0, 'Z', 0, 'O', 0, 'V', 0, 'O', 0, 'D', 0, 'E', 0, 'D', 0,
};

const uint8_t CustomHID_StringProduct[CUSTOMHID_SIZ_STRING_PRODUCT] = {
    CUSTOMHID_SIZ_STRING_PRODUCT, 0x03, 'M', 0, 'y', 0, ' ', 0, 'U', 0, 'S', 0, 'B', 0, 'I', 0, 'D', 0,
};

/* Not const because Get_SerialNum overwrites the text at run time. The two header bytes, length
   and string type, stay as they are here. */
uint8_t CustomHID_StringSerial[CUSTOMHID_SIZ_STRING_SERIAL] = {
    CUSTOMHID_SIZ_STRING_SERIAL, 0x03, 'x', 0, 'x', 0, 'x', 0, 'x', 0, 'x', 0, 'x', 0, 'x', 0,
};

#define REQUEST_GET_DESCRIPTOR 0x06
#define HID_GET_PROTOCOL 0x03
#define HID_SET_PROTOCOL 0x0B
/* bmRequestType holds the request type in bits 5 and 6 and the recipient in bits 0 to 4: 0xA1
   splits into 0x20, class, and 0x01, interface. */
#define REQUEST_TYPE_MASK 0x60
#define REQUEST_CLASS 0x20
#define RECIPIENT_MASK 0x1F
#define RECIPIENT_INTERFACE 0x01
#define DESCRIPTOR_HID 0x21
#define DESCRIPTOR_REPORT 0x22
#define CNTR_FRES 0x0001u
#define CNTR_RESUME_SUSPEND_RESET 0x1C00u
/* Includes the bits of CNTR_RESUME_SUSPEND_RESET and leaves bit 0, the forced reset, clear. */
#define CNTR_CUSTOMHID 0xBF00u

void Set_USBClock(void) { hal_usb_clock(1); }

/* The image has no USB handler (the bootloader serves USB): the interrupt gets its
 * priority but stays disabled, so a USB event cannot trap the board in the default
 * handler. */
void USB_Interrupts_Config(void) { hal_irq_config(HAL_IRQ_USB_LP, 1, 0, 0); }

/* Does nothing: the state asked for is ignored. */
void USB_Cable_Config(int state) { (void)state; }

/* Puts the 12 bytes of the chip's unique id into the serial string, one per UTF-16 character and
   lowest byte first. They are raw bytes, not hex digits, so the text may not be printable. A first
   word of zero leaves the string untouched. */
void Get_SerialNum(void)
{
    uint32_t words[3] = {hal_unique_id(0), hal_unique_id(1), hal_unique_id(2)};
    if (words[0] == 0)
        return;
    for (unsigned i = 0; i < 12; ++i) {
        /* For i = 5 this takes bits 8 to 15 of words[1] and stores them at index 12, with the zero
           high byte at 13. */
        CustomHID_StringSerial[2 + 2 * i] = (uint8_t)(words[i / 4] >> (8 * (i % 4)));
        CustomHID_StringSerial[3 + 2 * i] = 0;
    }
}

/* Holds the USB block in reset, releases it, clears the pending flags and then enables the
   interrupt sources. Clearing comes before enabling so that stale events are not reported. */
void PowerOn(void)
{
    hal_usb_write_cntr(CNTR_FRES);
    hal_usb_write_cntr(0);
    hal_usb_write_istr(0);
    hal_usb_write_cntr(CNTR_RESUME_SUSPEND_RESET);
}

/* The serial string is filled in before the peripheral is set up. The state stays UNCONNECTED
   here; CustomHID_Reset is what moves it to ATTACHED. */
void CustomHID_init(void)
{
    Get_SerialNum();
    Device_Info.current_configuration = 0;
    PowerOn();
    hal_usb_write_istr(0);
    hal_usb_write_cntr(CNTR_CUSTOMHID);
    Device_Info.state = UNCONNECTED;
}

/* Returns the record to what a bus reset demands: address 0, no configuration and default
   endpoints. It changes Device_Info alone and writes no USB register. */
void CustomHID_Reset(void)
{
    Device_Info.current_configuration = 0;
    Device_Info.current_interface = 0;
    Device_Info.current_feature = 0xC0; /* self-powered */
    /* Fields are type, send status, receive status, send address, receive address and receive
       size. Endpoint 0 works both ways, endpoint 1 receives, and endpoint 2 sends, answering NAK
       until it has data. */
    Device_Info.endpoint[0] = (usb_endpoint){EP_CONTROL, EP_STALL, EP_VALID, ENDP0_TXADDR, ENDP0_RXADDR, 64};
    Device_Info.endpoint[1] = (usb_endpoint){EP_INTERRUPT, EP_DISABLED, EP_VALID, 0, ENDP1_RXADDR, 64};
    Device_Info.endpoint[2] = (usb_endpoint){EP_INTERRUPT, EP_NAK, EP_DISABLED, ENDP2_TXADDR, 0, 0};
    Device_Info.state = ATTACHED;
    Device_Info.address = 0;
}

/* Expects current_configuration to have been stored beforehand; zero leaves the state as it was. */
void CustomHID_SetConfiguration(void)
{
    if (Device_Info.current_configuration != 0)
        Device_Info.state = CONFIGURED;
}

void CustomHID_SetDeviceAddress(void) { Device_Info.state = ADDRESSED; }
void CustomHID_Status_In(void) {}
void CustomHID_Status_Out(void) {}

usb_descriptor CustomHID_GetDeviceDescriptor(void)
{
    return (usb_descriptor){CustomHID_DeviceDescriptor, CUSTOMHID_SIZ_DEVICE_DESC};
}

usb_descriptor CustomHID_GetConfigDescriptor(void)
{
    return (usb_descriptor){CustomHID_ConfigDescriptor, CUSTOMHID_SIZ_CONFIG_DESC};
}

usb_descriptor CustomHID_GetStringDescriptor(uint8_t index)
{
    switch (index) {
    case 0:
        return (usb_descriptor){CustomHID_StringLangID, CUSTOMHID_SIZ_STRING_LANGID};
    case 1:
        return (usb_descriptor){CustomHID_StringVendor, CUSTOMHID_SIZ_STRING_VENDOR};
    case 2:
        return (usb_descriptor){CustomHID_StringProduct, CUSTOMHID_SIZ_STRING_PRODUCT};
    case 3:
        return (usb_descriptor){CustomHID_StringSerial, CUSTOMHID_SIZ_STRING_SERIAL};
    default:
        /* Unknown indexes give a null pointer with length 0, which the caller has to check for. */
        return (usb_descriptor){0, 0};
    }
}

usb_descriptor CustomHID_GetReportDescriptor(void)
{
    return (usb_descriptor){CustomHID_ReportDescriptor, CUSTOMHID_SIZ_REPORT_DESC};
}

/* Points into the configuration descriptor instead of keeping a copy, so the two cannot differ. */
usb_descriptor CustomHID_GetHIDDescriptor(void)
{
    return (usb_descriptor){CustomHID_ConfigDescriptor + CUSTOMHID_OFF_HID_DESC, CUSTOMHID_SIZ_HID_DESC};
}

/* Answers control requests that return data. The reply is filled on success alone and points at
   static data, so nothing is to be freed. Its length is the full size: wLength is not looked at
   here, so shortening the reply is left to the caller. */
usb_result CustomHID_Data_Setup(const usb_setup_request *request, usb_descriptor *reply)
{
    if (!request || !reply)
        return USB_UNSUPPORT;
    if (request->bRequest == REQUEST_GET_DESCRIPTOR &&
        (request->bmRequestType & RECIPIENT_MASK) == RECIPIENT_INTERFACE && request->wIndex == 0) {
        /* The high byte of wValue is the descriptor type: 0x2200 asks for type 0x22, the report
           descriptor. */
        uint8_t type = (uint8_t)(request->wValue >> 8);
        if (type == DESCRIPTOR_REPORT) {
            *reply = CustomHID_GetReportDescriptor();
            return USB_SUCCESS;
        }
        if (type == DESCRIPTOR_HID) {
            *reply = CustomHID_GetHIDDescriptor();
            return USB_SUCCESS;
        }
        /* Other descriptor types for interface 0 are refused here and do not go on to the class
           request test. */
        return USB_UNSUPPORT;
    }
    if ((request->bmRequestType & REQUEST_TYPE_MASK) == REQUEST_CLASS && request->bRequest == HID_GET_PROTOCOL) {
        *reply = (usb_descriptor){&Device_Info.protocol, 1};
        return USB_SUCCESS;
    }
    return USB_UNSUPPORT;
}

usb_result CustomHID_NoData_Setup(const usb_setup_request *request)
{
    if (request && (request->bmRequestType & REQUEST_TYPE_MASK) == REQUEST_CLASS &&
        request->bRequest == HID_SET_PROTOCOL) {
        /* The low byte is kept and is what a later HID_GET_PROTOCOL returns. */
        Device_Info.protocol = (uint8_t)request->wValue;
        return USB_SUCCESS;
    }
    return USB_UNSUPPORT;
}

usb_result CustomHID_Get_Interface_Setting(uint8_t interface, uint8_t alternate)
{
    /* The configuration descriptor declares one interface with no alternates, so 0 and 0 is the
       one valid pair. */
    return interface == 0 && alternate == 0 ? USB_SUCCESS : USB_UNSUPPORT;
}
