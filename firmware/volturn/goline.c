/* Line patrol over the integrated gray sensor or five single gray sensors. */
#include "firmware/volturn/goline.h"

#include <math.h>

#include "firmware/platform/hal.h"
#include "firmware/volturn/control.h"
#include "firmware/volturn/lcd.h"
#include "firmware/volturn/sensor_stream.h"
#include "firmware/volturn/spi_flash.h"
#include "firmware/volturn/volturn_main.h"

/* Steers a two-motor robot along a dark line by comparing five gray readings with stored black and
   white values. patr_init has to run first, since it sets the motor ports, powers and sensor ports
   and derives the thresholds from EEPROM, calibrating when the first stored value is implausible.
   Zx makes one steering decision from one set of readings, and the patrol moves repeat it until a
   crossing or a time limit ends them. Static flags carry the last steering side, the last dark
   edge sensor and whether a patrol came before from one call to the next. */
static int Pow_a, Pow_b, DCL, DCR, GrayType;
static int A1, A2, A3, A4, A5;
/* Stored calibration: Hb1 to Hb5 are the black readings of sensors 1 to 5 and Hb6 to Hb10 the
   white ones, so sensor 2 pairs Hb2 with Hb7. */
static int Hb1, Hb2, Hb3, Hb4, Hb5, Hb6, Hb7, Hb8, Hb9, Hb10;
/* Two kinds of value share this prefix: Cz1, Cz5, Cz_2 and Cz_4 are midpoints between black and
   white, while Cz2, Cz3 and Cz4 are black minus white spans for darkness(). */
static int Cz1, Cz5, Cz_2, Cz_4, Cz2, Cz3, Cz4;
static const int Qd = 30;
/* flag holds the last steering (0 straight, 1 left, 2 right), flag1 is 1 after a patrol and 0
   after a turn or plain move, and flag2 keeps the last dark edge (1 for sensor 1, 2 for sensor 5). */
static int flag, flag1, flag2;
static int B2, B3, B4;

int patrol_flag(void) { return flag; }
int patrol_flag1(void) { return flag1; }
int patrol_flag2(void) { return flag2; }

void patrol_set_flags(int f, int f1, int f2)
{
    flag = f;
    flag1 = f1;
    flag2 = f2;
}

static int reading(int sensor)
{
    /* Sensors count from 1, so slot 0 is a filler, and a number outside 1 to 5 reads port 0. */
    const int ports[6] = {0, A1, A2, A3, A4, A5};
    int port = sensor >= 1 && sensor <= 5 ? ports[sensor] : 0;
    return GrayType == 1 ? get_Gray(port) : TQ_AI(port);
}

/* Uses the number as given, without the A1 to A5 mapping, so for single sensors it is a board
   port. */
static int channel_reading(int sensor) { return GrayType == 1 ? get_Gray(sensor) : TQ_AI(sensor); }

/* The powers are percentages: 55 at power 90 gives 49, because the division drops the fraction. A
   negative power reverses that wheel. */
void yd(int left, int right)
{
    set_motor(DCL, left * Pow_a / 100);
    set_motor(DCR, right * Pow_b / 100);
}

static int scaled(int a, double r) { return (int)(a * r); }

/* ---- Calibration ---- */

static void wait_enter_pressed(void)
{
    while (!button_state(1))
        hal_busy_wait_step();
}

static void wait_enter_released(void)
{
    while (button_state(1))
        hal_busy_wait_step();
}

static void measure(int value[5])
{
    for (int i = 0; i < 5; ++i)
        value[i] = reading(i + 1);
    /* Averaging with the old value gives the newest reading half the weight: 1000 followed by 1200
       becomes 1100. */
    for (int pass = 0; pass < 25; ++pass)
        for (int i = 0; i < 5; ++i)
            value[i] = (value[i] + reading(i + 1)) / 2;
}

void patr_environmental_acquiment(void)
{
    int black[5], white[5];
    Printf("%s", "Check the parameter \nvalues of gray \nsensors?\n\n1.YES>Press ENTER key\n2.NO>Press ESC key");
    wait_enter_pressed();
    /* Without waiting for the release, the same key press would also answer the next prompt. */
    wait_enter_released();
    wait(0.5f);
    Printf("%s", "Get parameter values.\n1.Put the sensors on\n\n >>> BLACK LINE   <<<\n2.Press ENTER key");
    wait_enter_pressed();
    measure(black);
    wait_enter_released();
    wait(0.5f);
    Printf("%s", "Get parameter values.\n1.Put the sensors on\n\n >>> WHITE GROUND <<<\n2.Press ENTER key");
    wait_enter_pressed();
    measure(white);
    wait(0.1f);
    /* Black goes to cells 0 to 4 and white to 5 to 9, the layout patr_init reads. */
    for (int i = 0; i < 5; ++i)
        WriteEEPROM((uint8_t)i, black[i]);
    for (int i = 0; i < 5; ++i)
        WriteEEPROM((uint8_t)(5 + i), white[i]);
    WriteEEPROM(10, 0);
    wait_enter_released();
    wait(0.5f);
    Printf("%s", "Press ENTER key");
    wait_enter_pressed();
    int c[10];
    /* Reading the cells back displays what was stored, not what was measured. */
    for (int i = 0; i < 10; ++i)
        c[i] = ReadEEPROM((uint8_t)i);
    Printf("Black %d %d %d %d %d\nWhite %d %d %d \n%d %d\n", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
           c[8], c[9]);
}

