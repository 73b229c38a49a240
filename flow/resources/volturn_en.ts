<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Nerivo</name>
    <message>
        <source>子程序一</source>
        <translation>subprogram1</translation>
    </message>
    <message>
        <source>子程序二</source>
        <translation>subprogram2</translation>
    </message>
    <message>
        <source>子程序三</source>
        <translation>subprogram3</translation>
    </message>
    <message>
        <source>子程序四</source>
        <translation>subprogram4</translation>
    </message>
    <message>
        <source>子程序五</source>
        <translation>subprogram5</translation>
    </message>
    <message>
        <source>子程序六</source>
        <translation>subprogram6</translation>
    </message>
    <message>
        <source>子程序七</source>
        <translation>subprogram7</translation>
    </message>
    <message>
        <source>子程序八</source>
        <translation>subprogram8</translation>
    </message>
    <message>
        <source>子程序九</source>
        <translation>subprogram9</translation>
    </message>
    <message>
        <source>子程序十</source>
        <translation>subprogram10</translation>
    </message>
    <message>
        <source>子程序十一</source>
        <translation>subprogram11</translation>
    </message>
    <message>
        <source>子程序十二</source>
        <translation>subprogram12</translation>
    </message>
    <message>
        <source>子程序十三</source>
        <translation>subprogram13</translation>
    </message>
    <message>
        <source>子程序十四</source>
        <translation>subprogram14</translation>
    </message>
    <message>
        <source>子程序十五</source>
        <translation>subprogram15</translation>
    </message>
    <message>
        <source>子程序十六</source>
        <translation>subprogram16</translation>
    </message>
    <message>
        <source>子程序十七</source>
        <translation>subprogram17</translation>
    </message>
    <message>
        <source>子程序十八</source>
        <translation>subprogram18</translation>
    </message>
    <message>
        <source>子程序十九</source>
        <translation>subprogram19</translation>
    </message>
    <message>
        <source>子程序二十</source>
        <translation>subprogram20</translation>
    </message>
    <message>
        <source>子程序二十一</source>
        <translation>subprogram21</translation>
    </message>
    <message>
        <source>子程序二十二</source>
        <translation>subprogram22</translation>
    </message>
    <message>
        <source>子程序二十三</source>
        <translation>subprogram23</translation>
    </message>
    <message>
        <source>子程序二十四</source>
        <translation>subprogram24</translation>
    </message>
    <message>
        <source>子程序二十五</source>
        <translation>subprogram25</translation>
    </message>
    <message>
        <source>子程序二十六</source>
        <translation>subprogram26</translation>
    </message>
    <message>
        <source>子程序二十七</source>
        <translation>subprogram27</translation>
    </message>
    <message>
        <source>子程序二十八</source>
        <translation>subprogram28</translation>
    </message>
    <message>
        <source>子程序二十九</source>
        <translation>subprogram29</translation>
    </message>
    <message>
        <source>子程序三十</source>
        <translation>subprogram30</translation>
    </message>
    <message>
        <source>整型变量</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>浮点变量</source>
        <translation>Float</translation>
    </message>
    <message>
        <source>模拟变量</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>数字输入变量</source>
        <translation>Digital Input</translation>
    </message>
    <message>
        <source>EEPROM变量</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>图像变量</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>语音变量</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>遥控变量</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>舵机角度变量</source>
        <translation>Servo angle</translation>
    </message>
    <message>
        <source>按钮变量</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>亮度变量</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>温度变量</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>磁敏变量</source>
        <translation>Magnetic Sensitivity</translation>
    </message>
    <message>
        <source>开关变量</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>灰度变量</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>火焰变量</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>麦克风变量</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>时间变量</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>红外测距变量</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>5灰度变量</source>
        <translation>5Gray</translation>
    </message>
    <message>
        <source>电位器变量</source>
        <translation>Potentiometer</translation>
    </message>
    <message>
        <source>超声变量</source>
        <translation>Ultrasonic</translation>
    </message>
    <message>
        <source>湿度变量</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>逻辑变量</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>随机数变量</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>参数变量</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>颜色变量</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>七</source>
        <translation>7</translation>
    </message>
    <message>
        <source>八</source>
        <translation>8</translation>
    </message>
    <message>
        <source>九</source>
        <translation>9</translation>
    </message>
    <message>
        <source>十</source>
        <translation>10</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>advance</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back off</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>Left turn</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>Right turn</translation>
    </message>
    <message>
        <source>唱首歌</source>
        <translation>Sing a song</translation>
    </message>
    <message>
        <source>跳支舞</source>
        <translation>Dance dance</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>start</translation>
    </message>
    <message>
        <source>启动</source>
        <translation>start-up</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>转圈</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>请开灯</source>
        <translation>turn on the light</translation>
    </message>
    <message>
        <source>请关灯</source>
        <translation>turn off the light </translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>地面灰度</source>
        <translation>Ground grayscale</translation>
    </message>
    <message>
        <source>火焰</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>红外测距</source>
        <translation>Infrared ranging</translation>
    </message>
    <message>
        <source>电位器</source>
        <translation>Potentiometer</translation>
    </message>
    <message>
        <source>触动开关</source>
        <translation>Tact switch</translation>
    </message>
    <message>
        <source>磁敏</source>
        <translation>Magnetic sensing</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>超声</source>
        <translation>Ultrasonic</translation>
    </message>
    <message>
        <source>控制器按钮</source>
        <translation>Controller button</translation>
    </message>
    <message>
        <source>数字输入</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation>Analog input</translation>
    </message>
    <message>
        <source>计时器</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>柯梵流程图编程</source>
        <translation>Korvanite Nerivo</translation>
    </message>
</context>
<context>
    <name>flow::varDialog</name>
    <message>
        <source>变量数据库</source>
        <translation>Variable database</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>第一步：选择变量类型        第二步：选择变量名称</source>
        <translation>Step 1: Select variable type Step 2: Select variable name</translation>
    </message>
    <message>
        <source>一</source>
        <translation> one</translation>
    </message>
    <message>
        <source>二</source>
        <translation> two</translation>
    </message>
    <message>
        <source>三</source>
        <translation> three</translation>
    </message>
    <message>
        <source>四</source>
        <translation> four</translation>
    </message>
    <message>
        <source>五</source>
        <translation> five</translation>
    </message>
    <message>
        <source>六</source>
        <translation> six</translation>
    </message>
    <message>
        <source>七</source>
        <translation> seven</translation>
    </message>
    <message>
        <source>八</source>
        <translation> eight</translation>
    </message>
    <message>
        <source>九</source>
        <translation> nine</translation>
    </message>
    <message>
        <source>十</source>
        <translation> ten</translation>
    </message>
