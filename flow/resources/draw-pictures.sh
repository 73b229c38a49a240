#!/usr/bin/env bash
# Draws the flowchart IDE's pictures into pictures/ with ImageMagick; run by hand when a
# picture changes, the PNG files are kept in the tree.
set -euo pipefail
cd "$(dirname "$0")/pictures"
font=DejaVu-Sans-Bold
teal='rgb(0,175,204)'
dark='rgb(0,130,155)'

# Variable type buttons, 40 x 40: outlined when not chosen, filled when chosen.
type_button() { # name label colour
  convert -size 40x40 xc:none -fill white -stroke "$3" -strokewidth 2 \
    -draw 'roundrectangle 1,1,38,38,7,7' -stroke none -fill "$3" -font $font -pointsize 10 \
    -gravity center -annotate 0 "$2" "$1-nol.png"
  convert -size 40x40 xc:none -fill "$3" -draw 'roundrectangle 1,1,38,38,7,7' \
    -fill white -font $font -pointsize 10 -gravity center -annotate 0 "$2" "$1-pre.png"
}
type_button zhengxingbianliang INT "$teal"
type_button fudianbianliang FLT "$teal"
type_button monibianliang ANA 'rgb(80,150,60)'
type_button shuzishurubianliang DIG 'rgb(80,150,60)'
type_button EEPROMbianliang EEP 'rgb(120,90,170)'
type_button tuxiangshibei IMG 'rgb(230,120,30)'
type_button yuyinshibiebianliang VOI 'rgb(230,120,30)'
type_button controlbianliang CTRL 'rgb(200,60,90)'
type_button duojijiaodubianliang ANG 'rgb(200,60,90)'
type_button anniubianliang BTN 'rgb(60,110,200)'
type_button liangdubianliang LGT 'rgb(60,110,200)'
type_button wendubianliang TMP 'rgb(60,110,200)'
type_button ciminbianliang MAG 'rgb(60,110,200)'
type_button kaiguanbianliang SWI 'rgb(60,110,200)'
type_button huidubianliang GRY 'rgb(60,110,200)'
type_button huoyanbianliang FLM 'rgb(60,110,200)'
type_button shengyinbianliang MIC 'rgb(60,110,200)'
type_button shijianbianliang TIM "$teal"
type_button hongwaicejubianliang IR 'rgb(60,110,200)'
type_button '5gray bianliang' GRY5 'rgb(60,110,200)'
type_button dianweiqbianliang POT 'rgb(60,110,200)'
type_button ultrasonicbianliang ULT 'rgb(60,110,200)'
type_button shidubianliang HUM 'rgb(60,110,200)'
type_button luojibianliang LOG "$teal"
type_button suijishubianliang RND "$teal"
type_button canshubianliang PAR 'rgb(120,90,170)'
convert -size 40x40 xc:none -fill "$teal" -draw 'roundrectangle 1,1,38,38,7,7' \
  -fill white -font $font -pointsize 10 -gravity center -annotate 0 CLR color_variable_pre.png
convert -size 40x40 xc:none -fill white -stroke "$teal" -strokewidth 2 \
  -draw 'roundrectangle 1,1,38,38,7,7' -stroke none -fill "$teal" -font $font -pointsize 10 \
  -gravity center -annotate 0 CLR color_variable_nol.png
# Cover of a type that cannot be chosen here: opaque grey with a diagonal stroke.
convert -size 40x40 xc:none -fill 'rgb(205,205,205)' -draw 'roundrectangle 1,1,38,38,7,7' \
  -stroke 'rgb(150,150,150)' -strokewidth 3 -draw 'line 10,30 30,10' weiyongbianliang-nol.png

# Name buttons, 140 x 24, and the marker round the chosen name.
convert -size 140x24 xc:none -fill white -stroke 'rgb(190,190,190)' -draw 'roundrectangle 0,0,139,23,4,4' \
  yinyongbianliangwenzikuang.png
convert -size 140x24 xc:none -fill 'rgb(210,240,246)' -stroke "$teal" -draw 'roundrectangle 0,0,139,23,4,4' \
  yinyongbianliangwenzikuang-xuanzhong02.png
convert -size 148x32 xc:none -fill none -stroke "$teal" -strokewidth 3 -draw 'roundrectangle 2,2,145,29,6,6' \
  yinyongbianliangwenzikuang-xuanzhong.png

# The frame of the type buttons and the chooser's background.
convert -size 418x226 xc:none -fill 'rgb(244,251,253)' -stroke 'rgb(170,225,235)' -strokewidth 2 \
  -draw 'roundrectangle 1,1,416,224,8,8' bianlaingleixingdikuang-418x226.png
convert -size 540x570 xc:none -fill white -stroke 'rgb(200,200,200)' -draw 'roundrectangle 0,0,539,569,10,10' \
  -fill "$teal" -stroke none -draw 'rectangle 15,9 524,38' bianliangtankuang-540x570.png

# OK and Cancel, 90 x 30, normal and pressed.
convert -size 90x30 xc:none -fill "$teal" -draw 'roundrectangle 0,0,89,29,5,5' queding-nol-90x30.png
convert -size 90x30 xc:none -fill "$dark" -draw 'roundrectangle 0,0,89,29,5,5' queding-pre-90x30.png
convert -size 90x30 xc:none -fill 'rgb(160,160,160)' -draw 'roundrectangle 0,0,89,29,5,5' quxiao-nol-90x30.png
convert -size 90x30 xc:none -fill 'rgb(120,120,120)' -draw 'roundrectangle 0,0,89,29,5,5' quxiao-pre-90x30.png

# Check box indicators, 20 x 20, and the combo box arrow, 8 x 7.
convert -size 20x20 xc:none -fill white -stroke 'rgb(150,150,150)' -draw 'roundrectangle 1,1,18,18,3,3' \
  yinyongbianliang-xuankuang.png
convert -size 20x20 xc:none -fill 'rgb(230,230,230)' -stroke 'rgb(200,200,200)' -draw 'roundrectangle 1,1,18,18,3,3' \
  yinyongbianliang-xuankuang-dis.png