void patr_init(int left_power, int right_power, int left_port, int right_port, int s1, int s2, int s3, int s4,
               int s5, int gray_type)
{
    Pow_a = left_power;
    Pow_b = right_power;
    DCL = left_port;
    DCR = right_port;
    A1 = s1;
    A2 = s2;
    A3 = s3;
    A4 = s4;
    A5 = s5;
    GrayType = gray_type;
    /* Ports and gray type are already set here because the calibration reads the sensors through
       them. */
    for (;;) {
        Hb1 = ReadEEPROM(0);
        /* Only the black value of sensor 1 is tested; below 800 or exactly 4095 the calibration
           runs and the cell is read again, until it passes. */
        if (Hb1 == 4095 || Hb1 < 800) {
            patr_environmental_acquiment();
            continue;
        }
        break;
    }
    Hb2 = ReadEEPROM(1);
    Hb3 = ReadEEPROM(2);
    Hb4 = ReadEEPROM(3);
    Hb5 = ReadEEPROM(4);
    Hb6 = ReadEEPROM(5);
    Hb7 = ReadEEPROM(6);
    Hb8 = ReadEEPROM(7);
    Hb9 = ReadEEPROM(8);
    Hb10 = ReadEEPROM(9);
    /* Midpoints decide whether a sensor sees the line: black 2000 and white 400 give 1200. */
    Cz1 = (int)((Hb1 + Hb6) * 0.5);
    Cz5 = (int)((Hb5 + Hb10) * 0.5);
    Cz_2 = (int)((Hb2 + Hb7) * 0.5);
    Cz_4 = (int)((Hb4 + Hb9) * 0.5);
    Cz2 = Hb2 - Hb7;
    Cz3 = Hb3 - Hb8;
    Cz4 = Hb4 - Hb9;
    flag = flag1 = 0;
}

/* ---- Line following ---- */

/* Darkness in percent; a sensor whose black and white readings are equal has no span and
 * would divide by zero: it counts with a span of one. */
static int darkness(int value, int white, int span) { return (value - white) * 100 / (span ? span : 1); }

/* Speed share of the inner wheel while the middle sensor is on the line. The first row exceeded
   wins, so the rows must stay in falling order: 42 passes the 40 row and gives 0.5. The sides
   differ only in the 35 row. */
static double ratio_centred(int b3, int left)
{
    static const struct { int above; double l, r; } rows[] = {
        {80, 0.95, 0.95}, {75, 0.85, 0.85}, {70, 0.8, 0.8}, {65, 0.75, 0.75}, {60, 0.7, 0.7}, {55, 0.65, 0.65},
        {50, 0.6, 0.6},   {45, 0.55, 0.55}, {40, 0.5, 0.5}, {35, 0.45, 0.4},  {30, 0.4, 0.4},  {25, 0.4, 0.4},
    };
    for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; ++i)
        if (b3 > rows[i].above)
            return left ? rows[i].l : rows[i].r;
    return 0.4; /* B3 = 25 */
}

/* Used when the middle sensor sees almost nothing; from 50 down the inner wheel stands still or
   runs backwards. */
static double ratio_by_edge(int b)
{
    return b > 70 ? 0.1 : b > 60 ? 0.05 : b > 50 ? 0.0 : b > 40 ? -0.05 : -0.1;
}

/* Inner wheel share when a neighbour is darker than the middle. For B3 from 6 to 10 the sides
   differ: at B3 = 8 and edge 65, left gives 0.05 and right 0.15. */
static double ratio_off_centre(int b3, int left, int edge)
{
    static const struct { int above; double r; } rows[] = {
        {60, 0.7}, {55, 0.65}, {50, 0.6}, {45, 0.55}, {40, 0.5}, {35, 0.45}, {30, 0.4}, {25, 0.35},
    };
    for (unsigned i = 0; i < sizeof rows / sizeof rows[0]; ++i)
        if (b3 > rows[i].above)
            return rows[i].r;
    if (b3 == 25 || b3 > 20)
        return 0.3;
    if (b3 > 15)
        return 0.25;
    if (b3 > 10)
        return 0.2;
    if (b3 > 5)
        return left ? ratio_by_edge(edge) : 0.15;
    return ratio_by_edge(edge);
}