</context>
<context>
    <name>TQBlockWidget</name>
    <message>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>运算</source>
        <translation>Arithmetic</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Line patrol</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>反转电机</source>
        <translation>Reverse motor</translation>
    </message>
    <message>
        <source>电机停止</source>
        <translation>Motor stops</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicator light</translation>
    </message>
    <message>
        <source>电磁铁</source>
        <translation>Electromagnet</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>舵机</source>
        <translation>Servo</translation>
    </message>
    <message>
        <source>数码管</source>
        <translation>Digital tube</translation>
    </message>
    <message>
        <source>彩色LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>点阵屏表情</source>
        <translation>Matrix expression</translation>
    </message>
    <message>
        <source>点阵屏符号</source>
        <translation>Matrix symbol</translation>
    </message>
    <message>
        <source>点阵屏图案</source>
        <translation>Matrix picture</translation>
    </message>
    <message>
        <source>关闭点阵屏</source>
        <translation>Close matrix screen</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>Play action</translation>
    </message>
    <message>
        <source>结束动作</source>
        <translation>Finish action</translation>
    </message>
    <message>
        <source>停止动作</source>
        <translation>Stop action</translation>
    </message>
    <message>
        <source>读数</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>地面灰度</source>
        <translation>Ground grayscale</translation>
    </message>
    <message>
        <source>火焰</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>红外测距</source>
        <translation>Infrared ranging</translation>
    </message>
    <message>
        <source>触动开关</source>
        <translation>Tact switch</translation>
    </message>
    <message>
        <source>磁敏</source>
        <translation>Magnetic sensing</translation>
    </message>
    <message>
        <source>控制器按钮</source>
        <translation>Controller button</translation>
    </message>
    <message>
        <source>计时器</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>时钟复位</source>
        <translation>Clock reset</translation>
    </message>
    <message>
        <source>5灰度</source>
        <translation>5-channel gray</translation>
    </message>
    <message>
        <source>电位器</source>
        <translation>Potentiometer</translation>
    </message>
    <message>
        <source>超声</source>
        <translation>Ultrasonic</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>录音机</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>条件判断</source>
        <translation>If</translation>
    </message>
    <message>
        <source>多次循环</source>
        <translation>Counted loop</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>Conditional loop</translation>
    </message>
    <message>
        <source>无限循环</source>
        <translation>Infinite loop</translation>
    </message>
    <message>
        <source>循环中断</source>
        <translation>Break loop</translation>
    </message>
    <message>
        <source>等待</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>新建子程序</source>
        <translation>New sub-program</translation>
    </message>
    <message>
        <source>新建任务</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>子程序返回</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>结束模块</source>
        <translation>End</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>Math</translation>
    </message>
    <message>
        <source>随机数</source>
        <translation>Random number</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>逻辑</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>数字输入</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>模拟输入</source>
        <translation>Analog input</translation>
    </message>
    <message>
        <source>数字输出</source>
        <translation>Digital output</translation>
    </message>
    <message>
        <source>读EEPROM</source>
        <translation>Read EEPROM</translation>
    </message>
    <message>
        <source>写EEPROM</source>
        <translation>Write EEPROM</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>换列</source>
        <translation>New column</translation>
    </message>
    <message>
        <source>图像识别</source>
        <translation>Image recognition</translation>
    </message>
    <message>
        <source>语音识别</source>
        <translation>Voice recognition</translation>
    </message>
    <message>
        <source>舵机角度</source>
        <translation>Servo angle</translation>
    </message>
    <message>
        <source>修改舵机ID</source>
        <translation>Set servo ID</translation>
    </message>
    <message>
        <source>遥控器</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>编码器</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>读取舵机ID</source>
        <translation>Read servo ID</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>初始化</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>黑白检测</source>
        <translation>Black and white detection</translation>
    </message>
    <message>
        <source>巡线路口</source>
        <translation>Line to junction</translation>
    </message>
    <message>
        <source>巡线计时</source>
        <translation>Line for a time</translation>
    </message>
    <message>
        <source>转弯</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>启动电机</source>
        <translation>Start motors</translation>
    </message>
    <message>
        <source>按钮启动</source>
        <translation>Start by button</translation>
    </message>
    <message>
        <source>麦轮全向移动</source>
        <translation>Mecanum move</translation>
    </message>
    <message>
        <source>麦轮转动</source>
        <translation>Mecanum turn</translation>
    </message>
    <message>
        <source>AI巡路到人行道</source>
        <translation>AI road to crosswalk</translation>
    </message>
    <message>
        <source>AI巡路计时</source>
        <translation>AI road for a time</translation>
    </message>
    <message>
        <source>AI巡路转弯</source>
        <translation>AI road turn</translation>
    </message>
    <message>
        <source>AI巡路</source>
        <translation>AI road</translation>
    </message>
    <message>
        <source>AI巡线到路口</source>
        <translation>AI line to junction</translation>
    </message>
    <message>
        <source>AI巡线计时</source>
        <translation>AI line for a time</translation>
    </message>
    <message>
        <source>AI巡线转弯</source>
        <translation>AI line turn</translation>
    </message>
    <message>
        <source>AI巡线</source>
        <translation>AI line</translation>
    </message>
    <message>
        <source>AI视觉 人脸识别</source>
        <translation>AI face</translation>
    </message>
    <message>
        <source>AI视觉 学习识别</source>
        <translation>AI learning</translation>
    </message>
    <message>
        <source>AI视觉 卡片识别</source>
        <translation>AI card</translation>
    </message>
    <message>
        <source>AI视觉 灯光</source>
        <translation>AI light</translation>
    </message>
</context>
<context>
    <name>mainModule</name>
    <message>
        <source>主程序</source>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>flow::collisionItem</name>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>flow::TQProgramView</name>
    <message>
        <source>复制</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>黏贴</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>复制并黏贴</source>
        <translation>Copy and paste</translation>
    </message>
    <message>
        <source>取消复制</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>子程序数量到达上限</source>
        <translation>No more sub-programs: the limit is reached</translation>
    </message>
    <message>
        <source>新建子程序</source>
        <translation>New sub-program</translation>
    </message>
    <message>
        <source>主程序不能删除</source>
        <translation>Main program cannot be deleted</translation>
    </message>
    <message>
        <source>该程序正在使用，不能删除</source>
        <translation>This program is in use and cannot be deleted</translation>
    </message>
</context>
<context>
    <name>flow::newSubProgram</name>
    <message>
        <source>子程序名称:</source>
        <translation>Sub-program name:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>子程序名称过长</source>
        <translation>The sub-program name is too long</translation>
    </message>
    <message>
        <source>子程序名已存在</source>
        <translation>A sub-program of that name already exists</translation>
    </message>
    <message>
        <source>子程序名称：</source>
        <translation>Sub-program name:</translation>
    </message>
</context>
<context>
    <name>flow::TQToolBar</name>
    <message>
        <source>函数</source>
        <translation>Sub-programs</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>More</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>C代码对照</source>
        <translation>Show the C code</translation>
    </message>
    <message>
        <source>返回主程序</source>
        <translation>Main program</translation>
    </message>
    <message>
        <source>新建子程序</source>
        <translation>New sub-program</translation>
    </message>
    <message>
        <source>删除当前子程序</source>
        <translation>Delete this sub-program</translation>
    </message>
    <message>
        <source>更多子程序</source>
        <translation>More sub-programs</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>重置缩放</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>动作编辑器</source>
        <translation>Action editor</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation>Program name:</translation>
    </message>
    <message>
        <source>跳转到 Korvanite Tessera</source>
        <translation>Go to Korvanite Tessera</translation>
    </message>
    <message>
        <source>切换到C代码编辑</source>
        <translation>Edit as C code</translation>
    </message>
    <message>
        <source>最近文档</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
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
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>例程</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>flow::ExampleOpener</name>
    <message>
        <source>打开文件</source>
        <translation>open file</translation>
    </message>