convert -size 20x20 xc:none -fill "$teal" -draw 'roundrectangle 1,1,18,18,3,3' -stroke white -strokewidth 2 \
  -fill none -draw 'polyline 5,10 9,14 15,6' yinyongbianliang-xuanzhong.png
convert -size 20x20 xc:none -fill 'rgb(255,140,40)' -draw 'roundrectangle 1,1,18,18,3,3' -stroke white -strokewidth 2 \
  -fill none -draw 'polyline 5,10 9,14 15,6' dianjimada-xuanzhong-20x20.png
convert -size 8x7 xc:none -fill 'rgb(90,90,90)' -draw 'polygon 0,0 7,0 3.5,6' xialasanjiao-8x7.png

# Step pictures: a 140 x 40 body with a 40-pixel icon area at the left, and the 40 x 40 icon;
# the type id is written small in the icon area, so every step type is told apart.
step_body() { # file id colour
  convert -size 140x40 xc:none -fill "$3" -draw 'roundrectangle 0,0,139,39,6,6' \
    -fill 'rgba(255,255,255,0.35)' -draw 'roundrectangle 3,3,36,36,5,5' \
    -fill white -font $font -pointsize 9 -annotate +7+24 "$2" "$1"
}
step_icon() { # file id colour
  convert -size 40x40 xc:none -fill "$3" -draw 'roundrectangle 0,0,39,39,6,6' \
    -fill white -font $font -pointsize 10 -gravity center -annotate 0 "$2" "$1"
}
while read -r kind file id colour; do
  file=${file//\'/}; colour=${colour//\'/}
  if [ "$kind" = body ]; then step_body "$file" "$id" "$colour"; else step_icon "$file" "$id" "$colour"; fi
done <<'LIST'
icon 'fanzhuandianji40x40.png' 101 'rgb(255,104,129)'
body 'fanzhuandianji140x40.png' 101 'rgb(255,104,129)'
icon 'dianji40x40.png' 100 'rgb(255,104,129)'
body 'dianji140x40.png' 100 'rgb(255,104,129)'
icon 'dianjitingzhi40x40.png' 102 'rgb(255,104,129)'
body 'dianjitingzhi140x40.png' 102 'rgb(255,104,129)'
icon 'xianshi40x40.png' 103 'rgb(255,104,129)'
body 'xianshi140x40.png' 103 'rgb(255,104,129)'
icon 'zhishideng40x40.png' 104 'rgb(255,104,129)'
body 'zhishideng140x40.png' 104 'rgb(255,104,129)'
icon 'diancitie40x40.png' 105 'rgb(255,104,129)'
body 'diancitie140x40.png' 105 'rgb(255,104,129)'
icon 'shengyin40x40.png' 106 'rgb(255,104,129)'
body 'shengyin140x40.png' 106 'rgb(255,104,129)'
icon 'NixieTube-40x40-icon.png' 109 'rgb(255,104,129)'
body 'NixieTube-140x40.png' 109 'rgb(255,104,129)'
icon 'colorLED-40x40-icon.png' 110 'rgb(255,104,129)'
body 'colorLED-140x40.png' 110 'rgb(255,104,129)'
icon 'dotscreen-40x40-icon.png' 111 'rgb(255,104,129)'
body 'dotscreen-140x40.png' 111 'rgb(255,104,129)'
icon 'dotscreen_close-40x40-icon.png' 113 'rgb(255,104,129)'
body 'dotscreen_close-140x40-icon.png' 113 'rgb(255,104,129)'
icon 'talk-40x40-icon.png' 117 'rgb(255,104,129)'
body 'talk-140x40-icon.png' 117 'rgb(255,104,129)'
icon 'duoji40x40.png' 107 'rgb(255,104,129)'
body 'duoji140x40.png' 107 'rgb(255,104,129)'
icon 'bofangdongzuo40x40.png' 114 'rgb(255,104,129)'
body 'bofangdongzuo140x40.png' 114 'rgb(255,104,129)'
icon 'tuichudongzuo40x40.png' 115 'rgb(255,104,129)'
body 'tuichudongzuo140x40.png' 115 'rgb(255,104,129)'
icon 'tingzhidongzuo40x40.png' 116 'rgb(255,104,129)'
body 'tingzhidongzuo140x40.png' 116 'rgb(255,104,129)'
icon 'action_mecanum_wheel_move40x40.png' 118 'rgb(255,104,129)'
body 'action_mecanum_wheel_move140x40.png' 118 'rgb(255,104,129)'
icon 'action_mecanum_wheel_rotate40x40.png' 119 'rgb(255,104,129)'
body 'action_mecanum_wheel_rotate140x40.png' 119 'rgb(255,104,129)'
icon 'huanjingguang40x40.png' 200 'rgb(144,125,233)'
body 'huanjingguang140x40.png' 200 'rgb(144,125,233)'
icon 'huidu40x40.png' 202 'rgb(144,125,233)'
body 'huidu140x40.png' 202 'rgb(144,125,233)'
icon 'huoyan40x40.png' 203 'rgb(144,125,233)'
body 'huoyan140x40.png' 203 'rgb(144,125,233)'
icon 'maikefeng40x40.png' 204 'rgb(144,125,233)'
body 'maikefeng140x40.png' 204 'rgb(144,125,233)'
icon 'hongwai40x40.png' 205 'rgb(144,125,233)'
body 'hongwai140x40.png' 205 'rgb(144,125,233)'
icon 'dianweiqi-40x40-icon.png' 212 'rgb(144,125,233)'
body 'dianweiqi-140x40.png' 212 'rgb(144,125,233)'
icon 'chudong40x40.png' 206 'rgb(144,125,233)'
body 'chudong140x40.png' 206 'rgb(144,125,233)'
icon 'cimin40x40.png' 207 'rgb(144,125,233)'
body 'cimin140x40.png' 207 'rgb(144,125,233)'
icon 'wendu40x40.png' 201 'rgb(144,125,233)'
body 'wendu140x40.png' 201 'rgb(144,125,233)'
icon 'shidu-40x40-icon.png' 214 'rgb(144,125,233)'
body 'shidu-140x40.png' 214 'rgb(144,125,233)'
icon 'ultrasonic-40x40-icon.png' 213 'rgb(144,125,233)'
body 'ultrasonic-140x40.png' 213 'rgb(144,125,233)'
icon '5gray-40x40-icon.png' 211 'rgb(144,125,233)'
body '5gray-140x40-icon.png' 211 'rgb(144,125,233)'
icon 'kongzhiqianniu40x40.png' 208 'rgb(144,125,233)'
body 'kongzhiqianniu140x40.png' 208 'rgb(144,125,233)'
icon 'jishiqi40x40.png' 209 'rgb(144,125,233)'
body 'jishiqi140x40.png' 209 'rgb(144,125,233)'
icon 'shizhongfuwei40x40.png' 210 'rgb(144,125,233)'
body 'shizhongfuwei140x40.png' 210 'rgb(144,125,233)'
icon 'recorder-40x40-icon.png' 215 'rgb(144,125,233)'
body 'recorder-140x40-icon.png' 215 'rgb(144,125,233)'
icon 'if40x40.png' 300 'rgb(255,187,59)'
body 'if140x40.png' 300 'rgb(255,187,59)'
icon 'while40x40.png' 302 'rgb(255,187,59)'
body 'while140x40.png' 302 'rgb(255,187,59)'
icon 'for40x40.png' 301 'rgb(255,187,59)'
body 'for140x40.png' 301 'rgb(255,187,59)'
# The badge the counted loop writes its count on.
convert -size 32x14 xc:none -fill white -stroke 'rgb(200,140,30)' -draw 'roundrectangle 0,0,31,13,5,5' \
  kongzhimokuai-32x14.png
icon 'forever40x40.png' 303 'rgb(255,187,59)'
body 'forever140x40.png' 303 'rgb(255,187,59)'
icon 'break40x40.png' 304 'rgb(255,187,59)'
body 'break140x40.png' 304 'rgb(255,187,59)'
icon 'dengdai40x40.png' 305 'rgb(255,187,59)'
body 'dengdai140x40.png' 305 'rgb(255,187,59)'
icon 'xinjianrenwu40x40.png' 401 'rgb(0,215,207)'
body 'xinjianrenwu140x40.png' 401 'rgb(0,215,207)'
icon 'xinjianzichengxu40x40.png' 400 'rgb(0,215,207)'
body 'xinjianzichengxu140x40.png' 400 'rgb(0,215,207)'
icon 'zichengxufanhui40x40.png' 402 'rgb(0,215,207)'
body 'zichengxufanhui140x40.png' 402 'rgb(0,215,207)'
icon 'jieshumokuai40x40.png' 403 'rgb(0,215,207)'
body 'jieshumokuai140x40.png' 403 'rgb(0,215,207)'
icon 'shuxue40x40.png' 500 'rgb(75,217,126)'
body 'shuxue140x40.png' 500 'rgb(75,217,126)'
icon 'suiji40x40.png' 501 'rgb(75,217,126)'
body 'suiji140x40.png' 501 'rgb(75,217,126)'
icon 'bijiao40x40.png' 502 'rgb(75,217,126)'
body 'bijiao140x40.png' 502 'rgb(75,217,126)'
icon 'luoji40x40.png' 503 'rgb(75,217,126)'
body 'luoji140x40.png' 503 'rgb(75,217,126)'
icon 'shuzishuru40x40.png' 600 'rgb(91,166,255)'
body 'shuzishuru140x40.png' 600 'rgb(91,166,255)'
icon 'monishuru40x40.png' 601 'rgb(91,166,255)'
body 'monishuru140x40.png' 601 'rgb(91,166,255)'
icon 'shuzishuchu40x40.png' 602 'rgb(91,166,255)'
body 'shuzishuchu140x40.png' 602 'rgb(91,166,255)'
icon 'duEEPROM40x40.png' 603 'rgb(91,166,255)'
body 'duEEPROM140x40.png' 603 'rgb(91,166,255)'
icon 'xieEEPROM40x40.png' 604 'rgb(91,166,255)'
body 'xieEEPROM140x40.png' 604 'rgb(91,166,255)'
icon 'tuxiangshibie40x40.png' 608 'rgb(91,166,255)'
body 'tuxiangshibie140x40.png' 608 'rgb(91,166,255)'
icon 'yuyinshibie40x40.png' 609 'rgb(91,166,255)'
body 'yuyinshibie140x40.png' 609 'rgb(91,166,255)'
icon 'newline-40x40.png' 607 'rgb(91,166,255)'
body 'newline-140x40.png' 607 'rgb(91,166,255)'
icon 'duojijiaodu40x40.png' 610 'rgb(91,166,255)'
body 'duojijiaodu140x40.png' 610 'rgb(91,166,255)'
icon 'setMotorId-40X40.png' 611 'rgb(91,166,255)'
body 'setMotorId-140X40.png' 611 'rgb(91,166,255)'
icon 'control-40x40.png' 612 'rgb(91,166,255)'
body 'control-140x40-icon.png' 612 'rgb(91,166,255)'
icon 'bianmaqi40x40.png' 613 'rgb(91,166,255)'
body 'bianmaqi140x40.png' 613 'rgb(91,166,255)'
icon 'zhushi40x40.png' 606 'rgb(91,166,255)'
body 'zhushi140x40.png' 606 'rgb(91,166,255)'
icon 'zidingyi40x40.png' 605 'rgb(91,166,255)'
body 'zidingyi140x40.png' 605 'rgb(91,166,255)'
icon 'showMotorId-40X40.png' 614 'rgb(91,166,255)'
body 'showMotorId140X40.png' 614 'rgb(91,166,255)'
icon 'sensor_color_40x40.png' 615 'rgb(91,166,255)'
body 'sensor_color_140x40.png' 615 'rgb(91,166,255)'
icon 'chushihua40x40.png' 700 'rgb(255,150,104)'
body 'chushihua140x40.png' 700 'rgb(255,150,104)'
icon 'huanjingcaiji40x40.png' 701 'rgb(255,150,104)'
body 'huanjingcaiji140x40.png' 701 'rgb(255,150,104)'
icon 'lukouxunxian40x40.png' 702 'rgb(255,150,104)'
body 'lukouxunxian140x40.png' 702 'rgb(255,150,104)'
icon 'anshixunxian40x40.png' 703 'rgb(255,150,104)'
body 'anshixunxian140x40.png' 703 'rgb(255,150,104)'
icon 'xunxianmodule40x40.png' 707 'rgb(255,150,104)'
body 'xunxianmodule140x40.png' 707 'rgb(255,150,104)'
icon 'zhuanwan40x40.png' 704 'rgb(255,150,104)'
body 'zhuanwan140x40.png' 704 'rgb(255,150,104)'
icon 'qidongmada40x40.png' 705 'rgb(255,150,104)'
body 'qidongmada140x40.png' 705 'rgb(255,150,104)'
icon 'anniu40x40.png' 706 'rgb(255,150,104)'
body 'anniu140x40.png' 706 'rgb(255,150,104)'
icon 'ai_patrol_init_lane40x40.png' 800 'rgb(65,205,240)'
body 'ai_patrol_init_lane140x40.png' 800 'rgb(65,205,240)'
icon 'ai_patrol_lane_road1_40x40.png' 801 'rgb(65,205,240)'
body 'ai_patrol_lane_road1_140x40.png' 801 'rgb(65,205,240)'
icon 'ai_patrol_lane_time40x40.png' 802 'rgb(65,205,240)'
body 'ai_patrol_lane_time140x40.png' 802 'rgb(65,205,240)'
icon 'ai_patrol_turn40x40.png' 803 'rgb(65,205,240)'
body 'ai_patrol_turn140_40.png' 803 'rgb(65,205,240)'
icon 'ai_patrol_lane_XL40x40.png' 804 'rgb(65,205,240)'
body 'ai_patrol_lane_XL140x40.png' 804 'rgb(65,205,240)'
icon 'ai_patrol_line_road40x40.png' 805 'rgb(65,205,240)'
body 'ai_patrol_line_road140x40.png' 805 'rgb(65,205,240)'
icon 'ai_patrol_line_time40x40.png' 806 'rgb(65,205,240)'
body 'ai_patrol_line_time140x40.png' 806 'rgb(65,205,240)'
icon 'ai_patrol_line_turn40_40.png' 807 'rgb(65,205,240)'
body 'ai_patrol_line_turn140x40.png' 807 'rgb(65,205,240)'
icon 'ai_patrol_line_XX40x40.png' 808 'rgb(65,205,240)'
body 'ai_patrol_line_XX140x40.png' 808 'rgb(65,205,240)'
icon 'ai_face_recognition40x40.png' 809 'rgb(65,205,240)'
body 'ai_face_recognition140x40.png' 809 'rgb(65,205,240)'
icon 'ai_learning_recognition40x40.png' 810 'rgb(65,205,240)'
body 'ai_learning_recognition140x40.png' 810 'rgb(65,205,240)'
icon 'ai_card_recognition40x40.png' 811 'rgb(65,205,240)'
body 'ai_card_recognition140x40.png' 811 'rgb(65,205,240)'
icon 'ai_light40x40.png' 812 'rgb(65,205,240)'
body 'ai_light140_40.png' 812 'rgb(65,205,240)'
LIST
step_body 'main140x40 .png' MAIN "$teal"

# Parameter badges on the step bodies, 40 x 14: the motor step's channels, the AI vision
# steps' port.
for pair in 'dongzuomokuai-40x14 rgb(255,226,232)' 'chuanganqimokuai-40x14 rgb(226,244,252)'; do
  set -- $pair
  convert -size 40x14 xc:none -fill "$2" -draw 'roundrectangle 0,0,39,13,5,5' "$1.png"
done

# Copy marks by type group: an outline round the 140 x 40 body.
for pair in 'select1 rgb(255,140,40)' 'select2 rgb(0,215,207)' 'select3 rgb(144,125,233)' 'select4 rgb(255,187,59)'; do
  set -- $pair
  convert -size 140x40 xc:none -fill none -stroke "$2" -strokewidth 3 \
    -draw 'roundrectangle 1,1,138,38,6,6' "$1.png"
done
# The connector's arrowhead, pointing up before it is turned.
convert -size 14x16 xc:none -fill "$teal" -draw 'polygon 7,0 13,15 1,15' jiantou14x16.png
convert -size 240x120 xc:none -fill 'rgba(0,175,204,0.10)' -font $font -pointsize 48 \
  -gravity center -annotate 0 NERIVO logo.png

# The palette: its panel backgrounds, category buttons and the bin.
convert -size 180x600 xc:'rgb(232,246,249)' zuocebg.png
convert -size 400x600 xc:'rgb(244,251,253)' zuocetanchubg.png
convert -size 180x600 xc:'rgb(255,226,226)' 'shanchu bg.png'
convert -size 64x64 xc:none -fill 'rgb(220,70,70)' -draw 'rectangle 16,18 48,58' \
  -draw 'rectangle 10,10 54,16' close.png
convert -size 64x64 xc:none -fill 'rgb(220,70,70)' -draw 'rectangle 16,18 48,58' \
  -draw 'rotate -25 rectangle 4,22 48,28' open.png
for stem in dongzuo chuanganqi kongzhi chengxu shuju gaoji xunxian AI; do
  convert -size 170x60 xc:none -fill white -stroke 'rgb(200,225,232)' -strokewidth 2 \
    -draw 'roundrectangle 1,1,168,58,8,8' "$stem-nol.png"
  convert -size 170x60 xc:none -fill 'rgb(0,130,155)' -draw 'roundrectangle 1,1,168,58,8,8' "$stem-pre.png"
done

# Toolbar buttons, 68 x 34, in the normal, hover and pressed states.
toolbar_button() { # name-pattern label
  local state fill
  for state in nol hover pre; do
    case $state in nol) fill='rgb(0,175,204)' ;; hover) fill='rgb(0,190,220)' ;; pre) fill='rgb(0,140,165)' ;; esac
    convert -size 68x34 xc:"$fill" -fill white -font $font -pointsize 13 -gravity center \
      -annotate 0 "$2" "${1//STATE/$state}"
  done
}
toolbar_button 'caidanchengxu-STATE.png' 'f(x)'
toolbar_button 'code_STATE_68x34.png' '</>'

