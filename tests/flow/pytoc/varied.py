import Volturn
# a program of every kind of line: and, or, not, print, pass and def inside text stay text
speed = 40  # start slowly: or not at all
name = 'and or not print: pass # here'
other = "it's a \"quoted\" word"
random = 3
note = random + 1
compass = note
notify = 0
android = 2
def go():
    Volturn.set_motor(1, speed)
    if speed > 10 and not speed == 20 or speed < 0:
        pass
    elif speed == 5:
        print("slow", speed)
    else:
        print(speed)
def idle():
    pass
for i in range(3):
    go()
    for j in range(1, i + 2):
        note = note + j
while speed < 100 or speed == 3:
    speed = speed + 1 # one more: really
	# a tab before this comment
print("done: and", name, '#not a comment')
text = """three
quoted: and or not
lines"""
if speed:
    pass
x = 1  #
print(x, random, compass, notify, android)
go()
