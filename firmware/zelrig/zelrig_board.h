#ifndef ZELRIG_BOARD_H
#define ZELRIG_BOARD_H
/*
 * The board-library side the zelrig runtime sits on: program start-up and tasks, the
 * 1 ms tick, the I2C channels with their bus claims, and the I2C module operations.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* System records shared with the handlers. */
typedef struct {
    volatile uint16_t events;
    volatile int16_t battery;
    volatile uint8_t charging;
    volatile uint8_t full;
    volatile int16_t low_count;
} korvan_sys_info_t;
typedef struct {
    volatile uint8_t active;
    volatile uint16_t idle_countdown;
} korvan_sys_mgr_t;
extern korvan_sys_info_t korvanSysInfo;
extern korvan_sys_mgr_t korvanSysMgr;

#define ZEL_I2C_CHANNELS 4
uint8_t i2c_write(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                  const uint8_t *data);
uint8_t i2c_read(uint8_t entry, uint8_t address, uint8_t reg16, uint16_t reg, uint16_t length,
                 uint8_t *buffer);
int setIicMutex(uint8_t entry);
void clrIicMutex(uint8_t entry);
void i2c_inteface_init(void);

/* Module operations on I2C port n (channel entry n - 1). */
uint16_t get_ultra_distance(int port);
void Set_Rgb_Color(int port, uint8_t red, uint8_t green, uint8_t blue);
void Set_Matrix_Screen(const uint8_t *rows, int port);
int get_gSensor_all(int port, uint8_t *buffer);
int get_temperature(int port);
int get_humidity(int port);
int get_arm_joint(int port, int channel);
int get_irr_recv(int port);
void Set_Normal_Display(int port, uint16_t value);

void wait(float seconds);
void bsp_init(void);
/* Bring-up, tasks (servo, screen, user_main and every user_task the program defines),
 * scheduler; returns only when the scheduler could not start. */
int zelrig_main(void);
extern int zelrig_tasks_created;

#ifdef __cplusplus
}
#endif

#endif /* ZELRIG_BOARD_H */