# The rest of the toolbar: view, download and switch buttons, the program-name field.
toolbar_button 'fangda-STATE.png' '+'
toolbar_button 'suoxiao-STATE.png' '−'
toolbar_button 'main68x34-STATE.png' 'main'
toolbar_button 'xiazai-STATE.png' '↓'
toolbar_button 'brikka_STATE_68x34.png' 'Blocks'
toolbar_button 'normal_scale-STATE.png' '1:1'
mv normal_scale-nol.png normal_scale.png
toolbar_button 'action-STATE.png' 'act'
mv action-nol.png 'action editing-icon-68x34.png'
mv action-hover.png 'action editing-hover-68x34.png'
mv action-pre.png 'action editing-icon-pre-68x34.png'
convert -size 140x24 xc:none -fill white -draw 'roundrectangle 0,0,139,23,5,5' run-nol-140x24.png
convert -size 140x24 xc:none -fill white -stroke 'rgb(255,150,104)' -strokewidth 2 \
  -draw 'roundrectangle 1,1,138,22,5,5' run-pre-140x24.png

# The download dialog: its panel, title strip, button and state icons.
convert -size 400x210 xc:none -fill white -stroke 'rgb(200,225,232)' -strokewidth 2 \
  -draw 'roundrectangle 1,1,398,208,10,10' -stroke none -fill "$teal" \
  -draw 'roundrectangle 1,1,398,44,10,10' -draw 'rectangle 1,30 398,44' xiazaitankuang-400x210.png
