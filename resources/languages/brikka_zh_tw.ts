<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/core/Language.cpp" line="160"/>
        <source>选择语言</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>切换语言需要重启软件,现在重启</source>
        <translation>切換語言需要重新啟動軟體,現在重新啟動？</translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>跳轉</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>行號:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>輸出視窗</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>运动</source>
        <translation>運動</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>聲光</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>感測器</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>數學</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>巡線</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>运动模式(前进/后退/左转/右转)</source>
        <translation>運動模式(前進/後退/左轉/右轉)</translation>
    </message>
    <message>
        <source>动力(0~100)</source>
        <translation>動力(0~100)</translation>
    </message>
    <message>
        <source>运动秒数</source>
        <translation>運動秒數</translation>
    </message>
    <message>
        <source>电机端口号(A/B/C/D)</source>
        <translation>馬達埠號(A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1端口号(A/B/C/D)</source>
        <translation>馬達1埠號(A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1动力(-100~100)</source>
        <translation>馬達1動力(-100~100)</translation>
    </message>
    <message>
        <source>电机2端口号(A/B/C/D)</source>
        <translation>馬達2埠號(A/B/C/D)</translation>
    </message>
    <message>
        <source>电机2动力(-100~100)</source>
        <translation>馬達2動力(-100~100)</translation>
    </message>
    <message>
        <source>舵机ID号(1~18)</source>
        <translation>舵機ID號(1~18)</translation>
    </message>
    <message>
        <source>转动动力(0~100)</source>
        <translation>轉動動力(0~100)</translation>
    </message>
    <message>
        <source>目标角度(-150~150)</source>
        <translation>目標角度(-150~150)</translation>
    </message>
    <message>
        <source>小车移动模块。</source>
        <translation>小車移動模組。</translation>
    </message>
    <message>
        <source>移动小车n秒。</source>
        <translation>移動小車n秒。</translation>
    </message>
    <message>
        <source>停止移动小车</source>
        <translation>停止移動小車</translation>
    </message>
    <message>
        <source>控制电机转动。</source>
        <translation>控制馬達轉動。</translation>
    </message>
    <message>
        <source>端口号(A/B/C/D)</source>
        <translation>埠號(A/B/C/D)</translation>
    </message>
    <message>
        <source>动力(-100~100)</source>
        <translation>動力(-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n秒。</source>
        <translation>同時控制兩個馬達轉動n秒。</translation>
    </message>
    <message>
        <source>控制电机转动n秒。</source>
        <translation>控制馬達轉動n秒。</translation>
    </message>
    <message>
        <source>电机动力(-100~100)</source>
        <translation>馬達動力(-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n度。</source>
        <translation>同時控制兩個馬達轉動n度。</translation>
    </message>
    <message>
        <source>运动角度</source>
        <translation>運動角度</translation>
    </message>
    <message>
        <source>控制电机转动n度。</source>
        <translation>控制馬達轉動n度。</translation>
    </message>
    <message>
        <source>让电机反向转动。</source>
        <translation>讓馬達反向轉動。</translation>
    </message>
    <message>
        <source>关闭电机。</source>
        <translation>關閉馬達。</translation>
    </message>
    <message>
        <source>电机端口号(MotorAll/A/B/C/D)</source>
        <translation>馬達埠號(MotorAll/A/B/C/D)</translation>
    </message>
    <message>
        <source>全向轮移动。</source>
        <translation>全向輪移動。</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>全向轮转弯。</source>
        <translation>全向輪轉彎。</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>停止全向轮移动。</source>
        <translation>停止全向輪移動。</translation>
    </message>
    <message>
        <source>转动舵机到某角度。</source>
        <translation>轉動舵機到某角度。</translation>
    </message>
    <message>
        <source>以动力n持续转动舵机。</source>
        <translation>以動力n持續轉動舵機。</translation>
    </message>
    <message>
        <source>读取舵机ID。</source>
        <translation>讀取舵機ID。</translation>
    </message>
    <message>
        <source>修改舵机ID。</source>
        <translation>修改舵機ID。</translation>
    </message>
    <message>
        <source>原</source>
        <translation>原</translation>
    </message>
    <message>
        <source>新</source>
        <translation>新</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>播放動作</translation>
    </message>
    <message>
        <source>页号</source>
        <translation>頁號</translation>
    </message>
    <message>
        <source>等待动作结束</source>
        <translation>等待動作結束</translation>
    </message>
    <message>
        <source>停止动作</source>
        <translation>停止動作</translation>
    </message>
    <message>
        <source>移动小车距离。</source>
        <translation>移動小車距離。</translation>
    </message>
    <message>
        <source>轮子转动角度</source>
        <translation>輪子轉動角度</translation>
    </message>
    <message>
        <source>端口号(A/B)</source>
        <translation>埠號(A/B)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动。</source>
        <translation>同時控制兩個馬達轉動。</translation>
    </message>
    <message>
        <source>电机A动力(-100~100)</source>
        <translation>馬達A動力(-100~100)</translation>
    </message>
    <message>
        <source>电机B动力(-100~100)</source>
        <translation>馬達B動力(-100~100)</translation>
    </message>
    <message>
        <source>电机端口号(A/B)</source>
        <translation>馬達埠號(A/B)</translation>
    </message>
    <message>
        <source>控制外接电机转动。</source>
        <translation>控制外接馬達轉動。</translation>
    </message>
    <message>
        <source>关闭外接电机。</source>
        <translation>關閉外接馬達。</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>埠</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>设置编码电机动力。</source>
        <translation>設定編碼馬達動力。</translation>
    </message>
    <message>
        <source>动力</source>
        <translation>動力</translation>
    </message>
    <message>
        <source>设置直流电机动力。</source>
        <translation>設定直流馬達動力。</translation>
    </message>
    <message>
        <source>设置智能舵机角度</source>
        <translation>設定智慧舵機角度</translation>
    </message>
    <message>
        <source>设置智能舵机速度</source>
        <translation>設定智慧舵機速度</translation>
    </message>
    <message>
        <source>设置智能舵机ID</source>
        <translation>設定智慧舵機ID</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>新ID</translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation>設定舵機</translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation>快速設定舵機</translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation>設定電磁鐵</translation>
    </message>
    <message>
        <source>状态(吸附/断开)</source>
        <translation>狀態(吸附/斷開)</translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation>設定數字輸出</translation>
    </message>
    <message>
        <source>状态(开/关)</source>
        <translation>狀態(開/關)</translation>
    </message>
    <message>
        <source>转动圈数(0~30)</source>
        <translation>轉動圈數(0~30)</translation>
    </message>
    <message>
        <source>移动小车n圈。</source>
        <translation>移動小車n圈。</translation>
    </message>
    <message>
        <source>移动小车1电机n圈,2电机m圈。</source>
        <translation>移動小車1馬達n圈,2馬達m圈。</translation>
    </message>
    <message>
        <source>电机1转动圈数(0~30)</source>
        <translation>馬達1轉動圈數(0~30)</translation>
    </message>
    <message>
        <source>电机2转动圈数(0~30)</source>
        <translation>馬達2轉動圈數(0~30)</translation>
    </message>
    <message>
        <source>设置电机转动方向。</source>
        <translation>設定馬達轉動方向。</translation>
    </message>
    <message>
        <source>方向(顺序时针/逆序时针)</source>
        <translation>方向(順序時針/逆序時針)</translation>
    </message>
    <message>
        <source>设置电机圈数。</source>
        <translation>設定馬達圈數。</translation>
    </message>
    <message>
        <source>运动秒数(0~60s)</source>
        <translation>運動秒數(0~60s)</translation>
    </message>
    <message>
        <source>舵机ID号</source>
        <translation>舵機ID號</translation>
    </message>
    <message>
        <source>恢复舵机力矩。</source>
        <translation>恢復舵機力矩。</translation>
    </message>
    <message>
        <source>传感器端口</source>
        <translation>感測器埠</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation>左眼埠</translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation>右眼埠</translation>
    </message>
    <message>
        <source>传感器端口(P2~P11)</source>
        <translation>感測器埠(P2~P11)</translation>
    </message>
    <message>
        <source>显示字符串到第n行。</source>
        <translation>顯示字串到第n行。</translation>
    </message>
    <message>
        <source>显示的目标行号(1~8)</source>
        <translation>顯示的目標行號(1~8)</translation>
    </message>
    <message>
        <source>字符串显示格式字符</source>
        <translation>字串顯示格式字元</translation>
    </message>
    <message>
        <source>显示的内容(可选参数)</source>
        <translation>顯示的內容(可選引數)</translation>
    </message>
    <message>
        <source>设置指示灯(开/关)。</source>
        <translation>設定指示燈(開/關)。</translation>
    </message>
    <message>
        <source>设置电磁铁。</source>
        <translation>設定電磁鐵。</translation>
    </message>
    <message>
        <source>播放声音。</source>
        <translation>播放聲音。</translation>
    </message>
    <message>
        <source>声音ID</source>
        <translation>聲音ID</translation>
    </message>
    <message>
        <source>在情感屏上显示表情。</source>
        <translation>在情感屏上顯示錶情。</translation>
    </message>
    <message>
        <source>表情ID</source>
        <translation>表情ID</translation>
    </message>
    <message>
        <source>关闭表情。</source>
        <translation>關閉表情。</translation>
    </message>
    <message>
        <source>在情感屏上显示一个符号。</source>
        <translation>在情感屏上顯示一個符號。</translation>
    </message>
    <message>
        <source>符号ID</source>
        <translation>符號ID</translation>
    </message>
    <message>
        <source>自定义情感屏显示。</source>
        <translation>自定義情感屏顯示。</translation>
    </message>
    <message>
        <source>情感屏显示信息</source>
        <translation>情感屏顯示資訊</translation>
    </message>
    <message>
        <source>关闭情感屏显示。</source>
        <translation>關閉情感屏顯示。</translation>
    </message>
    <message>
        <source>在数码管上显示数据。</source>
        <translation>在數碼管上顯示資料。</translation>
    </message>
    <message>
        <source>显示数据(0~9999)</source>
        <translation>顯示資料(0~9999)</translation>
    </message>
    <message>
        <source>以比分模式在数码管上显示数据。</source>
        <translation>以比分模式在數碼管上顯示資料。</translation>
    </message>
    <message>
        <source>比分1(0~99)</source>
        <translation>比分1(0~99)</translation>
    </message>
    <message>
        <source>比分2(0~99)</source>
        <translation>比分2(0~99)</translation>
    </message>
    <message>
        <source>关闭数码管。</source>
        <translation>關閉數碼管。</translation>
    </message>
    <message>
        <source>以语音形式读出数据。</source>
        <translation>以語音形式讀出資料。</translation>
    </message>
    <message>
        <source>待读数据</source>
        <translation>待讀資料</translation>
    </message>
    <message>
        <source>设置LED灯RGB颜色。</source>
        <translation>設定LED燈RGB顏色。</translation>
    </message>
    <message>
        <source>设置LED灯颜色。</source>
        <translation>設定LED燈顏色。</translation>
    </message>
    <message>
        <source>颜色ID</source>
        <translation>顏色ID</translation>
    </message>
    <message>
        <source>关闭LED灯。</source>
        <translation>關閉LED燈。</translation>
    </message>
    <message>
        <source>录音。</source>
        <translation>錄音。</translation>
    </message>
    <message>
        <source>传感器端口(P1~P12)</source>
        <translation>感測器埠(P1~P12)</translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation>播放錄音</translation>
    </message>
    <message>
        <source>在数码管上显示数据</source>
        <translation>在數碼管上顯示資料</translation>
    </message>
    <message>
        <source>待显示数据</source>
        <translation>待顯示資料</translation>
    </message>
    <message>
        <source>关闭数码管</source>
        <translation>關閉數碼管</translation>
    </message>
    <message>
        <source>在屏幕上显示数据</source>
        <translation>在螢幕上顯示資料</translation>
    </message>
    <message>
        <source>关闭屏幕</source>
        <translation>關閉螢幕</translation>
    </message>
    <message>
        <source>设置主控灯光。</source>
        <translation>設定主控燈光。</translation>
    </message>
    <message>
        <source>灯光颜色ID</source>
        <translation>燈光顏色ID</translation>
    </message>
    <message>
        <source>设置超声传感器灯光。</source>
        <translation>設定超聲感測器燈光。</translation>
    </message>
    <message>
        <source>状态(switch_on/switch_off)</source>
        <translation>狀態(switch_on/switch_off)</translation>
    </message>
    <message>
        <source>设置情感屏显示表情</source>
        <translation>設定情感屏顯示錶情</translation>
    </message>
    <message>
        <source>关闭情感屏表情</source>
        <translation>關閉情感屏表情</translation>
    </message>
    <message>
        <source>设置情感屏 符号</source>
        <translation>設定情感屏 符號</translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation>設定數碼管</translation>
    </message>
    <message>
        <source>显示值</source>
        <translation>顯示值</translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation>清空數碼管</translation>
    </message>
    <message>
        <source>设置LED灯RBG颜色</source>
        <translation>設定LED燈RBG顏色</translation>
    </message>
    <message>
        <source>设置LED灯颜色</source>
        <translation>設定LED燈顏色</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation>關閉LED燈</translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation>設定整合LED</translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation>燈珠編號</translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation>設定LED燈帶</translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation>設定蜂鳴器</translation>
    </message>
    <message>
        <source>音高</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>音長</translation>
    </message>
    <message>
        <source>设置音符。</source>
        <translation>設定音符。</translation>
    </message>
    <message>
        <source>显示字符串。</source>
        <translation>顯示字串。</translation>
    </message>
    <message>
        <source>(黑线/白线)</source>
        <translation>(黑線/白線)</translation>
    </message>
    <message>
        <source>通道(1~5)</source>
        <translation>通道(1~5)</translation>
    </message>
    <message>
        <source>获取触碰开关是否按下。</source>
        <translation>獲取觸碰開關是否按下。</translation>
    </message>
    <message>
        <source>判断红外是否检测到障碍物。</source>
        <translation>判斷紅外是否檢測到障礙物。</translation>
    </message>
    <message>
        <source>获取红外探测到的距离。</source>
        <translation>獲取紅外探測到的距離。</translation>
    </message>
    <message>
        <source>判断单灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>判斷單灰度感測器是否檢測到線段(黑線/白線)。</translation>
    </message>
    <message>
        <source>获取单灰度数值。</source>
        <translation>獲取單灰度數值。</translation>
    </message>
    <message>
        <source>判断集成灰度是否检测到线段(黑线/白线)。</source>
        <translation>判斷整合灰度是否檢測到線段(黑線/白線)。</translation>
    </message>
    <message>
        <source>获取集成灰度数值。</source>
        <translation>獲取整合灰度數值。</translation>
    </message>
    <message>
        <source>获取超声探测到的距离(单位cm)。</source>
        <translation>獲取超聲探測到的距離(單位cm)。</translation>
    </message>
    <message>
        <source>获取环境光数值。</source>
        <translation>獲取環境光數值。</translation>
    </message>
    <message>
        <source>获取温度值。</source>
        <translation>獲取溫度值。</translation>
    </message>
    <message>
        <source>获取湿度值。</source>
        <translation>獲取溼度值。</translation>
    </message>
    <message>
        <source>获取火焰传感器值。</source>
        <translation>獲取火焰感測器值。</translation>
    </message>
    <message>
        <source>获取音量。</source>
        <translation>獲取音量。</translation>
    </message>
    <message>
        <source>检测是否有磁场。</source>
        <translation>檢測是否有磁場。</translation>
    </message>
    <message>
        <source>检测是否按下按键。</source>
        <translation>檢測是否按下按鍵。</translation>
    </message>
    <message>
        <source>按键ID</source>
        <translation>按鍵ID</translation>
    </message>
    <message>
        <source>获取电机编码器值</source>
        <translation>獲取馬達編碼器值</translation>
    </message>
    <message>
        <source>重置电机编码器</source>
        <translation>重置馬達編碼器</translation>
    </message>
    <message>
        <source>获取定时器值</source>
        <translation>獲取定時器值</translation>
    </message>
    <message>
        <source>重置定时器</source>
        <translation>重置定時器</translation>
    </message>
    <message>
        <source>获取遥控器按键。</source>
        <translation>獲取遙控器按鍵。</translation>
    </message>
    <message>
        <source>获取颜色传感器值。</source>
        <translation>獲取顏色感測器值。</translation>
    </message>
    <message>
        <source>检测是否识别到指定颜色。</source>
        <translation>檢測是否識別到指定顏色。</translation>
    </message>
    <message>
        <source>颜色值</source>
        <translation>顏色值</translation>
    </message>
    <message>
        <source>超声是否探测到障碍物。</source>
        <translation>超聲是否探測到障礙物。</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>判断集成灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>判斷整合灰度感測器是否檢測到線段(黑線/白線)。</translation>
    </message>
    <message>
        <source>超声探测到障碍物。</source>
        <translation>超聲探測到障礙物。</translation>
    </message>
    <message>
        <source>获取模拟值输入</source>
        <translation>獲取模擬值輸入</translation>
    </message>
    <message>
        <source>激光检测距离</source>
        <translation>鐳射檢測距離</translation>
    </message>
    <message>
        <source>陀螺仪获取姿态角度</source>
        <translation>陀螺儀獲取姿態角度</translation>
    </message>
    <message>
        <source>轴向</source>
        <translation>軸向</translation>
    </message>
    <message>
        <source>单灰度传感器是否检测到线段</source>
        <translation>單灰度感測器是否檢測到線段</translation>
    </message>
    <message>
        <source>获取单灰度数值</source>
        <translation>獲取單灰度數值</translation>
    </message>
    <message>
        <source>获取集成灰度数值</source>
        <translation>獲取整合灰度數值</translation>
    </message>
    <message>
        <source>获取火焰传感器值</source>
        <translation>獲取火焰感測器值</translation>
    </message>
    <message>
        <source>获取温度传感器值</source>
        <translation>獲取溫度感測器值</translation>
    </message>
    <message>
        <source>获取湿度传感器值</source>
        <translation>獲取溼度感測器值</translation>
    </message>
    <message>
        <source>获取音量检测值</source>
        <translation>獲取音量檢測值</translation>
    </message>
    <message>
        <source>获取环境光检测值</source>
        <translation>獲取環境光檢測值</translation>
    </message>
    <message>
        <source>获取探测值</source>
        <translation>獲取探測值</translation>
    </message>
    <message>
        <source>获取气体传感器值</source>
        <translation>獲取氣體感測器值</translation>
    </message>
    <message>
        <source>获取红外传感器值</source>
        <translation>獲取紅外感測器值</translation>
    </message>
    <message>
        <source>获取红外接收器值</source>
        <translation>獲取紅外接收器值</translation>
    </message>
    <message>
        <source>获取人体红外传感器值</source>
        <translation>獲取人體紅外感測器值</translation>
    </message>
    <message>
        <source>获取电位器值</source>
        <translation>獲取電位器值</translation>
    </message>
    <message>
        <source>获取蓝牙接收器值</source>
        <translation>獲取藍芽接收器值</translation>
    </message>
    <message>
        <source>获取蓝牙手柄按键值</source>
        <translation>獲取藍芽手柄按鍵值</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>获取遥杆传感器值</source>
        <translation>獲取遙杆感測器值</translation>
    </message>
    <message>
        <source>轴(X轴/Y轴)</source>
        <translation>軸(X軸/Y軸)</translation>
    </message>
    <message>
        <source>检测触碰开关是否按下</source>
        <translation>檢測觸碰開關是否按下</translation>
    </message>
    <message>
        <source>检测按键开关是否按下</source>
        <translation>檢測按鍵開關是否按下</translation>
    </message>
    <message>
        <source>获取陀螺仪传感器值</source>
        <translation>獲取陀螺儀感測器值</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>检测限位开关是否按下</source>
        <translation>檢測限位開關是否按下</translation>
    </message>
    <message>
        <source>获取水温仪传感器值</source>
        <translation>獲取水溫儀感測器值</translation>
    </message>
    <message>
        <source>获取模拟输入值</source>
        <translation>獲取模擬輸入值</translation>
    </message>
    <message>
        <source>获取颜色传感器值</source>
        <translation>獲取顏色感測器值</translation>
    </message>
    <message>
        <source>颜色传感器检测是否识别到某颜色</source>
        <translation>顏色感測器檢測是否識別到某顏色</translation>
    </message>
    <message>
        <source>颜色值(0~8)</source>
        <translation>顏色值(0~8)</translation>
    </message>
    <message>
        <source>获取图像传感器值</source>
        <translation>獲取影象感測器值</translation>
    </message>
    <message>
        <source>巡线动力(0~100)</source>
        <translation>巡線動力(0~100)</translation>
    </message>
    <message>
        <source>左电机动力(-100~100)</source>
        <translation>左馬達動力(-100~100)</translation>
    </message>
    <message>
        <source>右电机动力(-100~100)</source>
        <translation>右馬達動力(-100~100)</translation>
    </message>
    <message>
        <source>单灰度传感器端口</source>
        <translation>單灰度感測器埠</translation>
    </message>
    <message>
        <source>以一定动力一直巡线。</source>
        <translation>以一定動力一直巡線。</translation>
    </message>
    <message>
        <source>以一定动力巡线通过某一类型的路口,通过路口后继续前进一段时间后停止。</source>
        <translation>以一定動力巡線透過某一型別的路口,透過路口後繼續前進一段時間後停止。</translation>
    </message>
    <message>
        <source>路口类型ID</source>
        <translation>路口型別ID</translation>
    </message>
    <message>
        <source>冲出路口后运行时间(0~60s)</source>
        <translation>衝出路口後執行時間(0~60s)</translation>
    </message>
    <message>
        <source>以一定动力巡线一定时间后停止。</source>
        <translation>以一定動力巡線一定時間後停止。</translation>
    </message>
    <message>
        <source>时间(0~60s)</source>
        <translation>時間(0~60s)</translation>
    </message>
    <message>
        <source>小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>小車以一定的動力向某一方向旋轉，直到灰度感測器檢測到黑線時，小車停止。</translation>
    </message>
    <message>
        <source>转弯类型</source>
        <translation>轉彎型別</translation>
    </message>
    <message>
        <source>以时间来控制电机运转使小车产生位移。</source>
        <translation>以時間來控制馬達運轉使小車產生位移。</translation>
    </message>
    <message>
        <source>运行时间(0~60s)</source>
        <translation>執行時間(0~60s)</translation>
    </message>
    <message>
        <source>以传感器来控制电机运转使小车产生位移。</source>
        <translation>以感測器來控制馬達運轉使小車產生位移。</translation>
    </message>
    <message>
        <source>巡线初始化 集成灰度。</source>
        <translation>巡線初始化 整合灰度。</translation>
    </message>
    <message>
        <source>左电机端口(A/B/C/D)</source>
        <translation>左馬達埠(A/B/C/D)</translation>
    </message>
    <message>
        <source>右电机端口(A/B/C/D)</source>
        <translation>右馬達埠(A/B/C/D)</translation>
    </message>
    <message>
        <source>巡线初始化 单灰度。</source>
        <translation>巡線初始化 單灰度。</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 集成灰度。</source>
        <translation>巡線初始化 全向輪 整合灰度。</translation>
    </message>
    <message>
        <source>电机C动力(-100~100)</source>
        <translation>馬達C動力(-100~100)</translation>
    </message>
    <message>
        <source>电机D动力(-100~100)</source>
        <translation>馬達D動力(-100~100)</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 单灰度。</source>
        <translation>巡線初始化 全向輪 單灰度。</translation>
    </message>
    <message>
        <source>标定场地上的黑线和白底</source>
        <translation>標定場地上的黑線和白底</translation>
    </message>
    <message>
        <source>以角度来控制电机运转使小车产生位移。</source>
        <translation>以角度來控制馬達運轉使小車產生位移。</translation>
    </message>
    <message>
        <source>运行角度</source>
        <translation>執行角度</translation>
    </message>
    <message>
        <source>比较传感器端口</source>
        <translation>比較感測器埠</translation>
    </message>
    <message>
        <source>比较方式</source>
        <translation>比較方式</translation>
    </message>
    <message>
        <source>比较数值</source>
        <translation>比較數值</translation>
    </message>
    <message>
        <source>程序执行到此模块时进入循环，直到按下控制器“ENTER”键，程序跳出循环，继续向后执行。</source>
        <translation>程式執行到此模組時進入迴圈，直到按下控制器“ENTER”鍵，程式跳出迴圈，繼續向後執行。</translation>
    </message>
    <message>
        <source>以一定动力巡线通过路口,通过路口后继续前进一段时间后停止。</source>
        <translation>以一定動力巡線透過路口,透過路口後繼續前進一段時間後停止。</translation>
    </message>
    <message>
        <source>小车左转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>小車左轉彎，直到灰度感測器檢測到黑線時，小車停止。</translation>
    </message>
    <message>
        <source>小车右转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>小車右轉彎，直到灰度感測器檢測到黑線時，小車停止。</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定时间。</source>
        <translation>小車兩輪子分別以一定的動力,執行指定時間。</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定角度。</source>
        <translation>小車兩輪子分別以一定的動力,執行指定角度。</translation>
    </message>
    <message>
        <source>线路灰度值(0~100)</source>
        <translation>線路灰度值(0~100)</translation>
    </message>
    <message>
        <source>背景灰度值(0~100)</source>
        <translation>背景灰度值(0~100)</translation>
    </message>
    <message>
        <source>巡线初始化</source>
        <translation>巡線初始化</translation>
    </message>
    <message>
        <source>线路灰度</source>
        <translation>線路灰度</translation>
    </message>
    <message>
        <source>背景灰度</source>
        <translation>背景灰度</translation>
    </message>
    <message>
        <source>巡线前进</source>
        <translation>巡線前進</translation>
    </message>
    <message>
        <source>生成一个随机数</source>
        <translation>生成一個隨機數</translation>
    </message>
    <message>
        <source>取余数</source>
        <translation>取餘數</translation>
    </message>
    <message>
        <source>对一个数四舍五入</source>
        <translation>對一個數四捨五入</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>絕對值</translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation>向下取整</translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation>向上取整</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>三角函数sin</source>
        <translation>三角函式sin</translation>
    </message>
    <message>
        <source>三角函数cos</source>
        <translation>三角函式cos</translation>
    </message>
    <message>
        <source>三角函数tan</source>
        <translation>三角函式tan</translation>
    </message>
    <message>
        <source>三角函数acos</source>
        <translation>三角函式acos</translation>
    </message>
    <message>
        <source>三角函数atan</source>
        <translation>三角函式atan</translation>
    </message>
    <message>
        <source>对数函数ln</source>
        <translation>對數函式ln</translation>
    </message>
    <message>
        <source>对数函数log</source>
        <translation>對數函式log</translation>
    </message>
    <message>
        <source>指数函数exp</source>
        <translation>指數函式exp</translation>
    </message>
    <message>
        <source>指数函数pow10</source>
        <translation>指數函式pow10</translation>
    </message>
    <message>
        <source>延时时间(1~10)</source>
        <translation>延時時間(1~10)</translation>
    </message>
    <message>
        <source>获取AI识别到的图像。</source>
        <translation>獲取AI識別到的影象。</translation>
    </message>
    <message>
        <source>传感器端口(P1~P4)</source>
        <translation>感測器埠(P1~P4)</translation>
    </message>
    <message>
        <source>获取AI识别到的语音</source>
        <translation>獲取AI識別到的語音</translation>
    </message>
    <message>
        <source>人脸注册开始</source>
        <translation>人臉註冊開始</translation>
    </message>
    <message>
        <source>人脸ID(1~255)</source>
        <translation>人臉ID(1~255)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>人臉識別開始</translation>
    </message>
    <message>
        <source>获取人脸识别结果</source>
        <translation>獲取人臉識別結果</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>手勢識別開始</translation>
    </message>
    <message>
        <source>获取手势识别结果</source>
        <translation>獲取手勢識別結果</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>表情識別開始</translation>
    </message>
    <message>
        <source>获取表情识别结果</source>
        <translation>獲取表情識別結果</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <source>地址(0~99)</source>
        <translation>地址(0~99)</translation>
    </message>
    <message>
        <source>检测对应端口上传感器的值(0/1)。</source>
        <translation>檢測對應埠上感測器的值(0/1)。</translation>
    </message>
    <message>
        <source>控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代。</source>
        <translation>控制對應（可多選）數字執行器的開與關。所有開關量執行器都可用此模組替代。</translation>
    </message>
    <message>
        <source>输出数据</source>
        <translation>輸出資料</translation>
    </message>
    <message>
        <source>以模拟值的形式获取传感器值。</source>
        <translation>以模擬值的形式獲取感測器值。</translation>
    </message>
    <message>
        <source>读取控制器中EEPROM的某一地址（0~99）的数值并赋值给EEPROM变量。</source>
        <translation>讀取控制器中EEPROM的某一地址（0~99）的數值並賦值給EEPROM變數。</translation>
    </message>
    <message>
        <source>将需要的参数或者引用的变量写入控制器EEPROM里的某一个地址下（0~99）。</source>
        <translation>將需要的引數或者引用的變數寫入控制器EEPROM裡的某一個地址下（0~99）。</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>資料</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>与机器人的连接已断开，程序已停止</source>
        <translation>與機器人的連接已斷開，程式已停止</translation>
    </message>
    <message>
        <source>动作数据超出控制器的容量，下载时以下内容会被截去：</source>
        <translation>動作資料超出控制器的容量，下載時以下內容會被截去：</translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation>請開啟藍牙</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation>控制器正在執行使用者程式，請先重設控制器</translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation>或處於關機狀態</translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation>參數引用異常，請重新編輯或刪除異常模組</translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation>迴圈中斷模組引用異常，請重新編輯或刪除異常模組</translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation>控制器處於升級狀態，需要進行韌體升級</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>连接机器人</source>
        <translation>連接機器人</translation>
    </message>
    <message>
        <source>机器人的IP地址：</source>
        <translation>機器人的IP位址：</translation>
    </message>
    <message>
        <source>%1 没有机器人应答。请检查机器人的地址，并确认机器人已开机、与电脑在同一网络中。</source>
        <translation>%1 沒有機器人應答。請檢查機器人的位址，並確認機器人已開機、與電腦在同一網路中。</translation>
    </message>
    <message>
        <source>%1 没有控制器应答。请确认控制器已开机并用 USB 线连接，或选择另一个串口。</source>
        <translation>%1 沒有控制器應答。請確認控制器已開機並用 USB 線連接，或選擇另一個序列埠。</translation>
    </message>
</context>
<context>
    <name>TQToolBar</name>
    <message>
        <source>串口</source>
        <translation>序列埠</translation>
    </message>
    <message>
        <source>打开 Nerivo</source>
        <translation>開啟 Nerivo</translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation>選擇控制器</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI視覺模組</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>控制器韌體有新的版本，請更新</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>未找到 Nerivo 程序：%1</source>
        <translation>找不到 Nerivo 程式：%1</translation>
    </message>
    <message>
        <source>“%1”功能暂未提供。</source>
        <translation>「%1」功能暫未提供。</translation>
    </message>
    <message>
        <source>调试器</source>
        <translation>調試器</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1(%2)</translation>
    </message>
</context>
<context>
    <name>ControllerSelector</name>
    <message>
        <source>选择控制器</source>
        <translation>選擇控制器</translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation>切換控制器後，需要重新啟動軟體</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ControllerSwitch</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation>已切換控制器，是否重新啟動軟體？</translation>
    </message>
    <message>
        <source>这个项目是为 %1 制作的，当前的控制器是 %2。是否切换到 %1？软件将重启并打开这个项目。</source>
        <translation>這個專案是為 %1 製作的，目前的控制器是 %2。是否切換到 %1？軟體將重新啟動並開啟這個專案。</translation>
    </message>
</context>
<context>
    <name>MissingBlocks</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 没有这个项目中的下列积木。切换后，含有它们的程序无法编译下载。</source>
        <translation>%1 沒有這個專案中的下列積木。切換後，含有它們的程式無法編譯下載。</translation>
    </message>
    <message>
        <source>仍然切换</source>
        <translation>仍然切換</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>%1 没有下列积木，程序无法编译。请删除它们，或换成这个控制器的积木：</source>
        <translation>%1 沒有下列積木，程式無法編譯。請刪除它們，或換成這個控制器的積木：</translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>选择串口</source>
        <translation>選擇序列埠</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>開啟序列埠失敗</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>請插入裝置</translation>
    </message>
    <message>
        <source>不是USB设备</source>
        <translation>不是USB裝置</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>资源错误</source>
        <translation>資源錯誤</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>資源</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
    <message>
        <source>[只读]</source>
        <translation>[唯讀]</translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation>此版本軟體不支援新版本檔案，請升級軟體</translation>
    </message>
    <message>
        <source>该文件不是专业版</source>
        <translation>此檔案不是專業版</translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>軟體控制器類型與檔案的不一致，請切換軟體目前的控制器類型</translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation>載入檔案失敗</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>開啟檔案失敗</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>檔案儲存失敗</translation>
    </message>
    <message>
        <source>JSON 格式错误(第 %1 字节): %2</source>
        <translation>JSON 格式錯誤（第 %1 位元組）：%2</translation>
    </message>
    <message>
        <source>不是项目文件的压缩包</source>
        <translation>不是專案檔案的壓縮檔</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>檔案已損壞</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>文件没有完整写入</source>
        <translation>檔案沒有完整寫入</translation>
    </message>
    <message>
        <source>一个脚本中上下相接的积木超过 %1 个</source>
        <translation>一個腳本中上下相接的積木超過 %1 個</translation>
    </message>
    <message>
        <source>一个函数的参数超过 %1 个</source>
        <translation>一個函式的參數超過 %1 個</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来长于一个脚本所能容纳的 %1 个上下相接的积木</source>
        <translation>不能接在這裡：兩段積木合起來長於一個腳本所能容納的 %1 個上下相接的積木</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来嵌套太深，保存后的文件将无法再打开</source>
        <translation>不能接在這裡：兩段積木合起來巢狀太深，儲存後的檔案將無法再開啟</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>文件名太长，请改短后再保存</source>
        <translation>檔案名稱太長，請改短後再儲存</translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation>變數名稱：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>新增變數</translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation>變數重新命名</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation>變數名稱不能為空</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>不能包含空白字元</translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation>變數名稱已存在，請重新輸入</translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation>製作新積木</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>新增變數</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation>最多只能建立%1個並行任務</translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation>該事件最多只能建立%1個</translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>新建函数</source>
        <translation>新增函式</translation>
    </message>
    <message>
        <source>编辑函数</source>
        <translation>編輯函式</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>新增一個數字參數</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>新增一個布林參數</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>新增文字標籤</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>文本不能以%开头</source>
        <translation>文字不能以%開頭</translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation>函式名稱已存在，不能重複定義</translation>
    </message>
    <message>
        <source>一个函数最多可以有 %1 个参数</source>
        <translation>一個函式最多可以有 %1 個參數</translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation>複製模組失敗</translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation>複製模組失敗，版本不相容</translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation>複製模組失敗，裝置不支援</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>顏色選擇</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>情感屏編輯</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NotificationWidget</name>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>actions::ActionWriter</name>
    <message>
        <source>动作 %1（%2）</source>
        <translation>動作 %1（%2）</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机编号 %3 不在 1 … 20 之内，已略去</source>
        <translation>%1 第 %2 步：舵機編號 %3 不在 1 … 20 之內，已略去</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机 %3 的角度 %4° 超出 −150° … 150°，已按 %5° 写入</source>
        <translation>%1 第 %2 步：舵機 %3 的角度 %4° 超出 −150° … 150°，已按 %5° 寫入</translation>
    </message>
    <message>
        <source>%1 第 %2 步：时间 %3 ms 超出 0 … 655350 ms，已按 %4 ms 写入</source>
        <translation>%1 第 %2 步：時間 %3 ms 超出 0 … 655350 ms，已按 %4 ms 寫入</translation>
    </message>
    <message>
        <source>%1：下一个动作 %2 不在 1 … %3 之内，已改为停止</source>
        <translation>%1：下一個動作 %2 不在 1 … %3 之內，已改為停止</translation>
    </message>
    <message>
        <source>%1：退出动作 %2 不在 1 … %3 之内，已改为 0</source>
        <translation>%1：退出動作 %2 不在 1 … %3 之內，已改為 0</translation>
    </message>
    <message>
        <source>%1：重复次数 %2 超出 0 … 255，已按 %3 写入</source>
        <translation>%1：重複次數 %2 超出 0 … 255，已按 %3 寫入</translation>
    </message>
    <message>
        <source>%1：速度 %2 超出 0 … 65535，已按 %3 写入</source>
        <translation>%1：速度 %2 超出 0 … 65535，已按 %3 寫入</translation>
    </message>
    <message>
        <source>%1 超出 128 页，未写入</source>
        <translation>%1 超出 128 頁，未寫入</translation>
    </message>
    <message>
        <source>%1 第 %2 至 %3 步没有空闲页，未写入</source>
        <translation>%1 第 %2 至 %3 步沒有空閒頁，未寫入</translation>
    </message>
</context>
<context>
    <name>AppDownloader</name>
    <message>
        <source>网络错误</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>資料解析錯誤</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>檔案操作錯誤</translation>
    </message>
    <message>
        <source>文件校验错误</source>
        <translation>檔案校驗錯誤</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>控制器固件有更新,请更新至新的版本</source>
        <translation>控制器韌體有更新,請更新至新的版本</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>检测新版本失败：%1</source>
        <translation>檢測新版本失敗：%1</translation>
    </message>
    <message>
        <source>检测新版本超时，%1 分钟后重试。</source>
        <translation>檢測新版本逾時，%1 分鐘後重試。</translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>固件升级</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>刷新固件期间请不要关闭APP和控制器</source>
        <translation>更新韌體期間請不要關閉APP和控制器</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>固件版本检测失败,网络错误</source>
        <translation>韌體版本檢測失敗,網路錯誤</translation>
    </message>
    <message>
        <source>固件检测完成,</source>
        <translation>韌體檢測完成,</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>目前已是最新版本</translation>
    </message>
    <message>
        <source>固件错误</source>
        <translation>韌體錯誤</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>請使用藍牙連接機器人</translation>
    </message>
    <message>
        <source>读取设备信息失败,请重新连接机器人</source>
        <translation>讀取裝置資訊失敗,請重新連接機器人</translation>
    </message>
    <message>
        <source>固件丢失</source>
        <translation>韌體遺失</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>韌體升級失敗</translation>
    </message>
    <message>
        <source>固件升级完成,需要重新手动连接蓝牙</source>
        <translation>韌體升級完成,需要重新手動連接藍牙</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>人脸识别</source>
        <translation>人臉識別</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>學習識別</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>卡片識別</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>巡路巡線</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI視覺模組</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>：%1</source>
        <translation>：%1</translation>
    </message>
    <message>
        <source>本程序没有附带“%1”的固件包。</source>
        <translation>本程式沒有附帶「%1」的韌體包。</translation>
    </message>
    <message>
        <source>请选择一个串口</source>
        <translation>請選擇一個串口</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>下載完成</translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>控制器類型與檔案的不一致,請切換軟體目前控制器類型</translation>
    </message>
</context>
<context>
    <name>device::buildDialog</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>下載失敗！</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>下載成功！</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation>韌體升級成功！</translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation>韌體格式錯誤或已損壞</translation>
    </message>
    <message>
        <source>本程序没有附带 %1 控制器的固件。</source>
        <translation>本程式沒有附帶 %1 控制器的韌體。</translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation>已是最新版本，無需升級</translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation>開始下載....</translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation>開始下載韌體....</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>開始升級</translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation>目前韌體 </translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation>新版本：</translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation>或者停止使用者程式</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>請插入裝置</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation>控制器類型不一致，請切換控制器至：</translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation>控制器類型錯誤，請選擇正確的控制器</translation>
    </message>
    <message>
        <source>KP 758 控制器,不支持程序下载和固件升级功能.</source>
        <translation>KP 758 控制器，不支援程式下載和韌體升級功能.</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation>未偵測到控制器。請確保控制器已透過USB線連接至電腦，並且控制器燈處於白色常亮狀態。</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑.</source>
        <translation>未偵測到控制器。請確保控制器已透過USB線連接至電腦。</translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation>未偵測到控制器類型，請升級控制器！</translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation>請升級韌體</translation>
    </message>
    <message>
        <source>%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。</source>
        <translation>%1（%2）不是已知的控制器磁碟。仍要把檔案寫到這個磁碟上嗎？同名檔案會被取代。</translation>
    </message>
    <message>
        <source>未知磁盘</source>
        <translation>未知磁碟</translation>
    </message>
    <message>
        <source>没有写入这个磁盘</source>
        <translation>沒有寫入這個磁碟</translation>
    </message>
    <message>
        <source>编译没有生成程序文件</source>
        <translation>編譯沒有產生程式檔案</translation>
    </message>
    <message>
        <source>无法写入程序文件：</source>
        <translation>無法寫入程式檔案：</translation>
    </message>
    <message>
        <source>无法启动 make：</source>
        <translation>無法啟動 make：</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>請用 USB 線連接控制器：控制器的磁碟出現後就開始下載。</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>請用 USB 線連接控制器：控制器的序列埠出現後就開始下載。</translation>
    </message>
</context>
<context>
    <name>ProgramName</name>
    <message>
        <source>程序名称只能由 1 到 %1 个字母或数字组成</source>
        <translation>程式名稱只能由 1 到 %1 個字母或數字組成</translation>
    </message>
</context>
<context>
    <name>YModemSender</name>
    <message>
        <source>打开文件失败</source>
        <translation>開啟檔案失敗</translation>
    </message>
    <message>
        <source>文件传输失败</source>
        <translation>檔案傳輸失敗</translation>
    </message>
    <message>
        <source>文件传输被用户取消</source>
        <translation>檔案傳輸被使用者取消</translation>
    </message>
    <message>
        <source>未知的异常出现</source>
        <translation>出現未知的異常</translation>
    </message>
    <message>
        <source>设备无反馈</source>
        <translation>裝置無回應</translation>
    </message>
    <message>
        <source>设备链接超时</source>
        <translation>裝置連線逾時</translation>
    </message>
    <message>
        <source>与设备的连接中断</source>
        <translation>與裝置的連線中斷</translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，然后再点“连接”。</source>
        <translation>沒有機器人回應。請檢查控制器是否已用 USB 線連接到電腦並已開機，然後再按「連線」。</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>返回積木編程</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>ServeGroupWidget</name>
    <message>
        <source>锁定</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation>舵機
ID</translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation>3D機器人
角度</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>實際機器人
角度</translation>
    </message>
    <message>
        <source>舵机故障</source>
        <translation>舵機故障</translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>机器人姿态</source>
        <translation>機器人姿態</translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation>開啟扭矩</translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation>關閉扭矩</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation>設定最小值</translation>
    </message>
    <message>
        <source>归零</source>
        <translation>歸零</translation>
    </message>
    <message>
        <source>设置0</source>
        <translation>設定0</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>設定最大值</translation>
    </message>
</context>
<context>
    <name>ServeEdit</name>
    <message>
        <source>舵机故障</source>
        <translation>舵機故障</translation>
    </message>
</context>
<context>
    <name>actions::HumanEditor</name>
    <message>
        <source>舵机命令</source>
        <translation>舵機命令</translation>
    </message>
    <message>
        <source>解决故障</source>
        <translation>解決故障</translation>
    </message>
    <message>
        <source>左右交换</source>
        <translation>左右交換</translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation>動作步驟頁參數</translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation>重複次數 ：</translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation>執行速率：</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>无法绘制图表：%1</source>
        <translation>無法繪製圖表：%1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>電池設定</translation>
    </message>
    <message>
        <source>使用锂电池</source>
        <translation>使用鋰電池</translation>
    </message>
    <message>
        <source>使用干电池</source>
        <translation>使用乾電池</translation>
    </message>
    <message>
        <source>调试模式设置</source>
        <translation>調試模式設定</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>控制器语言设置</source>
        <translation>控制器語言設定</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>连接控制器失败,请重新连接</source>
        <translation>連接控制器失敗,請重新連接</translation>
    </message>
    <message>
        <source>电池类型不能设置</source>
        <translation>電池類型不能設定</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>設定失敗</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>設定成功</translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation>調試器</translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation>控制器未連接</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>連接控制器失敗</translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation>未偵測到控制器類型！</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation>控制器類型不一致,請切換控制器！</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>濕度</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation>點擊可顯示其他屬性</translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation>感測器選擇</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation>模組圖片產生</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>電池設定</translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation>舞蹈檔案</translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation>下載檔案</translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation>圖片格式轉換</translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation>轉換圖片格式到</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation>SVG格式轉換</translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation>韌體打包</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation>HID 設定舵機ID</translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation>原ID：</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>新ID</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation>檔案版本回退(3-&gt;2)</translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation>選擇圖片儲存路徑</translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation>舞蹈檔案不存在</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>連線控制器失敗</translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation>舞蹈檔案下載完成</translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation>舞蹈檔案下載失敗，正在重新連線</translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation>韌體下載完成</translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation>專案檔案版本回退完成</translation>
    </message>
    <message>
        <source>项目文件版本回退失败,无法写入 %1</source>
        <translation>專案檔案版本回退失敗，無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>ToolBatteryDialog</name>
    <message>
        <source>电池设置</source>
        <translation>電池設定</translation>
    </message>
    <message>
        <source>可设置
电池类型</source>
        <translation>可設定
電池類型</translation>
    </message>
    <message>
        <source>不可设置
电池类型</source>
        <translation>不可設定
電池類型</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>連線控制器失敗</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>設定成功</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>設定失敗</translation>
    </message>
</context>
<context>
    <name>device::download::Delivery</name>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>請用 USB 線連接控制器：控制器的磁碟出現後就開始下載。</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>請用 USB 線連接控制器：控制器的序列埠出現後就開始下載。</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器，并确认控制器灯处于白色常亮状态。</source>
        <translation>請用 USB 線連接控制器，並確認控制器燈處於白色常亮狀態。</translation>
    </message>
    <message>
        <source>没有 USB HID 连接</source>
        <translation>沒有 USB HID 連線</translation>
    </message>
    <message>
        <source>USB HID 传输失败</source>
        <translation>USB HID 傳輸失敗</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>開啟序列埠失敗</translation>
    </message>
    <message>
        <source>编译成功，等待控制器……</source>
        <translation>編譯成功，等待控制器……</translation>
    </message>
    <message>
        <source>控制器磁盘 %1 已满，还需要 %2。</source>
        <translation>控制器磁碟 %1 已滿，還需要 %2。</translation>
    </message>
</context>
<context>
    <name>device::download::SdkBuild</name>
    <message>
        <source>make 异常退出</source>
        <translation>make 異常結束</translation>
    </message>
    <message>
        <source>make 没有生成 %1</source>
        <translation>make 沒有產生 %1</translation>
    </message>
</context>
<context>
    <name>device::download::ImageCompose</name>
    <message>
        <source>程序太大：程序映像超过 %1 字节，放不下动作数据</source>
        <translation>程式太大：程式映像超過 %1 位元組，放不下動作資料</translation>
    </message>
    <message>
        <source>动作数据大小不对：%1 字节</source>
        <translation>動作資料大小不對：%1 位元組</translation>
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
        <translation>柯梵積木編程</translation>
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
        <translation>運動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="20"/>
        <source>声光</source>
        <translation>聲光</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="21"/>
        <source>传感器</source>
        <translation>感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="22"/>
        <source>控制</source>
        <translation>控制</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="23"/>
        <source>逻辑</source>
        <translation>邏輯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="24"/>
        <source>循环</source>
        <translation>迴圈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="25"/>
        <source>自制积木</source>
        <translation>自制積木</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="26"/>
        <source>运算</source>
        <translation>運算</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="27"/>
        <source>数学</source>
        <translation>數學</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="28"/>
        <source>变量</source>
        <translation>變數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="29"/>
        <source>高级</source>
        <translation>高階</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="30"/>
        <location filename="../../app/core/TRTextTable.cpp" line="294"/>
        <source>巡线</source>
        <translation>巡線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="31"/>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="32"/>
        <source>串行</source>
        <translation>序列</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="33"/>
        <source>事件</source>
        <translation>事件</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="34"/>
        <source>C代码</source>
        <translation>C程式碼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="37"/>
        <source>定义</source>
        <translation>定義</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="38"/>
        <source>否则</source>
        <translation>否則</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="39"/>
        <location filename="../../app/core/TRTextTable.cpp" line="41"/>
        <location filename="../../app/core/TRTextTable.cpp" line="692"/>
        <source>电机</source>
        <translation>馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="40"/>
        <location filename="../../app/core/TRTextTable.cpp" line="226"/>
        <location filename="../../app/core/TRTextTable.cpp" line="229"/>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="42"/>
        <source>时间</source>
        <translation>時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="43"/>
        <source>距离</source>
        <translation>距離</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="44"/>
        <source>电机反转</source>
        <translation>馬達反轉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="45"/>
        <source>角度</source>
        <translation>角度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="46"/>
        <location filename="../../app/core/TRTextTable.cpp" line="178"/>
        <location filename="../../app/core/TRTextTable.cpp" line="400"/>
        <source>方向</source>
        <translation>方向</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="47"/>
        <source>转动</source>
        <translation>轉動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="48"/>
        <source>运行</source>
        <translation>執行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="49"/>
        <location filename="../../app/core/TRTextTable.cpp" line="179"/>
        <source>度</source>
        <translation>度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="50"/>
        <source>圈</source>
        <translation>圈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="51"/>
        <source>编码器值</source>
        <translation>編碼器值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="52"/>
        <source>停止电机</source>
        <translation>停止馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="53"/>
        <source>移动</source>
        <translation>移動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="54"/>
        <source>停止移动</source>
        <translation>停止移動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="55"/>
        <location filename="../../app/core/TRTextTable.cpp" line="427"/>
        <location filename="../../app/core/TRTextTable.cpp" line="662"/>
        <source>前进</source>
        <translation>前進</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="56"/>
        <location filename="../../app/core/TRTextTable.cpp" line="429"/>
        <location filename="../../app/core/TRTextTable.cpp" line="663"/>
        <source>后退</source>
        <translation>後退</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="57"/>
        <location filename="../../app/core/TRTextTable.cpp" line="227"/>
        <location filename="../../app/core/TRTextTable.cpp" line="409"/>
        <location filename="../../app/core/TRTextTable.cpp" line="432"/>
        <location filename="../../app/core/TRTextTable.cpp" line="664"/>
        <source>左转</source>
        <translation>左轉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="58"/>
        <location filename="../../app/core/TRTextTable.cpp" line="228"/>
        <location filename="../../app/core/TRTextTable.cpp" line="406"/>
        <location filename="../../app/core/TRTextTable.cpp" line="428"/>
        <location filename="../../app/core/TRTextTable.cpp" line="665"/>
        <source>右转</source>
        <translation>右轉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="59"/>
        <source>播放动作页</source>
        <translation>播放動作頁</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="60"/>
        <source>等待动作页结束</source>
        <translation>等待動作頁結束</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="61"/>
        <source>停止动作页</source>
        <translation>停止動作頁</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="62"/>
        <source>显示</source>
        <translation>顯示</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="63"/>
        <source>指示灯 端口</source>
        <translation>指示燈 埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="64"/>
        <source>电磁铁 端口</source>
        <translation>電磁鐵 埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="65"/>
        <source>表情</source>
        <translation>表情</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="66"/>
        <source>左眼端口</source>
        <translation>左眼埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="67"/>
        <source>右眼端口</source>
        <translation>右眼埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="68"/>
        <source>关闭表情</source>
        <translation>關閉表情</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="69"/>
        <source>显示符号</source>
        <translation>顯示符號</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="70"/>
        <location filename="../../app/core/TRTextTable.cpp" line="691"/>
        <source>端口</source>
        <translation>埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="71"/>
        <source>自定义图案</source>
        <translation>自訂圖案</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="72"/>
        <source>关闭符号</source>
        <translation>關閉符號</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="73"/>
        <source>播报数字</source>
        <translation>播報數字</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="74"/>
        <source>录音</source>
        <translation>錄音</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="75"/>
        <source>播放录音</source>
        <translation>播放錄音</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="76"/>
        <location filename="../../app/core/TRTextTable.cpp" line="716"/>
        <source>舵机</source>
        <translation>舵機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="77"/>
        <source>舵机连续旋转</source>
        <translation>舵機連續旋轉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="78"/>
        <source>速度值</source>
        <translation>速度值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="79"/>
        <source>角度值</source>
        <translation>角度值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="80"/>
        <source>恢复舵机力矩</source>
        <translation>恢復舵機力矩</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="81"/>
        <source>读取舵机ID</source>
        <translation>讀取舵機ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="82"/>
        <source>修改舵机ID</source>
        <translation>修改舵機ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="83"/>
        <source>播放声音</source>
        <translation>播放聲音</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="84"/>
        <source>数码管显示</source>
        <translation>數碼管顯示</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="85"/>
        <source>数码管显示比分</source>
        <translation>數碼管顯示比分</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="86"/>
        <source>数码管清屏</source>
        <translation>數碼管清屏</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="87"/>
        <source>屏幕显示</source>
        <translation>螢幕顯示</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="88"/>
        <source>清屏</source>
        <translation>清屏</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="89"/>
        <source>设置彩色LED</source>
        <translation>設定彩色LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="90"/>
        <source>环境光端口</source>
        <translation>環境光埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="91"/>
        <source>的值</source>
        <translation>的值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="92"/>
        <source>单灰度</source>
        <translation>單灰度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="93"/>
        <source>探测值</source>
        <translation>探測值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="94"/>
        <source>温度传感器端口</source>
        <translation>溫度感測器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="95"/>
        <source>的温度</source>
        <translation>的溫度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="96"/>
        <source>火焰传感器端口</source>
        <translation>火焰感測器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="97"/>
        <source>麦克风端口</source>
        <translation>麥克風埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="98"/>
        <source>红外测距传感器端口</source>
        <translation>紅外測距感測器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="99"/>
        <source>红外测距传感器</source>
        <translation>紅外測距感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="100"/>
        <source>探测距离</source>
        <translation>探測距離</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="101"/>
        <source>触碰开关</source>
        <translation>觸碰開關</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="102"/>
        <source>被按下</source>
        <translation>被按下</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="103"/>
        <source>磁敏传感器端口</source>
        <translation>磁敏感測器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="104"/>
        <source>磁敏</source>
        <translation>磁敏</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="105"/>
        <source>检测到磁场</source>
        <translation>檢測到磁場</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="106"/>
        <source>控制器按键</source>
        <translation>控制器按鍵</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="107"/>
        <source>定时器当前值</source>
        <translation>計時器目前值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="108"/>
        <source>时间复位</source>
        <translation>時間重設</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="109"/>
        <source>音量检测 端口</source>
        <translation>音量檢測 埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="110"/>
        <source>电机编码器端口</source>
        <translation>馬達編碼器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="111"/>
        <source>重置电机编码器端口</source>
        <translation>重置馬達編碼器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="112"/>
        <source>五路集成灰度端口</source>
        <translation>五路整合灰度埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="113"/>
        <source>集成灰度 </source>
        <translation>整合灰度 </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="114"/>
        <source>通道</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="115"/>
        <source>湿度传感器端口</source>
        <translation>濕度感測器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="116"/>
        <source>超声传感器端口</source>
        <translation>超音波感測器埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="117"/>
        <source>重复执行</source>
        <translation>重複執行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="118"/>
        <source>k_repeat_forever</source>
        <translation>重複執行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="119"/>
        <source>当满足条件时</source>
        <translation>當滿足條件時</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="120"/>
        <source>重复执行直到</source>
        <translation>重複執行直到</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="121"/>
        <source>次</source>
        <translation>次</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="122"/>
        <source>如果</source>
        <translation>如果</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="123"/>
        <source>执行</source>
        <translation>執行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="124"/>
        <source>那么</source>
        <translation>那麼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="125"/>
        <source>停止重复执行</source>
        <translation>停止重複執行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="126"/>
        <source>等待</source>
        <translation>等待</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="127"/>
        <source>秒</source>
        <translation>秒</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="128"/>
        <source>等待直到</source>
        <translation>等待直到</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="129"/>
        <source>如果满足</source>
        <translation>如果滿足</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="130"/>
        <source>不等于</source>
        <translation>不等於</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="131"/>
        <source>与</source>
        <translation>與</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="132"/>
        <source>或</source>
        <translation>或</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="133"/>
        <source>不成立</source>
        <translation>不成立</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="134"/>
        <source>在</source>
        <translation>在</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="135"/>
        <source>和</source>
        <translation>和</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="136"/>
        <source>之间取随机数</source>
        <translation>之間取隨機數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="137"/>
        <source>除以</source>
        <translation>除以</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="138"/>
        <source>的余数</source>
        <translation>的餘數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="139"/>
        <source>四舍五入</source>
        <translation>四捨五入</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="140"/>
        <source>数字输入端口</source>
        <translation>數位輸入埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="141"/>
        <source>数字输出端口</source>
        <translation>數位輸出埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="142"/>
        <location filename="../../app/core/TRTextTable.cpp" line="238"/>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="143"/>
        <source>模拟输入端口</source>
        <translation>類比輸入埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="144"/>
        <source>读取EEPROM数据地址</source>
        <translation>讀取EEPROM資料位址</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="145"/>
        <source>写入EEPROM数据地址</source>
        <translation>寫入EEPROM資料位址</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="146"/>
        <source>写入数据</source>
        <translation>寫入資料</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="147"/>
        <source>注释</source>
        <translation>註解</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="148"/>
        <source>图像识别</source>
        <translation>影像識別</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="149"/>
        <source>识别</source>
        <translation>識別</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="150"/>
        <source>为图像</source>
        <translation>為影像</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="151"/>
        <source>语音识别</source>
        <translation>語音識別</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="152"/>
        <source>为语音</source>
        <translation>為語音</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="153"/>
        <source>初始化</source>
        <translation>初始化</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="154"/>
        <source>左电机</source>
        <translation>左馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="155"/>
        <source>右电机</source>
        <translation>右馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="156"/>
        <source>地面灰度</source>
        <translation>地面灰度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="157"/>
        <source>单灰度端口</source>
        <translation>單灰度埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="158"/>
        <source>集成灰度端口</source>
        <translation>整合灰度埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="159"/>
        <source>黑白检测</source>
        <translation>黑白檢測</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="160"/>
        <source>巡线 速度</source>
        <translation>巡線 速度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="161"/>
        <source>巡线路口</source>
        <translation>巡線路口</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="162"/>
        <source>巡线速度</source>
        <translation>巡線速度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="163"/>
        <source>冲过路口时间</source>
        <translation>衝過路口時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="164"/>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="165"/>
        <source>右</source>
        <translation>右</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="166"/>
        <source>中间</source>
        <translation>中間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="167"/>
        <source>T字/十字路口</source>
        <translation>T字/十字路口</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="168"/>
        <source>巡线计时</source>
        <translation>巡線計時</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="169"/>
        <source>按时巡线时间</source>
        <translation>按時巡線時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="170"/>
        <source>转弯</source>
        <translation>轉彎</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="171"/>
        <source>左电机速度</source>
        <translation>左馬達速度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="172"/>
        <source>右电机速度</source>
        <translation>右馬達速度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="173"/>
        <source>启动电机</source>
        <translation>啟動馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="174"/>
        <source>启动按钮</source>
        <translation>啟動按鈕</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="175"/>
        <source>灰度类型</source>
        <translation>灰度類型</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="176"/>
        <source>全向轮</source>
        <translation>全向輪</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="177"/>
        <source>全向轮移动</source>
        <translation>全向輪移動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="180"/>
        <source>全向轮转向</source>
        <translation>全向輪轉向</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="181"/>
        <source>全向轮停止</source>
        <translation>全向輪停止</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="182"/>
        <source>麦克纳姆轮移动</source>
        <translation>麥克納姆輪移動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="183"/>
        <source>麦克纳姆轮转向</source>
        <translation>麥克納姆輪轉向</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="184"/>
        <source>主程序</source>
        <translation>主程式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="185"/>
        <source>设置变量</source>
        <translation>設定變數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="186"/>
        <source>为</source>
        <translation>為</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="187"/>
        <source>k_var</source>
        <translation>變數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="188"/>
        <source>增加</source>
        <translation>增加</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="189"/>
        <source>左眼</source>
        <translation>左眼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="190"/>
        <source>右眼</source>
        <translation>右眼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="191"/>
        <source>当程序执行</source>
        <translation>當程式執行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="192"/>
        <location filename="../../app/core/TRTextTable.cpp" line="675"/>
        <source>集成灰度</source>
        <translation>整合灰度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="193"/>
        <source>检测到</source>
        <translation>檢測到</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="194"/>
        <source>单灰度检测到线</source>
        <translation>單灰度檢測到線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="195"/>
        <source>红外端口</source>
        <translation>紅外埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="196"/>
        <source>检测到障碍物</source>
        <translation>檢測到障礙物</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="197"/>
        <source>遥控器按键</source>
        <translation>遙控器按鍵</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="198"/>
        <source>颜色传感器</source>
        <translation>顏色感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="199"/>
        <location filename="../../app/core/TRTextTable.cpp" line="248"/>
        <source>设置LED灯</source>
        <translation>設定LED燈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="200"/>
        <source>颜色</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="201"/>
        <location filename="../../app/core/TRTextTable.cpp" line="249"/>
        <source>关闭LED灯</source>
        <translation>關閉LED燈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="202"/>
        <source>当触碰开关被按下 端口</source>
        <translation>當觸碰開關被按下 埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="203"/>
        <source>当红外检测到障碍物 端口</source>
        <translation>當紅外檢測到障礙物 埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="204"/>
        <source>当超声检测到障碍物 端口</source>
        <translation>當超音波檢測到障礙物 埠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="205"/>
        <source>蜂鸣器播放</source>
        <translation>蜂鳴器播放</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="206"/>
        <source>蜂鸣器播放音符</source>
        <translation>蜂鳴器播放音符</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="207"/>
        <source>音高</source>
        <translation>音高</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="208"/>
        <source>音长</source>
        <translation>音長</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="209"/>
        <source>平板</source>
        <translation>平板</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="210"/>
        <source>当</source>
        <translation>當</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="211"/>
        <source>被点击</source>
        <translation>被點擊</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="212"/>
        <source>当平板</source>
        <translation>當平板</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="213"/>
        <source>当平板摇晃</source>
        <translation>當平板搖晃</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="214"/>
        <source>当音量</source>
        <translation>當音量</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="215"/>
        <source>调试</source>
        <translation>除錯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="216"/>
        <source>图表</source>
        <translation>圖表</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="217"/>
        <source>数据</source>
        <translation>資料</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="218"/>
        <source>设置外接电机</source>
        <translation>設定外接馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="219"/>
        <source>关闭外接电机</source>
        <translation>關閉外接馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="220"/>
        <source>设置主控灯</source>
        <translation>設定主控燈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="221"/>
        <source>设置超声传感器灯光</source>
        <translation>設定超音波感測器燈光</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="222"/>
        <source>超声检测距离</source>
        <translation>超音波檢測距離</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="223"/>
        <source>超声检测到障碍物</source>
        <translation>超音波檢測到障礙物</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="224"/>
        <source>移动时间</source>
        <translation>移動時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="225"/>
        <source>移动距离</source>
        <translation>移動距離</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="230"/>
        <source>设置编码电机</source>
        <translation>設定編碼馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="231"/>
        <source>设置直流电机</source>
        <translation>設定直流馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="232"/>
        <source>智能舵机</source>
        <translation>智慧舵機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="233"/>
        <source>新ID</source>
        <translation>新ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="234"/>
        <source>设置舵机</source>
        <translation>設定舵機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="235"/>
        <source>快速设置舵机</source>
        <translation>快速設定舵機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="236"/>
        <source>步进电机</source>
        <translation>步進馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="237"/>
        <source>步</source>
        <translation>步</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="239"/>
        <source>设置电磁铁</source>
        <translation>設定電磁鐵</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="240"/>
        <source>设置数字输出</source>
        <translation>設定數位輸出</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="241"/>
        <source>设置情感屏</source>
        <translation>設定情感屏</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="242"/>
        <location filename="../../app/core/TRTextTable.cpp" line="245"/>
        <source>关闭情感屏</source>
        <translation>關閉情感屏</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="243"/>
        <source>符号</source>
        <translation>符號</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="244"/>
        <source>自定义情感屏</source>
        <translation>自訂情感屏</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="246"/>
        <source>设置数码管</source>
        <translation>設定數碼管</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="247"/>
        <source>清空数码管</source>
        <translation>清空數碼管</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="250"/>
        <source>设置集成LED</source>
        <translation>設定整合LED</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="251"/>
        <source>灯珠编号</source>
        <translation>燈珠編號</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="252"/>
        <source>设置LED灯带</source>
        <translation>設定LED燈帶</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="253"/>
        <source>设置蜂鸣器</source>
        <translation>設定蜂鳴器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="254"/>
        <source>气体传感器</source>
        <translation>氣體感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="255"/>
        <source>红外接收器</source>
        <translation>紅外接收器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="256"/>
        <source>人体红外传感器</source>
        <translation>人體紅外感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="257"/>
        <source>检测到人体</source>
        <translation>檢測到人體</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="258"/>
        <source>电位器</source>
        <translation>電位器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="259"/>
        <source>蓝牙接收器</source>
        <translation>藍芽接收器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="260"/>
        <source>蓝牙手柄</source>
        <translation>藍芽手柄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="261"/>
        <source>按键</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="262"/>
        <source>遥杆传感器</source>
        <translation>搖桿感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="263"/>
        <source>轴</source>
        <translation>軸</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="264"/>
        <source>X轴</source>
        <translation>X軸</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="265"/>
        <source>Y轴</source>
        <translation>Y軸</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="266"/>
        <source>触摸开关</source>
        <translation>觸控開關</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="267"/>
        <source>touch switch</source>
        <translation>觸碰開關</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="268"/>
        <source>按键开关</source>
        <translation>按鍵開關</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="269"/>
        <source>陀螺仪传感器</source>
        <translation>陀螺儀感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="270"/>
        <source>限位开关</source>
        <translation>限位開關</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="271"/>
        <source>水温传感器</source>
        <translation>水溫感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="272"/>
        <source>模拟输入</source>
        <translation>類比輸入</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="273"/>
        <source>线路灰度值</source>
        <translation>線路灰度值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="274"/>
        <source>背景灰度值</source>
        <translation>背景灰度值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="275"/>
        <source>激光测距</source>
        <translation>雷射測距</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="276"/>
        <source>陀螺仪角度</source>
        <translation>陀螺儀角度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="277"/>
        <source>音量检测</source>
        <translation>音量檢測</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="278"/>
        <source>AI巡线初始化</source>
        <translation>AI巡線初始化</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="279"/>
        <source>模式</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="280"/>
        <source>阈值</source>
        <translation>閾值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="281"/>
        <source>路宽</source>
        <translation>路寬</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="282"/>
        <source>基准线</source>
        <translation>基準線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="283"/>
        <source>巡路到斑马线</source>
        <translation>巡路到斑馬線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="284"/>
        <source>斑马线</source>
        <translation>斑馬線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="285"/>
        <source>通过斑马线时间</source>
        <translation>通過斑馬線時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="286"/>
        <source>按时间巡路</source>
        <translation>按時間巡路</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="287"/>
        <source>巡路转弯</source>
        <translation>巡路轉彎</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="288"/>
        <source>偏移值</source>
        <translation>偏移值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="289"/>
        <source>巡路</source>
        <translation>巡路</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="290"/>
        <source>巡线到路口</source>
        <translation>巡線到路口</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="291"/>
        <source>通过路口时间</source>
        <translation>通過路口時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="292"/>
        <source>按时间巡线</source>
        <translation>按時間巡線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="293"/>
        <source>巡线转弯</source>
        <translation>巡線轉彎</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="295"/>
        <source>AI视觉</source>
        <translation>AI視覺</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="296"/>
        <source>人脸识别</source>
        <translation>人臉識別</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="297"/>
        <source>学习识别</source>
        <translation>學習識別</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="298"/>
        <source>卡片识别</source>
        <translation>卡片識別</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="299"/>
        <source>补光灯</source>
        <translation>補光燈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="300"/>
        <source>正转</source>
        <translation>正轉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="301"/>
        <source>反转</source>
        <translation>反轉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="302"/>
        <source>顺时针</source>
        <translation>順時針</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="303"/>
        <source>逆时针</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="304"/>
        <source>第1行</source>
        <translation>第1行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="305"/>
        <source>第2行</source>
        <translation>第2行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="306"/>
        <source>第3行</source>
        <translation>第3行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="307"/>
        <source>第4行</source>
        <translation>第4行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="308"/>
        <source>第5行</source>
        <translation>第5行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="309"/>
        <source>第6行</source>
        <translation>第6行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="310"/>
        <source>第7行</source>
        <translation>第7行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="311"/>
        <source>第8行</source>
        <translation>第8行</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="326"/>
        <source>开</source>
        <translation>開</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="327"/>
        <source>关</source>
        <translation>關</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="328"/>
        <source>吸合</source>
        <translation>吸合</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="329"/>
        <source>断开</source>
        <translation>斷開</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="330"/>
        <source>确认键</source>
        <translation>確認鍵</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="331"/>
        <source>左键</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="332"/>
        <source>右键</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="333"/>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="334"/>
        <source>大眼睛</source>
        <translation>大眼睛</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="335"/>
        <source>微笑</source>
        <translation>微笑</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="336"/>
        <location filename="../../app/core/TRTextTable.cpp" line="530"/>
        <source>难过</source>
        <translation>難過</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="337"/>
        <source>调皮</source>
        <translation>調皮</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="338"/>
        <location filename="../../app/core/TRTextTable.cpp" line="531"/>
        <source>惊讶</source>
        <translation>驚訝</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="339"/>
        <location filename="../../app/core/TRTextTable.cpp" line="526"/>
        <source>生气</source>
        <translation>生氣</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="340"/>
        <source>流泪</source>
        <translation>流淚</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="341"/>
        <source>贪财</source>
        <translation>貪財</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="342"/>
        <source>心动</source>
        <translation>心動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="343"/>
        <source>愤怒</source>
        <translation>憤怒</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="344"/>
        <source>晕</source>
        <translation>暈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="345"/>
        <source>冷漠</source>
        <translation>冷漠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="346"/>
        <source>问候</source>
        <translation>問候</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="347"/>
        <location filename="../../app/core/TRTextTable.cpp" line="348"/>
        <source>动物</source>
        <translation>動物</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="349"/>
        <location filename="../../app/core/TRTextTable.cpp" line="350"/>
        <source>钢琴</source>
        <translation>鋼琴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="351"/>
        <location filename="../../app/core/TRTextTable.cpp" line="352"/>
        <source>交通工具</source>
        <translation>交通工具</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="353"/>
        <source>情绪</source>
        <translation>情緒</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="354"/>
        <location filename="../../app/core/TRTextTable.cpp" line="448"/>
        <source>其他</source>
        <translation>其他</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="355"/>
        <source>你好</source>
        <translation>你好</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="356"/>
        <source>欢迎</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="357"/>
        <source>谢谢</source>
        <translation>謝謝</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="358"/>
        <source>请多关照</source>
        <translation>請多關照</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="359"/>
        <source>再见</source>
        <translation>再見</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="360"/>
        <source>鸭子</source>
        <translation>鴨子</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="361"/>
        <source>小鸟</source>
        <translation>小鳥</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="362"/>
        <source>奔马</source>
        <translation>奔馬</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="363"/>
        <source>绵羊</source>
        <translation>綿羊</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="364"/>
        <source>猫</source>
        <translation>貓</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="365"/>
        <location filename="../../app/core/TRTextTable.cpp" line="415"/>
        <source>狗</source>
        <translation>狗</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="366"/>
        <location filename="../../app/core/TRTextTable.cpp" line="414"/>
        <source>牛</source>
        <translation>牛</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="367"/>
        <source>恐龙</source>
        <translation>恐龍</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="368"/>
        <source>公鸡</source>
        <translation>公雞</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="369"/>
        <source>飞机</source>
        <translation>飛機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="370"/>
        <source>直升机</source>
        <translation>直升機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="371"/>
        <source>汽车喇叭</source>
        <translation>汽車喇叭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="372"/>
        <source>汽车发动</source>
        <translation>汽車發動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="373"/>
        <source>炮声</source>
        <translation>炮聲</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="374"/>
        <source>坦克</source>
        <translation>坦克</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="375"/>
        <source>刹车</source>
        <translation>剎車</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="376"/>
        <source>心跳</source>
        <translation>心跳</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="377"/>
        <source>笑声</source>
        <translation>笑聲</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="378"/>
        <source>哇</source>
        <translation>哇</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="379"/>
        <source>口哨</source>
        <translation>口哨</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="380"/>
        <location filename="../../app/core/TRTextTable.cpp" line="458"/>
        <source>按键音</source>
        <translation>按鍵音</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="383"/>
        <source>绝对值</source>
        <translation>絕對值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="384"/>
        <source>向下取整</source>
        <translation>向下取整</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="385"/>
        <source>向上取整</source>
        <translation>向上取整</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="386"/>
        <source>平方根</source>
        <translation>平方根</translation>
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
        <translation>數字</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="401"/>
        <source>水果</source>
        <translation>水果</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="402"/>
        <source>生肖</source>
        <translation>生肖</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="403"/>
        <location filename="../../app/core/TRTextTable.cpp" line="649"/>
        <source>向上</source>
        <translation>向上</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="404"/>
        <location filename="../../app/core/TRTextTable.cpp" line="650"/>
        <source>向下</source>
        <translation>向下</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="405"/>
        <source>兔</source>
        <translation>兔</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="407"/>
        <source>右掉头</source>
        <translation>右掉頭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="408"/>
        <source>羊</source>
        <translation>羊</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="410"/>
        <source>左掉头</source>
        <translation>左掉頭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="411"/>
        <source>桃子</source>
        <translation>桃子</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="412"/>
        <source>梨</source>
        <translation>梨</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="413"/>
        <source>樱桃</source>
        <translation>櫻桃</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="416"/>
        <source>猪</source>
        <translation>豬</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="417"/>
        <source>猴</source>
        <translation>猴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="418"/>
        <source>虎</source>
        <translation>虎</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="419"/>
        <source>鼠</source>
        <translation>鼠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="420"/>
        <source>苹果</source>
        <translation>蘋果</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="421"/>
        <source>蛇</source>
        <translation>蛇</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="422"/>
        <source>香蕉</source>
        <translation>香蕉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="423"/>
        <source>马</source>
        <translation>馬</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="424"/>
        <source>鸡</source>
        <translation>雞</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="425"/>
        <source>龙</source>
        <translation>龍</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="426"/>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="430"/>
        <source>启动</source>
        <translation>啟動</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="431"/>
        <source>唱歌</source>
        <translation>唱歌</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="433"/>
        <source>开始</source>
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="434"/>
        <source>关灯</source>
        <translation>關燈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="435"/>
        <source>开灯</source>
        <translation>開燈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="436"/>
        <source>跳舞</source>
        <translation>跳舞</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="437"/>
        <source>掉头</source>
        <translation>掉頭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="438"/>
        <source>向左倾斜</source>
        <translation>向左傾斜</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="439"/>
        <source>向右倾斜</source>
        <translation>向右傾斜</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="440"/>
        <source>向前倾斜</source>
        <translation>向前傾斜</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="441"/>
        <source>向后倾斜</source>
        <translation>向後傾斜</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="442"/>
        <source>单灰度传感器</source>
        <translation>單灰度感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="443"/>
        <source>集成灰度传感器</source>
        <translation>整合灰度感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="444"/>
        <source>黑线</source>
        <translation>黑線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="445"/>
        <source>白线</source>
        <translation>白線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="446"/>
        <source>音乐</source>
        <translation>音樂</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="447"/>
        <source>警报</source>
        <translation>警報</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="449"/>
        <source>天空之城</source>
        <translation>天空之城</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="450"/>
        <source>土耳其进行曲</source>
        <translation>土耳其進行曲</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="451"/>
        <source>爸爸去哪儿</source>
        <translation>爸爸去哪兒</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="452"/>
        <source>少先队队歌</source>
        <translation>少先隊隊歌</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="453"/>
        <source>新年好</source>
        <translation>新年好</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="454"/>
        <source>生日快乐</source>
        <translation>生日快樂</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="455"/>
        <source>警车</source>
        <translation>警車</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="456"/>
        <source>救护车</source>
        <translation>救護車</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="457"/>
        <source>消防车</source>
        <translation>消防車</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="459"/>
        <source>开机音</source>
        <translation>開機音</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="460"/>
        <source>闹钟</source>
        <translation>鬧鐘</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="461"/>
        <source>长按音</source>
        <translation>長按音</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="462"/>
        <source>哆来咪</source>
        <translation>哆來咪</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="463"/>
        <source>剪刀</source>
        <translation>剪刀</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="464"/>
        <source>石头</source>
        <translation>石頭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="465"/>
        <source>布</source>
        <translation>布</translation>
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
        <translation>按讚</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="468"/>
        <source>按键0</source>
        <translation>按鍵0</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="469"/>
        <source>按键1</source>
        <translation>按鍵1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="470"/>
        <source>按键2</source>
        <translation>按鍵2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="471"/>
        <source>按键3</source>
        <translation>按鍵3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="472"/>
        <source>按键4</source>
        <translation>按鍵4</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="473"/>
        <source>按键5</source>
        <translation>按鍵5</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="474"/>
        <source>按键6</source>
        <translation>按鍵6</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="475"/>
        <source>按键7</source>
        <translation>按鍵7</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="476"/>
        <source>按键8</source>
        <translation>按鍵8</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="477"/>
        <source>按键9</source>
        <translation>按鍵9</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="478"/>
        <location filename="../../app/core/TRTextTable.cpp" line="481"/>
        <location filename="../../app/core/TRTextTable.cpp" line="493"/>
        <source>红色</source>
        <translation>紅色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="479"/>
        <location filename="../../app/core/TRTextTable.cpp" line="484"/>
        <location filename="../../app/core/TRTextTable.cpp" line="496"/>
        <source>绿色</source>
        <translation>綠色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="480"/>
        <location filename="../../app/core/TRTextTable.cpp" line="485"/>
        <location filename="../../app/core/TRTextTable.cpp" line="498"/>
        <source>蓝色</source>
        <translation>藍色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="482"/>
        <location filename="../../app/core/TRTextTable.cpp" line="495"/>
        <source>黄色</source>
        <translation>黃色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="483"/>
        <location filename="../../app/core/TRTextTable.cpp" line="499"/>
        <source>紫色</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="486"/>
        <location filename="../../app/core/TRTextTable.cpp" line="494"/>
        <source>橙色</source>
        <translation>橙色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="487"/>
        <source>USB摄像头</source>
        <translation>USB攝影機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="488"/>
        <source>海康摄像头</source>
        <translation>海康攝影機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="489"/>
        <source>柯梵摄像头</source>
        <translation>柯梵攝影機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="490"/>
        <location filename="../../app/core/TRTextTable.cpp" line="670"/>
        <source>黑色</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="491"/>
        <source>灰色</source>
        <translation>灰色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="492"/>
        <location filename="../../app/core/TRTextTable.cpp" line="669"/>
        <source>白色</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="497"/>
        <source>青色</source>
        <translation>青色</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="500"/>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="501"/>
        <location filename="../../app/core/TRTextTable.cpp" line="551"/>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="502"/>
        <source>数字1</source>
        <translation>數字1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="503"/>
        <source>数字5</source>
        <translation>數字5</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="504"/>
        <source>拳头</source>
        <translation>拳頭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="505"/>
        <source>OK手势</source>
        <translation>OK手勢</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="506"/>
        <source>祈祷</source>
        <translation>祈禱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="507"/>
        <source>作揖</source>
        <translation>作揖</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="508"/>
        <source>敬礼</source>
        <translation>敬禮</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="509"/>
        <source>单手比心</source>
        <translation>單手比心</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="511"/>
        <source>倒赞</source>
        <translation>倒讚</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="512"/>
        <source>我爱你</source>
        <translation>我愛你</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="513"/>
        <source>掌心向上</source>
        <translation>掌心向上</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="514"/>
        <source>双手比心1</source>
        <translation>雙手比心1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="515"/>
        <source>双手比心2</source>
        <translation>雙手比心2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="516"/>
        <source>双手比心3</source>
        <translation>雙手比心3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="517"/>
        <source>数字2</source>
        <translation>數字2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="518"/>
        <source>数字3</source>
        <translation>數字3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="519"/>
        <source>数字4</source>
        <translation>數字4</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="520"/>
        <source>数字6</source>
        <translation>數字6</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="521"/>
        <source>数字7</source>
        <translation>數字7</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="522"/>
        <source>数字8</source>
        <translation>數字8</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="523"/>
        <source>数字9</source>
        <translation>數字9</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="524"/>
        <source>摇滚</source>
        <translation>搖滾</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="525"/>
        <source>竖中指</source>
        <translation>豎中指</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="527"/>
        <source>厌恶</source>
        <translation>厭惡</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="528"/>
        <source>害怕</source>
        <translation>害怕</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="529"/>
        <source>开心</source>
        <translation>開心</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="532"/>
        <source>平静</source>
        <translation>平靜</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="533"/>
        <source>噘嘴</source>
        <translation>噘嘴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="534"/>
        <source>鬼脸</source>
        <translation>鬼臉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="535"/>
        <source>第一个斑马线</source>
        <translation>第一個斑馬線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="536"/>
        <source>第二个斑马线</source>
        <translation>第二個斑馬線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="537"/>
        <source>巡线模式</source>
        <translation>巡線模式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="538"/>
        <source>巡路模式</source>
        <translation>巡路模式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="539"/>
        <source>编号</source>
        <translation>編號</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="540"/>
        <source>置信度</source>
        <translation>置信度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="541"/>
        <location filename="../../app/core/TRTextTable.cpp" line="651"/>
        <source>字符串长度不能大于</source>
        <translation>字串長度不能大於</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="542"/>
        <source>数值</source>
        <translation>數值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="543"/>
        <source>字符串</source>
        <translation>字串</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="546"/>
        <source>编码器值864为一圈</source>
        <translation>編碼器值864為一圈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="547"/>
        <source>保存文件</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="548"/>
        <source>另存为</source>
        <translation>另存為</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="549"/>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="550"/>
        <source>文件已修改，是否保存</source>
        <translation>檔案已修改，是否儲存</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="552"/>
        <location filename="../../app/core/TRTextTable.cpp" line="599"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="553"/>
        <source>打开文件</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="554"/>
        <source>最近打开</source>
        <translation>最近開啟</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="555"/>
        <location filename="../../app/core/TRTextTable.cpp" line="714"/>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="556"/>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="557"/>
        <location filename="../../app/core/TRTextTable.cpp" line="697"/>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="558"/>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="559"/>
        <source>视图</source>
        <translation>檢視</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="560"/>
        <location filename="../../app/core/TRTextTable.cpp" line="648"/>
        <source>查找</source>
        <translation>尋找</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="561"/>
        <location filename="../../app/core/TRTextTable.cpp" line="641"/>
        <source>替换</source>
        <translation>替換</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="562"/>
        <location filename="../../app/core/TRTextTable.cpp" line="639"/>
        <source>跳转</source>
        <translation>跳轉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="563"/>
        <location filename="../../app/core/TRTextTable.cpp" line="567"/>
        <source>撤销</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="564"/>
        <source>恢复</source>
        <translation>恢復</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="565"/>
        <source>下载</source>
        <translation>下載</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="566"/>
        <source>例程</source>
        <translation>例程</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="568"/>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="569"/>
        <source>接口</source>
        <translation>介面</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="570"/>
        <source>型号</source>
        <translation>型號</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="571"/>
        <source>锂电池</source>
        <translation>鋰電池</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="572"/>
        <source>干电池</source>
        <translation>乾電池</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="573"/>
        <source>编程窗口</source>
        <translation>程式設計視窗</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="574"/>
        <source>切换到brikka</source>
        <translation>返回積木編程</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="575"/>
        <source>程序名称：</source>
        <translation>程式名稱：</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="576"/>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="577"/>
        <source>全局变量</source>
        <translation>全域變數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="578"/>
        <source>函数</source>
        <translation>函式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="579"/>
        <source>应用</source>
        <translation>應用</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="580"/>
        <source>读取文件失败 %1:
%2.</source>
        <translation>讀取檔案失敗 %1:
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="581"/>
        <source>文件保存失败 %1:
%2.</source>
        <translation>檔案儲存失敗 %1:
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="582"/>
        <source>C代码对照</source>
        <translation>C程式碼對照</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="583"/>
        <source>切换到C代码编辑</source>
        <translation>切換到C程式碼編輯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="584"/>
        <source>Python代码对照</source>
        <translation>Python程式碼對照</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="585"/>
        <source>切换到Python代码编辑</source>
        <translation>切換到Python程式碼編輯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="586"/>
        <source>代码</source>
        <translation>程式碼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="587"/>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="588"/>
        <source>还原</source>
        <translation>還原</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="589"/>
        <source>缩小</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="590"/>
        <source>返回主程序</source>
        <translation>返回主程式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="591"/>
        <source>固件升级</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="592"/>
        <source>新建并行任务</source>
        <translation>新建並行任務</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="593"/>
        <source>删除当前并行任务</source>
        <translation>刪除目前並行任務</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="594"/>
        <source>检测软件更新</source>
        <translation>檢查軟體更新</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="595"/>
        <source>选项</source>
        <translation>選項</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="598"/>
        <location filename="../../app/core/TRTextTable.cpp" line="631"/>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="600"/>
        <source>添加一个数字参数</source>
        <translation>新增一個數字參數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="601"/>
        <source>添加一个字符串参数</source>
        <translation>新增一個字串參數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="602"/>
        <source>添加一个布尔参数</source>
        <translation>新增一個布林參數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="603"/>
        <source>文本</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="604"/>
        <source>添加文本标签</source>
        <translation>新增文字標籤</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="605"/>
        <source>参数名不能为空</source>
        <translation>參數名不能為空</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="606"/>
        <source>不能包含空白字符</source>
        <translation>不能包含空白字元</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="607"/>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>參數名只能包含字母，數字，底線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="608"/>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>函式名只能包含字母，數字，底線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="609"/>
        <source>参数名首字母不能是数字</source>
        <translation>參數名首字母不能是數字</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="610"/>
        <source>函数名首字母不能是数字</source>
        <translation>函式名首字母不能是數字</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="611"/>
        <source>函数名不能为空</source>
        <translation>函式名不能為空</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="612"/>
        <source>文本不能为空</source>
        <translation>文字不能為空</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="615"/>
        <source>复制</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="616"/>
        <source>粘贴</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="617"/>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="618"/>
        <location filename="../../app/core/TRTextTable.cpp" line="715"/>
        <source>重命名</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="619"/>
        <source>编辑</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="620"/>
        <source>复制粘贴</source>
        <translation>複製貼上</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="621"/>
        <source>添加注释</source>
        <translation>新增註解</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="622"/>
        <source>连接控制器...</source>
        <translation>連線控制器...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="623"/>
        <source>控制器连接失败！</source>
        <translation>控制器連線失敗！</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="624"/>
        <source>正在编译......</source>
        <translation>正在編譯......</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="625"/>
        <source>编译成功！</source>
        <translation>編譯成功！</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="626"/>
        <source>编译失败！</source>
        <translation>編譯失敗！</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="627"/>
        <source>下载成功！</source>
        <translation>下載成功！</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="628"/>
        <source>点击控制器按键，运行程序</source>
        <translation>點擊控制器按鍵，執行程式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="629"/>
        <source>下载失败！</source>
        <translation>下載失敗！</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="630"/>
        <source>无法生成动作数据：没有可用的动作编辑器，程序未下载。</source>
        <translation>無法產生動作資料：沒有可用的動作編輯器，程式未下載。</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="632"/>
        <source>请检查设备！</source>
        <translation>請檢查裝置！</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="633"/>
        <location filename="../../app/core/TRTextTable.cpp" line="733"/>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="634"/>
        <source>版本</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="637"/>
        <source>(标准版)</source>
        <translation>(標準版)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="638"/>
        <source>(专业版)</source>
        <translation>(專業版)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="640"/>
        <source>行号:</source>
        <translation>行號:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="642"/>
        <source>查找内容：</source>
        <translation>尋找內容：</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="643"/>
        <source>替换为：</source>
        <translation>替換為：</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="644"/>
        <source>全字匹配</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="645"/>
        <source>区分大小写</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="646"/>
        <source>查找下一个</source>
        <translation>尋找下一個</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="647"/>
        <source>全部替换</source>
        <translation>全部替換</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="652"/>
        <source>字母/数字/英文符号</source>
        <translation>字母/數字/英文符號</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="653"/>
        <source>小于6位的正整数</source>
        <translation>小於6位的正整數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="654"/>
        <source>无效数据</source>
        <translation>無效資料</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="655"/>
        <source>无效数值</source>
        <translation>無效數值</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="656"/>
        <source>6位正整数</source>
        <translation>6位正整數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="657"/>
        <source>6位整数</source>
        <translation>6位整數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="658"/>
        <source>支持两位小数</source>
        <translation>支援兩位小數</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="659"/>
        <source>ID不能相同</source>
        <translation>ID不能相同</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="660"/>
        <source>大心</source>
        <translation>大心</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="661"/>
        <source>小心</source>
        <translation>小心</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="668"/>
        <source>双电机</source>
        <translation>雙馬達</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="671"/>
        <source>左侧</source>
        <translation>左側</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="672"/>
        <source>右侧</source>
        <translation>右側</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="673"/>
        <source>红外</source>
        <translation>紅外</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="674"/>
        <source>灰度</source>
        <translation>灰度</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="676"/>
        <source>触碰</source>
        <translation>觸碰</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="677"/>
        <source>环境光</source>
        <translation>環境光</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="678"/>
        <source>环境光2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="679"/>
        <source>声音传感器</source>
        <translation>聲音感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="680"/>
        <source>声音传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="681"/>
        <source>火焰传感器</source>
        <translation>火焰感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="682"/>
        <source>火焰传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="683"/>
        <source>磁敏传感器</source>
        <translation>磁敏感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="684"/>
        <source>磁敏传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="685"/>
        <source>温度传感器</source>
        <translation>溫度感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="686"/>
        <source>温度传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="687"/>
        <source>温湿度传感器</source>
        <translation>溫濕度感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="688"/>
        <source>温湿度传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="689"/>
        <source>超声传感器</source>
        <translation>超音波感測器</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="690"/>
        <source>超声传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="693"/>
        <source>发现新版本</source>
        <translation>發現新版本</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="694"/>
        <source>此版本不再提示</source>
        <translation>此版本不再提示</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="695"/>
        <source>暂不更新</source>
        <translation>暫不更新</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="696"/>
        <source>下载更新</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="698"/>
        <source>新版本检测</source>
        <translation>新版本檢測</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="699"/>
        <source>正在检测新版本...</source>
        <translation>正在檢測新版本...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="700"/>
        <source>数据格式错误</source>
        <translation>資料格式錯誤</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="701"/>
        <source>版本号检测错误</source>
        <translation>版本號檢測錯誤</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="702"/>
        <source>已经是最新版本，不需要更新</source>
        <translation>已經是最新版本，不需要更新</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="703"/>
        <source>下载安装包失败</source>
        <translation>下載安裝包失敗</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="704"/>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation>靠近機器人,自動連線藍芽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="705"/>
        <source>手动连接</source>
        <translation>手動連線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="706"/>
        <source>连接蓝牙</source>
        <translation>連線藍芽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="707"/>
        <source>自动连接</source>
        <translation>自動連線</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="708"/>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="709"/>
        <source>模块正在运行,停止后再编辑</source>
        <translation>模組正在執行,停止後再編輯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="710"/>
        <source>我的项目</source>
        <translation>我的專案</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="711"/>
        <source>超出量程</source>
        <translation>超出量程</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="712"/>
        <source>新建动作</source>
        <translation>新建動作</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="713"/>
        <source>动作列表</source>
        <translation>動作列表</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="717"/>
        <source>已存在</source>
        <translation>已存在</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="718"/>
        <source>删除舵机</source>
        <translation>刪除舵機</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="719"/>
        <source>插入</source>
        <translation>插入</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="720"/>
        <source>该文件为高版本,请升级软件</source>
        <translation>該檔案為高版本,請升級軟體</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="721"/>
        <source>动作文件损坏,无法加载</source>
        <translation>動作檔案損壞,無法載入</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="722"/>
        <source>动作</source>
        <translation>動作</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="723"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="724"/>
        <source>该模块不支持下载模式</source>
        <translation>該模組不支援下載模式</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="725"/>
        <source>舵机使能设置</source>
        <translation>舵機使能設定</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="726"/>
        <source>头部</source>
        <translation>頭部</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="727"/>
        <source>机器人右臂</source>
        <translation>機器人右臂</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="728"/>
        <source>机器人左臂</source>
        <translation>機器人左臂</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="729"/>
        <source>机器人右腿</source>
        <translation>機器人右腿</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="730"/>
        <source>机器人左腿</source>
        <translation>機器人左腿</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="731"/>
        <source>步骤</source>
        <translation>步驟</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="732"/>
        <source>动作页</source>
        <translation>動作頁</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="734"/>
        <source>下一页</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="735"/>
        <source>退出页</source>
        <translation>退出頁</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="736"/>
        <source>添加</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="737"/>
        <source>删除-u</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="738"/>
        <source>动作步骤</source>
        <translation>動作步驟</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="739"/>
        <source>执行时间</source>
        <translation>執行時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="740"/>
        <source>等待时间</source>
        <translation>等待時間</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="741"/>
        <source>上移</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="742"/>
        <source>下移</source>
        <translation>下移</translation>
    </message>
</context>
</TS>