</context>
<context>
    <name>flow::buildDialog</name>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>正在连接设备......</source>
        <translation>Connecting to device......</translation>
    </message>
    <message>
        <source>正在编译......</source>
        <translation>Building......</translation>
    </message>
    <message>
        <source>编译失败！</source>
        <translation>Compile Failed!</translation>
    </message>
    <message>
        <source>连接控制器....</source>
        <translation>Connecting......</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Download Success!</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Download Failed!</translation>
    </message>
    <message>
        <source>编译成功！</source>
        <translation>Compile Success!</translation>
    </message>
    <message>
        <source>最多 %1 个任务</source>
        <translation>At most %1 tasks</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>未知磁盘</source>
        <translation>Unknown disk</translation>
    </message>
    <message>
        <source>%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。</source>
        <translation>%1 (%2) is not a known controller disk. Write the file to this disk anyway? A file of the same name is replaced.</translation>
    </message>
    <message>
        <source>没有写入这个磁盘</source>
        <translation>Nothing was written to this disk</translation>
    </message>
    <message>
        <source>固件与控制器型号不符，没有写入控制器。</source>
        <translation>The firmware is not for this controller model; nothing was written.</translation>
    </message>
    <message>
        <source>本程序没有附带 %1 控制器的固件。</source>
        <translation>No firmware for the %1 controller comes with this program.</translation>
    </message>
</context>
<context>
    <name>device::download::Delivery</name>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>Connect the controller with its USB cable: the download starts when its disk appears.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器，并确认控制器灯处于白色常亮状态。</source>
        <translation>Connect the controller with its USB cable and check that its light is steady white.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>Connect the controller with its USB cable: the download starts when its serial port appears.</translation>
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
        <source>控制器磁盘 %1 已满，还需要 %2。</source>
        <translation>The controller&apos;s disk %1 is full: %2 more is needed.</translation>
    </message>
    <message>
        <source>编译成功，等待控制器……</source>
        <translation>Compiled, now waiting…</translation>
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
    <name>flow::DownloadRunner</name>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>一个程序最多有 %1 个任务，这个程序有 %2 个。</source>
        <translation>A program may have at most %1 tasks; this one has %2.</translation>
    </message>
</context>
<context>
    <name>flow::MainWindow</name>
    <message>
        <source>动作数据大小不对：%1</source>
        <translation>The action data has the wrong size: %1</translation>
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation>cannot create the folder</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>无法打开 %1：
只能打开项目文件（.kqf）、C 程序（.kqc）和 Python 程序（.kqpy）。</source>
        <translation>%1 cannot be opened:
only projects (.kqf), C programs (.kqc) and Python programs (.kqpy) open here.</translation>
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
    <name>flow::UpgradeDialog</name>
    <message>
        <source>正在检测新版本...</source>
        <translation>Checking for new version ...</translation>
    </message>
    <message>
        <source>版本号检测错误</source>
        <translation>Version number detection error</translation>
    </message>
    <message>
        <source>已经是最新版本，不需要更新</source>
        <translation>It&apos;s the latest version, no update is needed.</translation>
    </message>
    <message>
        <source>下载安装包失败</source>
        <translation>Failed to download installation package</translation>
    </message>
    <message>
        <source>发现新版本</source>
        <translation>Discovery of new versions</translation>
    </message>
    <message>
        <source>新版本检测</source>
        <translation>Check New Version</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>控制器固件有更新,请更新至新的版本</source>
        <translation>Controller firmware has been updated, please update to the new version</translation>
    </message>
    <message>
        <source>此版本不再提示</source>
        <translation>This version is no longer prompted</translation>
    </message>
    <message>
        <source>暂不更新</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>发现新资源</source>
        <translation>New resources found</translation>
    </message>
    <message>
        <source>热更新检测失败！</source>
        <translation>Checking for new resources failed!</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>version: %1</translation>
    </message>
</context>
<context>
    <name>flow::UpdateMenu</name>
    <message>
        <source>关于</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI vision module </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>upgrade</translation>
    </message>
    <message>
        <source>检测软件更新</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>Controller firmware has a new version, please update</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>flow::aboutDialog</name>
    <message>
        <source>关于</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>更多信息请访问</source>
        <translation>More information:</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>资源损坏</source>
        <translation>resources damaged</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>version: %1</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgrade</name>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑.</source>
        <translation>No controller detected. Make sure the controller is connected to the computer by the USB cable.</translation>
    </message>
    <message>
        <source>固件与控制器型号不符，没有写入控制器。</source>
        <translation>The firmware does not match the controller model; nothing was written to the controller.</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Download Success!</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>Download Failed!</translation>
    </message>
</context>
<context>
    <name>flow::ProjectFiles</name>
    <message>
        <source>保存</source>
        <translation>save</translation>
    </message>
    <message>
        <source>文件已修改，是否保存</source>
        <translation>The file has been modified, whether it is saved or not</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>文件不存在，是否在列表中删除？</source>
        <translation>The file does not exist. Is it deleted from the list?</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>文件打开失败</source>
        <translation>Open Failed</translation>
    </message>
    <message>
        <source>磁盘 %1 已满：保存还需要 %2 的空间。原来的文件保持不变。</source>
        <translation>The disk %1 is full: saving needs %2 more. The file on the disk is unchanged.</translation>
    </message>
    <message>
        <source>无法读取此文件中的舵机动作，动作编辑器中为空白动作。
保存时文件中的动作数据保持原样；一旦编辑动作，保存时将用新的动作替换它们。</source>
        <translation>The servo actions in this file could not be read; the action editor shows blank actions.
Saving keeps the file&apos;s action data as it is; once you edit the actions, saving replaces it with the new actions.</translation>
    </message>
    <message>
        <source>文件校验错误</source>
        <translation>File Check Error</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>文件保存失败：%1
%2</source>
        <translation>Save failed: %1
%2</translation>
    </message>
    <message>
        <source>恢复未保存的更改</source>
        <translation>Recover unsaved changes</translation>
    </message>
    <message>
        <source>程序上次没有正常关闭。
%1 的恢复副本（%2）中有未保存的更改。
恢复这些更改，还是放弃它们？</source>
        <translation>The program was not closed properly last time.
The recovery copy of %1 (%2) holds changes that were not saved.
Restore them, or discard them?</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
</context>
<context>
    <name>flow::ProjectFile</name>
    <message>
        <source>这是一个文件夹，不是文件。</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限。</source>
        <translation>You have no permission to read this file.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>文件太大（超过 %1），不是本程序保存的流程图。</source>
        <translation>The file is too large (more than %1) to be a chart this program saved.</translation>
    </message>
    <message>
        <source>文件中的 XML 声明了实体（第 %1 行），本程序保存的流程图中没有这种内容。</source>
        <translation>The file&apos;s XML declares entities (line %1), which no chart this program saves holds.</translation>
    </message>
    <message>
        <source>流程图中的步骤嵌套超过 %1 层（第 %2 行）。</source>
        <translation>The chart nests steps more than %1 levels deep (line %2).</translation>
    </message>
    <message>
        <source>流程图中的步骤超过 %1 个（第 %2 行）。</source>
        <translation>The chart holds more than %1 steps (line %2).</translation>
    </message>
    <message>
        <source>文件不是流程图，或者已经损坏：第 %1 行第 %2 列的 XML 有误。</source>
        <translation>The file is not a chart, or it is damaged: its XML is broken at line %1, column %2.</translation>
    </message>
    <message>
        <source>第 %1 行的步骤没有步骤类型。</source>
        <translation>The step at line %1 names no step type.</translation>
    </message>
    <message>
        <source>第 %1 行是第二个主程序。</source>
        <translation>Line %1 holds a second main program.</translation>
    </message>
    <message>
        <source>第 %1 行的主程序不在它的链的开头。</source>
        <translation>The main program at line %1 does not head its chain.</translation>
    </message>
    <message>
        <source>第 %1 行的步骤类型 %2 是本程序不认识的。</source>
        <translation>The step at line %1 is of type %2, which this program does not know.</translation>
    </message>
    <message>
        <source>第 %1 行是子程序 %2 的第二个开头。</source>
        <translation>Line %1 holds a second head of sub-program %2.</translation>
    </message>
    <message>
        <source>文件末尾的舵机动作数据有 %1 字节，应为 %2 字节：文件不完整，或者被改动过。</source>
        <translation>The servo actions at the end of the file take %1 bytes instead of %2: the file is incomplete, or it was altered.</translation>
    </message>