convert -size 76x30 xc:none -fill white -stroke 'rgb(51,191,214)' -strokewidth 2 \
  -draw 'roundrectangle 1,1,74,28,6,6' quxiao-nol-76x30.png
convert -size 76x30 xc:none -fill 'rgb(51,191,214)' -draw 'roundrectangle 1,1,74,28,6,6' quxiao-pre-76x30.png
convert -size 30x30 xc:none -fill "$teal" -draw 'circle 15,15 15,1' -fill white \
  -draw 'polygon 15,23 7,14 12,14 12,7 18,7 18,14 23,14' xiazai-icon-30x30.png
convert -size 30x30 xc:none -fill 'rgb(220,70,70)' -draw 'circle 15,15 15,1' -stroke white -strokewidth 3 \
  -draw 'line 10,10 20,20' -draw 'line 20,10 10,20' cuowu-icon-30x30.png
convert -size 30x30 xc:none -fill 'rgb(80,170,70)' -draw 'circle 15,15 15,1' -stroke white -strokewidth 3 \
  -fill none -draw 'polyline 8,15 13,20 22,10' xiazaiwancheng-icon-30x30.png
# The update dialog: a teal head for the white title and version, a white body for the notes.
convert -size 518x478 xc:none -fill white -stroke 'rgb(200,225,232)' -strokewidth 2 \
  -draw 'roundrectangle 20,20 497,457 14,14' -stroke none -fill "$teal" \
  -draw 'roundrectangle 21,21 496,150 13,13' -draw 'rectangle 21,130 496,150' upgrade_bg_blue.png
