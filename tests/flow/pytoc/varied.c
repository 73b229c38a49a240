#include "volturn.h"
int  = 0;
float android = 0;
float compass = 0;
int i = 0;
int j = 0;
char name[100] = {0};
float note = 0;
char other[100] = {0};
float random = 0;
float speed = 0;
char text[100] = {0};
float x = 0;
void go()
{
        set_motor(1, speed);
        if (speed > 10 && ! speed == 20||speed < 0)
{
}
        else if (speed == 5)
{
                Printf("slow%d %f " , speed);
}
        else
{
                Printf("%f ", speed);
}
void user_main()
{
// a program of every kind of line and, or, not, print, pass and def inside text stay text;
// start slowly or not at all;
speed = 40;
memcpy(name , "and or not print pass // here", sizeof("and or not print pass // here"));
memcpy(other , "it"s a \"quoted\" word", sizeof("it"s a \"quoted\" word"));
random = 3;
note = random + 1;
compass = note;
notify( = 0)
android = 2;
void idle()
{
}
for (i = 0;i < 3; ++i) 
{
        go();
for (j = 1;j <  i + 2; ++j) 
{
                note = note + j;
}
while (speed < 100||speed == 3)
{
        // one more really;
        speed = speed + 1;
}
for ( = 0; < ; ++) 
}
Printf("done and", name, "//not a comment");;
memcpy(text , """, sizeof("""));
quoted and or not;
lines""";
if (speed)
{
}
//;
x = 1;
Printf("%f %f %f ", x, random, compass, notify(, android));
go();
}

}