</context>
<context>
    <name>flow::superdialog</name>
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
    <name>ambientlightdialog</name>
    <message>
        <source>选取亮度端口</source>
        <translation>Select Brightness Port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>graydialog</name>
    <message>
        <source>选取灰度端口</source>
        <translation>Select gray port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>flamedialog</name>
    <message>
        <source>选取火焰端口</source>
        <translation>Select flame port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>microphonedialog</name>
    <message>
        <source>选取麦克风端口</source>
        <translation>Select microphone port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>infraReddialog</name>
    <message>
        <source>选取红外测距端口</source>
        <translation>Select infrared ranging port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>mathInputdialog</name>
    <message>
        <source>选取数字输入端口</source>
        <translation>Select digital input port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>数字输入变量一</source>
        <translation>Digital Input1</translation>
    </message>
    <message>
        <source>数字输入变量二</source>
        <translation>Digital Input2</translation>
    </message>
    <message>
        <source>数字输入变量三</source>
        <translation>Digital Input3</translation>
    </message>
    <message>
        <source>数字输入变量四</source>
        <translation>Digital Input4</translation>
    </message>
    <message>
        <source>数字输入变量五</source>
        <translation>Digital Input5</translation>
    </message>
    <message>
        <source>数字输入变量六</source>
        <translation>Digital Input6</translation>
    </message>
    <message>
        <source>数字输入变量七</source>
        <translation>Digital Input7</translation>
    </message>
    <message>
        <source>数字输入变量八</source>
        <translation>Digital Input8</translation>
    </message>
    <message>
        <source>数字输入变量九</source>
        <translation>Digital Input9</translation>
    </message>
    <message>
        <source>数字输入变量十</source>
        <translation>Digital Input10</translation>
    </message>
</context>
<context>
    <name>analogInputdialog</name>
    <message>
        <source>选取模拟输入端口</source>
        <translation>Select Analog Input Port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>temperaturedialog</name>
    <message>
        <source>选取温度端口</source>
        <translation>Select temperature port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>touchdialog</name>
    <message>
        <source>选取触动开关端口</source>
        <translation>Select touch switch port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>sen_electromagnetdialog</name>
    <message>
        <source>选取磁敏端口</source>
        <translation>Select magnetic sensitive port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>potentiometerDialog</name>
    <message>
        <source>选取电位器端口</source>
        <translation>Select potentiometer port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>ultrasonicDialog</name>
    <message>
        <source>选取超声端口</source>
        <translation>Select ultrasonic port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>humidityDialog</name>
    <message>
        <source>选取湿度端口</source>
        <translation>Select humidity port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>buttondialog</name>
    <message>
        <source>选取Start按键</source>
        <translation>Select Start Button</translation>
    </message>
    <message>
        <source>Enter键</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>buttonModule</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right Button</translation>
    </message>
</context>
<context>
    <name>flow::gray5Dialog</name>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>通道：</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>连接控制器I/O 1口</source>
        <translation>Connected to the controller&apos;s I/O port 1</translation>
    </message>
</context>
<context>
    <name>flow::timerdialog</name>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>flow::conditionSheet</name>
    <message>
        <source>传感器:</source>
        <translation>sensor:</translation>
    </message>
    <message>
        <source>引用变量:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>添加逻辑关系:</source>
        <translation>Add logical relationship:</translation>
    </message>
    <message>
        <source>Enter键</source>
        <translation>Enter Button</translation>
    </message>
    <message>
        <source>左键</source>
        <translation>Left Button</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right Button</translation>
    </message>
</context>
<context>
    <name>flow::ifdialog</name>
    <message>
        <source>条件一</source>
        <translation>Condition 1</translation>
    </message>
    <message>
        <source>条件二</source>
        <translation>Condition 2</translation>
    </message>
    <message>
        <source>增加条件</source>
        <translation>Add condition</translation>
    </message>
    <message>
        <source>删除条件</source>
        <translation>Delete condition</translation>
    </message>
</context>
<context>
    <name>flow::whiledialog</name>
    <message>
        <source>条件一</source>
        <translation>Condition 1</translation>
    </message>
    <message>
        <source>条件二</source>
        <translation>Condition 2</translation>
    </message>
    <message>
        <source>增加条件</source>
        <translation>Add condition </translation>
    </message>
    <message>
        <source>删除条件</source>
        <translation>Delete condition</translation>
    </message>
</context>
<context>
    <name>flow::fordialog</name>
    <message>
        <source>循环次数:</source>
        <translation>Cycle times:</translation>
    </message>
    <message>
        <source>引用变量:</source>
        <translation>Reference variable:</translation>
    </message>
</context>
<context>
    <name>flow::waitdialog</name>
    <message>
        <source>时间(秒):</source>
        <translation>time(s):</translation>
    </message>
</context>
<context>
    <name>flow::playPageDialog</name>
    <message>
        <source>页数：</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>flow::calculationdialog</name>
    <message>
        <source>运算结果赋值：</source>
        <translation>Assignment result:</translation>
    </message>
    <message>
        <source>运算表达式：</source>
        <translation>Arithmetic expression:</translation>
    </message>
    <message>
        <source>无效</source>
        <translation>invalid</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>flow::comparedialog</name>
    <message>
        <source>比较表达式：</source>
        <translation>expression:</translation>
    </message>
    <message>
        <source>比较结果赋值：</source>
        <translation>result assignment:</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>逻辑变量一</source>
        <translation>Logical variable 1</translation>
    </message>
    <message>
        <source>逻辑变量二</source>
        <translation>Logical variable 2</translation>
    </message>
    <message>
        <source>逻辑变量三</source>
        <translation>Logical variable 3</translation>
    </message>
    <message>
        <source>逻辑变量四</source>
        <translation>Logical variable 4</translation>
    </message>
    <message>
        <source>逻辑变量五</source>
        <translation>Logical variable 5</translation>
    </message>
    <message>
        <source>逻辑变量六</source>
        <translation>Logical variable 6</translation>
    </message>
    <message>
        <source>逻辑变量七</source>
        <translation>Logical variable 7</translation>
    </message>
    <message>
        <source>逻辑变量八</source>
        <translation>Logical variable 8</translation>
    </message>
    <message>
        <source>逻辑变量九</source>
        <translation>Logical variable 9</translation>
    </message>
    <message>
        <source>逻辑变量十</source>
        <translation>Logical variable 10</translation>
    </message>
</context>
<context>
    <name>flow::logicdialog</name>
    <message>
        <source>逻辑结果赋值：</source>
        <translation>Logical result assignment:</translation>
    </message>
</context>
<context>
    <name>flow::randomdialog</name>
    <message>
        <source>随机数：</source>
        <translation>Random:</translation>
    </message>
    <message>
        <source>数据：</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>随机数变量一</source>
        <translation>Random variable 1</translation>
    </message>
    <message>
        <source>随机数变量二</source>
        <translation>Random variable 2</translation>
    </message>
    <message>
        <source>随机数变量三</source>
        <translation>Random variable 3</translation>
    </message>
    <message>
        <source>随机数变量四</source>
        <translation>Random variable 4</translation>
    </message>
    <message>
        <source>随机数变量五</source>
        <translation>Random variable 5</translation>
    </message>
    <message>
        <source>随机数变量六</source>
        <translation>Random variable 6</translation>
    </message>
    <message>
        <source>随机数变量七</source>
        <translation>Random variable 7</translation>
    </message>
    <message>
        <source>随机数变量八</source>
        <translation>Random variable 8</translation>
    </message>
    <message>
        <source>随机数变量九</source>
        <translation>Random variable 9</translation>
    </message>
    <message>
        <source>随机数变量十</source>
        <translation>Random variable 10</translation>
    </message>