convert -size 160x40 xc:none -fill "$teal" -draw 'roundrectangle 0,0 159,39 8,8' upgrade_ok_nol_blue.png
convert -size 160x40 xc:none -fill "$dark" -draw 'roundrectangle 0,0 159,39 8,8' upgrade_ok_pre_blue.png
convert -size 160x40 xc:none -fill white -stroke "$teal" -strokewidth 2 \
  -draw 'roundrectangle 1,1 158,38 8,8' upgrade_cancel_nol_blue.png
convert -size 160x40 xc:none -fill 'rgb(225,240,244)' -stroke "$teal" -strokewidth 2 \
  -draw 'roundrectangle 1,1 158,38 8,8' upgrade_cancel_pre_blue.png

# The about box: its card, title bar, close button and the logo.
convert -size 400x210 xc:none -fill white -stroke 'rgb(200,225,232)' -strokewidth 2 \
  -draw 'roundrectangle 1,1 398,208 10,10' guanyutankuang-400x210.png
convert -size 240x22 xc:"$teal" guanyutankuang-biaotikuang-240x22.png
convert -size 36x26 xc:none -stroke white -strokewidth 2 -draw 'line 12,7 24,19' -draw 'line 24,7 12,19' \
  guanyutankuang-guanbi-nol.png
convert -size 36x26 xc:"$dark" -stroke white -strokewidth 2 -draw 'line 12,7 24,19' -draw 'line 24,7 12,19' \
  guanyutankuang-guanbi-pre.png
convert -size 90x65 xc:none -fill "$teal" -draw 'roundrectangle 0,0 89,64 10,10' -fill white -font $font \
  -pointsize 16 -gravity center -annotate 0 NERIVO logo-90x65.png

# The "more" button of the toolbar.
toolbar_button 'gengduo-STATE.png' '...'
toolbar_button 'wenjian-STATE.png' 'File'

# The step dialogs' backgrounds: a white panel with a soft border; the title bar is a label
# coloured by the step's family, drawn over the panel's top.
dialog_panel() { # width height name
  convert -size "$1x$2" xc:none -fill white -stroke 'rgb(200,200,200)' -strokewidth 2 \
    -draw "roundrectangle 1,1 $(($1 - 2)),$(($2 - 2)) 10,10" "$3"
}
dialog_panel 480 390 tankuang-480x390.png
dialog_panel 480 534 tankuang-480x534.png
dialog_panel 480 286 tankuang-480x286.png
dialog_panel 480 452 tankuang-480x452.png
dialog_panel 540 534 varDialog_bg.png
convert -size 40x30 xc:none -stroke white -strokewidth 3 -draw 'line 13,8 27,22' -draw 'line 27,8 13,22' \
  tankuang-guanbi-nol.png
convert -size 40x30 xc:none -fill 'rgba(255,255,255,0.35)' -draw 'roundrectangle 4,2 35,27 5,5' \
  -stroke white -strokewidth 3 -draw 'line 13,8 27,22' -draw 'line 27,8 13,22' tankuang-guanbi-pre.png

# The advanced family's parameter badge (digital and analog input steps).
convert -size 40x14 xc:none -fill 'rgb(222,236,255)' -draw 'roundrectangle 0,0,39,13,5,5' gaojimokuai-40x14.png