/* Makes a single decision and returns, leaving the motors running at the chosen speeds, so callers
   have to repeat it. Example: a = 50, B2 = 30, B3 = 52, B4 = 10 selects 0.6, so the wheels get 30
   and 50 and flag becomes 1. */
void Zx(int a, int mode)
{
    int r1 = reading(1), r5 = reading(5);
    B2 = darkness(reading(2), Hb7, Cz2);
    B3 = darkness(reading(3), Hb8, Cz3);
    B4 = darkness(reading(4), Hb9, Cz4);
    /* The later test wins when both edges are dark: sensor 5 in mode 0, sensor 1 in the other
       modes. */
    if (mode == 0) {
        if (r1 > Cz1)
            flag2 = 1;
        if (r5 > Cz5)
            flag2 = 2;
    } else {
        if (r5 > Cz5)
            flag2 = 2;
        if (r1 > Cz1)
            flag2 = 1;
    }
    if (B3 > 80 || (B3 >= 25 && B3 >= B2 && B3 >= B4)) {
        if (B2 > B4) {
            if (B2 <= 5) {
                yd(a, a);
                flag = 0;
            } else if (B3 > 90) {
                /* Above 90 the robot goes straight, but flag still records the side the line leans
                   to, for the recovery below. */
                yd(a, a);
                flag = 1;
            } else {
                yd(scaled(a, ratio_centred(B3, 1)), a);
                flag = 1;
            }
        } else if (B2 < B4) {
            if (B4 <= 5) {
                yd(a, a);
                flag = 0;
            } else if (B3 > 90) {
                yd(a, a);
                flag = 2;
            } else {
                yd(a, scaled(a, ratio_centred(B3, 0)));
                flag = 2;
            }
        } else {
            yd(a, a);
            flag = 0;
        }
        return;
    }
    if (B2 > B4 && B2 >= 25) {
        yd(scaled(a, ratio_off_centre(B3, 1, B2)), a);
        flag = 1;
        return;
    }
    if (B2 < B4 && B4 >= 25) {
        yd(a, scaled(a, ratio_off_centre(B3, 0, B4)));
        flag = 2;
        return;
    }
    /* the line is lost from the middle */
    if (flag2 == 1 && B2 <= 4) {
        /* The inner wheel runs backwards for a tight turn to the edge that last saw the line: a =
           50 gives -15 and 50. */
        yd(scaled(-a, 0.3), a);
        flag = 1;
    } else if (flag2 == 2 && B4 <= 4) {
        yd(a, scaled(-a, 0.3));
        flag = 2;
    } else if (flag == 1) {
        /* Below 6 no command is sent, so the wheels keep their previous speeds and the turn goes
           on. */
        if (B2 > 12)
            yd(scaled(-a, 0.15), a);
        else if (B2 >= 6)
            yd(scaled(-a, 0.3), a);
    } else if (flag == 2) {
        if (B4 > 12)
            yd(a, scaled(-a, 0.15));
        else if (B4 >= 6)
            yd(a, scaled(-a, 0.3));
    } else {
        if (r1 > Cz1)
            yd(scaled(-a, 0.3), a);
        else if (r5 > Cz5)
            yd(a, scaled(-a, 0.3));
    }
}

/* ---- Patrol moves ---- */

static void step(int a, int mode)
{
    Zx(a, mode);
    hal_busy_wait_step();
}

/* Starts at speed Qd for at most 0.1 s or the given limit, and ends early when an edge sensor
   reaches its midpoint, so a crossing is left to the caller's loop. */
static void soft_start(int mode, float t0, float limit)
{
    while (seconds() - t0 < 0.1f && seconds() - t0 < limit && reading(1) < Cz1 && reading(5) < Cz5)
        step(Qd, mode);
}

/* Runs the step until both edge sensors a and b crossed a line within 70 ms. */
static void both_edges(int a, int mode, int sa, int ta, int sb, int tb)
{
    /* Starting 1000 s apart keeps the loop going until both sensors have fired; one alone still
       leaves a huge difference. */
    float e = -6000.0f, f = -5000.0f;
    do {
        if (reading(sa) > ta)
            e = seconds();
        if (reading(sb) > tb)
            f = seconds();
        step(a, mode);
    } while (fabsf(e - f) > 0.07f);
}

/* Type 0 looks for a line at sensor 1, type 2 at sensor 5, type 1 at both, and other types at
   sensors 2 and 4. After leaving the line it drives straight for the given time and stops. */