</context>
<context>
    <name>flow::readEepromdialog</name>
    <message>
        <source>数据地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>EEPROM变量一</source>
        <translation>EEPROM variable 1</translation>
    </message>
    <message>
        <source>EEPROM变量二</source>
        <translation>EEPROM variable 2</translation>
    </message>
    <message>
        <source>EEPROM变量三</source>
        <translation>EEPROM variable 3</translation>
    </message>
    <message>
        <source>EEPROM变量四</source>
        <translation>EEPROM variable 4</translation>
    </message>
    <message>
        <source>EEPROM变量五</source>
        <translation>EEPROM variable 5</translation>
    </message>
    <message>
        <source>EEPROM变量六</source>
        <translation>EEPROM variable 6</translation>
    </message>
    <message>
        <source>EEPROM变量七</source>
        <translation>EEPROM variable 7</translation>
    </message>
    <message>
        <source>EEPROM变量八</source>
        <translation>EEPROM variable 8</translation>
    </message>
    <message>
        <source>EEPROM变量九</source>
        <translation>EEPROM variable 9</translation>
    </message>
    <message>
        <source>EEPROM变量十</source>
        <translation>EEPROM variable 10</translation>
    </message>
</context>
<context>
    <name>flow::writeEepromdialog</name>
    <message>
        <source>数据地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>写入数据：</source>
        <translation>Write data:</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>mathOutputdialog</name>
    <message>
        <source>指示灯状态：</source>
        <translation>Indicator status:</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>数字输出端口</source>
        <translation>Digital output port</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
</context>
<context>
    <name>flow::customdialog</name>
    <message>
        <source>注释</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>编写自己的代码</source>
        <translation>Writing your own code</translation>
    </message>
</context>
<context>
    <name>flow::notesdialog</name>
    <message>
        <source>注释</source>
        <translation>Annotation</translation>
    </message>
</context>
<context>
    <name>flow::displaydialog</name>
    <message>
        <source>第一行显示：</source>
        <translation>First row shows:</translation>
    </message>
    <message>
        <source>第二行显示：</source>
        <translation>Second row shows:</translation>
    </message>
    <message>
        <source>第三行显示：</source>
        <translation>Third row shows:</translation>
    </message>
    <message>
        <source>第四行显示：</source>
        <translation>Fourth row shows:</translation>
    </message>
    <message>
        <source>第五行显示：</source>
        <translation>Fifth row shows:</translation>
    </message>
    <message>
        <source>第六行显示：</source>
        <translation>Sixth row shows:</translation>
    </message>
    <message>
        <source>第七行显示：</source>
        <translation>Seventh row shows:</translation>
    </message>
    <message>
        <source>第八行显示：</source>
        <translation>Eighth row shows:</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>flow::subProdialog</name>
    <message>
        <source>参数一</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>参数二</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>参数三</source>
        <translation>Parameter 3</translation>
    </message>
    <message>
        <source>参数四</source>
        <translation>Parameter 4</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Reference variable</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>flow::editActionWindow</name>
    <message>
        <source>动作页组</source>
        <translation>Action page group</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>退出页</source>
        <translation>Exit page</translation>
    </message>
    <message>
        <source>动作步骤</source>
        <translation>Action steps</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>执行时间</source>
        <translation>Execution time</translation>
    </message>
    <message>
        <source>等待时间</source>
        <translation>Waiting time</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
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
    <message>
        <source>机器人姿态</source>
        <translation>Robot pose</translation>
    </message>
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
angle</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>Real robot 
angle</translation>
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
        <translation>Minimum</translation>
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
        <translation>Set to 0</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>Set maximum</translation>
    </message>
    <message>
        <source>步骤%1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>save</translation>
    </message>
    <message>
        <source>是否保存当前动作文件</source>
        <translation>Save or not</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>动作编辑器</source>
        <translation>Action editor</translation>
    </message>
    <message>
        <source>开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>关</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>flow::editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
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
        <translation>Back to the flowchart</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>亮</source>
        <translation>On</translation>
    </message>
    <message>
        <source>灭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>吸合</source>
        <translation>Attract</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>大眼睛</source>
        <translation>Big Eyes</translation>
    </message>
    <message>
        <source>微笑</source>
        <translation>Smile</translation>
    </message>
    <message>
        <source>悲伤</source>
        <translation>Sadness</translation>
    </message>
    <message>
        <source>调皮</source>
        <translation>Naughty</translation>
    </message>
    <message>
        <source>惊讶</source>
        <translation>Surprised</translation>
    </message>
    <message>
        <source>发怒</source>
        <translation>Anger 2</translation>
    </message>
    <message>
        <source>流泪</source>
        <translation>Shed Tears</translation>
    </message>
    <message>
        <source>贪财</source>
        <translation>Greedy</translation>
    </message>
    <message>
        <source>心动</source>
        <translation>Beckoning</translation>
    </message>
    <message>
        <source>愤怒</source>
        <translation>Anger</translation>
    </message>
    <message>
        <source>晕</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>冷酷</source>
        <translation>Grim</translation>
    </message>
    <message>
        <source>关闭表情</source>
        <translation>Close the expression</translation>
    </message>
    <message>
        <source>关闭LED阵列</source>
        <translation>Close the LED array</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>default</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>User-defined</translation>
    </message>
    <message>
        <source>打招呼</source>
        <translation>Say hello</translation>
    </message>
    <message>
        <source>你好</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>欢迎</source>
        <translation>Welcome </translation>
    </message>
    <message>
        <source>谢谢</source>
        <translation>Thank you</translation>
    </message>
    <message>
        <source>请多关照</source>
        <translation>Please take care</translation>
    </message>
    <message>
        <source>再见</source>
        <translation>ByeBye</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>鸭</source>
        <translation>duck</translation>
    </message>
    <message>
        <source>鸟</source>
        <translation>bird</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>cat</translation>
    </message>
    <message>
        <source>狗</source>
        <translation>dog</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>cattle</translation>
    </message>
    <message>
        <source>公鸡</source>
        <translation>Cock</translation>
    </message>
    <message>
        <source>交通工具</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <source>飞机</source>
        <translation>aircraft</translation>
    </message>
    <message>
        <source>汽车喇叭</source>
        <translation>Car horn</translation>
    </message>
    <message>
        <source>情绪</source>
        <translation>Emotion</translation>
    </message>
    <message>
        <source>心跳</source>
        <translation>heartbeat </translation>
    </message>
    <message>
        <source>大笑</source>
        <translation>Laugh</translation>
    </message>
    <message>
        <source>哇呜</source>
        <translation>wow</translation>
    </message>
    <message>
        <source>口哨</source>
        <translation>Whistling</translation>
    </message>
    <message>
        <source>钢琴</source>
        <translation>Piano</translation>
    </message>
</context>
<context>
    <name>reversemotodialog</name>
    <message>
        <source>电机A</source>
        <translation>Motor A</translation>
    </message>
    <message>
        <source>电机B</source>
        <translation>Motor B</translation>
    </message>
    <message>
        <source>电机C</source>
        <translation>Motor C</translation>
    </message>
    <message>
        <source>电机D</source>
        <translation>Motor D</translation>
    </message>