# The condition sheets and the loop and wait dialogs: the sheet's panel, the operand fields
# (pale at rest, outlined while typed in), the tab of the shown clause, and the buttons that
# add and delete the second clause; the wait step's strip.
convert -size 418x306 xc:none -fill 'rgb(247,250,252)' -stroke 'rgb(220,226,232)' -strokewidth 1 \
  -draw 'roundrectangle 0,0 417,305 6,6' conditionSheet_bg.png
operand_field() { # width height rest-name typing-name
  convert -size "$1x$2" xc:none -fill 'rgb(236,240,244)' -stroke 'rgb(200,208,216)' \
    -draw "roundrectangle 0,0 $(($1 - 1)),$(($2 - 1)) 4,4" "$3"
  convert -size "$1x$2" xc:none -fill white -stroke 'rgb(255,187,59)' -strokewidth 2 \
    -draw "roundrectangle 1,1 $(($1 - 2)),$(($2 - 2)) 4,4" "$4"
}
operand_field 140 24 shuzhishurukuang-chushi-shen.png shuzhishurukuang-shuruzhuangtai-shen.png
operand_field 88 24 shuzhishurukuang-chushi-qian-88x24.png shuzhishurukuang-shuruzhuangtai-qian-88x24.png
operand_field 140 24 chengxuming-nol-140x24.png chengxuming-pre-140x24.png
convert -size 140x24 xc:none -fill white -stroke 'rgb(255,187,59)' \
  -draw 'roundrectangle 0,0 139,23 4,4' -fill 'rgb(255,187,59)' -stroke none \
  -draw 'polygon 126,9 134,9 130,15' bianliangxuanzekuang-140x24.png
convert -size 66x30 xc:none -fill 'rgb(255,187,59)' -draw 'roundrectangle 0,0 65,35 6,6' \
  tiaojianxuanzexuanzhong-66x30.png
clause_button() { # name colour
  convert -size 74x24 xc:none -fill "$2" -draw 'roundrectangle 0,0 73,23 5,5' "$1"
}
clause_button zengjiatiaojian-nol74x24.png 'rgb(236,240,244)'
clause_button zengjiatiaojian-pre74x24.png 'rgb(214,220,226)'
clause_button shanchutiaojian-nol74x24.png 'rgb(230,90,90)'
clause_button shanchutiaojian-pre74x24.png 'rgb(200,60,60)'
convert -size 40x14 xc:none -fill 'rgb(255,240,210)' -draw 'roundrectangle 0,0,39,13,5,5' \
  kongzhimokuai-40x14.png

# The value steps: the data and advanced badges, the 140 x 24 fields of the step dialogs (grey
# edge, teal while hovered or focused), the custom-code step's remark and code frames and the
# sub-program call's edit button (the shared fields and the add button are drawn above).
convert -size 36x14 xc:none -fill white -stroke 'rgb(75,217,126)' -draw 'roundrectangle 0,0,35,13,4,4' \
  shujumokuai-36x14.png
convert -size 320x24 xc:none -fill white -stroke 'rgb(200,200,200)' -draw 'roundrectangle 0,0,319,23,4,4' \
  zidingyizhushikuang.png
convert -size 320x80 xc:none -fill white -stroke 'rgb(200,200,200)' -draw 'roundrectangle 0,0,319,79,4,4' \
  zidingyibianxiedaimakuang.png

# The action editor: its toolbar buttons, 48 x 34, a white glyph on the toolbar's teal, lighter
# on hover, darker when pressed, grey when disabled.
action_button() { # normal hover pressed disabled-or-empty glyph-draw-arguments...
  local nol=$1 hover=$2 pre=$3 dis=$4
  shift 4
  convert -size 48x34 xc:'rgb(0,175,204)' -fill white -stroke white "$@" "$nol"
  convert -size 48x34 xc:'rgb(0,195,226)' -fill white -stroke white "$@" "$hover"
  convert -size 48x34 xc:'rgb(0,135,160)' -fill white -stroke white "$@" "$pre"
  if [ -n "$dis" ]; then
    convert -size 48x34 xc:'rgb(0,175,204)' -fill 'rgb(150,205,215)' -stroke 'rgb(150,205,215)' "$@" "$dis"
  fi
}
action_button 'new icon-nol-48x34.png' 'new icon-hover-48x34.png' 'new icon-pre-48x34.png' '' \
  -strokewidth 2 -fill none -draw 'polyline 17,7 27,7 32,12 32,27 17,27 17,7' -draw 'line 27,7 27,12' -draw 'line 27,12 32,12'
action_button import-nol-48x34.png import-hover-48x34.png import-pre-48x34.png '' \
  -strokewidth 2 -fill none -draw 'polyline 14,14 14,27 34,27 34,14' -draw 'line 24,6 24,21' \
  -draw 'polyline 19,16 24,21 29,16'
action_button save-nol-48x34.png save-hover-48x34.png save-icon-pre-48x34.png '' \
  -strokewidth 2 -fill none -draw 'polyline 15,7 30,7 34,11 34,27 15,27 15,7' -draw 'rectangle 19,7 29,13' \
  -draw 'rectangle 19,19 30,27'
action_button download-icon-nol-48x34.png download-icon-hover-48x34.png download-icon-pre-48x34.png down_dis_48x34.png \
  -strokewidth 3 -fill none -draw 'line 24,6 24,22' -draw 'polyline 17,15 24,22 31,15' -draw 'line 15,27 33,27'
action_button bofangdongzuo-icon-nol-48x34.png bofangdongzuo-icon-hover-48x34.png bofangdongzuo-icon-pre-48x34.png \
  bofangdongzuo-icon-dis-48x34.png -draw 'polygon 19,7 19,27 33,17'
action_button tingzhidongzuo-icon-nol-48x34.png tingzhidongzuo-icon-hover-48x34.png tingzhidongzuo-icon-pre-48x34.png '' \
  -draw 'rectangle 17,9 31,25'
action_button connection-icon-nol-48x34.png connection-icon-hover-48x34.png connection-icon-pre-48x34.png '' \
  -strokewidth 3 -fill none -draw 'roundrectangle 10,13 23,21 4,4' -draw 'roundrectangle 25,13 38,21 4,4' \
  -draw 'line 19,17 29,17'
