<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/core/Language.cpp" line="160"/>
        <source>选择语言</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>切换语言需要重启软件,现在重启</source>
        <translation>Switching languages requires software restart, restart now?</translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>untitled</source>
        <translation>untitled</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>jump</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>Output window</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>Sound &amp; Light</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>Maths</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>运动模式(前进/后退/左转/右转)</source>
        <translation>Motion mode (forward/backward/turn left/turn right)</translation>
    </message>
    <message>
        <source>动力(0~100)</source>
        <translation>Power (0-100)</translation>
    </message>
    <message>
        <source>运动秒数</source>
        <translation>run time (seconds)</translation>
    </message>
    <message>
        <source>电机端口号(A/B/C/D)</source>
        <translation>motor ID (A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1端口号(A/B/C/D)</source>
        <translation>motor 1 port ID (A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1动力(-100~100)</source>
        <translation>motor 1 power (-100~100)</translation>
    </message>
    <message>
        <source>电机2端口号(A/B/C/D)</source>
        <translation>motor 2 port ID (A/B/C/D)</translation>
    </message>
    <message>
        <source>电机2动力(-100~100)</source>
        <translation>motor 2 power (-100~100)</translation>
    </message>
    <message>
        <source>舵机ID号(1~18)</source>
        <translation>servo ID (1-18)</translation>
    </message>
    <message>
        <source>转动动力(0~100)</source>
        <translation>rotation power (0-100)</translation>
    </message>
    <message>
        <source>目标角度(-150~150)</source>
        <translation>target angle (-150~150)</translation>
    </message>
    <message>
        <source>小车移动模块。</source>
        <translation>Car movement module</translation>
    </message>
    <message>
        <source>移动小车n秒。</source>
        <translation>move car for n seconds.</translation>
    </message>
    <message>
        <source>停止移动小车</source>
        <translation>stop the car</translation>
    </message>
    <message>
        <source>控制电机转动。</source>
        <translation>control motor rotation.</translation>
    </message>
    <message>
        <source>端口号(A/B/C/D)</source>
        <translation>port ID (A/B/C/D)</translation>
    </message>
    <message>
        <source>动力(-100~100)</source>
        <translation>power (-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n秒。</source>
        <translation>simultaneously control the two motors to rotate for n seconds.</translation>
    </message>
    <message>
        <source>控制电机转动n秒。</source>
        <translation>Control the motor to rotate for n seconds.</translation>
    </message>
    <message>
        <source>电机动力(-100~100)</source>
        <translation>motor power (-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n度。</source>
        <translation>simultaneously control the two motors to rotate for n degrees.</translation>
    </message>
    <message>
        <source>运动角度</source>
        <translation>rotation angle</translation>
    </message>
    <message>
        <source>控制电机转动n度。</source>
        <translation>Control motor to rotate for n degrees.</translation>
    </message>
    <message>
        <source>让电机反向转动。</source>
        <translation>reverse motor rotation.</translation>
    </message>
    <message>
        <source>关闭电机。</source>
        <translation>Stop motor.</translation>
    </message>
    <message>
        <source>电机端口号(MotorAll/A/B/C/D)</source>
        <translation>motor port (MotorAll/A/B/C/D)</translation>
    </message>
    <message>
        <source>全向轮移动。</source>
        <translation>omni-wheel move.</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>全向轮转弯。</source>
        <translation>omni-wheel turn.</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>停止全向轮移动。</source>
        <translation>stop omni-wheel move</translation>
    </message>
    <message>
        <source>转动舵机到某角度。</source>
        <translation>rotate servo to certain angle.</translation>
    </message>
    <message>
        <source>以动力n持续转动舵机。</source>
        <translation>continuously rotate servo with power n.</translation>
    </message>
    <message>
        <source>读取舵机ID。</source>
        <translation>Read the steering ID.</translation>
    </message>
    <message>
        <source>修改舵机ID。</source>
        <translation>Modify the steering ID.</translation>
    </message>
    <message>
        <source>原</source>
        <translation>original</translation>
    </message>
    <message>
        <source>新</source>
        <translation>new</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>Play action</translation>
    </message>
    <message>
        <source>页号</source>
        <translation>page number</translation>
    </message>
    <message>
        <source>等待动作结束</source>
        <translation>Wait for the action to end</translation>
    </message>
    <message>
        <source>停止动作</source>
        <translation>Stop action</translation>
    </message>
    <message>
        <source>移动小车距离。</source>
        <translation>movement distance.</translation>
    </message>
    <message>
        <source>轮子转动角度</source>
        <translation>rotation angle</translation>
    </message>
    <message>
        <source>端口号(A/B)</source>
        <translation>port ID (A/B)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动。</source>
        <translation>simultaneously control the rotation of two motors.</translation>
    </message>
    <message>
        <source>电机A动力(-100~100)</source>
        <translation>motor A power (- 100 ~ 100)</translation>
    </message>
    <message>
        <source>电机B动力(-100~100)</source>
        <translation>motor B power (- 100 ~ 100)</translation>
    </message>
    <message>
        <source>电机端口号(A/B)</source>
        <translation>motor ID (A/B)</translation>
    </message>
    <message>
        <source>控制外接电机转动。</source>
        <translation>control the rotation of external motor.</translation>
    </message>
    <message>
        <source>关闭外接电机。</source>
        <translation>stop external motor.</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>port</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>设置编码电机动力。</source>
        <translation>Set encoder motor power.</translation>
    </message>
    <message>
        <source>动力</source>
        <translation>power</translation>
    </message>
    <message>
        <source>设置直流电机动力。</source>
        <translation>Set DC motor power.</translation>
    </message>
    <message>
        <source>设置智能舵机角度</source>
        <translation>Set intelligent steering gear angle</translation>
    </message>
    <message>
        <source>设置智能舵机速度</source>
        <translation>Set intelligent steering gear speed</translation>
    </message>
    <message>
        <source>设置智能舵机ID</source>
        <translation>Set intelligent steering gear ID</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>New ID</translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation>Set the steering gear</translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation>quickly set the steering gear</translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation>Set electromagnet</translation>
    </message>
    <message>
        <source>状态(吸附/断开)</source>
        <translation>Status (adsorbed / disconnected)</translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation>Set digital output</translation>
    </message>
    <message>
        <source>状态(开/关)</source>
        <translation>Status (on / off)</translation>
    </message>
    <message>
        <source>转动圈数(0~30)</source>
        <translation>number of turns(0~30)</translation>
    </message>
    <message>
        <source>移动小车n圈。</source>
        <translation>move car for n circle.</translation>
    </message>
    <message>
        <source>移动小车1电机n圈,2电机m圈。</source>
        <translation>move car 1 motor n turns, 2 motor m turns.</translation>
    </message>
    <message>
        <source>电机1转动圈数(0~30)</source>
        <translation>rotation number of motor 1 (0~30)</translation>
    </message>
    <message>
        <source>电机2转动圈数(0~30)</source>
        <translation>rotation number of motor 2 (0~30)</translation>
    </message>
    <message>
        <source>设置电机转动方向。</source>
        <translation>set the rotation direction of the motor.</translation>
    </message>
    <message>
        <source>方向(顺序时针/逆序时针)</source>
        <translation>direction (CW / CCW)</translation>
    </message>
    <message>
        <source>设置电机圈数。</source>
        <translation>set the number of motor turns.</translation>
    </message>
    <message>
        <source>运动秒数(0~60s)</source>
        <translation>movement seconds (0~60s)</translation>
    </message>
    <message>
        <source>舵机ID号</source>
        <translation>steering gear ID</translation>
    </message>
    <message>
        <source>恢复舵机力矩。</source>
        <translation>Restore the torque of the steering gear.</translation>
    </message>
    <message>
        <source>传感器端口</source>
        <translation>sensor port</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>status</translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation>left eye port</translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation>right eye port</translation>
    </message>
    <message>
        <source>传感器端口(P2~P11)</source>
        <translation>sensor port (P2~P11)</translation>
    </message>
    <message>
        <source>显示字符串到第n行。</source>
        <translation>display string at line n.</translation>
    </message>
    <message>
        <source>显示的目标行号(1~8)</source>
        <translation>displayed target line numbers (1-8)</translation>
    </message>
    <message>
        <source>字符串显示格式字符</source>
        <translation>string display format</translation>
    </message>
    <message>
        <source>显示的内容(可选参数)</source>
        <translation>displayed content (optional parameters)</translation>
    </message>
    <message>
        <source>设置指示灯(开/关)。</source>
        <translation>set indicator light (on/off).</translation>
    </message>
    <message>
        <source>设置电磁铁。</source>
        <translation>set electromagnet.</translation>
    </message>
    <message>
        <source>播放声音。</source>
        <translation>play sound.</translation>
    </message>
    <message>
        <source>声音ID</source>
        <translation>sound ID</translation>
    </message>
    <message>
        <source>在情感屏上显示表情。</source>
        <translation>display emoji on the emotional screen.</translation>
    </message>
    <message>
        <source>表情ID</source>
        <translation>emoji ID</translation>
    </message>
    <message>
        <source>关闭表情。</source>
        <translation>turn off emoji.</translation>
    </message>
    <message>
        <source>在情感屏上显示一个符号。</source>
        <translation>display a symbol on the emotional screen.</translation>
    </message>
    <message>
        <source>符号ID</source>
        <translation>symbol ID</translation>
    </message>
    <message>
        <source>自定义情感屏显示。</source>
        <translation>customize emotional screen display.</translation>
    </message>
    <message>
        <source>情感屏显示信息</source>
        <translation>emotional screen display information</translation>
    </message>
    <message>
        <source>关闭情感屏显示。</source>
        <translation>turn off the emotional screen display.</translation>
    </message>
    <message>
        <source>在数码管上显示数据。</source>
        <translation>display data on digital tube.</translation>
    </message>
    <message>
        <source>显示数据(0~9999)</source>
        <translation>display data (0-9999)</translation>
    </message>
    <message>
        <source>以比分模式在数码管上显示数据。</source>
        <translation>display data on the digital tube under scoring mode.</translation>
    </message>
    <message>
        <source>比分1(0~99)</source>
        <translation>score 1 (0-99)</translation>
    </message>
    <message>
        <source>比分2(0~99)</source>
        <translation>score 2 (0-99)</translation>
    </message>
    <message>
        <source>关闭数码管。</source>
        <translation>turn off digital tube.</translation>
    </message>
    <message>
        <source>以语音形式读出数据。</source>
        <translation>read data in voice.</translation>
    </message>
    <message>
        <source>待读数据</source>
        <translation>data to be read</translation>
    </message>
    <message>
        <source>设置LED灯RGB颜色。</source>
        <translation>set RGB color of LED.</translation>
    </message>
    <message>
        <source>设置LED灯颜色。</source>
        <translation>set color of LED.</translation>
    </message>
    <message>
        <source>颜色ID</source>
        <translation>color ID</translation>
    </message>
    <message>
        <source>关闭LED灯。</source>
        <translation>turn off the LED light.</translation>
    </message>
    <message>
        <source>录音。</source>
        <translation>recorder.</translation>
    </message>
    <message>
        <source>传感器端口(P1~P12)</source>
        <translation>sensor port (P1~P12)</translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation>play recorded audio</translation>
    </message>
    <message>
        <source>在数码管上显示数据</source>
        <translation>display data on digital tube</translation>
    </message>
    <message>
        <source>待显示数据</source>
        <translation>data to be displayed</translation>
    </message>
    <message>
        <source>关闭数码管</source>
        <translation>turn off digital tube</translation>
    </message>
    <message>
        <source>在屏幕上显示数据</source>
        <translation>display data on the screen</translation>
    </message>
    <message>
        <source>关闭屏幕</source>
        <translation>turn off screen</translation>
    </message>
    <message>
        <source>设置主控灯光。</source>
        <translation>Set controller light.</translation>
    </message>
    <message>
        <source>灯光颜色ID</source>
        <translation>light color ID</translation>
    </message>
    <message>
        <source>设置超声传感器灯光。</source>
        <translation>Set ultrasonic sensor light.</translation>
    </message>
    <message>
        <source>状态(switch_on/switch_off)</source>
        <translation>Status (switch_ on/switch_ off)</translation>
    </message>
    <message>
        <source>设置情感屏显示表情</source>
        <translation>Set emotion screen display expression</translation>
    </message>
    <message>
        <source>关闭情感屏表情</source>
        <translation>Turn off emotion screen expression</translation>
    </message>
    <message>
        <source>设置情感屏 符号</source>
        <translation>Set emotion screen symbol</translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation>Set digital tube</translation>
    </message>
    <message>
        <source>显示值</source>
        <translation>Display value</translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation>clear digital tube</translation>
    </message>
    <message>
        <source>设置LED灯RBG颜色</source>
        <translation>Set led RBG color</translation>
    </message>
    <message>
        <source>设置LED灯颜色</source>
        <translation>Setting LED color</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>color</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation>turn off LED</translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation>Set integrated LED</translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation>lamp number</translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation>Set LED light strip</translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation>Set beep</translation>
    </message>
    <message>
        <source>音高</source>
        <translation>pitch</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>duration</translation>
    </message>
    <message>
        <source>设置音符。</source>
        <translation>set notes.</translation>
    </message>
    <message>
        <source>显示字符串。</source>
        <translation>display text.</translation>
    </message>
    <message>
        <source>(黑线/白线)</source>
        <translation>(black line/white line)</translation>
    </message>
    <message>
        <source>通道(1~5)</source>
        <translation>channel (1~5)</translation>
    </message>
    <message>
        <source>获取触碰开关是否按下。</source>
        <translation>check whether the touch switch is pressed or not.</translation>
    </message>
    <message>
        <source>判断红外是否检测到障碍物。</source>
        <translation>check whether infrared sensor detects obstacles.</translation>
    </message>
    <message>
        <source>获取红外探测到的距离。</source>
        <translation>get distance detected by infrared sensor.</translation>
    </message>
    <message>
        <source>判断单灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>determine whether single grayscale sensor detects line (black line/white line).</translation>
    </message>
    <message>
        <source>获取单灰度数值。</source>
        <translation>get the single grayscale value.</translation>
    </message>
    <message>
        <source>判断集成灰度是否检测到线段(黑线/白线)。</source>
        <translation>determine whether integrated grayscale sensor detects line (black line/white line).</translation>
    </message>
    <message>
        <source>获取集成灰度数值。</source>
        <translation>get integrated grayscale value.</translation>
    </message>
    <message>
        <source>获取超声探测到的距离(单位cm)。</source>
        <translation>get distance (in cm) detected by ultrasonic sensor.</translation>
    </message>
    <message>
        <source>获取环境光数值。</source>
        <translation>get ambient light value.</translation>
    </message>
    <message>
        <source>获取温度值。</source>
        <translation>get temperature value.</translation>
    </message>
    <message>
        <source>获取湿度值。</source>
        <translation>get humidity value.</translation>
    </message>
    <message>
        <source>获取火焰传感器值。</source>
        <translation>get flame sensor value.</translation>
    </message>
    <message>
        <source>获取音量。</source>
        <translation>get volume.</translation>
    </message>
    <message>
        <source>检测是否有磁场。</source>
        <translation>detect whether there is a magnetic field.</translation>
    </message>
    <message>
        <source>检测是否按下按键。</source>
        <translation>check if the button is pressed.</translation>
    </message>
    <message>
        <source>按键ID</source>
        <translation>button ID</translation>
    </message>
    <message>
        <source>获取电机编码器值</source>
        <translation>get motor encoder value</translation>
    </message>
    <message>
        <source>重置电机编码器</source>
        <translation>reset motor encoder</translation>
    </message>
    <message>
        <source>获取定时器值</source>
        <translation>get timer value</translation>
    </message>
    <message>
        <source>重置定时器</source>
        <translation>reset timer</translation>
    </message>
    <message>
        <source>获取遥控器按键。</source>
        <translation>Get the remote control keys.</translation>
    </message>
    <message>
        <source>获取颜色传感器值。</source>
        <translation>Gets the color sensor value.</translation>
    </message>
    <message>
        <source>检测是否识别到指定颜色。</source>
        <translation>Detects whether the specified color is recognized.</translation>
    </message>
    <message>
        <source>颜色值</source>
        <translation>color value</translation>
    </message>
    <message>
        <source>超声是否探测到障碍物。</source>
        <translation>Whether ultrasonic sensor detects obstacles.</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>判断集成灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>Judge whether the integrated gray-scale sensor detects the line segment (black line / white line).</translation>
    </message>
    <message>
        <source>超声探测到障碍物。</source>
        <translation>ultrasound detects obstacles.</translation>
    </message>
    <message>
        <source>获取模拟值输入</source>
        <translation>get analog value input</translation>
    </message>
    <message>
        <source>激光检测距离</source>
        <translation>Laser detection distance</translation>
    </message>
    <message>
        <source>陀螺仪获取姿态角度</source>
        <translation>Gyroscope acquires attitude angle</translation>
    </message>
    <message>
        <source>轴向</source>
        <translation>Axial</translation>
    </message>
    <message>
        <source>单灰度传感器是否检测到线段</source>
        <translation>Does the single grayscale sensor detect line segments</translation>
    </message>
    <message>
        <source>获取单灰度数值</source>
        <translation>Get single gray value</translation>
    </message>
    <message>
        <source>获取集成灰度数值</source>
        <translation>Get integrated gray value</translation>
    </message>
    <message>
        <source>获取火焰传感器值</source>
        <translation>Get flame sensor value</translation>
    </message>
    <message>
        <source>获取温度传感器值</source>
        <translation>Get temperature sensor value</translation>
    </message>
    <message>
        <source>获取湿度传感器值</source>
        <translation>Get humidity sensor value</translation>
    </message>
    <message>
        <source>获取音量检测值</source>
        <translation>Get volume detection value</translation>
    </message>
    <message>
        <source>获取环境光检测值</source>
        <translation>Get ambient light detection value</translation>
    </message>
    <message>
        <source>获取探测值</source>
        <translation>Get probe value</translation>
    </message>
    <message>
        <source>获取气体传感器值</source>
        <translation>Get gas sensor value</translation>
    </message>
    <message>
        <source>获取红外传感器值</source>
        <translation>Get infrared sensor value</translation>
    </message>
    <message>
        <source>获取红外接收器值</source>
        <translation>Get infrared receiver value</translation>
    </message>
    <message>
        <source>获取人体红外传感器值</source>
        <translation>Get the value of human infrared sensor</translation>
    </message>
    <message>
        <source>获取电位器值</source>
        <translation>Get potentiometer value</translation>
    </message>
    <message>
        <source>获取蓝牙接收器值</source>
        <translation>Get Bluetooth receiver value</translation>
    </message>
    <message>
        <source>获取蓝牙手柄按键值</source>
        <translation>Get Bluetooth handle key value</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>获取遥杆传感器值</source>
        <translation>Obtain the remote rod sensor value</translation>
    </message>
    <message>
        <source>轴(X轴/Y轴)</source>
        <translation>Axis (X axis / Y axis)</translation>
    </message>
    <message>
        <source>检测触碰开关是否按下</source>
        <translation>Check whether the touch switch is pressed</translation>
    </message>
    <message>
        <source>检测按键开关是否按下</source>
        <translation>Check whether the key switch is pressed</translation>
    </message>
    <message>
        <source>获取陀螺仪传感器值</source>
        <translation>Get gyro sensor value</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>检测限位开关是否按下</source>
        <translation>Check whether the limit switch is pressed</translation>
    </message>
    <message>
        <source>获取水温仪传感器值</source>
        <translation>Obtain the water temperature sensor value</translation>
    </message>
    <message>
        <source>获取模拟输入值</source>
        <translation>Get analog input value</translation>
    </message>
    <message>
        <source>获取颜色传感器值</source>
        <translation>get color sensor value</translation>
    </message>
    <message>
        <source>颜色传感器检测是否识别到某颜色</source>
        <translation>the color sensor detects whether a certain color is recognized</translation>
    </message>
    <message>
        <source>颜色值(0~8)</source>
        <translation>color value (0~8)</translation>
    </message>
    <message>
        <source>获取图像传感器值</source>
        <translation>get image sensor value</translation>
    </message>
    <message>
        <source>巡线动力(0~100)</source>
        <translation>patrol power (0-100)</translation>
    </message>
    <message>
        <source>左电机动力(-100~100)</source>
        <translation>left motor power (-100~100)</translation>
    </message>
    <message>
        <source>右电机动力(-100~100)</source>
        <translation>right motor power (-100~100)</translation>
    </message>
    <message>
        <source>单灰度传感器端口</source>
        <translation>single grayscale sensor port</translation>
    </message>
    <message>
        <source>以一定动力一直巡线。</source>
        <translation>patrol with a certain power.</translation>
    </message>
    <message>
        <source>以一定动力巡线通过某一类型的路口,通过路口后继续前进一段时间后停止。</source>
        <translation>pass through a certain type of intersection with a certain power, then continue to move for a period of time after passing through the intersection and stop.</translation>
    </message>
    <message>
        <source>路口类型ID</source>
        <translation>intersection type ID</translation>
    </message>
    <message>
        <source>冲出路口后运行时间(0~60s)</source>
        <translation>running time after rushing out (0-60s)</translation>
    </message>
    <message>
        <source>以一定动力巡线一定时间后停止。</source>
        <translation>patrol line at certain power and stop after a certain period of time.</translation>
    </message>
    <message>
        <source>时间(0~60s)</source>
        <translation>time (0-60s)</translation>
    </message>
    <message>
        <source>小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>the car turns towards a certain direction at certain power until the grayscale sensor detects the black line then the car stops.</translation>
    </message>
    <message>
        <source>转弯类型</source>
        <translation>turn type</translation>
    </message>
    <message>
        <source>以时间来控制电机运转使小车产生位移。</source>
        <translation>control the rotation of motor by time to make the car displace.</translation>
    </message>
    <message>
        <source>运行时间(0~60s)</source>
        <translation>running time (0-60s)</translation>
    </message>
    <message>
        <source>以传感器来控制电机运转使小车产生位移。</source>
        <translation>control the rotation of motor by sensor to make the car displace.</translation>
    </message>
    <message>
        <source>巡线初始化 集成灰度。</source>
        <translation>patrol initialization integrated grayscale.</translation>
    </message>
    <message>
        <source>左电机端口(A/B/C/D)</source>
        <translation>left motor port (A/B/C/D)</translation>
    </message>
    <message>
        <source>右电机端口(A/B/C/D)</source>
        <translation>right motor port (A/B/C/D)</translation>
    </message>
    <message>
        <source>巡线初始化 单灰度。</source>
        <translation>patrol initialization single grayscale.</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 集成灰度。</source>
        <translation>line patrol initialization omni-wheel integration grayscale.</translation>
    </message>
    <message>
        <source>电机C动力(-100~100)</source>
        <translation>motor C power (- 100 ~ 100)</translation>
    </message>
    <message>
        <source>电机D动力(-100~100)</source>
        <translation>motor D power (- 100 ~ 100)</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 单灰度。</source>
        <translation>line patrol initialization omni-wheel single grayscale.</translation>
    </message>
    <message>
        <source>标定场地上的黑线和白底</source>
        <translation>calibration of black lines and white background on site</translation>
    </message>
    <message>
        <source>以角度来控制电机运转使小车产生位移。</source>
        <translation>control the rotation of motor by angle to make the car displace.</translation>
    </message>
    <message>
        <source>运行角度</source>
        <translation>rotation angle</translation>
    </message>
    <message>
        <source>比较传感器端口</source>
        <translation>compare sensor port</translation>
    </message>
    <message>
        <source>比较方式</source>
        <translation>comparison mode</translation>
    </message>
    <message>
        <source>比较数值</source>
        <translation>comparison value</translation>
    </message>
    <message>
        <source>程序执行到此模块时进入循环，直到按下控制器“ENTER”键，程序跳出循环，继续向后执行。</source>
        <translation>When the program reaches this module, it enters a loop until the controller &quot;ENTER&quot; key is pressed. The program jumps out of the loop and continues to execute backwards.</translation>
    </message>
    <message>
        <source>以一定动力巡线通过路口,通过路口后继续前进一段时间后停止。</source>
        <translation>Patrol the line at a certain power through the intersection, and then continue to move forward for a period of time before stopping.</translation>
    </message>
    <message>
        <source>小车左转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>The car turns left until the gray sensor detects the black line, then the car stops.</translation>
    </message>
    <message>
        <source>小车右转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>The car turns right until the gray sensor detects the black line, then the car stops.</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定时间。</source>
        <translation>The two wheels of the car run for a specified time at a certain power.</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定角度。</source>
        <translation>The two wheels of the car run for a specified angle at a certain power.</translation>
    </message>
    <message>
        <source>线路灰度值(0~100)</source>
        <translation>Line gray value(0~100)</translation>
    </message>
    <message>
        <source>背景灰度值(0~100)</source>
        <translation>background gray value (0~100)</translation>
    </message>
    <message>
        <source>巡线初始化</source>
        <translation>Patrol initialization</translation>
    </message>
    <message>
        <source>线路灰度</source>
        <translation>line gray</translation>
    </message>
    <message>
        <source>背景灰度</source>
        <translation>background gray</translation>
    </message>
    <message>
        <source>巡线前进</source>
        <translation>patrol advance</translation>
    </message>
    <message>
        <source>生成一个随机数</source>
        <translation>generate a random number</translation>
    </message>
    <message>
        <source>取余数</source>
        <translation>modulus</translation>
    </message>
    <message>
        <source>对一个数四舍五入</source>
        <translation>round a number</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>abs</translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation>floor</translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation>ceiling</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <source>三角函数sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <source>三角函数cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <source>三角函数tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <source>三角函数acos</source>
        <translation>acos</translation>
    </message>
    <message>
        <source>三角函数atan</source>
        <translation>atan</translation>
    </message>
    <message>
        <source>对数函数ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <source>对数函数log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>指数函数exp</source>
        <translation>exp</translation>
    </message>
    <message>
        <source>指数函数pow10</source>
        <translation>pow10</translation>
    </message>
    <message>
        <source>延时时间(1~10)</source>
        <translation>Delay time (1~10)</translation>
    </message>
    <message>
        <source>获取AI识别到的图像。</source>
        <translation>get image recognized by AI.</translation>
    </message>
    <message>
        <source>传感器端口(P1~P4)</source>
        <translation>Sensor port (P1~P4)</translation>
    </message>
    <message>
        <source>获取AI识别到的语音</source>
        <translation>get voice recognition by AI.</translation>
    </message>
    <message>
        <source>人脸注册开始</source>
        <translation>Face registration starts</translation>
    </message>
    <message>
        <source>人脸ID(1~255)</source>
        <translation>Face ID (1~255)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>Face recognition starts</translation>
    </message>
    <message>
        <source>获取人脸识别结果</source>
        <translation>Get face recognition results</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>Gesture recognition starts</translation>
    </message>
    <message>
        <source>获取手势识别结果</source>
        <translation>Get gesture recognition results</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>Facial recognition starts</translation>
    </message>
    <message>
        <source>获取表情识别结果</source>
        <translation>Get facial recognition results</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>地址(0~99)</source>
        <translation>address (0~99)</translation>
    </message>
    <message>
        <source>检测对应端口上传感器的值(0/1)。</source>
        <translation>detect the sensor value on the corresponding port (0/1).</translation>
    </message>
    <message>
        <source>控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代。</source>
        <translation>controls the switching on and off of the corresponding (optional) digital actuator. All switch actuators can be replaced by this module.</translation>
    </message>
    <message>
        <source>输出数据</source>
        <translation>output data</translation>
    </message>
    <message>
        <source>以模拟值的形式获取传感器值。</source>
        <translation>obtain sensor values in the form of analog values.</translation>
    </message>
    <message>
        <source>读取控制器中EEPROM的某一地址（0~99）的数值并赋值给EEPROM变量。</source>
        <translation>Read the value of an address (0-99) of EEPROM in the controller and assign it to EEPROM variable.</translation>
    </message>
    <message>
        <source>将需要的参数或者引用的变量写入控制器EEPROM里的某一个地址下（0~99）。</source>
        <translation>written required parameters or referenced variables to an address in the controller EEPROM (0-99).</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>与机器人的连接已断开，程序已停止</source>
        <translation>The link to the robot was lost; the program stopped.</translation>
    </message>
    <message>
        <source>动作数据超出控制器的容量，下载时以下内容会被截去：</source>
        <translation>The actions do not fit the controller; the download leaves out:</translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation>Please turn on Bluetooth</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation>The controller is running a user program, please reset the controller first</translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation>or it is switched off</translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation>A parameter block is used outside its definition, please edit or delete the faulty block</translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation>A loop break block is outside a loop, please edit or delete the faulty block</translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation>The controller is in upgrade mode, a firmware upgrade is required</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>连接机器人</source>
        <translation>Connect to the robot</translation>
    </message>
    <message>
        <source>机器人的IP地址：</source>
        <translation>The robot&apos;s IP address:</translation>
    </message>
    <message>
        <source>%1 没有机器人应答。请检查机器人的地址，并确认机器人已开机、与电脑在同一网络中。</source>
        <translation>No robot answered at %1. Check the robot&apos;s address, and that the robot is switched on and on the same network as this computer.</translation>
    </message>
    <message>
        <source>%1 没有控制器应答。请确认控制器已开机并用 USB 线连接，或选择另一个串口。</source>
        <translation>No controller answered on %1. Check that the controller is switched on and connected by its USB cable, or choose another port.</translation>
    </message>
</context>
<context>
    <name>TQToolBar</name>
    <message>
        <source>串口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>打开 Nerivo</source>
        <translation>Open Nerivo</translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation>Choose controller</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI vision module</translation>
    </message>
    <message>
        <source>升级</source>
        <translation> upgrade</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>A new controller firmware is available, please update</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>未找到 Nerivo 程序：%1</source>
        <translation>Nerivo program not found: %1</translation>
    </message>
    <message>
        <source>“%1”功能暂未提供。</source>
        <translation>&quot;%1&quot; is not available yet.</translation>
    </message>
    <message>
        <source>调试器</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ControllerSelector</name>
    <message>
        <source>选择控制器</source>
        <translation>Choose controller</translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation>After switching the controller, the software must be restarted</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ControllerSwitch</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation>The controller has been switched. Restart the software now?</translation>
    </message>
    <message>
        <source>这个项目是为 %1 制作的，当前的控制器是 %2。是否切换到 %1？软件将重启并打开这个项目。</source>
        <translation>This project was made for %1; the current controller is %2. Switch to %1? The software restarts and opens the project.</translation>
    </message>
</context>
<context>
    <name>MissingBlocks</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>%1 没有这个项目中的下列积木。切换后，含有它们的程序无法编译下载。</source>
        <translation>%1 does not have these blocks of the project. After the switch, a program holding them cannot be built or downloaded.</translation>
    </message>
    <message>
        <source>仍然切换</source>
        <translation>Switch anyway</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>%1 没有下列积木，程序无法编译。请删除它们，或换成这个控制器的积木：</source>
        <translation>%1 does not have these blocks, so the program cannot be built. Delete them, or replace them with blocks of this controller:</translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>选择串口</source>
        <translation>Choose serial port</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>Failed to open the serial port</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Please plug in the device</translation>
    </message>
    <message>
        <source>不是USB设备</source>
        <translation>not a USB device</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>资源错误</source>
        <translation>resource error</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Resources</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
    <message>
        <source>[只读]</source>
        <translation>[read-only]</translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation>This version of the software cannot open files of a newer version, please upgrade the software</translation>
    </message>
    <message>
        <source>该文件不是专业版</source>
        <translation>This file is not of the professional edition</translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>The controller type of the file differs from the software&apos;s, please switch the current controller type</translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation>Failed to load the file</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>File save failed</translation>
    </message>
    <message>
        <source>JSON 格式错误(第 %1 字节): %2</source>
        <translation>JSON error at byte %1: %2</translation>
    </message>
    <message>
        <source>不是项目文件的压缩包</source>
        <translation>not a project archive</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件没有完整写入</source>
        <translation>the file was not written completely</translation>
    </message>
    <message>
        <source>一个脚本中上下相接的积木超过 %1 个</source>
        <translation>a script has more than %1 blocks joined one below the other</translation>
    </message>
    <message>
        <source>一个函数的参数超过 %1 个</source>
        <translation>a function has more than %1 inputs</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来长于一个脚本所能容纳的 %1 个上下相接的积木</source>
        <translation>Cannot join here: together the two stacks are longer than the %1 blocks one below the other that a script may hold</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来嵌套太深，保存后的文件将无法再打开</source>
        <translation>Cannot join here: together the two stacks nest too deeply for a saved file to open again</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>文件名太长，请改短后再保存</source>
        <translation>The file name is too long: shorten it and save again</translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation>Variable name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>New variable</translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation>Rename variable</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation>The variable name cannot be empty</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>Cannot contain blank characters</translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation>The variable name already exists, please enter another</translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation>Make a block</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>New variable</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation>At most %1 parallel tasks can be made</translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation>This event can be used at most %1 times</translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>新建函数</source>
        <translation>New function</translation>
    </message>
    <message>
        <source>编辑函数</source>
        <translation>Edit function</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>Add a number input</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>Add a boolean input</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>Add a text label</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文本不能以%开头</source>
        <translation>The text cannot start with %</translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation>This function name already exists and cannot be defined twice</translation>
    </message>
    <message>
        <source>一个函数最多可以有 %1 个参数</source>
        <translation>A function can have at most %1 inputs</translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation>Copy blocks failed</translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation>Copy blocks failed, the version is incompatible</translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation>Copy blocks failed, the device does not support them</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>Color selection</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>Emotion screen editor</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NotificationWidget</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>actions::ActionWriter</name>
    <message>
        <source>动作 %1（%2）</source>
        <translation>Motion %1 (%2)</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机编号 %3 不在 1 … 20 之内，已略去</source>
        <translation>%1, step %2: servo id %3 is outside 1 … 20 and was left out</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机 %3 的角度 %4° 超出 −150° … 150°，已按 %5° 写入</source>
        <translation>%1, step %2: servo %3 at %4° is outside −150° … 150° and was written as %5°</translation>
    </message>
    <message>
        <source>%1 第 %2 步：时间 %3 ms 超出 0 … 655350 ms，已按 %4 ms 写入</source>
        <translation>%1, step %2: time %3 ms is outside 0 … 655350 ms and was written as %4 ms</translation>
    </message>
    <message>
        <source>%1：下一个动作 %2 不在 1 … %3 之内，已改为停止</source>
        <translation>%1: next motion %2 is not among 1 … %3 and was changed to stop</translation>
    </message>
    <message>
        <source>%1：退出动作 %2 不在 1 … %3 之内，已改为 0</source>
        <translation>%1: exit motion %2 is not among 1 … %3 and was changed to 0</translation>
    </message>
    <message>
        <source>%1：重复次数 %2 超出 0 … 255，已按 %3 写入</source>
        <translation>%1: repeat count %2 is outside 0 … 255 and was written as %3</translation>
    </message>
    <message>
        <source>%1：速度 %2 超出 0 … 65535，已按 %3 写入</source>
        <translation>%1: rate %2 is outside 0 … 65535 and was written as %3</translation>
    </message>
    <message>
        <source>%1 超出 128 页，未写入</source>
        <translation>%1 is beyond the 128 pages and was left out</translation>
    </message>
    <message>
        <source>%1 第 %2 至 %3 步没有空闲页，未写入</source>
        <translation>%1, steps %2 to %3: no free page left, not written</translation>
    </message>
</context>
<context>
    <name>AppDownloader</name>
    <message>
        <source>网络错误</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>Data parsing error</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>File operation error</translation>
    </message>
    <message>
        <source>文件校验错误</source>
        <translation>File check error</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>控制器固件有更新,请更新至新的版本</source>
        <translation>New controller firmware detected, please update to the new version</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>检测新版本失败：%1</source>
        <translation>Checking for a new version failed: %1</translation>
    </message>
    <message>
        <source>检测新版本超时，%1 分钟后重试。</source>
        <translation>Checking for a new version timed out; it is tried again in %1 minutes.</translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>刷新固件期间请不要关闭APP和控制器</source>
        <translation>Please do not close app and controller during firmware refresh</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>固件版本检测失败,网络错误</source>
        <translation>Firmware version detection failed, network error</translation>
    </message>
    <message>
        <source>固件检测完成,</source>
        <translation>Firmware test completed,</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>It is currently the latest version</translation>
    </message>
    <message>
        <source>固件错误</source>
        <translation>Firmware Errors</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>Please use Bluetooth to connect the robot</translation>
    </message>
    <message>
        <source>读取设备信息失败,请重新连接机器人</source>
        <translation>Failed to read device information. Please reconnect the robot</translation>
    </message>
    <message>
        <source>固件丢失</source>
        <translation>Firmware missing</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>Firmware upgrade failed</translation>
    </message>
    <message>
        <source>固件升级完成,需要重新手动连接蓝牙</source>
        <translation>Firmware upgrade completed, need to connect Bluetooth manually</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>人脸识别</source>
        <translation>face recognition</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>learning recognition</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>card recognition</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>Patrol lane and patrol line</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI visual module</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>：%1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>本程序没有附带“%1”的固件包。</source>
        <translation>No firmware package for &quot;%1&quot; comes with this program.</translation>
    </message>
    <message>
        <source>请选择一个串口</source>
        <translation>Please select a serial port</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Download complete</translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>The controller type is inconsistent with the file. Please switch the current controller type of the software</translation>
    </message>
</context>
<context>
    <name>device::buildDialog</name>
    <message>
        <source>提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Download succeeded!</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation>Firmware upgrade succeed!</translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation>The firmware format is wrong or corrupted.</translation>
    </message>
    <message>
        <source>本程序没有附带 %1 控制器的固件。</source>
        <translation>No firmware for the %1 controller comes with this program.</translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation>Latest version already, no need to upgrade.</translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation>Start downloading...</translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation>Start downloading firmware...</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Start update</translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation>Current firmware </translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation>New version:</translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation>or stop the user program</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>Please insert the device</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation>Controller type inconsistent, please switch the controller to:</translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation>Controller type error, please select the correct controller</translation>
    </message>
    <message>
        <source>KP 758 控制器,不支持程序下载和固件升级功能.</source>
        <translation>KP 758 controller, does not support program download and firmware upgrade function</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation>No controller detected. Make sure that the controller is connected to the computer via a USB cable and that the controller light is always white.</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑.</source>
        <translation>No controller detected. Please make sure the controller is connected to the computer via USB cable.</translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation>Controller type not detected, please upgrade the controller!</translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation>Please upgrade firmware</translation>
    </message>
    <message>
        <source>%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。</source>
        <translation>%1 (%2) is not a known controller disk. Write the file to this disk anyway? A file of the same name is replaced.</translation>
    </message>
    <message>
        <source>未知磁盘</source>
        <translation>Unknown disk</translation>
    </message>
    <message>
        <source>没有写入这个磁盘</source>
        <translation>Nothing went onto this disk</translation>
    </message>
    <message>
        <source>编译没有生成程序文件</source>
        <translation>The build produced no program file</translation>
    </message>
    <message>
        <source>无法写入程序文件：</source>
        <translation>Cannot write the program file: </translation>
    </message>
    <message>
        <source>无法启动 make：</source>
        <translation>Cannot start make: </translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>Plug in the USB cable; its disk appears.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>Plug in the USB cable; its port appears.</translation>
    </message>
</context>
<context>
    <name>ProgramName</name>
    <message>
        <source>程序名称只能由 1 到 %1 个字母或数字组成</source>
        <translation>The program name must be 1 to %1 letters or digits</translation>
    </message>
</context>
<context>
    <name>YModemSender</name>
    <message>
        <source>打开文件失败</source>
        <translation>File open failed</translation>
    </message>
    <message>
        <source>文件传输失败</source>
        <translation>File transfer failed</translation>
    </message>
    <message>
        <source>文件传输被用户取消</source>
        <translation>File transfer cancelled by the user</translation>
    </message>
    <message>
        <source>未知的异常出现</source>
        <translation>An unexpected exception occurred</translation>
    </message>
    <message>
        <source>设备无反馈</source>
        <translation>No response from the device</translation>
    </message>
    <message>
        <source>设备链接超时</source>
        <translation>Device link timed out</translation>
    </message>
    <message>
        <source>与设备的连接中断</source>
        <translation>The link to the device was lost</translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，然后再点“连接”。</source>
        <translation>No robot answered. Check that the controller is connected to the computer with its USB cable and switched on, then press Connect again.</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>Back to the blocks</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>ServeGroupWidget</name>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation>Servo
ID</translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation>3D robot
Angle</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>Actual robot
Angle</translation>
    </message>
    <message>
        <source>舵机故障</source>
        <translation>Servo fault</translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>机器人姿态</source>
        <translation>Robot pose</translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation>Turn on torque</translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation>Turn off torque</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation>Set minimum</translation>
    </message>
    <message>
        <source>归零</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>设置0</source>
        <translation>Set 0</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>Set maximum</translation>
    </message>
</context>
<context>
    <name>ServeEdit</name>
    <message>
        <source>舵机故障</source>
        <translation>Servo fault</translation>
    </message>
</context>
<context>
    <name>actions::HumanEditor</name>
    <message>
        <source>舵机命令</source>
        <translation>Servo commands</translation>
    </message>
    <message>
        <source>解决故障</source>
        <translation>Clear fault</translation>
    </message>
    <message>
        <source>左右交换</source>
        <translation>Swap L/R</translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation>Action step page parameters</translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation>Execution rate:</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>无法绘制图表：%1</source>
        <translation>The chart cannot be drawn: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Battery settings</translation>
    </message>
    <message>
        <source>使用锂电池</source>
        <translation>Use lithium batteries</translation>
    </message>
    <message>
        <source>使用干电池</source>
        <translation>Use dry batteries</translation>
    </message>
    <message>
        <source>调试模式设置</source>
        <translation>Debugging mode settings</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>控制器语言设置</source>
        <translation>Controller language settings</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>English</translation>
    </message>
    <message>
        <source>连接控制器失败,请重新连接</source>
        <translation>Controller connection failed, please reconnect</translation>
    </message>
    <message>
        <source>电池类型不能设置</source>
        <translation>Battery type cannot be set</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Setting failed</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Setting successfully</translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation>Stop all</translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation>Controller not connected</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Controller connection failed</translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation>Cannot detect controller type</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation>Inconsistent controller type, please switch the controller!</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>T</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation>Click to show other properties</translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation>Sensor selection</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation>Generate block pictures</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>Battery settings</translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation>Dance file</translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation>Download file</translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation>Image format conversion</translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation>Convert pictures to</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation>SVG conversion</translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation>Firmware packing</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation>Set servo ID over HID</translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation>Old ID:</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>New ID</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation>File version rollback (3-&gt;2)</translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation>Choose the folder for the pictures</translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation>The dance file does not exist</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Connecting to the controller failed</translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation>Dance file sent</translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation>Sending the dance file failed, reconnecting</translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation>Firmware fetched</translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation>Project file rolled back</translation>
    </message>
    <message>
        <source>项目文件版本回退失败,无法写入 %1</source>
        <translation>Rolling back the project file failed, cannot write %1</translation>
    </message>
</context>
<context>
    <name>ToolBatteryDialog</name>
    <message>
        <source>电池设置</source>
        <translation>Battery settings</translation>
    </message>
    <message>
        <source>可设置
电池类型</source>
        <translation>Battery type
can be set</translation>
    </message>
    <message>
        <source>不可设置
电池类型</source>
        <translation>Battery type
cannot be set</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>Connecting to the controller failed</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>Setting stored</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>Setting failed</translation>
    </message>
</context>
<context>
    <name>device::download::Delivery</name>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>Connect the controller with its USB cable: the download starts when its disk appears.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>Connect the controller with its USB cable: the download starts when its serial port appears.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器，并确认控制器灯处于白色常亮状态。</source>
        <translation>Connect the controller with its USB cable and check that its light is steady white.</translation>
    </message>
    <message>
        <source>没有 USB HID 连接</source>
        <translation>No USB HID link</translation>
    </message>
    <message>
        <source>USB HID 传输失败</source>
        <translation>The USB HID transfer failed</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>The serial port would not open</translation>
    </message>
    <message>
        <source>编译成功，等待控制器……</source>
        <translation>Compiled, now waiting…</translation>
    </message>
    <message>
        <source>控制器磁盘 %1 已满，还需要 %2。</source>
        <translation>The controller&apos;s disk %1 is full: %2 more is needed.</translation>
    </message>
</context>
<context>
    <name>device::download::SdkBuild</name>
    <message>
        <source>make 异常退出</source>
        <translation>make ended abnormally</translation>
    </message>
    <message>
        <source>make 没有生成 %1</source>
        <translation>make did not write %1</translation>
    </message>
</context>
<context>
    <name>device::download::ImageCompose</name>
    <message>
        <source>程序太大：程序映像超过 %1 字节，放不下动作数据</source>
        <translation>The program is too large: its image passes %1 bytes and leaves no room for the actions</translation>
    </message>
    <message>
        <source>动作数据大小不对：%1 字节</source>
        <translation>The action data has the wrong size: %1 bytes</translation>
    </message>
</context>
<context>
    <name>TRText</name>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="13"/>
        <source>Fabrik</source>
        <translation>Fabrik</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="14"/>
        <source>柯梵积木编程</source>
        <translation>Korvanite Tessera</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="15"/>
        <source>Korvanite Tundal</source>
        <translation>Korvanite Tundal</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="16"/>
        <source>Korvanite_Brikka</source>
        <translation>Korvanite_Brikka</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="19"/>
        <source>运动</source>
        <translation>Motion</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="20"/>
        <source>声光</source>
        <translation>Sound &amp; Light</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="21"/>
        <source>传感器</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="22"/>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="23"/>
        <source>逻辑</source>
        <translation>Logic</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="24"/>
        <source>循环</source>
        <translation>Loop</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="25"/>
        <source>自制积木</source>
        <translation>My Blocks</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="26"/>
        <source>运算</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="27"/>
        <source>数学</source>
        <translation>Math</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="28"/>
        <source>变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="29"/>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="30"/>
        <location filename="../../app/core/TRTextTable.cpp" line="294"/>
        <source>巡线</source>
        <translation>Patrol line</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="31"/>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="32"/>
        <source>串行</source>
        <translation>Serial</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="33"/>
        <source>事件</source>
        <translation>Event</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="34"/>
        <source>C代码</source>
        <translation>C Code</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="37"/>
        <source>定义</source>
        <translation>define</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="38"/>
        <source>否则</source>
        <translation>else</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="39"/>
        <location filename="../../app/core/TRTextTable.cpp" line="41"/>
        <location filename="../../app/core/TRTextTable.cpp" line="692"/>
        <source>电机</source>
        <translation>motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="40"/>
        <location filename="../../app/core/TRTextTable.cpp" line="226"/>
        <location filename="../../app/core/TRTextTable.cpp" line="229"/>
        <source>速度</source>
        <translation>speed</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="42"/>
        <source>时间</source>
        <translation>time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="43"/>
        <source>距离</source>
        <translation>distance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="44"/>
        <source>电机反转</source>
        <translation>reverse motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="45"/>
        <source>角度</source>
        <translation>angle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="46"/>
        <location filename="../../app/core/TRTextTable.cpp" line="178"/>
        <location filename="../../app/core/TRTextTable.cpp" line="400"/>
        <source>方向</source>
        <translation>direction</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="47"/>
        <source>转动</source>
        <translation>rotate</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="48"/>
        <source>运行</source>
        <translation>run</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="49"/>
        <location filename="../../app/core/TRTextTable.cpp" line="179"/>
        <source>度</source>
        <translation>degrees</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="50"/>
        <source>圈</source>
        <translation>turns</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="51"/>
        <source>编码器值</source>
        <translation>encoder value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="52"/>
        <source>停止电机</source>
        <translation>stop motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="53"/>
        <source>移动</source>
        <translation>move</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="54"/>
        <source>停止移动</source>
        <translation>stop moving</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="55"/>
        <location filename="../../app/core/TRTextTable.cpp" line="427"/>
        <location filename="../../app/core/TRTextTable.cpp" line="662"/>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="56"/>
        <location filename="../../app/core/TRTextTable.cpp" line="429"/>
        <location filename="../../app/core/TRTextTable.cpp" line="663"/>
        <source>后退</source>
        <translation>Backward</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="57"/>
        <location filename="../../app/core/TRTextTable.cpp" line="227"/>
        <location filename="../../app/core/TRTextTable.cpp" line="409"/>
        <location filename="../../app/core/TRTextTable.cpp" line="432"/>
        <location filename="../../app/core/TRTextTable.cpp" line="664"/>
        <source>左转</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="58"/>
        <location filename="../../app/core/TRTextTable.cpp" line="228"/>
        <location filename="../../app/core/TRTextTable.cpp" line="406"/>
        <location filename="../../app/core/TRTextTable.cpp" line="428"/>
        <location filename="../../app/core/TRTextTable.cpp" line="665"/>
        <source>右转</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="59"/>
        <source>播放动作页</source>
        <translation>play action page</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="60"/>
        <source>等待动作页结束</source>
        <translation>wait until the action page ends</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="61"/>
        <source>停止动作页</source>
        <translation>stop action page</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="62"/>
        <source>显示</source>
        <translation>display</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="63"/>
        <source>指示灯 端口</source>
        <translation>indicator light port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="64"/>
        <source>电磁铁 端口</source>
        <translation>electromagnet port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="65"/>
        <source>表情</source>
        <translation>expression</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="66"/>
        <source>左眼端口</source>
        <translation>left eye port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="67"/>
        <source>右眼端口</source>
        <translation>right eye port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="68"/>
        <source>关闭表情</source>
        <translation>clear expression</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="69"/>
        <source>显示符号</source>
        <translation>show symbol</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="70"/>
        <location filename="../../app/core/TRTextTable.cpp" line="691"/>
        <source>端口</source>
        <translation>port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="71"/>
        <source>自定义图案</source>
        <translation>custom pattern</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="72"/>
        <source>关闭符号</source>
        <translation>clear symbol</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="73"/>
        <source>播报数字</source>
        <translation>speak number</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="74"/>
        <source>录音</source>
        <translation>record sound</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="75"/>
        <source>播放录音</source>
        <translation>play recording</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="76"/>
        <location filename="../../app/core/TRTextTable.cpp" line="716"/>
        <source>舵机</source>
        <translation>servo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="77"/>
        <source>舵机连续旋转</source>
        <translation>servo rotates continuously</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="78"/>
        <source>速度值</source>
        <translation>speed value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="79"/>
        <source>角度值</source>
        <translation>angle value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="80"/>
        <source>恢复舵机力矩</source>
        <translation>restore servo torque</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="81"/>
        <source>读取舵机ID</source>
        <translation>read servo ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="82"/>
        <source>修改舵机ID</source>
        <translation>change servo ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="83"/>
        <source>播放声音</source>
        <translation>play sound</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="84"/>
        <source>数码管显示</source>
        <translation>digital tube shows</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="85"/>
        <source>数码管显示比分</source>
        <translation>digital tube shows score</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="86"/>
        <source>数码管清屏</source>
        <translation>clear digital tube</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="87"/>
        <source>屏幕显示</source>
        <translation>screen shows</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="88"/>
        <source>清屏</source>
        <translation>clear screen</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="89"/>
        <source>设置彩色LED</source>
        <translation>set color LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="90"/>
        <source>环境光端口</source>
        <translation>ambient light port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="91"/>
        <source>的值</source>
        <translation>value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="92"/>
        <source>单灰度</source>
        <translation>single grayscale</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="93"/>
        <source>探测值</source>
        <translation>detected value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="94"/>
        <source>温度传感器端口</source>
        <translation>temperature sensor port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="95"/>
        <source>的温度</source>
        <translation>temperature</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="96"/>
        <source>火焰传感器端口</source>
        <translation>flame sensor port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="97"/>
        <source>麦克风端口</source>
        <translation>microphone port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="98"/>
        <source>红外测距传感器端口</source>
        <translation>infrared ranging sensor port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="99"/>
        <source>红外测距传感器</source>
        <translation>infrared ranging sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="100"/>
        <source>探测距离</source>
        <translation>detect distance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="101"/>
        <source>触碰开关</source>
        <translation>touch switch</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="102"/>
        <source>被按下</source>
        <translation>pressed</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="103"/>
        <source>磁敏传感器端口</source>
        <translation>magnetic sensor port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="104"/>
        <source>磁敏</source>
        <translation>magnetic</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="105"/>
        <source>检测到磁场</source>
        <translation>magnetic field detected</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="106"/>
        <source>控制器按键</source>
        <translation>controller button</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="107"/>
        <source>定时器当前值</source>
        <translation>current timer value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="108"/>
        <source>时间复位</source>
        <translation>reset timer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="109"/>
        <source>音量检测 端口</source>
        <translation>volume detection port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="110"/>
        <source>电机编码器端口</source>
        <translation>motor encoder port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="111"/>
        <source>重置电机编码器端口</source>
        <translation>reset motor encoder port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="112"/>
        <source>五路集成灰度端口</source>
        <translation>5-channel integrated grayscale port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="113"/>
        <source>集成灰度 </source>
        <translation>integrated grayscale</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="114"/>
        <source>通道</source>
        <translation>channel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="115"/>
        <source>湿度传感器端口</source>
        <translation>humidity sensor port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="116"/>
        <source>超声传感器端口</source>
        <translation>ultrasonic sensor port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="117"/>
        <source>重复执行</source>
        <translation>repeat</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="118"/>
        <source>k_repeat_forever</source>
        <translation>repeat forever</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="119"/>
        <source>当满足条件时</source>
        <translation>while</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="120"/>
        <source>重复执行直到</source>
        <translation>repeat until</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="121"/>
        <source>次</source>
        <translation>times</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="122"/>
        <source>如果</source>
        <translation>if</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="123"/>
        <source>执行</source>
        <translation>do</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="124"/>
        <source>那么</source>
        <translation>then</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="125"/>
        <source>停止重复执行</source>
        <translation>break</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="126"/>
        <source>等待</source>
        <translation>wait</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="127"/>
        <source>秒</source>
        <translation>secs.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="128"/>
        <source>等待直到</source>
        <translation>wait until</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="129"/>
        <source>如果满足</source>
        <translation>if</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="130"/>
        <source>不等于</source>
        <translation>not equal</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="131"/>
        <source>与</source>
        <translation>and</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="132"/>
        <source>或</source>
        <translation>or</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="133"/>
        <source>不成立</source>
        <translation>not</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="134"/>
        <source>在</source>
        <translation>pick random from</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="135"/>
        <source>和</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="136"/>
        <source>之间取随机数</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="137"/>
        <source>除以</source>
        <translation>mod</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="138"/>
        <source>的余数</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="139"/>
        <source>四舍五入</source>
        <translation>round</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="140"/>
        <source>数字输入端口</source>
        <translation>digital input port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="141"/>
        <source>数字输出端口</source>
        <translation>digital output port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="142"/>
        <location filename="../../app/core/TRTextTable.cpp" line="238"/>
        <source>状态</source>
        <translation>status</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="143"/>
        <source>模拟输入端口</source>
        <translation>analog input port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="144"/>
        <source>读取EEPROM数据地址</source>
        <translation>read EEPROM data address</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="145"/>
        <source>写入EEPROM数据地址</source>
        <translation>write to EEPROM data address</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="146"/>
        <source>写入数据</source>
        <translation>write data</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="147"/>
        <source>注释</source>
        <translation>comment</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="148"/>
        <source>图像识别</source>
        <translation>image recognition</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="149"/>
        <source>识别</source>
        <translation>recognition</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="150"/>
        <source>为图像</source>
        <translation>is</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="151"/>
        <source>语音识别</source>
        <translation>voice recognition</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="152"/>
        <source>为语音</source>
        <translation>is</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="153"/>
        <source>初始化</source>
        <translation>initialize</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="154"/>
        <source>左电机</source>
        <translation>left motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="155"/>
        <source>右电机</source>
        <translation>right motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="156"/>
        <source>地面灰度</source>
        <translation>ground grayscale</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="157"/>
        <source>单灰度端口</source>
        <translation>single grayscale port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="158"/>
        <source>集成灰度端口</source>
        <translation>integrated grayscale port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="159"/>
        <source>黑白检测</source>
        <translation>black and white detection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="160"/>
        <source>巡线 速度</source>
        <translation>patrol line speed</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="161"/>
        <source>巡线路口</source>
        <translation>patrol line intersections</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="162"/>
        <source>巡线速度</source>
        <translation>patrol line speed</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="163"/>
        <source>冲过路口时间</source>
        <translation>rush through intersection time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="164"/>
        <source>左</source>
        <translation>left</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="165"/>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="166"/>
        <source>中间</source>
        <translation>middle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="167"/>
        <source>T字/十字路口</source>
        <translation>T/Cross intersection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="168"/>
        <source>巡线计时</source>
        <translation>patrol line</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="169"/>
        <source>按时巡线时间</source>
        <translation>for</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="170"/>
        <source>转弯</source>
        <translation>turn</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="171"/>
        <source>左电机速度</source>
        <translation>left motor speed</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="172"/>
        <source>右电机速度</source>
        <translation>right motor speed</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="173"/>
        <source>启动电机</source>
        <translation>start motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="174"/>
        <source>启动按钮</source>
        <translation>start button</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="175"/>
        <source>灰度类型</source>
        <translation>grayscale type</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="176"/>
        <source>全向轮</source>
        <translation>omni-wheel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="177"/>
        <source>全向轮移动</source>
        <translation>omni-wheel move</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="180"/>
        <source>全向轮转向</source>
        <translation>omni-wheel turn</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="181"/>
        <source>全向轮停止</source>
        <translation>omni-wheel stop</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="182"/>
        <source>麦克纳姆轮移动</source>
        <translation>Mecanum wheel move</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="183"/>
        <source>麦克纳姆轮转向</source>
        <translation>Mecanum wheel turn</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="184"/>
        <source>主程序</source>
        <translation>main</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="185"/>
        <source>设置变量</source>
        <translation>set</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="186"/>
        <source>为</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="187"/>
        <source>k_var</source>
        <translation>increase</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="188"/>
        <source>增加</source>
        <translation>by</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="189"/>
        <source>左眼</source>
        <translation>left eye</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="190"/>
        <source>右眼</source>
        <translation>right eye</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="191"/>
        <source>当程序执行</source>
        <translation>when program execute</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="192"/>
        <location filename="../../app/core/TRTextTable.cpp" line="675"/>
        <source>集成灰度</source>
        <translation>integrated grayscale</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="193"/>
        <source>检测到</source>
        <translation>detected</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="194"/>
        <source>单灰度检测到线</source>
        <translation>single grayscale detects line</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="195"/>
        <source>红外端口</source>
        <translation>infrared port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="196"/>
        <source>检测到障碍物</source>
        <translation>obstacles detected</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="197"/>
        <source>遥控器按键</source>
        <translation>remote control button</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="198"/>
        <source>颜色传感器</source>
        <translation>Color sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="199"/>
        <location filename="../../app/core/TRTextTable.cpp" line="248"/>
        <source>设置LED灯</source>
        <translation>set LED lights</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="200"/>
        <source>颜色</source>
        <translation>color</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="201"/>
        <location filename="../../app/core/TRTextTable.cpp" line="249"/>
        <source>关闭LED灯</source>
        <translation>turn off LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="202"/>
        <source>当触碰开关被按下 端口</source>
        <translation>when touch switch is pressed port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="203"/>
        <source>当红外检测到障碍物 端口</source>
        <translation>When the infrared detects the obstacle port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="204"/>
        <source>当超声检测到障碍物 端口</source>
        <translation>When ultrasound detects an obstacle port</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="205"/>
        <source>蜂鸣器播放</source>
        <translation>buzzer plays</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="206"/>
        <source>蜂鸣器播放音符</source>
        <translation>buzzer plays note</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="207"/>
        <source>音高</source>
        <translation>pitch</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="208"/>
        <source>音长</source>
        <translation>duration</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="209"/>
        <source>平板</source>
        <translation>pad</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="210"/>
        <source>当</source>
        <translation>when</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="211"/>
        <source>被点击</source>
        <translation>clicked</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="212"/>
        <source>当平板</source>
        <translation>when pad</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="213"/>
        <source>当平板摇晃</source>
        <translation>when pad shakes</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="214"/>
        <source>当音量</source>
        <translation>when volume</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="215"/>
        <source>调试</source>
        <translation>Debug</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="216"/>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="217"/>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="218"/>
        <source>设置外接电机</source>
        <translation>set external motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="219"/>
        <source>关闭外接电机</source>
        <translation>turn off external motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="220"/>
        <source>设置主控灯</source>
        <translation>set controller lights</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="221"/>
        <source>设置超声传感器灯光</source>
        <translation>set ultrasonic sensor light</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="222"/>
        <source>超声检测距离</source>
        <translation>ultrasonic detection distance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="223"/>
        <source>超声检测到障碍物</source>
        <translation>obstacles detected by ultrasonic</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="224"/>
        <source>移动时间</source>
        <translation>move time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="225"/>
        <source>移动距离</source>
        <translation>move distance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="230"/>
        <source>设置编码电机</source>
        <translation>set encoder motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="231"/>
        <source>设置直流电机</source>
        <translation>set DC motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="232"/>
        <source>智能舵机</source>
        <translation>smart servo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="233"/>
        <source>新ID</source>
        <translation>new ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="234"/>
        <source>设置舵机</source>
        <translation>set servo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="235"/>
        <source>快速设置舵机</source>
        <translation>set servo quickly</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="236"/>
        <source>步进电机</source>
        <translation>stepper motor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="237"/>
        <source>步</source>
        <translation>steps</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="239"/>
        <source>设置电磁铁</source>
        <translation>set electromagnet</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="240"/>
        <source>设置数字输出</source>
        <translation>set digital output</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="241"/>
        <source>设置情感屏</source>
        <translation>set emotion screen</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="242"/>
        <location filename="../../app/core/TRTextTable.cpp" line="245"/>
        <source>关闭情感屏</source>
        <translation>clear emotion screen</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="243"/>
        <source>符号</source>
        <translation>symbol</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="244"/>
        <source>自定义情感屏</source>
        <translation>custom emotion screen</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="246"/>
        <source>设置数码管</source>
        <translation>set digital tube</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="247"/>
        <source>清空数码管</source>
        <translation>clear digital tube</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="250"/>
        <source>设置集成LED</source>
        <translation>set integrated LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="251"/>
        <source>灯珠编号</source>
        <translation>lamp number</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="252"/>
        <source>设置LED灯带</source>
        <translation>set LED light strip</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="253"/>
        <source>设置蜂鸣器</source>
        <translation>set beep</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="254"/>
        <source>气体传感器</source>
        <translation>gas sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="255"/>
        <source>红外接收器</source>
        <translation>infrared receiver</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="256"/>
        <source>人体红外传感器</source>
        <translation>human infrared sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="257"/>
        <source>检测到人体</source>
        <translation>human detected</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="258"/>
        <source>电位器</source>
        <translation>potentiometer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="259"/>
        <source>蓝牙接收器</source>
        <translation>Bluetooth receiver </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="260"/>
        <source>蓝牙手柄</source>
        <translation>Bluetooth handle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="261"/>
        <source>按键</source>
        <translation>key</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="262"/>
        <source>遥杆传感器</source>
        <translation>remote rod sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="263"/>
        <source>轴</source>
        <translation>axis</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="264"/>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="265"/>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="266"/>
        <source>触摸开关</source>
        <translation>touch button</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="267"/>
        <source>touch switch</source>
        <translation>touch switch</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="268"/>
        <source>按键开关</source>
        <translation>button switch</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="269"/>
        <source>陀螺仪传感器</source>
        <translation>gyroscope sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="270"/>
        <source>限位开关</source>
        <translation>limit switch</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="271"/>
        <source>水温传感器</source>
        <translation>water temperature sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="272"/>
        <source>模拟输入</source>
        <translation>analog input</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="273"/>
        <source>线路灰度值</source>
        <translation>line gray value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="274"/>
        <source>背景灰度值</source>
        <translation>background gray value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="275"/>
        <source>激光测距</source>
        <translation>Laser ranging</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="276"/>
        <source>陀螺仪角度</source>
        <translation>Gyroscope angle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="277"/>
        <source>音量检测</source>
        <translation>Volume detection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="278"/>
        <source>AI巡线初始化</source>
        <translation>AI patrol initialization</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="279"/>
        <source>模式</source>
        <translation>mode</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="280"/>
        <source>阈值</source>
        <translation>threshold</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="281"/>
        <source>路宽</source>
        <translation>road width</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="282"/>
        <source>基准线</source>
        <translation>baseline</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="283"/>
        <source>巡路到斑马线</source>
        <translation>patrol lane to crosswalk</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="284"/>
        <source>斑马线</source>
        <translation>crosswalk</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="285"/>
        <source>通过斑马线时间</source>
        <translation>crosswalk crossing time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="286"/>
        <source>按时间巡路</source>
        <translation>patrol lane for a time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="287"/>
        <source>巡路转弯</source>
        <translation>lane turn</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="288"/>
        <source>偏移值</source>
        <translation>offset value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="289"/>
        <source>巡路</source>
        <translation>patrol lane</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="290"/>
        <source>巡线到路口</source>
        <translation>patrol line to intersection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="291"/>
        <source>通过路口时间</source>
        <translation>intersection crossing time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="292"/>
        <source>按时间巡线</source>
        <translation>patrol line for a time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="293"/>
        <source>巡线转弯</source>
        <translation>line turn</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="295"/>
        <source>AI视觉</source>
        <translation>AI vision</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="296"/>
        <source>人脸识别</source>
        <translation>face recognition</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="297"/>
        <source>学习识别</source>
        <translation>learning recognition</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="298"/>
        <source>卡片识别</source>
        <translation>card recognition</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="299"/>
        <source>补光灯</source>
        <translation>fill light</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="300"/>
        <source>正转</source>
        <translation>forward</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="301"/>
        <source>反转</source>
        <translation>reverse</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="302"/>
        <source>顺时针</source>
        <translation>CW</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="303"/>
        <source>逆时针</source>
        <translation>CCW</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="304"/>
        <source>第1行</source>
        <translation>line 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="305"/>
        <source>第2行</source>
        <translation>line 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="306"/>
        <source>第3行</source>
        <translation>line 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="307"/>
        <source>第4行</source>
        <translation>line 4</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="308"/>
        <source>第5行</source>
        <translation>line 5</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="309"/>
        <source>第6行</source>
        <translation>line 6</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="310"/>
        <source>第7行</source>
        <translation>line 7</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="311"/>
        <source>第8行</source>
        <translation>line 8</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="326"/>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="327"/>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="328"/>
        <source>吸合</source>
        <translation>attract</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="329"/>
        <source>断开</source>
        <translation>release</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="330"/>
        <source>确认键</source>
        <translation>Enter key</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="331"/>
        <source>左键</source>
        <translation>left key</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="332"/>
        <source>右键</source>
        <translation>right key</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="333"/>
        <source>全部</source>
        <translation>all</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="334"/>
        <source>大眼睛</source>
        <translation>Big eyes</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="335"/>
        <source>微笑</source>
        <translation>Smile</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="336"/>
        <location filename="../../app/core/TRTextTable.cpp" line="530"/>
        <source>难过</source>
        <translation>Sad</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="337"/>
        <source>调皮</source>
        <translation>Naughty</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="338"/>
        <location filename="../../app/core/TRTextTable.cpp" line="531"/>
        <source>惊讶</source>
        <translation>Surprised</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="339"/>
        <location filename="../../app/core/TRTextTable.cpp" line="526"/>
        <source>生气</source>
        <translation>Angry</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="340"/>
        <source>流泪</source>
        <translation>Tears</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="341"/>
        <source>贪财</source>
        <translation>Greedy</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="342"/>
        <source>心动</source>
        <translation>Heart-struck</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="343"/>
        <source>愤怒</source>
        <translation>Furious</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="344"/>
        <source>晕</source>
        <translation>Dizzy</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="345"/>
        <source>冷漠</source>
        <translation>Cold</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="346"/>
        <source>问候</source>
        <translation>Greeting</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="347"/>
        <location filename="../../app/core/TRTextTable.cpp" line="348"/>
        <source>动物</source>
        <translation>Animal</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="349"/>
        <location filename="../../app/core/TRTextTable.cpp" line="350"/>
        <source>钢琴</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="351"/>
        <location filename="../../app/core/TRTextTable.cpp" line="352"/>
        <source>交通工具</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="353"/>
        <source>情绪</source>
        <translation>Emotion</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="354"/>
        <location filename="../../app/core/TRTextTable.cpp" line="448"/>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="355"/>
        <source>你好</source>
        <translation>Hello</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="356"/>
        <source>欢迎</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="357"/>
        <source>谢谢</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="358"/>
        <source>请多关照</source>
        <translation>Please look after me</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="359"/>
        <source>再见</source>
        <translation>Goodbye</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="360"/>
        <source>鸭子</source>
        <translation>Duck</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="361"/>
        <source>小鸟</source>
        <translation>Bird</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="362"/>
        <source>奔马</source>
        <translation>Running horse</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="363"/>
        <source>绵羊</source>
        <translation>Sheep</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="364"/>
        <source>猫</source>
        <translation>Cat</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="365"/>
        <location filename="../../app/core/TRTextTable.cpp" line="415"/>
        <source>狗</source>
        <translation>Dog</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="366"/>
        <location filename="../../app/core/TRTextTable.cpp" line="414"/>
        <source>牛</source>
        <translation>Cattle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="367"/>
        <source>恐龙</source>
        <translation>Dinosaur</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="368"/>
        <source>公鸡</source>
        <translation>Rooster</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="369"/>
        <source>飞机</source>
        <translation>Airplane</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="370"/>
        <source>直升机</source>
        <translation>Helicopter</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="371"/>
        <source>汽车喇叭</source>
        <translation>Car horn</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="372"/>
        <source>汽车发动</source>
        <translation>Car engine</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="373"/>
        <source>炮声</source>
        <translation>Cannon fire</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="374"/>
        <source>坦克</source>
        <translation>Tank</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="375"/>
        <source>刹车</source>
        <translation>Brakes</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="376"/>
        <source>心跳</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="377"/>
        <source>笑声</source>
        <translation>Laugh</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="378"/>
        <source>哇</source>
        <translation>Wow</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="379"/>
        <source>口哨</source>
        <translation>Whistling</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="380"/>
        <location filename="../../app/core/TRTextTable.cpp" line="458"/>
        <source>按键音</source>
        <translation>Key tone</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="383"/>
        <source>绝对值</source>
        <translation>abs</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="384"/>
        <source>向下取整</source>
        <translation>floor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="385"/>
        <source>向上取整</source>
        <translation>ceiling</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="386"/>
        <source>平方根</source>
        <translation>sqrt</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="387"/>
        <source>sin</source>
        <translation>sin</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="388"/>
        <source>cos</source>
        <translation>cos</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="389"/>
        <source>tan</source>
        <translation>tan</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="390"/>
        <source>asin</source>
        <translation>asin</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="391"/>
        <source>acos</source>
        <translation>acos</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="392"/>
        <source>atan</source>
        <translation>atan</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="393"/>
        <source>ln</source>
        <translation>ln</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="394"/>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="395"/>
        <source>e ^</source>
        <translation>e ^</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="396"/>
        <source>10 ^</source>
        <translation>10 ^</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="399"/>
        <source>数字</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="401"/>
        <source>水果</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="402"/>
        <source>生肖</source>
        <translation>Zodiac</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="403"/>
        <location filename="../../app/core/TRTextTable.cpp" line="649"/>
        <source>向上</source>
        <translation>up</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="404"/>
        <location filename="../../app/core/TRTextTable.cpp" line="650"/>
        <source>向下</source>
        <translation>down</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="405"/>
        <source>兔</source>
        <translation>Rabbit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="407"/>
        <source>右掉头</source>
        <translation>U-turn right</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="408"/>
        <source>羊</source>
        <translation>Goat</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="410"/>
        <source>左掉头</source>
        <translation>U-turn left</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="411"/>
        <source>桃子</source>
        <translation>Peach</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="412"/>
        <source>梨</source>
        <translation>Pear</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="413"/>
        <source>樱桃</source>
        <translation>Cherry</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="416"/>
        <source>猪</source>
        <translation>Pig</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="417"/>
        <source>猴</source>
        <translation>Monkey</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="418"/>
        <source>虎</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="419"/>
        <source>鼠</source>
        <translation>Rat</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="420"/>
        <source>苹果</source>
        <translation>Apple</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="421"/>
        <source>蛇</source>
        <translation>Snake</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="422"/>
        <source>香蕉</source>
        <translation>Banana</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="423"/>
        <source>马</source>
        <translation>Horse</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="424"/>
        <source>鸡</source>
        <translation>Rooster</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="425"/>
        <source>龙</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="426"/>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="430"/>
        <source>启动</source>
        <translation>Start up</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="431"/>
        <source>唱歌</source>
        <translation>Sing a song</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="433"/>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="434"/>
        <source>关灯</source>
        <translation>Turn off the light</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="435"/>
        <source>开灯</source>
        <translation>Turn on the light</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="436"/>
        <source>跳舞</source>
        <translation>Dance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="437"/>
        <source>掉头</source>
        <translation>Turn around</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="438"/>
        <source>向左倾斜</source>
        <translation>Tilt left</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="439"/>
        <source>向右倾斜</source>
        <translation>Tilt right</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="440"/>
        <source>向前倾斜</source>
        <translation>Tilt up</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="441"/>
        <source>向后倾斜</source>
        <translation>Tilt down</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="442"/>
        <source>单灰度传感器</source>
        <translation>single grayscale sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="443"/>
        <source>集成灰度传感器</source>
        <translation>integrated grayscale sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="444"/>
        <source>黑线</source>
        <translation>black line</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="445"/>
        <source>白线</source>
        <translation>white line</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="446"/>
        <source>音乐</source>
        <translation>Music</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="447"/>
        <source>警报</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="449"/>
        <source>天空之城</source>
        <translation>Castle in the Sky</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="450"/>
        <source>土耳其进行曲</source>
        <translation>Turkish March</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="451"/>
        <source>爸爸去哪儿</source>
        <translation>Dad, Where Are We Going</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="452"/>
        <source>少先队队歌</source>
        <translation>Young Pioneers Song</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="453"/>
        <source>新年好</source>
        <translation>Happy New Year</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="454"/>
        <source>生日快乐</source>
        <translation>Happy Birthday</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="455"/>
        <source>警车</source>
        <translation>Police car</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="456"/>
        <source>救护车</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="457"/>
        <source>消防车</source>
        <translation>Fire engine</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="459"/>
        <source>开机音</source>
        <translation>Power-on tone</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="460"/>
        <source>闹钟</source>
        <translation>Alarm clock</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="461"/>
        <source>长按音</source>
        <translation>Long-press tone</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="462"/>
        <source>哆来咪</source>
        <translation>Do-re-mi</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="463"/>
        <source>剪刀</source>
        <translation>Scissors</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="464"/>
        <source>石头</source>
        <translation>Rock</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="465"/>
        <source>布</source>
        <translation>Paper</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="466"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="467"/>
        <location filename="../../app/core/TRTextTable.cpp" line="510"/>
        <source>点赞</source>
        <translation>Thumb up</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="468"/>
        <source>按键0</source>
        <translation>Key 0</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="469"/>
        <source>按键1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="470"/>
        <source>按键2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="471"/>
        <source>按键3</source>
        <translation>Key 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="472"/>
        <source>按键4</source>
        <translation>Key 4</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="473"/>
        <source>按键5</source>
        <translation>Key 5</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="474"/>
        <source>按键6</source>
        <translation>Key 6</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="475"/>
        <source>按键7</source>
        <translation>Key 7</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="476"/>
        <source>按键8</source>
        <translation>Key 8</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="477"/>
        <source>按键9</source>
        <translation>Key 9</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="478"/>
        <location filename="../../app/core/TRTextTable.cpp" line="481"/>
        <location filename="../../app/core/TRTextTable.cpp" line="493"/>
        <source>红色</source>
        <translation>red</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="479"/>
        <location filename="../../app/core/TRTextTable.cpp" line="484"/>
        <location filename="../../app/core/TRTextTable.cpp" line="496"/>
        <source>绿色</source>
        <translation>green</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="480"/>
        <location filename="../../app/core/TRTextTable.cpp" line="485"/>
        <location filename="../../app/core/TRTextTable.cpp" line="498"/>
        <source>蓝色</source>
        <translation>blue</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="482"/>
        <location filename="../../app/core/TRTextTable.cpp" line="495"/>
        <source>黄色</source>
        <translation>yellow</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="483"/>
        <location filename="../../app/core/TRTextTable.cpp" line="499"/>
        <source>紫色</source>
        <translation>purple</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="486"/>
        <location filename="../../app/core/TRTextTable.cpp" line="494"/>
        <source>橙色</source>
        <translation>orange</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="487"/>
        <source>USB摄像头</source>
        <translation>USB camera</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="488"/>
        <source>海康摄像头</source>
        <translation>Hikvision camera</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="489"/>
        <source>柯梵摄像头</source>
        <translation>Korvanite camera</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="490"/>
        <location filename="../../app/core/TRTextTable.cpp" line="670"/>
        <source>黑色</source>
        <translation>black</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="491"/>
        <source>灰色</source>
        <translation>gray</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="492"/>
        <location filename="../../app/core/TRTextTable.cpp" line="669"/>
        <source>白色</source>
        <translation>white</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="497"/>
        <source>青色</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="500"/>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="501"/>
        <location filename="../../app/core/TRTextTable.cpp" line="551"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="502"/>
        <source>数字1</source>
        <translation>One</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="503"/>
        <source>数字5</source>
        <translation>Five</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="504"/>
        <source>拳头</source>
        <translation>Fist</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="505"/>
        <source>OK手势</source>
        <translation>OK sign</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="506"/>
        <source>祈祷</source>
        <translation>Prayer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="507"/>
        <source>作揖</source>
        <translation>Fist salute</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="508"/>
        <source>敬礼</source>
        <translation>Salute</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="509"/>
        <source>单手比心</source>
        <translation>Finger heart</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="511"/>
        <source>倒赞</source>
        <translation>Thumb down</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="512"/>
        <source>我爱你</source>
        <translation>I love you</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="513"/>
        <source>掌心向上</source>
        <translation>Palm up</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="514"/>
        <source>双手比心1</source>
        <translation>Two-hand heart 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="515"/>
        <source>双手比心2</source>
        <translation>Two-hand heart 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="516"/>
        <source>双手比心3</source>
        <translation>Two-hand heart 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="517"/>
        <source>数字2</source>
        <translation>Two</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="518"/>
        <source>数字3</source>
        <translation>Three</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="519"/>
        <source>数字4</source>
        <translation>Four</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="520"/>
        <source>数字6</source>
        <translation>Six</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="521"/>
        <source>数字7</source>
        <translation>Seven</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="522"/>
        <source>数字8</source>
        <translation>Eight</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="523"/>
        <source>数字9</source>
        <translation>Nine</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="524"/>
        <source>摇滚</source>
        <translation>Rock on</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="525"/>
        <source>竖中指</source>
        <translation>Middle finger</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="527"/>
        <source>厌恶</source>
        <translation>Disgust</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="528"/>
        <source>害怕</source>
        <translation>Fear</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="529"/>
        <source>开心</source>
        <translation>Happy</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="532"/>
        <source>平静</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="533"/>
        <source>噘嘴</source>
        <translation>Pout</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="534"/>
        <source>鬼脸</source>
        <translation>Grimace</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="535"/>
        <source>第一个斑马线</source>
        <translation>first crosswalk</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="536"/>
        <source>第二个斑马线</source>
        <translation>second crosswalk</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="537"/>
        <source>巡线模式</source>
        <translation>follow a line</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="538"/>
        <source>巡路模式</source>
        <translation>follow a lane</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="539"/>
        <source>编号</source>
        <translation>Index</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="540"/>
        <source>置信度</source>
        <translation>confidence</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="541"/>
        <location filename="../../app/core/TRTextTable.cpp" line="651"/>
        <source>字符串长度不能大于</source>
        <translation>String length cannot be greater than</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="542"/>
        <source>数值</source>
        <translation>value</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="543"/>
        <source>字符串</source>
        <translation>string</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="546"/>
        <source>编码器值864为一圈</source>
        <translation>Encoder value 864 is one circle</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="547"/>
        <source>保存文件</source>
        <translation>Save the file</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="548"/>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="549"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="550"/>
        <source>文件已修改，是否保存</source>
        <translation>The file has been modified, save it?</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="552"/>
        <location filename="../../app/core/TRTextTable.cpp" line="599"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="553"/>
        <source>打开文件</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="554"/>
        <source>最近打开</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="555"/>
        <location filename="../../app/core/TRTextTable.cpp" line="714"/>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="556"/>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="557"/>
        <location filename="../../app/core/TRTextTable.cpp" line="697"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="558"/>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="559"/>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="560"/>
        <location filename="../../app/core/TRTextTable.cpp" line="648"/>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="561"/>
        <location filename="../../app/core/TRTextTable.cpp" line="641"/>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="562"/>
        <location filename="../../app/core/TRTextTable.cpp" line="639"/>
        <source>跳转</source>
        <translation>Jump</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="563"/>
        <location filename="../../app/core/TRTextTable.cpp" line="567"/>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="564"/>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="565"/>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="566"/>
        <source>例程</source>
        <translation>Example</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="568"/>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="569"/>
        <source>接口</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="570"/>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="571"/>
        <source>锂电池</source>
        <translation>Lithium battery</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="572"/>
        <source>干电池</source>
        <translation>Dry battery</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="573"/>
        <source>编程窗口</source>
        <translation>Programming window</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="574"/>
        <source>切换到brikka</source>
        <translation>Back to the blocks</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="575"/>
        <source>程序名称：</source>
        <translation>Program name:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="576"/>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="577"/>
        <source>全局变量</source>
        <translation>Global variables</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="578"/>
        <source>函数</source>
        <translation>Functions</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="579"/>
        <source>应用</source>
        <translation>Application</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="580"/>
        <source>读取文件失败 %1:
%2.</source>
        <translation>Failed to read file %1:
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="581"/>
        <source>文件保存失败 %1:
%2.</source>
        <translation>File save failed %1:
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="582"/>
        <source>C代码对照</source>
        <translation>C code</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="583"/>
        <source>切换到C代码编辑</source>
        <translation>Switch to the C code editor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="584"/>
        <source>Python代码对照</source>
        <translation>Python code</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="585"/>
        <source>切换到Python代码编辑</source>
        <translation>Switch to the Python code editor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="586"/>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="587"/>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="588"/>
        <source>还原</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="589"/>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="590"/>
        <source>返回主程序</source>
        <translation>Back to main program</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="591"/>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="592"/>
        <source>新建并行任务</source>
        <translation>New parallel task</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="593"/>
        <source>删除当前并行任务</source>
        <translation>Delete current parallel task</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="594"/>
        <source>检测软件更新</source>
        <translation>Check for software updates</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="595"/>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="598"/>
        <location filename="../../app/core/TRTextTable.cpp" line="631"/>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="600"/>
        <source>添加一个数字参数</source>
        <translation>Add a number input</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="601"/>
        <source>添加一个字符串参数</source>
        <translation>Add a string input</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="602"/>
        <source>添加一个布尔参数</source>
        <translation>Add a boolean input</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="603"/>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="604"/>
        <source>添加文本标签</source>
        <translation>Add a text label</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="605"/>
        <source>参数名不能为空</source>
        <translation>Parameter name cannot be empty</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="606"/>
        <source>不能包含空白字符</source>
        <translation>Cannot contain blank characters</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="607"/>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>Parameter names may only contain letters, digits and underscores</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="608"/>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>Function names may only contain letters, digits and underscores</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="609"/>
        <source>参数名首字母不能是数字</source>
        <translation>Parameter names cannot start with a digit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="610"/>
        <source>函数名首字母不能是数字</source>
        <translation>Function names cannot start with a digit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="611"/>
        <source>函数名不能为空</source>
        <translation>Function name cannot be empty</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="612"/>
        <source>文本不能为空</source>
        <translation>Text cannot be empty</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="615"/>
        <source>复制</source>
        <translation>copy</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="616"/>
        <source>粘贴</source>
        <translation>paste</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="617"/>
        <source>删除</source>
        <translation>delete</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="618"/>
        <location filename="../../app/core/TRTextTable.cpp" line="715"/>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="619"/>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="620"/>
        <source>复制粘贴</source>
        <translation>copy and paste</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="621"/>
        <source>添加注释</source>
        <translation>add comment</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="622"/>
        <source>连接控制器...</source>
        <translation>Connect controller...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="623"/>
        <source>控制器连接失败！</source>
        <translation>Controller connection failed!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="624"/>
        <source>正在编译......</source>
        <translation>Compiling...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="625"/>
        <source>编译成功！</source>
        <translation>Compile successfully!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="626"/>
        <source>编译失败！</source>
        <translation>Compile failed!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="627"/>
        <source>下载成功！</source>
        <translation>Download successfully!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="628"/>
        <source>点击控制器按键，运行程序</source>
        <translation>Press the controller button to run the program</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="629"/>
        <source>下载失败！</source>
        <translation>Download failed!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="630"/>
        <source>无法生成动作数据：没有可用的动作编辑器，程序未下载。</source>
        <translation>The action data cannot be made: no action editor is available. Nothing was downloaded.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="632"/>
        <source>请检查设备！</source>
        <translation>Please check the device!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="633"/>
        <location filename="../../app/core/TRTextTable.cpp" line="733"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="634"/>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="637"/>
        <source>(标准版)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="638"/>
        <source>(专业版)</source>
        <translation>(Professional)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="640"/>
        <source>行号:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="642"/>
        <source>查找内容：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="643"/>
        <source>替换为：</source>
        <translation>Replaced by:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="644"/>
        <source>全字匹配</source>
        <translation>Match whole word only</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="645"/>
        <source>区分大小写</source>
        <translation>Case sensitive</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="646"/>
        <source>查找下一个</source>
        <translation>Find next</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="647"/>
        <source>全部替换</source>
        <translation>replace all</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="652"/>
        <source>字母/数字/英文符号</source>
        <translation>Letters / numbers / English symbols</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="653"/>
        <source>小于6位的正整数</source>
        <translation>A positive integer less than 6 digits.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="654"/>
        <source>无效数据</source>
        <translation>Invalid data</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="655"/>
        <source>无效数值</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="656"/>
        <source>6位正整数</source>
        <translation>6 digits positive integer</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="657"/>
        <source>6位整数</source>
        <translation>6 digit integers</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="658"/>
        <source>支持两位小数</source>
        <translation>Supports two decimal places</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="659"/>
        <source>ID不能相同</source>
        <translation>ID cannot be the same</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="660"/>
        <source>大心</source>
        <translation>Big heart</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="661"/>
        <source>小心</source>
        <translation>Tiny heart</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="668"/>
        <source>双电机</source>
        <translation>dual motors</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="671"/>
        <source>左侧</source>
        <translation>left side</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="672"/>
        <source>右侧</source>
        <translation>right side</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="673"/>
        <source>红外</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="674"/>
        <source>灰度</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="676"/>
        <source>触碰</source>
        <translation>Touch</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="677"/>
        <source>环境光</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="678"/>
        <source>环境光2</source>
        <translation>light</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="679"/>
        <source>声音传感器</source>
        <translation>Sound </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="680"/>
        <source>声音传感器2</source>
        <translation>Sensor </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="681"/>
        <source>火焰传感器</source>
        <translation>Flame</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="682"/>
        <source>火焰传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="683"/>
        <source>磁敏传感器</source>
        <translation>Magnetic</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="684"/>
        <source>磁敏传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="685"/>
        <source>温度传感器</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="686"/>
        <source>温度传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="687"/>
        <source>温湿度传感器</source>
        <translation>Temperature and</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="688"/>
        <source>温湿度传感器2</source>
        <translation>Humidity Sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="689"/>
        <source>超声传感器</source>
        <translation>Ultrasonic</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="690"/>
        <source>超声传感器2</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="693"/>
        <source>发现新版本</source>
        <translation>New version detected</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="694"/>
        <source>此版本不再提示</source>
        <translation>Don&apos;t prompt this version any more</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="695"/>
        <source>暂不更新</source>
        <translation>Not now</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="696"/>
        <source>下载更新</source>
        <translation>Download</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="698"/>
        <source>新版本检测</source>
        <translation>New Version Detection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="699"/>
        <source>正在检测新版本...</source>
        <translation>Detecting new version...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="700"/>
        <source>数据格式错误</source>
        <translation>data in wrong format</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="701"/>
        <source>版本号检测错误</source>
        <translation>Version number detection error</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="702"/>
        <source>已经是最新版本，不需要更新</source>
        <translation>Latest version already, no update needed.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="703"/>
        <source>下载安装包失败</source>
        <translation>Failed to download installation package</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="704"/>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation>Get close to robot, bluetooth will connect automatically</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="705"/>
        <source>手动连接</source>
        <translation>Manual connection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="706"/>
        <source>连接蓝牙</source>
        <translation>Bluetooth connection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="707"/>
        <source>自动连接</source>
        <translation>Automatic connection</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="708"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="709"/>
        <source>模块正在运行,停止后再编辑</source>
        <translation>The module is running, stop and edit</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="710"/>
        <source>我的项目</source>
        <translation>My project</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="711"/>
        <source>超出量程</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="712"/>
        <source>新建动作</source>
        <translation>New action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="713"/>
        <source>动作列表</source>
        <translation>Action list</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="717"/>
        <source>已存在</source>
        <translation>already exists</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="718"/>
        <source>删除舵机</source>
        <translation>Delete servo</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="719"/>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="720"/>
        <source>该文件为高版本,请升级软件</source>
        <translation>This file is a higher version, please upgrade the software</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="721"/>
        <source>动作文件损坏,无法加载</source>
        <translation>The action file is corrupt and cannot be loaded</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="722"/>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="723"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="724"/>
        <source>该模块不支持下载模式</source>
        <translation>This block does not support download mode</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="725"/>
        <source>舵机使能设置</source>
        <translation>Servo enable setting</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="726"/>
        <source>头部</source>
        <translation>Head</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="727"/>
        <source>机器人右臂</source>
        <translation>Robot right arm</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="728"/>
        <source>机器人左臂</source>
        <translation>Robot left arm</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="729"/>
        <source>机器人右腿</source>
        <translation>Robot right leg</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="730"/>
        <source>机器人左腿</source>
        <translation>Robot left leg</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="731"/>
        <source>步骤</source>
        <translation>Step</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="732"/>
        <source>动作页</source>
        <translation>Action pages</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="734"/>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="735"/>
        <source>退出页</source>
        <translation>Exit page</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="736"/>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="737"/>
        <source>删除-u</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="738"/>
        <source>动作步骤</source>
        <translation>Action steps</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="739"/>
        <source>执行时间</source>
        <translation>Execution time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="740"/>
        <source>等待时间</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="741"/>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="742"/>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
</context>
</TS>