</context>
<context>
    <name>stopmotodialog</name>
    <message>
        <source>电机A</source>
        <translation>Motor A</translation>
    </message>
    <message>
        <source>电机B</source>
        <translation>Motor B</translation>
    </message>
    <message>
        <source>电机C</source>
        <translation>Motor C</translation>
    </message>
    <message>
        <source>电机D</source>
        <translation>Motor D</translation>
    </message>
</context>
<context>
    <name>steeringenginedialog</name>
    <message>
        <source>舵机ID:</source>
        <translation>servo ID:</translation>
    </message>
    <message>
        <source>模式：</source>
        <translation>mode:</translation>
    </message>
    <message>
        <source>速度:</source>
        <translation>speed:</translation>
    </message>
    <message>
        <source>角度值:</source>
        <translation>angle:</translation>
    </message>
    <message>
        <source>所有舵机</source>
        <translation>All the Servo</translation>
    </message>
    <message>
        <source>角度模式</source>
        <translation>Angle mode</translation>
    </message>
    <message>
        <source>旋转模式</source>
        <translation>Rotation mode</translation>
    </message>
</context>
<context>
    <name>motordialog</name>
    <message>
        <source>电机A功率</source>
        <translation>motor A</translation>
    </message>
    <message>
        <source>电机B功率</source>
        <translation>motor B</translation>
    </message>
    <message>
        <source>电机C功率</source>
        <translation>motor C</translation>
    </message>
    <message>
        <source>电机D功率</source>
        <translation>motor D</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>time</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>distance</translation>
    </message>
</context>
<context>
    <name>enCoderDialog</name>
    <message>
        <source>重置电机编码器</source>
        <translation>Reset Encoder</translation>
    </message>
    <message>
        <source>读取电机编码器</source>
        <translation>Read Encoder</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>端口A</source>
        <translation>port A</translation>
    </message>
    <message>
        <source>端口B</source>
        <translation>port B</translation>
    </message>
    <message>
        <source>端口C</source>
        <translation>port C</translation>
    </message>
    <message>
        <source>端口D</source>
        <translation>port D</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>编码器</source>
        <translation>Encoder</translation>
    </message>
</context>
<context>
    <name>patrolinitdialog</name>
    <message>
        <source>马达属性</source>
        <translation>Motor property</translation>
    </message>
    <message>
        <source>左马达通道</source>
        <translation>Left Motor channel</translation>
    </message>
    <message>
        <source>右马达通道</source>
        <translation>Right Motor channel</translation>
    </message>
    <message>
        <source>左马达功率</source>
        <translation>Left motor power</translation>
    </message>
    <message>
        <source>右马达功率</source>
        <translation>Right motor power</translation>
    </message>
    <message>
        <source>地面灰度</source>
        <translation>Ground grayscale</translation>
    </message>
    <message>
        <source>通道：</source>
        <translation>channel:</translation>
    </message>
    <message>
        <source>(位置：左</source>
        <translation>(left</translation>
    </message>
    <message>
        <source>中</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>右)</source>
        <translation>right)</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>通道选择重复</source>
        <translation>Channel selection repeat</translation>
    </message>
    <message>
        <source>集成五灰度 连接I/O 1口</source>
        <translation>Built-in 5-channel gray, on I/O port 1</translation>
    </message>
    <message>
        <source>单灰度</source>
        <translation>Single gray</translation>
    </message>
</context>
<context>
    <name>patrolroaddialog</name>
    <message>
        <source>路口类型</source>
        <translation>Intersection type</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>T字/十字路口</source>
        <translation>T word/crossroads</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>巡线速度：</source>
        <translation>Inspection speed:</translation>
    </message>
    <message>
        <source>冲过路口时间：</source>
        <translation>Intersection time:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>patroltimedialog</name>
    <message>
        <source>巡线速度：</source>
        <translation>line speed:</translation>
    </message>
    <message>
        <source>按时巡线时间：</source>
        <translation>On line patrol time:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>patrolturndialog</name>
    <message>
        <source>结束位置</source>
        <translation>End position</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>左马达速度：</source>
        <translation>Left motor speed:</translation>
    </message>
    <message>
        <source>右马达速度：</source>
        <translation>Right motor speed:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>patrolstartmotodialog</name>
    <message>
        <source>左电机速度</source>
        <translation>left speed</translation>
    </message>
    <message>
        <source>右电机速度</source>
        <translation>right speed</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>time</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>patrollineDialog</name>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Notes:</translation>
    </message>
</context>
<context>
    <name>lightdialog</name>
    <message>
        <source>指示灯端口</source>
        <translation>Indicator port</translation>
    </message>
    <message>
        <source>指示灯状态：</source>
        <translation>Indicator status:</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>On</translation>
    </message>
    <message>
        <source>灭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>Port %1</translation>
    </message>
</context>
<context>
    <name>electromagnetdialog</name>
    <message>
        <source>电磁铁端口</source>
        <translation>Electromagnet port</translation>
    </message>
    <message>
        <source>电磁铁状态：</source>
        <translation>Electromagnet state:</translation>
    </message>
    <message>
        <source>吸合</source>
        <translation>Attract</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>Port %1</translation>
    </message>
</context>
<context>
    <name>motorangleDialog</name>
    <message>
        <source>舵机号：</source>
        <translation>servo motor ID:</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>舵机角度变量一</source>
        <translation>Servo angle1</translation>
    </message>
    <message>
        <source>舵机角度变量二</source>
        <translation>Servo angle2</translation>
    </message>
    <message>
        <source>舵机角度变量三</source>
        <translation>Servo angle3</translation>
    </message>
    <message>
        <source>舵机角度变量四</source>
        <translation>Servo angle4</translation>
    </message>
    <message>
        <source>舵机角度变量五</source>
        <translation>Servo angle5</translation>
    </message>
    <message>
        <source>舵机角度变量六</source>
        <translation>Servo angle6</translation>
    </message>
    <message>
        <source>舵机角度变量七</source>
        <translation>Servo angle7</translation>
    </message>
    <message>
        <source>舵机角度变量八</source>
        <translation>Servo angle8</translation>
    </message>
    <message>
        <source>舵机角度变量九</source>
        <translation>Servo angle9</translation>
    </message>
    <message>
        <source>舵机角度变量十</source>
        <translation>Servo angle10</translation>
    </message>
</context>
<context>
    <name>setMotorIdDialog</name>
    <message>
        <source>修改前ID:</source>
        <translation>Pre modified ID:</translation>
    </message>
    <message>
        <source>修改后ID:</source>
        <translation>Modified ID:</translation>
    </message>
</context>
<context>
    <name>MecanumMoveDialog</name>
    <message>
        <source>速度：</source>
        <translation>speed:</translation>
    </message>
    <message>
        <source>移动角度：</source>
        <translation>moving angle:</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>variable</translation>
    </message>
</context>
<context>
    <name>MecanumRotateDialog</name>
    <message>
        <source>方向：</source>
        <translation>direction:</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>turn left</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>turn right</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>speed:</translation>
    </message>
</context>
<context>
    <name>flow::LedCloseDialog</name>
    <message>
        <source>类别：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>左眼端口：</source>
        <translation>Left Port:</translation>
    </message>
    <message>
        <source>右眼端口：</source>
        <translation>Right Port:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>flow::LedEmoticonDialog</name>
    <message>
        <source>LED阵列表情：</source>
        <translation>LED Expression:</translation>
    </message>
    <message>
        <source>左眼端口：</source>
        <translation>Left Port:</translation>
    </message>
    <message>
        <source>右眼端口：</source>
        <translation>Right Port:</translation>
    </message>
</context>
<context>
    <name>flow::LedSymbolDialog</name>
    <message>
        <source>选择端口:</source>
        <translation>Select Port:</translation>
    </message>