action_button disconnect-icon-nol-48x34.png disconnect-icon-hover-48x34.png disconnect-icon-pre-48x34.png \
  disconnect_dis_48x34.png -strokewidth 3 -fill none -draw 'roundrectangle 8,13 20,21 4,4' \
  -draw 'roundrectangle 28,13 40,21 4,4' -draw 'line 22,10 26,24'
action_button icon-liuchengtuqiehuan-48x34.png icon-liuchengtuqiehuan-hover-48x34.png \
  icon-liuchengtuqiehuan-pre-48x34.png '' -strokewidth 2 -fill none -draw 'rectangle 18,5 30,11' \
  -draw 'line 24,11 24,16' -draw 'polygon 24,16 31,21 24,26 17,21' -draw 'line 24,26 24,30'
convert -size 1x18 xc:'rgba(255,255,255,0.6)' '工具栏-分割线-1x18.png'
convert -size 1x18 xc:'rgba(255,255,255,0.6)' gongjulan-fengexian-1x18.png

# The action editor's dials: the big dial's face with its scale and needle, the small servo
# tile with its pointer.
convert -size 116x116 xc:none -fill 'rgb(226,243,246)' -stroke 'rgb(0,175,204)' -strokewidth 4 \
  -draw 'circle 58,58 58,4' -stroke 'rgb(0,175,204)' -strokewidth 2 \
  -draw 'line 58,8 58,18' -draw 'line 8,58 18,58' -draw 'line 98,58 108,58' \
  -stroke 'rgb(253,117,65)' -draw 'line 15,83 23,78' -draw 'line 101,83 93,78' dial_bg_116x116.png
convert -size 24x76 xc:none -fill 'rgb(253,117,65)' -draw 'polygon 12,4 16,62 8,62' \
  -fill 'rgb(80,80,80)' -draw 'circle 12,62 12,56' zhizhen_24x76.png
convert -size 48x48 xc:none -fill 'rgb(253,117,65)' -draw 'polygon 24,6 27,26 21,26' \
  -fill 'rgb(80,80,80)' -draw 'circle 24,24 24,20' zhizhen48x48.png
convert -size 48x92 xc:none -fill white -stroke 'rgb(0,175,204)' -strokewidth 2 \
  -draw 'circle 24,24 24,3' -stroke 'rgb(0,175,204)' -strokewidth 1 -draw 'line 24,46 24,68' duoji.png

# The action editor's form: the step and preset buttons, the repeat spin box and its arrows,
# the angle buttons, the torque switches and the lock boxes.
convert -size 56x24 xc:none -fill 'rgb(0,175,204)' -draw 'roundrectangle 0,0 55,23 4,4' button56x24.png
convert -size 56x24 xc:none -fill 'rgb(0,195,226)' -draw 'roundrectangle 0,0 55,23 4,4' button-hover-56x24.png
convert -size 56x24 xc:none -fill 'rgb(0,135,160)' -draw 'roundrectangle 0,0 55,23 4,4' button-pre-56x24.png
convert -size 88x24 xc:none -fill white -stroke 'rgb(0,175,204)' -draw 'roundrectangle 0,0 87,23 3,3' spinbox88x24.png
convert -size 24x12 xc:'rgb(0,175,204)' -fill white -draw 'polygon 12,2 17,9 7,9' up24x12.png
convert -size 24x12 xc:'rgb(0,135,160)' -fill white -draw 'polygon 12,2 17,9 7,9' up-pre-24x12.png
convert -size 24x12 xc:'rgb(0,175,204)' -fill white -draw 'polygon 12,10 17,3 7,3' down24x12.png
convert -size 24x12 xc:'rgb(0,135,160)' -fill white -draw 'polygon 12,10 17,3 7,3' down-pre-24x12.png
angle_button() { # name fill [vertical bar: yes]
  local bar=()
  [ "${3:-}" = yes ] && bar=(-draw 'line 10,6 10,18')
  convert -size 20x24 xc:none -fill "$2" -draw 'roundrectangle 0,0 19,23 3,3' -stroke white -strokewidth 3 \
    -draw 'line 4,12 16,12' "${bar[@]}" "$1"
}
angle_button add_nol_20x24.png 'rgb(0,175,204)' yes
angle_button add_pre_20x24.png 'rgb(0,135,160)' yes
angle_button reduce_nol_20x24.png 'rgb(0,175,204)'
angle_button reduce_pre_20x24.png 'rgb(0,135,160)'
torque_switch() { # name fill label-colour label
  convert -size 56x24 xc:none -fill "$2" -draw 'roundrectangle 0,0 55,23 11,11' -fill "$3" -font $font \
    -pointsize 10 -gravity center -annotate 0 "$4" "$1"
}
torque_switch torque_nol_56x24.png 'rgb(205,205,205)' 'rgb(90,90,90)' ON
torque_switch torque_pre_56x24.png 'rgb(253,117,65)' white ON
torque_switch dakainiuju_btn_dis_56x24.png 'rgb(230,230,230)' 'rgb(180,180,180)' ON
torque_switch untorque_nol_56x24.png 'rgb(205,205,205)' 'rgb(90,90,90)' OFF
torque_switch untorque_pre_56x24.png 'rgb(0,175,204)' white OFF
torque_switch guanbiniuju_btn_dis_56x24.png 'rgb(230,230,230)' 'rgb(180,180,180)' OFF
convert -size 14x14 xc:none -fill white -stroke 'rgb(150,150,150)' -draw 'rectangle 0,0 13,13' checkbox_nol_14x14.png
convert -size 14x14 xc:none -fill 'rgb(210,240,246)' -stroke 'rgb(0,175,204)' -draw 'rectangle 0,0 13,13' \
  checkbox_pre_14x14.png
convert -size 14x14 xc:none -fill 'rgb(0,175,204)' -stroke 'rgb(0,175,204)' -draw 'rectangle 0,0 13,13' \
  -stroke white -strokewidth 2 -fill none -draw 'polyline 3,7 6,10 11,4' checkbox_checked_nol_14x14.png

