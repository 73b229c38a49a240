<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/core/Language.cpp" line="160"/>
        <source>选择语言</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../../app/core/Language.cpp" line="182"/>
        <source>切换语言需要重启软件,现在重启</source>
        <translation>언어를 바꾸려면 소프트웨어를 다시 시작해야 합니다. 지금 다시 시작할까요?</translation>
    </message>
</context>
<context>
    <name>codeEditView</name>
    <message>
        <source>untitled</source>
        <translation>제목 없음</translation>
    </message>
</context>
<context>
    <name>gotoDialog</name>
    <message>
        <source>跳转</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>行号:</source>
        <translation>줄:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>codeedittoolbar</name>
    <message>
        <source>输出窗口</source>
        <translation>출력 창</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>运动</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>声光</source>
        <translation>소리와 빛</translation>
    </message>
    <message>
        <source>传感器</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>数学</source>
        <translation>수학</translation>
    </message>
    <message>
        <source>巡线</source>
        <translation>라인 추적</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <source>运动模式(前进/后退/左转/右转)</source>
        <translation>이동 모드(전진/후진/좌회전/우회전)</translation>
    </message>
    <message>
        <source>动力(0~100)</source>
        <translation>동력(0-100)</translation>
    </message>
    <message>
        <source>运动秒数</source>
        <translation>동작 시간(초)</translation>
    </message>
    <message>
        <source>电机端口号(A/B/C/D)</source>
        <translation>모터 ID(A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1端口号(A/B/C/D)</source>
        <translation>모터 1 포트(A/B/C/D)</translation>
    </message>
    <message>
        <source>电机1动力(-100~100)</source>
        <translation>모터 1 동력(-100~100)</translation>
    </message>
    <message>
        <source>电机2端口号(A/B/C/D)</source>
        <translation>모터 2 포트(A/B/C/D)</translation>
    </message>
    <message>
        <source>电机2动力(-100~100)</source>
        <translation>모터 2 동력(-100~100)</translation>
    </message>
    <message>
        <source>舵机ID号(1~18)</source>
        <translation>서보 ID(1-18)</translation>
    </message>
    <message>
        <source>转动动力(0~100)</source>
        <translation>회전 동력(0-100)</translation>
    </message>
    <message>
        <source>目标角度(-150~150)</source>
        <translation>목표 각도(-150~150)</translation>
    </message>
    <message>
        <source>小车移动模块。</source>
        <translation>자동차 이동 모듈</translation>
    </message>
    <message>
        <source>移动小车n秒。</source>
        <translation>자동차를 n초 동안 이동합니다.</translation>
    </message>
    <message>
        <source>停止移动小车</source>
        <translation>자동차 정지</translation>
    </message>
    <message>
        <source>控制电机转动。</source>
        <translation>모터 회전을 제어합니다.</translation>
    </message>
    <message>
        <source>端口号(A/B/C/D)</source>
        <translation>포트 ID(A/B/C/D)</translation>
    </message>
    <message>
        <source>动力(-100~100)</source>
        <translation>동력(-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n秒。</source>
        <translation>두 모터를 동시에 n초 동안 회전시킵니다.</translation>
    </message>
    <message>
        <source>控制电机转动n秒。</source>
        <translation>모터를 n초 동안 회전시킵니다.</translation>
    </message>
    <message>
        <source>电机动力(-100~100)</source>
        <translation>모터 동력(-100~100)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动n度。</source>
        <translation>두 모터를 동시에 n도 회전시킵니다.</translation>
    </message>
    <message>
        <source>运动角度</source>
        <translation>회전 각도</translation>
    </message>
    <message>
        <source>控制电机转动n度。</source>
        <translation>모터를 n도 회전시킵니다.</translation>
    </message>
    <message>
        <source>让电机反向转动。</source>
        <translation>모터를 반대로 회전시킵니다.</translation>
    </message>
    <message>
        <source>关闭电机。</source>
        <translation>모터를 정지합니다.</translation>
    </message>
    <message>
        <source>电机端口号(MotorAll/A/B/C/D)</source>
        <translation>모터 포트(MotorAll/A/B/C/D)</translation>
    </message>
    <message>
        <source>全向轮移动。</source>
        <translation>옴니휠 이동.</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>全向轮转弯。</source>
        <translation>옴니휠 회전.</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>停止全向轮移动。</source>
        <translation>옴니휠 이동 정지</translation>
    </message>
    <message>
        <source>转动舵机到某角度。</source>
        <translation>서보를 지정 각도로 회전합니다.</translation>
    </message>
    <message>
        <source>以动力n持续转动舵机。</source>
        <translation>동력 n으로 서보를 계속 회전합니다.</translation>
    </message>
    <message>
        <source>读取舵机ID。</source>
        <translation>서보 ID를 읽습니다.</translation>
    </message>
    <message>
        <source>修改舵机ID。</source>
        <translation>서보 ID를 변경합니다.</translation>
    </message>
    <message>
        <source>原</source>
        <translation>기존</translation>
    </message>
    <message>
        <source>新</source>
        <translation>새</translation>
    </message>
    <message>
        <source>播放动作</source>
        <translation>동작 재생</translation>
    </message>
    <message>
        <source>页号</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <source>等待动作结束</source>
        <translation>동작이 끝날 때까지 대기</translation>
    </message>
    <message>
        <source>停止动作</source>
        <translation>동작 정지</translation>
    </message>
    <message>
        <source>移动小车距离。</source>
        <translation>이동 거리.</translation>
    </message>
    <message>
        <source>轮子转动角度</source>
        <translation>바퀴 회전 각도</translation>
    </message>
    <message>
        <source>端口号(A/B)</source>
        <translation>포트 ID(A/B)</translation>
    </message>
    <message>
        <source>同时控制两个电机转动。</source>
        <translation>두 모터를 동시에 회전시킵니다.</translation>
    </message>
    <message>
        <source>电机A动力(-100~100)</source>
        <translation>모터 A 동력(-100~100)</translation>
    </message>
    <message>
        <source>电机B动力(-100~100)</source>
        <translation>모터 B 동력(-100~100)</translation>
    </message>
    <message>
        <source>电机端口号(A/B)</source>
        <translation>모터 ID(A/B)</translation>
    </message>
    <message>
        <source>控制外接电机转动。</source>
        <translation>외부 모터 회전을 제어합니다.</translation>
    </message>
    <message>
        <source>关闭外接电机。</source>
        <translation>외부 모터를 정지합니다.</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>设置编码电机动力。</source>
        <translation>엔코더 모터 동력 설정.</translation>
    </message>
    <message>
        <source>动力</source>
        <translation>동력</translation>
    </message>
    <message>
        <source>设置直流电机动力。</source>
        <translation>DC 모터 동력 설정.</translation>
    </message>
    <message>
        <source>设置智能舵机角度</source>
        <translation>스마트 서보 각도 설정</translation>
    </message>
    <message>
        <source>设置智能舵机速度</source>
        <translation>스마트 서보 속도 설정</translation>
    </message>
    <message>
        <source>设置智能舵机ID</source>
        <translation>스마트 서보 ID 설정</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>새 ID</translation>
    </message>
    <message>
        <source>设置舵机</source>
        <translation>서보 설정</translation>
    </message>
    <message>
        <source>快速设置舵机</source>
        <translation>서보 빠르게 설정</translation>
    </message>
    <message>
        <source>设置电磁铁</source>
        <translation>전자석 설정</translation>
    </message>
    <message>
        <source>状态(吸附/断开)</source>
        <translation>상태(흡착/해제)</translation>
    </message>
    <message>
        <source>设置数字输出</source>
        <translation>디지털 출력 설정</translation>
    </message>
    <message>
        <source>状态(开/关)</source>
        <translation>상태(켜기/끄기)</translation>
    </message>
    <message>
        <source>转动圈数(0~30)</source>
        <translation>회전 수(0~30)</translation>
    </message>
    <message>
        <source>移动小车n圈。</source>
        <translation>자동차를 n바퀴 이동합니다.</translation>
    </message>
    <message>
        <source>移动小车1电机n圈,2电机m圈。</source>
        <translation>자동차의 모터 1을 n바퀴, 모터 2를 m바퀴 이동합니다.</translation>
    </message>
    <message>
        <source>电机1转动圈数(0~30)</source>
        <translation>모터 1 회전 수(0~30)</translation>
    </message>
    <message>
        <source>电机2转动圈数(0~30)</source>
        <translation>모터 2 회전 수(0~30)</translation>
    </message>
    <message>
        <source>设置电机转动方向。</source>
        <translation>모터 회전 방향을 설정합니다.</translation>
    </message>
    <message>
        <source>方向(顺序时针/逆序时针)</source>
        <translation>방향(시계 방향/반시계 방향)</translation>
    </message>
    <message>
        <source>设置电机圈数。</source>
        <translation>모터 회전 수를 설정합니다.</translation>
    </message>
    <message>
        <source>运动秒数(0~60s)</source>
        <translation>동작 시간(0~60s)</translation>
    </message>
    <message>
        <source>舵机ID号</source>
        <translation>서보 ID</translation>
    </message>
    <message>
        <source>恢复舵机力矩。</source>
        <translation>서보 토크를 복원합니다.</translation>
    </message>
    <message>
        <source>传感器端口</source>
        <translation>센서 포트</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>左眼端口</source>
        <translation>왼쪽 눈 포트</translation>
    </message>
    <message>
        <source>右眼端口</source>
        <translation>오른쪽 눈 포트</translation>
    </message>
    <message>
        <source>传感器端口(P2~P11)</source>
        <translation>센서 포트(P2~P11)</translation>
    </message>
    <message>
        <source>显示字符串到第n行。</source>
        <translation>n번째 줄에 문자열을 표시합니다.</translation>
    </message>
    <message>
        <source>显示的目标行号(1~8)</source>
        <translation>표시할 줄 번호(1-8)</translation>
    </message>
    <message>
        <source>字符串显示格式字符</source>
        <translation>문자열 표시 형식</translation>
    </message>
    <message>
        <source>显示的内容(可选参数)</source>
        <translation>표시 내용(선택 매개변수)</translation>
    </message>
    <message>
        <source>设置指示灯(开/关)。</source>
        <translation>표시등 설정(켜기/끄기).</translation>
    </message>
    <message>
        <source>设置电磁铁。</source>
        <translation>전자석 설정.</translation>
    </message>
    <message>
        <source>播放声音。</source>
        <translation>소리 재생.</translation>
    </message>
    <message>
        <source>声音ID</source>
        <translation>소리 ID</translation>
    </message>
    <message>
        <source>在情感屏上显示表情。</source>
        <translation>감정 화면에 이모지를 표시합니다.</translation>
    </message>
    <message>
        <source>表情ID</source>
        <translation>이모지 ID</translation>
    </message>
    <message>
        <source>关闭表情。</source>
        <translation>이모지 끄기.</translation>
    </message>
    <message>
        <source>在情感屏上显示一个符号。</source>
        <translation>감정 화면에 기호를 표시합니다.</translation>
    </message>
    <message>
        <source>符号ID</source>
        <translation>기호 ID</translation>
    </message>
    <message>
        <source>自定义情感屏显示。</source>
        <translation>감정 화면 표시를 사용자 지정합니다.</translation>
    </message>
    <message>
        <source>情感屏显示信息</source>
        <translation>감정 화면 표시 정보</translation>
    </message>
    <message>
        <source>关闭情感屏显示。</source>
        <translation>감정 화면 표시를 끕니다.</translation>
    </message>
    <message>
        <source>在数码管上显示数据。</source>
        <translation>숫자 표시관에 데이터를 표시합니다.</translation>
    </message>
    <message>
        <source>显示数据(0~9999)</source>
        <translation>표시 데이터(0-9999)</translation>
    </message>
    <message>
        <source>以比分模式在数码管上显示数据。</source>
        <translation>점수 모드로 숫자 표시관에 데이터를 표시합니다.</translation>
    </message>
    <message>
        <source>比分1(0~99)</source>
        <translation>점수 1(0-99)</translation>
    </message>
    <message>
        <source>比分2(0~99)</source>
        <translation>점수 2(0-99)</translation>
    </message>
    <message>
        <source>关闭数码管。</source>
        <translation>숫자 표시관을 끕니다.</translation>
    </message>
    <message>
        <source>以语音形式读出数据。</source>
        <translation>데이터를 음성으로 읽습니다.</translation>
    </message>
    <message>
        <source>待读数据</source>
        <translation>읽을 데이터</translation>
    </message>
    <message>
        <source>设置LED灯RGB颜色。</source>
        <translation>LED RGB 색상 설정.</translation>
    </message>
    <message>
        <source>设置LED灯颜色。</source>
        <translation>LED 색상 설정.</translation>
    </message>
    <message>
        <source>颜色ID</source>
        <translation>색상 ID</translation>
    </message>
    <message>
        <source>关闭LED灯。</source>
        <translation>LED를 끕니다.</translation>
    </message>
    <message>
        <source>录音。</source>
        <translation>녹음.</translation>
    </message>
    <message>
        <source>传感器端口(P1~P12)</source>
        <translation>센서 포트(P1~P12)</translation>
    </message>
    <message>
        <source>播放录音</source>
        <translation>녹음 재생</translation>
    </message>
    <message>
        <source>在数码管上显示数据</source>
        <translation>숫자 표시관에 데이터 표시</translation>
    </message>
    <message>
        <source>待显示数据</source>
        <translation>표시할 데이터</translation>
    </message>
    <message>
        <source>关闭数码管</source>
        <translation>숫자 표시관 끄기</translation>
    </message>
    <message>
        <source>在屏幕上显示数据</source>
        <translation>화면에 데이터 표시</translation>
    </message>
    <message>
        <source>关闭屏幕</source>
        <translation>화면 끄기</translation>
    </message>
    <message>
        <source>设置主控灯光。</source>
        <translation>컨트롤러 조명 설정.</translation>
    </message>
    <message>
        <source>灯光颜色ID</source>
        <translation>조명 색상 ID</translation>
    </message>
    <message>
        <source>设置超声传感器灯光。</source>
        <translation>초음파 센서 조명 설정.</translation>
    </message>
    <message>
        <source>状态(switch_on/switch_off)</source>
        <translation>상태(switch_on/switch_off)</translation>
    </message>
    <message>
        <source>设置情感屏显示表情</source>
        <translation>감정 화면 표정 표시 설정</translation>
    </message>
    <message>
        <source>关闭情感屏表情</source>
        <translation>감정 화면 표정 끄기</translation>
    </message>
    <message>
        <source>设置情感屏 符号</source>
        <translation>감정 화면 기호 설정</translation>
    </message>
    <message>
        <source>设置数码管</source>
        <translation>숫자 표시관 설정</translation>
    </message>
    <message>
        <source>显示值</source>
        <translation>표시 값</translation>
    </message>
    <message>
        <source>清空数码管</source>
        <translation>숫자 표시관 지우기</translation>
    </message>
    <message>
        <source>设置LED灯RBG颜色</source>
        <translation>LED RGB 색상 설정</translation>
    </message>
    <message>
        <source>设置LED灯颜色</source>
        <translation>LED 색상 설정</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>关闭LED灯</source>
        <translation>LED 끄기</translation>
    </message>
    <message>
        <source>设置集成LED</source>
        <translation>통합 LED 설정</translation>
    </message>
    <message>
        <source>灯珠编号</source>
        <translation>LED 번호</translation>
    </message>
    <message>
        <source>设置LED灯带</source>
        <translation>LED 스트립 설정</translation>
    </message>
    <message>
        <source>设置蜂鸣器</source>
        <translation>부저 설정</translation>
    </message>
    <message>
        <source>音高</source>
        <translation>음높이</translation>
    </message>
    <message>
        <source>音长</source>
        <translation>음 길이</translation>
    </message>
    <message>
        <source>设置音符。</source>
        <translation>음표 설정.</translation>
    </message>
    <message>
        <source>显示字符串。</source>
        <translation>문자열 표시.</translation>
    </message>
    <message>
        <source>(黑线/白线)</source>
        <translation>(검은 선/흰 선)</translation>
    </message>
    <message>
        <source>通道(1~5)</source>
        <translation>채널(1~5)</translation>
    </message>
    <message>
        <source>获取触碰开关是否按下。</source>
        <translation>터치 스위치가 눌렸는지 확인합니다.</translation>
    </message>
    <message>
        <source>判断红外是否检测到障碍物。</source>
        <translation>적외선 센서가 장애물을 감지했는지 확인합니다.</translation>
    </message>
    <message>
        <source>获取红外探测到的距离。</source>
        <translation>적외선 센서가 감지한 거리를 가져옵니다.</translation>
    </message>
    <message>
        <source>判断单灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>단일 그레이스케일 센서가 선(검은 선/흰 선)을 감지했는지 판단합니다.</translation>
    </message>
    <message>
        <source>获取单灰度数值。</source>
        <translation>단일 그레이스케일 값을 가져옵니다.</translation>
    </message>
    <message>
        <source>判断集成灰度是否检测到线段(黑线/白线)。</source>
        <translation>통합 그레이스케일 센서가 선(검은 선/흰 선)을 감지했는지 판단합니다.</translation>
    </message>
    <message>
        <source>获取集成灰度数值。</source>
        <translation>통합 그레이스케일 값을 가져옵니다.</translation>
    </message>
    <message>
        <source>获取超声探测到的距离(单位cm)。</source>
        <translation>초음파 센서가 감지한 거리(cm)를 가져옵니다.</translation>
    </message>
    <message>
        <source>获取环境光数值。</source>
        <translation>주변 조도 값을 가져옵니다.</translation>
    </message>
    <message>
        <source>获取温度值。</source>
        <translation>온도 값을 가져옵니다.</translation>
    </message>
    <message>
        <source>获取湿度值。</source>
        <translation>습도 값을 가져옵니다.</translation>
    </message>
    <message>
        <source>获取火焰传感器值。</source>
        <translation>불꽃 센서 값을 가져옵니다.</translation>
    </message>
    <message>
        <source>获取音量。</source>
        <translation>음량을 가져옵니다.</translation>
    </message>
    <message>
        <source>检测是否有磁场。</source>
        <translation>자기장이 있는지 감지합니다.</translation>
    </message>
    <message>
        <source>检测是否按下按键。</source>
        <translation>버튼이 눌렸는지 확인합니다.</translation>
    </message>
    <message>
        <source>按键ID</source>
        <translation>버튼 ID</translation>
    </message>
    <message>
        <source>获取电机编码器值</source>
        <translation>모터 엔코더 값 가져오기</translation>
    </message>
    <message>
        <source>重置电机编码器</source>
        <translation>모터 엔코더 초기화</translation>
    </message>
    <message>
        <source>获取定时器值</source>
        <translation>타이머 값 가져오기</translation>
    </message>
    <message>
        <source>重置定时器</source>
        <translation>타이머 초기화</translation>
    </message>
    <message>
        <source>获取遥控器按键。</source>
        <translation>리모컨 키를 가져옵니다.</translation>
    </message>
    <message>
        <source>获取颜色传感器值。</source>
        <translation>컬러 센서 값을 가져옵니다.</translation>
    </message>
    <message>
        <source>检测是否识别到指定颜色。</source>
        <translation>지정한 색상이 인식되었는지 감지합니다.</translation>
    </message>
    <message>
        <source>颜色值</source>
        <translation>색상 값</translation>
    </message>
    <message>
        <source>超声是否探测到障碍物。</source>
        <translation>초음파 센서가 장애물을 감지했는지 여부.</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>判断集成灰度传感器是否检测到线段(黑线/白线)。</source>
        <translation>통합 그레이스케일 센서가 선(검은 선 / 흰 선)을 감지했는지 판단합니다.</translation>
    </message>
    <message>
        <source>超声探测到障碍物。</source>
        <translation>초음파 센서가 장애물을 감지합니다.</translation>
    </message>
    <message>
        <source>获取模拟值输入</source>
        <translation>아날로그 입력 값 가져오기</translation>
    </message>
    <message>
        <source>激光检测距离</source>
        <translation>레이저 감지 거리</translation>
    </message>
    <message>
        <source>陀螺仪获取姿态角度</source>
        <translation>자이로스코프 자세 각도 가져오기</translation>
    </message>
    <message>
        <source>轴向</source>
        <translation>축</translation>
    </message>
    <message>
        <source>单灰度传感器是否检测到线段</source>
        <translation>단일 그레이스케일 센서가 선을 감지했는지</translation>
    </message>
    <message>
        <source>获取单灰度数值</source>
        <translation>단일 그레이스케일 값 가져오기</translation>
    </message>
    <message>
        <source>获取集成灰度数值</source>
        <translation>통합 그레이스케일 값 가져오기</translation>
    </message>
    <message>
        <source>获取火焰传感器值</source>
        <translation>불꽃 센서 값 가져오기</translation>
    </message>
    <message>
        <source>获取温度传感器值</source>
        <translation>온도 센서 값 가져오기</translation>
    </message>
    <message>
        <source>获取湿度传感器值</source>
        <translation>습도 센서 값 가져오기</translation>
    </message>
    <message>
        <source>获取音量检测值</source>
        <translation>음량 감지 값 가져오기</translation>
    </message>
    <message>
        <source>获取环境光检测值</source>
        <translation>주변 조도 감지 값 가져오기</translation>
    </message>
    <message>
        <source>获取探测值</source>
        <translation>감지 값 가져오기</translation>
    </message>
    <message>
        <source>获取气体传感器值</source>
        <translation>가스 센서 값 가져오기</translation>
    </message>
    <message>
        <source>获取红外传感器值</source>
        <translation>적외선 센서 값 가져오기</translation>
    </message>
    <message>
        <source>获取红外接收器值</source>
        <translation>적외선 수신기 값 가져오기</translation>
    </message>
    <message>
        <source>获取人体红外传感器值</source>
        <translation>인체 적외선 센서 값 가져오기</translation>
    </message>
    <message>
        <source>获取电位器值</source>
        <translation>가변 저항 값 가져오기</translation>
    </message>
    <message>
        <source>获取蓝牙接收器值</source>
        <translation>블루투스 수신기 값 가져오기</translation>
    </message>
    <message>
        <source>获取蓝牙手柄按键值</source>
        <translation>블루투스 게임패드 키 값 가져오기</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>키</translation>
    </message>
    <message>
        <source>获取遥杆传感器值</source>
        <translation>조이스틱 센서 값 가져오기</translation>
    </message>
    <message>
        <source>轴(X轴/Y轴)</source>
        <translation>축(X축/Y축)</translation>
    </message>
    <message>
        <source>检测触碰开关是否按下</source>
        <translation>터치 스위치가 눌렸는지 확인</translation>
    </message>
    <message>
        <source>检测按键开关是否按下</source>
        <translation>키 스위치가 눌렸는지 확인</translation>
    </message>
    <message>
        <source>获取陀螺仪传感器值</source>
        <translation>자이로 센서 값 가져오기</translation>
    </message>
    <message>
        <source>轴</source>
        <translation>축</translation>
    </message>
    <message>
        <source>检测限位开关是否按下</source>
        <translation>리밋 스위치가 눌렸는지 확인</translation>
    </message>
    <message>
        <source>获取水温仪传感器值</source>
        <translation>수온 센서 값 가져오기</translation>
    </message>
    <message>
        <source>获取模拟输入值</source>
        <translation>아날로그 입력 값 가져오기</translation>
    </message>
    <message>
        <source>获取颜色传感器值</source>
        <translation>컬러 센서 값 가져오기</translation>
    </message>
    <message>
        <source>颜色传感器检测是否识别到某颜色</source>
        <translation>컬러 센서가 특정 색상을 인식했는지 감지</translation>
    </message>
    <message>
        <source>颜色值(0~8)</source>
        <translation>색상 값(0~8)</translation>
    </message>
    <message>
        <source>获取图像传感器值</source>
        <translation>이미지 센서 값 가져오기</translation>
    </message>
    <message>
        <source>巡线动力(0~100)</source>
        <translation>라인 추적 동력(0-100)</translation>
    </message>
    <message>
        <source>左电机动力(-100~100)</source>
        <translation>왼쪽 모터 동력(-100~100)</translation>
    </message>
    <message>
        <source>右电机动力(-100~100)</source>
        <translation>오른쪽 모터 동력(-100~100)</translation>
    </message>
    <message>
        <source>单灰度传感器端口</source>
        <translation>단일 그레이스케일 센서 포트</translation>
    </message>
    <message>
        <source>以一定动力一直巡线。</source>
        <translation>일정한 동력으로 계속 라인을 추적합니다.</translation>
    </message>
    <message>
        <source>以一定动力巡线通过某一类型的路口,通过路口后继续前进一段时间后停止。</source>
        <translation>일정한 동력으로 특정 유형의 교차로를 통과한 뒤 잠시 더 전진하고 멈춥니다.</translation>
    </message>
    <message>
        <source>路口类型ID</source>
        <translation>교차로 유형 ID</translation>
    </message>
    <message>
        <source>冲出路口后运行时间(0~60s)</source>
        <translation>교차로 통과 후 주행 시간(0-60s)</translation>
    </message>
    <message>
        <source>以一定动力巡线一定时间后停止。</source>
        <translation>일정한 동력으로 일정 시간 라인을 추적한 뒤 멈춥니다.</translation>
    </message>
    <message>
        <source>时间(0~60s)</source>
        <translation>시간(0-60s)</translation>
    </message>
    <message>
        <source>小车以一定的动力向某一方向旋转，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>자동차가 일정한 동력으로 한 방향으로 회전하다가 그레이스케일 센서가 검은 선을 감지하면 멈춥니다.</translation>
    </message>
    <message>
        <source>转弯类型</source>
        <translation>회전 유형</translation>
    </message>
    <message>
        <source>以时间来控制电机运转使小车产生位移。</source>
        <translation>시간으로 모터를 제어하여 자동차를 이동시킵니다.</translation>
    </message>
    <message>
        <source>运行时间(0~60s)</source>
        <translation>주행 시간(0-60s)</translation>
    </message>
    <message>
        <source>以传感器来控制电机运转使小车产生位移。</source>
        <translation>센서로 모터를 제어하여 자동차를 이동시킵니다.</translation>
    </message>
    <message>
        <source>巡线初始化 集成灰度。</source>
        <translation>라인 추적 초기화 통합 그레이스케일.</translation>
    </message>
    <message>
        <source>左电机端口(A/B/C/D)</source>
        <translation>왼쪽 모터 포트(A/B/C/D)</translation>
    </message>
    <message>
        <source>右电机端口(A/B/C/D)</source>
        <translation>오른쪽 모터 포트(A/B/C/D)</translation>
    </message>
    <message>
        <source>巡线初始化 单灰度。</source>
        <translation>라인 추적 초기화 단일 그레이스케일.</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 集成灰度。</source>
        <translation>라인 추적 초기화 옴니휠 통합 그레이스케일.</translation>
    </message>
    <message>
        <source>电机C动力(-100~100)</source>
        <translation>모터 C 동력(-100~100)</translation>
    </message>
    <message>
        <source>电机D动力(-100~100)</source>
        <translation>모터 D 동력(-100~100)</translation>
    </message>
    <message>
        <source>巡线初始化 全向轮 单灰度。</source>
        <translation>라인 추적 초기화 옴니휠 단일 그레이스케일.</translation>
    </message>
    <message>
        <source>标定场地上的黑线和白底</source>
        <translation>경기장의 검은 선과 흰 바탕을 보정합니다</translation>
    </message>
    <message>
        <source>以角度来控制电机运转使小车产生位移。</source>
        <translation>각도로 모터를 제어하여 자동차를 이동시킵니다.</translation>
    </message>
    <message>
        <source>运行角度</source>
        <translation>주행 각도</translation>
    </message>
    <message>
        <source>比较传感器端口</source>
        <translation>비교 센서 포트</translation>
    </message>
    <message>
        <source>比较方式</source>
        <translation>비교 방식</translation>
    </message>
    <message>
        <source>比较数值</source>
        <translation>비교 값</translation>
    </message>
    <message>
        <source>程序执行到此模块时进入循环，直到按下控制器“ENTER”键，程序跳出循环，继续向后执行。</source>
        <translation>프로그램이 이 모듈에 이르면 컨트롤러의 &quot;ENTER&quot; 키를 누를 때까지 반복하고, 누르면 반복을 벗어나 다음을 계속 실행합니다.</translation>
    </message>
    <message>
        <source>以一定动力巡线通过路口,通过路口后继续前进一段时间后停止。</source>
        <translation>일정한 동력으로 교차로를 통과한 뒤 잠시 더 전진하고 멈춥니다.</translation>
    </message>
    <message>
        <source>小车左转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>자동차가 좌회전하다가 그레이스케일 센서가 검은 선을 감지하면 멈춥니다.</translation>
    </message>
    <message>
        <source>小车右转弯，直到灰度传感器检测到黑线时，小车停止。</source>
        <translation>자동차가 우회전하다가 그레이스케일 센서가 검은 선을 감지하면 멈춥니다.</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定时间。</source>
        <translation>자동차의 두 바퀴가 각각 일정한 동력으로 지정 시간 동안 움직입니다.</translation>
    </message>
    <message>
        <source>小车两轮子分别以一定的动力,运行指定角度。</source>
        <translation>자동차의 두 바퀴가 각각 일정한 동력으로 지정 각도만큼 움직입니다.</translation>
    </message>
    <message>
        <source>线路灰度值(0~100)</source>
        <translation>선 그레이스케일 값(0~100)</translation>
    </message>
    <message>
        <source>背景灰度值(0~100)</source>
        <translation>배경 그레이스케일 값(0~100)</translation>
    </message>
    <message>
        <source>巡线初始化</source>
        <translation>라인 추적 초기화</translation>
    </message>
    <message>
        <source>线路灰度</source>
        <translation>선 그레이스케일</translation>
    </message>
    <message>
        <source>背景灰度</source>
        <translation>배경 그레이스케일</translation>
    </message>
    <message>
        <source>巡线前进</source>
        <translation>라인 추적 전진</translation>
    </message>
    <message>
        <source>生成一个随机数</source>
        <translation>난수 생성</translation>
    </message>
    <message>
        <source>取余数</source>
        <translation>나머지</translation>
    </message>
    <message>
        <source>对一个数四舍五入</source>
        <translation>반올림</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>절댓값</translation>
    </message>
    <message>
        <source>向下取整</source>
        <translation>내림</translation>
    </message>
    <message>
        <source>向上取整</source>
        <translation>올림</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>제곱근</translation>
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
        <translation>지연 시간(1~10)</translation>
    </message>
    <message>
        <source>获取AI识别到的图像。</source>
        <translation>AI가 인식한 이미지를 가져옵니다.</translation>
    </message>
    <message>
        <source>传感器端口(P1~P4)</source>
        <translation>센서 포트(P1~P4)</translation>
    </message>
    <message>
        <source>获取AI识别到的语音</source>
        <translation>AI가 인식한 음성을 가져옵니다.</translation>
    </message>
    <message>
        <source>人脸注册开始</source>
        <translation>얼굴 등록 시작</translation>
    </message>
    <message>
        <source>人脸ID(1~255)</source>
        <translation>얼굴 ID(1~255)</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>人脸识别开始</source>
        <translation>얼굴 인식 시작</translation>
    </message>
    <message>
        <source>获取人脸识别结果</source>
        <translation>얼굴 인식 결과 가져오기</translation>
    </message>
    <message>
        <source>手势识别开始</source>
        <translation>제스처 인식 시작</translation>
    </message>
    <message>
        <source>获取手势识别结果</source>
        <translation>제스처 인식 결과 가져오기</translation>
    </message>
    <message>
        <source>表情识别开始</source>
        <translation>표정 인식 시작</translation>
    </message>
    <message>
        <source>获取表情识别结果</source>
        <translation>표정 인식 결과 가져오기</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>地址(0~99)</source>
        <translation>주소(0~99)</translation>
    </message>
    <message>
        <source>检测对应端口上传感器的值(0/1)。</source>
        <translation>해당 포트의 센서 값(0/1)을 감지합니다.</translation>
    </message>
    <message>
        <source>控制对应（可多选）数字执行器的开与关。所有开关量执行器都可用此模块替代。</source>
        <translation>해당(다중 선택 가능) 디지털 액추에이터를 켜고 끕니다. 모든 스위치형 액추에이터를 이 모듈로 대체할 수 있습니다.</translation>
    </message>
    <message>
        <source>输出数据</source>
        <translation>출력 데이터</translation>
    </message>
    <message>
        <source>以模拟值的形式获取传感器值。</source>
        <translation>센서 값을 아날로그 값으로 가져옵니다.</translation>
    </message>
    <message>
        <source>读取控制器中EEPROM的某一地址（0~99）的数值并赋值给EEPROM变量。</source>
        <translation>컨트롤러 EEPROM의 주소(0~99) 값을 읽어 EEPROM 변수에 대입합니다.</translation>
    </message>
    <message>
        <source>将需要的参数或者引用的变量写入控制器EEPROM里的某一个地址下（0~99）。</source>
        <translation>필요한 매개변수나 변수를 컨트롤러 EEPROM의 주소(0~99)에 씁니다.</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>데이터</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>与机器人的连接已断开，程序已停止</source>
        <translation>로봇과의 연결이 끊어져 프로그램이 멈췄습니다.</translation>
    </message>
    <message>
        <source>动作数据超出控制器的容量，下载时以下内容会被截去：</source>
        <translation>동작 데이터가 컨트롤러 용량을 초과합니다. 다운로드에서 다음이 빠집니다:</translation>
    </message>
    <message>
        <source>请打开蓝牙</source>
        <translation>블루투스를 켜 주세요</translation>
    </message>
    <message>
        <source>控制器正在运行用户程序,请先复位控制器</source>
        <translation>컨트롤러가 사용자 프로그램을 실행 중입니다. 먼저 컨트롤러를 리셋하세요</translation>
    </message>
    <message>
        <source>或关机状态</source>
        <translation>또는 전원이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>参数引用异常,请重新编辑或删除异常模块</source>
        <translation>매개변수 참조에 오류가 있습니다. 잘못된 블록을 수정하거나 삭제하세요</translation>
    </message>
    <message>
        <source>循环中断模块 引用异常,请重新编辑或删除异常模块</source>
        <translation>반복 중단 블록 참조에 오류가 있습니다. 잘못된 블록을 수정하거나 삭제하세요</translation>
    </message>
    <message>
        <source>控制器处于升级状态,需要进行固件升级</source>
        <translation>컨트롤러가 업그레이드 상태입니다. 펌웨어 업그레이드가 필요합니다</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>连接机器人</source>
        <translation>로봇에 연결</translation>
    </message>
    <message>
        <source>机器人的IP地址：</source>
        <translation>로봇의 IP 주소:</translation>
    </message>
    <message>
        <source>%1 没有机器人应答。请检查机器人的地址，并确认机器人已开机、与电脑在同一网络中。</source>
        <translation>%1에서 응답하는 로봇이 없습니다. 로봇의 주소를 확인하고, 로봇이 켜져 있으며 이 컴퓨터와 같은 네트워크에 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>%1 没有控制器应答。请确认控制器已开机并用 USB 线连接，或选择另一个串口。</source>
        <translation>%1에서 응답하는 컨트롤러가 없습니다. 컨트롤러가 켜져 있고 USB 케이블로 연결되어 있는지 확인하거나 다른 포트를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>TQToolBar</name>
    <message>
        <source>串口</source>
        <translation>시리얼 포트</translation>
    </message>
    <message>
        <source>打开 Nerivo</source>
        <translation>Nerivo 열기</translation>
    </message>
    <message>
        <source>选择控制器</source>
        <translation>컨트롤러 선택</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI 비전 모듈</translation>
    </message>
    <message>
        <source>升级</source>
        <translation> 업그레이드</translation>
    </message>
    <message>
        <source>控制器固件有新的版本，请更新</source>
        <translation>새 컨트롤러 펌웨어가 있습니다. 업데이트하세요</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>未找到 Nerivo 程序：%1</source>
        <translation>Nerivo 프로그램을 찾을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>“%1”功能暂未提供。</source>
        <translation>&quot;%1&quot; 기능은 아직 제공되지 않습니다.</translation>
    </message>
    <message>
        <source>调试器</source>
        <translation>디버거</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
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
        <translation>컨트롤러 선택</translation>
    </message>
    <message>
        <source>切换控制器后，需要重启软件</source>
        <translation>컨트롤러를 바꾸면 소프트웨어를 다시 시작해야 합니다</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ControllerSwitch</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>已经切换控制器,是否重启软件?</source>
        <translation>컨트롤러를 바꾸었습니다. 지금 소프트웨어를 다시 시작할까요?</translation>
    </message>
    <message>
        <source>这个项目是为 %1 制作的，当前的控制器是 %2。是否切换到 %1？软件将重启并打开这个项目。</source>
        <translation>이 프로젝트는 %1용으로 만들었고 현재 컨트롤러는 %2입니다. %1(으)로 바꿀까요? 소프트웨어가 다시 시작되어 이 프로젝트를 엽니다.</translation>
    </message>
</context>
<context>
    <name>MissingBlocks</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>%1 没有这个项目中的下列积木。切换后，含有它们的程序无法编译下载。</source>
        <translation>%1에는 이 프로젝트의 다음 블록이 없습니다. 바꾼 뒤에는 이 블록이 있는 프로그램을 컴파일하거나 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>仍然切换</source>
        <translation>그래도 바꾸기</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>돌아가기</translation>
    </message>
    <message>
        <source>%1 没有下列积木，程序无法编译。请删除它们，或换成这个控制器的积木：</source>
        <translation>%1에는 다음 블록이 없어 프로그램을 컴파일할 수 없습니다. 블록을 지우거나 이 컨트롤러의 블록으로 바꾸세요:</translation>
    </message>
</context>
<context>
    <name>PortOpenDailog</name>
    <message>
        <source>选择串口</source>
        <translation>시리얼 포트 선택</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>시리얼 포트를 열지 못했습니다</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>장치를 연결하세요</translation>
    </message>
    <message>
        <source>不是USB设备</source>
        <translation>USB 장치가 아님</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>资源错误</source>
        <translation>리소스 오류</translation>
    </message>
    <message>
        <source>资源</source>
        <translation>리소스</translation>
    </message>
</context>
<context>
    <name>CommonHelper</name>
    <message>
        <source>[只读]</source>
        <translation>[읽기 전용]</translation>
    </message>
</context>
<context>
    <name>ProjectIO</name>
    <message>
        <source>该版本软件不支持新版本文件,请升级软件</source>
        <translation>이 버전의 소프트웨어는 새 버전의 파일을 열 수 없습니다. 소프트웨어를 업그레이드하세요</translation>
    </message>
    <message>
        <source>该文件不是专业版</source>
        <translation>이 파일은 전문가용 버전이 아닙니다</translation>
    </message>
    <message>
        <source>软件控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>파일의 컨트롤러 종류가 소프트웨어와 다릅니다. 현재 컨트롤러 종류를 바꾸세요</translation>
    </message>
    <message>
        <source>加载文件失败</source>
        <translation>파일을 불러오지 못했습니다</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>文件保存失败</source>
        <translation>파일을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>JSON 格式错误(第 %1 字节): %2</source>
        <translation>JSON 오류 (%1번째 바이트): %2</translation>
    </message>
    <message>
        <source>不是项目文件的压缩包</source>
        <translation>프로젝트 파일 압축 파일이 아닙니다</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>文件没有完整写入</source>
        <translation>파일이 완전히 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>一个脚本中上下相接的积木超过 %1 个</source>
        <translation>한 스크립트에 위아래로 이어진 블록이 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>一个函数的参数超过 %1 个</source>
        <translation>한 함수의 입력이 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来长于一个脚本所能容纳的 %1 个上下相接的积木</source>
        <translation>여기에 이을 수 없습니다: 두 스택을 합치면 한 스크립트가 담을 수 있는 위아래로 이어진 블록 %1개보다 깁니다</translation>
    </message>
    <message>
        <source>不能接在这里：两段积木合起来嵌套太深，保存后的文件将无法再打开</source>
        <translation>여기에 이을 수 없습니다: 두 스택을 합치면 너무 깊이 중첩되어 저장한 파일을 다시 열 수 없게 됩니다</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>文件名太长，请改短后再保存</source>
        <translation>파일 이름이 너무 깁니다. 줄인 뒤 다시 저장하세요</translation>
    </message>
</context>
<context>
    <name>MakeVariable</name>
    <message>
        <source>变量名:</source>
        <translation>변수 이름:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>새 변수</translation>
    </message>
    <message>
        <source>变量重命名</source>
        <translation>변수 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>Variables</name>
    <message>
        <source>变量名不能为空</source>
        <translation>변수 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>不能包含空白字符</source>
        <translation>공백 문자를 포함할 수 없습니다</translation>
    </message>
    <message>
        <source>变量名已存在,请重新输入</source>
        <translation>이미 있는 변수 이름입니다. 다시 입력하세요</translation>
    </message>
</context>
<context>
    <name>BlockPalette</name>
    <message>
        <source>制作新积木</source>
        <translation>블록 만들기</translation>
    </message>
    <message>
        <source>新建变量</source>
        <translation>새 변수</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>最多只能创建%1个并行任务</source>
        <translation>병렬 작업은 최대 %1개까지 만들 수 있습니다</translation>
    </message>
</context>
<context>
    <name>SubtaskMgr</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>该事件最多只能创建%1个</source>
        <translation>이 이벤트는 최대 %1개까지 만들 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ProcedureSpecEditor</name>
    <message>
        <source>新建函数</source>
        <translation>새 함수</translation>
    </message>
    <message>
        <source>编辑函数</source>
        <translation>함수 편집</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>添加一个数字参数</source>
        <translation>숫자 입력 추가</translation>
    </message>
    <message>
        <source>添加一个布尔参数</source>
        <translation>불리언 입력 추가</translation>
    </message>
    <message>
        <source>添加文本标签</source>
        <translation>텍스트 라벨 추가</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>文本不能以%开头</source>
        <translation>텍스트는 %로 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>函数名以存在,不能重复定义</source>
        <translation>이미 있는 함수 이름이라 다시 정의할 수 없습니다</translation>
    </message>
    <message>
        <source>一个函数最多可以有 %1 个参数</source>
        <translation>함수에는 입력을 최대 %1개까지 둘 수 있습니다</translation>
    </message>
</context>
<context>
    <name>BlockMenus</name>
    <message>
        <source>拷贝模块失败</source>
        <translation>블록을 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>拷贝模块失败,版本不兼容</source>
        <translation>블록을 복사하지 못했습니다. 버전이 호환되지 않습니다</translation>
    </message>
    <message>
        <source>拷贝模块失败,设备不支持</source>
        <translation>블록을 복사하지 못했습니다. 장치가 지원하지 않습니다</translation>
    </message>
</context>
<context>
    <name>ColorPicker</name>
    <message>
        <source>颜色选择</source>
        <translation>색상 선택</translation>
    </message>
</context>
<context>
    <name>LedMatrixEditor</name>
    <message>
        <source>情感屏编辑</source>
        <translation>감정 화면 편집기</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>NotificationWidget</name>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>actions::ActionWriter</name>
    <message>
        <source>动作 %1（%2）</source>
        <translation>동작 %1 (%2)</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机编号 %3 不在 1 … 20 之内，已略去</source>
        <translation>%1, %2단계: 서보 번호 %3이(가) 1 … 20 범위를 벗어나 제외되었습니다</translation>
    </message>
    <message>
        <source>%1 第 %2 步：舵机 %3 的角度 %4° 超出 −150° … 150°，已按 %5° 写入</source>
        <translation>%1, %2단계: 서보 %3의 각도 %4°가 −150° … 150°를 벗어나 %5°로 기록되었습니다</translation>
    </message>
    <message>
        <source>%1 第 %2 步：时间 %3 ms 超出 0 … 655350 ms，已按 %4 ms 写入</source>
        <translation>%1, %2단계: 시간 %3 ms가 0 … 655350 ms를 벗어나 %4 ms로 기록되었습니다</translation>
    </message>
    <message>
        <source>%1：下一个动作 %2 不在 1 … %3 之内，已改为停止</source>
        <translation>%1: 다음 동작 %2이(가) 1 … %3 범위에 없어 정지로 바뀌었습니다</translation>
    </message>
    <message>
        <source>%1：退出动作 %2 不在 1 … %3 之内，已改为 0</source>
        <translation>%1: 종료 동작 %2이(가) 1 … %3 범위에 없어 0으로 바뀌었습니다</translation>
    </message>
    <message>
        <source>%1：重复次数 %2 超出 0 … 255，已按 %3 写入</source>
        <translation>%1: 반복 횟수 %2이(가) 0 … 255를 벗어나 %3(으)로 기록되었습니다</translation>
    </message>
    <message>
        <source>%1：速度 %2 超出 0 … 65535，已按 %3 写入</source>
        <translation>%1: 속도 %2이(가) 0 … 65535를 벗어나 %3(으)로 기록되었습니다</translation>
    </message>
    <message>
        <source>%1 超出 128 页，未写入</source>
        <translation>%1은(는) 128페이지를 넘어 기록되지 않았습니다</translation>
    </message>
    <message>
        <source>%1 第 %2 至 %3 步没有空闲页，未写入</source>
        <translation>%1, %2~%3단계: 빈 페이지가 없어 기록되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>AppDownloader</name>
    <message>
        <source>网络错误</source>
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>数据解析错误</source>
        <translation>데이터 구문 분석 오류</translation>
    </message>
    <message>
        <source>文件操作错误</source>
        <translation>파일 작업 오류</translation>
    </message>
    <message>
        <source>文件校验错误</source>
        <translation>파일 검사 오류</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>控制器固件有更新,请更新至新的版本</source>
        <translation>새 컨트롤러 펌웨어가 있습니다. 새 버전으로 업데이트하세요</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>检测新版本失败：%1</source>
        <translation>새 버전 확인에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>检测新版本超时，%1 分钟后重试。</source>
        <translation>새 버전 확인 시간이 초과되었습니다. %1분 후에 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>FWUpgradeDialog</name>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>刷新固件期间请不要关闭APP和控制器</source>
        <translation>펌웨어를 업데이트하는 동안 앱과 컨트롤러를 끄지 마세요</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>固件版本检测失败,网络错误</source>
        <translation>펌웨어 버전 확인 실패, 네트워크 오류</translation>
    </message>
    <message>
        <source>固件检测完成,</source>
        <translation>펌웨어 확인 완료,</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>현재 최신 버전입니다</translation>
    </message>
    <message>
        <source>固件错误</source>
        <translation>펌웨어 오류</translation>
    </message>
    <message>
        <source>请使用蓝牙连接机器人</source>
        <translation>블루투스로 로봇을 연결하세요</translation>
    </message>
    <message>
        <source>读取设备信息失败,请重新连接机器人</source>
        <translation>장치 정보를 읽지 못했습니다. 로봇을 다시 연결하세요</translation>
    </message>
    <message>
        <source>固件丢失</source>
        <translation>펌웨어 없음</translation>
    </message>
    <message>
        <source>固件升级失败</source>
        <translation>펌웨어 업그레이드 실패</translation>
    </message>
    <message>
        <source>固件升级完成,需要重新手动连接蓝牙</source>
        <translation>펌웨어 업그레이드 완료, 블루투스를 수동으로 다시 연결해야 합니다</translation>
    </message>
</context>
<context>
    <name>KFlashDialog</name>
    <message>
        <source>人脸识别</source>
        <translation>얼굴 인식</translation>
    </message>
    <message>
        <source>学习识别</source>
        <translation>학습 인식</translation>
    </message>
    <message>
        <source>卡片识别</source>
        <translation>카드 인식</translation>
    </message>
    <message>
        <source>巡路巡线</source>
        <translation>차선 및 라인 추종</translation>
    </message>
    <message>
        <source>AI视觉模组</source>
        <translation>AI 비전 모듈</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>新版本</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>：%1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>本程序没有附带“%1”的固件包。</source>
        <translation>이 프로그램에는 &apos;%1&apos; 펌웨어 패키지가 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>请选择一个串口</source>
        <translation>직렬 포트를 선택하세요</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>다운로드 완료</translation>
    </message>
</context>
<context>
    <name>BluetoothDialog</name>
    <message>
        <source>控制器类型与文件的不一致,请切换软件当前控制器类型</source>
        <translation>컨트롤러 종류가 파일과 일치하지 않습니다. 소프트웨어의 현재 컨트롤러 종류를 전환하세요</translation>
    </message>
</context>
<context>
    <name>device::buildDialog</name>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>下载失败！</source>
        <translation>다운로드 실패!</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>다운로드 성공!</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>固件升级成功！</source>
        <translation>펌웨어 업그레이드 성공!</translation>
    </message>
    <message>
        <source>固件格式错误或已损坏</source>
        <translation>펌웨어 형식이 잘못되었거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>本程序没有附带 %1 控制器的固件。</source>
        <translation>이 프로그램에는 %1 컨트롤러용 펌웨어가 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>已是最新版本无需升级</source>
        <translation>이미 최신 버전이므로 업그레이드할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>开始下载....</source>
        <translation>다운로드 시작...</translation>
    </message>
    <message>
        <source>开始下载固件....</source>
        <translation>펌웨어 다운로드 시작...</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>업데이트 시작</translation>
    </message>
    <message>
        <source>当前固件 </source>
        <translation>현재 펌웨어 </translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>新版本：</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>或者停止用户程序</source>
        <translation>또는 사용자 프로그램을 중지하세요</translation>
    </message>
    <message>
        <source>请插入设备</source>
        <translation>장치를 연결하세요</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器至：</source>
        <translation>컨트롤러 종류가 다릅니다. 다음 컨트롤러로 전환하세요:</translation>
    </message>
    <message>
        <source>控制器类型错误,请选择正确的控制器</source>
        <translation>컨트롤러 종류 오류입니다. 올바른 컨트롤러를 선택하세요</translation>
    </message>
    <message>
        <source>KP 758 控制器,不支持程序下载和固件升级功能.</source>
        <translation>KP 758 컨트롤러는 프로그램 다운로드와 펌웨어 업그레이드를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.</source>
        <translation>컨트롤러가 감지되지 않았습니다. USB 케이블로 컴퓨터에 연결되어 있고 컨트롤러 표시등이 흰색으로 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>未检测到控制器.请确保控制器已通过USB线连接至电脑.</source>
        <translation>컨트롤러가 감지되지 않았습니다. USB 케이블로 컴퓨터에 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>未检测到控制器类型,请升级控制器！</source>
        <translation>컨트롤러 종류를 감지하지 못했습니다. 컨트롤러를 업그레이드하세요!</translation>
    </message>
    <message>
        <source>请升级固件</source>
        <translation>펌웨어를 업그레이드하세요</translation>
    </message>
    <message>
        <source>%1（%2）不是已知的控制器磁盘。仍要把文件写到这个磁盘上吗？同名文件会被替换。</source>
        <translation>%1(%2)은(는) 알려진 컨트롤러 디스크가 아닙니다. 그래도 이 디스크에 파일을 쓰시겠습니까? 같은 이름의 파일은 교체됩니다.</translation>
    </message>
    <message>
        <source>未知磁盘</source>
        <translation>알 수 없는 디스크</translation>
    </message>
    <message>
        <source>没有写入这个磁盘</source>
        <translation>이 디스크에는 아무것도 쓰지 않았습니다</translation>
    </message>
    <message>
        <source>编译没有生成程序文件</source>
        <translation>빌드에서 프로그램 파일이 만들어지지 않았습니다</translation>
    </message>
    <message>
        <source>无法写入程序文件：</source>
        <translation>프로그램 파일을 쓸 수 없습니다: </translation>
    </message>
    <message>
        <source>无法启动 make：</source>
        <translation>make를 시작할 수 없습니다: </translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>USB 케이블로 컨트롤러를 연결하세요. 컨트롤러의 디스크가 나타나면 다운로드가 시작됩니다.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>USB 케이블로 컨트롤러를 연결하세요. 컨트롤러의 시리얼 포트가 나타나면 다운로드가 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>ProgramName</name>
    <message>
        <source>程序名称只能由 1 到 %1 个字母或数字组成</source>
        <translation>프로그램 이름은 1~%1자의 영문자나 숫자여야 합니다</translation>
    </message>
</context>
<context>
    <name>YModemSender</name>
    <message>
        <source>打开文件失败</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>文件传输失败</source>
        <translation>파일 전송 실패</translation>
    </message>
    <message>
        <source>文件传输被用户取消</source>
        <translation>사용자가 파일 전송을 취소했습니다</translation>
    </message>
    <message>
        <source>未知的异常出现</source>
        <translation>알 수 없는 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>设备无反馈</source>
        <translation>장치 응답 없음</translation>
    </message>
    <message>
        <source>设备链接超时</source>
        <translation>장치 연결 시간 초과</translation>
    </message>
    <message>
        <source>与设备的连接中断</source>
        <translation>장치와의 연결이 끊어졌습니다</translation>
    </message>
</context>
<context>
    <name>editactionstoolbar</name>
    <message>
        <source>新建</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，然后再点“连接”。</source>
        <translation>응답한 로봇이 없습니다. 컨트롤러가 USB 케이블로 컴퓨터에 연결되어 있고 전원이 켜져 있는지 확인한 다음 연결을 다시 누르세요.</translation>
    </message>
    <message>
        <source>切换到流程图</source>
        <translation>블록으로 돌아가기</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>ServeGroupWidget</name>
    <message>
        <source>锁定</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>舵机
ID</source>
        <translation>서보
ID</translation>
    </message>
    <message>
        <source>3D机器人
角度</source>
        <translation>3D 로봇
각도</translation>
    </message>
    <message>
        <source>实际机器人
角度</source>
        <translation>실제 로봇
각도</translation>
    </message>
    <message>
        <source>舵机故障</source>
        <translation>서보 고장</translation>
    </message>
</context>
<context>
    <name>editActionWindow</name>
    <message>
        <source>机器人姿态</source>
        <translation>로봇 자세</translation>
    </message>
    <message>
        <source>打开扭矩</source>
        <translation>토크 켜기</translation>
    </message>
    <message>
        <source>关闭扭矩</source>
        <translation>토크 끄기</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>设置最小值</source>
        <translation>최솟값 설정</translation>
    </message>
    <message>
        <source>归零</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>设置0</source>
        <translation>0으로 설정</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>设置最大值</source>
        <translation>최댓값 설정</translation>
    </message>
</context>
<context>
    <name>ServeEdit</name>
    <message>
        <source>舵机故障</source>
        <translation>서보 고장</translation>
    </message>
</context>
<context>
    <name>actions::HumanEditor</name>
    <message>
        <source>舵机命令</source>
        <translation>서보 명령</translation>
    </message>
    <message>
        <source>解决故障</source>
        <translation>고장 해결</translation>
    </message>
    <message>
        <source>左右交换</source>
        <translation>좌우 교환</translation>
    </message>
    <message>
        <source>动作步骤页参数</source>
        <translation>동작 단계 페이지 매개변수</translation>
    </message>
    <message>
        <source>重复次数 ：</source>
        <translation>반복 횟수:</translation>
    </message>
    <message>
        <source>执行速率：</source>
        <translation>실행 속도:</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>数据</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>无法绘制图表：%1</source>
        <translation>차트를 그릴 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>배터리 설정</translation>
    </message>
    <message>
        <source>使用锂电池</source>
        <translation>리튬 배터리 사용</translation>
    </message>
    <message>
        <source>使用干电池</source>
        <translation>건전지 사용</translation>
    </message>
    <message>
        <source>调试模式设置</source>
        <translation>디버그 모드 설정</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>控制器语言设置</source>
        <translation>컨트롤러 언어 설정</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>连接控制器失败,请重新连接</source>
        <translation>컨트롤러 연결 실패, 다시 연결하세요</translation>
    </message>
    <message>
        <source>电池类型不能设置</source>
        <translation>배터리 종류를 설정할 수 없습니다</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>설정 실패</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>설정 성공</translation>
    </message>
</context>
<context>
    <name>SimulatorDialog</name>
    <message>
        <source>调试器</source>
        <translation>디버거</translation>
    </message>
    <message>
        <source>全部停止</source>
        <translation>모두 정지</translation>
    </message>
    <message>
        <source>控制器未连接</source>
        <translation>컨트롤러가 연결되지 않음</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>컨트롤러 연결 실패</translation>
    </message>
    <message>
        <source>未检测到控制器类型！</source>
        <translation>컨트롤러 종류를 감지할 수 없습니다</translation>
    </message>
    <message>
        <source>控制器类型不一致,请切换控制器！</source>
        <translation>컨트롤러 종류가 다릅니다. 컨트롤러를 바꾸세요!</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>습도</translation>
    </message>
</context>
<context>
    <name>PortWidget</name>
    <message>
        <source>点击可显示其他属性</source>
        <translation>클릭하면 다른 값을 표시합니다</translation>
    </message>
</context>
<context>
    <name>SensorSelector</name>
    <message>
        <source>传感器选择</source>
        <translation>센서 선택</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ToolsDialog</name>
    <message>
        <source>工具</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>模块图片生成</source>
        <translation>블록 그림 생성</translation>
    </message>
    <message>
        <source>电池设置</source>
        <translation>배터리 설정</translation>
    </message>
    <message>
        <source>舞蹈文件</source>
        <translation>댄스 파일</translation>
    </message>
    <message>
        <source>下载文件</source>
        <translation>파일 다운로드</translation>
    </message>
    <message>
        <source>图片格式转化</source>
        <translation>이미지 형식 변환</translation>
    </message>
    <message>
        <source>转化图片格式到</source>
        <translation>변환할 이미지 형식</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>SVG格式转换</source>
        <translation>SVG 변환</translation>
    </message>
    <message>
        <source>固件打包</source>
        <translation>펌웨어 묶음</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>HID 设置舵机ID</source>
        <translation>HID로 서보 ID 설정</translation>
    </message>
    <message>
        <source>原ID：</source>
        <translation>기존 ID:</translation>
    </message>
    <message>
        <source>新ID</source>
        <translation>새 ID</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>文件版本回退(3-&gt;2)</source>
        <translation>파일 버전 되돌리기(3-&gt;2)</translation>
    </message>
    <message>
        <source>选择图片保存路径</source>
        <translation>그림을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>舞蹈文件不存在</source>
        <translation>댄스 파일이 없습니다</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>컨트롤러 연결에 실패했습니다</translation>
    </message>
    <message>
        <source>舞蹈文件下载完成</source>
        <translation>댄스 파일 전송 완료</translation>
    </message>
    <message>
        <source>舞蹈文件下载失败,正在重新连接</source>
        <translation>댄스 파일 전송에 실패하여 다시 연결하는 중</translation>
    </message>
    <message>
        <source>固件下载完成</source>
        <translation>펌웨어 다운로드 완료</translation>
    </message>
    <message>
        <source>项目文件版本回退完成</source>
        <translation>프로젝트 파일 되돌리기 완료</translation>
    </message>
    <message>
        <source>项目文件版本回退失败,无法写入 %1</source>
        <translation>프로젝트 파일 되돌리기 실패: %1에 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ToolBatteryDialog</name>
    <message>
        <source>电池设置</source>
        <translation>배터리 설정</translation>
    </message>
    <message>
        <source>可设置
电池类型</source>
        <translation>배터리 종류
설정 가능</translation>
    </message>
    <message>
        <source>不可设置
电池类型</source>
        <translation>배터리 종류
설정 불가</translation>
    </message>
    <message>
        <source>连接控制器失败</source>
        <translation>컨트롤러 연결에 실패했습니다</translation>
    </message>
    <message>
        <source>设置成功</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>设置失败</source>
        <translation>설정 실패</translation>
    </message>
</context>
<context>
    <name>device::download::Delivery</name>
    <message>
        <source>请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。</source>
        <translation>USB 케이블로 컨트롤러를 연결하세요. 컨트롤러의 디스크가 나타나면 다운로드가 시작됩니다.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器：控制器的串口出现后就开始下载。</source>
        <translation>USB 케이블로 컨트롤러를 연결하세요. 컨트롤러의 시리얼 포트가 나타나면 다운로드가 시작됩니다.</translation>
    </message>
    <message>
        <source>请用 USB 线连接控制器，并确认控制器灯处于白色常亮状态。</source>
        <translation>USB 케이블로 컨트롤러를 연결하고 컨트롤러 표시등이 흰색으로 켜져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>没有 USB HID 连接</source>
        <translation>USB HID 연결이 없습니다</translation>
    </message>
    <message>
        <source>USB HID 传输失败</source>
        <translation>USB HID 전송에 실패했습니다</translation>
    </message>
    <message>
        <source>打开串口失败</source>
        <translation>시리얼 포트를 열 수 없습니다</translation>
    </message>
    <message>
        <source>编译成功，等待控制器……</source>
        <translation>컴파일 성공, 컨트롤러를 기다리는 중…</translation>
    </message>
    <message>
        <source>控制器磁盘 %1 已满，还需要 %2。</source>
        <translation>컨트롤러 디스크 %1이(가) 가득 찼습니다. %2이(가) 더 필요합니다.</translation>
    </message>
</context>
<context>
    <name>device::download::SdkBuild</name>
    <message>
        <source>make 异常退出</source>
        <translation>make가 비정상 종료되었습니다</translation>
    </message>
    <message>
        <source>make 没有生成 %1</source>
        <translation>make가 %1을(를) 만들지 않았습니다</translation>
    </message>
</context>
<context>
    <name>device::download::ImageCompose</name>
    <message>
        <source>程序太大：程序映像超过 %1 字节，放不下动作数据</source>
        <translation>프로그램이 너무 큽니다: 이미지가 %1바이트를 넘어 동작 데이터를 넣을 수 없습니다</translation>
    </message>
    <message>
        <source>动作数据大小不对：%1 字节</source>
        <translation>동작 데이터 크기가 맞지 않습니다: %1바이트</translation>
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
        <translation>동작</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="20"/>
        <source>声光</source>
        <translation>소리와 빛</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="21"/>
        <source>传感器</source>
        <translation>센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="22"/>
        <source>控制</source>
        <translation>제어</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="23"/>
        <source>逻辑</source>
        <translation>논리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="24"/>
        <source>循环</source>
        <translation>반복</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="25"/>
        <source>自制积木</source>
        <translation>나만의 블록</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="26"/>
        <source>运算</source>
        <translation>연산</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="27"/>
        <source>数学</source>
        <translation>수학</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="28"/>
        <source>变量</source>
        <translation>변수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="29"/>
        <source>高级</source>
        <translation>고급</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="30"/>
        <location filename="../../app/core/TRTextTable.cpp" line="294"/>
        <source>巡线</source>
        <translation>라인 트레이싱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="31"/>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="32"/>
        <source>串行</source>
        <translation>시리얼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="33"/>
        <source>事件</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="34"/>
        <source>C代码</source>
        <translation>C 코드</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="37"/>
        <source>定义</source>
        <translation>정의</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="38"/>
        <source>否则</source>
        <translation>아니면</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="39"/>
        <location filename="../../app/core/TRTextTable.cpp" line="41"/>
        <location filename="../../app/core/TRTextTable.cpp" line="692"/>
        <source>电机</source>
        <translation>모터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="40"/>
        <location filename="../../app/core/TRTextTable.cpp" line="226"/>
        <location filename="../../app/core/TRTextTable.cpp" line="229"/>
        <source>速度</source>
        <translation>속도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="42"/>
        <source>时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="43"/>
        <source>距离</source>
        <translation>거리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="44"/>
        <source>电机反转</source>
        <translation>모터 반전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="45"/>
        <source>角度</source>
        <translation>각도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="46"/>
        <location filename="../../app/core/TRTextTable.cpp" line="178"/>
        <location filename="../../app/core/TRTextTable.cpp" line="400"/>
        <source>方向</source>
        <translation>방향</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="47"/>
        <source>转动</source>
        <translation>회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="48"/>
        <source>运行</source>
        <translation>실행</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="49"/>
        <location filename="../../app/core/TRTextTable.cpp" line="179"/>
        <source>度</source>
        <translation>도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="50"/>
        <source>圈</source>
        <translation>바퀴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="51"/>
        <source>编码器值</source>
        <translation>엔코더 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="52"/>
        <source>停止电机</source>
        <translation>모터 정지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="53"/>
        <source>移动</source>
        <translation>이동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="54"/>
        <source>停止移动</source>
        <translation>이동 정지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="55"/>
        <location filename="../../app/core/TRTextTable.cpp" line="427"/>
        <location filename="../../app/core/TRTextTable.cpp" line="662"/>
        <source>前进</source>
        <translation>전진</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="56"/>
        <location filename="../../app/core/TRTextTable.cpp" line="429"/>
        <location filename="../../app/core/TRTextTable.cpp" line="663"/>
        <source>后退</source>
        <translation>후진</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="57"/>
        <location filename="../../app/core/TRTextTable.cpp" line="227"/>
        <location filename="../../app/core/TRTextTable.cpp" line="409"/>
        <location filename="../../app/core/TRTextTable.cpp" line="432"/>
        <location filename="../../app/core/TRTextTable.cpp" line="664"/>
        <source>左转</source>
        <translation>좌회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="58"/>
        <location filename="../../app/core/TRTextTable.cpp" line="228"/>
        <location filename="../../app/core/TRTextTable.cpp" line="406"/>
        <location filename="../../app/core/TRTextTable.cpp" line="428"/>
        <location filename="../../app/core/TRTextTable.cpp" line="665"/>
        <source>右转</source>
        <translation>우회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="59"/>
        <source>播放动作页</source>
        <translation>동작 페이지 재생</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="60"/>
        <source>等待动作页结束</source>
        <translation>동작 페이지 종료까지 대기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="61"/>
        <source>停止动作页</source>
        <translation>동작 페이지 정지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="62"/>
        <source>显示</source>
        <translation>표시</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="63"/>
        <source>指示灯 端口</source>
        <translation>표시등 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="64"/>
        <source>电磁铁 端口</source>
        <translation>전자석 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="65"/>
        <source>表情</source>
        <translation>표정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="66"/>
        <source>左眼端口</source>
        <translation>왼쪽 눈 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="67"/>
        <source>右眼端口</source>
        <translation>오른쪽 눈 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="68"/>
        <source>关闭表情</source>
        <translation>표정 끄기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="69"/>
        <source>显示符号</source>
        <translation>기호 표시</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="70"/>
        <location filename="../../app/core/TRTextTable.cpp" line="691"/>
        <source>端口</source>
        <translation>포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="71"/>
        <source>自定义图案</source>
        <translation>사용자 패턴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="72"/>
        <source>关闭符号</source>
        <translation>기호 끄기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="73"/>
        <source>播报数字</source>
        <translation>숫자 말하기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="74"/>
        <source>录音</source>
        <translation>녹음</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="75"/>
        <source>播放录音</source>
        <translation>녹음 재생</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="76"/>
        <location filename="../../app/core/TRTextTable.cpp" line="716"/>
        <source>舵机</source>
        <translation>서보</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="77"/>
        <source>舵机连续旋转</source>
        <translation>서보 연속 회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="78"/>
        <source>速度值</source>
        <translation>속도 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="79"/>
        <source>角度值</source>
        <translation>각도 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="80"/>
        <source>恢复舵机力矩</source>
        <translation>서보 토크 복원</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="81"/>
        <source>读取舵机ID</source>
        <translation>서보 ID 읽기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="82"/>
        <source>修改舵机ID</source>
        <translation>서보 ID 변경</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="83"/>
        <source>播放声音</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="84"/>
        <source>数码管显示</source>
        <translation>숫자 표시기 표시</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="85"/>
        <source>数码管显示比分</source>
        <translation>숫자 표시기 점수 표시</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="86"/>
        <source>数码管清屏</source>
        <translation>숫자 표시기 지우기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="87"/>
        <source>屏幕显示</source>
        <translation>화면 표시</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="88"/>
        <source>清屏</source>
        <translation>화면 지우기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="89"/>
        <source>设置彩色LED</source>
        <translation>컬러 LED 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="90"/>
        <source>环境光端口</source>
        <translation>주변광 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="91"/>
        <source>的值</source>
        <translation>값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="92"/>
        <source>单灰度</source>
        <translation>단일 그레이스케일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="93"/>
        <source>探测值</source>
        <translation>감지 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="94"/>
        <source>温度传感器端口</source>
        <translation>온도 센서 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="95"/>
        <source>的温度</source>
        <translation>온도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="96"/>
        <source>火焰传感器端口</source>
        <translation>불꽃 센서 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="97"/>
        <source>麦克风端口</source>
        <translation>마이크 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="98"/>
        <source>红外测距传感器端口</source>
        <translation>적외선 거리 센서 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="99"/>
        <source>红外测距传感器</source>
        <translation>적외선 거리 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="100"/>
        <source>探测距离</source>
        <translation>감지 거리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="101"/>
        <source>触碰开关</source>
        <translation>터치 스위치</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="102"/>
        <source>被按下</source>
        <translation>눌림</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="103"/>
        <source>磁敏传感器端口</source>
        <translation>자기 센서 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="104"/>
        <source>磁敏</source>
        <translation>자기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="105"/>
        <source>检测到磁场</source>
        <translation>자기장 감지됨</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="106"/>
        <source>控制器按键</source>
        <translation>컨트롤러 버튼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="107"/>
        <source>定时器当前值</source>
        <translation>타이머 현재 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="108"/>
        <source>时间复位</source>
        <translation>타이머 초기화</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="109"/>
        <source>音量检测 端口</source>
        <translation>음량 감지 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="110"/>
        <source>电机编码器端口</source>
        <translation>모터 엔코더 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="111"/>
        <source>重置电机编码器端口</source>
        <translation>모터 엔코더 초기화</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="112"/>
        <source>五路集成灰度端口</source>
        <translation>5채널 통합 그레이스케일 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="113"/>
        <source>集成灰度 </source>
        <translation>통합 그레이스케일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="114"/>
        <source>通道</source>
        <translation>채널</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="115"/>
        <source>湿度传感器端口</source>
        <translation>습도 센서 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="116"/>
        <source>超声传感器端口</source>
        <translation>초음파 센서 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="117"/>
        <source>重复执行</source>
        <translation>반복</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="118"/>
        <source>k_repeat_forever</source>
        <translation>무한 반복</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="119"/>
        <source>当满足条件时</source>
        <translation>조건이 참인 동안</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="120"/>
        <source>重复执行直到</source>
        <translation>~까지 반복</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="121"/>
        <source>次</source>
        <translation>번</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="122"/>
        <source>如果</source>
        <translation>만약</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="123"/>
        <source>执行</source>
        <translation>실행</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="124"/>
        <source>那么</source>
        <translation>이면</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="125"/>
        <source>停止重复执行</source>
        <translation>반복 중단</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="126"/>
        <source>等待</source>
        <translation>기다리기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="127"/>
        <source>秒</source>
        <translation>초</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="128"/>
        <source>等待直到</source>
        <translation>~까지 기다리기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="129"/>
        <source>如果满足</source>
        <translation>만약</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="130"/>
        <source>不等于</source>
        <translation>같지 않음</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="131"/>
        <source>与</source>
        <translation>그리고</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="132"/>
        <source>或</source>
        <translation>또는</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="133"/>
        <source>不成立</source>
        <translation>아님</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="134"/>
        <source>在</source>
        <translation>난수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="135"/>
        <source>和</source>
        <translation>부터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="136"/>
        <source>之间取随机数</source>
        <translation>까지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="137"/>
        <source>除以</source>
        <translation>나누기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="138"/>
        <source>的余数</source>
        <translation>의 나머지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="139"/>
        <source>四舍五入</source>
        <translation>반올림</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="140"/>
        <source>数字输入端口</source>
        <translation>디지털 입력 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="141"/>
        <source>数字输出端口</source>
        <translation>디지털 출력 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="142"/>
        <location filename="../../app/core/TRTextTable.cpp" line="238"/>
        <source>状态</source>
        <translation>상태</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="143"/>
        <source>模拟输入端口</source>
        <translation>아날로그 입력 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="144"/>
        <source>读取EEPROM数据地址</source>
        <translation>EEPROM 데이터 주소 읽기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="145"/>
        <source>写入EEPROM数据地址</source>
        <translation>EEPROM 데이터 주소에 쓰기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="146"/>
        <source>写入数据</source>
        <translation>데이터 쓰기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="147"/>
        <source>注释</source>
        <translation>주석</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="148"/>
        <source>图像识别</source>
        <translation>이미지 인식</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="149"/>
        <source>识别</source>
        <translation>인식</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="150"/>
        <source>为图像</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="151"/>
        <source>语音识别</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="152"/>
        <source>为语音</source>
        <translation>음성</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="153"/>
        <source>初始化</source>
        <translation>초기화</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="154"/>
        <source>左电机</source>
        <translation>왼쪽 모터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="155"/>
        <source>右电机</source>
        <translation>오른쪽 모터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="156"/>
        <source>地面灰度</source>
        <translation>바닥 그레이스케일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="157"/>
        <source>单灰度端口</source>
        <translation>단일 그레이스케일 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="158"/>
        <source>集成灰度端口</source>
        <translation>통합 그레이스케일 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="159"/>
        <source>黑白检测</source>
        <translation>흑백 감지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="160"/>
        <source>巡线 速度</source>
        <translation>라인 트레이싱 속도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="161"/>
        <source>巡线路口</source>
        <translation>교차로까지 라인 트레이싱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="162"/>
        <source>巡线速度</source>
        <translation>라인 트레이싱 속도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="163"/>
        <source>冲过路口时间</source>
        <translation>교차로 통과 시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="164"/>
        <source>左</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="165"/>
        <source>右</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="166"/>
        <source>中间</source>
        <translation>가운데</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="167"/>
        <source>T字/十字路口</source>
        <translation>T자/십자 교차로</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="168"/>
        <source>巡线计时</source>
        <translation>라인 트레이싱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="169"/>
        <source>按时巡线时间</source>
        <translation>시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="170"/>
        <source>转弯</source>
        <translation>회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="171"/>
        <source>左电机速度</source>
        <translation>왼쪽 모터 속도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="172"/>
        <source>右电机速度</source>
        <translation>오른쪽 모터 속도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="173"/>
        <source>启动电机</source>
        <translation>모터 시작</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="174"/>
        <source>启动按钮</source>
        <translation>시작 버튼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="175"/>
        <source>灰度类型</source>
        <translation>그레이스케일 유형</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="176"/>
        <source>全向轮</source>
        <translation>옴니 휠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="177"/>
        <source>全向轮移动</source>
        <translation>옴니 휠 이동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="180"/>
        <source>全向轮转向</source>
        <translation>옴니 휠 회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="181"/>
        <source>全向轮停止</source>
        <translation>옴니 휠 정지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="182"/>
        <source>麦克纳姆轮移动</source>
        <translation>메카넘 휠 이동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="183"/>
        <source>麦克纳姆轮转向</source>
        <translation>메카넘 휠 회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="184"/>
        <source>主程序</source>
        <translation>메인 프로그램</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="185"/>
        <source>设置变量</source>
        <translation>변수 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="186"/>
        <source>为</source>
        <translation>값을</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="187"/>
        <source>k_var</source>
        <translation>변수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="188"/>
        <source>增加</source>
        <translation>증가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="189"/>
        <source>左眼</source>
        <translation>왼쪽 눈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="190"/>
        <source>右眼</source>
        <translation>오른쪽 눈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="191"/>
        <source>当程序执行</source>
        <translation>프로그램이 실행될 때</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="192"/>
        <location filename="../../app/core/TRTextTable.cpp" line="675"/>
        <source>集成灰度</source>
        <translation>통합 그레이스케일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="193"/>
        <source>检测到</source>
        <translation>감지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="194"/>
        <source>单灰度检测到线</source>
        <translation>단일 그레이스케일 라인 감지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="195"/>
        <source>红外端口</source>
        <translation>적외선 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="196"/>
        <source>检测到障碍物</source>
        <translation>장애물 감지됨</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="197"/>
        <source>遥控器按键</source>
        <translation>리모컨 버튼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="198"/>
        <source>颜色传感器</source>
        <translation>컬러 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="199"/>
        <location filename="../../app/core/TRTextTable.cpp" line="248"/>
        <source>设置LED灯</source>
        <translation>LED 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="200"/>
        <source>颜色</source>
        <translation>색상</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="201"/>
        <location filename="../../app/core/TRTextTable.cpp" line="249"/>
        <source>关闭LED灯</source>
        <translation>LED 끄기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="202"/>
        <source>当触碰开关被按下 端口</source>
        <translation>터치 스위치가 눌렸을 때 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="203"/>
        <source>当红外检测到障碍物 端口</source>
        <translation>적외선이 장애물을 감지했을 때 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="204"/>
        <source>当超声检测到障碍物 端口</source>
        <translation>초음파가 장애물을 감지했을 때 포트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="205"/>
        <source>蜂鸣器播放</source>
        <translation>부저 재생</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="206"/>
        <source>蜂鸣器播放音符</source>
        <translation>부저 음표 재생</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="207"/>
        <source>音高</source>
        <translation>음높이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="208"/>
        <source>音长</source>
        <translation>음길이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="209"/>
        <source>平板</source>
        <translation>태블릿</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="210"/>
        <source>当</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="211"/>
        <source>被点击</source>
        <translation>클릭했을 때</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="212"/>
        <source>当平板</source>
        <translation>태블릿이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="213"/>
        <source>当平板摇晃</source>
        <translation>태블릿을 흔들었을 때</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="214"/>
        <source>当音量</source>
        <translation>음량이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="215"/>
        <source>调试</source>
        <translation>디버그</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="216"/>
        <source>图表</source>
        <translation>차트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="217"/>
        <source>数据</source>
        <translation>데이터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="218"/>
        <source>设置外接电机</source>
        <translation>외부 모터 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="219"/>
        <source>关闭外接电机</source>
        <translation>외부 모터 끄기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="220"/>
        <source>设置主控灯</source>
        <translation>컨트롤러 조명 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="221"/>
        <source>设置超声传感器灯光</source>
        <translation>초음파 센서 조명 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="222"/>
        <source>超声检测距离</source>
        <translation>초음파 감지 거리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="223"/>
        <source>超声检测到障碍物</source>
        <translation>초음파로 장애물 감지됨</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="224"/>
        <source>移动时间</source>
        <translation>이동 시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="225"/>
        <source>移动距离</source>
        <translation>이동 거리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="230"/>
        <source>设置编码电机</source>
        <translation>엔코더 모터 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="231"/>
        <source>设置直流电机</source>
        <translation>DC 모터 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="232"/>
        <source>智能舵机</source>
        <translation>스마트 서보</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="233"/>
        <source>新ID</source>
        <translation>새 ID</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="234"/>
        <source>设置舵机</source>
        <translation>서보 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="235"/>
        <source>快速设置舵机</source>
        <translation>서보 빠르게 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="236"/>
        <source>步进电机</source>
        <translation>스테퍼 모터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="237"/>
        <source>步</source>
        <translation>스텝</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="239"/>
        <source>设置电磁铁</source>
        <translation>전자석 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="240"/>
        <source>设置数字输出</source>
        <translation>디지털 출력 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="241"/>
        <source>设置情感屏</source>
        <translation>감정 화면 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="242"/>
        <location filename="../../app/core/TRTextTable.cpp" line="245"/>
        <source>关闭情感屏</source>
        <translation>감정 화면 지우기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="243"/>
        <source>符号</source>
        <translation>기호</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="244"/>
        <source>自定义情感屏</source>
        <translation>사용자 감정 화면</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="246"/>
        <source>设置数码管</source>
        <translation>숫자 표시기 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="247"/>
        <source>清空数码管</source>
        <translation>숫자 표시기 지우기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="250"/>
        <source>设置集成LED</source>
        <translation>통합 LED 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="251"/>
        <source>灯珠编号</source>
        <translation>LED 번호</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="252"/>
        <source>设置LED灯带</source>
        <translation>LED 스트립 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="253"/>
        <source>设置蜂鸣器</source>
        <translation>부저 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="254"/>
        <source>气体传感器</source>
        <translation>가스 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="255"/>
        <source>红外接收器</source>
        <translation>적외선 수신기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="256"/>
        <source>人体红外传感器</source>
        <translation>인체 적외선 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="257"/>
        <source>检测到人体</source>
        <translation>사람 감지됨</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="258"/>
        <source>电位器</source>
        <translation>가변 저항</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="259"/>
        <source>蓝牙接收器</source>
        <translation>블루투스 수신기 </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="260"/>
        <source>蓝牙手柄</source>
        <translation>블루투스 조이스틱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="261"/>
        <source>按键</source>
        <translation>버튼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="262"/>
        <source>遥杆传感器</source>
        <translation>조이스틱 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="263"/>
        <source>轴</source>
        <translation>축</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="264"/>
        <source>X轴</source>
        <translation>X축</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="265"/>
        <source>Y轴</source>
        <translation>Y축</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="266"/>
        <source>触摸开关</source>
        <translation>터치 버튼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="267"/>
        <source>touch switch</source>
        <translation>터치 스위치</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="268"/>
        <source>按键开关</source>
        <translation>버튼 스위치</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="269"/>
        <source>陀螺仪传感器</source>
        <translation>자이로 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="270"/>
        <source>限位开关</source>
        <translation>리밋 스위치</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="271"/>
        <source>水温传感器</source>
        <translation>수온 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="272"/>
        <source>模拟输入</source>
        <translation>아날로그 입력</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="273"/>
        <source>线路灰度值</source>
        <translation>라인 그레이 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="274"/>
        <source>背景灰度值</source>
        <translation>배경 그레이 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="275"/>
        <source>激光测距</source>
        <translation>레이저 거리 측정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="276"/>
        <source>陀螺仪角度</source>
        <translation>자이로 각도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="277"/>
        <source>音量检测</source>
        <translation>음량 감지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="278"/>
        <source>AI巡线初始化</source>
        <translation>AI 트레이싱 초기화</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="279"/>
        <source>模式</source>
        <translation>모드</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="280"/>
        <source>阈值</source>
        <translation>임계값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="281"/>
        <source>路宽</source>
        <translation>도로 폭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="282"/>
        <source>基准线</source>
        <translation>기준선</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="283"/>
        <source>巡路到斑马线</source>
        <translation>횡단보도까지 차선 주행</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="284"/>
        <source>斑马线</source>
        <translation>횡단보도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="285"/>
        <source>通过斑马线时间</source>
        <translation>횡단보도 통과 시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="286"/>
        <source>按时间巡路</source>
        <translation>시간 동안 차선 주행</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="287"/>
        <source>巡路转弯</source>
        <translation>차선 회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="288"/>
        <source>偏移值</source>
        <translation>오프셋 값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="289"/>
        <source>巡路</source>
        <translation>차선 주행</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="290"/>
        <source>巡线到路口</source>
        <translation>교차로까지 라인 트레이싱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="291"/>
        <source>通过路口时间</source>
        <translation>교차로 통과 시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="292"/>
        <source>按时间巡线</source>
        <translation>시간 동안 라인 트레이싱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="293"/>
        <source>巡线转弯</source>
        <translation>라인 회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="295"/>
        <source>AI视觉</source>
        <translation>AI 비전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="296"/>
        <source>人脸识别</source>
        <translation>얼굴 인식</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="297"/>
        <source>学习识别</source>
        <translation>학습 인식</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="298"/>
        <source>卡片识别</source>
        <translation>카드 인식</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="299"/>
        <source>补光灯</source>
        <translation>보조등</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="300"/>
        <source>正转</source>
        <translation>정회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="301"/>
        <source>反转</source>
        <translation>역회전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="302"/>
        <source>顺时针</source>
        <translation>시계 방향</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="303"/>
        <source>逆时针</source>
        <translation>반시계 방향</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="304"/>
        <source>第1行</source>
        <translation>1번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="305"/>
        <source>第2行</source>
        <translation>2번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="306"/>
        <source>第3行</source>
        <translation>3번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="307"/>
        <source>第4行</source>
        <translation>4번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="308"/>
        <source>第5行</source>
        <translation>5번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="309"/>
        <source>第6行</source>
        <translation>6번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="310"/>
        <source>第7行</source>
        <translation>7번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="311"/>
        <source>第8行</source>
        <translation>8번째 줄</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="326"/>
        <source>开</source>
        <translation>켜기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="327"/>
        <source>关</source>
        <translation>끄기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="328"/>
        <source>吸合</source>
        <translation>흡착</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="329"/>
        <source>断开</source>
        <translation>해제</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="330"/>
        <source>确认键</source>
        <translation>확인 키</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="331"/>
        <source>左键</source>
        <translation>왼쪽 키</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="332"/>
        <source>右键</source>
        <translation>오른쪽 키</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="333"/>
        <source>全部</source>
        <translation>전체</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="334"/>
        <source>大眼睛</source>
        <translation>큰 눈</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="335"/>
        <source>微笑</source>
        <translation>미소</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="336"/>
        <location filename="../../app/core/TRTextTable.cpp" line="530"/>
        <source>难过</source>
        <translation>슬픔</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="337"/>
        <source>调皮</source>
        <translation>장난</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="338"/>
        <location filename="../../app/core/TRTextTable.cpp" line="531"/>
        <source>惊讶</source>
        <translation>놀람</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="339"/>
        <location filename="../../app/core/TRTextTable.cpp" line="526"/>
        <source>生气</source>
        <translation>화남</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="340"/>
        <source>流泪</source>
        <translation>눈물</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="341"/>
        <source>贪财</source>
        <translation>돈 욕심</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="342"/>
        <source>心动</source>
        <translation>두근두근</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="343"/>
        <source>愤怒</source>
        <translation>분노</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="344"/>
        <source>晕</source>
        <translation>어지러움</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="345"/>
        <source>冷漠</source>
        <translation>무표정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="346"/>
        <source>问候</source>
        <translation>인사</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="347"/>
        <location filename="../../app/core/TRTextTable.cpp" line="348"/>
        <source>动物</source>
        <translation>동물</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="349"/>
        <location filename="../../app/core/TRTextTable.cpp" line="350"/>
        <source>钢琴</source>
        <translation>피아노</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="351"/>
        <location filename="../../app/core/TRTextTable.cpp" line="352"/>
        <source>交通工具</source>
        <translation>탈것</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="353"/>
        <source>情绪</source>
        <translation>감정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="354"/>
        <location filename="../../app/core/TRTextTable.cpp" line="448"/>
        <source>其他</source>
        <translation>기타</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="355"/>
        <source>你好</source>
        <translation>안녕하세요</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="356"/>
        <source>欢迎</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="357"/>
        <source>谢谢</source>
        <translation>감사합니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="358"/>
        <source>请多关照</source>
        <translation>잘 부탁합니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="359"/>
        <source>再见</source>
        <translation>안녕히 가세요</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="360"/>
        <source>鸭子</source>
        <translation>오리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="361"/>
        <source>小鸟</source>
        <translation>새</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="362"/>
        <source>奔马</source>
        <translation>달리는 말</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="363"/>
        <source>绵羊</source>
        <translation>양</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="364"/>
        <source>猫</source>
        <translation>고양이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="365"/>
        <location filename="../../app/core/TRTextTable.cpp" line="415"/>
        <source>狗</source>
        <translation>개</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="366"/>
        <location filename="../../app/core/TRTextTable.cpp" line="414"/>
        <source>牛</source>
        <translation>소</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="367"/>
        <source>恐龙</source>
        <translation>공룡</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="368"/>
        <source>公鸡</source>
        <translation>수탉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="369"/>
        <source>飞机</source>
        <translation>비행기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="370"/>
        <source>直升机</source>
        <translation>헬리콥터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="371"/>
        <source>汽车喇叭</source>
        <translation>자동차 경적</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="372"/>
        <source>汽车发动</source>
        <translation>자동차 시동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="373"/>
        <source>炮声</source>
        <translation>대포 소리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="374"/>
        <source>坦克</source>
        <translation>탱크</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="375"/>
        <source>刹车</source>
        <translation>브레이크</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="376"/>
        <source>心跳</source>
        <translation>심장 박동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="377"/>
        <source>笑声</source>
        <translation>웃음소리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="378"/>
        <source>哇</source>
        <translation>와우</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="379"/>
        <source>口哨</source>
        <translation>휘파람</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="380"/>
        <location filename="../../app/core/TRTextTable.cpp" line="458"/>
        <source>按键音</source>
        <translation>버튼음</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="383"/>
        <source>绝对值</source>
        <translation>절댓값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="384"/>
        <source>向下取整</source>
        <translation>내림</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="385"/>
        <source>向上取整</source>
        <translation>올림</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="386"/>
        <source>平方根</source>
        <translation>제곱근</translation>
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
        <translation>숫자</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="401"/>
        <source>水果</source>
        <translation>과일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="402"/>
        <source>生肖</source>
        <translation>띠</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="403"/>
        <location filename="../../app/core/TRTextTable.cpp" line="649"/>
        <source>向上</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="404"/>
        <location filename="../../app/core/TRTextTable.cpp" line="650"/>
        <source>向下</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="405"/>
        <source>兔</source>
        <translation>토끼</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="407"/>
        <source>右掉头</source>
        <translation>오른쪽 유턴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="408"/>
        <source>羊</source>
        <translation>양</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="410"/>
        <source>左掉头</source>
        <translation>왼쪽 유턴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="411"/>
        <source>桃子</source>
        <translation>복숭아</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="412"/>
        <source>梨</source>
        <translation>배</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="413"/>
        <source>樱桃</source>
        <translation>체리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="416"/>
        <source>猪</source>
        <translation>돼지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="417"/>
        <source>猴</source>
        <translation>원숭이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="418"/>
        <source>虎</source>
        <translation>호랑이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="419"/>
        <source>鼠</source>
        <translation>쥐</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="420"/>
        <source>苹果</source>
        <translation>사과</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="421"/>
        <source>蛇</source>
        <translation>뱀</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="422"/>
        <source>香蕉</source>
        <translation>바나나</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="423"/>
        <source>马</source>
        <translation>말</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="424"/>
        <source>鸡</source>
        <translation>닭</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="425"/>
        <source>龙</source>
        <translation>용</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="426"/>
        <source>停止</source>
        <translation>정지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="430"/>
        <source>启动</source>
        <translation>시동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="431"/>
        <source>唱歌</source>
        <translation>노래하기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="433"/>
        <source>开始</source>
        <translation>시작</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="434"/>
        <source>关灯</source>
        <translation>불 끄기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="435"/>
        <source>开灯</source>
        <translation>불 켜기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="436"/>
        <source>跳舞</source>
        <translation>춤추기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="437"/>
        <source>掉头</source>
        <translation>유턴</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="438"/>
        <source>向左倾斜</source>
        <translation>왼쪽으로 기울임</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="439"/>
        <source>向右倾斜</source>
        <translation>오른쪽으로 기울임</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="440"/>
        <source>向前倾斜</source>
        <translation>앞으로 기울임</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="441"/>
        <source>向后倾斜</source>
        <translation>뒤로 기울임</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="442"/>
        <source>单灰度传感器</source>
        <translation>단일 그레이스케일 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="443"/>
        <source>集成灰度传感器</source>
        <translation>통합 그레이스케일 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="444"/>
        <source>黑线</source>
        <translation>검은 선</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="445"/>
        <source>白线</source>
        <translation>흰 선</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="446"/>
        <source>音乐</source>
        <translation>음악</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="447"/>
        <source>警报</source>
        <translation>경보</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="449"/>
        <source>天空之城</source>
        <translation>천공의 성</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="450"/>
        <source>土耳其进行曲</source>
        <translation>터키 행진곡</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="451"/>
        <source>爸爸去哪儿</source>
        <translation>아빠 어디 가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="452"/>
        <source>少先队队歌</source>
        <translation>소년선봉대 노래</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="453"/>
        <source>新年好</source>
        <translation>새해 복 많이 받으세요</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="454"/>
        <source>生日快乐</source>
        <translation>생일 축하합니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="455"/>
        <source>警车</source>
        <translation>경찰차</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="456"/>
        <source>救护车</source>
        <translation>구급차</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="457"/>
        <source>消防车</source>
        <translation>소방차</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="459"/>
        <source>开机音</source>
        <translation>시작음</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="460"/>
        <source>闹钟</source>
        <translation>알람 시계</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="461"/>
        <source>长按音</source>
        <translation>길게 누름음</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="462"/>
        <source>哆来咪</source>
        <translation>도레미</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="463"/>
        <source>剪刀</source>
        <translation>가위</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="464"/>
        <source>石头</source>
        <translation>바위</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="465"/>
        <source>布</source>
        <translation>보</translation>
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
        <translation>엄지 척</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="468"/>
        <source>按键0</source>
        <translation>키 0</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="469"/>
        <source>按键1</source>
        <translation>키 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="470"/>
        <source>按键2</source>
        <translation>키 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="471"/>
        <source>按键3</source>
        <translation>키 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="472"/>
        <source>按键4</source>
        <translation>키 4</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="473"/>
        <source>按键5</source>
        <translation>키 5</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="474"/>
        <source>按键6</source>
        <translation>키 6</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="475"/>
        <source>按键7</source>
        <translation>키 7</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="476"/>
        <source>按键8</source>
        <translation>키 8</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="477"/>
        <source>按键9</source>
        <translation>키 9</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="478"/>
        <location filename="../../app/core/TRTextTable.cpp" line="481"/>
        <location filename="../../app/core/TRTextTable.cpp" line="493"/>
        <source>红色</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="479"/>
        <location filename="../../app/core/TRTextTable.cpp" line="484"/>
        <location filename="../../app/core/TRTextTable.cpp" line="496"/>
        <source>绿色</source>
        <translation>초록색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="480"/>
        <location filename="../../app/core/TRTextTable.cpp" line="485"/>
        <location filename="../../app/core/TRTextTable.cpp" line="498"/>
        <source>蓝色</source>
        <translation>파란색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="482"/>
        <location filename="../../app/core/TRTextTable.cpp" line="495"/>
        <source>黄色</source>
        <translation>노란색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="483"/>
        <location filename="../../app/core/TRTextTable.cpp" line="499"/>
        <source>紫色</source>
        <translation>보라색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="486"/>
        <location filename="../../app/core/TRTextTable.cpp" line="494"/>
        <source>橙色</source>
        <translation>주황색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="487"/>
        <source>USB摄像头</source>
        <translation>USB 카메라</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="488"/>
        <source>海康摄像头</source>
        <translation>하이크비전 카메라</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="489"/>
        <source>柯梵摄像头</source>
        <translation>코르바나이트 카메라</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="490"/>
        <location filename="../../app/core/TRTextTable.cpp" line="670"/>
        <source>黑色</source>
        <translation>검은색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="491"/>
        <source>灰色</source>
        <translation>회색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="492"/>
        <location filename="../../app/core/TRTextTable.cpp" line="669"/>
        <source>白色</source>
        <translation>흰색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="497"/>
        <source>青色</source>
        <translation>청록색</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="500"/>
        <source>是</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="501"/>
        <location filename="../../app/core/TRTextTable.cpp" line="551"/>
        <source>否</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="502"/>
        <source>数字1</source>
        <translation>하나</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="503"/>
        <source>数字5</source>
        <translation>다섯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="504"/>
        <source>拳头</source>
        <translation>주먹</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="505"/>
        <source>OK手势</source>
        <translation>OK 사인</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="506"/>
        <source>祈祷</source>
        <translation>기도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="507"/>
        <source>作揖</source>
        <translation>포권</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="508"/>
        <source>敬礼</source>
        <translation>경례</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="509"/>
        <source>单手比心</source>
        <translation>손가락 하트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="511"/>
        <source>倒赞</source>
        <translation>엄지 아래</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="512"/>
        <source>我爱你</source>
        <translation>사랑해</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="513"/>
        <source>掌心向上</source>
        <translation>손바닥 위로</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="514"/>
        <source>双手比心1</source>
        <translation>양손 하트 1</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="515"/>
        <source>双手比心2</source>
        <translation>양손 하트 2</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="516"/>
        <source>双手比心3</source>
        <translation>양손 하트 3</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="517"/>
        <source>数字2</source>
        <translation>둘</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="518"/>
        <source>数字3</source>
        <translation>셋</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="519"/>
        <source>数字4</source>
        <translation>넷</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="520"/>
        <source>数字6</source>
        <translation>여섯</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="521"/>
        <source>数字7</source>
        <translation>일곱</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="522"/>
        <source>数字8</source>
        <translation>여덟</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="523"/>
        <source>数字9</source>
        <translation>아홉</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="524"/>
        <source>摇滚</source>
        <translation>록 사인</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="525"/>
        <source>竖中指</source>
        <translation>가운뎃손가락</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="527"/>
        <source>厌恶</source>
        <translation>혐오</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="528"/>
        <source>害怕</source>
        <translation>두려움</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="529"/>
        <source>开心</source>
        <translation>기쁨</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="532"/>
        <source>平静</source>
        <translation>무표정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="533"/>
        <source>噘嘴</source>
        <translation>삐죽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="534"/>
        <source>鬼脸</source>
        <translation>찡그림</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="535"/>
        <source>第一个斑马线</source>
        <translation>첫 번째 횡단보도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="536"/>
        <source>第二个斑马线</source>
        <translation>두 번째 횡단보도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="537"/>
        <source>巡线模式</source>
        <translation>라인 모드</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="538"/>
        <source>巡路模式</source>
        <translation>차선 모드</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="539"/>
        <source>编号</source>
        <translation>번호</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="540"/>
        <source>置信度</source>
        <translation>신뢰도</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="541"/>
        <location filename="../../app/core/TRTextTable.cpp" line="651"/>
        <source>字符串长度不能大于</source>
        <translation>최대 문자열 길이</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="542"/>
        <source>数值</source>
        <translation>값</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="543"/>
        <source>字符串</source>
        <translation>문자열</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="546"/>
        <source>编码器值864为一圈</source>
        <translation>엔코더 값 864가 한 바퀴입니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="547"/>
        <source>保存文件</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="548"/>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="549"/>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="550"/>
        <source>文件已修改，是否保存</source>
        <translation>파일이 수정되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="552"/>
        <location filename="../../app/core/TRTextTable.cpp" line="599"/>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="553"/>
        <source>打开文件</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="554"/>
        <source>最近打开</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="555"/>
        <location filename="../../app/core/TRTextTable.cpp" line="714"/>
        <source>新建</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="556"/>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="557"/>
        <location filename="../../app/core/TRTextTable.cpp" line="697"/>
        <source>关闭</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="558"/>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="559"/>
        <source>视图</source>
        <translation>보기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="560"/>
        <location filename="../../app/core/TRTextTable.cpp" line="648"/>
        <source>查找</source>
        <translation>찾기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="561"/>
        <location filename="../../app/core/TRTextTable.cpp" line="641"/>
        <source>替换</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="562"/>
        <location filename="../../app/core/TRTextTable.cpp" line="639"/>
        <source>跳转</source>
        <translation>이동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="563"/>
        <location filename="../../app/core/TRTextTable.cpp" line="567"/>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="564"/>
        <source>恢复</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="565"/>
        <source>下载</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="566"/>
        <source>例程</source>
        <translation>예제</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="568"/>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="569"/>
        <source>接口</source>
        <translation>인터페이스</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="570"/>
        <source>型号</source>
        <translation>모델</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="571"/>
        <source>锂电池</source>
        <translation>리튬 배터리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="572"/>
        <source>干电池</source>
        <translation>건전지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="573"/>
        <source>编程窗口</source>
        <translation>프로그래밍 창</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="574"/>
        <source>切换到brikka</source>
        <translation>블록으로 돌아가기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="575"/>
        <source>程序名称：</source>
        <translation>프로그램 이름:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="576"/>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="577"/>
        <source>全局变量</source>
        <translation>전역 변수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="578"/>
        <source>函数</source>
        <translation>함수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="579"/>
        <source>应用</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="580"/>
        <source>读取文件失败 %1:
%2.</source>
        <translation>파일 %1 을(를) 읽지 못했습니다:
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="581"/>
        <source>文件保存失败 %1:
%2.</source>
        <translation>파일 %1 저장에 실패했습니다:
%2.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="582"/>
        <source>C代码对照</source>
        <translation>C 코드 보기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="583"/>
        <source>切换到C代码编辑</source>
        <translation>C 코드 편집기로 전환</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="584"/>
        <source>Python代码对照</source>
        <translation>Python 코드 보기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="585"/>
        <source>切换到Python代码编辑</source>
        <translation>Python 코드 편집기로 전환</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="586"/>
        <source>代码</source>
        <translation>코드</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="587"/>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="588"/>
        <source>还原</source>
        <translation>원래 크기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="589"/>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="590"/>
        <source>返回主程序</source>
        <translation>메인 프로그램으로 돌아가기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="591"/>
        <source>固件升级</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="592"/>
        <source>新建并行任务</source>
        <translation>새 병렬 작업</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="593"/>
        <source>删除当前并行任务</source>
        <translation>현재 병렬 작업 삭제</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="594"/>
        <source>检测软件更新</source>
        <translation>소프트웨어 업데이트 확인</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="595"/>
        <source>选项</source>
        <translation>옵션</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="598"/>
        <location filename="../../app/core/TRTextTable.cpp" line="631"/>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="600"/>
        <source>添加一个数字参数</source>
        <translation>숫자 입력 추가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="601"/>
        <source>添加一个字符串参数</source>
        <translation>문자열 입력 추가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="602"/>
        <source>添加一个布尔参数</source>
        <translation>불리언 입력 추가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="603"/>
        <source>文本</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="604"/>
        <source>添加文本标签</source>
        <translation>텍스트 라벨 추가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="605"/>
        <source>参数名不能为空</source>
        <translation>매개변수 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="606"/>
        <source>不能包含空白字符</source>
        <translation>공백 문자를 포함할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="607"/>
        <source>参数名只能包含字母，数字，下划线</source>
        <translation>매개변수 이름에는 문자, 숫자, 밑줄만 사용할 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="608"/>
        <source>函数名只能包含字母，数字，下划线</source>
        <translation>함수 이름에는 문자, 숫자, 밑줄만 사용할 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="609"/>
        <source>参数名首字母不能是数字</source>
        <translation>매개변수 이름은 숫자로 시작할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="610"/>
        <source>函数名首字母不能是数字</source>
        <translation>함수 이름은 숫자로 시작할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="611"/>
        <source>函数名不能为空</source>
        <translation>함수 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="612"/>
        <source>文本不能为空</source>
        <translation>텍스트는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="615"/>
        <source>复制</source>
        <translation>복사</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="616"/>
        <source>粘贴</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="617"/>
        <source>删除</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="618"/>
        <location filename="../../app/core/TRTextTable.cpp" line="715"/>
        <source>重命名</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="619"/>
        <source>编辑</source>
        <translation>편집</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="620"/>
        <source>复制粘贴</source>
        <translation>복사 후 붙여넣기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="621"/>
        <source>添加注释</source>
        <translation>주석 추가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="622"/>
        <source>连接控制器...</source>
        <translation>컨트롤러 연결 중...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="623"/>
        <source>控制器连接失败！</source>
        <translation>컨트롤러 연결에 실패했습니다!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="624"/>
        <source>正在编译......</source>
        <translation>컴파일 중...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="625"/>
        <source>编译成功！</source>
        <translation>컴파일 성공!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="626"/>
        <source>编译失败！</source>
        <translation>컴파일 실패!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="627"/>
        <source>下载成功！</source>
        <translation>다운로드 성공!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="628"/>
        <source>点击控制器按键，运行程序</source>
        <translation>컨트롤러 버튼을 눌러 프로그램을 실행하세요</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="629"/>
        <source>下载失败！</source>
        <translation>다운로드 실패!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="630"/>
        <source>无法生成动作数据：没有可用的动作编辑器，程序未下载。</source>
        <translation>동작 데이터를 만들 수 없습니다. 사용할 수 있는 동작 편집기가 없어 아무것도 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="632"/>
        <source>请检查设备！</source>
        <translation>장치를 확인해 주세요!</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="633"/>
        <location filename="../../app/core/TRTextTable.cpp" line="733"/>
        <source>名称</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="634"/>
        <source>版本</source>
        <translation>버전</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="637"/>
        <source>(标准版)</source>
        <translation>(표준판)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="638"/>
        <source>(专业版)</source>
        <translation>(전문가판)</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="640"/>
        <source>行号:</source>
        <translation>줄 번호:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="642"/>
        <source>查找内容：</source>
        <translation>찾을 내용:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="643"/>
        <source>替换为：</source>
        <translation>바꿀 내용:</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="644"/>
        <source>全字匹配</source>
        <translation>단어 단위로</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="645"/>
        <source>区分大小写</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="646"/>
        <source>查找下一个</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="647"/>
        <source>全部替换</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="652"/>
        <source>字母/数字/英文符号</source>
        <translation>영문자/숫자/영문 기호</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="653"/>
        <source>小于6位的正整数</source>
        <translation>6자리 미만의 양의 정수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="654"/>
        <source>无效数据</source>
        <translation>잘못된 데이터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="655"/>
        <source>无效数值</source>
        <translation>잘못된 숫자</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="656"/>
        <source>6位正整数</source>
        <translation>6자리 양의 정수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="657"/>
        <source>6位整数</source>
        <translation>6자리 정수</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="658"/>
        <source>支持两位小数</source>
        <translation>소수점 둘째 자리까지 지원</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="659"/>
        <source>ID不能相同</source>
        <translation>ID는 같을 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="660"/>
        <source>大心</source>
        <translation>큰 하트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="661"/>
        <source>小心</source>
        <translation>작은 하트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="668"/>
        <source>双电机</source>
        <translation>듀얼 모터</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="671"/>
        <source>左侧</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="672"/>
        <source>右侧</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="673"/>
        <source>红外</source>
        <translation>적외선</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="674"/>
        <source>灰度</source>
        <translation>그레이스케일</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="676"/>
        <source>触碰</source>
        <translation>터치</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="677"/>
        <source>环境光</source>
        <translation>주변광</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="678"/>
        <source>环境光2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="679"/>
        <source>声音传感器</source>
        <translation>소리 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="680"/>
        <source>声音传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="681"/>
        <source>火焰传感器</source>
        <translation>불꽃 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="682"/>
        <source>火焰传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="683"/>
        <source>磁敏传感器</source>
        <translation>자기 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="684"/>
        <source>磁敏传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="685"/>
        <source>温度传感器</source>
        <translation>온도 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="686"/>
        <source>温度传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="687"/>
        <source>温湿度传感器</source>
        <translation>온습도 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="688"/>
        <source>温湿度传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="689"/>
        <source>超声传感器</source>
        <translation>초음파 센서</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="690"/>
        <source>超声传感器2</source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="693"/>
        <source>发现新版本</source>
        <translation>새 버전이 있습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="694"/>
        <source>此版本不再提示</source>
        <translation>이 버전은 다시 알리지 않기</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="695"/>
        <source>暂不更新</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="696"/>
        <source>下载更新</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="698"/>
        <source>新版本检测</source>
        <translation>새 버전 확인</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="699"/>
        <source>正在检测新版本...</source>
        <translation>새 버전을 확인하는 중...</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="700"/>
        <source>数据格式错误</source>
        <translation>데이터 형식 오류</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="701"/>
        <source>版本号检测错误</source>
        <translation>버전 번호 확인 오류</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="702"/>
        <source>已经是最新版本，不需要更新</source>
        <translation>이미 최신 버전입니다. 업데이트가 필요하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="703"/>
        <source>下载安装包失败</source>
        <translation>설치 패키지 다운로드 실패</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="704"/>
        <source>靠近机器人,自动连接蓝牙</source>
        <translation>로봇에 가까이 가면 블루투스가 자동으로 연결됩니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="705"/>
        <source>手动连接</source>
        <translation>수동 연결</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="706"/>
        <source>连接蓝牙</source>
        <translation>블루투스 연결</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="707"/>
        <source>自动连接</source>
        <translation>자동 연결</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="708"/>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="709"/>
        <source>模块正在运行,停止后再编辑</source>
        <translation>블록이 실행 중입니다. 정지한 후 편집하세요</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="710"/>
        <source>我的项目</source>
        <translation>내 프로젝트</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="711"/>
        <source>超出量程</source>
        <translation>범위 초과</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="712"/>
        <source>新建动作</source>
        <translation>새 동작</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="713"/>
        <source>动作列表</source>
        <translation>동작 목록</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="717"/>
        <source>已存在</source>
        <translation>이(가) 이미 있습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="718"/>
        <source>删除舵机</source>
        <translation>서보 삭제</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="719"/>
        <source>插入</source>
        <translation>삽입</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="720"/>
        <source>该文件为高版本,请升级软件</source>
        <translation>상위 버전의 파일입니다. 소프트웨어를 업그레이드하세요</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="721"/>
        <source>动作文件损坏,无法加载</source>
        <translation>동작 파일이 손상되어 불러올 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="722"/>
        <source>动作</source>
        <translation>동작</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="723"/>
        <source>错误</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="724"/>
        <source>该模块不支持下载模式</source>
        <translation>이 블록은 다운로드 모드를 지원하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="725"/>
        <source>舵机使能设置</source>
        <translation>서보 활성화 설정</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="726"/>
        <source>头部</source>
        <translation>머리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="727"/>
        <source>机器人右臂</source>
        <translation>로봇 오른팔</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="728"/>
        <source>机器人左臂</source>
        <translation>로봇 왼팔</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="729"/>
        <source>机器人右腿</source>
        <translation>로봇 오른쪽 다리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="730"/>
        <source>机器人左腿</source>
        <translation>로봇 왼쪽 다리</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="731"/>
        <source>步骤</source>
        <translation>단계</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="732"/>
        <source>动作页</source>
        <translation>동작 페이지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="734"/>
        <source>下一页</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="735"/>
        <source>退出页</source>
        <translation>종료 페이지</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="736"/>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="737"/>
        <source>删除-u</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="738"/>
        <source>动作步骤</source>
        <translation>동작 단계</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="739"/>
        <source>执行时间</source>
        <translation>실행 시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="740"/>
        <source>等待时间</source>
        <translation>대기 시간</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="741"/>
        <source>上移</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <location filename="../../app/core/TRTextTable.cpp" line="742"/>
        <source>下移</source>
        <translation>아래로 이동</translation>
    </message>
</context>
</TS>