</context>
<context>
    <name>flow::SpeakerDialog</name>
    <message>
        <source>类别：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>声音：</source>
        <translation>Sound:</translation>
    </message>
</context>
<context>
    <name>flow::talkDialog</name>
    <message>
        <source>说话:</source>
        <translation>speak:</translation>
    </message>
    <message>
        <source>引用变量:</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>flow::recordDialog</name>
    <message>
        <source>播放录音</source>
        <translation>Play Recording</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
</context>
<context>
    <name>flow::colorledDialog</name>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
</context>
<context>
    <name>flow::nixietubeDialog</name>
    <message>
        <source>显示模式：</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>比赛模式：</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>关闭显示：</source>
        <translation>close:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
</context>
<context>
    <name>flow::imageDialog</name>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>检测完成后进行：</source>
        <translation>After completion of the test:</translation>
    </message>
    <message>
        <source>图像变量：</source>
        <translation>Image Variable:</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>Conditional loop</translation>
    </message>
    <message>
        <source>条件判断</source>
        <translation>Conditional judgment</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>选取图像端口</source>
        <translation>Select image port</translation>
    </message>
</context>
<context>
    <name>flow::voiceDialog</name>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>语音变量：</source>
        <translation>Voice variable:</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>Conditional loop</translation>
    </message>
    <message>
        <source>条件判断</source>
        <translation>Conditional judgment</translation>
    </message>
    <message>
        <source>检测完成后进行：</source>
        <translation>After completion of the test:</translation>
    </message>
</context>
<context>
    <name>flow::colordialog</name>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>颜色变量：</source>
        <translation>Color Variable:</translation>
    </message>
    <message>
        <source>检测完成后进行：</source>
        <translation>After completion of the test:</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>Conditional loop</translation>
    </message>
    <message>
        <source>条件判断</source>
        <translation>Conditional judgment</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>选取颜色端口</source>
        <translation>Select color port</translation>
    </message>
    <message>
        <source>红</source>
        <translation>red</translation>
    </message>
    <message>
        <source>橙</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>黄</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>绿</source>
        <translation>green</translation>
    </message>
    <message>
        <source>青</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>蓝</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>black</translation>
    </message>
</context>
<context>
    <name>flow::telecontrollerDialog</name>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>检测完成后进行：</source>
        <translation>After completion of the test:</translation>
    </message>
    <message>
        <source>条件循环</source>
        <translation>Conditional loop</translation>
    </message>
    <message>
        <source>条件判断</source>
        <translation>Conditional judgment</translation>
    </message>
    <message>
        <source>遥控变量</source>
        <translation>telecontrol variable</translation>
    </message>
    <message>
        <source>引用变量</source>
        <translation>Variable</translation>
    </message>
</context>
<context>
    <name>nixietubemodule</name>
    <message>
        <source>关闭</source>
        <translation>close</translation>
    </message>
</context>
<context>
    <name>LedSymbolModule</name>
    <message>
        <source>自定义</source>
        <translation>User-defined</translation>
    </message>
</context>
<context>
    <name>recordModule</name>
    <message>
        <source>播放录音</source>
        <translation>Play Recording</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Recording</translation>
    </message>
</context>
<context>
    <name>flow::searchDialog</name>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find content:</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>whole word</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Case sensitive</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>flow::replaceDialog</name>
    <message>
        <source>替换</source>
        <translation>replace</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find content:</translation>
    </message>
    <message>
        <source>替换为：</source>
        <translation>Replace:</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>replace all</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>Full word matching</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Case sensitive</translation>
    </message>
</context>
<context>
    <name>flow::gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>行号：</source>
        <translation>Line number:</translation>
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
    <name>flow::codeedittoolbar</name>
    <message>
        <source>文件</source>
        <translation>file</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>replace</translation>
    </message>
    <message>
        <source>跳转</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Revoke</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>Switch to flow chart</translation>
    </message>
    <message>
        <source>程序名:</source>
        <translation>Program name:</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>new</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>save as</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>close</translation>
    </message>
    <message>
        <source>编程窗口</source>
        <translation>Programming window</translation>
    </message>
    <message>
        <source>编译窗口</source>
        <translation>Compile window</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>flow::SourceEditorWindow</name>
    <message>
        <source>打开文件</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>文件已经修改.
是否保存？</source>
        <translation>The document has been modified.
Do you want to save it? </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>读取文件失败 %1:
%2.</source>
        <translation>fail to read file %1:
%2.</translation>
    </message>
    <message>
        <source>文件保存失败 %1:
%2.</source>
        <translation>fail to save file %1:
%2.</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>flow::codeEditView</name>
    <message>
        <source>全局变量</source>
        <translation>Global Variable</translation>
    </message>
    <message>
        <source>函数</source>
        <translation>function</translation>
    </message>
    <message>
        <source>编译成功</source>
        <translation>Compile Success</translation>
    </message>