# The motion dialogs' fields: 140- and 88-wide number fields (a brighter edge while typed
# in), the 78-wide motor-power field, the free-note field, the advanced steps' badge and the
# Mecanum direction plot.
field_picture() { # width height edge name
  convert -size "$1x$2" xc:none -fill white -stroke "$3" -strokewidth 1 \
    -draw "roundrectangle 0,0 $(($1 - 1)),$(($2 - 1)) 4,4" "$4"
}
field_picture 78 24 'rgb(200,200,200)' madagonglv78x24.png
convert -size 100x100 xc:none -stroke 'rgb(150,150,150)' -strokewidth 1 -draw 'line 50,6 50,94' \
  -draw 'line 6,50 94,50' -fill none -stroke 'rgb(255,104,129)' -strokewidth 2 -draw 'circle 50,50 50,14' \
  -fill 'rgb(102,102,102)' -stroke none -font $font -pointsize 9 -annotate +53,12 '0' -annotate +84,47 '90' \
  -annotate +53,96 '180' -annotate +4,47 '270' 'action_mecanum_wheel_rotate_XY_ plot100x100.png'
# The condition forms of the recognition, colour and remote steps: the body with a narrower
# icon area, marked with a branch.
form_body() { # file id colour
  convert -size 140x40 xc:none -fill "$3" -draw 'roundrectangle 0,0,139,39,6,6' \
    -fill 'rgba(255,255,255,0.35)' -draw 'roundrectangle 3,3,18,36,4,4' \
    -stroke white -strokewidth 2 -fill none -draw 'polyline 10,8 10,20 6,30' -draw 'line 10,20 14,30' "$1"
}
form_body tuxiangshibie01-140x40.png 608 'rgb(91,166,255)'
form_body voice01-140x40.png 609 'rgb(91,166,255)'
form_body sensor_color_01-140x40.png 615 'rgb(91,166,255)'
form_body yaokongqi140x40.png 612 'rgb(91,166,255)'
# The form buttons of the condition dialogs and the scroll buttons of the LED symbol dialog.
convert -size 120x30 xc:none -fill 'rgb(236,244,255)' -stroke 'rgb(91,166,255)' -strokewidth 2 \
  -draw 'roundrectangle 1,1 118,28 8,8' jiancepanduan-nol.png
convert -size 120x30 xc:none -fill 'rgb(190,218,255)' -stroke 'rgb(60,130,230)' -strokewidth 2 \
  -draw 'roundrectangle 1,1 118,28 8,8' jiancepanduan-pre.png
convert -size 20x100 xc:none -fill 'rgb(189,229,238)' -draw 'roundrectangle 0,0 19,99 5,5' \
  -fill 'rgb(0,152,179)' -draw 'polygon 14,38 6,50 14,62' left_button.png
convert -size 20x100 xc:none -fill 'rgb(189,229,238)' -draw 'roundrectangle 0,0 19,99 5,5' \
  -fill 'rgb(0,152,179)' -draw 'polygon 6,38 14,50 6,62' right_button.png
# The colon between the digit tube's scores.
convert -size 3x10 xc:none -fill 'rgb(80,80,80)' -draw 'rectangle 0,1 2,3' -draw 'rectangle 0,6 2,8' maohao-3x10.png
# The remote control under the twelve key boxes of the remote dialog: the two crosses and the
# row of four keys above them.
convert -size 420x240 xc:none -fill 'rgb(235,240,246)' -stroke 'rgb(150,165,185)' -strokewidth 3 \
  -draw 'roundrectangle 2,20 417,237 60,60' -stroke none -fill 'rgb(200,210,225)' \
  -draw 'circle 92,149 92,99' -draw 'circle 327,149 327,99' \
  -fill 'rgb(120,135,160)' -draw 'roundrectangle 118,0 302,20 6,6' yaokongqi.png

# The code editors' toolbar: 48 x 34 picture buttons in three states, and its separator.
editor_button() { # name-pattern label (STATE is nol, hover or pre; the hover name is given whole)
  local state fill name
  for state in nol hover pre; do
    case $state in nol) fill='rgb(0,175,204)' ;; hover) fill='rgb(0,190,220)' ;; pre) fill='rgb(0,140,165)' ;; esac
    name=${1//STATE/$state}
    [ "$state" = hover ] && [ -n "${3:-}" ] && name=$3
    convert -size 48x34 xc:"$fill" -fill white -font $font -pointsize 11 -gravity center \
      -annotate 0 "$2" "$name"
  done
}
editor_button 'icon-wenjian-STATE-48x34.png' 'File'
mv icon-wenjian-nol-48x34.png icon-wenjian-48x34.png
editor_button 'icon-shitu-STATE-48x34.png' 'View'
mv icon-shitu-nol-48x34.png icon-shitu-48x34.png
editor_button 'icon-chazhao-STATE-48x34.png' 'Find'
editor_button 'icon-tihuan-STATE-48x34.png' 'A→B'
mv icon-tihuan-nol-48x34.png icon-tihuan-48x34.png
editor_button 'icon-tiaozhuan-STATE-48x34.png' '→#'
mv icon-tiaozhuan-nol-48x34.png icon-tiaozhuan-48x34.png
editor_button 'icon-chexiao-STATE-48x34.png' '↶'
mv icon-chexiao-nol-48x34.png icon-chexiao-48x34.png
editor_button 'icon-huifu-STATE-48x34.png' '↷'
mv icon-huifu-nol-48x34.png icon-huifu-48x34.png
editor_button 'icon-xiazai-STATE-48x34.png' '↓' 'icon-xiazai--hover-48x34.png'
mv icon-xiazai-nol-48x34.png icon-xiazai-48x34.png
# The find, replace and go-to dialogs' cards; the title bar is a label drawn over the top.
for size in 400x190:chazhao-tankuang-bg 400x238:tihuan-tankuang-bg 400x158:tiaozhuan-tankuang-bg; do
  w=${size%%x*}; rest=${size#*x}; h=${rest%%:*}; name=${size#*:}
  convert -size "${w}x${h}" xc:none -fill white -stroke 'rgb(200,225,232)' -strokewidth 2 \
    -draw "roundrectangle 1,1 $((w - 2)),$((h - 2)) 10,10" "$name-${w}x${h}.png"
done