void patr_road(int type, int a, float time)
{
    float t0 = seconds();
    /* The slow start is skipped directly after another patrol, when flag1 is 1. */
    if (flag1 == 0 && Qd < a)
        soft_start(type, t0, 1e9f);
    switch (type) {
    case 1:
        both_edges(a, 1, 1, Cz1, 5, Cz5);
        /* Leaving needs a drop to 80 percent of the midpoint, 960 for 1200, so noise around the
           midpoint does not end the crossing early. */
        while (reading(1) > 0.8 * Cz1 || reading(5) > 0.8 * Cz5)
            step(a, 1);
        break;
    case 0:
        while (reading(1) < Cz1)
            step(a, 0);
        while (reading(1) > 0.8 * Cz1)
            step(a, 0);
        break;
    case 2:
        while (reading(5) < Cz5)
            step(a, 2);
        while (reading(5) > 0.8 * Cz5)
            step(a, 2);
        break;
    default:
        both_edges(a, type, 2, Cz_2, 4, Cz_4);
        /* Here the robot drives straight without steering, as the crossing darkens the sensors Zx
           steers by. */
        while (reading(2) > 0.8 * Cz_2 || reading(4) > 0.8 * Cz_4) {
            yd(a, a);
            hal_busy_wait_step();
        }
        while (reading(1) > 0.8 * Cz1 || reading(5) > 0.8 * Cz5) {
            yd(a, a);
            hal_busy_wait_step();
        }
        break;
    }
    yd(a, a);
    wait(time);
    yd(0, 0);
    flag1 = 1;
}

void patr_time(int a, float time)
{
    yd(a, a);
    float t0 = seconds();
    /* The slow start counts towards the total time, and the limit keeps it from outlasting a
       shorter request. */
    if (flag1 == 0 && Qd < a)
        soft_start(1, t0, time);
    while (seconds() - t0 < time)
        step(a, 1);
    flag1 = 1;
    yd(0, 0);
}

/* Has no timeout: the motors keep running until the sensor sees the line. */
static void wait_for_line(int sensor, int threshold)
{
    while (reading(sensor) < threshold)
        hal_busy_wait_step();
}

/* Turns until the line has swept over the sensors in order, from the outer one inwards. With l < r
   it starts at sensor 1, otherwise at 5; type 1 ends at the middle, and type 2 on the left or 0 on
   the right goes one sensor further. */
void patr_turn(int type, int l, int r)
{
    int mid3 = (int)((Hb3 + Hb8) * 0.5);
    yd(l, r);
    if (l < r) {
        wait_for_line(1, Cz1);
        wait_for_line(2, Cz_2);
        if (type == 1) {
            wait_for_line(3, mid3);
        } else if (type == 2) {
            wait_for_line(3, mid3);
            wait_for_line(4, Cz_4);
        }
    } else {
        wait_for_line(5, Cz5);
        wait_for_line(4, Cz_4);
        if (type == 1) {
            wait_for_line(3, mid3);
        } else if (type == 0) {
            wait_for_line(3, mid3);
            wait_for_line(2, Cz_2);
        }
    }
    /* A short reverse pulse brakes the swing before the motors are switched off. */
    yd(-l, -r);
    wait(0.05f);
    yd(0, 0);
    flag = flag1 = 0;
}

void motor_time(int l, int r, float time)
{
    yd(l, r);
    wait(time);
    yd(0, 0);
    flag = flag1 = 0;
}

/* Runs by encoder counts without converting them. Motor port p uses speed slot p - 1 and mask bit
   p - 1, so ports 1 and 2 give mask 3; a port outside 1 to 4 is left out. */
void motor_ds(int l, int r, int counts)
{
    int speed[4] = {0, 0, 0, 0};
    int mask = 0;
    if (DCL >= 1 && DCL <= 4) {
        speed[DCL - 1] = l * Pow_a / 100;
        mask |= 1 << (DCL - 1);
    }
    if (DCR >= 1 && DCR <= 4) {
        speed[DCR - 1] = r * Pow_b / 100;
        mask |= 1 << (DCR - 1);
    }
    set_motor_ad(mask, counts, speed[0], speed[1], speed[2], speed[3]);
    flag = flag1 = 0;
}

/* Drives as long as the comparison holds: code 2 with value 1500 runs until the reading is 1500 or
   more. An unknown code stops at the first check. */
void motor_sensor(int l, int r, int sensor, int comparison, int value)
{
    yd(l, r);
    for (;;) {
        int v = channel_reading(sensor);
        int go = comparison == 1 ? v > value : comparison == 2 ? v < value : comparison == 3 ? v == value
                 : comparison == 4 ? v != value : 0;
        if (!go)
            break;
        hal_busy_wait_step();
    }
    yd(0, 0);
    flag = flag1 = 0;
}

/* Stops the two patrol motors that patr_init chose. */
void patr_motor(void)
{
    set_motor(DCL, 0);
    set_motor(DCR, 0);
}

void patr_button(void)
{
    Printf("%s", "Press ENTER key to continue.");
    wait_enter_pressed();
    wait_enter_released();
}