</context>
<context>
    <name>flow::pythonEditView</name>
    <message>
        <source>动作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>使对应端口的电机反转</source>
        <translation>reverses the motor on the corresponding port</translation>
    </message>
    <message>
        <source>控制电机转动，功率范围为-100~100（亦可通过变量控制）。高级模块可控制电机转动时间或者移动距离（1600表示电机转动约360°）</source>
        <translation>controls motor rotation power, power range is -100~100 (can also be controlled by variable)</translation>
    </message>
    <message>
        <source>将对应字符或变量显示到屏幕上</source>
        <translation>displays character or variable on the screen</translation>
    </message>
    <message>
        <source>控制对应（可多选）端口的值</source>
        <translation>controls the value of the corresponding (can select more than one) port</translation>
    </message>
    <message>
        <source>播放对应编号的语音</source>
        <translation>plays the speech of the given number</translation>
    </message>
    <message>
        <source>设置显示屏的显示方式</source>
        <translation>sets how the screen shows its content</translation>
    </message>
    <message>
        <source>控制RGB灯的颜色显示</source>
        <translation>controls color of RGB LED</translation>
    </message>
    <message>
        <source>在点阵屏上显示对应的符号</source>
        <translation>shows the given symbol on the LED matrix</translation>
    </message>
    <message>
        <source>在点阵屏上显示自定义图案</source>
        <translation>shows a custom picture on the LED matrix</translation>
    </message>
    <message>
        <source>在数码管上显示数字</source>
        <translation>shows a number on the nixie tube</translation>
    </message>
    <message>
        <source>选择某一舵机或者所有舵机，以一定的速度（0~100）转到指定角度（-150°~150°）</source>
        <translation>choose a servo or all the servos and turn it/them to a specified angle (- 150° ~ 150 °)  at a certain speed (0 ~ 100)</translation>
    </message>
    <message>
        <source>播放对应的动作页</source>
        <translation>plays the given action page</translation>
    </message>
    <message>
        <source>退出当前动作页播放</source>
        <translation>quits the action page being played</translation>
    </message>
    <message>
        <source>暂停当前动作页播放</source>
        <translation>pauses the action page being played</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>检测对应端口上传感器的值</source>
        <translation>detection value of the sensor on the corresponding port</translation>
    </message>
    <message>
        <source>读取对应端口上开关的状态</source>
        <translation>reads the state of the switch on the corresponding port</translation>
    </message>
    <message>
        <source>读取对应端口上的温度</source>
        <translation>reads the temperature on the corresponding port</translation>
    </message>
    <message>
        <source>读取对应端口上的湿度</source>
        <translation>reads the humidity on the corresponding port</translation>
    </message>
    <message>
        <source>读取对应端口上超声波测得的距离</source>
        <translation>reads the distance the ultrasonic sensor on the corresponding port measures</translation>
    </message>
    <message>
        <source>读取五路灰度传感器对应通道的值</source>
        <translation>reads the given channel of the five-way gray sensor</translation>
    </message>
    <message>
        <source>读取控制器按键的状态</source>
        <translation>reads the state of a controller key</translation>
    </message>
    <message>
        <source>读取计时器的秒数</source>
        <translation>reads the seconds of the timer</translation>
    </message>
    <message>
        <source>将计时器清零</source>
        <translation>resets the timer to zero</translation>
    </message>
    <message>
        <source>录制一段语音</source>
        <translation>records a piece of speech</translation>
    </message>
    <message>
        <source>运算</source>
        <translation>Arithmetic</translation>
    </message>
    <message>
        <source>定义随机数变量。参数为随机数产生区间，取值范围0~99999。不对应执行器实物</source>
        <translation>define random number variables, the parameter is the random number generation interval, and the value range is from 0 to 99999, it does not correspond to the actual object</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代</source>
        <translation>controls the on and off of the corresponding (can select more than one) digital actuator, all switch actuators can be replaced by this module</translation>
    </message>
    <message>
        <source>读取EEPROM对应地址的值</source>
        <translation>reads the value at the given EEPROM address</translation>
    </message>
    <message>
        <source>将值写入EEPROM对应地址</source>
        <translation>writes a value to the given EEPROM address</translation>
    </message>
    <message>
        <source>读取图像识别的结果</source>
        <translation>reads the result of the image recognition</translation>
    </message>
    <message>
        <source>读取语音识别的结果</source>
        <translation>reads the result of the voice recognition</translation>
    </message>
    <message>
        <source>读取对应舵机的角度</source>
        <translation>reads the angle of the given servo</translation>
    </message>
    <message>
        <source>修改舵机的编号</source>
        <translation>changes the id of a servo</translation>
    </message>
    <message>
        <source>将对应遥控器（安卓手机端）按键数值赋值到遥控器变量上，还可选择条件循环和条件判断两种形式。具体用法参见“Nerivo1遥控器APP（安卓）”</source>
        <translation>puts the key value of the remote control (Android phone) into the remote-control variable; it can also be used in a condition loop or a condition. See "Nerivo1 remote control APP (Android)"</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Line patrol</translation>
    </message>
    <message>
        <source>设置巡线的电机、功率和灰度传感器</source>
        <translation>sets the motors, powers and gray sensors of the line patrol</translation>
    </message>
    <message>
        <source>采集巡线场地黑线和白底的灰度值</source>
        <translation>measures the gray values of the black line and the white ground</translation>
    </message>
    <message>
        <source>沿黑线巡线到对应的路口</source>
        <translation>follows the black line to the given crossing</translation>
    </message>
    <message>
        <source>沿黑线巡线一段时间</source>
        <translation>follows the black line for a time</translation>
    </message>
    <message>
        <source>以一定的速度沿黑线巡线</source>
        <translation>follows the black line at a speed</translation>
    </message>
    <message>
        <source>在路口转向</source>
        <translation>turns at a crossing</translation>
    </message>
    <message>
        <source>停止两个巡线电机</source>
        <translation>stops the two line-patrol motors</translation>
    </message>
    <message>
        <source>等待按下确认键后继续</source>
        <translation>waits for the OK key before going on</translation>
    </message>
    <message>
        <source>%1[*]</source>
        <translation>%1[*]</translation>
    </message>
    <message>
        <source>由 Python 程序翻译成的 C 程序的编译信息：</source>
        <translation>Compiler messages of the C translated from the Python program:</translation>
    </message>
</context>
<context>
    <name>flow::pythonToC</name>
    <message>
        <source>无法启动 Python 解释器 %1：%2</source>
        <translation>The Python interpreter %1 cannot be started: %2</translation>
    </message>
</context>
<context>
    <name>AiPatrolInitDialog</name>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>模式：</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>巡路</source>
        <translation>Road</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>阈值：</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>道路宽度：</source>
        <translation>Lane width:</translation>
    </message>
    <message>
        <source>基准线：</source>
        <translation>Baseline:</translation>
    </message>
    <message>
        <source>第一条</source>
        <translation>First</translation>
    </message>
    <message>
        <source>第二条</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>第三条</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolRoad1Dialog</name>
    <message>
        <source>停止位置</source>
        <translation>Stop position</translation>
    </message>
    <message>
        <source>第一人行道</source>
        <translation>First crosswalk</translation>
    </message>
    <message>
        <source>第二人行道</source>
        <translation>Second crosswalk</translation>
    </message>
    <message>
        <source>巡路速度：</source>
        <translation>Road speed:</translation>
    </message>
    <message>
        <source>冲过人行道时间：</source>
        <translation>Crosswalk time:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolRoad2Dialog</name>
    <message>
        <source>路口类型：</source>
        <translation>Junction:</translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>T字/十字路口</source>
        <translation>T/cross</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>冲过路口时间：</source>
        <translation>Intersection time:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolTime1Dialog</name>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolTime2Dialog</name>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>时间：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolTurn1Dialog</name>
    <message>
        <source>偏移值：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>左电机速度：</source>
        <translation>Left motor speed:</translation>
    </message>
    <message>
        <source>右电机速度：</source>
        <translation>Right motor speed:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolTurn2Dialog</name>
    <message>
        <source>偏移量：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>左电机速度：</source>
        <translation>Left motor speed:</translation>
    </message>
    <message>
        <source>右电机速度：</source>
        <translation>Right motor speed:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolXLDialog</name>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiPatrolXXDialog</name>
    <message>
        <source>速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>注释：</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>AiFaceDialog</name>
    <message>
        <source>置信度</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>选取AI视觉端口</source>
        <translation>Select AI vision port</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>模式：</source>
        <translation>Mode:</translation>
    </message>
</context>
<context>
    <name>AiLearnDialog</name>
    <message>
        <source>置信度</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>选取AI视觉端口</source>
        <translation>Select AI vision port</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>模式：</source>
        <translation>Mode:</translation>
    </message>
</context>
<context>
    <name>AiCardDialog</name>
    <message>
        <source>变量：</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>选取AI视觉端口</source>
        <translation>Select AI vision port</translation>
    </message>
</context>
<context>
    <name>AiLightDialog</name>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>端口%1</source>
        <translation>port%1</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>选取AI视觉端口</source>
        <translation>Select AI vision port</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>AI视觉模组</source>
        <translation>AI vision module </translation>
    </message>
    <message>
        <source>升级</source>
        <translation>upgrade</translation>
    </message>
    <message>
        <source>人脸识别</source>
        <translation>Face recognition</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>Learning recognition</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>Card recognition</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>Lane and line patrol</translation>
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
        <source>固件升级</source>
        <translation>firmware update</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation> New version</translation>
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
        <source>下载完成</source>
        <translation>Download complete</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>k_download_fail</source>
        <translation>Download failed!</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>检测新版本超时，%1 分钟后重试。</source>
        <translation>Checking for a new version timed out; it is tried again in %1 minutes.</translation>
    </message>
    <message>
        <source>检测新版本失败：%1</source>
        <translation>Checking for a new version failed: %1</translation>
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
        <translation>The reply could not be read</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>File operation failed</translation>
    </message>
    <message>
        <source>文件校验错误</source>
        <translation>File check failed</translation>
    </message>
</context>
<context>
    <name>LedSymbol</name>
    <message>
        <source>大心</source>
        <translation>Big heart</translation>
    </message>
    <message>
        <source>小心</source>
        <translation>Small heart</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左转</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右转</source>
        <translation>Right</translation>
    </message>
</context>
</TS>
